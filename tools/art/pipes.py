"""Pipe pieces, their fill frames, the board cell and the water source.

All pieces share one geometry so that they join cell to cell: every opening is
centred on its cell side, and every pipe has the same widths (half widths below, in
the 256-unit cell)."""

import math

from svgkit import Svg, annular_sector, num

CELL = 256
MID = CELL / 2

SHADOW_HALF = 52.0
EDGE_HALF = 48.0
BODY_HALF = 44.0
LIP_HALF = 34.0
CHANNEL_HALF = 25.0
WATER_HALF = 25.0
GLINT_OFFSET = -9.0
GLINT_HALF = 3.5
COLLAR_HALF = 58.0
COLLAR_DEPTH = 24.0
FRAMES = 8

TOP, BOT, RIGHT, LEFT = 0, 1, 2, 3

COL = {
    "shadow": "#7a4a26",
    "edge": "#a44e2b",
    "body": "#dd7d4c",
    "lip": "#f0a474",
    "channel": "#84422a",
    "channel_in": "#683221",
    "collar_edge": "#9c4827",
    "collar": "#c9683d",
    "collar_hi": "#e38b5a",
    "rivet": "#f6c39a",
    "water": "#27bfc9",
    "water_deep": "#159fb0",
    "water_hi": "#a6f2ef",
    "foam": "#e8fffd",
    # The water's reach: a pale, clear blue in the channel, lighter than the running water so
    # a reached piece never reads as a filled one.
    "reach": "#9fe6f2",
    "reach_in": "#5fc3d8",
    "reach_hi": "#e4fbff",
}

# Open sides at rotation 0 and the "down" entry of every piece.
PIECES = {
    "corner": ((TOP, RIGHT), RIGHT),
    "straight": ((TOP, BOT), BOT),
    "tee": ((TOP, BOT, RIGHT), BOT),
    "cross": ((TOP, BOT, RIGHT, LEFT), BOT),
}

# The corner bends around the cell corner between its two openings.
CORNER_CENTRE = (CELL, 0.0)
CORNER_TOP_ANGLE = 180.0
CORNER_RIGHT_ANGLE = 90.0


def arm_rect(side, half, start, end):
    """Rectangle along the axis from the centre towards side, from distance start to end
    (distances measured from the cell side, so 0 is the opening and MID the centre)."""
    lo, hi = min(start, end), max(start, end)
    if side == TOP:
        return (MID - half, lo, 2 * half, hi - lo)
    if side == BOT:
        return (MID - half, CELL - hi, 2 * half, hi - lo)
    if side == LEFT:
        return (lo, MID - half, hi - lo, 2 * half)
    return (CELL - hi, MID - half, hi - lo, 2 * half)


def arm_rect_offset(side, offset, half, start, end):
    """Like arm_rect but the strip runs beside the axis (glints on the water)."""
    x, y, w, h = arm_rect(side, half, start, end)
    if side in (TOP, BOT):
        return (x + offset, y, w, h)
    return (x, y + offset, w, h)


def draw_band(svg, sides, half, corner, colour, extend_centre=True, **kw):
    """One layer of the pipe: the same band width on every arm, so layers nest."""
    if corner:
        cx, cy = CORNER_CENTRE
        svg.path(annular_sector(cx, cy, MID - half, MID + half, CORNER_RIGHT_ANGLE, CORNER_TOP_ANGLE), fill=colour, **kw)
        return
    for side in sides:
        x, y, w, h = arm_rect(side, half, 0, MID + (half if extend_centre else 0))
        svg.rect(x, y, w, h, fill=colour, **kw)


