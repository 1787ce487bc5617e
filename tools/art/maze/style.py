"""The colours, sizes and figures that the maze's sheets share."""

import math

from shapes import circle, number, path, place, rect, stroke

NIGHT = "#101A33"
DEEP = "#0A1124"
SLATE = "#24365E"
STEEL = "#8FA3CC"
CYAN = "#46E0F5"
AMBER = "#FFC247"
PAPER = "#F4F8FF"
WHITE = "#FFFFFF"

CELL = 140  # pixels to a board cell, which is one world unit
HALF = CELL // 2


def add_centred(sheet, name, size, *content, **options):
    """Adds a square sprite whose content is drawn around the origin."""
    sheet.add(name, size, size, place(*content, x=size / 2, y=size / 2), **options)


def square(side, fill, radius, **style):
    """A rounded square around the origin."""
    return rect(-side / 2, -side / 2, side, side, fill, radius, **style)


def around(count, *children, start=0):
    """The children repeated evenly around the origin."""
    return "".join(place(*children, angle=start + 360 * turn / count) for turn in range(count))


def polygon(radii, start=0):
    """The outline through one corner for each radius, evenly spaced and clockwise from the top."""
    corners = []
    for index, radius in enumerate(radii):
        angle = math.radians(start + 360 * index / len(radii))
        corners.append(f"{number(radius * math.sin(angle))} {number(-radius * math.cos(angle))}")
    return "M" + "L".join(corners) + "Z"


def soft(outline, colour, rounding=6):
    """A filled outline with its corners rounded off."""
    return path(outline, colour, stroke=colour, stroke_width=rounding, stroke_linejoin="round")


def star(radius):
    return polygon([radius, radius * 0.5] * 5)


def screw():
    return circle(0, 1, 9, DEEP, opacity=0.6) + circle(0, 0, 8, "#C3CFE8") + stroke("M-4 -4L4 4", SLATE, 2.6)


def corner_screws():
    return around(4, place(screw(), x=47, y=47))
