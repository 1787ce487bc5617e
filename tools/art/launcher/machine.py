"""The water tower with its pump, boom and claw, and the older launchers. 20 pixels are a world unit."""

from shapes import circle, ellipse, group, lighten, path, place, rect, shade, stroke
from sheet import Sheet

from .style import BRASS, CORAL, FOAM, GREEN, INK, RED, STEEL, WATER, WHITE, WOOD
from .style import add_centred, drop, inked, phases, rod, star, wave

UNITS = 20


def _trestle():
    braces = "M36 20L166 120M164 20L34 120M32 130L174 236M168 130L26 236"
    legs = rod("M36 6L20 252M164 6L180 252", WOOD, 13)
    shine = stroke("M33 8L17 250M161 8L177 250", lighten(WOOD), 3)
    return rod(braces, shade(WOOD), 7) + rod("M28 125H172", shade(WOOD, 0.1), 9) + legs + shine


def _platform():
    """Its front carries the count of balloons and the special meter."""
    balloon = path("M20 13L17 8H23ZM20 13C34 18 32 35 20 35S6 18 20 13Z", "#22c3d6", **inked(1.5, WHITE))
    return (
        rect(2, 2, 212, 40, WOOD, 8, **inked())
        + rect(6, 6, 204, 32, INK, 6)
        + balloon
        + star(106, 23, 12, BRASS, **inked(1.5, WHITE))
    )


def _barrel():
    body = "M16 10H124Q138 65 124 122H16Q2 65 16 10Z"
    hoops = (rect(7, y, 126, 11, BRASS, 5, **inked()) for y in (5, 113))
    bubbles = (circle(*spot, FOAM, opacity=0.7) for spot in ((24, 92, 3), (116, 60, 4), (112, 98, 2.5)))
    return "".join((
        path(body, FOAM),
        path("M12 32Q40 22 70 32T128 32Q134 75 124 122H16Q6 75 12 32Z", WATER),
        path("M110 37L128 32Q134 75 124 122H104Q118 80 110 37Z", shade(WATER, 0.18)),
        *bubbles,
        stroke("M23 26Q17 50 19 74", WHITE, 4, opacity=0.7),
        path(body, "none", **inked(2.5)),
        *hoops,
    ))


def _boom():
    """From the barrel up and over to the spout."""
    pipe = "M182 186H168Q152 186 152 170V32Q152 14 134 14H34Q18 14 18 30"
    collars = (rect(x, y, 20, 9, BRASS, 3, **inked()) for x, y in ((142, 84), (142, 150)))
    return "".join((
        rod("M152 76L92 16", shade(STEEL), 5),
        rod("M152 180V256", shade(STEEL), 7),
        rod(pipe, STEEL, 11),
        stroke("M149 168V32Q149 17 134 11H36", lighten(STEEL, 0.55), 2.5),
        *collars,
        rect(84, 4, 9, 20, BRASS, 3, **inked()),
    ))


def _bellows(press, tilt=0.0):
    """`press` runs from 0, drawn up, to 1."""
    fold = 12.5 - 7.5 * press
    folds = (
        rect(-30 - 5 * press, -fold * (row + 1), 60 + 10 * press, fold + 1, colour, fold / 2, **inked())
        for row, colour in enumerate((shade(RED), RED) * 2)
    )
    top = -4 * fold
    handle = rod(f"M0 {top:.1f}v-17", STEEL, 6) + rod(f"M-30 {top - 21:.1f}h60", WOOD, 9)
    return place(*folds, handle, rect(-35, top - 6, 70, 8, BRASS, 4, **inked()), x=55, y=86, angle=tilt)


def _button(colour, glow, sunk=False):
    face = circle(0, 0, 34, colour, **inked()) + stroke("M-24 -12A27 27 0 0 1 -4 -27", WHITE, 4, opacity=0.6)
    mark = drop(0, 5, 15, WHITE) + stroke("M-6 5H6M0 -1V11", shade(colour), 4)
    halo = circle(0, 0, 37 + 7 * glow, "none", stroke=WHITE, stroke_width=4, opacity=0.9 - 0.9 * glow)
    return halo + place(face, mark, scale=0.9 if sunk else 1)


def _claw(spread):
    finger = rod("M7 -6Q21 -2 17 10Q15 15 8 15", STEEL, 4)
    side = place(place(finger, x=-7, y=6), x=7, y=-6, angle=-48 * spread)
    hub = rect(-12, -19, 24, 16, BRASS, 6, **inked()) + circle(0, -11, 3, shade(BRASS, 0.4))
    nozzle = rect(-4, -5, 8, 9, STEEL, 2, **inked(1.5))
    return place(side, place(side, scale=(-1, 1)), nozzle, hub, y=-4, scale=0.85)


def _spout():
    swivel = circle(20, 17, 12, BRASS, **inked()) + circle(20, 17, 4, shade(BRASS, 0.4))
    return path("M10 18H30L25 36H15Z", BRASS, **inked()) + swivel


def _hose():
    return rect(0, 0, 8, 10, INK) + rect(0, 2, 8, 6, GREEN) + rect(0, 3, 8, 2, lighten(GREEN, 0.5))


def _arrow():
    """It starts clear of the balloon."""
    return path("M50 16H98V5L126 22L98 39V28H50Z", WHITE, **inked(4, WHITE))


def _waiting(time):
    """An hourglass in a turning ring."""
    dashes = {"stroke_dasharray": "14 9", "stroke_linecap": "round"}
    ring = circle(0, 0, 22, "none", stroke=RED, stroke_width=4, **dashes)
    glass = path("M-8 -11H8L-8 11H8Z", RED, **inked(2, RED))
    return group(circle(0, 0, 26, WHITE), place(ring, angle=60 * time), glass, opacity=0.75)


