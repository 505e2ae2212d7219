#!/usr/bin/env python3
"""Draws the board art as SVG: one road picture per board (road_<id>.svg,
540 x 960 px, the whole board) and the line and arrow sprites, into
assets/sprites/roads/. Run by hand after changing board_layouts.py; the output
is committed. Python 3 standard library only."""
import math
import os
import random

from board_layouts import BOARDS, LANE_WIDTH, RAIL_HALF_WIDTH, TRACK_GAP, ices_roads
import road_props

W, H = 540, 960
PPU = 100  # pixels per world unit, as in the board loader
SIDEWALK = 22  # the paved strip on each side of a road, kerb line included
KERB_LINE = 4
BRIDGE_RAIL = 8  # a bridge's railing past its sidewalks
RAIL_HALF = RAIL_HALF_WIDTH * PPU
HUD_BOTTOM = 180  # the logo and the score plate cover the picture above this
OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'sprites', 'roads')

STYLES = {
    'grass': dict(ground='#74c25a', stripe='#7fcb63', kerb='#eeefea', paving='#c3c1b8', asphalt='#50565f',
                  shade='#5aa647'),
    'snow': dict(ground='#e9f2f8', stripe='#f4f9fc', kerb='#fbfdff', paving='#c9d6e0', asphalt='#5b6570',
                 shade='#cfdfea'),
    'water': dict(ground='#3aa3d8', stripe='#46b0e2', kerb='#eeefea', paving='#c8c2b4', asphalt='#50565f',
                  shade='#2f8fc2'),
    'desert': dict(ground='#e6c27a', stripe='#ecca86', kerb='#efe4cc', paving='#cdb791', asphalt='#5a5753',
                   shade='#d6ad62'),
}


def px(x):
    return W / 2 + x * PPU


def py(y):
    return H / 2 - y * PPU


def half_width(r):
    return r['lanes'] * LANE_WIDTH * PPU / 2


def span(r):
    """The road's band across its axis, in pixels (low, high)."""
    centre = px(r['at']) if r['axis'] == 'v' else py(r['at'])
    return centre - half_width(r), centre + half_width(r)


def crossings(r, roads):
    """Bands along this road that other roads cross, in pixels."""
    return sorted(span(o) for o in roads if o['axis'] != r['axis'])


def rect(x0, y0, x1, y1, fill, extra=''):
    return f'<rect x="{x0:.1f}" y="{y0:.1f}" width="{x1 - x0:.1f}" height="{y1 - y0:.1f}" fill="{fill}"{extra}/>'


def along(r, a0, a1, c0, c1, fill, extra=''):
    """A rectangle from a0 to a1 along the road and c0 to c1 across it."""
    return rect(a0, c0, a1, c1, fill, extra) if r['axis'] == 'h' else rect(c0, a0, c1, a1, fill, extra)


def free_stretches(r, roads, margin):
    length = W if r['axis'] == 'h' else H
    edges, start = [], -20
    for lo, hi in crossings(r, roads):
        edges.append((start, lo - margin))
        start = hi + margin
    edges.append((start, length + 20))
    return [(a, b) for a, b in edges if b > a]


def ground(style, rng):
    s = STYLES[style]
    out = [rect(0, 0, W, H, s['ground'])]
    if style == 'water':
        for i in range(40):
            x, y = rng.uniform(0, W), rng.uniform(0, H)
            out.append(f'<path d="M{x:.0f} {y:.0f} q12 -8 24 0 t24 0" fill="none" stroke="#8fd3f2" '
                       f'stroke-width="3" stroke-linecap="round" opacity="0.7"/>')
    else:
        for i in range(0, H, 80):  # mown or wind-swept stripes
            out.append(rect(0, i, W, i + 40, s['stripe']))
        for i in range(60):
            x, y = rng.uniform(0, W), rng.uniform(0, H)
            out.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rng.uniform(6, 16):.0f}" ry="{rng.uniform(3, 8):.0f}" '
                       f'fill="{s["shade"]}" opacity="0.6"/>')
    if style == 'desert':
        out += road_props.dunes(rng)
    return out


