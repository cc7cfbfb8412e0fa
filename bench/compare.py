#!/usr/bin/env python3
"""Runs the benchmarks and prints one table: each list operation beside its
standard counterpart, as medians, with their ratio and fitted complexity.

usage: compare.py BENCH_BINARY RESULTS_JSON [--reuse] [benchmark flags...]

The benchmark's JSON is kept in RESULTS_JSON (for plot.py); --reuse reads
an existing one instead of running the benchmarks.
"""

import json
import os
import subprocess
import sys

RUN_FLAGS = [
    "--benchmark_repetitions=9",
    "--benchmark_enable_random_interleaving=true",
    "--benchmark_report_aggregates_only=true",
    "--benchmark_min_time=0.1",
]

# Batches of N operations: the fit is of the whole batch, so each operation
# costs the fit divided by N.
BATCHES = {"lstenc_inserir+lstenc_remover_primeiro"}
PER_OPERATION = {"N": "1", "NlgN": "lg N", "N^2": "N", "N^3": "N^2"}


def run(binary, out, extra):
    # One core for the whole run, so that both sides of a pair share it.
    if hasattr(os, "sched_setaffinity"):
        os.sched_setaffinity(0, {max(os.sched_getaffinity(0))})
    subprocess.run(
        [binary, *RUN_FLAGS, *extra, f"--benchmark_out={out}",
         "--benchmark_out_format=json"],
        check=True, stdout=subprocess.DEVNULL)


def load(path):
    """Returns the context, the pairs' keys (operation, n), the sequential
    list's first, {(operation, side, n): median ns} and
    {(operation, side): fit}."""
    with open(path) as f:
        data = json.load(f)
    keys, medians, fits = [], {}, {}
    for b in data["benchmarks"]:
        parts = b["run_name"].split("/")
        operation, side = parts[0], parts[1]
        n = int(parts[2]) if len(parts) > 2 else None
        if b.get("aggregate_name") == "median":
            medians[(operation, side, n)] = b["real_time"]
            if (operation, n) not in keys:
                keys.append((operation, n))
        elif b.get("aggregate_name") == "BigO":
            fits[(operation, side)] = b["big_o"]
    keys.sort(key=lambda k: (k[0].startswith("lstenc"), k[0], k[1] or 0))
    return data["context"], keys, medians, fits


def complexity(operation, fit):
    if fit is None:
        return "-"
    if operation in BATCHES:
        return f"O({PER_OPERATION.get(fit, fit + '/N')}) each"
    return "O(1)" if fit == "(1)" else f"O({fit})"


def table(context, keys, medians, fits):
    rows = [("operation", "N", "ours (ns)", "std (ns)", "ours/std",
             "fit ours", "fit std")]
    worst = 0.0
    for op, n in keys:
        ours, std = medians.get((op, "ours", n)), medians.get((op, "std", n))
        if ours is None or std is None:
            continue
        ratio = ours / std
        worst = max(worst, ratio)
        rows.append((op, "-" if n is None else str(n), f"{ours:.1f}",
                     f"{std:.1f}", f"{ratio:.2f}",
                     complexity(op, fits.get((op, "ours"))),
                     complexity(op, fits.get((op, "std")))))
    widths = [max(len(r[i]) for r in rows) for i in range(len(rows[0]))]
    print(f"{context['date']}, {context['num_cpus']} cores, medians of "
          f"{RUN_FLAGS[0].split('=')[1]} repetitions")
    for i, r in enumerate(rows):
        print("  ".join(c.ljust(w) if j == 0 else c.rjust(w)
                        for j, (c, w) in enumerate(zip(r, widths))))
        if i == 0:
            print("  ".join("-" * w for w in widths))
    print(f"largest ratio ours/std: {worst:.2f}")


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    binary, out, rest = argv[1], argv[2], argv[3:]
    if "--reuse" in rest:
        rest.remove("--reuse")
    else:
        run(binary, out, rest)
    if not os.path.exists(out):
        print(f"no results in {out}", file=sys.stderr)
        return 1
    table(*load(out))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
