"""The road layout of every board, shared by make_roads.py (the art) and
make_boards.py (the Tiled maps). Positions are world units: the board's centre
is (0, 0), x grows right and y up; the screen shows 5.4 x 9.6 units."""

LANE_WIDTH = 0.5  # world units per traffic lane
RAIL_HALF_WIDTH = 0.65  # half the railway's bed, world units
TRACK_GAP = 0.32  # each track's offset from the railway's centre line

# A road: 'h' (runs along x at y=at) or 'v' (along y at x=at), its number of
# lanes and whether traffic runs both ways (a yellow centre line).
def road(axis, at, lanes, two_way=False, iced=False, bridge=False):
    return dict(axis=axis, at=at, lanes=lanes, two_way=two_way, iced=iced, bridge=bridge)

# A lane: its name, the road it drives on (index), its offset across the road
# in lane widths from the road's centre (+ is right of the road's axis: up for
# 'h', right for 'v'), its travel sign along the road, and lane properties.
def lane(name, on, offset, sign, **props):
    return dict(name=name, on=on, offset=offset, sign=sign, props=props)

# Moving hazards. A train runs on track -1 (lower) or 1 (upper) of the
# railway and starts at local x; a boat starts at (x, y); a spinner turns
# about (x, y). Vehicles only score and crash inside x -2.7..2.7, y -3.5..2.5,
# so hazards sit there. CrashType makes a boat or spinner crash vehicles.
def train(direction, track, x, **props):
    return dict(direction=direction, track=track, x=x, props=props)

def boat(direction, x, y):
    return dict(direction=direction, x=x, y=y)

def spinner(x, y, degrees=0):
    return dict(x=x, y=y, degrees=degrees)

# Static hazards, centred at (x, y), of a kind make_boards.py knows (STATIC_KINDS:
# 'hole' and 'roadblock' are solid, 'manhole' and 'oil' triggers vehicles drive
# onto). Solid ones crash vehicles only inside the area above, triggers anywhere.
# Ahead of a turning lane they make the turn the way out.
def static(kind, x, y, degrees=0):
    return dict(kind=kind, x=x, y=y, degrees=degrees)

# A board's weather: 'rain' or 'snow' (make_boards.py's WEATHERS); snow ices every lane.
def ices_roads(board):
    return board.get('weather') == 'snow'

# A distance of n lane widths, for positions that move along with LANE_WIDTH.
def lw(n):
    return n * LANE_WIDTH