def outer_edges(r):
    """Across the road, the outer edges of its sidewalks (of its railings, on a bridge)."""
    lo, hi = span(r)
    reach = SIDEWALK + (BRIDGE_RAIL if r['bridge'] else 0)
    return lo - reach, hi + reach


def keep_out(board):
    """Boxes no prop may touch besides the roads: the logo and HUD, rails, rivers and every hazard with
    the ground it sweeps."""
    wide = (-road_props.EDGE_SPILL, W + road_props.EDGE_SPILL)
    boxes = [(wide[0], -road_props.EDGE_SPILL, wide[1], HUD_BOTTOM)]
    if 'railway' in board:
        y = py(board['railway'])
        boxes.append((wide[0], y - RAIL_HALF - 14, wide[1], y + RAIL_HALF + 14))
        arrows_y = py(board['railway'] + RAIL_HALF_WIDTH + 0.45)  # the danger arrows above the rails
        boxes += [(px(x) - 45, arrows_y - 45, px(x) + 45, arrows_y + 45) for x in (-2.1, 2.1)]
    if board.get('ignore') == 'bridge':  # make_boards.py's railing colliders run the whole width
        for r in board['roads']:
            half = r['lanes'] * LANE_WIDTH / 2 + 0.12
            boxes += [(wide[0], py(r['at'] + side * half) - 12, wide[1], py(r['at'] + side * half) + 12)
                      for side in (-1, 1) if r['bridge']]
    if 'river' in board:
        boxes.append((wide[0], py(board['river'][1]) - 12, wide[1], py(board['river'][0]) + 12))
    for b in board.get('boats', []):  # boats sail the whole width
        boxes.append((wide[0], py(b['y']) - 45, wide[1], py(b['y']) + 45))
    for reach, hazards in ((60, board.get('statics', [])), (135, board.get('spinners', []))):
        boxes += [(px(h['x']) - reach, py(h['y']) - reach, px(h['x']) + reach, py(h['y']) + reach) for h in hazards]
    return boxes


def prop_layer(board, roads, rng):
    frontage = [dict(along_x=r['axis'] == 'h', kerb=span(r), outer=outer_edges(r), length=W if r['axis'] == 'h' else H,
                     clear=free_stretches(r, roads, SIDEWALK + 30)) for r in roads]
    shapes = road_props.props(board['style'], frontage, keep_out(board), rng)
    return ['<g id="props">\n    ' + '\n    '.join(shapes) + '\n  </g>'] if shapes else []


def sidewalks(r, s):
    """Paving with a kerb line on both sides; on a bridge, railings and their shadow on the water."""
    lo, hi = span(r)
    length = W if r['axis'] == 'h' else H
    out = []
    if r['bridge']:
        out.append(along(r, -10, length + 10, outer_edges(r)[0], outer_edges(r)[1] + 6, '#1f6f99', ' opacity="0.5"'))
        out.append(along(r, -10, length + 10, *outer_edges(r), '#8b6d4e'))
    out.append(along(r, -10, length + 10, lo - SIDEWALK, hi + SIDEWALK, s['paving']))
    out.append(along(r, -10, length + 10, lo - KERB_LINE, hi + KERB_LINE, s['kerb']))
    return out


def asphalt(r, s):
    length = W if r['axis'] == 'h' else H
    return [along(r, -10, length + 10, *span(r), '#a9c6d8' if r['iced'] else s['asphalt'])]


def quarter_disc(cx, cy, radius, sx, sy, fill, steps=8):
    """The quarter of a disc about (cx, cy) that points towards -sx, -sy."""
    points = [(cx, cy)] + [(cx - sx * radius * math.cos(math.pi / 2 * k / steps),
                            cy - sy * radius * math.sin(math.pi / 2 * k / steps)) for k in range(steps + 1)]
    return '<polygon points="%s" fill="%s"/>' % (' '.join('%.1f,%.1f' % p for p in points), fill)


