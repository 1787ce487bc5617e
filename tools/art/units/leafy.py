"""The leafy plant: a bulb in a rosette of leaves with a spout to shoot from. It faces left."""

from dataclasses import replace

from shapes import ellipse, lighten, mix, path, place

from .faces import friendly_face
from .parts import DRY, LEAF, LEAF_INK, WATER, YOUNG_LEAF, ball, inked, leaf, limb, mound, outline, sparkles
from .rig import Pose, UnitSheet, keyed, loop, posed, shadow, wave, with_effect

STAGES = range(1, 5)
SPOUT = "#3fc1c9"
SPOUT_ANGLES = {1: (-35,), 2: (-35,), 3: (-48, -8), 4: (-58, -22, 14)}

IDLE = loop(10, lambda t: Pose(time=t, lean=2.5 * wave(t), squash=0.02 * wave(t, 2), arm=6 * wave(t, 1, 0.2),
                               mood="blink" if t > 0.85 else "plain"))
SPROUT = keyed(size=[0.15, 0.4, 0.75, 1.05, 1, 1], squash=[0.2, -0.1, -0.15, -0.05, 0.1, 0], mood="keen")
GROW = keyed(size=[0.78, 0.8, 1, 1.04, 1, 1], squash=[0.12, 0.2, -0.08, -0.05, 0.08, 0],
             arm=[0, -10, 22, 18, -5, 0], mood="laugh")
WILT = keyed(lean=[3, 8, 13, 16], squash=[0.04, 0.1, 0.16, 0.2], spent=[0.3, 0.6, 0.85, 1],
             arm=[-3, -6, -9, -11], mood="out")


def _spout(angle, length, colour):
    horn = outline("M-5 0Q-4 {} -11 {}H11Q4 {} 5 0Z", -length * 0.7, -length, -length * 0.7)
    mouth = ellipse(0, -length, 12, 5, lighten(colour, 0.4), **inked(LEAF_INK))
    water = ellipse(0, -length, 7, 2.4, WATER)
    return place(path(horn, colour, **inked(LEAF_INK)), mouth, water, angle=angle)


def _leafy(stage, pose):
    green, pale, spout = (mix(colour, DRY, pose.spent) for colour in (LEAF, YOUNG_LEAF, SPOUT))
    radius, neck = 17 + 4 * stage, 14 + 15 * stage
    rosette = (
        leaf(30 + 10 * stage - 3 * rank, side * (28 + 50 * (rank + 1) / (stage + 0.3) - pose.arm), green)
        for rank in range(stage)
        for side in (-1, 1)
    )
    spouts = [_spout(angle, radius + 13 + stage, spout) for angle in SPOUT_ANGLES[stage]]
    head = place(
        leaf(radius + 20, 48 - pose.arm, green),
        *spouts,
        ball(0, 0, radius + 2, radius, pale, LEAF_INK),
        friendly_face(pose.mood, -3, -2, radius / 25),
        y=-neck - radius * 0.6,
        angle=pose.lean * 1.5,
    )
    stalk = limb(outline("M0 -4Q7 {} 0 {}", -neck / 2, -neck), green, 6 + stage * 1.5, LEAF_INK)
    plant = posed(replace(pose, lean=0), place(*rosette, y=-6)) + posed(pose, stalk, head)
    return shadow(26 + 6 * stage) + plant + mound(40 + 7 * stage)


def save_sheets():
    sheet = UnitSheet("leafy", 130, 112)
    sheet.clip("0 spawn", [_leafy(1, pose) for pose in SPROUT])
    for stage in STAGES:
        sheet.set_box(110 + 20 * stage, 92 + 29 * stage, below=12)
        sheet.clip(f"{stage} idle", [_leafy(stage, pose) for pose in IDLE], loops=True, fps=8)
        growing = [_leafy(stage, pose) for pose in GROW]
        sparkling = with_effect(growing, lambda p: sparkles(p, 36 + 10 * stage, -30 - 14 * stage))
        sheet.clip(f"{stage} grow", sparkling)
        sheet.clip(f"{stage} wilted", [_leafy(stage, pose) for pose in WILT], fps=8)
    sheet.save()
