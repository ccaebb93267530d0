"""Buttons, icons, stars, lock, panels and tiles of the menus."""

import math
import random

from svgkit import Svg, num, star_points

WHITE = "#ffffff"
ICON_STROKE = 11


def button_primary_svg():
    W, H, R = 400, 120, 44
    svg = Svg(W, H)
    svg.rect(4, 12, W - 8, H - 14, rx=R, fill="#0f7f8c")
    face = svg.linear(0, 4, 0, H - 14, [(0, "#4fd6d6"), (1, "#1fb0bb")])
    svg.rect(4, 2, W - 8, H - 16, rx=R, fill=face)
    svg.rect(26, 12, W - 52, 22, rx=11, fill="#ffffff", opacity=0.28)
    return svg


def button_round_svg():
    W = 120
    svg = Svg(W, W)
    svg.circle(60, 65, 54, fill="#0f7f8c")
    face = svg.linear(0, 6, 0, 112, [(0, "#4fd6d6"), (1, "#1fb0bb")])
    svg.circle(60, 58, 54, fill=face)
    svg.ellipse(60, 28, 32, 11, fill="#ffffff", opacity=0.28)
    return svg


def icon(name):
    svg = Svg(96, 96)
    s = dict(fill="none", stroke=WHITE, stroke_width=ICON_STROKE, stroke_linecap="round", stroke_linejoin="round")
    if name == "pause":
        svg.rect(24, 20, 17, 56, rx=7, fill=WHITE)
        svg.rect(55, 20, 17, 56, rx=7, fill=WHITE)
    elif name == "play":
        svg.polygon([(32, 22), (74, 48), (32, 74)], fill=WHITE, stroke=WHITE, stroke_width=12, stroke_linejoin="round")
    elif name == "restart":
        svg.path("M73 54 A26 26 0 1 1 64 27", **s)
        svg.polygon([(56, 12), (78, 26), (56, 40)], fill=WHITE, stroke=WHITE, stroke_width=6, stroke_linejoin="round")
    elif name in ("sound_on", "sound_off"):
        svg.polygon([(16, 38), (30, 38), (48, 22), (48, 74), (30, 58), (16, 58)], fill=WHITE, stroke=WHITE,
                    stroke_width=8, stroke_linejoin="round")
        if name == "sound_on":
            svg.path("M60 36 Q68 48 60 60", **s)
            svg.path("M70 24 Q86 48 70 72", **s)
        else:
            svg.path("M62 36 L82 60 M82 36 L62 60", **s)
    elif name == "back":
        svg.path("M76 48 H24 M44 26 L22 48 L44 70", **s)
    elif name == "next":
        svg.polygon([(24, 24), (60, 48), (24, 72)], fill=WHITE, stroke=WHITE, stroke_width=10, stroke_linejoin="round")
        svg.rect(64, 22, 13, 52, rx=6, fill=WHITE)
    elif name == "home":
        svg.path("M18 46 L48 20 L78 46", **s)
        svg.path("M28 42 V74 Q28 78 32 78 H42 V58 H54 V78 H64 Q68 78 68 74 V42 L48 25 Z", fill=WHITE)
    elif name == "lock":
        svg.path("M32 44 V34 A16 16 0 0 1 64 34 V44", **s)
        svg.rect(22, 42, 52, 40, rx=10, fill=WHITE)
    elif name == "close":
        svg.path("M26 26 L70 70 M70 26 L26 70", fill="none", stroke=WHITE, stroke_width=14, stroke_linecap="round")
    elif name == "hint":
        # A light bulb: the glass, its neck and two rings of the screw base.
        svg.path("M48 14 A24 24 0 0 1 64 56 Q58 61 58 68 H38 Q38 61 32 56 A24 24 0 0 1 48 14 Z", fill=WHITE)
        svg.rect(37, 72, 22, 7, rx=3, fill=WHITE)
        svg.rect(40, 82, 16, 6, rx=3, fill=WHITE)
    elif name == "levels":
        for x in (18, 52):
            for y in (18, 52):
                svg.rect(x, y, 26, 26, rx=7, fill=WHITE)
    else:
        raise ValueError(name)
    return svg


ICONS = ("pause", "play", "restart", "sound_on", "sound_off", "back", "home", "next", "lock", "close", "levels",
         "hint")

# Numerals as strokes around (0, 0), about 56 units tall: the picture pipeline draws no text.
NUMERALS = {
    1: "M-10 -18 L4 -28 V28",
    2: "M-16 -14 A16 16 0 1 1 8 2 L-16 28 H18",
    3: "M-15 -26 H14 L-2 -4 A16 16 0 1 1 -17 20",
}


def hint_glow_svg(turns):
    """The hinted cell: a warm glow around the cell and a badge with the turns it needs."""
    C = 256
    svg = Svg(C, C)
    svg.rect(10, 10, C - 20, C - 20, rx=40, fill="none", stroke="#ffd24d", stroke_width=18, opacity=0.55)
    svg.rect(18, 18, C - 36, C - 36, rx=34, fill="none", stroke="#fff3b0", stroke_width=7)
    cx, cy = 204, 52
    svg.circle(cx, cy + 4, 40, fill="#c8751d")
    svg.circle(cx, cy, 40, fill="#ffd24d")
    svg.circle(cx, cy, 33, fill="#ffe88f")
    svg.group(transform=f"translate({cx} {cy}) scale(0.9)")
    svg.path(NUMERALS[turns], fill="none", stroke="#7a3d12", stroke_width=11, stroke_linecap="round",
             stroke_linejoin="round")
    svg.end()
    return svg