def _finger(time):
    reach = max(0.0, wave(time))
    hand = path(
        "M-6 36V4A6 6 0 0 1 6 4V22Q14 18 17 25Q25 22 27 30Q36 28 36 38V52Q34 70 16 70H8Q-2 70 -8 60L-20 42"
        "Q-16 32 -6 44Z",
        WHITE,
        **inked(2.5),
    )
    ripple = circle(0, 0, 8 + 18 * reach, "none", stroke=WHITE, stroke_width=3, opacity=reach)
    return place(ripple, place(hand, x=8 - 8 * reach, y=14 - 14 * reach, angle=-20), x=32, y=32)


def _catapult():
    wheel = circle(0, 118, 17, shade(WOOD), **inked()) + circle(0, 118, 5, BRASS, **inked())
    wheels = (place(wheel, x=x) for x in (34, 126))
    frame = rod("M50 110L80 62L110 110", shade(WOOD, 0.1), 9) + rod("M14 110H146", WOOD, 12)
    arm = rod("M44 104L116 30", WOOD, 9) + path("M94 12H148Q144 38 121 38T94 12Z", BRASS, **inked())
    return arm + frame + circle(80, 66, 6, STEEL, **inked()) + "".join(wheels)


def _sling():
    return stroke("M14 14Q50 46 86 14", RED, 5) + rod("M50 234V84Q14 70 14 12M50 84Q86 70 86 12", WOOD, 11)


def _cloud():
    puffs = ((42, 62, 30), (80, 44, 38), (122, 54, 32), (146, 68, 22))
    edge = "".join(circle(x, y, radius + 2, INK) for x, y, radius in puffs) + rect(40, 60, 108, 34, INK)
    body = "".join(circle(x, y, radius, WHITE) for x, y, radius in puffs) + rect(40, 60, 108, 32, WHITE)
    face = ellipse(74, 58, 3.5, 5, INK) + ellipse(104, 58, 3.5, 5, INK) + stroke("M82 68Q89 75 96 68", INK, 3)
    return edge + body + stroke("M34 85H150", "#cfe2f5", 8) + face


def _stage_badge():
    """A small target, which carries the loaded balloon's size as the targets carry theirs."""
    return group(circle(32, 33, 29, shade(CORAL)), circle(32, 31, 29, CORAL, **inked()),
                 circle(32, 31, 22, WHITE))


def _add_pump(sheet):
    def clip(name, poses, fps, loop=False):
        sheet.add_animation(name, 110, 88, [_bellows(*pose) for pose in poses], fps, loop, pivot=(0.5, 0))

    sheet.new_row()
    clip("attachedIdle", [(0.08 + 0.08 * wave(time),) for time in phases(6)], 6, True)
    clip("pumpIdle", [(press,) for press in (0.7, 1, 0.8, 0.45, 0.15, 0)], 20)
    clip("prepare", [(0.2,), (0.4,), (0.5,)], 12)
    clip("attach", [(0.4,), (0.15,), (0,)], 12)
    clip("detach", [(0.2,), (0.35,)], 12)
    clip("detachedIdle", [(0.35,)], 1, True)
    clip("burstRecovery", [(0.9, 6), (0.6, -5), (0.7, 3), (0.5, 0)], 14)
    add_centred(sheet, "fillButtonLight", 96, [_button(RED, time) for time in phases(8)], 8, True)
    pressed = [_button(GREEN, time, sunk=True) for time in phases(3)]
    add_centred(sheet, "fillButtonLightGreen", 96, pressed, 10, True)


def save_sheets():
    sheet = Sheet("defence/launcher", UNITS)
    sheet.add("trestle", 200, 262, _trestle(), pivot=(0.5, 1))
    sheet.add("platform", 216, 44, _platform(), pivot=(0.5, 1))
    sheet.add("barrel", 140, 126, _barrel(), pivot=(0.5, 0))
    sheet.add("button", 96, 96, circle(48, 48, 41, BRASS, **inked()), place(_button(STEEL, 1), x=48, y=48))
    sheet.add("boom", 192, 260, _boom(), pivot=(18 / 192, 1 - 34 / 260))
    sheet.add("spout", 40, 40, _spout())
    sheet.add("hose", 8, 10, _hose())
    sheet.add("meter_track", 82, 14, rect(0, 0, 82, 14, "#46587f", 4), pivot=(0, 0.5))
    sheet.add("meter_fill", 82, 14, rect(0, 0, 82, 14, BRASS, 4), pivot=(0, 0.5))
    sheet.add("arrow", 130, 44, _arrow(), pivot=(0, 0.5))
    sheet.add("catapult", 160, 138, _catapult(), pivot=(0.5, 0))
    sheet.add("sling", 100, 244, _sling(), pivot=(0.5, 0.94))
    sheet.add("cloud", 174, 98, _cloud())
    sheet.add("stage_badge", 64, 64, _stage_badge())

    sheet.new_row()
    spreads = (0, 0.4, 0.8, 1)
    add_centred(sheet, "closing", 72, map(_claw, reversed(spreads)), 24)
    add_centred(sheet, "opening", 72, map(_claw, spreads), 24)
    add_centred(sheet, "red", 56, map(_waiting, phases(4)), 12, True)
    sheet.add_animation("finger", 104, 120, map(_finger, phases(8)), 10, True, pivot=(32 / 104, 1 - 32 / 120))
    _add_pump(sheet)
    sheet.save()
