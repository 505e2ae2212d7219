#!/usr/bin/env python3
"""Draws the vehicle sprites and their physics shapes.

Run by hand from the repository root; the output in assets/sprites/cars is
committed:  python3 tools/art/make_cars.py

Vehicles are seen from above with the nose towards +x. Each type id gets a
body class, a colour and a set of details; the detail level rises with the
tier, so a dearer type always looks richer. Each sprite "car_<id>.svg" has
its physics shape beside it in "car_<id>_shape.json": convex paths of at
most 8 corners in the picture's stated pixels (origin top-left, y down).
"""
import colorsys
import json
import math
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "sprites" / "cars"
# Pictures are drawn in design pixels and stated this much bigger, so vehicles
# fill most of a lane's width; the physics outline grows with them.
SCALE = 1.5

# Tiers by first id: (first id, classes, saturation, lightness, detail level).
TIERS = [
    (0, ["micro", "hatch", "sedan", "wagon", "hatch"], 0.18, 0.62, 0),
    (5, ["hatch", "sedan", "wagon", "micro", "sedan"], 0.45, 0.55, 1),
    (14, ["pickup", "van", "sedan", "wagon", "pickup"], 0.55, 0.50, 2),
    (24, ["truck", "bus", "rally", "pickup", "van"], 0.65, 0.50, 3),
    (34, ["muscle", "muscle", "sports", "rally"], 0.75, 0.47, 4),
    (44, ["sports", "sports", "muscle"], 0.80, 0.48, 5),
    (54, ["limo", "luxury", "luxury", "limo"], 0.60, 0.42, 6),
    (64, ["supercar", "supercar", "sports"], 0.85, 0.50, 7),
    (84, ["hyper", "supercar", "hyper"], 0.90, 0.52, 8),
    (104, ["future", "future", "hover"], 0.95, 0.55, 9),
]
TIER_ENDS = [t[0] for t in TIERS[1:]] + [114]

# Body classes: length, width, front and rear rounding, nose and tail taper
# (how far the corners pull in), cabin start and end as parts of the length.
CLASSES = {
    "micro": (136, 80, 22, 18, 4, 2, 0.18, 0.78),
    "hatch": (156, 84, 20, 12, 4, 2, 0.12, 0.66),
    "sedan": (172, 86, 18, 14, 4, 3, 0.26, 0.64),
    "wagon": (176, 86, 16, 8, 4, 1, 0.10, 0.64),
    "pickup": (186, 90, 14, 6, 3, 0, 0.40, 0.66),
    "van": (182, 92, 18, 6, 3, 0, 0.06, 0.80),
    "truck": (212, 96, 12, 4, 2, 0, 0.02, 0.98),
    "bus": (226, 96, 12, 8, 0, 0, 0.03, 0.97),
    "rally": (170, 88, 18, 14, 5, 3, 0.24, 0.62),
    "muscle": (184, 92, 14, 12, 3, 2, 0.20, 0.56),
    "sports": (178, 88, 26, 16, 9, 3, 0.22, 0.56),
    "limo": (228, 88, 18, 14, 4, 3, 0.16, 0.70),
    "luxury": (196, 90, 20, 16, 5, 3, 0.22, 0.62),
    "supercar": (184, 92, 30, 14, 14, 2, 0.26, 0.58),
    "hyper": (190, 94, 34, 12, 18, 2, 0.28, 0.58),
    "future": (188, 88, 40, 24, 20, 8, 0.24, 0.66),
    "hover": (182, 92, 44, 40, 14, 10, 0.20, 0.70),
    "rescue": (196, 94, 16, 6, 3, 0, 0.06, 0.78),
    "rocket": (200, 84, 60, 10, 30, 4, 0.30, 0.60),
}


def hsl(h, s, l):
    r, g, b = colorsys.hls_to_rgb(h % 1.0, min(max(l, 0), 1), min(max(s, 0), 1))
    return "#%02x%02x%02x" % (round(r * 255), round(g * 255), round(b * 255))