def draw_collar(svg, side):
    """Coupling ring at an opening; two rings meet when neighbouring pieces connect."""
    half, depth, r = COLLAR_HALF, COLLAR_DEPTH, 8.0
    # Drawn for the top opening and turned into place, so every opening is identical.
    turn = {TOP: 0, RIGHT: 90, BOT: 180, LEFT: 270}[side]
    svg.group(transform=f"rotate({turn} {num(MID)} {num(MID)})")
    x0, x1 = MID - half, MID + half
    d = (f"M{num(x0)} 0 H{num(x1)} V{num(depth - r)} A{num(r)} {num(r)} 0 0 1 {num(x1 - r)} {num(depth)} "
         f"H{num(x0 + r)} A{num(r)} {num(r)} 0 0 1 {num(x0)} {num(depth - r)} Z")
    svg.path(d, fill=COL["collar_edge"])
    inner = (f"M{num(x0 + 4)} 0 H{num(x1 - 4)} V{num(depth - r - 2)} A{num(r - 2)} {num(r - 2)} 0 0 1 {num(x1 - r - 2)} {num(depth - 4)} "
             f"H{num(x0 + r + 2)} A{num(r - 2)} {num(r - 2)} 0 0 1 {num(x0 + 4)} {num(depth - r - 2)} Z")
    svg.path(inner, fill=COL["collar"])
    svg.rect(x0 + 4, 3, 2 * half - 8, 5, fill=COL["collar_hi"], opacity=0.8)
    for x in (x0 + 9, x1 - 9):
        svg.circle(x, depth / 2 + 1, 4.2, fill=COL["rivet"])
    svg.end()


def draw_empty(svg, name, reach=False):
    sides, _ = PIECES[name]
    corner = name == "corner"
    draw_band(svg, sides, SHADOW_HALF, corner, COL["shadow"], opacity=0.12)
    draw_band(svg, sides, EDGE_HALF, corner, COL["edge"])
    draw_band(svg, sides, BODY_HALF, corner, COL["body"])
    draw_band(svg, sides, LIP_HALF, corner, COL["lip"])
    for side in sides:
        draw_collar(svg, side)
    draw_band(svg, sides, CHANNEL_HALF + 3, corner, COL["reach_in" if reach else "channel_in"])
    draw_band(svg, sides, CHANNEL_HALF, corner, COL["reach" if reach else "channel"])
    if reach:
        draw_band(svg, sides, 5, corner, COL["reach_hi"], opacity=0.7)


def water_corner(svg, entry, fraction):
    cx, cy = CORNER_CENTRE
    if entry == TOP:
        a0, a1 = CORNER_TOP_ANGLE, CORNER_TOP_ANGLE - 90.0 * fraction
    else:
        a0, a1 = CORNER_RIGHT_ANGLE, CORNER_RIGHT_ANGLE + 90.0 * fraction
    lo, hi = min(a0, a1), max(a0, a1)
    svg.path(annular_sector(cx, cy, MID - WATER_HALF, MID + WATER_HALF, lo, hi), fill=COL["water"])
    svg.path(annular_sector(cx, cy, MID - WATER_HALF, MID - WATER_HALF + 7, lo, hi), fill=COL["water_deep"])
    r = MID - GLINT_OFFSET
    # The glint stops a little short of the front so the front reads as moving water.
    shrink = min(6.0, (hi - lo) * 0.3)
    g_lo, g_hi = (lo + 2, hi - shrink) if entry == RIGHT else (lo + shrink, hi - 2)
    if fraction >= 1:
        g_lo, g_hi = lo + 2, hi - 2
    if g_hi > g_lo:
        svg.path(annular_sector(cx, cy, r - GLINT_HALF, r + GLINT_HALF, g_lo, g_hi), fill=COL["water_hi"])
    if fraction < 1:
        front = math.radians(a1)
        step = -1 if entry == TOP else 1
        # Foam line across the channel at the front.
        p = [(cx + rr * math.cos(front - step * math.radians(1.2)), cy + rr * math.sin(front - step * math.radians(1.2)))
             for rr in (MID - WATER_HALF + 2, MID + WATER_HALF - 2)]
        svg.line(p[0][0], p[0][1], p[1][0], p[1][1], stroke=COL["foam"], stroke_width=4, stroke_linecap="round")


