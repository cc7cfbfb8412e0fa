#!/usr/bin/env python3
"""Draws time against N for the linked-list pairs from the benchmark's JSON.

usage: plot.py RESULTS_JSON OUTPUT_PNG
"""

import json
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

PAIRS = [
    ("lstenc_inserir+lstenc_remover_primeiro",
     "N front insertions, then N front removals"),
    ("lstenc_remover+lstenc_inserir_em_ordem",
     "removal of the last element, insertion at the back"),
]
SIDES = [("ours", "listaenc", "o-"), ("std", "std::forward_list", "s--")]


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    with open(argv[1]) as f:
        data = json.load(f)
    medians = {}
    for b in data["benchmarks"]:
        parts = b["run_name"].split("/")
        if b.get("aggregate_name") == "median" and len(parts) == 3:
            operation, side, n = parts
            medians.setdefault((operation, side), []).append(
                (int(n), b["real_time"]))

    fig, axes = plt.subplots(1, len(PAIRS), figsize=(11, 4.2))
    for ax, (operation, title) in zip(axes, PAIRS):
        for side, label, style in SIDES:
            points = sorted(medians.get((operation, side), []))
            ax.loglog([n for n, _ in points], [t for _, t in points], style,
                      label=label, base=2)
        ax.set_title(title, fontsize=10)
        ax.set_xlabel("N (elements in the list)")
        ax.set_ylabel("time per iteration (ns)")
        ax.grid(True, which="both", alpha=0.3)
        ax.legend()
    ctx = data["context"]
    fig.suptitle(f"Linked list against std::forward_list, medians; "
                 f"{ctx['date'][:10]}, {ctx['num_cpus']} cores")
    fig.tight_layout()
    fig.savefig(argv[2], dpi=100)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
