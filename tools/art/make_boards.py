#!/usr/bin/env python3
"""Writes every board of board_layouts.py as a Tiled map (assets/boards/
board_<id>.tmj), the play order (assets/boards/play_order.json) and the boards
only the level select shows (assets/boards/exclusive_boards.json). The maps
are ordinary Tiled JSON maps; once written, a designer may open and change them
in Tiled instead. Run by hand; the output is committed. Standard library only."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from board_layouts import BOARDS, EXCLUSIVE, LANE_WIDTH, PLAY_ORDER, RAIL_HALF_WIDTH, TRACK_GAP, ices_roads  # noqa: E402
from make_roads import STYLES  # noqa: E402

W, H, PPU, TILE = 540, 960, 100, 20
OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'boards')
SPRITES = [('lineHighligh', '../sprites/roads/lineHighligh.svg', 200, 24),
           ('lineInactive', '../sprites/roads/lineInactive.svg', 200, 24),
           ('dangerArrow', '../sprites/roads/dangerArrow.svg', 120, 120),
           ('logo', '../sprites/ui/logo.svg', 760, 260),
           ('train', '../sprites/hazards/train.svg', 1400, 92),
           ('boat', '../sprites/hazards/boat.svg', 280, 120),
           ('spinner', '../sprites/hazards/spinner.svg', 400, 44)]
FLIP_X = 0x80000000  # Tiled's gid bit for a horizontally flipped tile
# Shown sizes in map pixels (the sprites are drawn at 200 px a unit).
TRAIN_SIZE, BOAT_SIZE, SPINNER_SIZE = (700, 46), (140, 60), (224, 26)
# Static hazard kinds: sprite (image pixels), shown size in lane widths (so a hole
# fills its lane whatever the lane's width), CrashType ("hole" sinks vehicles) and
# whether vehicles drive onto it (a trigger) rather than into it.
# A board's tileset lists these after its road, the ones it uses only.
STATIC_KINDS = {
    'hole': dict(sprite=('hole', 200, 200), lanes=(1.0, 1.0), crash='hole', trigger=False),
    'manhole': dict(sprite=('manhole', 160, 160), lanes=(0.9, 0.9), crash='hole', trigger=True),
    'roadblock': dict(sprite=('roadblock', 240, 72), lanes=(1.3, 0.4), crash='roadblock', trigger=False),
    'oil': dict(sprite=('oil', 200, 140), lanes=(1.0, 0.62), crash='oil', trigger=True),
}
# Weathers: the particle preset and the rectangle its particles are born in
# (centre and size, world units): rain falls from the top, snow drifts in all over.
WEATHERS = {
    'rain': dict(preset='fx_rain', at=(0, 5.0), size=(6.4, 0.1)),
    'snow': dict(preset='fx_snow', at=(0, 1.6), size=(6.4, 7.0)),
}


def cash_index(name, board_id):
    """Which cash line a lane lights (the game's table, for placing the lines)."""
    if name == 'up':
        return 0 if board_id in (10, 16, 21, 22, 28, 30, 32, 33, 37) else 1 if board_id == 38 else 2
    if name == 'down':
        return (1 if board_id in (3, 8, 21, 22) else 2 if board_id in (24, 35, 36, 39)
                else 4 if board_id == 26 else 3)
    fixed = {'left': 0, 'leftTop': 0, 'upLeft': 0, 'upRight': 0, 'rightTop': 0, 'left25-0': 0, 'up2': 0,
             'right': 1, 'leftBottom': 1, 'rightBottom': 1, 'left25-1': 1, 'right25-0': 2, 'right2': 3,
             'right25-1': 3, 'left2': 5}
    return fixed.get(name, 0)


def to_px(x, y):
    return W / 2 + x * PPU, H / 2 - y * PPU


def prop(name, kind, value):
    return {'name': name, 'type': kind, 'value': value}


class Map:
    def __init__(self, board_id):
        self.board_id = board_id
        self.next_id = 1
        # The tileset: the common sprites, the board's road, then the hazard sprites it uses.
        self.tiles = [{'name': s[0], 'image': s[1], 'imagewidth': s[2], 'imageheight': s[3]} for s in SPRITES]
        self.tiles.append({'name': 'road', 'image': f'../sprites/roads/road_{board_id}.svg', 'imagewidth': W,
                           'imageheight': H})

    def gid(self, sprite):
        names = [t['name'] for t in self.tiles]
        if sprite not in names:
            kind = next(k['sprite'] for k in STATIC_KINDS.values() if k['sprite'][0] == sprite)
            self.tiles.append({'name': sprite, 'image': f'../sprites/hazards/{sprite}.svg', 'imagewidth': kind[1],
                               'imageheight': kind[2]})
            names.append(sprite)
        return 1 + names.index(sprite)

    def obj(self, name, cls='', **fields):
        o = {'id': self.next_id, 'name': name, 'type': cls, 'x': 0, 'y': 0, 'width': 0, 'height': 0,
             'rotation': 0, 'visible': True}
        o.update(fields)
        self.next_id += 1
        return o

    def rect(self, name, cls, cx, cy, w, h):
        x, y = to_px(cx, cy)
        return self.obj(name, cls, x=round(x - w / 2, 2), y=round(y - h / 2, 2), width=w, height=h)

    def tile(self, name, sprite, cx, cy, w, h, rotation=0, visible=True):
        gid = self.gid(sprite)
        x, y = to_px(cx, cy)
        t = math.radians(rotation)  # tile objects turn about their bottom-left corner
        dx, dy = w / 2, -h / 2
        x -= dx * math.cos(t) - dy * math.sin(t)
        y -= dx * math.sin(t) + dy * math.cos(t)
        return self.obj(name, gid=gid, x=round(x, 2), y=round(y, 2), width=w, height=h, rotation=rotation,
                        visible=visible)


def hazard(m, name, cls, sprite, cx, cy, size, properties, rotation=0, flip=False):
    """A moving hazard: a tile object of its class whose picture is its collider."""
    o = m.tile(name, sprite, cx, cy, size[0], size[1], rotation)
    o.update(type=cls, properties=properties)
    if flip:
        o['gid'] |= FLIP_X
    return o


def train_props(props):
    kinds = {'speedMod': 'float', 'danger2': 'bool', 'neverFlash': 'bool'}
    return [prop(n, kinds[n], v) for n, v in props.items()]


def lane_geometry(board, ln):
    """Start, travel vector, heading (vehicle sprites face +x) and goal of a lane."""
    r = board['roads'][ln['on']]
    across = r['at'] + ln['offset'] * LANE_WIDTH
    s = ln['sign']
    others = [o for o in board['roads'] if o['axis'] != r['axis']]
    reach = max([abs(o['at']) + o['lanes'] * LANE_WIDTH / 2 for o in others] or [0])
    if r['axis'] == 'h':
        goal = ln['props'].pop('goal', s * min(max(1.95, reach + 0.5), 2.4))
        return dict(start=(-s * 3.3, across), velocity=(s, 0), degrees=0 if s > 0 else 180, goal=(goal, r['at']), road=r)
    goal = ln['props'].pop('goal', s * min(reach + 0.6, 4.0) if others else s * 4.0)
    if ln['props'].get('forceGoalType') in ('left', 'right'):  # turning lanes score across
        target = min(others, key=lambda o: abs(o['at'])) if others else r
        return dict(start=(across, -s * 5.3), velocity=(0, s), degrees=90 * s,
                    goal=(goal, target['at']), road=target, across=True)
    return dict(start=(across, -s * 5.3), velocity=(0, s), degrees=90 * s, goal=(r['at'], goal), road=r)


def statics(m, board):
    """The board's static hazards: tile objects of class CrashStatic whose picture is their box."""
    out = []
    for k, st in enumerate(board.get('statics', [])):
        kind = STATIC_KINDS[st['kind']]
        size = [round(n * LANE_WIDTH * PPU) for n in kind['lanes']]
        o = m.tile(f'{st["kind"]}{k}', kind['sprite'][0], st['x'], st['y'], *size, rotation=st['degrees'])
        o.update(type='CrashStatic', properties=[prop('CrashType', 'string', kind['crash']),
                                                 prop('isTrigger', 'bool', kind['trigger'])])
        out.append(o)
    return out


def weather(m, board, props):
    """The board's weather, a rectangle named by the map's weatherEffect; none without one."""
    if 'weather' not in board:
        return []
    w = WEATHERS[board['weather']]
    o = m.rect(board['weather'], 'WeatherEffect', *w['at'], w['size'][0] * PPU, w['size'][1] * PPU)
    o['properties'] = [prop('preset', 'string', w['preset']), prop('icesRoads', 'bool', ices_roads(board))]
    props.append(prop('weatherEffect', 'object', o['id']))
    return [o]


def build(board_id, board):
    m = Map(board_id)
    road_layer = [m.obj('road', gid=m.gid('road'), x=0, y=H, width=W, height=H)]
    lines, lanes, signs, colliders = [], [], [], []
    props = [prop('boardID', 'int', board_id),
             prop('forceCollision', 'bool', board.get('forceCollision', True)),
             prop('turningLevel', 'bool', board.get('turningLevel', False)),
             prop('boostLevel', 'bool', board.get('boostLevel', False)),
             prop('skipFirstDanger', 'bool', True)]
    if 'sendSpeedOverride' in board:
        props.append(prop('sendSpeedOverride', 'float', board['sendSpeedOverride']))

    lane_objs, cash = {}, {}
    for i, ln in enumerate(board['lanes']):
        ln = dict(ln, props=dict(ln['props']))
        g = lane_geometry(board, ln)
        r = g['road']
        width = r['lanes'] * LANE_WIDTH * PPU
        vertical_line = r['axis'] == 'h'
        goal = m.rect('goal_' + ln['name'], 'GoalLine', g['goal'][0], g['goal'][1],
                      6 if vertical_line else width, width if vertical_line else 6)
        lines.append(goal)
        index = cash_index(ln['name'], board_id)
        if index not in cash:
            cash[index] = (g['goal'], width, 90 if vertical_line else 0)
        x, y = to_px(*g['start'])
        spawn = m.obj('lane_' + ln['name'], 'CarSpawn', x=round(x, 2), y=round(y, 2), point=True,
                      rotation=-g['degrees'])
        lane_props = [prop('direction', 'string', ln['name']), prop('goalLine', 'object', goal['id']),
                      prop('velocityX', 'float', g['velocity'][0]), prop('velocityY', 'float', g['velocity'][1])]
        kinds = {'bool': ('icedRoad', 'turningCar', 'boosterCar', 'flipTurnVelocity'),
                 'int': ('boostAmt', 'turnAmt'), 'string': ('forceGoalType',)}
        for kind, names in kinds.items():
            lane_props += [prop(n, kind, ln['props'][n]) for n in names if n in ln['props']]
        spawn['properties'] = lane_props
        lanes.append(spawn)
        lane_objs[ln['name']] = spawn
        props.append(prop(f'carSpawners.{i}', 'object', spawn['id']))
        props.append(prop(f'velocityModifiers.{i}', 'float', board.get('modifiers', {}).get(ln['name'], 0.0)))

    road_of = {ln['name']: board['roads'][ln['on']]['axis'] for ln in board['lanes']}
    for ln in board['lanes']:
        spawn = lane_objs[ln['name']]
        if board.get('pairs') == 'crossing':
            partners = [o for o in board['lanes'] if road_of[o['name']] != road_of[ln['name']]]
            spawn['properties'] += [prop(f'collisionChoices.{k}', 'object', lane_objs[o['name']]['id'])
                                    for k, o in enumerate(partners)]
        for k, name in enumerate(board.get('opposites', {}).get(ln['name'], [])):
            spawn['properties'].append(prop(f'oppositeChoices.{k}', 'object', lane_objs[name]['id']))

    # The first level moves its first four lines to fixed places, so boards place them where they belong.
    for index, ((cx, cy), width, rotation) in sorted(cash.items()):
        line = m.tile(f'cashLine{index}', 'lineHighligh', cx, cy, width, 22, rotation)
        dim = m.tile(f'cashLineInactive{index}', 'lineInactive', cx, cy, width, 22, rotation, visible=False)
        lines += [dim, line]
        props += [prop(f'cashLines.{index}', 'object', line['id']), prop(f'cashLinesInactive.{index}', 'object', dim['id'])]

    ignore, hazards = [], []
    if 'railway' in board:
        rail = board['railway']
        bed = m.rect('railBed', 'BoxCollider', 0, rail, W, round(2 * RAIL_HALF_WIDTH * PPU))
        above = rail + RAIL_HALF_WIDTH + 0.45
        arrows = [m.tile('DangerArrow', 'dangerArrow', -2.1, above, 70, 70, visible=False),
                  m.tile('DangerArrow2', 'dangerArrow', 2.1, above, 70, 70, visible=False)]
        for k, t in enumerate(board.get('trains', [])):
            hazards.append(hazard(m, f'train{k}', 'TrainSpawn', 'train', t['x'], rail + t['track'] * TRACK_GAP, TRAIN_SIZE,
                                  [prop('direction', 'string', t['direction'])] + train_props(t['props']),
                                  flip=t['direction'] == 'left'))
        colliders.append(bed)
        signs += arrows
        ignore.append(bed)
        props += [prop('DangerArrow', 'object', arrows[0]['id']), prop('DangerArrow2', 'object', arrows[1]['id'])]
    if board.get('ignore') == 'bridge':
        for r in board['roads']:
            if r['bridge']:
                half = r['lanes'] * LANE_WIDTH / 2 + 0.12
                for side in (-1, 1):
                    rail = m.rect(f'railing{len(ignore)}', 'BoxCollider', 0, r['at'] + side * half, W, 10)
                    colliders.append(rail)
                    ignore.append(rail)
    props += [prop(f'ignoreColliders.{k}', 'object', c['id']) for k, c in enumerate(ignore)]

    for k, b in enumerate(board.get('boats', [])):
        hazards.append(hazard(m, f'boat{k}', 'BoatMover', 'boat', b['x'], b['y'], BOAT_SIZE,
                              [prop('direction', 'string', b['direction']), prop('CrashType', 'string', 'boat')],
                              rotation=90 if b['direction'] == 'down' else 0))
    for k, sp in enumerate(board.get('spinners', [])):
        hazards.append(hazard(m, f'spinner{k}', 'Spinner', 'spinner', sp['x'], sp['y'], SPINNER_SIZE,
                              [prop('CrashType', 'string', 'spinner')], rotation=sp['degrees']))

    hazards += statics(m, board)

    logo = m.tile('logo', 'logo', 0, 3.85, 380, 130)
    signs.append(logo)
    props.append(prop('logo', 'object', logo['id']))
    sky = weather(m, board, props)

    tiles = [{'id': i, 'image': t['image'], 'imagewidth': t['imagewidth'], 'imageheight': t['imageheight']}
             for i, t in enumerate(m.tiles)]

    def layer(lid, name, objects):
        return {'id': lid, 'name': name, 'type': 'objectgroup', 'draworder': 'index', 'opacity': 1,
                'visible': True, 'x': 0, 'y': 0, 'objects': objects}

    layers = [layer(1, 'road', road_layer), layer(2, 'lines', lines), layer(3, 'colliders', colliders),
              layer(4, 'lanes', lanes), layer(5, 'hazards', hazards), layer(6, 'signs', signs)]
    if sky:
        layers.append(layer(7, 'weather', sky))
    return {'compressionlevel': -1, 'height': H // TILE, 'width': W // TILE, 'tileheight': TILE, 'tilewidth': TILE,
            'infinite': False, 'orientation': 'orthogonal', 'renderorder': 'right-down', 'type': 'map',
            # The ground the game draws past the board's edges.
            'backgroundcolor': STYLES[board['style']]['ground'],
            'version': '1.10', 'tiledversion': '1.10.2', 'nextlayerid': len(layers) + 1, 'nextobjectid': m.next_id,
            'properties': props, 'layers': layers,
            'tilesets': [{'firstgid': 1, 'name': 'board_sprites', 'columns': 0, 'margin': 0, 'spacing': 0,
                          'tilecount': len(tiles), 'tilewidth': W, 'tileheight': H, 'grid': {'orientation': 'orthogonal', 'width': 1, 'height': 1},
                          'tiles': tiles}]}


def main():
    os.makedirs(OUT, exist_ok=True)
    for board_id, board in BOARDS.items():
        with open(os.path.join(OUT, f'board_{board_id}.tmj'), 'w') as f:
            json.dump(build(board_id, board), f, indent=1)
            f.write('\n')
    for file, ids in (('play_order.json', PLAY_ORDER), ('exclusive_boards.json', EXCLUSIVE)):
        with open(os.path.join(OUT, file), 'w') as f:
            json.dump({'boards': ids}, f)
            f.write('\n')


if __name__ == '__main__':
    main()
