#!/usr/bin/env python3
"""Draws each pack's effort curve as a PNG, from the lines `saguaro-levels check` prints.

    saguaro-levels check content/Levels | tools/levels/plot/effort_plot.py docs/levels-effort.png

Only the standard library: the picture is rasterised here and written with zlib.
"""
import struct
import sys
import zlib

WIDTH, HEIGHT = 960, 540
LEFT, RIGHT, TOP, BOTTOM = 70, 150, 30, 60
BACKGROUND = (250, 244, 230)
INK = (70, 52, 40)
GRID = (226, 214, 190)
# One colour per pack, warm to cool like the pack art.
COLOURS = [(231, 111, 81), (244, 162, 97), (233, 196, 106), (138, 177, 125),
           (42, 157, 143), (38, 120, 160), (86, 88, 170), (150, 80, 150)]

# A 3 x 5 pixel font for the digits and the few letters the labels need.
GLYPHS = {
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111",
    "3": "111001111001111", "4": "101101111001001", "5": "111100111001111",
    "6": "111100111101111", "7": "111001001001001", "8": "111101111101111",
    "9": "111101111001111", " ": "000000000000000",
    "P": "111101111100100", "A": "111101111101101", "C": "111100100100111",
    "K": "101101110101101", "E": "111100111100111", "F": "111100111100100",
    "O": "111101101101111", "R": "110101110101101", "T": "111010010010010",
    "L": "100100100100111", "V": "101101101101010",
}


def blank():
    return [[BACKGROUND] * WIDTH for _ in range(HEIGHT)]


def dot(img, x, y, colour, size=1):
    for dy in range(-size + 1, size):
        for dx in range(-size + 1, size):
            px, py = int(x) + dx, int(y) + dy
            if 0 <= px < WIDTH and 0 <= py < HEIGHT:
                img[py][px] = colour


def line(img, x0, y0, x1, y1, colour, size=1):
    steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
    for i in range(steps + 1):
        t = i / steps
        dot(img, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, colour, size)


def text(img, x, y, words, colour, scale=3):
    for ch in words.upper():
        glyph = GLYPHS.get(ch, GLYPHS[" "])
        for i, bit in enumerate(glyph):
            if bit == "1":
                for sy in range(scale):
                    for sx in range(scale):
                        dot(img, x + (i % 3) * scale + sx, y + (i // 3) * scale + sy, colour)
        x += 4 * scale


def write_png(path, img):
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in img)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


def read_packs(lines):
    packs = {}
    for entry in lines:
        words = entry.split()
        if len(words) >= 8 and words[6] == "effort":
            packs.setdefault(words[0], []).append((int(words[1]), int(words[7])))
    return [sorted(levels) for _, levels in sorted(packs.items())]


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: saguaro-levels check DIR | effort_plot.py OUT.png")
    packs = read_packs(sys.stdin)
    if not packs:
        sys.exit("no level lines with an effort on standard input")
    img = blank()
    levels = max(len(p) for p in packs)
    top = max(e for p in packs for _, e in p)
    step = 20 if top <= 200 else 50
    ceiling = (top // step + 1) * step
    plot_w, plot_h = WIDTH - LEFT - RIGHT, HEIGHT - TOP - BOTTOM

    def at(level, effort):
        return (LEFT + (level - 1) / max(levels - 1, 1) * plot_w,
                TOP + plot_h - effort / ceiling * plot_h)

    for value in range(0, ceiling + 1, step):
        _, y = at(1, value)
        line(img, LEFT, y, LEFT + plot_w, y, GRID)
        text(img, LEFT - 12 - 12 * len(str(value)), y - 7, str(value), INK)
    for level in range(1, levels + 1):
        x, _ = at(level, 0)
        if level == 1 or level % 5 == 0:
            text(img, x - 6 * len(str(level)), TOP + plot_h + 12, str(level), INK)
    line(img, LEFT, TOP, LEFT, TOP + plot_h, INK, 2)
    line(img, LEFT, TOP + plot_h, LEFT + plot_w, TOP + plot_h, INK, 2)
    text(img, LEFT + plot_w // 2 - 60, HEIGHT - 24, "LEVEL", INK)
    text(img, 8, 8, "EFFORT", INK)
    for index, pack in enumerate(packs):
        colour = COLOURS[index % len(COLOURS)]
        points = [at(level, effort) for level, effort in pack]
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            line(img, x0, y0, x1, y1, colour, 2)
        for x, y in points:
            dot(img, x, y, colour, 4)
        ly = TOP + 20 + index * 34
        dot(img, WIDTH - RIGHT + 30, ly + 7, colour, 8)
        text(img, WIDTH - RIGHT + 46, ly, "PACK " + str(index + 1), INK)
    write_png(sys.argv[1], img)


if __name__ == "__main__":
    main()
