"""The fire prince. The game scales him up as he grows; each stage also adds to his finery."""

from shapes import circle, ellipse, lighten, mix, path, place, rect, shade, stroke

from .faces import fiery_face
from .fighters import arm
from .parts import (ASH, COAL, FIRE, GOLD, INK, around, ball, blast, fire_colours, flame, inked, limb, splash,
                    steam)
from .rig import Pose, UnitSheet, keyed, loop, posed, shadow, wave, with_effect

LAST_STAGE = 5
WHITE_HOT = ("#c2185b", "#ff5a2a", "#fff3a8")
CAPE = "#6a2390"

IDLE = loop(6, lambda t: Pose(time=t, squash=0.025 * wave(t), arm=6 * wave(t)))
CHUCKLE = keyed(lean=[-4, -7, -5], squash=[0.06, -0.04, 0.02], arm=[30, 55, 45], mood="laugh")
GROW = keyed(squash=[0.2, -0.1, -0.08, 0.06], size=[0.88, 1, 1.02, 1], arm=[0, 70, 80, 30], mood="roar")
FLINCH = keyed(lean=[-9, -12, -4], squash=[0.14, 0.02, -0.03], spent=[0.35, 0.25, 0.1], arm=[50, 60, 20],
               mood="hurt")
COLLAPSE = keyed(squash=[-0.06, 0.05, 0.2, 0.35, 0.5], size=[1, 0.96, 0.85, 0.7, 0.52],
                 arm=[80, 70, 30, 0, 0], spent=[0.2, 0.5, 0.8, 1, 1], mood=["shock"] * 2 + ["out"] * 3)
RISE = keyed(size=[0.1, 0.25, 0.45, 0.7, 0.95, 1, 1, 1], squash=[0.3, 0.1, -0.1, -0.15, -0.1, 0.12, -0.04, 0],
             mood=["pout"] * 4 + ["laugh"] * 4)
SWELL = keyed(squash=[0.1, -0.06, 0.14, -0.08], size=[1, 1.03, 1.06, 1.08], arm=80, mood="laugh")


def _crown(stage):
    points = "M-30 0L-38 -34L-18 -18L0 -44L18 -18L38 -34L30 0Q0 7 -30 0Z"
    tips = "".join(circle(x, y, 4.5, lighten(GOLD), **inked()) for x, y in ((-38, -34), (0, -44), (38, -34)))
    jewel = ellipse(0, -11, 6, 7.5, "#d81b60", **inked())
    band = stroke("M-28 -3Q0 4 28 -3", shade(GOLD), 4)
    return place(path(points, GOLD, **inked(width=2.5)), band, tips, jewel, scale=0.62 + 0.08 * stage)


def _cape(pose):
    flare = 6 * wave(pose.time)
    cloth = path(f"M-50 -104Q{-92 - flare:.1f} -60 {-98 - flare:.1f} -4Q0 8 84 -4Q80 -60 50 -104Z",
                 mix(CAPE, ASH[0], pose.spent), **inked(width=2.5))
    collar = path("M-44 -84L-84 -142Q-50 -136 0 -110Q50 -136 84 -142L44 -84Z", shade(CAPE),
                  **inked(width=2.5))
    return collar + cloth


def _sceptre(pose, colours):
    orb = place(flame(30, 44, pose.time + 0.4, colours), y=-52) + ball(0, -58, 10, 10, GOLD)
    return place(limb("M0 22V-50", GOLD, 5), orb, angle=62 + pose.arm * 0.8)


def _pauldron(side):
    spike = path("M-7 -8L4 -30L9 -6Z", "#fff1d6", **inked())
    return place(spike, ball(0, 0, 20, 14, COAL), x=side * 58, y=-74, angle=side * 25, scale=(side, 1))


def _prince(stage, pose):
    heat = stage / LAST_STAGE * 0.8
    colours = fire_colours(pose.spent, [mix(mild, hot, heat) for mild, hot in zip(FIRE, WHITE_HOT)])
    halo = (place(flame(34, 60, pose.time + angle / 100, colours), x=x, y=y - 118, angle=angle)
            for x, y, angle in around(9, 58) if y < 0)
    whisker = path("M0 0C10 -9 20 6 32 -8C32 12 10 12 0 5Z", INK)
    moustache = place(whisker, place(whisker, scale=(-1, 1)), x=7, y=-76, scale=(1.1, 0.6))
    chain = stroke("M-50 -44Q4 -10 54 -44", GOLD, 5) + ball(4, -25, 10, 10, "#d81b60")
    return shadow(78, pose) + posed(
        pose,
        *(halo if stage >= 5 else ()),
        _cape(pose) if stage >= 2 else "",
        arm(56, -66, 50 + pose.arm * 0.8, 26, 12, colours[0], _sceptre(pose, colours) if stage >= 3 else ""),
        flame(132, 196, pose.time, colours),
        arm(-56, -66, -35 - pose.arm, 26, 12, colours[0]),
        _pauldron(-1) + _pauldron(1) if stage >= 4 else "",
        chain if stage >= 2 else "",
        fiery_face(pose.mood, 7, -88, 1.85),
        moustache if stage >= 3 else "",
        place(_crown(stage), x=4, y=-118, angle=-7 + pose.lean),
    )


def _remains():
    heap = path("M-52 1Q0 -46 52 1Q0 8 -52 1Z", ASH[0], **inked())
    return heap + rect(-20, -12, 9, 5, ASH[1], 2) + place(_crown(3), x=10, y=-14, angle=20)


def _add_stage(sheet, stage):
    def frames(poses):
        return [_prince(stage, pose) for pose in poses]

    sheet.clip(f"{stage} idle", frames(IDLE), loops=True)
    sheet.clip(f"{stage} idlebreak", frames(CHUCKLE) * 4)
    sheet.clip(f"{stage} grow", frames(GROW), fps=8)
    sheet.clip(f"{stage} hitreact", with_effect(frames(FLINCH), lambda progress: splash(progress, 110)),
               fps=7)
    dying = with_effect(frames(COLLAPSE) + [_remains()] * 3, lambda progress: steam(progress, 170, 190), 1)
    sheet.clip(f"{stage} dying", dying + [_remains()], fps=8)


def save_sheets():
    sheet = UnitSheet("fire_prince", 290, 292, below=22)
    sheet.clip("0 spawn", [_prince(0, pose) for pose in RISE], fps=8)
    # Stage 0 lasts only for the spawn, but he can be put out during it.
    sheet.clip("0 dying", [_prince(0, pose) for pose in COLLAPSE] + [_remains()], fps=8)
    for stage in range(1, LAST_STAGE + 1):
        _add_stage(sheet, stage)
    swelling = [_prince(LAST_STAGE, pose) for pose in SWELL]
    sheet.clip("explode", swelling * 2 + with_effect([""] * 7, lambda p: blast(p, 140, -106)) + [""], fps=10)
    sheet.save()
