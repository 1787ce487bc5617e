"""The small bars under a plant (its water) and under the fire prince (how far he is put out)."""

from shapes import lighten, rect
from sheet import Sheet

from .parts import WATER, drop
from .rig import PIXELS_PER_UNIT

WIDTH, HEIGHT, RIM = 64, 9, 2.5


def save_sheets():
    sheet = Sheet("defence/unit_bars", units=PIXELS_PER_UNIT)
    outer_width, outer_height = WIDTH + 2 * RIM, HEIGHT + 2 * RIM
    frame = rect(0, 0, outer_width, outer_height, "#fff", 6) + rect(RIM, RIM, WIDTH, HEIGHT, "#24365e", 3.5)
    sheet.add("background", outer_width, outer_height, frame, pivot=(RIM / outer_width, 0.5))
    water = rect(0, 0, WIDTH, HEIGHT, lighten(WATER, 0.1), 3.5)
    shine = rect(3, 1.5, WIDTH - 6, 2, lighten(WATER, 0.6), 1)
    sheet.add("meter", WIDTH, HEIGHT, water, shine, pivot=(0, 0.5))
    sheet.add("drop", 20, 26, drop(10, 16, 7.5))
    sheet.save()
