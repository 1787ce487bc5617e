"""The colours and small shapes that the launcher's drawings share."""

import math

from shapes import number, path, place, stroke

INK = "#1b2a4a"
WATER = "#2a9df4"
FOAM = "#e6f8ff"
WOOD = "#b9793f"
BRASS = "#f2b63c"
STEEL = "#8e9bb5"
RED = "#e8453c"
CORAL = "#f0615a"
GREEN = "#3fc463"
WHITE = "#ffffff"


def inked(width=2, colour=INK):
    return {"stroke": colour, "stroke_width": width, "stroke_linejoin": "round"}


def rod(line, colour, width):
    """A round-ended line with an edge."""
    return stroke(line, INK, width + 4) + stroke(line, colour, width)


def drop(x, y, radius, colour, angle=0, **style):
    """A drop of water with its tip upwards."""
    outline = "M0 -17C4 -9 10 -6 10 1A10 10 0 0 1 -10 1C-10 -6 -4 -9 0 -17Z"
    return place(path(outline, colour, **style), x=x, y=y, angle=angle, scale=radius / 10)


def polar(radius, degrees):
    """Clockwise from the top."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star(x, y, radius, colour, points=5, waist=0.48, **style):
    corners = (polar(radius * (waist if tip % 2 else 1), tip * 180 / points) for tip in range(2 * points))
    outline = "L".join(f"{number(x + dx)} {number(y + dy)}" for dx, dy in corners)
    return path(f"M{outline}Z", colour, **style)


def phases(count):
    """The times, from 0 up to 1, of the frames of a loop."""
    return [frame / count for frame in range(count)]


def wave(time):
    return math.sin(2 * math.pi * time)


def add_centred(sheet, name, size, drawings, fps, loop=False):
    """Adds a clip whose drawings have their origin in the middle of a square."""
    frames = [place(drawing, x=size / 2, y=size / 2) for drawing in drawings]
    sheet.add_animation(name, size, size, frames, fps=fps, loop=loop)
