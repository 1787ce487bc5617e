"""The chefs, who stand behind a griddle. The origin is the middle of the griddle's near edge."""

import math

from restaurant.curves import mirrored
from restaurant.palette import DARK, INDIGO, RED, STEEL
from shapes import circle, ellipse, group, path, place, rect, stroke

WHITES = "#fdfaf3"
FOLDS = "#ded6c8"
MORSELS = ("#f59a56", "#7cc04f", "#ffd95e", "#e5533c", "#fff6e0")


def chopping(phase):
    """Chops and sweeps from side to side. `phase` runs from 0 to 1 over one cycle."""
    beat = math.sin(2 * math.pi * phase)
    skin = "#e8b186"
    hands = [(-34 + 12 * beat, -44 - 9 * max(beat, 0)), (34 + 12 * beat, -44 - 9 * max(-beat, 0))]
    moustache = mirrored(path("M0,7Q10,3 15,11Q6,13 0,10Z", DARK))
    return _figure(skin, RED, moustache, 4 * beat) + _food(phase, 16) + _arms(skin, hands) + _steam(phase)


def tossing(phase):
    """Throws the food high over a flame."""
    beat = math.cos(2 * math.pi * phase)
    skin = "#b97c52"
    hands = [(-40, -52 + 14 * beat), (40, -52 + 14 * beat)]
    hair = mirrored(ellipse(25, 2, 7, 15, DARK))
    flame = place(_flame(), y=-14, scale=(1, 0.75 + 0.3 * math.sin(4 * math.pi * phase)))
    return _figure(skin, INDIGO, hair, 2 * beat) + flame + _arms(skin, hands) + _food(phase, 62)


def _figure(skin, scarf, feature, nod):
    coat = path("M-34,-44Q-36,-84 0,-84Q36,-84 34,-44Z", WHITES) + mirrored(circle(8, -58, 2.2, DARK))
    puffs = [circle(x, y, 14, WHITES) for x, y in ((-17, -40), (0, -46), (17, -40))]
    head = group(
        circle(0, 0, 25, skin),
        feature,
        mirrored(stroke("M6,-1Q10,-6 14,-1", DARK, 2.6), ellipse(16, 7, 4.5, 3, "#e8705a", opacity=0.5)),
        stroke("M-5,15Q0,19 5,15", "#8c2f25", 2.6),
        *puffs,
        rect(-22, -36, 44, 24, WHITES, radius=3),
        stroke("M-21,-19H21M-8,-24V-38M8,-24V-38", FOLDS, 2),
    )
    return coat + path("M-17,-82H17L0,-64Z", scarf) + place(head, y=-102, angle=nod)


def _arms(skin, hands):
    arms = []
    for (x, y), side in zip(hands, (-1, 1)):
        spatula = stroke("M0,0V12", DARK, 4) + path("M-6,12H6L9,28H-9Z", STEEL)
        arms.append(stroke(f"M{26 * side},-70L{x:.1f},{y - 5:.1f}", FOLDS, 15))
        arms.append(place(spatula, circle(0, 0, 7, skin), x=x, y=y, angle=32 * side))
    return group(*arms)


def _food(phase, height):
    pieces = []
    for index, colour in enumerate(MORSELS):
        flight = (phase + index / len(MORSELS)) % 1
        y = -16 - height * 4 * flight * (1 - flight)
        morsel = rect(-6, -4, 12, 8, colour, radius=3)
        pieces.append(place(morsel, x=(index - 2) * 10, y=y, angle=360 * flight))
    return group(*pieces)


def _steam(phase):
    rises = [((phase + offset) % 1, x) for offset, x in ((0, -52), (0.35, 54), (0.7, -44))]
    return "".join(circle(x, -30 - 60 * t, 5 + 8 * t, "#ffffff", opacity=0.55 * (1 - t)) for t, x in rises)


def _flame():
    tongues = "M-24,0Q-32,-20 -16,-34Q-14,-22 -8,-22Q-10,-44 4,-56Q4,-36 14,-28Q18,-32 18,-38Q34,-18 24,0Z"
    return path(tongues, "#ff8a2a") + place(path(tongues, "#ffd95e"), scale=0.55)
