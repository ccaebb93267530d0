"""The cactus, the landscape pictures, the logo, the app icon and the house advert."""

import math
import random

from svgkit import (Svg, height_field, mix, num, offset_quad, poly_path, quad_point, quad_tangent,
                    rounded_bottom, star_points)

# Palette shared by every picture.
SAND_LIGHT = "#f8e2b8"
SAND = "#efc98f"
SAND_MID = "#e4b074"
SAND_DARK = "#cf915a"
TERRA = "#d9774b"
TERRA_DARK = "#b25a35"
TEAL = "#27bfc9"
TEAL_LIGHT = "#8ee8e6"
TEAL_DEEP = "#159fb0"
GREEN = "#5fae5b"
GREEN_DARK = "#3d8647"
GREEN_LIGHT = "#8fd07a"
DRY = "#c4a24f"
DRY_DARK = "#8f7430"
DRY_LIGHT = "#dcc47a"
INK = "#3b2a1e"
PINK = "#ff7fa6"


# ---------------------------------------------------------------- cactus

def cactus(svg, health, happy=False):
    """Saguaro in a 256×256 frame standing on a sand mound; health 0 (withered) to 3."""
    f = health / 3.0
    droop = 1.0 - f
    body = mix(DRY, GREEN, f)
    dark = mix(DRY_DARK, GREEN_DARK, f)
    light = mix(DRY_LIGHT, GREEN_LIGHT, f)

    # Ground.
    svg.ellipse(128, 236, 92, 14, fill="#b8834c", opacity=0.28)
    svg.path("M40 238 Q60 212 128 210 Q196 212 216 238 Z", fill=SAND_MID)
    svg.path("M58 232 Q80 216 128 215 Q170 216 192 228", fill="none", stroke=SAND_LIGHT, stroke_width=5,
             stroke_linecap="round", opacity=0.8)

    base = (128.0, 216.0)
    top = (128.0 + 62.0 * droop, 54.0 + 76.0 * droop)
    ctrl = (128.0 - 4.0 * droop, 96.0 + 34.0 * droop)
    trunk = f"M{num(base[0])} {num(base[1])} Q{num(ctrl[0])} {num(ctrl[1])} {num(top[0])} {num(top[1])}"

    def arm(t_attach, direction, reach, rise):
        p0 = quad_point(base, ctrl, top, t_attach)
        elbow = (p0[0] + direction * reach * (1 - 0.3 * droop), p0[1] + 6 + 10 * droop)
        # Healthy arms turn straight up; withered ones sag outwards and down.
        sag = math.radians(150 * droop ** 1.6)
        tip_dir = (direction * math.sin(sag), -math.cos(sag))
        tip = (elbow[0] + tip_dir[0] * rise, elbow[1] + tip_dir[1] * rise)
        corner = (elbow[0] + direction * 4, elbow[1])
        return (f"M{num(p0[0])} {num(p0[1])} L{num(elbow[0] - direction * 14)} {num(elbow[1])} "
                f"Q{num(corner[0])} {num(corner[1])} {num(tip[0])} {num(tip[1])}"), tip

    left, left_tip = arm(0.42, -1, 50, 56)
    right, right_tip = arm(0.62, 1, 44, 44)
    for d, w in ((left, 40), (right, 36)):
        svg.path(d, fill="none", stroke=dark, stroke_width=w + 8, stroke_linecap="round", stroke_linejoin="round")
    svg.path(trunk, fill="none", stroke=dark, stroke_width=64, stroke_linecap="round")
    for d, w in ((left, 40), (right, 36)):
        svg.path(d, fill="none", stroke=body, stroke_width=w, stroke_linecap="round", stroke_linejoin="round")
    svg.path(trunk, fill="none", stroke=body, stroke_width=56, stroke_linecap="round")
    # Ribs and a light edge follow the bend of the trunk.
    for off, colour, width, op in ((-14, light, 7, 0.9), (0, dark, 3, 0.35), (13, dark, 3, 0.35)):
        line = offset_quad(base, ctrl, top, off, 0.06, 0.93, 24)
        svg.polyline(line, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round", opacity=op)
    # Spines: tiny light ticks along the ribs.
    rnd = random.Random(7 + health)
    for off in (-22, -7, 7, 22):
        for i in range(5):
            t = 0.12 + i * 0.17 + rnd.uniform(-0.03, 0.03)
            if t > 0.9:
                continue
            x, y = offset_quad(base, ctrl, top, off, t, t, 1)[0]
            svg.circle(x, y, 2.2, fill="#fff6d6", opacity=0.9)
    for tip in (left_tip, right_tip):
        svg.circle(tip[0], tip[1] - 2, 2.2, fill="#fff6d6", opacity=0.9)

    # Sand heaped round the foot hides the end of the trunk.
    svg.path("M58 250 Q70 222 128 218 Q186 222 198 250 Q128 258 58 250 Z", fill=SAND_MID)
    svg.path("M88 230 Q106 223 128 223 Q152 223 168 229", fill="none", stroke=SAND_LIGHT, stroke_width=4,
             stroke_linecap="round", opacity=0.8)

    # Face, turned with the trunk so a withered cactus hangs its head.
    t_face = 0.74
    fx, fy = quad_point(base, ctrl, top, t_face)
    tx, ty = quad_tangent(base, ctrl, top, t_face)
    angle = math.degrees(math.atan2(ty, tx)) + 90
    svg.group(transform=f"translate({num(fx)} {num(fy)}) rotate({num(angle)})")
    face(svg, health, happy)
    svg.end()

    if happy:
        flower(svg, top[0], top[1] - 26, 1.0)
        flower(svg, left_tip[0], left_tip[1] - 18, 0.55)
        sparkle(svg, 36, 70, 9)
        sparkle(svg, 214, 60, 7)
        sparkle(svg, 206, 150, 5)


def face(svg, health, happy):
    eye_y, eye_dx = -4, 12
    if happy:
        for sx in (-1, 1):
            svg.path(f"M{sx * eye_dx - 6} {eye_y + 2} Q{sx * eye_dx} {eye_y - 6} {sx * eye_dx + 6} {eye_y + 2}",
                     fill="none", stroke=INK, stroke_width=3.5, stroke_linecap="round")
        svg.path("M-9 7 Q0 19 9 7 Z", fill="#8c2f2a", stroke=INK, stroke_width=3, stroke_linejoin="round")
        svg.ellipse(0, 11.5, 4, 2.2, fill="#ff8a8a")
        for sx in (-1, 1):
            svg.ellipse(sx * 20, 6, 5.5, 3.5, fill=PINK, opacity=0.6)
        return
    if health == 0:
        for sx in (-1, 1):
            svg.path(f"M{sx * eye_dx - 5} {eye_y - 1} Q{sx * eye_dx} {eye_y + 5} {sx * eye_dx + 5} {eye_y - 1}",
                     fill="none", stroke=INK, stroke_width=3, stroke_linecap="round")
        svg.path("M-7 13 Q0 7 7 13", fill="none", stroke=INK, stroke_width=3, stroke_linecap="round")
        svg.path("M17 -10 Q20 -4 17 -1 Q14 -4 17 -10 Z", fill=TEAL_LIGHT)
        return
    for sx in (-1, 1):
        svg.circle(sx * eye_dx, eye_y, 4.5, fill=INK)
        svg.circle(sx * eye_dx - 1.3, eye_y - 1.6, 1.5, fill="#ffffff")
        if health == 1:
            # Heavy lids: tired but holding on.
            svg.path(f"M{sx * eye_dx - 6} {eye_y - 1} H{sx * eye_dx + 6}", stroke=mix(DRY, GREEN, 1 / 3),
                     stroke_width=5, stroke_linecap="round")
    if health == 1:
        svg.path("M-6 11 Q0 8 6 11", fill="none", stroke=INK, stroke_width=3, stroke_linecap="round")
    elif health == 2:
        svg.path("M-6 9 H6", fill="none", stroke=INK, stroke_width=3, stroke_linecap="round")
    else:
        svg.path("M-7 8 Q0 14 7 8", fill="none", stroke=INK, stroke_width=3, stroke_linecap="round")


def flower(svg, x, y, s):
    svg.group(transform=f"translate({num(x)} {num(y)}) scale({num(s)})")
    for i in range(5):
        a = i * 72 - 90
        svg.ellipse(0, -11, 8, 12, fill=PINK, transform=f"rotate({a + 90})")
    for i in range(5):
        a = i * 72 - 90 + 36
        svg.ellipse(0, -8, 4, 7, fill="#ffb3c9", transform=f"rotate({a + 90})")
    svg.circle(0, 0, 7, fill="#ffd34e")
    svg.circle(-2, -2, 2.5, fill="#fff3b0")
    svg.end()


def sparkle(svg, x, y, r, colour="#ffffff"):
    d = (f"M{num(x)} {num(y - r)} Q{num(x + r * 0.18)} {num(y - r * 0.18)} {num(x + r)} {num(y)} "
         f"Q{num(x + r * 0.18)} {num(y + r * 0.18)} {num(x)} {num(y + r)} Q{num(x - r * 0.18)} {num(y + r * 0.18)} "
         f"{num(x - r)} {num(y)} Q{num(x - r * 0.18)} {num(y - r * 0.18)} {num(x)} {num(y - r)} Z")
    svg.path(d, fill=colour)


def cactus_svg(health, happy=False):
    svg = Svg(256, 256)
    cactus(svg, health, happy)
    return svg


# ---------------------------------------------------------------- scenery pieces

def distant_cactus(svg, x, y, s, colour, arms=(1, 1)):
    """Flat saguaro silhouette, base at (x, y), about 100*s tall."""
    w = 14 * s
    svg.path(f"M{num(x)} {num(y)} V{num(y - 100 * s)}", stroke=colour, stroke_width=num(w), stroke_linecap="round")
    if arms[0]:
        svg.path(f"M{num(x)} {num(y - 45 * s)} H{num(x - 20 * s)} Q{num(x - 26 * s)} {num(y - 45 * s)} {num(x - 26 * s)} {num(y - 52 * s)} V{num(y - 72 * s)}",
                 fill="none", stroke=colour, stroke_width=num(w * 0.8), stroke_linecap="round", stroke_linejoin="round")
    if arms[1]:
        svg.path(f"M{num(x)} {num(y - 58 * s)} H{num(x + 18 * s)} Q{num(x + 24 * s)} {num(y - 58 * s)} {num(x + 24 * s)} {num(y - 65 * s)} V{num(y - 82 * s)}",
                 fill="none", stroke=colour, stroke_width=num(w * 0.8), stroke_linecap="round", stroke_linejoin="round")


def palm(svg, x, y, s, lean=1.0, trunk="#b77a45", leaf=GREEN, leaf_dark=GREEN_DARK):
    """Palm tree with its foot at (x, y), about 200*s tall, leaning to the right for lean > 0."""
    top = (x + 40 * s * lean, y - 200 * s)
    ctrl = (x - 10 * s * lean, y - 110 * s)
    d = f"M{num(x)} {num(y)} Q{num(ctrl[0])} {num(ctrl[1])} {num(top[0])} {num(top[1])}"
    svg.path(d, fill="none", stroke=mix(trunk, "#6b4325", 0.4), stroke_width=num(20 * s), stroke_linecap="round")
    svg.path(d, fill="none", stroke=trunk, stroke_width=num(15 * s), stroke_linecap="round")
    for i in range(1, 9):
        t = i / 9
        px, py = quad_point((x, y), ctrl, top, t)
        svg.path(f"M{num(px - 8 * s)} {num(py + 2 * s)} Q{num(px)} {num(py - 5 * s)} {num(px + 8 * s)} {num(py + 2 * s)}",
                 fill="none", stroke="#8d5a30", stroke_width=num(2.5 * s), stroke_linecap="round")
    tx, ty = top
    for angle, length, colour in ((-160, 110, leaf_dark), (-20, 110, leaf_dark), (-120, 100, leaf), (-60, 105, leaf),
                                  (165, 95, leaf), (15, 100, leaf), (-90, 70, leaf_dark)):
        a = math.radians(angle)
        ex, ey = tx + math.cos(a) * length * s, ty + math.sin(a) * length * s + 30 * s
        # Leaves arc over and droop at the tips.
        mx, my = tx + math.cos(a) * length * s * 0.55, ty + math.sin(a) * length * s * 0.55 - 24 * s
        nx, ny = -(my - ty), (mx - tx)
        nl = math.hypot(nx, ny) or 1
        wv = 13 * s
        d = (f"M{num(tx)} {num(ty)} Q{num(mx + nx / nl * wv)} {num(my + ny / nl * wv)} {num(ex)} {num(ey)} "
             f"Q{num(mx - nx / nl * wv * 0.3)} {num(my - ny / nl * wv * 0.3)} {num(tx)} {num(ty)} Z")
        svg.path(d, fill=colour)
    svg.circle(tx, ty, 7 * s, fill="#8d5a30")


def sun(svg, x, y, r, core="#fff4c4", rim="#ffd36b"):
    for k, op in ((2.2, 0.12), (1.7, 0.18), (1.3, 0.3)):
        svg.circle(x, y, r * k, fill="#fff1c2", opacity=op)
    svg.circle(x, y, r, fill=rim)
    svg.circle(x, y, r * 0.82, fill=core)


def dune(w, base, amp, phase, waves=1.5):
    return lambda x: base + amp * math.sin(phase + x / w * math.pi * 2 * waves) + amp * 0.4 * math.sin(phase * 1.7 + x / w * math.pi * 2 * waves * 2.3)


def cloud(svg, x, y, s, colour="#ffffff", op=0.85):
    svg.group(opacity=op)
    svg.ellipse(x, y, 60 * s, 16 * s, fill=colour)
    svg.circle(x - 22 * s, y - 8 * s, 20 * s, fill=colour)
    svg.circle(x + 10 * s, y - 14 * s, 26 * s, fill=colour)
    svg.circle(x + 36 * s, y - 4 * s, 16 * s, fill=colour)
    svg.end()


def pool(svg, x, y, rx, ry):
    svg.ellipse(x, y + 4, rx + 14, ry + 8, fill=SAND_DARK, opacity=0.5)
    svg.ellipse(x, y, rx + 8, ry + 5, fill="#9fc96a")
    svg.ellipse(x, y, rx, ry, fill=TEAL_DEEP)
    svg.ellipse(x, y - ry * 0.15, rx * 0.92, ry * 0.78, fill=TEAL)
    svg.path(f"M{num(x - rx * 0.5)} {num(y - ry * 0.3)} Q{num(x - rx * 0.1)} {num(y - ry * 0.5)} {num(x + rx * 0.3)} {num(y - ry * 0.35)}",
             fill="none", stroke=TEAL_LIGHT, stroke_width=num(max(2.0, ry * 0.12)), stroke_linecap="round")


def grass(svg, x, y, s, colour=GREEN_DARK):
    for dx, h, lean in ((-8, 26, -7), (0, 34, 1), (8, 24, 8), (-3, 20, -12), (5, 22, 12)):
        svg.path(f"M{num(x + dx * s)} {num(y)} Q{num(x + (dx + lean * 0.3) * s)} {num(y - h * s * 0.6)} {num(x + (dx + lean) * s)} {num(y - h * s)}",
                 fill="none", stroke=colour, stroke_width=num(4 * s), stroke_linecap="round")


# ---------------------------------------------------------------- big pictures

def background_svg():
    W, H = 1600, 900
    svg = Svg(W, H)
    sky = svg.linear(0, 0, 0, 620, [(0, "#7fd0e6"), (0.55, "#bfe6e6"), (1, "#ffe7c0")])
    svg.rect(0, 0, W, H, fill=sky)
    sun(svg, 1300, 170, 78)
    cloud(svg, 260, 150, 1.3, op=0.75)
    cloud(svg, 620, 90, 0.9, op=0.6)
    cloud(svg, 1030, 230, 1.0, op=0.55)
    flat = lambda x: float(H)
    # Distant mesas.
    mesa = lambda x: 520 - (70 if 120 < x < 420 else 0) - (40 if 1080 < x < 1260 else 0) - 25 * math.sin(x / 90)
    svg.path(height_field(mesa, flat, 0, W, 200), fill="#e9b189", opacity=0.8)
    svg.path(height_field(dune(W, 590, 18, 0.4, 1.2), flat, 0, W), fill="#f3cf9b")
    for x, y, s in ((120, 600, 0.55), (215, 596, 0.4), (1420, 598, 0.6), (1510, 602, 0.42), (980, 590, 0.32)):
        distant_cactus(svg, x, y, s, "#b9a26a")
    svg.path(height_field(dune(W, 660, 26, 2.0, 1.0), flat, 0, W), fill=SAND)
    svg.path(height_field(dune(W, 760, 34, 4.1, 0.8), flat, 0, W), fill=SAND_MID)
    # The oasis edge: a pool and palms in the lower corners, away from the board.
    pool(svg, 210, 826, 130, 30)
    palm(svg, 46, 850, 1.35, lean=0.6)
    palm(svg, 376, 856, 1.05, lean=1.2)
    palm(svg, 1530, 860, 1.3, lean=-0.8)
    grass(svg, 110, 858, 1.4)
    grass(svg, 1420, 870, 1.2)
    svg.path(height_field(dune(W, 860, 20, 1.0, 0.7), flat, 0, W), fill=SAND_DARK, opacity=0.55)
    rnd = random.Random(3)
    for _ in range(40):
        svg.circle(rnd.uniform(0, W), rnd.uniform(680, 900), rnd.uniform(1.5, 3.5), fill="#c98f58", opacity=0.4)
    return svg


def tile_frame(svg, w, h, r):
    svg.path(f"M{r} 3 H{w - r} A{r - 3} {r - 3} 0 0 1 {w - 3} {r} V{h - r} A{r - 3} {r - 3} 0 0 1 {w - r} {h - 3} "
             f"H{r} A{r - 3} {r - 3} 0 0 1 3 {h - r} V{r} A{r - 3} {r - 3} 0 0 1 {r} 3 Z",
             fill="none", stroke="#ffffff", stroke_width=6, opacity=0.9)


def pack_tile_svg(kind):
    W, H, R = 400, 300, 36
    svg = Svg(W, H)
    bottom = rounded_bottom(W, H, R)
    if kind == 0:  # dawn dunes
        sky = svg.linear(0, 0, 0, 200, [(0, "#f7a58a"), (0.6, "#ffd3a1"), (1, "#fff0c9")])
        svg.rect(0, 0, W, H, rx=R, fill=sky)
        sun(svg, 270, 172, 44, core="#fff6d0", rim="#ffb65c")
        cloud(svg, 110, 80, 0.8, colour="#fff0e6", op=0.7)
        svg.path(height_field(dune(W, 180, 14, 1.0, 1.1), bottom, 0, W), fill="#f4b88e")
        svg.path(height_field(dune(W, 210, 18, 2.5, 0.9), bottom, 0, W), fill="#f0c08a")
        distant_cactus(svg, 72, 218, 0.7, "#b4795a")
        svg.path(height_field(dune(W, 255, 16, 4.4, 0.7), bottom, 0, W), fill="#e6a66f")
    elif kind == 1:  # canyon
        sky = svg.linear(0, 0, 0, 180, [(0, "#86cde4"), (1, "#ffe2b7")])
        svg.rect(0, 0, W, H, rx=R, fill=sky)
        sun(svg, 320, 64, 26)
        back = lambda x: 120 if x < 120 else (150 if x < 290 else 100) + 6 * math.sin(x / 13)
        svg.path(height_field(back, bottom, 0, W, 160), fill="#e8a07a")
        left = lambda x: 70 + x * 0.2 if x < 150 else 330
        svg.path(height_field(left, bottom, 0, W, 160), fill="#c9663f")
        right = lambda x: 330 if x < 270 else 86 + (400 - x) * 0.25
        svg.path(height_field(right, bottom, 0, W, 160), fill="#b9552f")
        for y in (130, 170, 210):
            svg.path(f"M8 {y} Q60 {y - 6} {min(150, 40 + y * 0.5)} {y + 4}", fill="none", stroke="#e58a5e", stroke_width=5,
                     stroke_linecap="round", opacity=0.8)
            svg.path(f"M{300} {y + 8} Q350 {y} 394 {y + 6}", fill="none", stroke="#d9714a", stroke_width=5,
                     stroke_linecap="round", opacity=0.8)
        river = lambda x: 236 + 10 * math.sin(x / 40)
        svg.path(height_field(river, bottom, 0, W, 100), fill=TEAL_DEEP)
        svg.path(height_field(lambda x: river(x) + 8, bottom, 0, W, 100), fill=TEAL)
        svg.path("M60 262 Q120 254 180 262 M230 276 Q290 268 340 276", fill="none", stroke=TEAL_LIGHT, stroke_width=5,
                 stroke_linecap="round")
        distant_cactus(svg, 350, 120, 0.55, "#6f8f4a")
    elif kind == 2:  # oasis
        sky = svg.linear(0, 0, 0, 200, [(0, "#69c7e6"), (1, "#d8f1ea")])
        svg.rect(0, 0, W, H, rx=R, fill=sky)
        sun(svg, 84, 70, 32)
        cloud(svg, 290, 70, 0.7)
        svg.path(height_field(dune(W, 170, 10, 0.3, 1.0), bottom, 0, W), fill="#f3d3a0")
        svg.path(height_field(dune(W, 210, 10, 2.0, 0.6), bottom, 0, W), fill=SAND)
        pool(svg, 200, 238, 130, 30)
        palm(svg, 90, 240, 0.85, lean=0.7)
        palm(svg, 320, 246, 0.95, lean=-0.9)
        palm(svg, 250, 200, 0.55, lean=0.4)
        grass(svg, 150, 272, 1.0)
        grass(svg, 270, 276, 0.9)
    elif kind == 3:  # night desert
        sky = svg.linear(0, 0, 0, 240, [(0, "#1d2452"), (0.7, "#3b3f7a"), (1, "#6e5d8f")])
        svg.rect(0, 0, W, H, rx=R, fill=sky)
        rnd = random.Random(11)
        for _ in range(40):
            x, y = rnd.uniform(20, 380), rnd.uniform(14, 170)
            svg.circle(x, y, rnd.uniform(0.8, 2.2), fill="#fff8dc", opacity=rnd.uniform(0.5, 1))
        sparkle(svg, 120, 60, 7, "#fff8dc")
        sparkle(svg, 220, 40, 5, "#fff8dc")
        svg.circle(310, 74, 36, fill="#fff4c8", opacity=0.2)
        svg.path("M310 44 A30 30 0 1 0 334 92 A24 24 0 1 1 310 44 Z", fill="#fff1bf")
        svg.path(height_field(dune(W, 200, 14, 1.2, 1.0), bottom, 0, W), fill="#4a3f73")
        svg.path(height_field(dune(W, 236, 16, 3.1, 0.8), bottom, 0, W), fill="#5d4a78")
        distant_cactus(svg, 110, 250, 1.2, "#2b2a4f")
        distant_cactus(svg, 300, 236, 0.6, "#3a3561", arms=(1, 0))
        svg.path(height_field(dune(W, 272, 10, 5.0, 0.6), bottom, 0, W), fill="#3a2f5c")
    elif kind == 4:  # salt flats at noon
        sky = svg.linear(0, 0, 0, 170, [(0, "#8fd3f0"), (1, "#eef8fb")])
        svg.rect(0, 0, W, H, rx=R, fill=sky)
        sun(svg, 200, 50, 24, core="#fffbe8", rim="#ffe48a")
        hills = lambda x: 150 - 22 * abs(math.sin(x / 70 + 0.4)) - 10 * math.sin(x / 23)
        svg.path(height_field(hills, bottom, 0, W, 120), fill="#b7a6c9")
        svg.path(height_field(lambda x: 168 + 4 * math.sin(x / 50), bottom, 0, W), fill="#f4f1ea")
        # Cracks in the salt, wider apart towards the viewer; kept clear of the rounded corners.
        for i, y in enumerate((190, 214, 244)):
            spread = 40 + i * 26
            for x in range(12, W - 12 - spread, spread):
                dx = (i % 2) * spread / 2
                svg.path(f"M{num(x + dx)} {y} L{num(x + dx + spread / 2)} {y + 6 + i * 3} "
                         f"L{num(x + dx + spread)} {y}", fill="none", stroke="#d8d2c4",
                         stroke_width=num(2 + i), stroke_linecap="round")
        distant_cactus(svg, 70, 182, 0.45, "#8d9b7a")
        distant_cactus(svg, 332, 178, 0.35, "#8d9b7a", arms=(0, 1))
    elif kind == 5:  # storm over the mesas
        sky = svg.linear(0, 0, 0, 220, [(0, "#3e4a5e"), (0.7, "#7d8796"), (1, "#c9b99c")])
        svg.rect(0, 0, W, H, rx=R, fill=sky)
        cloud(svg, 110, 60, 1.2, colour="#55607a", op=0.95)
        cloud(svg, 280, 46, 1.4, colour="#4a546b", op=0.95)
        for x in range(40, 380, 22):
            svg.line(x, 86, x - 14, 150, stroke="#a9bfd6", stroke_width=3, stroke_linecap="round",
                     opacity=0.55)
        svg.path("M250 70 L232 118 L250 118 L236 162 L276 106 L256 106 L270 70 Z", fill="#ffe680")
        mesa = lambda x: 150 if 40 < x < 170 else (176 if 220 < x < 330 else 210)
        svg.path(height_field(mesa, bottom, 0, W, 200), fill="#9a5b45")
        svg.path(height_field(lambda x: 222 + 8 * math.sin(x / 35), bottom, 0, W), fill="#b9744f")
        pool(svg, 130, 258, 70, 14)
        svg.path(height_field(dune(W, 276, 8, 2.0, 0.7), bottom, 0, W), fill="#a46a48")
    elif kind == 6:  # a forest of saguaros at sunset
        sky = svg.linear(0, 0, 0, 230, [(0, "#b6487a"), (0.5, "#f27d52"), (1, "#ffc46b")])
        svg.rect(0, 0, W, H, rx=R, fill=sky)
        sun(svg, 200, 190, 60, core="#ffe9a8", rim="#ff9d4a")
        svg.path(height_field(dune(W, 196, 10, 0.9, 1.2), bottom, 0, W), fill="#a0455e")
        rnd = random.Random(21)
        for _ in range(9):
            distant_cactus(svg, rnd.uniform(20, 380), rnd.uniform(200, 214), rnd.uniform(0.3, 0.5),
                           "#6d2d4a", arms=(rnd.randint(0, 1), 1))
        svg.path(height_field(dune(W, 236, 14, 2.6, 0.9), bottom, 0, W), fill="#7a3350")
        distant_cactus(svg, 80, 262, 1.1, "#47203a")
        distant_cactus(svg, 318, 256, 0.9, "#47203a", arms=(1, 0))
        svg.path(height_field(dune(W, 272, 8, 4.1, 0.6), bottom, 0, W), fill="#5a2843")
    else:  # the desert in bloom after the rain
        sky = svg.linear(0, 0, 0, 200, [(0, "#9fe0d2"), (1, "#f4f7d9")])
        svg.rect(0, 0, W, H, rx=R, fill=sky)
        sun(svg, 320, 62, 28)
        cloud(svg, 120, 64, 0.7)
        svg.path(height_field(dune(W, 176, 12, 0.6, 1.1), bottom, 0, W), fill="#c9d99a")
        svg.path(height_field(dune(W, 214, 14, 2.3, 0.8), bottom, 0, W), fill="#a9c77a")
        rnd = random.Random(5)
        for _ in range(34):
            x, y = rnd.uniform(16, 384), rnd.uniform(222, 286)
            colour = rnd.choice(("#ff8fb1", "#ffd23f", "#ffffff", "#c58cf0"))
            svg.circle(x, y, rnd.uniform(3, 6), fill=colour)
            svg.circle(x, y, 1.6, fill="#e0902a")
        svg.group(transform="translate(150 120) scale(0.62)")
        cactus(svg, 3, happy=True)
        svg.end()
        flower(svg, 200, 126, 1.3)
    tile_frame(svg, W, H, R)
    return svg


def logo_svg():
    """Title picture: the happy cactus under a big drop, on a sunny disc."""
    W, H = 800, 600
    svg = Svg(W, H)
    disc = svg.radial(400, 330, 250, [(0, "#fff3c4"), (0.7, "#ffd98a"), (1, "#ffc46b")])
    svg.circle(400, 330, 262, fill="#ffffff", opacity=0.5)
    svg.circle(400, 330, 250, fill=disc)
    # Sand at the bottom of the disc (kept inside it by construction).
    cx, cy, r = 400, 330, 250
    def disc_bottom(x):
        d = r * r - (x - cx) ** 2
        return cy + math.sqrt(d) if d > 0 else cy
    svg.path(height_field(lambda x: 470 + 16 * math.sin(x / 60), disc_bottom, cx - r, cx + r, 120), fill=SAND_MID)
    svg.path(height_field(lambda x: 510 + 12 * math.sin(x / 45 + 1), disc_bottom, cx - r, cx + r, 120), fill=SAND_DARK)
    svg.group(transform="translate(216 150) scale(1.5)")
    cactus(svg, 3, happy=True)
    svg.end()
    # The water drop, with a splash of small drops.
    svg.group(transform="translate(540 40) scale(2.4)")
    svg.path("M32 4 C32 4 10 30 10 44 A22 22 0 0 0 54 44 C54 30 32 4 32 4 Z", fill=TEAL_DEEP)
    svg.path("M32 9 C32 9 14 31 14 44 A18 18 0 0 0 50 44 C50 31 32 9 32 9 Z", fill=TEAL)
    svg.path("M22 42 Q22 31 30 22", fill="none", stroke="#e2fffc", stroke_width=5, stroke_linecap="round")
    svg.circle(22, 50, 3, fill="#e2fffc")
    svg.end()
    for x, y, s in ((520, 220, 0.5), (640, 250, 0.4), (590, 200, 0.3)):
        svg.path(f"M{x} {y - 14 * s} Q{x + 10 * s} {y} {x} {y + 8 * s} Q{x - 10 * s} {y} {x} {y - 14 * s} Z", fill=TEAL)
    sparkle(svg, 180, 170, 16)
    sparkle(svg, 650, 420, 12)
    return svg


def icon_svg():
    W = 256
    R = 56
    svg = Svg(W, W)
    sky = svg.linear(0, 0, 0, W, [(0, "#7fd0e6"), (0.6, "#ffe7c0"), (1, "#ffd89a")])
    svg.rect(0, 0, W, W, rx=R, fill=sky)
    sun(svg, 196, 64, 30)
    bottom = rounded_bottom(W, W, R)
    svg.path(height_field(lambda x: 196 + 8 * math.sin(x / 30), bottom, 0, W), fill=SAND_MID)
    svg.group(transform="translate(28 36) scale(0.8)")
    cactus(svg, 3, happy=True)
    svg.end()
    svg.group(transform="translate(158 20) scale(1.05)")
    svg.path("M32 4 C32 4 10 30 10 44 A22 22 0 0 0 54 44 C54 30 32 4 32 4 Z", fill=TEAL_DEEP)
    svg.path("M32 9 C32 9 14 31 14 44 A18 18 0 0 0 50 44 C50 31 32 9 32 9 Z", fill=TEAL)
    svg.path("M22 42 Q22 31 30 22", fill="none", stroke="#e2fffc", stroke_width=5, stroke_linecap="round")
    svg.end()
    return svg


def ad_house_svg():
    """In-house advert: a pipeline winding off to new dunes under a rising sun, with
    locked tiles and stars floating ahead: more levels are on the way."""
    W, H = 1600, 900
    svg = Svg(W, H)
    sky = svg.linear(0, 0, 0, 560, [(0, "#f79a7e"), (0.5, "#ffc89a"), (1, "#fff0c6")])
    svg.rect(0, 0, W, H, fill=sky)
    for i in range(12):
        a = math.radians(-180 + i * 15 + 7.5)
        x1, y1 = 800 + math.cos(a) * 2000, 520 + math.sin(a) * 2000
        a2 = math.radians(-180 + i * 15 + 14)
        x2, y2 = 800 + math.cos(a2) * 2000, 520 + math.sin(a2) * 2000
        if i % 2 == 0:
            svg.polygon([(800, 520), (x1, y1), (x2, y2)], fill="#fff3d6", opacity=0.25)
    sun(svg, 800, 520, 130, core="#fff6d2", rim="#ffbb5e")
    flat = lambda x: float(H)
    svg.path(height_field(dune(W, 540, 20, 0.7, 1.6), flat, 0, W), fill="#f2b88c")
    svg.path(height_field(dune(W, 600, 26, 2.2, 1.1), flat, 0, W), fill="#f3c896")
    for x, s in ((260, 0.5), (1290, 0.6), (1400, 0.4)):
        distant_cactus(svg, x, 610, s, "#b98a5c")
    svg.path(height_field(dune(W, 700, 30, 3.3, 0.8), flat, 0, W), fill=SAND)
    # A pipeline runs from the foreground to the horizon, getting thinner with distance.
    road = [(800 + 420 * math.sin(t * 3.2) * (1 - t) ** 1.2, 900 - t * 310) for t in [i / 40 for i in range(41)]]
    for width, colour in ((46, TERRA_DARK), (36, TERRA), (14, TEAL)):
        for i in range(len(road) - 1):
            t = i / 40
            w = width * (1 - 0.85 * t)
            svg.line(road[i][0], road[i][1], road[i + 1][0], road[i + 1][1], stroke=colour, stroke_width=num(w),
                     stroke_linecap="round")
    svg.path(height_field(dune(W, 840, 18, 5.0, 0.6), flat, 0, W), fill=SAND_MID)
    # Tiles of levels still to come, with locks, and stars drifting over them.
    for x, y, s, rot in ((330, 330, 1.0, -8), (1270, 300, 1.1, 7), (560, 210, 0.7, 5), (1050, 190, 0.75, -6)):
        svg.group(transform=f"translate({x} {y}) rotate({rot}) scale({s})")
        svg.rect(-70, -62, 140, 140, rx=28, fill="#c9683d")
        svg.rect(-70, -70, 140, 140, rx=28, fill="#f7dcae")
        svg.rect(-60, -60, 120, 120, rx=22, fill="#efc98f")
        padlock(svg, 0, 4, 0.55)
        svg.end()
    for x, y, r in ((800, 140, 46), (700, 300, 24), (920, 290, 28), (170, 170, 20), (1450, 170, 22)):
        svg.polygon(star_points(x, y + 4, r, r * 0.48), fill="#d98a2b", stroke="#d98a2b", stroke_width=num(r * 0.25),
                    stroke_linejoin="round")
        svg.polygon(star_points(x, y, r, r * 0.48), fill="#ffd24d", stroke="#ffd24d", stroke_width=num(r * 0.25),
                    stroke_linejoin="round")
    sparkle(svg, 620, 120, 18)
    sparkle(svg, 1000, 90, 14)
    svg.group(transform="translate(1120 470) scale(1.6)")
    cactus(svg, 3, happy=True)
    svg.end()
    svg.group(transform="translate(60 470) scale(1.7)")
    palm(svg, 80, 240, 1.0, lean=0.8)
    svg.end()
    return svg


def padlock(svg, x, y, s):
    """Gold padlock centred near (x, y) at 100×110 units times s."""
    svg.group(transform=f"translate({num(x)} {num(y)}) scale({num(s)})")
    svg.path("M-30 -10 V-32 A30 30 0 0 1 30 -32 V-10", fill="none", stroke="#8a5a1f", stroke_width=20, stroke_linecap="round")
    svg.path("M-30 -10 V-32 A30 30 0 0 1 30 -32 V-10", fill="none", stroke="#d7dde0", stroke_width=12, stroke_linecap="round")
    svg.rect(-50, -16, 100, 82, rx=18, fill="#8a5a1f")
    svg.rect(-46, -20, 92, 80, rx=16, fill="#f2b53a")
    svg.rect(-46, -20, 92, 18, rx=9, fill="#ffd56b")
    svg.circle(0, 16, 11, fill="#6b4216")
    svg.path("M-5 20 L-7 40 H7 L5 20 Z", fill="#6b4216")
    svg.end()


def write_all(out):
    for h in range(4):
        out(f"cactus_{h}", cactus_svg(h))
    out("cactus_happy", cactus_svg(3, happy=True))
    out("background", background_svg())
    for k in range(8):
        out(f"pack_tile_{k}", pack_tile_svg(k))
    out("logo", logo_svg())
    out("icon", icon_svg())
    out("ad_house", ad_house_svg())
