#!/usr/bin/env python3
"""Fails when a file under src/ includes a header of a higher layer, when folders
include each other in a cycle, or when a header of src/ is included without its folder.

    check-layers.py SRC_DIR LIBRARY_LIST [STAMP]

LIBRARY_LIST has one line per source file, "<library> <path relative to SRC_DIR>", as
the build writes it. The layers, bottom up:

  0  platform/ (tuvalek_platform), prayer_calc/
  1  engine/ with engine/hijri/ (tuvalek_engine: computation only)
  2  components/ (shared views, theme, route table)
  3  the features (location/, settings/, notifications/, reminders/, hijri/, ...)
  4  coordinators/ (what ties features together)
  5  shell/, screens/ (the application's screens and frame)
  6  app/, notifier_app/ (the programs)

A file may include headers of its own layer or lower. Within a layer, folders may use
one another, but never in a cycle; every directory counts as a folder of its own
(reminders/ and reminders/editor/, engine/ and engine/hijri/), and a folder is one
layer. Headers not listed for any library take the layer of their folder.
"""
import os
import re
import sys

FOLDER_LAYERS = [
    ("platform", 0), ("prayer_calc", 0),
    ("engine", 1),
    ("components", 2),
    ("coordinators", 4),
    ("shell", 5), ("screens", 5),
    ("app", 6), ("notifier_app", 6),
]
FEATURE_LAYER = 3
LIBRARY_LAYERS = {"tuvalek_platform": 0, "prayer_calc": 0, "tuvalek_engine": 1}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_layer(path):
    for folder, layer in FOLDER_LAYERS:
        if path == folder or path.startswith(folder + "/"):
            return layer
    return FEATURE_LAYER


def folder_of(path):
    return os.path.dirname(path) or "."


def main():
    src, listing = sys.argv[1], sys.argv[2]
    stamp = sys.argv[3] if len(sys.argv) > 3 else None
    library = {}
    with open(listing, encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if len(parts) == 2:
                library[os.path.normpath(parts[1]).replace(os.sep, "/")] = parts[0]

    def layer(path):
        lib = library.get(path)
        if lib in LIBRARY_LAYERS:
            return LIBRARY_LAYERS[lib]
        return folder_layer(path)

    def node(path):
        return folder_of(path)

    files = []
    basenames = {}
    for root, dirs, names in os.walk(src):
        for name in names:
            rel = os.path.relpath(os.path.join(root, name), src).replace(os.sep, "/")
            if name.endswith((".h", ".hpp")):
                basenames.setdefault(name, []).append(rel)
            if name.endswith((".h", ".hpp", ".cpp", ".cc")):
                files.append(rel)

    errors = []
    # A folder is one layer: its files are built into libraries of one layer.
    folder_layers = {}
    for path in library:
        folder_layers.setdefault(folder_of(path), set()).add(layer(path))
    for folder, layers in sorted(folder_layers.items()):
        if len(layers) > 1:
            errors.append("%s/ holds files of layers %s: give each layer its own folder"
                          % (folder, ", ".join(str(n) for n in sorted(layers))))
    edges = {}
    for rel in sorted(files):
        with open(os.path.join(src, rel), encoding="utf-8") as f:
            text = f.read()
        for match in INCLUDE.finditer(text):
            target = match.group(1)
            if not os.path.isfile(os.path.join(src, target)):
                if "/" not in target and target in basenames:
                    errors.append("%s: includes \"%s\" without its folder (\"%s\")"
                                  % (rel, target, basenames[target][0]))
                continue
            if layer(target) > layer(rel):
                errors.append("%s (layer %d) includes %s (layer %d): a lower layer never includes a higher one"
                              % (rel, layer(rel), target, layer(target)))
            a, b = node(rel), node(target)
            if a != b:
                edges.setdefault(a, {}).setdefault(b, "%s -> %s" % (rel, target))

    # Folder-level cycles (Tarjan's strongly connected components).
    index, low, stack, on_stack, counter, cycles = {}, {}, [], set(), [0], []

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in edges.get(v, {}):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            component = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                component.append(w)
                if w == v:
                    break
            if len(component) > 1:
                cycles.append(sorted(component))

    sys.setrecursionlimit(10000)
    for v in sorted(edges):
        if v not in index:
            visit(v)
    for component in cycles:
        members = set(component)
        links = [edges[a][b] for a in component for b in edges.get(a, {}) if b in members]
        errors.append("folders include each other in a cycle: %s (%s)"
                      % (", ".join(component), "; ".join(sorted(links))))

    for line in errors:
        print("layer check: " + line)
    if errors:
        return 1
    if stamp:
        with open(stamp, "w", encoding="utf-8") as f:
            f.write("ok\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