def shade(colour, amount):
    """Lighter towards white for amount > 0, darker towards black below 0."""
    rgb = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    target = 255 if amount > 0 else 0
    return "#%02x%02x%02x" % tuple(round(c + (target - c) * abs(amount)) for c in rgb)


def pts(points):
    return " ".join("%.1f,%.1f" % p for p in points)


def rounded(points, radius):
    """A closed path through the polygon's corners, each corner rounded (one radius or one per corner)."""
    n = len(points)
    radii = radius if isinstance(radius, list) else [radius] * n
    parts = []
    for i in range(n):
        prev, corner, nxt = points[i - 1], points[i], points[(i + 1) % n]
        a = toward(corner, prev, radii[i])
        b = toward(corner, nxt, radii[i])
        parts.append(("M" if i == 0 else "L") + "%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" % (*a, *corner, *b))
    return " ".join(parts) + " Z"


def toward(corner, other, radius):
    dx, dy = other[0] - corner[0], other[1] - corner[1]
    length = math.hypot(dx, dy)
    r = min(radius, length / 2.2)
    return corner[0] + dx / length * r, corner[1] + dy / length * r


def chamfered(points, radius):
    """The rounded outline as a polygon: each corner cut where the curve's tangent is."""
    out = []
    for i in range(len(points)):
        out.append(toward(points[i], points[i - 1], radius / 2))
        out.append(toward(points[i], points[(i + 1) % len(points)], radius / 2))
    return out


class Svg:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.defs, self.body, self.gradients = [], [], 0

    def gradient(self, stops, vertical=True, radial=False):
        self.gradients += 1
        gid = "g%d" % self.gradients
        stop_xml = "".join('<stop offset="%.2f" stop-color="%s" stop-opacity="%.2f"/>' % (o, c, a)
                           for o, c, a in stops)
        if radial:
            self.defs.append('<radialGradient id="%s" cx="50%%" cy="50%%" r="50%%">%s</radialGradient>' % (gid, stop_xml))
        else:
            # Fractions as percentages: the rasterizer reads bare numbers as pixels.
            x2, y2 = ("0%", "100%") if vertical else ("100%", "0%")
            self.defs.append('<linearGradient id="%s" x1="0%%" y1="0%%" x2="%s" y2="%s">%s</linearGradient>'
                             % (gid, x2, y2, stop_xml))
        return "url(#%s)" % gid

    def add(self, xml):
        self.body.append(xml)

    def path(self, d, fill, extra=""):
        self.add('<path d="%s" fill="%s"%s/>' % (d, fill, extra))

    def rect(self, x, y, w, h, fill, r=0, extra=""):
        self.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s"%s/>' % (x, y, w, h, r, fill, extra))

    def ellipse(self, cx, cy, rx, ry, fill, extra=""):
        self.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"%s/>' % (cx, cy, rx, ry, fill, extra))

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                '<defs>%s</defs>\n%s\n</svg>\n' % (round(self.width * SCALE), round(self.height * SCALE),
                                                  self.width, self.height,
                                                  "".join(self.defs), "\n".join(self.body)))


class Design:
    """What one type looks like."""

    def __init__(self, kind, colour, accent, level, variant):
        self.kind, self.colour, self.accent, self.level, self.variant = kind, colour, accent, level, variant

    def key(self):
        return (self.kind, self.colour, self.accent, self.variant)


def design_for(car_id):
    for (first, kinds, sat, light, level), end in zip(TIERS, TIER_ENDS):
        if first <= car_id < end:
            i, count = car_id - first, end - first
            # Hues spread over the tier so no two neighbours share a colour.
            hue = (i * 0.618034 + first * 0.013) % 1.0
            colour = hsl(hue, sat, light + (0.06 if i % 2 else 0))
            accent = hsl(hue + 0.5, min(1, sat + 0.2), 0.55 if level < 6 else 0.75)
            if kinds[i % len(kinds)] in ("limo", "luxury") and i % 3 == 0:
                colour = hsl(hue, 0.08, 0.16)  # black or deep tones with chrome
            return Design(kinds[i % len(kinds)], colour, accent, level, i % max(1, min(count, 7)))
    if car_id == 1000:
        return Design("rescue", "#f4f4f0", "#e2382a", 9, 0)
    return Design("rocket", "#ff5fc8", "#63d0ec", 10, 0)


