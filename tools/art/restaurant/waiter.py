"""The waiter, with the origin on the floor between his feet.

`turn` says where he looks: -1 is the left of the picture, 0 straight at or away from the player.
`stride` swings from -1 to 1 and back as he walks.
"""

from restaurant.curves import mirrored
from restaurant.palette import CREAM, DARK, INDIGO, RED, SHADOW
from shapes import circle, ellipse, group, path, place, rect, shade, stroke

SKIN = "#eebb8e"
HAIR = "#2a1c1a"
TROUSERS = "#2f2a35"
APRON = "#f7f0e2"


def facing(turn, stride, carrying, away=False):
    """Seen from the front, or from behind when `away`. The dish goes on the side to which he turns."""
    side = 1 if turn > 0 else -1
    legs = [_leg(15 * leg, 15 * leg, 9 * max(stride * leg, 0), 4 * turn) for leg in (-1, 1)]
    dish_arm = _carrying_arm(side) if carrying else _hanging_arm(32 * side, 44 * side, 8 * stride)
    body = group(
        dish_arm,
        _hanging_arm(-32 * side, -44 * side, -8 * stride),
        _back() if away else _front(turn),
        place(_back_of_head(turn) if away else _head(turn), y=-202),
    )
    return _shadow() + group(*legs) + place(body, y=-4 * abs(stride))


def profile(stride, carrying):
    """Seen from the side, going left."""
    far_arm = _carrying_arm(-1) if carrying else _hanging_arm(0, 26 * stride, -4 * abs(stride))
    body = group(
        far_arm,
        rect(-26, -160, 52, 88, RED, radius=20),
        path("M-28,-100H8L2,-44H-33Z", APRON),
        rect(-28, -104, 55, 12, INDIGO, radius=4),
        stroke("M-12,-156L-22,-108", CREAM, 8),
        _hanging_arm(4, 4 - 26 * stride, -4 * abs(stride)),
        place(_head(-1.6), y=-202),
    )
    legs = _leg(2, -26 * stride, 6 * max(-stride, 0), -7) + _leg(2, 26 * stride, 6 * max(stride, 0), -7)
    return _shadow() + legs + place(body, y=-4 * (1 - abs(stride)))


def _shadow():
    return ellipse(0, -3, 48, 11, SHADOW, opacity=0.28)


def _leg(hip_x, foot_x, lift, toe):
    leg = stroke(f"M{hip_x},-78L{foot_x:.1f},{-18 - lift:.1f}", TROUSERS, 24)
    return leg + ellipse(foot_x + toe, -8 - lift, 16, 9, SHADOW)


def _hanging_arm(shoulder_x, hand_x, swing):
    elbow_x = (shoulder_x + 2 * hand_x) / 3
    sleeve = stroke(f"M{shoulder_x},-144L{elbow_x:.1f},{-112 + swing:.1f}", shade(RED, 0.14), 22)
    return circle(hand_x, -93 + swing, 10, SKIN) + sleeve


def _carrying_arm(side):
    arm = stroke("M50,-116L66,-130", SKIN, 14) + stroke("M24,-144L46,-118", shade(RED, 0.14), 22)
    towel = path("M55,-126L70,-132L72,-98L57,-94Z", "#ffffff") + stroke("M59,-102L70,-105", INDIGO, 2.5)
    return place(arm, towel, ellipse(68, -135, 13, 7, SKIN), scale=(side, 1))


def _front(turn):
    lapels = path("M-13,-160L0,-134L13,-160Z", SKIN) + stroke("M-15,-157L4,-124M15,-157L-8,-108", CREAM, 8)
    apron = path("M-29,-98H29L33,-44H-33Z", APRON) + circle(0, -70, 10, "none", stroke=RED, stroke_width=4)
    belt = rect(-36, -104, 72, 12, INDIGO, radius=4)
    return rect(-35, -160, 70, 88, RED, radius=20) + place(lapels, apron, x=5 * turn) + belt


def _back():
    crest = circle(0, -130, 14, CREAM) + circle(0, -130, 7, RED)
    bow = mirrored(path("M0,-98L18,-108V-88Z", INDIGO), stroke("M2,-96L10,-72", INDIGO, 5))
    return rect(-35, -160, 70, 88, RED, radius=20) + crest + rect(-36, -104, 72, 12, INDIGO, radius=4) + bow


def _hair_and_band(knot_x):
    tufts = "M-47,-14Q-52,-44 -30,-48L-26,-57L-12,-52L0,-60L10,-52L26,-57L29,-47Q52,-44 47,-14Z"
    band = path("M-48,-26Q0,-38 48,-26V-13Q0,-25 -48,-13Z", "#ffffff")
    knot = place(ellipse(9, -7, 10, 5, "#ffffff"), ellipse(9, 4, 10, 5, APRON), x=knot_x, y=-20, angle=-10)
    return path(tufts, HAIR) + band + knot


def _head(turn):
    eye = ellipse(16, 4, 4.5, 6.5, DARK) + circle(15, 1.5, 1.6, "#ffffff")
    brow = stroke("M10,-9Q16,-12 22,-8", HAIR, 3)
    cheek = ellipse(26, 17, 7, 4.5, "#f08a70", opacity=0.55)
    smile = path("M-10,21Q0,35 10,21Z", "#8c2f25") + stroke("M-2,13Q0,15 3,13", shade(SKIN), 2.5)
    ears = "".join(circle(side * (46 - 9 * abs(turn)), 6, 8, shade(SKIN, 0.08)) for side in (-1, 1))
    nape = place(path("M46,-16Q50,14 36,30Q34,4 22,-18Z", HAIR), scale=(-1 if turn > 0 else 1, 1))
    return group(
        ears,
        ellipse(0, 0, 46, 45, SKIN),
        nape if turn else "",
        place(mirrored(eye, brow, cheek), smile, x=11 * turn, scale=(1 - 0.14 * abs(turn), 1)),
        _hair_and_band(44),
        circle(14 * turn, -25, 5, RED),
    )


def _back_of_head(turn):
    ears = mirrored(circle(46, 6, 8, shade(SKIN, 0.08)))
    hair = ellipse(-4 * turn, -4, 45, 41, HAIR) + _hair_and_band(-16 * turn)
    return ears + ellipse(0, 0, 46, 45, SKIN) + hair