def side_point(side, dist, across):
    """Cell coordinates of a point dist in from the opening of side, across off the axis."""
    if side == TOP:
        return (MID + across, dist)
    if side == BOT:
        return (MID + across, CELL - dist)
    if side == LEFT:
        return (dist, MID + across)
    return (CELL - dist, MID + across)


def water_segment(svg, side, start, end, front=None):
    """Water in the arm towards side between distances start and end from that opening;
    front names the end ("start" or "end") where the water is still advancing."""
    if end - start <= 0.01:
        return
    x, y, w, h = arm_rect(side, WATER_HALF, start, end)
    svg.rect(x, y, w, h, fill=COL["water"])
    # A deeper band on one bank gives the water some body.
    if side in (TOP, BOT):
        svg.rect(x + 2 * WATER_HALF - 7, y, 7, h, fill=COL["water_deep"])
    else:
        svg.rect(x, y + 2 * WATER_HALF - 7, w, 7, fill=COL["water_deep"])
    g0, g1 = start, end
    shrink = min(6.0, (end - start) * 0.3)
    if front == "end":
        g1 -= shrink
    elif front == "start":
        g0 += shrink
    if g1 > g0:
        gx, gy, gw, gh = arm_rect_offset(side, GLINT_OFFSET, GLINT_HALF, g0, g1)
        svg.rect(gx, gy, gw, gh, fill=COL["water_hi"])
    if front is not None:
        dist = end - 2 if front == "end" else start + 2
        a = side_point(side, dist, -WATER_HALF + 3)
        b = side_point(side, dist, WATER_HALF - 3)
        svg.line(a[0], a[1], b[0], b[1], stroke=COL["foam"], stroke_width=4, stroke_linecap="round")


def water_straightlike(svg, sides, entry, fraction):
    """Water runs from the entry opening to the centre, then on along every other arm.

    The run is measured along the pipe: the entry arm is the first half (MID units), the
    other arms fill together in the second half."""
    run = fraction * CELL
    into = min(run, MID)
    beyond = max(0.0, run - MID)
    full = fraction >= 1
    if into < MID:
        water_segment(svg, entry, 0.0, into, "end")
        return
    # Past the centre the entry arm reaches over the junction so it fills as one pool.
    water_segment(svg, entry, 0.0, MID + WATER_HALF)
    for side in sides:
        if side != entry and beyond > 0:
            water_segment(svg, side, max(0.0, MID - beyond), MID + WATER_HALF, None if full else "start")


def piece_svg(name, entry=None, frame=0):
    svg = Svg(CELL, CELL)
    draw_empty(svg, name)
    if entry is not None:
        fraction = frame / FRAMES
        sides, _ = PIECES[name]
        if name == "corner":
            water_corner(svg, entry, fraction)
        else:
            water_straightlike(svg, sides, entry, fraction)
    return svg


def cell_svg():
    svg = Svg(CELL, CELL)
    inset, r = 16, 34
    svg.rect(inset, inset + 4, CELL - 2 * inset, CELL - 2 * inset, rx=r, fill="#c99259", opacity=0.55)
    svg.rect(inset, inset, CELL - 2 * inset, CELL - 2 * inset, rx=r, fill="#f1d3a2")
    fill = svg.linear(0, inset, 0, CELL - inset, [(0, "#f7e2bb"), (1, "#ecc992")])
    svg.rect(inset + 5, inset + 5, CELL - 2 * inset - 10, CELL - 2 * inset - 12, rx=r - 5, fill=fill)
    # A few grains keep the tile from looking like plastic.
    for x, y, rr in ((64, 70, 3), (190, 92, 2.5), (98, 182, 2.5), (176, 196, 3), (140, 58, 2), (58, 150, 2)):
        svg.circle(x, y, rr, fill="#d9ac72", opacity=0.5)
    return svg