def rounded_corners(roads, s):
    """Each crossing's four kerbs curve round the corner: the asphalt fills the corner square, then the
    sidewalk returns as a quarter disc about the block's corner."""
    out = []
    for r in roads:
        if r['axis'] != 'h':
            continue
        for o in roads:
            if o['axis'] != 'v':
                continue
            (x0, x1), (y0, y1) = span(o), span(r)
            road_fill = '#a9c6d8' if r['iced'] and o['iced'] else s['asphalt']
            for cx, sx in ((x0, -1), (x1, 1)):
                for cy, sy in ((y0, -1), (y1, 1)):
                    gx, gy = cx + sx * SIDEWALK, cy + sy * SIDEWALK
                    out.append(rect(min(cx, gx), min(cy, gy), max(cx, gx), max(cy, gy), road_fill))
                    out.append(quarter_disc(gx, gy, SIDEWALK, sx, sy, s['kerb']))
                    out.append(quarter_disc(gx, gy, SIDEWALK - KERB_LINE, sx, sy, s['paving']))
    return out


def markings(r, roads, rng):
    lo, hi = span(r)
    out = []
    for a, b in free_stretches(r, roads, 0):
        out.append(along(r, a, b, lo + 5, lo + 9, '#f2f2f2'))
        out.append(along(r, a, b, hi - 9, hi - 5, '#f2f2f2'))
        for k in range(1, r['lanes']):
            c = lo + k * LANE_WIDTH * PPU
            if r['two_way'] and k * 2 == r['lanes']:
                out.append(along(r, a, b, c - 5, c - 1, '#ffd21f'))
                out.append(along(r, a, b, c + 1, c + 5, '#ffd21f'))
            else:
                t = a + 10
                while t < b - 10:
                    out.append(along(r, t, min(t + 28, b - 10), c - 2, c + 2, '#f2f2f2'))
                    t += 52
    if r['iced']:
        for a, b in free_stretches(r, roads, 40):
            for _ in range(int((b - a) / 30)):
                t, c = rng.uniform(a, b - 60), rng.uniform(lo + 10, hi - 10)
                out.append(along(r, t, t + rng.uniform(20, 60), c, c + 3, '#ffffff', ' opacity="0.8"'))
    return out


def crosswalks(r, roads):
    """Zebra stripes on this road just outside every crossing."""
    lo, hi = span(r)
    out = []
    for a, b in crossings(r, roads):
        for edge, step in ((a - 34, 1), (b + 10, 1)):
            c = lo + 8
            while c < hi - 14:
                out.append(along(r, edge, edge + 24, c, c + 12, '#ffffff', ' opacity="0.9"'))
                c += 22 * step
    return out


def crossing_boxes(roads, s):
    out = []
    for r in roads:
        if r['axis'] != 'h':
            continue
        for o in roads:
            if o['axis'] == 'v':
                (x0, x1), (y0, y1) = span(o), span(r)
                iced = r['iced'] and o['iced']
                out.append(rect(x0, y0, x1, y1, '#a9c6d8' if iced else s['asphalt']))
    return out


def railway(at):
    """A double track: the ballast bed, then sleepers and rails of each track."""
    y = py(at)
    out = [rect(0, y - RAIL_HALF, W, y + RAIL_HALF, '#9c9183'), rect(0, y - RAIL_HALF, W, y - RAIL_HALF + 6, '#7d7366'),
           rect(0, y + RAIL_HALF - 6, W, y + RAIL_HALF, '#7d7366')]
    for track in (-TRACK_GAP * PPU, TRACK_GAP * PPU):
        for x in range(-8, W + 8, 22):
            out.append(rect(x, y + track - 24, x + 12, y + track + 24, '#6b4f35'))
        for rail in (-13, 13):
            out.append(rect(0, y + track + rail - 3, W, y + track + rail + 3, '#c8ccd0'))
    return out