def draw(car_id):
    d = design_for(car_id)
    length, width, rf, rr, tf, tr, cab0, cab1 = CLASSES[d.kind]
    glow = d.level >= 8
    margin = 12 if glow else 6
    svg = Svg(length + 2 * margin, width + 2 * margin)
    x0, y0 = margin, margin
    x1, y1 = x0 + length, y0 + width
    cy = (y0 + y1) / 2
    outline = [(x0, y0 + tr), (x1, y0 + tf), (x1, y1 - tf), (x0, y1 - tr)]
    if d.kind in ("supercar", "hyper", "rocket", "future"):
        # A wedge: the nose narrows to a blunt point.
        outline = [(x0, y0 + tr), (x1 - rf * 0.6, y0 + tf * 0.5), (x1, cy - width * 0.18),
                   (x1, cy + width * 0.18), (x1 - rf * 0.6, y1 - tf * 0.5), (x0, y1 - tr)]
    radius = max(rf, rr) if len(outline) == 4 else [rr, 16, 5, 5, 16, rr]
    body_d = rounded(outline, radius)

    if glow:
        halo = svg.gradient([(0.55, d.accent, 0.75), (1, d.accent, 0)], radial=True)
        svg.ellipse((x0 + x1) / 2, cy, length / 2 + margin - 1, width / 2 + margin - 1, halo)
    svg.path(body_d, "#000000", ' opacity="0.28" transform="translate(2,4)"')
    draw_wheels(svg, d, x0, y0, y1, length)

    if d.level == 0:
        fill = d.colour
    elif d.level < 5:
        fill = svg.gradient([(0, shade(d.colour, -0.35), 1), (0.5, shade(d.colour, 0.12), 1),
                             (1, shade(d.colour, -0.35), 1)])
    else:  # metallic: a bright band off-centre, deep edges
        fill = svg.gradient([(0, shade(d.colour, -0.55), 1), (0.3, shade(d.colour, 0.35), 1),
                             (0.45, shade(d.colour, 0.05), 1), (0.75, shade(d.colour, -0.1), 1),
                             (1, shade(d.colour, -0.6), 1)])
    svg.path(body_d, fill, ' stroke="%s" stroke-width="%s"' % (shade(d.colour, -0.6), 2 if d.level < 6 else 1.5))
    if d.level >= 9:
        svg.path(body_d, "none", ' stroke="%s" stroke-width="2.5" stroke-opacity="0.9"' % d.accent)

    draw_livery(svg, d, x0, y0, x1, y1, cy, length, width)
    draw_cabin(svg, d, x0 + cab0 * length, x0 + cab1 * length, y0, y1, cy, width)
    draw_lights(svg, d, x0, y0, x1, y1, tf, tr, width)
    draw_extras(svg, d, x0, y0, x1, y1, cy, length, width, cab0, cab1)

    sx, sy = round(svg.width * SCALE) / svg.width, round(svg.height * SCALE) / svg.height
    shape = [[round(x * sx, 1), round(y * sy, 1)] for x, y in
             (chamfered(outline, radius) if len(outline) == 4 else outline)]
    return svg.text(), {"paths": [shape]}, d


