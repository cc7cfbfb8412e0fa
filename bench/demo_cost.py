#!/usr/bin/env python3
"""Measures the demo's whole-process cost against the floor: a program that
only writes the same 21 lines.

usage: demo_cost.py DEMO FLOOR

Prints the instructions of each (valgrind's callgrind: the same count on
every run of the same binary), their wall time (median of alternating runs)
and the demo's allocations (valgrind's heap summary, and its trace of each
call). Exits with 1 when the demo allocates other than its own records and
nodes: 18 blocks from operator new (10 elements, the sequential list's record
and slot array, the linked list's record, 5 nodes), 5 of them released (the
nodes).
"""

import os
import re
import statistics
import subprocess
import sys
import time

EXPECTED_NEW, EXPECTED_DELETE = 18, 5
WALL_RUNS = 300


def valgrind(args, program):
    done = subprocess.run(["valgrind", *args, program], capture_output=True,
                          text=True, check=True)
    return done.stderr


def instructions(program):
    log = valgrind(["--tool=callgrind", "--callgrind-out-file=/dev/null"],
                   program)
    return int(re.search(r"Collected : (\d+)", log).group(1))


def wall_times(a, b):
    """Runs a and b in turn, WALL_RUNS times each; returns their medians."""
    times = {a: [], b: []}
    devnull = os.open(os.devnull, os.O_WRONLY)
    actions = [(os.POSIX_SPAWN_DUP2, devnull, 1)]
    for _ in range(WALL_RUNS):
        for program in (a, b):
            start = time.perf_counter_ns()
            pid = os.posix_spawn(program, [program], {}, file_actions=actions)
            os.waitpid(pid, 0)
            times[program].append(time.perf_counter_ns() - start)
    os.close(devnull)
    return statistics.median(times[a]), statistics.median(times[b])


def allocations(program):
    log = valgrind(["--trace-malloc=yes"], program)
    summary = re.search(r"total heap usage: ([\d,]+) allocs, ([\d,]+) frees",
                        log)
    calls = {}
    sizes = []
    for line in log.splitlines():
        m = re.match(r"--\d+-- (\w+)\((\w*)", line)
        if not m:
            continue
        name, arg = m.groups()
        if name == "free" and arg in ("", "0x0"):
            continue  # free(NULL)
        calls[name] = calls.get(name, 0) + 1
        if name == "malloc":
            sizes.append(arg)
    news = calls.get("_Znwm", 0) + calls.get("_Znam", 0)
    deletes = sum(n for name, n in calls.items() if name.startswith("_Zd"))
    return summary.group(1), summary.group(2), news, deletes, sizes


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    demo, floor = argv[1], argv[2]

    i_demo, i_floor = instructions(demo), instructions(floor)
    print(f"instructions  demo {i_demo:,}  floor {i_floor:,}  "
          f"ratio {i_demo / i_floor:.2f}")

    w_demo, w_floor = wall_times(demo, floor)
    print(f"wall time     demo {w_demo / 1e3:.0f} us  floor {w_floor / 1e3:.0f}"
          f" us  ratio {w_demo / w_floor:.2f}  (medians of {WALL_RUNS} runs)")

    allocs, frees, news, deletes, sizes = allocations(demo)
    print(f"heap          {allocs} allocations, {frees} releases in all; "
          f"operator new {news}, operator delete {deletes}; "
          f"the C and C++ runtimes' own malloc: {', '.join(sizes) or 'none'}"
          " bytes")
    if (news, deletes) != (EXPECTED_NEW, EXPECTED_DELETE):
        print(f"expected {EXPECTED_NEW} blocks from operator new, "
              f"{EXPECTED_DELETE} released", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
