"""The flower: a thirsty bud that blooms when watered and then runs off on its roots, or dances."""

from shapes import ellipse, lighten, mix, place, shade

from .faces import friendly_face
from .parts import (ASH, DRY, LEAF, LEAF_INK, YOUNG_LEAF, around, ball, drop, inked, leaf, limb, mound,
                    outline, sparkles, steam)
from .rig import Pose, UnitSheet, keyed, loop, posed, shadow, wave, with_effect

PETAL = "#f48fd0"
HEART = "#fff0a8"
BUD, BLOOM = 0.62, 1

IDLE = loop(12, lambda t: Pose(time=t, lean=4 * wave(t), arm=8 * wave(t, 1, 0.2),
                               mood="blink" if t > 0.9 else "plain"))
CHEER = keyed(squash=[0.12, -0.08, -0.1, -0.04, 0.08, 0], arm=[0, 40, 55, 45, 15, 0], mood="laugh")
GROW = keyed(squash=[0.18, -0.12, -0.06, 0.03], arm=[0, 50, 55, 30], mood="laugh")
RUN = loop(6, lambda t: Pose(time=t, lean=10, lift=3 + 3 * wave(t, 2, 0.25), stride=wave(t),
                             step=wave(t, 1, 0.25), arm=25 + 25 * wave(t), mood="keen"))
DANCE = loop(10, lambda t: Pose(time=t, lean=13 * wave(t), lift=4 + 4 * wave(t, 2, 0.25), step=wave(t),
                                squash=-0.05 * wave(t, 2, 0.25), arm=25 + 35 * wave(t, 2), mood="laugh"))
PANIC = loop(6, lambda t: Pose(time=t, lean=9 * wave(t), arm=35 + 25 * wave(t, 2, 0.25), spent=0.2,
                               mood="shock"))
WILT = keyed(lean=[-5, 4, 12, 22, 32, 40, 44, 45], squash=[-0.05, 0, 0.03, 0.06, 0.1, 0.14, 0.17, 0.18],
             spent=[0.3, 0.45, 0.6, 0.75, 0.9, 1, 1, 1], arm=[40, 20, 0, -20, -35, -45, -50, -50],
             size=[1, 1, 0.97, 0.94, 0.9, 0.85, 0.8, 0.75], mood=["shock"] * 2 + ["out"] * 6)


def _head(pose, bloom):
    colour = mix(PETAL, DRY, pose.spent)
    petals = (
        place(ellipse(0, 0, 10.5 * bloom + 1, 15 * bloom, colour, **inked(shade(colour, 0.55))),
              ellipse(0, -3 * bloom, 5 * bloom, 8 * bloom, lighten(colour, 0.5)), x=x, y=y, angle=angle)
        for x, y, angle in around(9, 13 + 13 * bloom)
    )
    heart = ball(0, 0, 20, 19, mix(HEART, ASH[2], pose.spent), shade(colour, 0.55))
    return "".join(petals) + heart + friendly_face(pose.mood, 0, -3, 0.85)


def _roots(pose):
    def root(side):
        foot = (side * (7 + pose.stride * 11), -3 - max(0, side * pose.step) * 8)
        return limb(outline("M0 -20L{} {}h4", *foot), "#d9b47c", 4.5, LEAF_INK)

    return root(-1) + root(1)


def _flower(pose, bloom, uprooted=False):
    green = mix(YOUNG_LEAF, DRY, pose.spent)
    arms = (place(leaf(30, side * (88 - pose.arm), mix(LEAF, DRY, pose.spent)), y=-28) for side in (-1, 1))
    figure = posed(
        pose,
        _roots(pose) if uprooted else "",
        *arms,
        limb("M0 -18V-56" if uprooted else "M0 -3Q-5 -30 0 -56", green, 6, LEAF_INK),
        place(_head(pose, bloom), y=-64 - 8 * bloom, angle=pose.lean * 0.8),
    )
    return shadow(24, pose) + figure + ("" if uprooted else mound(44))


def _thirst(time):
    """The drop that says what the bud wants."""
    return drop(38, -100 + 2.5 * wave(time), 7.5)


def save_sheets():
    sheet = UnitSheet("flower", 150, 146)
    sheet.clip("idle", [_flower(pose, BUD) + _thirst(pose.time) for pose in IDLE], loops=True, fps=8)
    sheet.clip("cheer", [_flower(pose, BUD + 0.15) for pose in CHEER])
    opening = [_flower(pose, bloom) for pose, bloom in zip(GROW, (0.7, 0.95, 1.1, BLOOM))]
    sheet.clip("grow", with_effect(opening, lambda progress: sparkles(progress, 62, -72)))
    sheet.clip("run", [_flower(pose, BLOOM, True) for pose in RUN], loops=True, fps=14)
    sheet.clip("dance", [_flower(pose, BLOOM, True) for pose in DANCE], loops=True)
    sheet.clip("burning", [_flower(pose, BUD) for pose in PANIC], loops=True)
    wilting = [_flower(pose, BUD) for pose in WILT]
    sheet.clip("death", with_effect(wilting, lambda p: steam(p, 60, 110, ASH[1])) + wilting[-1:], fps=8)
    sheet.save()