def draw_wheels(svg, d, x0, y0, y1, length):
    if d.kind in ("future", "hover", "rocket"):
        pad = svg.gradient([(0, "#ffffff", 1), (0.4, d.accent, 0.9), (1, d.accent, 0)], radial=True)
        for fx in (0.22, 0.78):
            for y in (y0 + 4, y1 - 4):
                svg.ellipse(x0 + fx * length, y, 16, 7, pad)
        return
    axles = [0.2, 0.8] if d.kind not in ("truck", "bus", "limo") else [0.14, 0.8, 0.9] if d.kind == "truck" else [0.13, 0.85]
    tyre_w, tyre_h = (26, 12) if d.level < 7 else (30, 14)
    for fx in axles:
        cx = x0 + fx * length
        for y in (y0 - 2, y1 + 2 - tyre_h):
            svg.rect(cx - tyre_w / 2, y, tyre_w, tyre_h, "#1e1e22", 4)
            if d.level >= 4:  # a polished rim shows past the body
                svg.rect(cx - tyre_w / 2 + 5, y + (2 if y < y0 else tyre_h - 5), tyre_w - 10, 3, "#c9ced6", 1.5)


def draw_livery(svg, d, x0, y0, x1, y1, cy, length, width):
    v, level = d.variant, d.level
    inner0, inner1 = x0 + 8, x1 - 8
    if level == 2 and v % 2 == 0 or level == 3 and d.kind != "bus":
        # a side stripe along each flank
        for y in (y0 + 9, y1 - 13):
            svg.rect(inner0, y, inner1 - inner0, 4, d.accent, 2)
    if level == 3 and d.kind == "rally":
        svg.ellipse(x0 + length * 0.78, cy, 14, 14, "#ffffff")
        svg.ellipse(x0 + length * 0.78, cy, 10, 10, d.accent)
    if level == 4:
        twin_stripes(svg, d.accent, inner0, inner1, cy, 6 if v % 3 else 10)
    if 5 <= level <= 9:
        LIVERIES[(v + level) % len(LIVERIES)](svg, d, inner0, inner1, y0, y1, cy, width)
    if level >= 7 and d.kind in ("supercar", "hyper"):
        # side intakes behind the doors
        for y, h in ((y0 + 6, 8), (y1 - 14, 8)):
            svg.path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (x0 + length * 0.3, y + h / 2, x0 + length * 0.46, y,
                                                           x0 + length * 0.46, y + h), "#111318")


def twin_stripes(svg, colour, inner0, inner1, cy, gap):
    for y in (cy - gap - 8, cy + gap):
        svg.rect(inner0, y, inner1 - inner0, 8, colour, 1, ' opacity="0.92"')


def livery_twin(svg, d, inner0, inner1, y0, y1, cy, width):
    twin_stripes(svg, "#ffffff" if d.level >= 7 else d.accent, inner0, inner1, cy, 5)


def livery_centre(svg, d, inner0, inner1, y0, y1, cy, width):
    svg.rect(inner0, cy - 9, inner1 - inner0, 18, d.accent, 2, ' opacity="0.95"')
    for y in (cy - 13, cy + 11):
        svg.rect(inner0, y, inner1 - inner0, 2, "#ffffff", 1)


def livery_sweeps(svg, d, inner0, inner1, y0, y1, cy, width):
    for edge, sign in ((y0 + 5, 1), (y1 - 5, -1)):
        svg.path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (
            inner1 - 4, edge + sign * 2, inner1 - 30, edge + sign * 14, inner0 + 10, edge + sign * 4,
            inner0 + 10, edge), d.accent)


def livery_two_tone(svg, d, inner0, inner1, y0, y1, cy, width):
    svg.rect(inner0 - 2, y0 + 4, (inner1 - inner0) * 0.38, width - 8, shade(d.accent, -0.35), 8)
    svg.rect(inner0 - 2 + (inner1 - inner0) * 0.38, y0 + 4, 3, width - 8, "#ffffff", 1)


def livery_chevrons(svg, d, inner0, inner1, y0, y1, cy, width):
    for i in range(3):
        x = inner1 - 10 - i * 10
        svg.path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (
            x - 10, cy - 16, x, cy, x - 10, cy + 16, x - 15, cy + 16, x - 5, cy, x - 15, cy - 16), d.accent)