def source_svg():
    """The spout above the start cell: a clay cistern feeding a pipe that leaves through
    the bottom opening, with a valve plate where the handle is drawn on top."""
    svg = Svg(CELL, CELL)
    # Pipe down to the bottom opening, same widths as the pieces.
    svg.rect(MID - SHADOW_HALF, 96, 2 * SHADOW_HALF, CELL - 96, fill=COL["shadow"], opacity=0.12)
    svg.rect(MID - EDGE_HALF, 96, 2 * EDGE_HALF, CELL - 96, fill=COL["edge"])
    svg.rect(MID - BODY_HALF, 96, 2 * BODY_HALF, CELL - 96, fill=COL["body"])
    svg.rect(MID - LIP_HALF, 96, 2 * LIP_HALF, CELL - 96, fill=COL["lip"])
    svg.rect(MID - BODY_HALF + 6, 96, 10, CELL - 96, fill="#f6bb8e", opacity=0.6)
    draw_collar(svg, BOT)
    # Cistern.
    svg.ellipse(MID, 104, 100, 18, fill=COL["shadow"], opacity=0.2)
    body = svg.linear(28, 0, 228, 0, [(0, "#b9592f"), (0.35, "#e58d58"), (1, "#a84d28")])
    svg.path("M38 34 H218 Q226 34 224 44 L212 96 Q210 106 198 106 H58 Q46 106 44 96 L32 44 Q30 34 38 34 Z", fill=body)
    svg.rect(30, 22, 196, 22, rx=11, fill="#a44e2b")
    svg.rect(34, 24, 188, 16, rx=8, fill="#e99866")
    svg.ellipse(MID, 30, 86, 6, fill=COL["water"])
    svg.ellipse(MID - 18, 29, 30, 2.5, fill=COL["water_hi"])
    svg.path("M46 62 H210", stroke="#a44e2b", stroke_width=4, opacity=0.5, stroke_linecap="round")
    svg.path("M52 84 H204", stroke="#a44e2b", stroke_width=4, opacity=0.5, stroke_linecap="round")
    # Valve body: a round plate the handle sits on.
    svg.circle(MID, VALVE_CENTRE[1] + 3, 46, fill=COL["shadow"], opacity=0.25)
    svg.circle(MID, VALVE_CENTRE[1], 44, fill="#8f4123")
    svg.circle(MID, VALVE_CENTRE[1], 38, fill="#c9683d")
    svg.circle(MID, VALVE_CENTRE[1], 30, fill="#a9542f")
    for a in range(0, 360, 60):
        x = MID + 40 * math.cos(math.radians(a + 30))
        y = VALVE_CENTRE[1] + 40 * math.sin(math.radians(a + 30))
        svg.circle(x, y, 3.5, fill=COL["rivet"])
    # Spout lip with a drop about to fall, in the start cell's direction.
    svg.rect(MID - CHANNEL_HALF, CELL - 10, 2 * CHANNEL_HALF, 10, fill=COL["channel"])
    return svg


VALVE_CENTRE = (MID, 166.0)


