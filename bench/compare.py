#!/usr/bin/env python3
"""Builds the benchmarks the ways users build the library, runs them, and
has Google Benchmark's own compare.py (Debian's libbenchmark-tools, with
python3-scipy for its U test) set each list operation beside its standard
counterpart, and beside its C peers, in every configuration.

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

The repetitions run in rounds, which Google Benchmark's tools do not do:
each round runs every configuration's binary once, for a third of them, so
that a slow spell of the machine falls on every configuration rather than
on one. Each round's JSON is kept in WORK_DIR/<name>/results-<round>.json
(plot.py reads LTO -O3's first); a configuration's rounds are then put
together in WORK_DIR/<name>/results.json, every repetition with one median
of them all, which compare.py reads in its filters mode: /ours against
/std, and each C peer (GSList, the lists of <sys/queue.h>, a plain array:
bench_peers.cpp) against /ours, from results-<peer>.json, the operations
that peer has. --reuse reads the rounds instead of running
the benchmarks; --build-only stops after the builds.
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
GBENCH_COMPARE = "/usr/share/benchmark/compare.py"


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


def merge(paths, out):
    """Puts one configuration's rounds together in out, and returns them:
    every repetition, numbered across the rounds, and after each
    benchmark's repetitions the median of them all, as Google Benchmark's
    own aggregate."""
    merged, runs = None, {}
    for path in paths:
        with open(path) as f:
            data = json.load(f)
        merged = merged or {"context": data["context"], "benchmarks": []}
        for b in data["benchmarks"]:
            if b.get("run_type") == "iteration":
                runs.setdefault(b["run_name"], []).append(b)
    for run_name, reps in runs.items():
        # op/side and op/side/N both name the side between slashes, which
        # the filters /ours/ and /std/ then match.
        name = run_name if run_name.count("/") > 1 else run_name + "/"
        for i, b in enumerate(reps):
            merged["benchmarks"].append(dict(b, name=name, run_name=name,
                                             repetition_index=i,
                                             repetitions=len(reps)))
        median = dict(reps[0], name=f"{name}_median", run_name=name,
                      run_type="aggregate", aggregate_name="median",
                      repetitions=len(reps))
        median.pop("repetition_index", None)
        for key in ("real_time", "cpu_time"):
            median[key] = statistics.median(b[key] for b in reps)
        merged["benchmarks"].append(median)
    with open(out, "w") as f:
        json.dump(merged, f)
    return merged


def side(benchmark):
    return benchmark["run_name"].split("/")[1]


def pairs_with(merged, results, peer):
    """The part of merged (written to results) that pairs ours with peer:
    both sides of every operation that peer has, in a file beside results.
    compare.py's overall geometric mean is then of those pairs alone."""
    operations = {b["run_name"].split("/")[0] for b in merged["benchmarks"]
                  if side(b) == peer}
    part = dict(merged, benchmarks=[
        b for b in merged["benchmarks"]
        if b["run_name"].split("/")[0] in operations
        and side(b) in ("ours", peer)])
    out = results.replace(".json", f"-{peer}.json")
    with open(out, "w") as f:
        json.dump(part, f)
    return out


def fits(path):
    """The complexity Google Benchmark fitted to each pair, in the first
    round: {(operation, side): fit}."""
    with open(path) as f:
        data = json.load(f)
    return {tuple(b["run_name"].split("/")[:2]): b["big_o"]
            for b in data["benchmarks"] if b.get("aggregate_name") == "BigO"}


def complexity(operation, fit):
    if fit is None:
        return "-"
    if operation in BATCHES:
        return f"O({PER_OPERATION.get(fit, fit + '/N')}) each"
    return "O(1)" if fit == "(1)" else f"O({fit})"


def gbench_compare(python, results, baseline, contender):
    """Google Benchmark's compare.py on one configuration's results: the
    contender's time against the baseline's, (new - old) / old, each
    repetition's and the median's, with the U test of the repetitions."""
    subprocess.run(
        [python, GBENCH_COMPARE, "--no-color", "-a", "filters",
         results, baseline, contender], check=True)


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
    python = next((p for p in (sys.executable, "/usr/bin/python3")
                   if subprocess.run([p, "-c", "import scipy"],
                                     capture_output=True).returncode == 0),
                  None)
    if python is None or not os.path.exists(GBENCH_COMPARE):
        print(f"{GBENCH_COMPARE}, or a Python with scipy for its U test, "
              "was not found, so this cannot run: install the Debian "
              "packages libbenchmark-tools and python3-scipy (apt-get "
              "install libbenchmark-tools python3-scipy)", file=sys.stderr)
        return 1
    for title, folder, *_ in CONFIGS:
        paths = [results_path(work, folder, r) for r in range(ROUNDS)]
        absent = [p for p in paths if not os.path.exists(p)]
        if absent:
            print(f"no results in {absent[0]}", file=sys.stderr)
            return 1
        results = f"{work}/{folder}/results.json"
        merged = merge(paths, results)
        print(f"\n==== {title}: ours against std (Time Old is std's)")
        gbench_compare(python, results, "/std/", "/ours/")
        if not title.startswith("LTO"):
            # The peers' code is the program's own, so LTO changes nothing
            # of theirs. They are the sides of bench_peers.cpp.
            peers = {side(b) for b in merged["benchmarks"]} - {"ours", "std"}
            for peer in sorted(peers):
                print(f"\n==== {title}: ours against {peer} "
                      f"(Time Old is {peer}'s)")
                gbench_compare(python, pairs_with(merged, results, peer),
                               f"/{peer}/", "/ours/")
    print("\n==== the complexity fitted to each pair (LTO -O3)")
    fitted = fits(results_path(work, "lto-O3", 0))
    for operation in sorted({op for op, _ in fitted}):
        ours, std = (complexity(operation, fitted.get((operation, s)))
                     for s in ("ours", "std"))
        print(f"{operation}: ours {ours}, std {std}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