def livery_pinstripe(svg, d, inner0, inner1, y0, y1, cy, width):
    svg.rect(inner0, y0 + 6, inner1 - inner0, width - 12, "none", 10,
             ' stroke="%s" stroke-width="2"' % d.accent)


LIVERIES = [livery_twin, livery_centre, livery_sweeps, livery_two_tone, livery_chevrons, livery_pinstripe]


def draw_cabin(svg, d, c0, c1, y0, y1, cy, width):
    kind, level = d.kind, d.level
    inset = 8 if kind not in ("truck", "bus", "van", "rescue") else 6
    glass = svg.gradient([(0, "#16202c", 1), (0.5, "#4f6f8f" if level < 6 else "#6fa9d8", 1), (1, "#16202c", 1)])
    if kind == "truck":
        # cab at the nose, cargo box behind
        cab = c1 - 44
        svg.rect(cab + 4, y0 + inset, 34, width - 2 * inset, glass, 8)
        svg.rect(cab + 4, y0 + inset + 3, 22, width - 2 * inset - 6, shade(d.colour, 0.1), 6)
        box = svg.gradient([(0, "#b8bec6", 1), (0.5, "#f2f4f6", 1), (1, "#b8bec6", 1)])
        svg.rect(c0 + 4, y0 + 2, cab - c0 - 8, width - 4, box, 4, ' stroke="#8a9099" stroke-width="1.5"')
        for i in range(1, 6):
            x = c0 + 4 + i * (cab - c0 - 8) / 6
            svg.rect(x - 1, y0 + 5, 2, width - 10, "#aab0b8")
        svg.rect(c0 + 10, cy - 9, cab - c0 - 20, 18, d.accent, 3)
        return
    if kind == "bus":
        svg.rect(c0, y0 + 4, c1 - c0, width - 8, glass, 10)
        svg.rect(c0 + 3, y0 + 9, c1 - c0 - 22, width - 18, shade(d.colour, 0.25), 8)
        for i in range(7):  # passenger windows along both flanks
            for y in (y0 + 4, y1 - 9):
                svg.rect(c0 + 12 + i * 27, y, 20, 5, "#9ec3e0", 1.5)
        for i in range(4):
            svg.rect(c0 + 20 + i * 44, cy - 8, 24, 16, shade(d.colour, -0.2), 3)  # roof vents
        return
    open_bed = kind == "pickup"
    front = c1 - (0.2 if kind not in ("van", "rescue") else 0.1) * (c1 - c0)
    rear = c0 + 0.16 * (c1 - c0)
    svg.path(rounded([(c0, y0 + inset + 2), (c1, y0 + inset + 6), (c1, y1 - inset - 6), (c0, y1 - inset - 2)], 10), glass)
    if level >= 7 and kind in ("supercar", "hyper"):
        # glass canopy with a bright reflection
        svg.path("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" % (c0 + 10, y0 + inset + 8, (c0 + c1) / 2, y0 + inset + 2,
                                                     c1 - 12, y0 + inset + 10),
                 "none", ' stroke="#ffffff" stroke-width="2.5" stroke-opacity="0.7" stroke-linecap="round"')
        return
    roof_colour = d.colour
    if level >= 3 and d.variant % 2 == 1 or kind == "limo":
        roof_colour = shade(d.colour, -0.7) if level < 6 else "#101010"  # two-tone
    roof = svg.gradient([(0, shade(roof_colour, -0.2), 1), (0.5, shade(roof_colour, 0.15), 1),
                         (1, shade(roof_colour, -0.2), 1)]) if level > 0 else roof_colour
    svg.rect(rear, y0 + inset + 5, front - rear, width - 2 * inset - 10, roof, 6)
    if level >= 6 and kind in ("luxury", "limo"):
        svg.rect(rear + 10, cy - 10, (front - rear) * 0.45, 20, glass, 4)  # sunroof
    if open_bed:
        bed0 = (svg.width - CLASSES[kind][0]) / 2 + 6  # from the tailgate to the cab
        svg.rect(bed0, y0 + 8, c0 - bed0 - 6, width - 16, shade(d.colour, -0.45), 3)
        for i in range(1, 5):
            svg.rect(bed0 + i * (c0 - bed0 - 6) / 5 - 1, y0 + 10, 2, width - 20, shade(d.colour, -0.2))


