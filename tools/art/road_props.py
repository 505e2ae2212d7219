"""The props of a road picture, seen from above: what makes each theme a place (houses, car parks,
hedges and trees on grass; snowy roofs, pines and snow banks in the snow; quays, piers, moored
boats and reeds on the water; adobe, cacti, rocks and dunes in the desert).

Props go only where make_roads.py leaves room (its keep-out boxes: lanes with their sidewalks,
rails, rivers, hazards, the logo and the HUD). They are drawn with rect, circle, ellipse, polygon
and line only, in plain picture pixels, so that a checker can read every prop's bounds."""

W, H = 540, 960
EDGE_SPILL = 40  # props may run off the picture's sides and bottom, as a town does
HUD_CLEAR = 190  # where to start looking for room below the logo and the HUD


def rect(x0, y0, x1, y1, fill, extra=''):
    return f'<rect x="{x0:.1f}" y="{y0:.1f}" width="{x1 - x0:.1f}" height="{y1 - y0:.1f}" fill="{fill}"{extra}/>'


def circle(x, y, r, fill, extra=''):
    return f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{fill}"{extra}/>'


def ellipse(x, y, rx, ry, fill, extra=''):
    return f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}"{extra}/>'


def polygon(points, fill, extra=''):
    return '<polygon points="%s" fill="%s"%s/>' % (' '.join('%.1f,%.1f' % p for p in points), fill, extra)


def line(x0, y0, x1, y1, stroke, width, extra=''):
    return (f'<line x1="{x0:.1f}" y1="{y0:.1f}" x2="{x1:.1f}" y2="{y1:.1f}" stroke="{stroke}" '
            f'stroke-width="{width}" stroke-linecap="round"{extra}/>')


SHADOW = ' opacity="0.25"'


def shadow(x0, y0, x1, y1, rx=0):
    return rect(x0 + 4, y0 + 5, x1 + 4, y1 + 5, '#1d2a18', f' rx="{rx}"' + SHADOW)


# Each drawer takes its box (x0, y0, x1, y1) and whether the road it faces runs along x, and draws inside
# the box (shadows 4-5 px past its right and bottom edges, which Lot.footprint adds).

ROOFS = [('#c0523f', '#a34435'), ('#5e6f86', '#4d5b6f'), ('#8a5a3c', '#734a31'), ('#c98b3f', '#ad7633')]
SNOW_EAVES = ['#b35a48', '#5e6f86', '#7a5238', '#3f6d73']


def house(box, along_x, rng, snowy=False):
    x0, y0, x1, y1 = box
    out = [shadow(*box)]
    light, dark = rng.choice(ROOFS)
    if snowy:  # the eaves show under the snow
        out.append(rect(x0, y0, x1, y1, rng.choice(SNOW_EAVES)))
        x0, y0, x1, y1 = x0 + 3, y0 + 3, x1 - 3, y1 - 3
        light, dark = '#fbfdff', '#d9e6f0'
    if along_x:  # the ridge runs along the road
        mid = (y0 + y1) / 2
        out += [rect(x0, y0, x1, mid, light), rect(x0, mid, x1, y1, dark), rect(x0, mid - 1.5, x1, mid + 1.5, '#00000022')]
        cx = x0 + (x1 - x0) * rng.uniform(0.2, 0.8)
        out.append(rect(cx - 4, y0 + 4, cx + 4, y0 + 11, '#6d6d6d' if not snowy else '#9aa9b5'))
    else:
        mid = (x0 + x1) / 2
        out += [rect(x0, y0, mid, y1, light), rect(mid, y0, x1, y1, dark), rect(mid - 1.5, y0, mid + 1.5, y1, '#00000022')]
        cy = y0 + (y1 - y0) * rng.uniform(0.2, 0.8)
        out.append(rect(x0 + 4, cy - 4, x0 + 11, cy + 4, '#6d6d6d' if not snowy else '#9aa9b5'))
    return out


BLOCKS = ['#c9c4ba', '#b8c2c9', '#d6cbb5', '#aeb5a6']


