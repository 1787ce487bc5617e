"""Meters, cards, signs and pointers."""

import math

from restaurant.curves import mirrored, outline
from restaurant.palette import CREAM, DARK, GOLD, PALE_WOOD, RED, SHADOW, WOOD
from shapes import circle, ellipse, group, lighten, path, place, rect, shade, stroke

STAR_PITCH = 64


def stars(colour, edge):
    """Five stars in equal cells, so that a fifth of the strip is one star."""
    corners = [(27 if index % 2 == 0 else 14, math.pi * index / 5) for index in range(10)]
    shape = outline([(reach * math.sin(angle), -reach * math.cos(angle)) for reach, angle in corners])
    star = path(shape, colour, stroke=edge, stroke_width=5, stroke_linejoin="round")
    return group(*(place(star, x=STAR_PITCH * (index + 0.5), y=34) for index in range(5)))


def framed(width, height, fill, frame, radius, rim):
    """A board with a rim, above its own shadow."""
    return group(
        rect(0, 5, width, height - 5, SHADOW, radius=radius, opacity=0.35),
        rect(0, 0, width, height - 5, frame, radius=radius),
        rect(rim, rim, width - 2 * rim, height - 5 - 2 * rim, fill, radius=radius - rim),
    )


def order_card():
    """What an ordering guest is shown on: 264 by 430, with room for the stars below the picture. It is no wider
    than the space between the neighbours' patience meters."""
    window = path("M10,348V30Q10,10 30,10H234Q254,10 254,30V348Z", CREAM)
    return framed(264, 430, DARK, RED, 28, 6) + window + circle(132, 170, 118, "#ffe2ad")


def closed_menu():
    cover = path("M-26,-14H26L32,14H-32Z", RED) + ellipse(0, -1, 11, 7, CREAM)
    return path("M-32,14H32V19H-32Z", CREAM) + cover + stroke("M40,-14L47,18M46,-14L54,18", "#7a2f1c", 3)


def reserved_sign():
    """A folded card with a barred ring, which needs no language."""
    card = path("M-28,-22H28L32,16H-32Z", "#d9c6a2") + path("M28,-22L38,10L32,16Z", shade("#d9c6a2"))
    ring = circle(0, -3, 11, "none", stroke="#7d5334", stroke_width=3.5)
    bar = stroke("M-7,4L7,-10", "#7d5334", 3.5)
    return ellipse(2, 16, 38, 5, SHADOW, opacity=0.2) + card + ring + bar


def clock():
    return circle(0, 0, 15, CREAM, stroke=GOLD, stroke_width=4) + stroke("M0,-8V0L6,4", DARK, 3)


def banner():
    """A ribbon 640 by 130, about its middle."""
    tail = path("M240,-34H318L292,12L318,60H240Z", shade(RED, 0.3))
    band = rect(-268, -60, 536, 106, RED, radius=12) + stroke("M-254,-48H254M-254,34H254", GOLD, 3)
    return mirrored(tail) + band


def pointing_hand():
    """Points straight up at the origin."""
    shape = (
        "M-8,8A8,8 0 0 1 8,8V30Q16,24 21,33Q30,28 33,38Q44,36 44,48V62Q44,84 20,84H10Q0,84 -8,72L-24,52"
        "Q-28,40 -16,42L-8,50Z"
    )
    hand = path(shape, "#ffffff", stroke=DARK, stroke_width=4, stroke_linejoin="round")
    return hand + stroke("M8,30V46M21,34V47M33,39V49", DARK, 3)


def question_badge():
    mark = stroke("M-8,-7Q-7,-15 1,-15Q9,-14 9,-7Q9,-2 0,2V5", "#ffffff", 5) + circle(0, 14, 3.2, "#ffffff")
    disc = circle(0, 0, 26, "#2470c2", stroke=CREAM, stroke_width=4)
    return circle(0, 3, 28, SHADOW, opacity=0.35) + disc + mark


def bubble():
    skin = circle(0, 0, 14, "#d6f1ff", fill_opacity=0.55, stroke="#ffffff", stroke_width=2)
    return skin + circle(-5, -5, 3.5, "#ffffff")


def sunburst():
    """Rays behind something new, 420 across."""
    ray = path("M0,0L-26,-208H26Z", "url(#ray)")
    return group(*(place(ray, angle=angle) for angle in range(0, 360, 30)))


def boards():
    """The stretchable boards: name, side and drawing."""
    yield "panel", 96, framed(96, 96, CREAM, WOOD, 26, 7)
    yield "note", 56, framed(56, 56, CREAM, RED, 18, 4)
    yield "plaque", 40, rect(0, 0, 40, 40, "#27160e", radius=14)
    yield "button", 64, framed(64, 64, shade(RED, 0.1), lighten(RED, 0.3), 22, 3)
    yield "button_plain", 64, framed(64, 64, lighten(PALE_WOOD, 0.4), WOOD, 22, 3)
    yield "highlight", 64, rect(4, 4, 56, 56, "none", radius=20, stroke=GOLD, stroke_width=7)
