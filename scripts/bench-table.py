#!/usr/bin/python3
"""Prints two Markdown tables from Google Benchmark JSON results (scripts/bench.sh).

    bench-table.py results.json...

A benchmark named <workload>/<implementation>/<N>[/<more arguments>] gives one row:
ns per element (1e9 / items_per_second, from the median of the repetitions, or from the
mean of the runs when there are no aggregates), the ratio to the best peer (this row over
the fastest implementation of the same workload and N whose name is not tavrel or
tavrel_<variant>), and the counter rss_bytes_per_item where the benchmark sets it. A
benchmark named otherwise is listed under its own name, without a ratio.

The summary comes first: every workload at its largest N, one row per implementation of
the library's beside the best peer, so that no workload is left out, the slow ones
included. The full table follows with every row, a workload's rows together (the
library's first, then the peers, each by N). Uses the standard library only.
"""

import json
import sys

# Name segments that Google Benchmark appends for run options, not part of the arguments.
RUN_OPTION_SEGMENTS = ("real_time", "manual_time", "process_time")


def is_ours(implementation):
    return implementation == "tavrel" or implementation.startswith("tavrel_")


def split_name(run_name):
    """(workload, implementation, N) for a conventional name, else (run_name, "", "")."""
    parts = [p for p in run_name.split("/") if ":" not in p and p not in RUN_OPTION_SEGMENTS]
    if len(parts) >= 3 and parts[0][:1].isalpha() and parts[1][:1].isalpha() and parts[2].isdigit():
        return parts[0], parts[1], "/".join(parts[2:])
    return run_name, "", ""


def ns_per_iteration(entry):
    to_ns = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}[entry.get("time_unit", "ns")]
    return entry["real_time"] * to_ns


class Row:
    def __init__(self, run_name):
        self.run_name = run_name
        self.workload, self.implementation, self.n = split_name(run_name)
        self.entries = []  # the runs or the median aggregate of this benchmark
        self.error = None

    def value(self, key):
        """The mean over self.entries of a field, or None where it is missing."""
        values = [e[key] for e in self.entries if key in e]
        return sum(values) / len(values) if values else None

    def ns(self):
        """(ns per element, True), or (ns per iteration, False) without an items count."""
        items_per_second = self.value("items_per_second")
        if items_per_second:
            return 1e9 / items_per_second, True
        times = [ns_per_iteration(e) for e in self.entries]
        return (sum(times) / len(times) if times else None), False


def load(paths):
    """The rows in the order the benchmarks first appear, and the context of the first file."""
    rows = {}
    context = {}
    for path in paths:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        context = context or data.get("context", {})
        medians = {b.get("run_name") for b in data.get("benchmarks", [])
                   if b.get("aggregate_name") == "median"}
        for b in data.get("benchmarks", []):
            run_name = b.get("run_name", b.get("name", "?"))
            row = rows.setdefault(run_name, Row(run_name))
            if b.get("error_occurred"):
                row.error = b.get("error_message", "error")
            elif run_name in medians:
                if b.get("aggregate_name") == "median":
                    row.entries.append(b)
            elif b.get("run_type", "iteration") == "iteration":
                row.entries.append(b)
    return list(rows.values()), context


def fmt_ns(x):
    if x is None:
        return ""
    if x < 10:
        return f"{x:.2f}"
    if x < 100:
        return f"{x:.1f}"
    return f"{x:.0f}"


def n_key(n):
    """Sort key of an N segment: numerically by its leading number."""
    head = n.split("/")[0]
    return (int(head), n) if head.isdigit() else (0, n)


def grouped(rows):
    """The rows with each workload's together, in the order the workloads first appear;
    within one, the library's implementations first, then the peers, in the order they
    first appear, each by N."""
    workloads, implementations = {}, {}
    for r in rows:
        workloads.setdefault(r.workload, len(workloads))
        implementations.setdefault((r.workload, r.implementation), len(implementations))
    return sorted(rows, key=lambda r: (workloads[r.workload], not is_ours(r.implementation),
                                       implementations[(r.workload, r.implementation)],
                                       n_key(r.n)))


def summary_lines(rows, best_peer):
    """One row per implementation of the library's for every workload at its largest N."""
    largest = {}
    for r in rows:
        if r.implementation and not r.error:
            if r.workload not in largest or n_key(r.n) > n_key(largest[r.workload]):
                largest[r.workload] = r.n
    lines = ["| workload | N | Tavrel | ns per element | best peer | ns per element | ratio |",
             "|---|---|---|---:|---|---:|---:|"]
    for r in grouped(rows):
        if not is_ours(r.implementation) or r.error or largest.get(r.workload) != r.n:
            continue
        ns, per_element = r.ns()
        peer = best_peer.get((r.workload, r.n))
        if peer and ns is not None and per_element:
            peer_ns, peer_name = peer
            lines.append(f"| {r.workload} | {r.n} | {r.implementation} | {fmt_ns(ns)} | "
                         f"{peer_name} | {fmt_ns(peer_ns)} | {ns / peer_ns:.2f} |")
        else:
            lines.append(f"| {r.workload} | {r.n} | {r.implementation} | {fmt_ns(ns)} | | | |")
    return lines


def main(paths):
    if not paths:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    rows, context = load(paths)
    best_peer = {}  # (workload, N) -> (ns per element, implementation)
    for r in rows:
        ns, per_element = r.ns()
        if r.implementation and not is_ours(r.implementation) and ns is not None and per_element:
            key = (r.workload, r.n)
            if key not in best_peer or ns < best_peer[key][0]:
                best_peer[key] = (ns, r.implementation)

    print("Every workload at its largest N (ratio above 1: the library is slower than the "
          "best peer):")
    print()
    print("\n".join(summary_lines(rows, best_peer)))
    print()
    print("Every benchmark:")
    print()

    per_iteration = False
    lines = ["| workload | implementation | N | ns per element | ratio to best peer | RSS bytes per item |",
             "|---|---|---|---:|---:|---:|"]
    for r in grouped(rows):
        if r.error:
            lines.append(f"| {r.workload} | {r.implementation} | {r.n} | error: {r.error} | | |")
            continue
        ns, per_element = r.ns()
        shown = fmt_ns(ns)
        if ns is not None and not per_element:
            shown += " †"
            per_iteration = True
        peer = best_peer.get((r.workload, r.n)) if r.implementation else None
        ratio = f"{ns / peer[0]:.2f}" if peer and ns is not None and per_element else ""
        rss = r.value("rss_bytes_per_item")
        rss = f"{rss:.0f}" if rss is not None else ""
        lines.append(f"| {r.workload} | {r.implementation} | {r.n} | {shown} | {ratio} | {rss} |")
    print("\n".join(lines))

    notes = []
    if per_iteration:
        notes.append("† no items count reported: ns per iteration.")
    repetitions = max((int(e.get("repetitions", 1)) for r in rows for e in r.entries), default=1)
    if repetitions > 1:
        notes.append(f"Medians of {repetitions} repetitions.")
    if context:
        notes.append(f"{context.get('num_cpus', '?')} CPUs at {context.get('mhz_per_cpu', '?')} MHz, "
                     f"{context.get('date', '')}.")
    if notes:
        print()
        print(" ".join(notes))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