def handle_svg():
    """Wheel valve handle seen from the front; one knob on the rim shows it turning."""
    svg = Svg(CELL, CELL)
    c = MID
    svg.circle(c, c + 6, 112, fill="#5a2a16", opacity=0.22)
    rim_outer, rim_inner = 108, 84
    ring = (f"M{c - rim_outer} {c} A{rim_outer} {rim_outer} 0 1 0 {c + rim_outer} {c} A{rim_outer} {rim_outer} 0 1 0 {c - rim_outer} {c} Z "
            f"M{c - rim_inner} {c} A{rim_inner} {rim_inner} 0 1 1 {c + rim_inner} {c} A{rim_inner} {rim_inner} 0 1 1 {c - rim_inner} {c} Z")
    for a in range(0, 360, 72):
        t = math.radians(a - 90)
        x, y = c + 92 * math.cos(t), c + 92 * math.sin(t)
        svg.line(c, c, x, y, stroke="#8d2f1c", stroke_width=30, stroke_linecap="round")
    for a in range(0, 360, 72):
        t = math.radians(a - 90)
        x, y = c + 92 * math.cos(t), c + 92 * math.sin(t)
        svg.line(c, c, x, y, stroke="#d8553a", stroke_width=20, stroke_linecap="round")
        svg.line(c - 3, c - 3, x - 3, y - 3, stroke="#f08a6c", stroke_width=5, stroke_linecap="round", opacity=0.8)
    svg.path(ring, fill="#8d2f1c", fill_rule="evenodd")
    ring2 = (f"M{c - 103} {c} A103 103 0 1 0 {c + 103} {c} A103 103 0 1 0 {c - 103} {c} Z "
             f"M{c - 89} {c} A89 89 0 1 1 {c + 89} {c} A89 89 0 1 1 {c - 89} {c} Z")
    svg.path(ring2, fill="#e0603f", fill_rule="evenodd")
    svg.path(annular_sector(c, c, 92, 100, 190, 300), fill="#ff9e80", opacity=0.85)
    # Grip bumps round the rim.
    for a in range(0, 360, 24):
        t = math.radians(a)
        svg.circle(c + 96 * math.cos(t), c + 96 * math.sin(t), 3, fill="#b33f27")
    # The knob that makes the turn readable.
    svg.circle(c, c - 96, 17, fill="#6b2414")
    svg.circle(c, c - 96, 13, fill="#ffd27a")
    svg.circle(c - 4, c - 100, 5, fill="#fff1c9")
    # Hub.
    svg.circle(c, c, 34, fill="#8d2f1c")
    svg.circle(c, c, 28, fill="#e6b65a")
    svg.circle(c, c, 14, fill="#b7852f")
    svg.circle(c - 8, c - 9, 7, fill="#fbe2a0")
    return svg


def reach_piece_svg(name):
    """The piece as the water's reach shows it: the channel holds still, pale water."""
    svg = Svg(CELL, CELL)
    draw_empty(svg, name, reach=True)
    return svg


def reach_exit_svg():
    """The side a junction sends the water out by: a chevron pointing right (the board turns
    it to the side), drawn over the opening."""
    svg = Svg(128, 128)
    s = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
    svg.circle(64, 64, 50, fill="#0f6f7c", opacity=0.35)
    svg.circle(64, 64, 44, fill=COL["reach_hi"])
    svg.path("M46 34 L78 64 L46 94", stroke="#138a9a", stroke_width=18, **s)
    svg.path("M46 34 L78 64 L46 94", stroke=COL["water"], stroke_width=9, **s)
    return svg


def water_drop_svg():
    svg = Svg(64, 64)
    d = "M32 4 C32 4 12 28 12 42 A20 20 0 0 0 52 42 C52 28 32 4 32 4 Z"
    svg.path(d, fill="#1ea9b8")
    svg.path("M32 8 C32 8 15 29 15 42 A17 17 0 0 0 49 42 C49 29 32 8 32 8 Z", fill=COL["water"])
    svg.path("M22 40 Q22 30 29 22", stroke="#d9fffb", stroke_width=5, stroke_linecap="round", fill="none")
    svg.circle(22, 47, 3, fill="#d9fffb")
    return svg


def write_all(out):
    for name, (_, down) in PIECES.items():
        out(f"pipe_{name}", piece_svg(name))
        out(f"pipe_{name}_reach", reach_piece_svg(name))
        for k in range(1, FRAMES + 1):
            out(f"pipe_{name}_fill_up_{k}", piece_svg(name, TOP, k))
            out(f"pipe_{name}_fill_down_{k}", piece_svg(name, down, k))
    out("cell", cell_svg())
    out("source", source_svg())
    out("handle", handle_svg())
    out("water_drop", water_drop_svg())
    out("reach_exit", reach_exit_svg())
