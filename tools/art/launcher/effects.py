"""Water, splashes and what weapons fire."""

from shapes import circle, ellipse, group, lighten, radial_gradient, stroke
from sheet import Sheet

from .style import BRASS, FOAM, RED, WATER, WHITE, add_centred, drop, inked, polar

UNITS = 20


def _splash(time, radius, count):
    """A ring of foam that throws off drops."""
    spread = 1 - (1 - time) ** 2
    thickness = radius * 0.2 * (1 - time)
    ring = circle(0, 0, radius * (0.3 + 0.5 * spread), "none", stroke=FOAM, stroke_width=thickness)

    def flying(index):
        turn = index * 360 / count + 13 * (index % 3)
        x, y = polar(radius * (0.35 + spread * (0.38, 0.55)[index % 2]), turn)
        colour = (FOAM, lighten(WATER, 0.2))[index % 2]
        return drop(x, y, (1.5 + radius * 0.08) * (1 - 0.7 * time), colour, angle=turn + 180)

    return group(ring, *map(flying, range(count)), opacity=min(1.0, 2.5 * (1 - time)))


def _splashes(radius, count, frames):
    return [_splash(frame / (frames - 1), radius, count) for frame in range(frames)]


def _crosshair():
    ring = circle(24, 24, 15, "none", stroke=RED, stroke_width=3)
    return ring + stroke("M24 3V15M24 33V45M3 24H15M33 24H45", RED, 3)


def save_sheets():
    sheet = Sheet("defence/water", UNITS)
    falloff = ((0, 1), (0.3, 0.85), (0.55, 0.45), (0.8, 0.12), (1, 0))
    sheet.define(radial_gradient("soft", *((offset, WHITE, opacity) for offset, opacity in falloff)))
    sheet.add("blob", 40, 40, circle(20, 20, 20, "url(#soft)"))
    sheet.add("pellet", 28, 12, ellipse(14, 6, 12, 4, FOAM, **inked(2, WATER)))
    sheet.add("grenade", 28, 28, circle(14, 14, 11, WATER, **inked()), stroke("M5 14H23", BRASS, 4))
    sheet.add("crosshair", 48, 48, _crosshair())
    add_centred(sheet, "soak", 56, _splashes(26, 6, 6), 20)
    sheet.new_row()
    add_centred(sheet, "splash", 200, _splashes(96, 14, 8), 24)
    sheet.save()
