"""The room and its furniture, in the pixels of a 1280 by 720 screen.

The places of seats and stations are those of src/restaurant/scenes/FloorPlan.h.
"""

from restaurant.palette import CREAM, DARK, GOLD, INDIGO, IRON, PALE_WOOD, RED, SHADOW, STEEL, WOOD
from shapes import circle, ellipse, group, lighten, linear_gradient, mix, path, place, radial_gradient
from shapes import rect, shade, stroke

WIDTH, HEIGHT = 1280, 720
SEAT_XS = [165 + 190 * index for index in range(6)]
STATION_XS = [94 + 156 * index for index in range(8)]
STATION_Y = 615
FLOOR_Y = 368
COUNTER_HEIGHT = 128

GRADIENTS = (
    radial_gradient("glow", (0, "#ffb85c", 0.55), (1, "#ffb85c", 0)),
    radial_gradient("lantern", (0, "#ffb066"), (1, RED)),
    linear_gradient("paper", (0, "#4f6660"), (1, "#8a9a80")),
    linear_gradient("cast_shadow", (0, SHADOW, 0.5), (1, SHADOW, 0)),
    linear_gradient("counter_top", (0, "#cf9454"), (1, PALE_WOOD)),
    linear_gradient("griddle", (0, "#2c2d34"), (1, "#50535d")),
)


def backdrop():
    covered = [place(covered_station(), x=x, y=STATION_Y) for x in STATION_XS]
    plinth = rect(0, STATION_Y - 20, WIDTH, HEIGHT, mix(DARK, SHADOW, 0.5))
    return _wall() + _floor() + place(_pantry(), x=62, y=500) + plinth + group(*covered)


def _wall():
    screens = [place(_screen(), x=x) for x in SEAT_XS]
    lanterns = [place(_lantern(), x=x, y=108) for x in range(70, WIDTH, 190)]
    chairs = [place(_chair(), x=x) for x in SEAT_XS]
    beam = rect(0, 0, WIDTH, 58, DARK) + rect(0, 54, WIDTH, 6, mix(DARK, SHADOW, 0.6))
    return rect(0, 0, WIDTH, FLOOR_Y, "#4c2e1d") + group(*screens, *lanterns, *chairs) + beam


def _screen():
    lattice = "".join(f"M{x},72V250" for x in (-24, 24)) + "".join(f"M-72,{y}H72" for y in (112, 152, 192))
    paper = rect(-72, 72, 144, 180, "url(#paper)", stroke=DARK, stroke_width=6)
    return paper + stroke(lattice, "#44463a", 3, opacity=0.7)


def _lantern():
    ribs = "".join(f"M{-w},{y}Q0,{y + 5} {w},{y}" for y, w in ((-17, 17), (-6, 22), (6, 22), (16, 17)))
    return group(
        circle(0, 0, 84, "url(#glow)"),
        stroke("M0,-52V-28", SHADOW, 3),
        ellipse(0, 0, 23, 29, "url(#lantern)"),
        stroke(ribs, "#b93622", 1.3, opacity=0.6),
        rect(-11, -32, 22, 7, SHADOW, radius=2),
        rect(-11, 25, 22, 7, SHADOW, radius=2),
        stroke("M0,33V48", mix(GOLD, WOOD, 0.5), 4),
    )


def _chair():
    return rect(-46, 186, 92, 70, DARK, radius=18) + rect(-38, 194, 76, 60, "#7d2c22", radius=12)


def _floor():
    boards = []
    for row, y in enumerate(range(FLOOR_Y, STATION_Y, 38)):
        for column, x in enumerate(range(-(row * 97 % 240), WIDTH, 240)):
            tone = mix("#7a4c2c", "#8a5934", (row * 5 + column * 3) % 4 / 3)
            boards.append(rect(x, y, 240, 38, tone, stroke="#653d23", stroke_width=2))
    return group(*boards, rect(0, FLOOR_Y, WIDTH, 60, "url(#cast_shadow)"))


