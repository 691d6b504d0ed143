#!/usr/bin/env python3
"""Prints the include graph of the program's code; exits non-zero on a cycle in the library or an
include from a folder above.

A node is a unit: a header and the source file of the same name together (vcl/Forms.h and
vcl/Forms.cpp are vcl/Forms). A unit points to every unit whose header one of its files includes
with quotes. The library (rtl, storage, vcl) must have no cycle among its units; the two forms
use each other in their handlers, as the form units of a program may. Every folder includes only
from itself and the folders below it.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FOLDERS = ["rtl", "storage", "vcl", "forms", "app"]  # bottom to top
LIBRARY = {"rtl", "storage", "vcl"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)\.h"', re.MULTILINE)


def unit_of(path):
    name = path.relative_to(ROOT).with_suffix("").as_posix()
    return name.removesuffix(".dfm")  # a form description belongs to its unit


def read_graph():
    graph = {}
    for folder in FOLDERS:
        for path in sorted((ROOT / folder).glob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            unit = unit_of(path)
            targets = graph.setdefault(unit, set())
            for included in INCLUDE.findall(path.read_text(encoding="latin-1")):
                if included != unit and included.split("/")[0] in FOLDERS:
                    targets.add(included)
    return graph


def find_cycle(graph):
    state = {}  # 1: on the current path, 2: done
    path = []

    def visit(node):
        state[node] = 1
        path.append(node)
        for target in sorted(graph.get(node, ())):
            if state.get(target) == 1:
                return path[path.index(target):] + [target]
            if target not in state:
                cycle = visit(target)
                if cycle:
                    return cycle
        path.pop()
        state[node] = 2
        return None

    for node in sorted(graph):
        if node not in state:
            cycle = visit(node)
            if cycle:
                return cycle
    return None


def main():
    graph = read_graph()
    upward = []
    for unit, targets in sorted(graph.items()):
        print(f"{unit} -> {', '.join(sorted(targets)) or '(nothing)'}")
        level = FOLDERS.index(unit.split("/")[0])
        upward += [(unit, t) for t in sorted(targets) if FOLDERS.index(t.split("/")[0]) > level]
    status = 0
    for unit, target in upward:
        print(f"upward include: {unit} -> {target}")
        status = 1
    library = {unit: targets for unit, targets in graph.items() if unit.split("/")[0] in LIBRARY}
    cycle = find_cycle(library)
    if cycle:
        print("cycle: " + " -> ".join(cycle))
        status = 1
    else:
        print(f"no cycle among the library's {len(library)} units")
    if not upward:
        print(f"folders point one way: {' -> '.join(reversed(FOLDERS))}")
    return status


if __name__ == "__main__":
    sys.exit(main())
