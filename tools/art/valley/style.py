"""The colours and small shapes that the valley's sheets share."""

import math

from shapes import circle, ellipse, group, lighten, number, path, place, stroke
from sheet import Sheet

INK = "#1b2240"
WATER = "#2a9df4"
FIRE = "#ff7a1a"
GOLD = "#ffc93c"
GRASS = "#6fbf4a"
WOOD = "#b9773f"
STONE = "#c9cede"
CHALK = "#f4f8f2"
SLATE = "#27493f"
CORAL = "#f0615a"


def world_sheet(name):
    return Sheet(f"defence/{name}", units=20)


def polygon(points, fill, **style):
    return path("M" + " L".join(f"{number(x)} {number(y)}" for x, y in points) + "Z", fill, **style)


def star(x, y, radius, fill, edge):
    corners = []
    for index in range(10):
        reach = radius * (0.5 if index % 2 else 1)
        corners.append((x + reach * math.sin(index * math.pi / 5), y - reach * math.cos(index * math.pi / 5)))
    return polygon(corners, fill, stroke=edge, stroke_width=radius * 0.16, stroke_linejoin="round")


def drop(x, y, size, fill=WATER):
    """A drop whose round part is centred on x, y and has the radius `size`."""
    body = path("M0 -19 C4 -12 10 -7 10 0 A10 10 0 0 1 -10 0 C-10 -7 -4 -12 0 -19Z", fill)
    return place(body, stroke("M-6 0 Q-6 4 -3 6", lighten(fill, 0.6), 2), x=x, y=y, scale=size / 10)


def flame(x, y, size, sway=0):
    """A flame that stands on x, y and is twice `size` high."""
    outline = f"M0 0 C-12 0 -11 -10 -6 -14 Q-5 -10 -3 -10 Q-4 -16 {sway} -21 C3 -14 10 -12 9 -6 Q8 0 0 0Z"
    return place(path(outline, FIRE), place(path(outline, GOLD), scale=0.55), x=x, y=y, scale=size / 10)


def balloon(x, y, radius):
    knot = path("M0 -9 L-3 -15 L3 -15Z", "#1b7fd0")
    shine = ellipse(-4, -3, 2, 3.4, "#ffffff", opacity=0.7)
    return place(knot, ellipse(0, 0, 10, 11, WATER), shine, x=x, y=y, scale=radius / 10)


def shadow(x, y, radius):
    return ellipse(x, y, radius, radius * 0.16, INK, opacity=0.2)


def face(x, y, happy=False):
    """Two eyes and a smile, about 30 pixels wide."""
    if happy:
        eyes = stroke("M-14 0 Q-10 -6 -6 0 M6 0 Q10 -6 14 0", INK, 2.6)
        return place(eyes, path("M-7 6 Q0 20 7 6Z", INK), x=x, y=y)
    eyes = [group(circle(side, -2, 5, "#ffffff"), circle(side, -2, 2.8, INK)) for side in (-10, 10)]
    return place(*eyes, stroke("M-5 8 Q0 12 5 8", INK, 2.4), x=x, y=y)
