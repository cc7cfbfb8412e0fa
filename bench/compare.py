#!/usr/bin/env python3
"""Builds the benchmarks the ways users build the library, runs them and
prints one table: each list operation beside its standard counterpart, as
medians, with their ratio, for every configuration.

usage: compare.py SOURCE_DIR WORK_DIR [--build-only] [--reuse]
                  [benchmark flags...]

The configurations, all Release builds by the compiler CMake finds (set CXX
to choose another):
  LTO -O2      the library as a subfolder of a project built with
               CMAKE_INTERPROCEDURAL_OPTIMIZATION on, at -O2;
  LTO -O3      the same at -O3;
  archive -O2  the library installed by a plain Release build, linked from
               its archive into a program built at -O2 without LTO;
  shared -O2   the same with the shared library installed instead.

A second table sets each list operation beside its C peers (GSList, the
lists of <sys/queue.h>, a plain array: bench_peers.cpp), as ours/peer.

The repetitions run in rounds: each round runs every configuration's
binary once, for a third of them, so that a slow spell of the machine falls
on every configuration rather than on one, and the medians are of all the
repetitions of all the rounds. Each round's JSON is kept in
WORK_DIR/<name>/results-<round>.json (plot.py reads LTO -O3's first);
--reuse reads them instead of running the benchmarks, --build-only stops
after the builds.
"""

import json
import os
import statistics
import subprocess
import sys

ROUNDS = 3
RUN_FLAGS = [
    "--benchmark_repetitions=3",
    "--benchmark_enable_random_interleaving=true",
    "--benchmark_min_time=0.1",
]

# (title, folder, how the library is taken, LTO, flags of a Release build)
CONFIGS = [
    ("LTO -O2", "lto-O2", "subfolder", "ON", "-O2 -DNDEBUG"),
    ("LTO -O3", "lto-O3", "subfolder", "ON", "-O3 -DNDEBUG"),
    ("archive -O2", "archive-O2", "installed", "OFF", "-O2 -DNDEBUG"),
    ("shared -O2", "shared-O2", "installed-shared", "OFF", "-O2 -DNDEBUG"),
]

# Batches of N operations: the fit is of the whole batch, so each operation
# costs the fit divided by N.
BATCHES = {"lstenc_inserir+lstenc_remover_primeiro"}
PER_OPERATION = {"N": "1", "NlgN": "lg N", "N^2": "N", "N^3": "N^2"}


def cmake(*args):
    subprocess.run(["cmake", *args], check=True, stdout=subprocess.DEVNULL)


def build(source, work):
    """Builds every configuration; returns {folder: benchmark binary}."""
    prefixes = {}
    for kind, shared in (("installed", "OFF"), ("installed-shared", "ON")):
        library, prefix = f"{work}/library-{kind}", f"{work}/prefix-{kind}"
        cmake("-S", source, "-B", library, "-G", "Ninja",
              "-DCMAKE_BUILD_TYPE=Release", "-DLISTAS_DEVELOPER_MODE=OFF",
              "-DLISTAS_INSTALL=ON", f"-DBUILD_SHARED_LIBS={shared}")
        cmake("--build", library)
        cmake("--install", library, "--prefix", prefix)
        prefixes[kind] = prefix
    binaries = {}
    for _, folder, how, lto, flags in CONFIGS:
        out = f"{work}/{folder}"
        cmake("-S", f"{source}/bench/consumer", "-B", out, "-G", "Ninja",
              "-DCMAKE_BUILD_TYPE=Release", f"-DCMAKE_CXX_FLAGS_RELEASE={flags}",
              f"-DCMAKE_INTERPROCEDURAL_OPTIMIZATION={lto}",
              "-DLISTAS_FROM=" + ("subfolder" if how == "subfolder" else "installed"),
              f"-DCMAKE_PREFIX_PATH={prefixes.get(how, '')}")
        cmake("--build", out)
        binaries[folder] = f"{out}/listas_bench"
    return binaries


def run(binary, out, extra):
    subprocess.run(
        [binary, *RUN_FLAGS, *extra, f"--benchmark_out={out}",
         "--benchmark_out_format=json"],
        check=True, stdout=subprocess.DEVNULL)


def results_path(work, folder, round_):
    return f"{work}/{folder}/results-{round_}.json"


