"""The gem, the backdrops and the small badges."""

import math

from shapes import circle, element, lighten, linear_gradient, number, path, place, radial_gradient, rect, shade, stroke

INK = "#1B2240"
PAPER = "#F6F7FB"
INDIGO = "#4F5BD5"
TEAL = "#19B8A6"
CORAL = "#F0615A"
AMBER = "#FFC247"
MIST = "#E4E7F6"
SLATE = "#7A82A3"
WHITE = "#ffffff"


def gem(colour=TEAL):
    """A cut gem, 100 wide, around the origin."""
    facets = [
        ("M-26-36H26L48-8 0 44-48-8Z", colour),
        ("M-26-36-18-8H-48Z", lighten(colour, 0.3)),
        ("M0-36 18-8H-18Z", lighten(colour, 0.55)),
        ("M-26-36H0L-18-8Z", lighten(colour, 0.15)),
        ("M26-36 48-8H18Z", lighten(colour, 0.2)),
        ("M-18-8H18L0 44Z", lighten(colour, 0.12)),
        ("M18-8H48L0 44Z", shade(colour)),
    ]
    rim = stroke(facets[0][0], colour, 4)
    return rim + "".join(path(outline, fill) for outline, fill in facets)


def sparkle(x, y, size, colour=AMBER):
    return place(path("M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10Z", colour), x=x, y=y, scale=size / 10)


def star(colour):
    """Five rounded points, 24 wide, around the origin."""
    corners = ((11 if index % 2 == 0 else 5.4, math.radians(36 * index)) for index in range(10))
    points = (f"{number(radius * math.sin(angle))} {number(-radius * math.cos(angle))}" for radius, angle in corners)
    return path("M" + "L".join(points) + "Z", colour, stroke=colour, stroke_width=2.5, stroke_linejoin="round")


def tick(x, y, radius):
    mark = stroke("M-4.5 .3-1.3 3.6 4.8-3.4", WHITE, 2.4)
    return place(circle(0, 0, 11, WHITE), circle(0, 0, 9.5, shade(TEAL, 0.12)), mark, x=x, y=y, scale=radius / 11)


def person(colour):
    """Head and shoulders in a circle of radius 36 around the origin."""
    return circle(0, -9, 13, colour) + path("M-24 26.8Q-20 9 0 9T24 26.8A36 36 0 0 1-24 26.8Z", colour)


def _glow(name, colour, opacity):
    return radial_gradient(name, (0, colour, opacity), (1, colour, 0))


def _backdrops(sheet):
    sheet.define(
        _glow("indigoGlow", INDIGO, 0.2),
        _glow("tealGlow", TEAL, 0.16),
        linear_gradient("dusk", (0, "#3A44AE"), (1, INK), direction=(0.4, 1)),
    )
    glows = circle(330, -10, 260, "url(#indigoGlow)") + circle(-10, 600, 280, "url(#tealGlow)")
    sheet.add("backdrop", 360, 640, rect(0, 0, 360, 640, PAPER), glows)
    sheet.add("night", 360, 640, rect(0, 0, 360, 640, "url(#dusk)"), circle(40, 640, 320, "url(#tealGlow)"))


def _padlock():
    shackle = stroke("M19 24v-4a7 7 0 0 1 14 0v4", SLATE, 3.5)
    return shackle + rect(15, 23, 22, 16, SLATE, 4) + circle(26, 31, 2.6, MIST)


def _turning_phone():
    phone = rect(-19, -34, 38, 68, "none", 8, stroke=WHITE, stroke_width=4) + stroke("M-5 26h10", WHITE, 3)
    arrow = stroke("M14-52A54 54 0 0 1 52-14M43-20l9 6 5-10", lighten(TEAL), 4)
    return place(phone, x=64, y=64, angle=35) + place(arrow, x=64, y=64) + place(arrow, x=64, y=64, angle=180)


def add_to(sheet):
    _backdrops(sheet)
    sheet.define(element("clipPath", rect(-14, -14, 14, 28, INK), id="leftHalf"))
    sheet.add("gem", 104, 104, place(gem(), x=52, y=52), sparkle(88, 16, 13))
    sheet.add("badge_lock", 52, 52, circle(26, 26, 26, MIST), _padlock())
    won = place(gem(), x=26, y=26, scale=0.38) + sparkle(42, 10, 7)
    sheet.add("badge_diamond", 52, 52, circle(26, 26, 26, lighten(TEAL, 0.82)), won)
    sheet.add("done", 44, 44, tick(22, 22, 22))
    sheet.add("star", 28, 28, place(star(AMBER), x=14, y=15))
    half = element("g", star(AMBER), clip_path="url(#leftHalf)")
    sheet.add("star_half", 28, 28, place(star(MIST), half, x=14, y=15))
    sheet.add("avatar", 72, 72, circle(36, 36, 36, MIST), place(person(INDIGO), x=36, y=36))
    sheet.add("talent_placeholder", 104, 104, circle(52, 52, 50, MIST), place(gem(SLATE), x=52, y=52, scale=0.6))
    sheet.add("turn", 128, 128, _turning_phone())
