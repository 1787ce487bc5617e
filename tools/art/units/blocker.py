"""The blocker, a wall of cactus, and the plump little cactus that raises it."""

from shapes import circle, lighten, place, rect, shade, stroke

from .faces import friendly_face
from .parts import GOLD, LEAF_INK, around, ball, inked, limb, mound, outline, sparkles
from .rig import Pose, UnitSheet, keyed, loop, posed, shadow, wave

CACTUS = "#46b98a"
BLOSSOM = "#b98cff"
PLANT_ASIDE = 60  # the wall rises almost on the plant's own spot, so the plant is drawn beside it

BREATHE = loop(10, lambda t: Pose(time=t, squash=0.025 * wave(t), arm=6 * wave(t),
                                  mood="blink" if t > 0.85 else "plain"))
EAGER = loop(6, lambda t: Pose(time=t, squash=0.08 * wave(t), arm=25 + 20 * wave(t), mood="keen"))
RISE = keyed(squash=[0.3, 0.1, -0.12, -0.06, 0.08, 0], size=[0.3, 0.65, 1, 1, 1, 1], mood="laugh")


def _spines(*spots):
    return "".join(stroke(outline("M{} {}l-3 -4m3 4l3 -4", x, y), "#f4ffe0", 1.6) for x, y in spots)


def _blossom(x, y, radius):
    petals = (circle(x + dx, y + dy, radius * 0.7, BLOSSOM, **inked(shade(BLOSSOM, 0.5), 1.5))
              for dx, dy, _ in around(5, radius))
    return "".join(petals) + circle(x, y, radius * 0.6, GOLD)


def _column(x, width, height, colour):
    return (
        rect(x - width / 2, -height, width, height, shade(colour, 0.15), width / 2.1, **inked(LEAF_INK))
        + rect(x - width * 0.3, -height + 3, width * 0.72, height - 8, colour, width / 2.8)
        + stroke(outline("M{} {}v12", x + width * 0.22, -height + 12), lighten(colour, 0.45), 3)
        + _spines(*((x + (-1) ** row * width * 0.2, -14 - 15 * row) for row in range(int(height / 30))))
    )


def _wall(pose):
    side = shade(CACTUS, 0.12)
    columns = _column(-27, 28, 84 + pose.arm * 0.3, side) + _column(27, 28, 96 - pose.arm * 0.3, side)
    middle = _column(0, 44, 122, CACTUS) + friendly_face(pose.mood, -1, -86, 0.95) + _blossom(9, -121, 6)
    return shadow(48) + posed(pose, columns, middle) + mound(92)


def _plant(pose):
    arms = (place(limb("M0 0H14Q20 0 20 -7V-14", CACTUS, 10, LEAF_INK), x=side * 22, y=-26,
                  angle=-side * pose.arm * 0.6, scale=(side, 1)) for side in (-1, 1))
    body = ball(0, -34, 30, 32, CACTUS, LEAF_INK) + _spines((-19, -46), (20, -50), (-14, -12), (14, -11))
    figure = posed(pose, *arms, body, friendly_face(pose.mood, 0, -37), _blossom(0, -69, 8))
    return shadow(36) + figure + mound(62)


def save_sheets():
    wall = UnitSheet("blocker", 110, 162)
    wall.clip("idle", [_wall(pose) for pose in BREATHE], loops=True, fps=6)
    wall.clip("spawn", [_wall(pose) for pose in RISE])
    wall.save()

    plant = UnitSheet("blocker_plant", 120, 112, aside=PLANT_ASIDE)
    plant.clip("idle", [_plant(pose) for pose in BREATHE], loops=True, fps=6)
    plant.clip("ready", [_plant(pose) + sparkles(pose.time, 52, -48) for pose in EAGER], loops=True, fps=10)
    plant.save()
