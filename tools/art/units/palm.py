"""The palm: a sturdy stump with a face and three planes of roots, and the tree that grows out of it."""

from shapes import lighten, mix, path, place, shade, stroke

from .faces import friendly_face
from .parts import DRY, LEAF, LEAF_INK, around, ball, inked, leaf, limb, mound, outline, star
from .rig import Pose, UnitSheet, keyed, loop, posed, shadow, wave

STAGES = range(1, 5)
BARK = "#c58b4e"
BARK_INK = "#4d2c17"
COCONUTS = {3: ((-9, 6), (9, 7)), 4: ((-9, 6), (9, 7), (0, 13))}

BREATHE = loop(10, lambda t: Pose(time=t, squash=0.025 * wave(t), mood="blink" if t > 0.85 else "plain"))
DAZED = loop(6, lambda t: Pose(time=t, squash=0.08, spent=0.7, mood="out"))
SWAY = loop(10, lambda t: Pose(time=t, lean=1.5 * wave(t), arm=5 * wave(t, 1, 0.2)))
WITHER = keyed(lean=[1, 3, 4, 5], arm=[-8, -18, -28, -34], spent=[0.3, 0.6, 0.85, 1])


def _roots(stage, reach, colour):
    def root(side):
        line = outline("M{} -18Q{} -22 {} -2", side * 12, side * reach * 0.8, side * reach)
        return limb(line, colour, 5 + stage, BARK_INK)

    return root(-1) + root(1)


def _stump(stage, pose):
    bark = mix(BARK, "#8b8478", pose.spent)
    half, height = 19 + 3 * stage, 38 + 5 * stage
    body = outline("M{} -2C{} {} {} {} 0 {}C{} {} {} {} {} -2Q0 5 {} -2Z", -half, -half * 1.2, -height * 0.6,
                   -half * 0.7, -height, -height, half * 0.7, -height, half * 1.2, -height * 0.6, half, -half)
    return posed(
        pose,
        _roots(stage, half + 11, bark),
        path(body, shade(bark, 0.15), **inked(BARK_INK)),
        place(path(body, lighten(bark, 0.15)), x=2, y=-3, scale=0.86),
        friendly_face(pose.mood, 0, -height * 0.55, half / 25),
    )


def _dizziness(stage, time):
    return "".join(star(x, y * 0.25 - 46 - 5 * stage, 7) for x, y, _ in around(3, 30, time))


def _frond(length, angle, colour):
    """Arches away from the crown; `angle` is degrees from straight up, to either side."""
    blade = "M0 0C14 -34 62 -46 100 -4L84 -10L82 0L68 -12L62 -1L50 -13L42 -2L32 -11L22 0Z"
    side = 1 if angle >= 0 else -1
    shape = path(blade, colour, **inked(LEAF_INK, 200 / length))
    rib = stroke("M4 -4Q46 -42 92 -10", lighten(colour), 3)
    return place(place(shape, rib, angle=abs(angle) - 80), scale=(side * length / 100, length / 100))


def _tree(stage, pose):
    green, bark = mix(LEAF, DRY, pose.spent), mix(BARK, "#8b8478", pose.spent)
    rings = (1, 4, 7, 10)[stage - 1]
    ring = path("M-9 2L-13 -19Q0 -24 13 -19L9 2Z", bark, **inked(BARK_INK))
    shine = stroke("M6 -4L8 -16", lighten(bark), 3)

    def bend(index):
        return -0.16 * index * index

    trunk = [place(ring, shine, x=bend(index), y=-34 - 18 * index, angle=-index,
                   scale=(0.8 + 0.11 * stage - 0.025 * index, 1))
             for index in reversed(range(rings))]
    length = 28 + 17 * stage
    spread = (25, 70) if stage == 1 else (18, 55, 98)
    fronds = (_frond(length, side * (angle - pose.arm), shade(green, 0.18) if rank % 2 else green)
              for rank, angle in enumerate(spread) for side in (-1, 1))
    nuts = (ball(x, y, 8, 8, "#7d4a26", BARK_INK) for x, y in COCONUTS.get(stage, ()))
    return posed(pose, *trunk, place(*fronds, *nuts, x=bend(rings), y=-36 - 18 * rings))


def _save_roots():
    sheet = UnitSheet("palm_roots", 140, 92, below=10)
    for stage in STAGES:
        grass = (place(leaf(22 + 5 * stage, side * angle, shade(LEAF, 0.15), 0.2), x=side * 20, y=-4)
                 for side in (-1, 1) for angle in (25, 55))
        dazed = [_stump(stage, pose) + _dizziness(stage, pose.time) for pose in DAZED]
        sheet.clip(f"FrontSprite_Stage{stage}", [_stump(stage, pose) for pose in BREATHE], loops=True, fps=6)
        sheet.clip(f"FrontSprite_Wilted{stage}", dazed, loops=True, fps=8)
        earth = mound(70 + 9 * stage) + _roots(stage, 36 + 5 * stage, shade(BARK))
        sheet.clip(f"MidSprite_Stage{stage}", [earth])
        sheet.clip(f"BackSprite_Stage{stage}", [shadow(44 + 5 * stage) + "".join(grass)])
    sheet.save()


def _save_tree():
    sheet = UnitSheet("palm_tree", 0, 0)
    for stage in STAGES:
        sheet.set_box(70 + 48 * stage, 44 + 70 * stage, below=0)
        sheet.clip(f"stage{stage}", [_tree(stage, pose) for pose in SWAY], loops=True, fps=6)
        sheet.clip(f"wilted{stage}", [_tree(stage, pose) for pose in WITHER], fps=8)
    sheet.save()


def save_sheets():
    _save_roots()
    _save_tree()
