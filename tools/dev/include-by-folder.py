#!/usr/bin/env python3
"""Rewrites `#include "Name.h"` of a header that lives under src/ into the folder form
`#include "folder/Name.h"` (the path from src/), in src/, tests/, bench/ and tools/.

Safe to run again at any time (after a merge, say): an include that already names a
folder is left alone, as is one of a header that is not under src/ (test fixtures,
generated files) or whose name is not unique there and not beside the including file.

    tools/dev/include-by-folder.py [--check]

--check changes nothing and exits 1 when some include would be rewritten.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SRC = os.path.join(ROOT, "src")
SCANNED = ["src", "tests", "bench", "tools"]
SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".mm")
INCLUDE = re.compile(r'^(\s*#\s*include\s+)"([^"/\\]+\.h(?:pp)?)"', re.M)


def headers_by_name():
    found = {}
    for folder, _, files in os.walk(SRC):
        for name in files:
            if name.endswith((".h", ".hpp")):
                rel = os.path.relpath(os.path.join(folder, name), SRC).replace(os.sep, "/")
                found.setdefault(name, []).append(rel)
    return found


def qualified(name, including_file, headers):
    candidates = headers.get(name, [])
    if len(candidates) == 1:
        return candidates[0]
    # Several headers of that name: the one beside the including file, if any.
    here = os.path.relpath(os.path.dirname(including_file), SRC).replace(os.sep, "/")
    for path in candidates:
        if os.path.dirname(path) == here:
            return path
    return None


def main():
    check = "--check" in sys.argv[1:]
    headers = headers_by_name()
    changed = []
    for top in SCANNED:
        for folder, dirs, files in os.walk(os.path.join(ROOT, top)):
            dirs[:] = [d for d in dirs if d not in ("node_modules", "build") and not d.startswith(".")]
            for name in files:
                if not name.endswith(SUFFIXES):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8") as f:
                    text = f.read()

                def rewrite(match):
                    target = qualified(match.group(2), path, headers)
                    if target is None:
                        return match.group(0)
                    return '%s"%s"' % (match.group(1), target)

                new_text = INCLUDE.sub(rewrite, text)
                if new_text != text:
                    changed.append(os.path.relpath(path, ROOT))
                    if not check:
                        with open(path, "w", encoding="utf-8") as f:
                            f.write(new_text)
    for path in changed:
        print(("would rewrite " if check else "rewrote ") + path)
    return 1 if check and changed else 0


if __name__ == "__main__":
    sys.exit(main())