def block(box, along_x, rng, snowy=False):
    """A flat-roofed building: parapet, roof, vents and a skylight."""
    x0, y0, x1, y1 = box
    out = [shadow(*box), rect(x0, y0, x1, y1, rng.choice(BLOCKS)),
           rect(x0 + 4, y0 + 4, x1 - 4, y1 - 4, '#f4f8fb' if snowy else '#9c9e9f')]
    for _ in range(rng.randint(1, 3)):
        w, h = rng.uniform(7, 12), rng.uniform(6, 10)
        vx, vy = rng.uniform(x0 + 7, x1 - 7 - w), rng.uniform(y0 + 7, y1 - 7 - h)
        out.append(rect(vx, vy, vx + w, vy + h, '#7d8184'))
    sx, sy = (x0 + x1) / 2, (y0 + y1) / 2
    out.append(rect(sx - 6, sy - 4, sx + 6, sy + 4, '#8fc3e0'))
    return out


ADOBE = [('#d89a6a', '#e8b487'), ('#c98a5c', '#ddaa7e'), ('#e0b382', '#edc9a0')]


def adobe(box, along_x, rng, snowy=False):
    """Adobe: a rounded flat roof inside a parapet, viga ends along one wall, a small upper room."""
    x0, y0, x1, y1 = box
    wall, roof = rng.choice(ADOBE)
    out = [shadow(x0, y0, x1, y1, 5), rect(x0, y0, x1, y1, wall, ' rx="5"'), rect(x0 + 4, y0 + 4, x1 - 4, y1 - 4, roof, ' rx="3"')]
    if along_x:
        for k in range(int((x1 - x0 - 10) // 12)):
            out.append(circle(x0 + 9 + k * 12, y1 - 2, 2, '#7a4b2a'))
    else:
        for k in range(int((y1 - y0 - 10) // 12)):
            out.append(circle(x1 - 2, y0 + 9 + k * 12, 2, '#7a4b2a'))
    w, h = (x1 - x0) * 0.4, (y1 - y0) * 0.4
    ux, uy = x0 + 8, y0 + 8
    out += [rect(ux + 3, uy + 4, ux + w + 3, uy + h + 4, '#6b3f22', SHADOW), rect(ux, uy, ux + w, uy + h, wall, ' rx="3"')]
    return out


CAR_PAINT = ['#e53935', '#1e88e5', '#fdd835', '#43a047', '#f5f5f5', '#8e24aa', '#fb8c00', '#37474f']


def parked_car(x, y, along_x, paint):
    """A car 34 x 18 parked across the bay, its centre at (x, y)."""
    if along_x:  # bays open onto a road along x: cars stand along y
        return [rect(x - 9, y - 17, x + 9, y + 17, paint, ' rx="5"'), rect(x - 7, y - 9, x + 7, y - 3, '#263238'),
                rect(x - 7, y + 5, x + 7, y + 9, '#263238')]
    return [rect(x - 17, y - 9, x + 17, y + 9, paint, ' rx="5"'), rect(x - 9, y - 7, x - 3, y + 7, '#263238'),
            rect(x + 5, y - 7, x + 9, y + 7, '#263238')]


def car_park(box, along_x, rng, snowy=False):
    """Bays side by side along the road, some of them taken."""
    x0, y0, x1, y1 = box
    out = [rect(x0, y0, x1, y1, '#6b7079' if not snowy else '#7c8692', ' rx="3"')]
    bay = 26
    if along_x:
        for k in range(int((x1 - x0) // bay) + 1):
            out.append(rect(x0 + k * bay, y0 + 3, x0 + k * bay + 2, y1 - 3, '#f2f2f2'))
        for k in range(int((x1 - x0) // bay)):
            if rng.random() < 0.65:
                out += parked_car(x0 + k * bay + bay / 2 + 1, (y0 + y1) / 2, True, rng.choice(CAR_PAINT))
    else:
        for k in range(int((y1 - y0) // bay) + 1):
            out.append(rect(x0 + 3, y0 + k * bay, x1 - 3, y0 + k * bay + 2, '#f2f2f2'))
        for k in range(int((y1 - y0) // bay)):
            if rng.random() < 0.65:
                out += parked_car((x0 + x1) / 2, y0 + k * bay + bay / 2 + 1, False, rng.choice(CAR_PAINT))
    if snowy:
        out.append(rect(x0, y0, x1, y0 + 4, '#ffffff', ' opacity="0.9"'))
    return out


def hedge(box, along_x, rng, snowy=False):
    x0, y0, x1, y1 = box
    out = [shadow(x0, y0, x1, y1, 6), rect(x0, y0, x1, y1, '#2f7a34', ' rx="6"')]
    n = max(2, int(max(x1 - x0, y1 - y0) // 14))
    for k in range(n):
        t = (k + 0.5) / n
        cx, cy = (x0 + (x1 - x0) * t, (y0 + y1) / 2) if along_x else ((x0 + x1) / 2, y0 + (y1 - y0) * t)
        out.append(circle(cx - 1, cy - 1, min(x1 - x0, y1 - y0) * 0.3, '#ffffff' if snowy else '#3f9443',
                          ' opacity="0.9"' if snowy else ''))
    return out


def tree(box, along_x, rng, snowy=False):
    x0, y0, x1, y1 = box
    r = (x1 - x0) / 2
    x, y = x0 + r, y0 + r
    return [circle(x + 4, y + 5, r, '#2f6b2a', ' opacity="0.35"'), circle(x, y, r, '#3d8f37'),
            circle(x - r * 0.3, y - r * 0.3, r * 0.55, '#57ad47')]


def pine(box, along_x, rng, snowy=False):
    x0, y0, x1, y1 = box
    x, r = (x0 + x1) / 2, (x1 - x0) / 2
    return [ellipse(x + 3, y1 - 4, r * 0.8, r * 0.3, '#8aa2b4', ' opacity="0.5"'),
            polygon([(x, y0), (x1, y1 - r * 0.3), (x0, y1 - r * 0.3)], '#2e6b57'),
            polygon([(x, y0), (x + r * 0.5, y0 + r * 0.9), (x - r * 0.5, y0 + r * 0.9)], '#ffffff'),
            polygon([(x0 + r * 0.3, y1 - r * 0.45), (x1 - r * 0.3, y1 - r * 0.45), (x, y0 + r * 1.2)], '#ffffff',
                    ' opacity="0.8"')]


def cactus(box, along_x, rng, snowy=False):
    x0, y0, x1, y1 = box
    x = (x0 + x1) / 2
    return [ellipse(x + 5, y1 - 3, 10, 3, '#8a6a3c', ' opacity="0.35"'), rect(x - 5, y0, x + 5, y1, '#5e9d4a', ' rx="5"'),
            line(x - 5, y0 + 18, x0 + 4, y0 + 18, '#5e9d4a', 7), line(x0 + 4, y0 + 18, x0 + 4, y0 + 8, '#5e9d4a', 7),
            line(x + 5, y0 + 12, x1 - 4, y0 + 12, '#5e9d4a', 7), line(x1 - 4, y0 + 12, x1 - 4, y0 + 5, '#5e9d4a', 7),
            line(x - 1, y0 + 5, x - 1, y1 - 5, '#7dbb63', 2)]


def rock(box, along_x, rng, snowy=False):
    x0, y0, x1, y1 = box
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    rx, ry = (x1 - x0) / 2 - 3, (y1 - y0) / 2 - 3
    corners = [(cx - rx, cy + ry * 0.2), (cx - rx * 0.5, cy - ry), (cx + rx * 0.6, cy - ry * 0.8), (cx + rx, cy + ry * 0.3),
               (cx + rx * 0.3, cy + ry)]
    return [polygon([(x + 3, y + 3) for x, y in corners], '#7a5a3a', SHADOW), polygon(corners, '#a08466'),
            polygon([corners[1], corners[2], (cx, cy)], '#b99d7e')]


def bush(box, along_x, rng, snowy=False):
    x0, y0, x1, y1 = box
    r = (x1 - x0) / 4
    return [circle(x0 + r * 1.2, y0 + r * 2.2, r * 1.1, '#8a9a5b'), circle(x0 + r * 2.6, y0 + r * 1.6, r * 1.2, '#9aab66'),
            circle(x0 + r * 2.2, y0 + r * 2.6, r, '#7c8c4e')]


def bench(box, along_x, rng, snowy=False):
    x0, y0, x1, y1 = box
    return [rect(x0 + 2, y0 + 3, x1 + 2, y1 + 3, '#000000', SHADOW), rect(x0, y0, x1, y1, '#8b5a34', ' rx="2"'),
            line(x0 + 3, (y0 + y1) / 2, x1 - 3, (y0 + y1) / 2, '#a8744a', 2) if along_x else
            line((x0 + x1) / 2, y0 + 3, (x0 + x1) / 2, y1 - 3, '#a8744a', 2)]


def lamp(x, y):
    return [circle(x, y, 9, '#fff6c2', ' opacity="0.45"'), circle(x, y, 4, '#4a4f57'), circle(x, y, 2.2, '#fff3a6')]


def snow_bank(a, b, c, along_x, rng):
    """Lumps of ploughed snow from a to b along a kerb whose sidewalk side is at c."""
    out, t = [], a
    while t < b:
        r = rng.uniform(5, 8)
        x, y = (t, c) if along_x else (c, t)
        out.append(ellipse(x, y, r * 1.6 if along_x else r, r if along_x else r * 1.6, '#ffffff'))
        out.append(ellipse(x + 1.5, y + 2, r, r * 0.7, '#d5e3ee', ' opacity="0.8"'))
        t += r * 2
    return out


def quay(box, rng):
    x0, y0, x1, y1 = box
    out = [rect(x0, y0 + 4, x1, y1 + 4, '#1f6f99', ' opacity="0.45"'), rect(x0, y0, x1, y1, '#8c8f8a'),
           rect(x0 + 4, y0 + 4, x1 - 4, y1 - 4, '#c9c2b0')]
    for k in range(int((y1 - y0) // 20)):
        out.append(rect(x0 + 4, y0 + 4 + k * 20, x1 - 4, y0 + 5 + k * 20, '#b2aa96'))
    return out


def pier(box, rng):
    x0, y0, x1, y1 = box
    out = [rect(x0 + 3, y0 + 4, x1 + 3, y1 + 4, '#1f6f99', ' opacity="0.45"'), rect(x0, y0, x1, y1, '#a07a52')]
    for k in range(int((x1 - x0) // 8)):
        out.append(rect(x0 + k * 8 + 7, y0, x0 + k * 8 + 8, y1, '#7e5d3c'))
    return out


def moored_boat(x, y, rng):
    """A small boat lying along x, its centre at (x, y): hull, deck and a cabin."""
    hull = rng.choice(['#f5f5f5', '#e53935', '#ffca28', '#1e88e5'])
    out = [ellipse(x + 3, y + 4, 22, 8, '#1f6f99', ' opacity="0.45"'),
           polygon([(x - 22, y - 8), (x + 14, y - 8), (x + 24, y), (x + 14, y + 8), (x - 22, y + 8)], hull),
           polygon([(x - 18, y - 5), (x + 12, y - 5), (x + 19, y), (x + 12, y + 5), (x - 18, y + 5)], '#c9a57a'),
           rect(x - 10, y - 4, x + 2, y + 4, '#f0f0f0'), rect(x - 8, y - 3, x + 0, y + 3, '#8fc3e0')]
    return out


def reeds(box, rng):
    x0, y0, x1, y1 = box
    out = []
    for _ in range(7):
        bx, by = rng.uniform(x0 + 6, x1 - 6), rng.uniform(y0 + 10, y1 - 2)
        out.append(line(bx, by, bx + rng.uniform(-5, 5), by - rng.uniform(8, 12), '#4f8a3a', 2))
        out.append(circle(bx, by, 2, '#6da84d'))
    return out


def dune(box):
    """Wind-swept sand: drawn with the ground, so roads cover it and no keep-out applies."""
    x0, y0, x1, y1 = box
    cx, cy, rx, ry = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2
    return [ellipse(cx, cy + ry * 0.3, rx, ry * 0.7, '#d6ad62', ' opacity="0.7"'), ellipse(cx, cy, rx * 0.9, ry * 0.55, '#f0d292'),
            ellipse(cx - rx * 0.1, cy - ry * 0.1, rx * 0.6, ry * 0.25, '#f6dfa8')]


class Lot:
    """Boxes already taken on the picture: the keep-outs and every prop placed so far."""

    def __init__(self, keep_out):
        self.taken = list(keep_out)

    @staticmethod
    def footprint(box):
        x0, y0, x1, y1 = box
        return x0, y0, x1 + 5, y1 + 5  # with the shadow

    def free(self, box, pad=3):
        x0, y0, x1, y1 = self.footprint(box)
        if x0 < -EDGE_SPILL or x1 > W + EDGE_SPILL or y1 > H + EDGE_SPILL:
            return False
        return all(x1 + pad <= a0 or x0 - pad >= a1 or y1 + pad <= b0 or y0 - pad >= b1 for a0, b0, a1, b1 in self.taken)

    def take(self, box):
        self.taken.append(self.footprint(box))


# Per theme: what stands along a road, as (drawer, weight, along size, depth); then what is scattered.
FRONTAGE = {
    'grass': [(house, 5, (44, 70), (40, 58)), (block, 2, (60, 90), (50, 70)), (car_park, 2, (80, 132), (40, 42)),
              (hedge, 2, (40, 80), (12, 14))],
    'snow': [(house, 5, (44, 70), (40, 58)), (block, 2, (60, 90), (50, 70)), (car_park, 1, (80, 132), (40, 42))],
    'desert': [(adobe, 5, (44, 76), (40, 64))],
}
SCATTER = {
    'grass': [(tree, (32, 54)), (tree, (32, 54)), (bush, (26, 34)), (bench, (26, 10))],
    'snow': [(pine, (30, 48)), (pine, (30, 48)), (house, (40, 40))],
    'desert': [(cactus, (28, 40)), (rock, (24, 40)), (bush, (22, 28))],
}


def box_along(along_x, a0, a1, c0, c1):
    return (a0, c0, a1, c1) if along_x else (c0, a0, c1, a1)


def frontages(style, roads, lot, rng):
    """Buildings, car parks and hedges in a row along each side of every road, back from the sidewalk."""
    out = []
    kinds = FRONTAGE.get(style, [])
    if not kinds:
        return out
    for road in roads:
        along_x, (lo, hi), length = road['along_x'], road['outer'], road['length']
        for side in (-1, 1):
            t = rng.uniform(-30, 10)
            while t < length + 20:
                drawer, _, (w0, w1), (d0, d1) = rng.choices(kinds, weights=[k[1] for k in kinds])[0]
                w, d, gap = rng.uniform(w0, w1), rng.uniform(d0, d1), rng.uniform(4, 12)
                c0, c1 = (hi + gap, hi + gap + d) if side > 0 else (lo - gap - d, lo - gap)
                box = box_along(along_x, t, t + w, c0, c1)
                if lot.free(box):
                    lot.take(box)
                    out += drawer(box, along_x, rng, style == 'snow')
                    t += w + rng.uniform(8, 22)
                else:
                    t += 10
    return out


def scatter(style, lot, rng, tries=500, most=40):
    out, placed = [], 0
    kinds = SCATTER.get(style, [])
    for _ in range(tries if kinds else 0):
        if placed >= most:
            break
        drawer, (w, h) = rng.choice(kinds)
        scale = rng.uniform(0.8, 1.1)
        w, h = w * scale, h * scale
        x, y = rng.uniform(-20, W - w + 20), rng.uniform(0, H - h + 20)
        box = (x, y, x + w, y + h)
        if lot.free(box):
            lot.take(box)
            out += drawer(box, rng.random() < 0.5, rng, style == 'snow')
            placed += 1
    return out


def kerb_side(style, roads, lot, rng):
    """On the sidewalks, clear of crossings: snow banks at the kerb, or a lamp now and then."""
    out = []
    for road in roads:
        along_x, (lo, hi) = road['along_x'], road['kerb']
        for a, b in road['clear']:
            for side, c in ((-1, lo), (1, hi)):
                if style == 'snow':
                    bank = c + side * 9
                    if lot.free(box_along(along_x, a, b, bank - 8, bank + 8), 0):
                        out += snow_bank(a + 8, b - 8, bank, along_x, rng)
                elif style in ('grass', 'desert'):
                    spot = c + side * 15
                    t = a + rng.uniform(20, 60)
                    while t < b - 15:
                        box = box_along(along_x, t - 9, t + 9, spot - 9, spot + 9)
                        if lot.free(box, 0):
                            out += lamp(*(t, spot) if along_x else (spot, t))
                        t += rng.uniform(130, 190)
    return out


def mooring(lot, qx, y, direction, rng, lengths=(70, 48)):
    """A pier from qx out along x (direction 1 or -1), boats tied up on either side."""
    for length in lengths:
        box = (qx, y - 5, qx + length, y + 5) if direction > 0 else (qx - length, y - 5, qx, y + 5)
        if lot.free(box):
            lot.take(box)
            out = pier(box, rng)
            for side in (-1, 1):
                bx, by = (box[0] + box[2]) / 2, y + side * 20
                boat_box = (bx - 25, by - 9, bx + 25, by + 9)
                if rng.random() < 0.8 and lot.free(boat_box, 0):
                    lot.take(boat_box)
                    out += moored_boat(bx, by, rng)
            return out
    return []


def waterside(lot, rng):
    """Quays along the picture's sides wherever the water is free, piers off them with boats moored;
    pontoons and reeds out in the open water."""
    out = []
    for x0, x1, direction in ((-EDGE_SPILL, 34, 1), (W - 34, W + EDGE_SPILL - 6, -1)):
        y = HUD_CLEAR
        while y < H:
            length = rng.uniform(120, 260)
            box = (x0, y, x1, y + length)
            if lot.free(box):  # the pier first: it starts on the quay's own shadow
                out += quay(box, rng) + mooring(lot, x1 if direction > 0 else x0, y + rng.uniform(30, length - 30),
                                                direction, rng)
                lot.take(box)
                y += length + rng.uniform(30, 90)
            else:
                y += 20
    for _ in range(300):
        x, y = rng.uniform(0, W), rng.uniform(HUD_CLEAR, H)
        out += mooring(lot, x, y, rng.choice((-1, 1)), rng, lengths=(56,)) if rng.random() < 0.3 else []
        reed_box = (x, y, x + 30, y + 30)
        if rng.random() < 0.2 and lot.free(reed_box, 1):
            lot.take(reed_box)
            out += reeds(reed_box, rng)
    return out


def dunes(rng, count=9):
    out = []
    for _ in range(count):
        x, y = rng.uniform(-40, W), rng.uniform(0, H)
        out += dune((x, y, x + rng.uniform(90, 160), y + rng.uniform(36, 60)))
    return out


def props(style, roads, keep_out, rng):
    """Every prop of the picture, clear of keep_out (boxes x0, y0, x1, y1) and of the roads. roads: per
    road, 'along_x', 'kerb' (its asphalt's edges across), 'outer' (its sidewalks' outer edges), 'length'
    and 'clear' (its stretches along, past every crossing)."""
    lot = Lot(keep_out + [box_along(r['along_x'], -EDGE_SPILL, r['length'] + EDGE_SPILL, *r['kerb']) for r in roads])
    out = kerb_side(style, roads, lot, rng)
    lot.taken += [box_along(r['along_x'], -EDGE_SPILL, r['length'] + EDGE_SPILL, *r['outer']) for r in roads]
    if style == 'water':
        return out + waterside(lot, rng)
    return out + frontages(style, roads, lot, rng) + scatter(style, lot, rng)
