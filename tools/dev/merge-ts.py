#!/usr/bin/env python3
"""Adds to each translation file the ids that lupdate found and the file lacks.

    merge-ts.py SCANNED_DIR TS_FILE...

SCANNED_DIR holds the files lupdate wrote from the sources (same names as the
TS_FILEs). The TS_FILEs are only appended to: each new id becomes a message whose
source is the id and whose translation is empty and unfinished, for a translator
(and the completeness test) to find. Existing messages are never changed, so ids
used without a marker keep their translations.
"""
import os
import re
import sys


def ids(text):
    return re.findall(r'<message id="([^"]+)"', text)


def main():
    scanned, targets = sys.argv[1], sys.argv[2:]
    for target in targets:
        found_path = os.path.join(scanned, os.path.basename(target))
        if not os.path.exists(found_path):
            continue
        with open(found_path, encoding="utf-8") as f:
            found = ids(f.read())
        with open(target, encoding="utf-8") as f:
            text = f.read()
        have = set(ids(text))
        new = [i for i in dict.fromkeys(found) if i not in have]
        if not new:
            continue
        entries = "".join(
            '    <message id="%s">\n        <source>%s</source>\n'
            '        <translation type="unfinished"></translation>\n    </message>\n' % (i, i)
            for i in new)
        at = text.rindex("</context>")
        with open(target, "w", encoding="utf-8") as f:
            f.write(text[:at] + entries + text[at:])
        print("%s: added %s" % (os.path.basename(target), ", ".join(new)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
