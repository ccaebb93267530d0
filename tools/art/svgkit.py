"""Small SVG writing helpers for the Saguaro art generator.

Everything written here stays inside what nanosvg (SDL_image's SVG rasteriser) draws:
path/rect/circle/ellipse/line/polygon/polyline/g, transforms, fill/stroke/opacity
attributes and linear/radial gradients. No text, filters, masks, clip paths or CSS.
"""

import math


def num(v):
    """Compact, stable number formatting so regenerated files diff cleanly."""
    if isinstance(v, int):
        return str(v)
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(**kw):
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = num(value)
        out.append(f'{name}="{value}"')
    return (" " + " ".join(out)) if out else ""


def mix(a, b, t):
    """Blend two #rrggbb colours."""
    a = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    c = [round(x + (y - x) * t) for x, y in zip(a, b)]
    return "#" + "".join(f"{v:02x}" for v in c)


def pts(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def poly_path(points, close=True):
    d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points)
    return d + (" Z" if close else "")


def rounded_rect_path(x, y, w, h, r):
    """A rounded rectangle as a path, for shapes that need fill-rule tricks."""
    return (f"M{num(x + r)} {num(y)} H{num(x + w - r)} A{num(r)} {num(r)} 0 0 1 {num(x + w)} {num(y + r)} "
            f"V{num(y + h - r)} A{num(r)} {num(r)} 0 0 1 {num(x + w - r)} {num(y + h)} H{num(x + r)} "
            f"A{num(r)} {num(r)} 0 0 1 {num(x)} {num(y + h - r)} V{num(y + r)} A{num(r)} {num(r)} 0 0 1 "
            f"{num(x + r)} {num(y)} Z")


def annular_sector(cx, cy, r_in, r_out, a0, a1):
    """Ring segment from angle a0 to a1 (degrees, y down), drawn with exact arcs."""
    if abs(a1 - a0) < 1e-6:
        return ""
    t0, t1 = math.radians(a0), math.radians(a1)
    sweep_out = 1 if a1 > a0 else 0
    large = 1 if abs(a1 - a0) > 180 else 0
    p = lambda r, t: (cx + r * math.cos(t), cy + r * math.sin(t))
    o0, o1, i1, i0 = p(r_out, t0), p(r_out, t1), p(r_in, t1), p(r_in, t0)
    return (f"M{num(o0[0])} {num(o0[1])} A{num(r_out)} {num(r_out)} 0 {large} {sweep_out} {num(o1[0])} {num(o1[1])} "
            f"L{num(i1[0])} {num(i1[1])} A{num(r_in)} {num(r_in)} 0 {large} {1 - sweep_out} {num(i0[0])} {num(i0[1])} Z")


def star_points(cx, cy, r_out, r_in, n=5, rot=-90.0):
    out = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def quad_point(p0, p1, p2, t):
    u = 1 - t
    return (u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0], u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1])


def quad_tangent(p0, p1, p2, t):
    dx = 2 * (1 - t) * (p1[0] - p0[0]) + 2 * t * (p2[0] - p1[0])
    dy = 2 * (1 - t) * (p1[1] - p0[1]) + 2 * t * (p2[1] - p1[1])
    length = math.hypot(dx, dy) or 1.0
    return dx / length, dy / length


def offset_quad(p0, p1, p2, offset, t0=0.0, t1=1.0, steps=20):
    """Points of a quadratic curve pushed sideways along its normal."""
    out = []
    for i in range(steps + 1):
        t = t0 + (t1 - t0) * i / steps
        x, y = quad_point(p0, p1, p2, t)
        tx, ty = quad_tangent(p0, p1, p2, t)
        out.append((x - ty * offset, y + tx * offset))
    return out


def height_field(top, bottom, x0, x1, steps=80):
    """A closed shape between two functions of x; bottom(x) bounds it from below.

    Landscape layers are drawn this way so that they stay inside rounded picture
    corners without clip paths (nanosvg has none)."""
    upper, lower = [], []
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i / steps
        b = bottom(x)
        upper.append((x, min(top(x), b)))
        lower.append((x, b))
    return poly_path(upper + lower[::-1])


def rounded_bottom(w, h, r):
    """bottom(x) of a w×h rounded rectangle with corner radius r."""
    def f(x):
        if x < r:
            return h - r + math.sqrt(max(0.0, r * r - (r - x) ** 2))
        if x > w - r:
            return h - r + math.sqrt(max(0.0, r * r - (x - (w - r)) ** 2))
        return float(h)
    return f


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = 0

    def uid(self, base):
        self._ids += 1
        return f"{base}{self._ids}"

    def linear(self, x1, y1, x2, y2, stops, user=True):
        gid = self.uid("g")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        s = "".join(f'<stop offset="{num(o)}" stop-color="{c}"' + (f' stop-opacity="{num(a)}"' if a is not None else "") + "/>"
                    for o, c, a in [(st + (None,))[:3] for st in stops])
        self.defs.append(f'<linearGradient id="{gid}" x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}"{units}>{s}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, cx, cy, r, stops, fx=None, fy=None):
        gid = self.uid("g")
        s = "".join(f'<stop offset="{num(o)}" stop-color="{c}"' + (f' stop-opacity="{num(a)}"' if a is not None else "") + "/>"
                    for o, c, a in [(st + (None,))[:3] for st in stops])
        focus = ""
        if fx is not None:
            focus = f' fx="{num(fx)}" fy="{num(fy)}"'
        self.defs.append(f'<radialGradient id="{gid}" cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"{focus} gradientUnits="userSpaceOnUse">{s}</radialGradient>')
        return f"url(#{gid})"

    def add(self, text):
        self.body.append(text)

    def path(self, d, **kw):
        if d:
            self.add(f'<path d="{d}"{attrs(**kw)}/>')

    def rect(self, x, y, w, h, rx=None, **kw):
        self.add(f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"'
                 + (f' rx="{num(rx)}" ry="{num(rx)}"' if rx else "") + f"{attrs(**kw)}/>")

    def circle(self, cx, cy, r, **kw):
        self.add(f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"{attrs(**kw)}/>')

    def ellipse(self, cx, cy, rx, ry, **kw):
        self.add(f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}"{attrs(**kw)}/>')

    def polygon(self, points, **kw):
        self.add(f'<polygon points="{pts(points)}"{attrs(**kw)}/>')

    def polyline(self, points, **kw):
        self.add(f'<polyline points="{pts(points)}"{attrs(**kw)}/>')

    def line(self, x1, y1, x2, y2, **kw):
        self.add(f'<line x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}"{attrs(**kw)}/>')

    def group(self, transform=None, **kw):
        self.add(f"<g{attrs(transform=transform, **kw)}>")

    def end(self):
        self.add("</g>")

    def text(self):
        defs = f"<defs>{''.join(self.defs)}</defs>\n" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">\n{defs}' + "\n".join(self.body) + "\n</svg>\n")