def load(paths):
    """Reads one configuration's rounds; returns the context, the pairs'
    keys (operation, n), {(operation, side, n): median ns of every
    repetition} and {(operation, side): fit} (the first round's)."""
    context, keys, times, fits = None, [], {}, {}
    for path in paths:
        with open(path) as f:
            data = json.load(f)
        context = context or data["context"]
        for b in data["benchmarks"]:
            parts = b["run_name"].split("/")
            operation, side = parts[0], parts[1]
            n = int(parts[2]) if len(parts) > 2 else None
            if b.get("run_type") == "iteration":
                times.setdefault((operation, side, n), []).append(
                    b["real_time"])
                if (operation, n) not in keys:
                    keys.append((operation, n))
            elif b.get("aggregate_name") == "BigO":
                fits.setdefault((operation, side), b["big_o"])
    keys.sort(key=lambda k: (k[0].startswith("lstenc"), k[0], k[1] or 0))
    medians = {k: statistics.median(v) for k, v in times.items()}
    return context, keys, medians, fits


def complexity(operation, fit):
    if fit is None:
        return "-"
    if operation in BATCHES:
        return f"O({PER_OPERATION.get(fit, fit + '/N')}) each"
    return "O(1)" if fit == "(1)" else f"O({fit})"


def table(results):
    """results: [(title, (context, keys, medians, fits))]"""
    context, keys = results[0][1][0], results[0][1][1]
    header = ["operation", "N"]
    for title, _ in results:
        header += [f"{title}: ours", "std", "ours/std"]
    header += ["fit ours", "fit std"]
    rows = [header]
    worst = {title: 0.0 for title, _ in results}
    for op, n in keys:
        row = [op, "-" if n is None else str(n)]
        for title, (_, _, medians, _) in results:
            ours = medians.get((op, "ours", n))
            std = medians.get((op, "std", n))
            ratio = ours / std
            worst[title] = max(worst[title], ratio)
            row += [f"{ours:.1f}", f"{std:.1f}", f"{ratio:.2f}"]
        fits = dict(results)["LTO -O3"][3]
        row += [complexity(op, fits.get((op, "ours"))),
                complexity(op, fits.get((op, "std")))]
        rows.append(row)
    widths = [max(len(r[i]) for r in rows) for i in range(len(header))]
    print(f"{context['date']}, {context['num_cpus']} cores, one core pinned, "
          f"medians of {ROUNDS} rounds of {RUN_FLAGS[0].split('=')[1]} "
          "interleaved repetitions, times in ns")
    for i, r in enumerate(rows):
        print("  ".join(c.ljust(w) if j == 0 else c.rjust(w)
                        for j, (c, w) in enumerate(zip(r, widths))))
        if i == 0:
            print("  ".join("-" * w for w in widths))
    for title, ratio in worst.items():
        print(f"largest ratio ours/std, {title}: {ratio:.2f}")


def peer_table(results):
    """Each operation beside its C peers, ours/peer, for every configuration
    but LTO's (the peers' code is the program's own)."""
    keys = results[0][1][1]
    configs = [(t, r) for t, r in results if not t.startswith("LTO")]
    peers = sorted({side for _, (_, _, medians, _) in configs
                    for (_, side, _) in medians} - {"ours", "std"})
    header = ["operation", "N", "peer"]
    for title, _ in configs:
        header += [f"{title}: ours", "peer", "ours/peer"]
    rows = [header]
    for op, n in keys:
        for peer in peers:
            if (op, peer, n) not in configs[0][1][2]:
                continue
            row = [op, "-" if n is None else str(n), peer]
            for _, (_, _, medians, _) in configs:
                ours, theirs = medians[(op, "ours", n)], medians[(op, peer, n)]
                row += [f"{ours:.1f}", f"{theirs:.1f}", f"{ours / theirs:.2f}"]
            rows.append(row)
    widths = [max(len(r[i]) for r in rows) for i in range(len(header))]
    print()
    for i, r in enumerate(rows):
        print("  ".join(c.ljust(w) if j < 3 else c.rjust(w)
                        for j, (c, w) in enumerate(zip(r, widths))))
        if i == 0:
            print("  ".join("-" * w for w in widths))


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    source, work, rest = argv[1], argv[2], argv[3:]
    reuse = "--reuse" in rest
    build_only = "--build-only" in rest
    rest = [a for a in rest if a not in ("--reuse", "--build-only")]
    if not reuse:
        binaries = build(os.path.abspath(source), os.path.abspath(work))
        if build_only:
            return 0
        # One core for every run, so that both sides of a pair share it.
        if hasattr(os, "sched_setaffinity"):
            os.sched_setaffinity(0, {max(os.sched_getaffinity(0))})
        for round_ in range(ROUNDS):
            for _, folder, *_ in CONFIGS:
                run(binaries[folder], results_path(work, folder, round_),
                    rest)
    results = []
    for title, folder, *_ in CONFIGS:
        paths = [results_path(work, folder, r) for r in range(ROUNDS)]
        missing = [p for p in paths if not os.path.exists(p)]
        if missing:
            print(f"no results in {missing[0]}", file=sys.stderr)
            return 1
        results.append((title, load(paths)))
    table(results)
    peer_table(results)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
