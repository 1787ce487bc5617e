"""What is laid over a unit that burns or is slowed by water."""

from shapes import group, place

from .parts import ASH, drop, flame, steam
from .rig import UnitSheet, loop


def _burning(time):
    """Flames at the edges, so that the victim's face stays in view."""
    spots = ((-24, 0, 30, 0.0), (24, 0, 34, 0.4), (0, 3, 26, 0.7), (-22, -70, 22, 0.5), (4, -82, 36, 0.2))
    flames = (place(flame(width, width * 1.5, time + offset), x=x, y=y) for x, y, width, offset in spots)
    return place(steam(time, 50, 50, ASH[0]), y=-92) + "".join(flames)


def _dripping(time):
    def drip(x, top, offset):
        fall = (time + offset) % 1
        return group(drop(x, top + 44 * fall * fall, 5), opacity=round(min(1, 3 * (1 - fall)), 2))

    return drip(-24, -58, 0) + drip(22, -66, 0.35) + drip(-2, -50, 0.7)


def save_sheets():
    sheet = UnitSheet("conditions", 96, 164)
    sheet.clip("burning", loop(6, _burning), loops=True)
    sheet.set_box(72, 88)
    sheet.clip("slow", loop(6, _dripping), loops=True)
    sheet.save()