def _pantry():
    """A barrel and bamboo, across the floor from the sink."""
    leaf = path("M0,0Q14,-9 34,0Q14,7 0,0Z", "#5d9140")
    joints = ((-12, -104, -150), (-12, -84, 170), (4, -122, -50), (4, -100, -160), (18, -92, -24))
    leaves = [place(leaf, x=x, y=y, angle=angle) for x, y, angle in joints]
    return group(
        ellipse(0, 2, 50, 12, SHADOW, opacity=0.3),
        stroke("M-12,-50V-112M4,-50V-128M18,-50V-98", "#77a84c", 7),
        *leaves,
        path("M-36,-56Q-46,-26 -34,2Q0,12 34,2Q46,-26 36,-56Z", mix(WOOD, DARK, 0.15)),
        path("M-36,-56Q0,-44 36,-56Q0,-62 -36,-56Z", DARK),
        stroke("M-39,-42Q0,-30 39,-42M-37,-10Q0,2 37,-10", DARK, 4),
    )


def counter():
    grain = "".join(f"M{x},{12 + x * 7 % 44}h{70 + x % 60}" for x in range(20, WIDTH, 83))
    slats = "".join(f"M{x},82V120" for x in range(10, WIDTH, 20))
    mats = [rect(x - 68, 8, 136, 52, "#b9773f", radius=8, opacity=0.45) for x in SEAT_XS]
    cruets = [place(_cruet(), x=x + 95, y=30) for x in SEAT_XS[:-1]]
    return group(
        rect(0, 70, WIDTH, 56, "#5d3822"),
        stroke(slats, DARK, 3),
        rect(0, 78, WIDTH, 24, "url(#cast_shadow)"),
        rect(0, 120, WIDTH, 8, DARK),
        rect(0, 0, WIDTH, 70, "url(#counter_top)"),
        stroke(grain, WOOD, 1.5, opacity=0.35),
        rect(0, 68, WIDTH, 12, WOOD),
        rect(0, 67, WIDTH, 2.5, lighten(PALE_WOOD, 0.4)),
        *mats,
        *cruets,
    )


def _cruet():
    bottle = path("M-4,-18H4Q5,-10 9,-2Q10,6 0,6Q-10,6 -9,-2Q-5,-10 -4,-18Z", "#4a2416")
    return ellipse(0, 5, 12, 4, SHADOW, opacity=0.2) + bottle + rect(-5, -23, 10, 7, RED, radius=2)


def _cabinet(wood):
    return rect(-74, 0, 148, 105, wood) + rect(-74, 0, 148, 8, SHADOW, opacity=0.25)


def covered_station():
    """A station that is not in use. The origin is the middle of its top's near edge."""
    lid = path("M-66,-44H66L74,0H-74Z", "#6b4328") + rect(-16, -27, 32, 7, DARK, radius=3)
    doors = [rect(x, 16, 62, 78, "#432819", radius=4) for x in (-65, 3)]
    return _cabinet("#54331f") + lid + group(*doors) + circle(-11, 54, 3, WOOD) + circle(11, 54, 3, WOOD)


def station(dish):
    cloth = path("M-68,4H68V98Q34,104 0,98Q-34,104 -68,98Z", dish.colour)
    return group(
        _cabinet(WOOD),
        cloth,
        circle(0, 35, 27, lighten(dish.colour, 0.75)),
        place(dish.piece(), y=43, scale=0.74),
        rect(-64, 65, 128, 30, CREAM, radius=9),
        path("M-66,-45H66L75,0V5H-75V0Z", STEEL),
        path("M-61,-40H61L68,-5H-68Z", "url(#griddle)"),
        stroke("M-46,-12L-36,-33M-34,-12L-28,-25", "#ffffff", 3, opacity=0.12),
    )


def sink():
    """About the middle of its basin."""
    suds = ((-36, 6, 8), (-25, 10, 6), (34, -4, 6), (40, 5, 7))
    return group(
        ellipse(0, 82, 62, 10, SHADOW, opacity=0.3),
        rect(-56, 18, 112, 64, INDIGO, radius=6),
        stroke("M-42,52q10,-10 21,0t21,0t21,0t21,0M-42,66q10,-10 21,0t21,0t21,0t21,0", "#8fc6ee", 3.5),
        rect(-60, -26, 120, 58, shade(STEEL, 0.2), radius=10),
        rect(-60, -30, 120, 55, lighten(STEEL, 0.4), radius=10),
        rect(-50, -20, 100, 37, "#3d8fc9", radius=12),
        rect(-50, -12, 100, 29, "#6cc0ee", radius=12),
        *(circle(x, y, size, "#ffffff") for x, y, size in suds),
        stroke("M22,-24V-50Q22,-62 8,-62T-6,-46", IRON, 10),
        stroke("M22,-24V-50Q22,-62 8,-62T-6,-46", lighten(STEEL, 0.4), 6),
        circle(38, -27, 5, RED),
    )
