"""Buttons, panels, stars and the parts of the reaction game."""

from shapes import circle, lighten, linear_gradient, path, place, radial_gradient, rect, shade, stroke
from sheet import Sheet

from .style import AMBER, CYAN, DEEP, NIGHT, PAPER, SLATE, WHITE
from .style import add_centred, around, soft, star

BUTTON = 96
SPEAKER = soft("M-21 -7H-13L-2 -17V17L-13 7H-21Z", PAPER, 4)
PLAY = "M-10 -17L18 0L-10 17Z"


def round_button(radius, fill, rim, *icon):
    lip = circle(0, 3, radius, DEEP) + circle(0, 0, radius, rim)
    return lip + circle(0, 0, radius - 3, fill) + circle(0, 0, radius - 3, "url(#gloss)") + "".join(icon)


def bulb():
    glass = path("M-8 10C-8 2 -16 0 -16 -9A16 16 0 0 1 16 -9C16 0 8 2 8 10Z", AMBER)
    ray = stroke("M0 -22V-26", AMBER, 3)
    rays = "".join(place(ray, y=-8, angle=angle) for angle in range(-80, 81, 40))
    return place(glass, rays, stroke("M-7 16H7M-4 22H4", PAPER, 4), y=4)


def add_buttons(sheet):
    icons = {
        "pause": stroke("M-9 -14V14M9 -14V14", PAPER, 9),
        "play": soft(PLAY, PAPER),
        "sound_on": SPEAKER + stroke("M7 -8Q12 0 7 8M15 -15Q25 0 15 15", PAPER, 4),
        "sound_off": SPEAKER + stroke("M8 -8L23 8M23 -8L8 8", AMBER, 4.5),
        "hint": bulb(),
        "skip": soft("M-19 -12L-4 0L-19 12ZM-1 -12L14 0L-1 12Z", AMBER, 4) + stroke("M20 -13V13", AMBER, 5),
    }
    for name, icon in icons.items():
        add_centred(sheet, name, BUTTON, round_button(43, SLATE, "#4A67AD", icon))
    resume = place(soft(PLAY, NIGHT), x=2, scale=1.6)
    add_centred(sheet, "resume", 144, round_button(66, CYAN, lighten(CYAN, 0.5), resume))


def pointing_hand():
    hand = (
        "M-9 6V-20A5 5 0 0 1 1 -20V-6L16 -3Q22 -2 21 5L19 17Q18 25 10 25H0Q-5 25 -8 21L-20 6Q-17 -1 -9 6Z"
    )
    return circle(-4, -19, 11, "none", stroke=CYAN, stroke_width=2.5) + path(hand, PAPER)


def big_star():
    facets = around(5, path("M0 0V-76L22 -31Z", WHITE, opacity=0.28))
    body = place(soft(star(76), shade(AMBER, 0.35), 16), y=6) + soft(star(76), "url(#gold)", 16)
    return circle(0, 0, 128, "url(#shine)") + body + facets


def fingerprint():
    ridges = "M-26 8V-2A26 26 0 0 1 26 -2V12M-14 24V-2A14 14 0 0 1 14 -2V26M0 -2V31"
    return place(stroke(ridges, NIGHT, 6), scale=1.2)


def add_reaction_game(sheet):
    add_centred(sheet, "home", 168, round_button(78, AMBER, lighten(AMBER, 0.5), fingerprint()))
    add_centred(sheet, "answer", 132, round_button(61, SLATE, CYAN))
    tail = path("M212 126L240 152L268 126Z", PAPER)
    sheet.add("bubble", 480, 156, rect(2, 2, 476, 128, PAPER, 36), tail)
    # While the backing is small and bare, its dots say that a question is coming.
    dots = "".join(circle(x, 86, 34, PAPER) for x in (140, 260, 380))
    sheet.add("bubble_backing", 520, 172, rect(2, 2, 516, 168, CYAN, 54, opacity=0.3), dots)


def draw():
    sheet = Sheet("maze/hud", row_width=1800)
    sheet.define(
        linear_gradient("gloss", (0, WHITE, 0.16), (0.7, WHITE, 0)),
        linear_gradient("gold", (0, "#FFE28A"), (1, "#FFAE24")),
        radial_gradient("shine", (0.3, AMBER, 0.45), (1, AMBER, 0)),
    )
    add_buttons(sheet)
    add_centred(sheet, "hand", 64, pointing_hand())
    add_centred(sheet, "star", 256, big_star())
    add_reaction_game(sheet)
    return sheet