def river(band):
    """A river across the board from y0 to y1 (world units), with banks and ripples."""
    top, bottom = py(band[1]), py(band[0])
    out = [rect(0, top - 8, W, bottom + 8, '#c9b98f'), rect(0, top, W, bottom, '#3aa3d8')]
    rng = random.Random(7)
    for _ in range(14):
        x, y = rng.uniform(0, W), rng.uniform(top + 10, bottom - 10)
        out.append(f'<path d="M{x:.0f} {y:.0f} q12 -8 24 0 t24 0" fill="none" stroke="#8fd3f2" '
                   f'stroke-width="3" stroke-linecap="round" opacity="0.7"/>')
    return out


def lane_frame(r, ln):
    """Maps (forward, side) pixels from a point on the lane's centre line to the picture: forward is the
    lane's travel, side is +x of the world on a street and +y on an avenue."""
    across = r['at'] + ln['offset'] * LANE_WIDTH
    centre = px(across) if r['axis'] == 'v' else py(across)
    forward = -ln['sign'] if r['axis'] == 'v' else ln['sign']  # picture y grows downwards

    def at(along, f, side):
        a = along + forward * f
        return (centre + side, a) if r['axis'] == 'v' else (a, centre - side)
    return at, forward


def paint_path(at, along, points, fill):
    d = ' '.join(('M' if i == 0 else 'L') + '%.1f %.1f' % at(along, f, side)
                 for i, (f, side) in enumerate(points))
    return f'<path d="{d} Z" fill="{fill}" opacity="0.92"/>'


# Painted on the lane in (forward, side) pixels, side towards the turn: a stem
# that bends and points where a tapped vehicle goes.
TURN_ARROW = [(-44, -17), (10, -17), (10, 10), (20, 10), (5, 25), (-10, 10), (0, 10), (0, -7), (-44, -7)]
CHEVRON = [(-14, -16), (0, 0), (-14, 16), (-22, 16), (-8, 0), (-22, -16)]
CHEVRON_STEP, CHEVRON_GROUP_EVERY = 16, 240
TURN_PAINT, BOOST_PAINT = '#ffffff', '#ffb300'
PAINT_CLEARANCE = 40  # from a crossing's edge: past its zebra stripes


def lane_kind(board, ln, board_flag, lane_flag):
    return board.get(board_flag, False) or ln['props'].get(lane_flag, False)


def turn_side(r, ln):
    """Where a tapped turning vehicle goes, on the lane's side axis: its new x
    velocity is twice its y velocity, its sign kept or flipped."""
    keep = ln['props'].get('flipTurnVelocity', False)
    return ln['sign'] if keep else -ln['sign']


def turn_paint(roads, r, ln):
    """One arrow in the lane just before the crossing where it scores."""
    others = [o for o in roads if o['axis'] != r['axis']]
    if not others:
        return []
    lo, hi = span(min(others, key=lambda o: abs(o['at'])))
    at, forward = lane_frame(r, ln)
    front = hi + PAINT_CLEARANCE if forward < 0 else lo - PAINT_CLEARANCE
    along = front - forward * max(f for f, _ in TURN_ARROW)
    k = turn_side(r, ln)
    return [paint_path(at, along, [(f, k * side) for f, side in TURN_ARROW], TURN_PAINT)]