# Lane speed modifiers time the two vehicles of a forced pair to meet at their crossing unless one is braked.
BOARDS = {
    # The first play: one plain crossing; goals where the first level's cash lines sit. The
    # modifiers keep the first scripted close calls of a run clear of each other on these lanes;
    # the first lane has none, so the tutorial stops its vehicle short of the crossing.
    1: dict(style='grass', roads=[road('h', 1.0, 2, two_way=True), road('v', 0.0, 2, two_way=True)],
            lanes=[lane('left', 0, 0.5, -1, goal=-1.963), lane('right', 0, -0.5, 1, goal=1.95),
                   lane('up', 1, 0.5, 1, goal=2.926), lane('down', 1, -0.5, -1, goal=-0.972)],
            modifiers={'right': 0.5, 'down': 0.5}, pairs='crossing'),
    # Two crossings: one avenue, two one-way streets.
    3: dict(style='grass', roads=[road('h', 0.4, 2, two_way=True), road('v', -1.2, 1), road('v', 1.2, 1)],
            lanes=[lane('left', 0, 0.5, -1), lane('right', 0, -0.5, 1), lane('down', 1, 0, -1), lane('up', 2, 0, 1)],
            modifiers={'left': 0.3, 'up': 0.3}, pairs='crossing', opposites={'left': ['right'], 'right': ['left']}),
    # A four-lane avenue: suffixed lanes, each at its own speed.
    8: dict(style='grass', roads=[road('h', 0.0, 4, two_way=True), road('v', 0.0, 1)],
            lanes=[lane('leftTop', 0, 1.5, -1), lane('leftBottom', 0, 0.5, -1),
                   lane('rightTop', 0, -0.5, 1), lane('rightBottom', 0, -1.5, 1), lane('down', 1, 0, -1)],
            modifiers={'leftTop': 0.82, 'leftBottom': 0.45, 'rightTop': 0.19, 'down': 1.22}, pairs='crossing'),
    # A two-lane one-way road north through two cross streets.
    10: dict(style='grass', roads=[road('v', 0.0, 2), road('h', 1.6, 1), road('h', -1.6, 1)],
             lanes=[lane('upLeft', 0, -0.5, 1), lane('upRight', 0, 0.5, 1), lane('right', 1, 0, 1), lane('left2', 2, 0, -1)],
             modifiers={'upLeft': 1.33, 'upRight': 1.33, 'left2': 1.04},
             pairs='crossing', opposites={'upLeft': ['upRight'], 'upRight': ['upLeft']}),
    # Winter: every lane is iced, braked vehicles slide, and it snows.
    16: dict(style='snow', weather='snow', roads=[road('h', 0.6, 2, two_way=True, iced=True), road('v', 0.0, 2, two_way=True, iced=True)],
             lanes=[lane('left', 0, 0.5, -1, icedRoad=True), lane('right', 0, -0.5, 1, icedRoad=True),
                    lane('up', 1, 0.5, 1, icedRoad=True), lane('down', 1, -0.5, -1, icedRoad=True)],
             modifiers={'left': 0.71, 'up': 0.54, 'down': 0.97}, pairs='crossing'),
    # One turning lane: northbound vehicles turn east when tapped.
    # A sinkhole past the avenue: a northbound vehicle not turned falls in.
    21: dict(style='grass', roads=[road('h', 0.8, 2, two_way=True), road('v', -0.9, 1), road('v', 0.9, 1)],
             lanes=[lane('up', 1, 0, 1, turningCar=True, turnAmt=0, flipTurnVelocity=True, forceGoalType='right', goal=2.3),
                    lane('left', 0, 0.5, -1), lane('down', 2, 0, -1), lane('right', 0, -0.5, 1)],
             modifiers={'up': 0.67, 'down': 0.83, 'right': 0.52}, pairs='crossing', statics=[static('hole', -0.9, 2.3)]),
    # A turning board: every vehicle turns when tapped, or drives on into an open manhole.
    22: dict(style='desert', turningLevel=True, forceCollision=False,
             roads=[road('h', 1.4, 2, two_way=True), road('h', -1.4, 2, two_way=True), road('v', -1.3, 1), road('v', 1.3, 1)],
             lanes=[lane('up', 2, 0, 1, turnAmt=0, flipTurnVelocity=True, forceGoalType='right', goal=2.3),
                    lane('down', 3, 0, -1, turnAmt=180, flipTurnVelocity=True, forceGoalType='left', goal=-2.3)],
             statics=[static('manhole', -1.3, 2.75), static('manhole', 1.3, 0.0)]),
    # Booster lanes: a tap pushes the vehicle along its road.
    24: dict(style='grass', roads=[road('h', 0.5, 2, two_way=True), road('v', 0.0, 2, two_way=True)],
             lanes=[lane('up', 1, 0.5, 1, boosterCar=True, boostAmt=400), lane('down', 1, -0.5, -1, boosterCar=True, boostAmt=-400),
                    lane('left', 0, 0.5, -1), lane('right', 0, -0.5, 1)],
             modifiers={'up': 0.51, 'down': 1.01, 'left': 0.71}, pairs='crossing'),
    # A booster board over the water: the bridges' vehicles are boosted across, the causeway's brake.
    26: dict(style='water', roads=[road('v', -1.1, 1, bridge=True), road('v', 0.0, 1, bridge=True), road('v', 1.1, 1, bridge=True),
                                   road('h', lw(1), 2, two_way=True, bridge=True)],
             lanes=[lane('up', 0, 0, 1, boosterCar=True, boostAmt=300), lane('down', 1, 0, -1, boosterCar=True, boostAmt=-300),
                    lane('up2', 2, 0, 1, boosterCar=True, boostAmt=300), lane('left', 3, 0.5, -1), lane('right', 3, -0.5, 1)],
             modifiers={'down': 0.56, 'left': 0.27, 'up': 1.03, 'up2': 0.37}, pairs='crossing'),
    # Fast traffic: a bigger ramp step and quicker lanes.
    28: dict(style='grass', sendSpeedOverride=0.25, roads=[road('h', 0.0, 2, two_way=True), road('v', 0.0, 2, two_way=True)],
             lanes=[lane('up', 1, 0.5, 1), lane('down', 1, -0.5, -1), lane('left', 0, 0.5, -1), lane('right', 0, -0.5, 1)],
             modifiers={'up': 1.22, 'right': 0.67, 'down': 0.35}, pairs='crossing'),
    # Two avenues and a street: pairs and alternatives between the avenues.
    33: dict(style='grass', roads=[road('h', 1.5, 2, two_way=True), road('h', -1.5, 2, two_way=True), road('v', 0.0, 2, two_way=True)],
             lanes=[lane('left25-0', 0, 0.5, -1), lane('right25-0', 0, -0.5, 1), lane('left25-1', 1, 0.5, -1),
                    lane('right25-1', 1, -0.5, 1), lane('up', 2, 0.5, 1), lane('down', 2, -0.5, -1)],
             modifiers={'up': 0.2, 'down': 0.2},
             pairs='crossing', opposites={'left25-0': ['left25-1'], 'left25-1': ['left25-0'],
                                          'right25-0': ['right25-1'], 'right25-1': ['right25-0']}),
    # A double railway across the avenue: an eastbound train warns with the left
    # arrow, a faster-starting westbound one with the right arrow.
    36: dict(style='grass', railway=1.3, roads=[road('v', 0.0, 2, two_way=True), road('h', -0.4, 1), road('h', -2.0, 1)],
             lanes=[lane('up', 0, 0.5, 1, goal=2.6), lane('down', 0, -0.5, -1), lane('left', 1, 0, -1), lane('right2', 2, 0, 1)],
             pairs='crossing', opposites={'left': ['right2'], 'right2': ['left']},
             trains=[train('right', -1, -14.85, speedMod=0.8), train('left', 1, 20.0, speedMod=0.6, danger2=True)]),
    # Two spinning barriers between one-way streets.
    32: dict(style='grass', roads=[road('h', 1.4, 2, two_way=True), road('v', -1.2, 1), road('v', 1.2, 1)],
             lanes=[lane('left', 0, 0.5, -1), lane('right', 0, -0.5, 1), lane('down', 1, 0, -1), lane('up', 2, 0, 1)],
             pairs='crossing', spinners=[spinner(0.0, -0.9), spinner(0.0, -2.8, 90)]),
    # A river through town in the rain: boats cross the streets' fords.
    40: dict(style='grass', river=(-0.9, 0.3), weather='rain', roads=[road('h', 1.8, 2, two_way=True), road('v', -1.0, 1), road('v', 1.0, 1)],
             lanes=[lane('up', 1, 0, 1), lane('left', 0, 0.5, -1), lane('down', 2, 0, -1), lane('right', 0, -0.5, 1)],
             pairs='crossing', boats=[boat('right', -3.0, -0.3), boat('right', -13.0, -0.3)]),
    # A frosty bridge over the lake and a causeway.
    38: dict(style='water', roads=[road('h', 0.3, 2, iced=True, bridge=True), road('v', 0.0, 2, two_way=True, bridge=True)],
             lanes=[lane('rightTop', 0, 0.5, 1, icedRoad=True), lane('rightBottom', 0, -0.5, 1, icedRoad=True),
                    lane('up', 1, 0.5, 1), lane('down', 1, -0.5, -1)],
             modifiers={'up': 0.59, 'down': 0.91},
             pairs='crossing', opposites={'rightTop': ['rightBottom'], 'rightBottom': ['rightTop']},
             ignore='bridge'),
    # Desert junction: one booster lane, one turning lane closed past the avenue.
    39: dict(style='desert', roads=[road('h', 0.0, 2, two_way=True), road('v', -0.9, 1), road('v', 0.9, 1)],
             lanes=[lane('up', 1, 0, 1, boosterCar=True, boostAmt=350),
                    lane('down', 2, 0, -1, turningCar=True, turnAmt=180, flipTurnVelocity=True, forceGoalType='left', goal=-2.3),
                    lane('left', 0, 0.5, -1), lane('right', 0, -0.5, 1)],
             pairs='crossing', statics=[static('roadblock', 0.9, -1.3)]),
    # Exclusive boards: shown only in the level select, never in the play order.
    # A snowy railway: both trains run over an iced avenue, braked vehicles slide onto the tracks.
    41: dict(style='snow', railway=0.9, weather='snow', roads=[road('v', 0.0, 2, two_way=True, iced=True), road('h', -1.2, 1, iced=True)],
             lanes=[lane('up', 0, 0.5, 1, icedRoad=True, goal=2.4), lane('down', 0, -0.5, -1, icedRoad=True),
                    lane('left', 1, 0, -1, icedRoad=True)],
             pairs='crossing',
             trains=[train('right', -1, -12.0, speedMod=0.7), train('left', 1, 18.0, speedMod=0.5, danger2=True)]),
    # A grid of four crossings with a spinner turning in the middle block.
    42: dict(style='grass', roads=[road('h', 1.3, 1), road('h', -1.9, 1), road('v', -1.4, 1), road('v', 1.4, 1)],
             lanes=[lane('left', 0, 0, -1), lane('right', 1, 0, 1), lane('down', 2, 0, -1), lane('up', 3, 0, 1)],
             pairs='crossing', spinners=[spinner(0.0, -0.3, 45)]),
    # Boats on the river and booster streets that rush vehicles across the fords.
    43: dict(style='grass', river=(-1.3, -0.3), roads=[road('h', 1.4, 2, two_way=True), road('v', -1.1, 1), road('v', 1.1, 1)],
             lanes=[lane('up', 1, 0, 1, boosterCar=True, boostAmt=350), lane('down', 2, 0, -1, boosterCar=True, boostAmt=-350),
                    lane('left', 0, 0.5, -1), lane('right', 0, -0.5, 1)],
             pairs='crossing', boats=[boat('right', -3.0, -0.8), boat('right', -12.0, -0.8)]),
    # Desert crossroads: both streets turn their vehicles when tapped, over two avenues.
    44: dict(style='desert', roads=[road('h', 1.2, 2, two_way=True), road('h', -1.4, 1), road('v', -1.3, 1), road('v', 1.3, 1)],
             lanes=[lane('up', 2, 0, 1, turningCar=True, turnAmt=0, flipTurnVelocity=True, forceGoalType='right', goal=2.3),
                    lane('down', 3, 0, -1, turningCar=True, turnAmt=180, flipTurnVelocity=True, forceGoalType='left', goal=-2.3),
                    lane('left', 0, 0.5, -1), lane('right', 0, -0.5, 1), lane('right2', 1, 0, 1)],
             pairs='crossing', opposites={'right': ['right2'], 'right2': ['right']}),
    # A lake crossed by a causeway and two bridges in the rain, boats sailing through under them.
    45: dict(style='water', weather='rain', roads=[road('h', 1.2, 2, two_way=True, bridge=True), road('v', -1.2, 1, bridge=True),
                                   road('v', 1.2, 1, bridge=True)],
             lanes=[lane('left', 0, 0.5, -1), lane('right', 0, -0.5, 1), lane('down', 1, 0, -1), lane('up', 2, 0, 1)],
             pairs='crossing', boats=[boat('right', -3.0, -1.4), boat('right', -11.0, -1.4)]),
    # A winter avenue with one turning street through it; the snow ices every lane.
    47: dict(style='snow', weather='snow', roads=[road('h', 0.2, 4, two_way=True, iced=True), road('v', -0.9, 1), road('v', 0.9, 1)],
             lanes=[lane('leftTop', 0, 1.5, -1, icedRoad=True), lane('leftBottom', 0, 0.5, -1, icedRoad=True),
                    lane('rightTop', 0, -0.5, 1, icedRoad=True), lane('rightBottom', 0, -1.5, 1, icedRoad=True),
                    lane('up', 1, 0, 1, turningCar=True, turnAmt=0, flipTurnVelocity=True, forceGoalType='right', goal=2.3),
                    lane('down', 2, 0, -1)],
             modifiers={'leftTop': 0.2, 'rightBottom': 0.2}, pairs='crossing'),
    # Rush hour: two avenues, two streets, four crossings and quick sends.
    48: dict(style='grass', sendSpeedOverride=0.22,
             roads=[road('h', 1.5, 2, two_way=True), road('h', -1.5, 2, two_way=True), road('v', -1.2, 1), road('v', 1.2, 1)],
             lanes=[lane('left25-0', 0, 0.5, -1), lane('right25-0', 0, -0.5, 1), lane('left25-1', 1, 0.5, -1),
                    lane('right25-1', 1, -0.5, 1), lane('up', 3, 0, 1), lane('down', 2, 0, -1)],
             modifiers={'up': 0.2, 'down': 0.2}, pairs='crossing',
             opposites={'left25-0': ['left25-1'], 'left25-1': ['left25-0'],
                        'right25-0': ['right25-1'], 'right25-1': ['right25-0']}),
    # A desert pass: the railway under a booster street and a turning street with oil spilt past its turn.
    46: dict(style='desert', railway=-0.6, roads=[road('h', 1.4, 2, two_way=True), road('v', -1.0, 1), road('v', 1.0, 1)],
             lanes=[lane('up', 1, 0, 1, boosterCar=True, boostAmt=350),
                    lane('down', 2, 0, -1, turningCar=True, turnAmt=180, flipTurnVelocity=True, forceGoalType='left', goal=-2.3),
                    lane('left', 0, 0.5, -1), lane('right', 0, -0.5, 1)],
             pairs='crossing', statics=[static('oil', 1.0, 0.25)],
             trains=[train('left', 1, 16.0, speedMod=0.6), train('right', -1, -20.0, speedMod=0.8, danger2=True)]),
}

