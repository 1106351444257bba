#!/usr/bin/env python3
"""Dependencies in src/ run one way: a file includes only files of its own layer or of lower ones.

Each file belongs to the layer of the longest path prefix below that matches it (paths relative to
src/; a prefix that ends in "/" is a folder). Within a layer, no files include each other in a
circle: a page includes its parts, so a part that includes its page (or anything that leads back to
it) is refused too. (Below the picker panels, a header's own source may include a helper of
that header that includes it in turn, as the key layout's parts do: a circle of units there is no
part reaching up.) A file that no prefix matches is refused, so a new folder or top-level file
gets its layer here. Prints every forbidden include and fails; silent when all is well.
"""

import os
import re
import sys

# Lowest first. The model logic's folders are ordered among themselves: the device logic uses the key
# strings; the settings engine and the type of a model's description are written in the device
# logic's terms (key layouts, register plans, preset files); the ten descriptions are written in the
# engine's terms; the pages' logic uses them all.
LAYERS = [
    ("base", ["i18n/", "common/func/", "common/const/", "platform/core/"]),
    ("catalogue", ["device/device_", "device/profiles/"]),
    ("model logic (keys)", ["input/core/"]),
    ("model logic (devices)", ["device/core/"]),
    ("settings engine", ["device/settings/core/"]),
    ("model descriptions", ["device/models/"]),
    ("model logic (pages)", ["core/"]),
    ("UI kit", ["common/theme/", "common/widget/", "platform/ui/"]),
    ("picker panels", ["input/"]),
    ("picker page", ["keySelection."]),
    ("pages", ["channelList.", "deviceControlPage.", "firmUpdate.", "licence.", "macroEditor.",
               "pointerEdit.", "stkAdjust.", "device/imageViewer", "device/mouseCursorSetting.",
               "device/preference.", "device/view."]),
    ("settings screens", ["device/"]),
    ("shell", ["appControl.", "deviceControl.", "main.", "main2."]),
]

# Includes that no layer order forbids but that are refused all the same: (from, to) path prefixes. The
# settings page's parts are drawn from the description the page was given, never from the catalogue
# of the ten models, which only the screen registration asks by name.
NEVER = [("device/settings/", "device/models/")]

# The first layer whose units are screens, pages and panels built from parts of their own.
BUILT_FROM_PARTS = next(i for i, (name, _) in enumerate(LAYERS) if name == "picker panels")

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(path):
    """The index in LAYERS of the layer that holds path, or None."""
    best, best_length = None, -1
    for index, (_, prefixes) in enumerate(LAYERS):
        for prefix in prefixes:
            if path.startswith(prefix) and len(prefix) > best_length:
                best, best_length = index, len(prefix)
    return best


def unit_of(path):
    """A header and its source are one unit: the path without its extension."""
    return os.path.splitext(path)[0]


def read_includes(src):
    """Every project include of every file under src, as (file, line, included path)."""
    found = []
    for folder, _, names in os.walk(src):
        for name in sorted(names):
            if not name.endswith((".h", ".cpp")):
                continue
            full = os.path.join(folder, name)
            path = os.path.relpath(full, src)
            with open(full, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    match = INCLUDE.match(line)
                    if match and os.path.exists(os.path.join(src, match.group(1))):
                        found.append((path, number, match.group(1)))
    return found


def circles(edges):
    """The groups of units that reach each other through includes (Tarjan's algorithm)."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(unit):
        index[unit] = low[unit] = len(index)
        stack.append(unit)
        on_stack.add(unit)
        for target in sorted(edges.get(unit, ())):
            if target not in index:
                visit(target)
                low[unit] = min(low[unit], low[target])
            elif target in on_stack:
                low[unit] = min(low[unit], index[target])
        if low[unit] == index[unit]:
            group = set()
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.add(member)
                if member == unit:
                    break
            if len(group) > 1:
                groups.append(group)

    sys.setrecursionlimit(10000)
    for unit in sorted(edges):
        if unit not in index:
            visit(unit)
    return groups


def main():
    src = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    includes = read_includes(src)
    faults = []
    files = sorted({path for path, _, _ in includes} | {target for _, _, target in includes})
    for path in files:
        if layer_of(path) is None:
            faults.append(f"src/{path}: in no layer (give it one in scripts/checkIncludes.py)")

    edges = {}
    for path, number, target in includes:
        own, their = layer_of(path), layer_of(target)
        if own is None or their is None:
            continue
        if their > own:
            faults.append(f"src/{path}:{number}: includes {target} ({LAYERS[their][0]}) from a lower "
                          f"layer ({LAYERS[own][0]})")
        elif any(path.startswith(a) and target.startswith(b) for a, b in NEVER):
            faults.append(f"src/{path}:{number}: includes {target}, which no file of {path.split('/')[0]}/"
                          f"{path.split('/')[1]}/ may include")
        elif own == their and own >= BUILT_FROM_PARTS and unit_of(path) != unit_of(target):
            edges.setdefault(unit_of(path), set()).add(unit_of(target))

    for group in circles(edges):
        for path, number, target in includes:
            if unit_of(path) in group and unit_of(target) in group and unit_of(path) != unit_of(target):
                faults.append(f"src/{path}:{number}: includes {target}, which includes it back "
                              f"(through {', '.join(sorted(group))})")

    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"checkIncludes: {len(faults)} forbidden include(s)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