def boost_paint(board, roads, r, ln):
    """Groups of three chevrons pointing along the lane on every stretch clear of crossings and rails."""
    at, forward = lane_frame(r, ln)
    blocked = [span(o) for o in roads if o['axis'] != r['axis']]
    if 'railway' in board and r['axis'] == 'v':
        y = py(board['railway'])
        blocked.append((y - RAIL_HALF, y + RAIL_HALF))
    length = W if r['axis'] == 'h' else H
    edges, start = [], 0
    for lo, hi in sorted(blocked):
        edges.append((start, lo - PAINT_CLEARANCE))
        start = hi + PAINT_CLEARANCE
    edges.append((start, length))
    group = 2 * CHEVRON_STEP + 22  # three chevrons, nose to tail
    out = []
    for a, b in edges:
        groups = max(1, int((b - a) // CHEVRON_GROUP_EVERY)) if b - a > group else 0
        for g in range(groups):
            middle = a + (b - a) * (g + 0.5) / groups
            for c in range(3):
                along = middle + forward * (c - 1) * CHEVRON_STEP
                out.append(paint_path(at, along, CHEVRON, BOOST_PAINT))
    return out


def lane_paint(board, roads):
    """What a tap does, painted on the lanes where it does something else than brake."""
    out = []
    for ln in board['lanes']:
        r = roads[ln['on']]
        if lane_kind(board, ln, 'turningLevel', 'turningCar'):
            out += turn_paint(roads, r, ln)
        elif lane_kind(board, ln, 'boostLevel', 'boosterCar'):
            out += boost_paint(board, roads, r, ln)
    return out


def board_svg(board_id, board):
    rng = random.Random(board_id)
    style, roads = board['style'], board['roads']
    if ices_roads(board):
        roads = [dict(r, iced=True) for r in roads]
    s = STYLES[style]
    rail = board.get('railway')
    parts = ground(style, rng)
    if 'river' in board:
        parts += river(board['river'])
    for r in roads:  # every sidewalk first, so that crossing roads cut through them
        parts += sidewalks(r, s)
    for r in sorted(roads, key=lambda r: r['axis'] != 'h'):
        parts += asphalt(r, s)
    parts += crossing_boxes(roads, s) + rounded_corners(roads, s) + prop_layer(board, roads, rng)
    for r in roads:
        parts += markings(r, roads, rng) + crosswalks(r, roads)
    parts += lane_paint(board, roads)
    if rail is not None:  # a level crossing: the rails run over the road
        parts += railway(rail)
    body = '\n  '.join(parts)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            f'  {body}\n</svg>\n')


SPRITES = {
    # The flash over a goal line when a vehicle scores.
    'lineHighligh': '''<svg xmlns="http://www.w3.org/2000/svg" width="200" height="24" viewBox="0 0 200 24">
  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#fff59d" stop-opacity="0.2"/><stop offset="0.5" stop-color="#ffee58"/>
    <stop offset="1" stop-color="#fff59d" stop-opacity="0.2"/></linearGradient></defs>
  <rect x="0" y="0" width="200" height="24" rx="12" fill="url(#g)"/>
  <rect x="6" y="9" width="188" height="6" rx="3" fill="#ffffff"/>
</svg>
''',
    # The resting goal line between flashes.
    'lineInactive': '''<svg xmlns="http://www.w3.org/2000/svg" width="200" height="24" viewBox="0 0 200 24">
  <g fill="#ffffff" opacity="0.55">
    <rect x="2" y="8" width="28" height="8" rx="4"/><rect x="42" y="8" width="28" height="8" rx="4"/>
    <rect x="86" y="8" width="28" height="8" rx="4"/><rect x="130" y="8" width="28" height="8" rx="4"/>
    <rect x="170" y="8" width="28" height="8" rx="4"/></g>
</svg>
''',
    # Blinks when a train comes.
    'dangerArrow': '''<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120">
  <path d="M60 8 L114 104 H6 Z" fill="#b71c1c" stroke="#ffffff" stroke-width="8" stroke-linejoin="round"/>
  <rect x="52" y="38" width="16" height="38" rx="8" fill="#ffffff"/>
  <circle cx="60" cy="90" r="8" fill="#ffffff"/>
</svg>
''',
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for board_id, board in BOARDS.items():
        with open(os.path.join(OUT, f'road_{board_id}.svg'), 'w') as f:
            f.write(board_svg(board_id, board))
    for name, svg in SPRITES.items():
        with open(os.path.join(OUT, name + '.svg'), 'w') as f:
            f.write(svg)


if __name__ == '__main__':
    main()