# The boards that fill out the play order (their roads, rails, rivers and hazards in lw()).
BOARDS.update({
    # An avenue and one one-way street: a single crossing, three lanes.
    2: dict(style='grass', roads=[road('h', lw(1), 2, two_way=True), road('v', 0.0, 1)],
            lanes=[lane('left', 0, 0.5, -1), lane('right', 0, -0.5, 1), lane('up', 1, 0, 1)],
            modifiers={'right': 0.19, 'up': 1.22}, pairs='crossing'),
    # Three one-way streets across an avenue.
    4: dict(style='grass', roads=[road('h', lw(1), 2, two_way=True), road('v', lw(-2), 1), road('v', 0.0, 1),
                                  road('v', lw(2), 1)],
            lanes=[lane('left', 0, 0.5, -1), lane('right', 0, -0.5, 1), lane('down', 1, 0, -1), lane('up', 2, 0, 1),
                   lane('down2', 3, 0, -1)],
            modifiers={'down2': 0.7, 'right': 0.41, 'up': 1.34, 'left': 0.24, 'down': 0.4},
            pairs='crossing', opposites={'left': ['right'], 'right': ['left']}),
    # Two one-way roads of two lanes each: four crossings in one square.
    9: dict(style='grass', roads=[road('h', lw(1), 2), road('v', 0.0, 2)],
            lanes=[lane('rightTop', 0, 0.5, 1), lane('rightBottom', 0, -0.5, 1), lane('upLeft', 1, -0.5, 1),
                   lane('upRight', 1, 0.5, 1)],
            modifiers={'rightBottom': 0.9, 'upLeft': 0.9},
            pairs='crossing', opposites={'rightTop': ['rightBottom'], 'rightBottom': ['rightTop'],
                                         'upLeft': ['upRight'], 'upRight': ['upLeft']}),
    # A grid of one-way streets: four crossings, each lane meets one near and one far.
    5: dict(style='grass', roads=[road('h', lw(2), 1), road('h', lw(-2.5), 1), road('v', lw(-2), 1), road('v', lw(2), 1)],
            lanes=[lane('left', 0, 0, -1), lane('right', 1, 0, 1), lane('down', 3, 0, -1), lane('up', 2, 0, 1, goal=2.4)],
            modifiers={'left': 0.55, 'down': 0.58, 'up': 1.24}, pairs='crossing'),
    # Ice alone: the avenue is frozen, the street is dry.
    6: dict(style='grass', roads=[road('h', lw(1), 2, two_way=True, iced=True), road('v', 0.0, 2, two_way=True)],
            lanes=[lane('left', 0, 0.5, -1, icedRoad=True), lane('right', 0, -0.5, 1, icedRoad=True),
                   lane('up', 1, 0.5, 1), lane('down', 1, -0.5, -1)],
            modifiers={'left': 0.74, 'up': 0.64, 'down': 0.84}, pairs='crossing'),
    # Weather alone: two crossings in the rain.
    7: dict(style='grass', weather='rain', roads=[road('h', lw(0.5), 2, two_way=True), road('v', lw(-2), 1),
                                                  road('v', lw(2), 1)],
            lanes=[lane('left', 0, 0.5, -1), lane('right', 0, -0.5, 1), lane('down', 1, 0, -1), lane('up', 2, 0, 1)],
            pairs='crossing'),
    # Turning alone: northbound vehicles score only when turned east onto the avenue.
    11: dict(style='grass', roads=[road('h', lw(1.5), 2, two_way=True), road('v', lw(-1.5), 1), road('v', lw(1.5), 1)],
             lanes=[lane('up', 1, 0, 1, turningCar=True, turnAmt=0, flipTurnVelocity=True, forceGoalType='right', goal=2.3),
                    lane('left', 0, 0.5, -1), lane('down', 2, 0, -1), lane('right', 0, -0.5, 1)],
             modifiers={'up': 0.63, 'down': 0.95, 'right': 1.08}, pairs='crossing'),
    # An obstacle: the southbound street is closed past the avenue, so its vehicles turn west.
    12: dict(style='grass', roads=[road('h', 0.0, 2, two_way=True), road('v', lw(-1.5), 1), road('v', lw(1.5), 1)],
             lanes=[lane('up', 1, 0, 1),
                    lane('down', 2, 0, -1, turningCar=True, turnAmt=180, flipTurnVelocity=True, forceGoalType='left', goal=-2.3),
                    lane('left', 0, 0.5, -1), lane('right', 0, -0.5, 1)],
             pairs='crossing', statics=[static('roadblock', lw(1.5), lw(-2.5))]),
    # Boosters between two avenues: a tap rushes a northbound vehicle through both.
    13: dict(style='grass', roads=[road('h', lw(1.5), 2, two_way=True), road('h', lw(-1.5), 1), road('v', 0.0, 1)],
             lanes=[lane('up', 2, 0, 1, boosterCar=True, boostAmt=400, goal=2.4), lane('left', 0, 0.5, -1),
                    lane('right', 0, -0.5, 1), lane('right2', 1, 0, 1)],
             modifiers={'up': 1.38, 'right': 0.17, 'right2': 0.96},
             pairs='crossing', opposites={'right': ['right2'], 'right2': ['right']}),
    # A single railway: one westbound train across a two-way street.
    14: dict(style='grass', railway=lw(1.5), roads=[road('v', 0.0, 2, two_way=True), road('h', lw(-1), 2, two_way=True)],
             lanes=[lane('up', 0, 0.5, 1, goal=2.4), lane('down', 0, -0.5, -1), lane('left', 1, 0.5, -1),
                    lane('right', 1, -0.5, 1)],
             pairs='crossing', trains=[train('left', 1, 16.0, speedMod=0.6)]),
    # A river: boats sail through the streets' fords.
    15: dict(style='grass', river=(lw(-2), 0.0), roads=[road('h', lw(1.5), 2, two_way=True), road('v', lw(-1.5), 1),
                                                      road('v', lw(1.5), 1)],
             lanes=[lane('up', 1, 0, 1, goal=2.4), lane('left', 0, 0.5, -1), lane('down', 2, 0, -1), lane('right', 0, -0.5, 1)],
             pairs='crossing', boats=[boat('right', -3.0, lw(-1)), boat('right', -13.0, lw(-1))]),
    # A spinner: one barrier sweeps both streets below the avenue.
    17: dict(style='grass', roads=[road('h', lw(1.5), 2, two_way=True), road('v', lw(-1.5), 1), road('v', lw(1.5), 1)],
             lanes=[lane('left', 0, 0.5, -1), lane('right', 0, -0.5, 1), lane('down', 2, 0, -1), lane('up', 1, 0, 1, goal=2.4)],
             modifiers={'down': 0.95, 'right': 1.08, 'up': 0.63}, pairs='crossing', spinners=[spinner(0.0, lw(-2))]),
    # Ice and a train: braked vehicles slide on the frozen avenue; the street crosses the railway.
    18: dict(style='snow', railway=lw(-2.5), roads=[road('h', lw(1.5), 2, two_way=True, iced=True), road('v', 0.0, 2, two_way=True)],
             lanes=[lane('up', 1, 0.5, 1, goal=2.4), lane('down', 1, -0.5, -1), lane('left', 0, 0.5, -1, icedRoad=True),
                    lane('right', 0, -0.5, 1, icedRoad=True)],
             modifiers={'up': 0.78, 'down': 0.65, 'left': 0.78},
             pairs='crossing', trains=[train('left', 1, 14.0, speedMod=0.5)]),
    # Boats and a turning street: northbound vehicles ford the river and turn east onto the avenue.
    19: dict(style='grass', river=(lw(-3), lw(-1.5)), roads=[road('h', lw(1.5), 2, two_way=True), road('v', lw(-1.5), 1),
                                                           road('v', lw(1.5), 1)],
             lanes=[lane('up', 1, 0, 1, turningCar=True, turnAmt=0, flipTurnVelocity=True, forceGoalType='right', goal=2.3),
                    lane('left', 0, 0.5, -1), lane('down', 2, 0, -1), lane('right', 0, -0.5, 1)],
             pairs='crossing', boats=[boat('right', -3.0, lw(-2.25)), boat('right', -13.0, lw(-2.25))]),
    # Boosters under a spinner: a push carries a vehicle past the barrier's sweep.
    30: dict(style='grass', roads=[road('h', lw(1.5), 2, two_way=True), road('v', 0.0, 2, two_way=True)],
             lanes=[lane('up', 1, 0.5, 1, boosterCar=True, boostAmt=400, goal=2.4),
                    lane('down', 1, -0.5, -1, boosterCar=True, boostAmt=-400), lane('left', 0, 0.5, -1), lane('right', 0, -0.5, 1)],
             modifiers={'up': 0.78, 'down': 0.65, 'left': 0.78}, pairs='crossing', spinners=[spinner(lw(-3.25), lw(-4.5))]),
    # Rain and a train over two streets and an avenue.
    20: dict(style='grass', weather='rain', railway=lw(1.5), roads=[road('h', lw(-2), 2, two_way=True), road('v', lw(-2), 1),
                                                                    road('v', lw(2), 1)],
             lanes=[lane('up', 1, 0, 1, goal=2.4), lane('down', 2, 0, -1), lane('left', 0, 0.5, -1), lane('right', 0, -0.5, 1)],
             pairs='crossing', trains=[train('right', -1, -14.85, speedMod=0.7)]),
    # Ice and a spinner: braked vehicles slide on the frozen avenue, a barrier sweeps the street below it.
    35: dict(style='snow', roads=[road('h', lw(1.5), 2, two_way=True, iced=True), road('v', 0.0, 2, two_way=True)],
             lanes=[lane('left', 0, 0.5, -1, icedRoad=True), lane('right', 0, -0.5, 1, icedRoad=True),
                    lane('up', 1, 0.5, 1, goal=2.4), lane('down', 1, -0.5, -1)],
             modifiers={'down': 0.65, 'left': 0.78, 'up': 0.78}, pairs='crossing', spinners=[spinner(lw(2.6), lw(-3))]),
    # Fast traffic on a four-lane avenue; the turning street ends in an open manhole just past it,
    # and the eastbound lanes run quick enough that a vehicle turned onto them keeps its distance.
    23: dict(style='grass', sendSpeedOverride=0.2,
             roads=[road('h', 0.0, 4, two_way=True), road('v', lw(-2), 1), road('v', lw(2), 1)],
             lanes=[lane('leftTop', 0, 1.5, -1), lane('leftBottom', 0, 0.5, -1), lane('rightTop', 0, -0.5, 1),
                    lane('rightBottom', 0, -1.5, 1),
                    lane('up', 1, 0, 1, turningCar=True, turnAmt=0, flipTurnVelocity=True, forceGoalType='right', goal=2.3),
                    lane('down', 2, 0, -1)],
             modifiers={'rightTop': 0.8, 'rightBottom': 0.8},
             pairs='crossing', statics=[static('manhole', lw(-2), lw(2) + 0.45)]),
    # A boat and a booster: a booster street and two plain ones ford the river.
    25: dict(style='grass', river=(lw(-2.5), lw(-1)), roads=[road('h', lw(1.5), 2, two_way=True), road('v', lw(-2), 1),
                                                           road('v', 0.0, 1), road('v', lw(2), 1)],
             lanes=[lane('up', 1, 0, 1, boosterCar=True, boostAmt=350, goal=2.4), lane('up2', 2, 0, 1, goal=2.4),
                    lane('down', 3, 0, -1), lane('left', 0, 0.5, -1), lane('right', 0, -0.5, 1)],
             modifiers={'up': 0.49, 'right': 0.19, 'up2': 1.41},
             pairs='crossing', boats=[boat('right', -3.0, lw(-1.75))]),
    # Trains and a turning street with oil spilt past its turn.
    37: dict(style='desert', railway=lw(-2), roads=[road('h', lw(1.5), 2, two_way=True), road('v', lw(-1.5), 1), road('v', lw(1.5), 1)],
             lanes=[lane('up', 1, 0, 1, turningCar=True, turnAmt=0, flipTurnVelocity=True, forceGoalType='right', goal=2.3),
                    lane('down', 2, 0, -1), lane('left', 0, 0.5, -1), lane('right', 0, -0.5, 1)],
             pairs='crossing', statics=[static('oil', lw(-1.5), lw(2.5) + 0.4)],
             trains=[train('right', -1, -14.85, speedMod=0.7), train('left', 1, 20.0, speedMod=0.5, danger2=True)]),
    # Ice, a boat and rain: a frozen avenue above the river.
    27: dict(style='grass', weather='rain', river=(lw(-3), lw(-1.5)),
             roads=[road('h', lw(1.5), 2, two_way=True, iced=True), road('v', lw(-1.5), 1), road('v', lw(1.5), 1)],
             lanes=[lane('left', 0, 0.5, -1, icedRoad=True), lane('right', 0, -0.5, 1, icedRoad=True), lane('up', 1, 0, 1, goal=2.4),
                    lane('down', 2, 0, -1)],
             pairs='crossing', boats=[boat('right', -3.0, lw(-2.25))]),
    # A double railway above an avenue, a spinner by the street below it.
    29: dict(style='grass', railway=lw(1.5), roads=[road('v', 0.0, 2, two_way=True), road('h', lw(-1), 2, two_way=True)],
             lanes=[lane('up', 0, 0.5, 1, goal=2.4), lane('down', 0, -0.5, -1), lane('left', 1, 0.5, -1), lane('right', 1, -0.5, 1)],
             modifiers={'up': 0.84, 'right': 0.74, 'down': 0.64}, pairs='crossing', spinners=[spinner(lw(2.6), lw(-4.5))],
             trains=[train('right', -1, -14.85, speedMod=0.8), train('left', 1, 20.0, speedMod=0.6, danger2=True)]),
    # A winter turning board: every vehicle turns when tapped, on ice, or drives on into an open manhole.
    31: dict(style='snow', weather='snow', turningLevel=True, forceCollision=False,
             roads=[road('h', lw(1.5), 2, two_way=True, iced=True), road('h', lw(-2), 2, two_way=True, iced=True),
                    road('v', lw(-2), 1, iced=True), road('v', lw(2), 1, iced=True)],
             lanes=[lane('up', 2, 0, 1, icedRoad=True, turnAmt=0, flipTurnVelocity=True, forceGoalType='right', goal=2.3),
                    lane('down', 3, 0, -1, icedRoad=True, turnAmt=180, flipTurnVelocity=True, forceGoalType='left', goal=-2.3)],
             statics=[static('manhole', lw(-2), lw(2.5) + 0.35), static('manhole', lw(2), 0.0)]),
    # Rush hour over the railway: two avenues, two streets, a train between them and quick sends.
    34: dict(style='grass', sendSpeedOverride=0.2, railway=lw(-0.75),
             roads=[road('h', lw(1.5), 2, two_way=True), road('h', lw(-3), 2, two_way=True), road('v', lw(-2), 1),
                    road('v', lw(2), 1)],
             lanes=[lane('left25-0', 0, 0.5, -1), lane('right25-0', 0, -0.5, 1), lane('left25-1', 1, 0.5, -1),
                    lane('right25-1', 1, -0.5, 1), lane('up', 3, 0, 1, goal=2.4), lane('down', 2, 0, -1, goal=-3.4)],
             pairs='crossing', trains=[train('left', 1, 16.0, speedMod=0.6)],
             opposites={'left25-0': ['left25-1'], 'left25-1': ['left25-0'],
                        'right25-0': ['right25-1'], 'right25-1': ['right25-0']}),
})

# Each board brings one idea (a crossing more, a pair of lanes, ice, weather, turning, a hole, an
# obstacle, boosters, a train, boats, a spinner) before later boards combine them.
PLAY_ORDER = [1, 2, 3, 4, 10, 9, 8, 5, 28, 33, 6, 16, 38, 7, 11, 21, 12, 22, 24, 13, 14, 36, 26, 15, 40, 17, 32,
              39, 18, 19, 30, 20, 35, 23, 25, 37, 27, 29, 31, 34]
EXCLUSIVE = [41, 42, 43, 44, 45, 46, 47, 48]
