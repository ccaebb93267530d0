#!/usr/bin/env python3
"""Writes every picture of Saguaro as SVG into content/Sprites.

Run from anywhere: python3 tools/art/make_sprites.py [--out DIR]
Standard library only; the output is deterministic, so regenerating changes nothing
unless the drawing code changed."""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pipes  # noqa: E402
import scenery  # noqa: E402
import ui  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", default=os.path.join(ROOT, "content", "Sprites"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    written = []

    def out(name, svg):
        with open(os.path.join(args.out, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(svg.text())
        written.append(name)

    pipes.write_all(out)
    for module in MODULES:
        module.write_all(out)
    print(f"wrote {len(written)} pictures to {args.out}")


MODULES = [scenery, ui]

if __name__ == "__main__":
    main()