def star_svg(full):
    svg = Svg(128, 128)
    outline = star_points(64, 70, 54, 26)
    if full:
        svg.polygon(star_points(64, 74, 52, 25), fill="#c8751d", stroke="#c8751d", stroke_width=14, stroke_linejoin="round")
        svg.polygon(outline, fill="#e8962b", stroke="#e8962b", stroke_width=14, stroke_linejoin="round")
        svg.polygon(star_points(64, 68, 50, 24), fill="#ffd24d", stroke="#ffd24d", stroke_width=8, stroke_linejoin="round")
        svg.polygon(star_points(64, 64, 22, 10), fill="#ffe88f", opacity=0.9)
        svg.path("M40 48 Q48 38 58 36", fill="none", stroke="#fff6cf", stroke_width=6, stroke_linecap="round")
    else:
        svg.polygon(star_points(64, 74, 52, 25), fill="#a8774a", stroke="#a8774a", stroke_width=14, stroke_linejoin="round",
                    opacity=0.6)
        svg.polygon(outline, fill="#b98757", stroke="#b98757", stroke_width=14, stroke_linejoin="round")
        svg.polygon(star_points(64, 72, 48, 23), fill="#d9ae7d", stroke="#d9ae7d", stroke_width=6, stroke_linejoin="round")
    return svg


def lock_svg():
    from scenery import padlock
    svg = Svg(128, 128)
    svg.ellipse(64, 122, 36, 5, fill="#5a3a1a", opacity=0.25)
    padlock(svg, 64, 72, 0.78)
    return svg


def popup_frame_svg():
    W, H, R = 800, 500, 56
    svg = Svg(W, H)
    svg.rect(8, 18, W - 16, H - 20, rx=R, fill="#8e4a26", opacity=0.35)
    svg.rect(8, 8, W - 16, H - 22, rx=R, fill="#b25a35")
    svg.rect(16, 14, W - 32, H - 36, rx=R - 8, fill="#d9774b")
    inner = svg.linear(0, 40, 0, H - 40, [(0, "#fbebcc"), (1, "#f1d19c")])
    svg.rect(36, 34, W - 72, H - 78, rx=R - 20, fill=inner)
    svg.rect(60, 44, W - 120, 16, rx=8, fill="#ffffff", opacity=0.45)
    for x in (34, W - 34):
        for y in (32, H - 46):
            svg.circle(x, y, 7, fill="#f6c39a")
    return svg


def level_tile_svg():
    W, R = 200, 40
    svg = Svg(W, W)
    svg.rect(6, 14, W - 12, W - 18, rx=R, fill="#b25a35")
    face = svg.linear(0, 6, 0, W - 16, [(0, "#fbe6bf"), (1, "#f0c98f")])
    svg.rect(6, 4, W - 12, W - 20, rx=R, fill=face)
    svg.rect(22, 14, W - 44, 16, rx=8, fill="#ffffff", opacity=0.5)
    return svg


def board_panel_svg():
    """Sand-stone tray exactly the size of the 8×5 board (256 units a cell); the rim
    lies in the margin that every cell tile leaves free."""
    W, H = 2048, 1280
    svg = Svg(W, H)
    svg.rect(0, 0, W, H, rx=72, fill="#a8673a")
    svg.rect(4, 2, W - 8, H - 10, rx=68, fill="#d19a60")
    floor = svg.linear(0, 16, 0, H - 16, [(0, "#c98d55"), (1, "#d9a66e")])
    svg.rect(14, 14, W - 28, H - 30, rx=58, fill=floor)
    rnd = random.Random(5)
    for _ in range(260):
        # Grains sit in the grout lines between cells, where they can be seen.
        if rnd.random() < 0.5:
            x = rnd.randrange(0, 9) * 256 + rnd.uniform(-12, 12)
            y = rnd.uniform(20, H - 20)
        else:
            x = rnd.uniform(20, W - 20)
            y = rnd.randrange(0, 6) * 256 + rnd.uniform(-12, 12)
        x = min(max(x, 20), W - 20)
        y = min(max(y, 20), H - 24)
        svg.circle(x, y, rnd.uniform(1.5, 4), fill=rnd.choice(("#b97c45", "#e8bb83")), opacity=0.7)
    return svg


def write_all(out):
    out("button_primary", button_primary_svg())
    out("button_round", button_round_svg())
    for name in ICONS:
        out(f"icon_{name}", icon(name))
    out("star_full", star_svg(True))
    out("star_empty", star_svg(False))
    out("lock", lock_svg())
    out("popup_frame", popup_frame_svg())
    out("level_tile", level_tile_svg())
    out("board_panel", board_panel_svg())
    for turns in NUMERALS:
        out(f"hint_glow_{turns}", hint_glow_svg(turns))
