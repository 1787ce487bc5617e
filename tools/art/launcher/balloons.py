"""The balloon of each stage. Its face shows how near it is to bursting."""

from shapes import circle, ellipse, group, lighten, path, place, shade, stroke
from sheet import Sheet

from .style import FOAM, INK, WHITE, add_centred, drop, inked, phases, polar, star, wave

UNITS = 50
SIZE = 136
BODY = "M0 -56C14 -54 54 -36 54 8A54 52 0 0 1 -54 8C-54 -36 -14 -54 0 -56Z"
STAGE_COLOURS = ("#22c3d6", "#2a8cf4", "#5f62ee", "#a04de0", "#ee3f8e")
SPECIAL_COLOURS = ("#ffd84a", "#ffcf3f", "#ffc533", "#ffb92b", "#ffab24")
MOUTHS = (
    stroke("M-11 22Q0 33 11 22", INK, 4),
    path("M-13 20Q0 23 13 20Q11 36 0 36Q-11 36 -13 20Z", INK),
    ellipse(0, 28, 6, 7, INK),
    stroke("M-12 28Q-6 22 0 28T12 27", INK, 4),
    path("M-16 22H16Q18 34 12 34H-12Q-18 34 -16 22Z", WHITE, **inked(3))
    + stroke("M-6 23V33M5 23V33", INK, 2),
)


def _eye(stage):
    """The right one."""
    if stage == 5:
        return stroke("M27 -3L11 5L27 12", INK, 4.5)
    brow = stroke("M11 -15L27 -9", INK, 3.5) if stage == 4 else ""
    pupil = 6 if stage < 3 else 4
    return ellipse(18, 4, 9, 10.5, WHITE) + circle(17, 5, pupil, INK) + circle(15.5, 2.5, 1.7, WHITE) + brow


def _face(stage):
    cheek = ellipse(34, 21, 4 + stage * 1.2, 3 + stage, "#ff9bb8", opacity=0.25 + stage * 0.1)
    half = cheek + _eye(stage)
    return half + place(half, scale=(-1, 1)) + MOUTHS[stage - 1]


def _balloon(stage, colour, badge, squash=0.0, slosh=0.0, flash=0.0):
    colour = lighten(colour, flash)
    surface = f"M-46 {-17 + slosh:.1f}Q-23 {-27 - slosh:.1f} 0 -20T46 {-19 - slosh:.1f}"
    parts = (
        path("M-4 -54L-9 -65Q0 -68 9 -65L4 -54Z", shade(colour), **inked(3)),
        path(BODY, colour),
        path(surface + "C35 -42 10 -54 0 -56C-10 -54 -35 -42 -46 -17Z", lighten(colour, 0.35)),
        path("M54 8A54 52 0 0 1 -46 35C-10 62 48 44 52 -6Z", shade(colour, 0.25)),
        path(BODY, "none", **inked(3.5)),
        stroke("M-41 -6Q-38 -24 -23 -35", WHITE, 6, opacity=0.8),
        star(0, -29, 15, WHITE, **inked(2.5)) if badge else "",
        _face(stage),
    )
    return place(place(*parts, y=66), y=-66, scale=(1 + squash, 1 - squash * 0.6))


def _shreds(colour, time):
    """The skin tears and flies apart."""
    scrap = path("M-13 0Q-4 -11 12 -5L6 1L13 7Q0 3 -13 0Z", colour, **inked(2))
    spots = ((turn, polar(36 + 22 * time, turn)) for turn in range(10, 360, 52))
    size = 1.2 - time * 0.7
    pieces = (place(scrap, x=x, y=y, angle=turn + 140 * time, scale=size) for turn, (x, y) in spots)
    return group(*pieces, opacity=1.0 - time * time)


def _add_stage(sheet, stage, colour, badge):
    def clip(name, poses, fps, loop=False):
        drawings = [_balloon(stage, colour, badge, **pose) for pose in poses]
        add_centred(sheet, f"{name}{stage}", SIZE, drawings, fps, loop)

    sheet.new_row()
    breathing = [{"squash": 0.018 * wave(time), "slosh": 3 * wave(time + 0.25)} for time in phases(6)]
    clip("idle", breathing, 3 + 3 * stage, True)
    clip("fill", [{"squash": squash, "slosh": squash * 70} for squash in (0.12, -0.07, 0.05, -0.02)], 22)
    clip("grow", [{"squash": 0.15, "flash": 0.6}, {"squash": -0.08, "flash": 0.3}, {"squash": 0.05}], 16)
    clip("flight", [{"squash": squash} for squash in (-0.09, -0.03, 0.04, -0.03)], 16, True)
    add_centred(sheet, f"pop{stage}", SIZE, [_shreds(colour, time) for time in (0, 0.35, 0.7, 1)], 20)


def _sweat(time):
    x, y = 50 + 14 * time, -34 - 22 * time + 40 * time * time
    bead = drop(x, y, 6, FOAM, angle=-60 * (1 - time), **inked(3))
    return group(bead, place(bead, scale=(-1, 1)), opacity=min(1.0, 3 - 3 * time))


def _sparkle(time):
    spots = ((-56, -34, 0), (58, -16, 0.33), (44, 54, 0.66))
    return "".join(star(x, y, 8 + 5 * wave(time + lag), WHITE, points=4, waist=0.3) for x, y, lag in spots)


def save_sheets():
    kinds = (("balloon", STAGE_COLOURS, False), ("balloon_special", SPECIAL_COLOURS, True))
    for name, colours, badge in kinds:
        sheet = Sheet(f"defence/{name}", UNITS, row_width=3100)
        for stage, colour in enumerate(colours, start=1):
            _add_stage(sheet, stage, colour, badge)
        sheet.save()

    sheet = Sheet("defence/balloon_fx", UNITS)
    add_centred(sheet, "sweat", 150, map(_sweat, phases(5)), 12, True)
    add_centred(sheet, "sparkle", 150, map(_sparkle, phases(6)), 10, True)
    sheet.save()