def draw_lights(svg, d, x0, y0, x1, y1, tf, tr, width):
    level = d.level
    if level <= 1:
        for y in (y0 + tf + 5, y1 - tf - 13):
            svg.rect(x1 - 7, y, 5, 8, "#fff6c8", 2)
            svg.rect(x0 + 2, y, 4, 8, "#c0392b", 1)
        return
    if level >= 5:
        bar = svg.gradient([(0, "#ff2a3a", 1), (0.5, "#ff9aa2", 1), (1, "#ff2a3a", 1)])
        svg.rect(x0 + 2, y0 + tr + 6, 4, width - 2 * tr - 12, bar, 2)  # full-width tail bar
    else:
        for y in (y0 + tr + 5, y1 - tr - 15):
            svg.rect(x0 + 2, y, 5, 10, "#d83a34", 2)
    lamp = "#fffbe6" if level < 7 else "#e6f6ff"
    sharp = d.kind in ("supercar", "hyper", "future", "rocket", "hover")
    for sign, y in ((1, y0 + tf + 8), (-1, y1 - tf - 8)):
        if level >= 7:
            halo = svg.gradient([(0, "#ffffff", 0.95), (1, lamp, 0)], radial=True)
            svg.ellipse(x1 - 4, y + sign * (4 if sharp else 0), 10, 8, halo)
        if sharp:
            svg.path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (x1 - 20, y - sign * 2, x1 - 4, y + sign * 6,
                                                           x1 - 6, y + sign * 10), lamp)
        else:
            svg.ellipse(x1 - 6, y, 4, 6, lamp, ' stroke="#9aa3ad" stroke-width="1"')
    if level >= 2 and d.kind not in ("supercar", "hyper", "future", "hover", "rocket"):
        chrome = "#e8ecf0" if level >= 6 else "#b7bcc2"
        svg.rect(x1 - 3, y0 + tf + 16, 3, width - 2 * tf - 32, chrome, 1.5)  # front bumper
        svg.rect(x0, y0 + tr + 18, 3, width - 2 * tr - 36, chrome, 1.5)
    # mirrors
    if d.kind not in ("future", "hover", "rocket"):
        mx = x0 + (CLASSES[d.kind][7] if d.kind not in ("truck",) else 0.92) * (x1 - x0) - 8
        for y in (y0 - 3, y1 - 2):
            svg.ellipse(mx, y + 2, 5, 3, shade(d.colour, -0.3) if level < 6 else "#d8dde3")


