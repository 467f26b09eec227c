#!/usr/bin/env python3
"""Cycles among the files of a folder (game/ by default), read from their #include lines.

A file is a header with its source: A depends on B when A.h or A.cpp includes B.h. Prints each
group of files that depend on each other in a circle, with the edges that close it; exits 1
when there is one. Includes are resolved against the folder, as the build's include path is.

--allow names files that may stay in a circle for now: then only a circle with another file in
it fails, so the circle left can shrink but nothing new can join it.
"""
import argparse
import os
import re
import sys


def dependencies(root):
    graph = {}
    for folder, _, files in os.walk(root):
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            unit = os.path.splitext(os.path.relpath(path, root))[0]
            edges = graph.setdefault(unit, set())
            with open(path, encoding="utf-8") as source:
                for included in re.findall(r'^#include "([^"]+)"', source.read(), re.M):
                    target = os.path.splitext(os.path.normpath(included))[0]
                    if os.path.exists(os.path.join(root, included)) and target != unit:
                        edges.add(target)
    return graph


def cycles(graph):
    """Strongly connected groups of more than one file (Tarjan's algorithm, iterative)."""
    index, low, stack, on_stack, groups, counter = {}, {}, [], set(), [], [0]
    for start in graph:
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter[0]
                    counter[0] += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph.get(child, ())))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                group = set()
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.add(member)
                    if member == node:
                        break
                if len(group) > 1:
                    groups.append(group)
    return groups


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", nargs="?", default=os.path.join(os.path.dirname(__file__), "..", "game"))
    parser.add_argument("--allow", nargs="*", default=[], metavar="FILE", help="a file that may stay in a circle")
    args = parser.parse_args()
    graph = dependencies(args.root)
    allowed = set(args.allow)
    unknown = allowed - graph.keys()
    if unknown:
        print(f"not files of {args.root}: {', '.join(sorted(unknown))}")
        return 2
    groups = cycles(graph)
    for group in groups:
        print(f"{len(group)} files in a cycle:")
        for unit in sorted(group):
            mark = "" if unit in allowed or not allowed else "  (not allowed)"
            print(f"  {unit} -> {', '.join(sorted(graph[unit] & group))}{mark}")
    for unit in sorted(allowed - set().union(*groups)):
        print(f"{unit} has left the circle: take it off --allow")
    return 1 if any(not group <= allowed for group in groups) else 0


if __name__ == "__main__":
    sys.exit(main())
