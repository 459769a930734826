#!/usr/bin/env python3
"""Builds Rubik-Regular.ttf and Rubik-Medium.ttf from the npm package @fontsource/rubik.

The package ships each weight as WOFF files split by script; one TrueType file per
weight with the latin, latin-ext (Turkish) and arabic parts is what the application
loads. Usage (Debian's python3-fonttools):
    npm pack @fontsource/rubik && tar xzf fontsource-rubik-*.tgz
    /usr/bin/python3 make-rubik.py package/files .
"""
import os
import sys

from fontTools.merge import Merger, Options
from fontTools.ttLib import TTFont

SUBSETS = ["latin", "latin-ext", "arabic"]
WEIGHTS = [("400", "Regular"), ("500", "Medium")]


def main(src, dst):
    for weight, style in WEIGHTS:
        parts = []
        for subset in SUBSETS:
            font = TTFont(os.path.join(src, f"rubik-{subset}-{weight}-normal.woff"))
            font.flavor = None
            part = os.path.join(dst, f".rubik-{subset}-{weight}.ttf")
            font.save(part)
            parts.append(part)
        merged = Merger(options=Options(drop_tables=["STAT"])).merge(parts)
        for part in parts:
            os.remove(part)
        # Typographic family and style, so "Rubik" Medium is found as a weight of Rubik.
        names = merged["name"]
        for record in list(names.names):
            if record.nameID in (16, 17):
                names.removeNames(nameID=record.nameID)
        names.setName("Rubik", 16, 3, 1, 0x409)
        names.setName(style, 17, 3, 1, 0x409)
        merged.save(os.path.join(dst, f"Rubik-{style}.ttf"))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