def draw_extras(svg, d, x0, y0, x1, y1, cy, length, width, cab0, cab1):
    level, kind, v = d.level, d.kind, d.variant
    c0, c1 = x0 + cab0 * length, x0 + cab1 * length
    if kind == "rescue":
        svg.rect(x0 + 8, y0 + 6, length - 16, 7, d.accent, 2)
        svg.rect(x0 + 8, y1 - 13, length - 16, 7, d.accent, 2)
        svg.rect(c0 + 40, cy - 16, 12, 32, d.accent, 2)
        svg.rect(c0 + 30, cy - 6, 32, 12, d.accent, 2)
        for i, colour in enumerate(("#ff3b30", "#2f7bff")):
            lens = svg.gradient([(0, "#ffffff", 1), (0.5, colour, 1), (1, colour, 0)], radial=True)
            svg.ellipse(c1 - 18, cy + (-12 if i == 0 else 12), 12, 12, lens)
        return
    if kind == "rocket":
        flame = svg.gradient([(0, "#ffffff", 1), (0.4, "#63d0ec", 0.9), (1, "#ff5fc8", 0)], radial=True)
        svg.ellipse(x0 + 4, cy, 14, 22, flame)
        svg.rect(x0 + 2, cy - 14, 10, 28, "#3a3f4a", 4)  # nozzle
        for sign in (1, -1):
            svg.path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (x0 + 10, cy + sign * 10, x0 + 46, cy + sign * 10,
                                                           x0 + 6, cy + sign * (width / 2 + 2)), d.accent)
        svg.rect(x0 + 50, cy - 4, length - 90, 8, "#ffffff", 4, ' opacity="0.85"')
        return
    if kind == "bus" and level >= 3:
        svg.rect(x1 - 12, cy - 18, 6, 36, "#ffd54a", 2)
    if kind == "van" and v % 3 == 0:
        svg.rect(c0 + 18, y0 + 12, (c1 - c0) * 0.6, 4, "#2c2c2c")  # roof rails
        svg.rect(c0 + 18, y1 - 16, (c1 - c0) * 0.6, 4, "#2c2c2c")
    if kind == "wagon" and level >= 1:
        svg.rect(c0 + 24, cy - 14, (c1 - c0) * 0.45, 28, "#2f3440", 5)  # roof box
    if kind in ("muscle",) or kind == "rally" and level >= 4:
        svg.rect(x1 - 48, cy - 10, 26, 20, shade(d.colour, -0.55), 4)  # hood scoop
        svg.rect(x1 - 44, cy - 6, 18, 12, "#0b0b0d", 2)
    if level >= 4 and kind in ("muscle", "sports", "rally", "supercar", "hyper") or level >= 8:
        # a rear wing on two struts
        big = level >= 7
        wing = svg.gradient([(0, "#0f1014", 1), (0.5, "#3b3f48", 1), (1, "#0f1014", 1)]) if big else shade(d.colour, -0.5)
        wx = x0 + 4
        svg.rect(wx, y0 + (2 if big else 8), 12 if big else 9, width - (4 if big else 16), wing, 3)
        for y in (cy - width * 0.25, cy + width * 0.25):
            svg.rect(wx + 10, y - 2, 10, 4, "#1a1a1a")
    if level >= 6 and kind in ("limo", "luxury"):
        for y in (y0 + 5, y1 - 7):
            svg.rect(x0 + 14, y, length - 28, 2, "#eef2f6", 1)  # chrome trim
        svg.ellipse(x1 - 16, cy, 5, 5, "#eef2f6", ' stroke="#9aa3ad" stroke-width="1"')  # bonnet mascot
    if level >= 7:
        for i in range(3):  # engine louvres behind the cabin
            svg.rect(c0 - 24 + i * 7, cy - 12, 3, 24, "#15171c", 1)
    if level >= 8 and kind != "future":
        core = svg.gradient([(0, "#ffffff", 1), (0.5, d.accent, 0.9), (1, d.accent, 0)], radial=True)
        svg.ellipse(c0 - 14, cy, 10, 10, core)
    if level >= 9 and kind in ("future", "hover"):
        core = svg.gradient([(0, "#ffffff", 1), (0.4, d.accent, 1), (1, d.accent, 0)], radial=True)
        svg.ellipse((c0 + c1) / 2, cy, 24, 16, core)
        svg.rect(x0 + 10, cy - 2, length - 30, 4, d.accent, 2, ' opacity="0.9"')
        for y in (y0 + 9, y1 - 11):
            svg.rect(x0 + 14, y, length * 0.7, 2, "#ffffff", 1, ' opacity="0.8"')


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    seen = {}
    names = [("car_%d" % i, i) for i in range(114)] + [("car_vip_0", 1000), ("car_vip_1", 1001)]
    for name, car_id in names:
        picture, shape, design = draw(car_id)
        if design.key() in seen:
            raise SystemExit("%s looks like %s" % (name, seen[design.key()]))
        seen[design.key()] = name
        (OUT / (name + ".svg")).write_text(picture)
        (OUT / (name + "_shape.json")).write_text(json.dumps(shape) + "\n")
    print("wrote %d vehicles to %s" % (len(names), OUT))


if __name__ == "__main__":
    main()
