"""What lies on top of tiles: covers, cards and their symbols, shutters, timers, gates and ice."""

from shapes import circle, linear_gradient, path, place, rect, shade, stroke
from sheet import Sheet

from .style import AMBER, CELL, DEEP, NIGHT, PAPER, WHITE
from .style import add_centred, around, soft, square, star

HEART = "M0 32C-52 -2 -26 -46 0 -18C26 -46 52 -2 0 32Z"
MOON = "M10 -34A35 35 0 1 0 33 14A28 28 0 0 1 10 -34Z"
BOLT = "M10 -37L-23 6H-3L-10 37L23 -8H3Z"
DROP = "M0 -36C14 -16 26 -4 26 10A26 26 0 0 1 -26 10C-26 -4 -14 -16 0 -36Z"
LEAF = "M-28 28C-38 -16 -6 -34 31 -31C34 6 16 38 -28 28Z"
CROWN = "M-29 24L-34 -20L-15 -3L0 -28L15 -3L34 -20L29 24Z"
GEM = "M-19 -25H19L34 -6L0 32L-34 -6Z"


def slab(colour):
    """A raised lid that hides the whole tile, wires included."""
    return (
        square(CELL, DEEP, 16)
        + square(132, shade(colour, 0.4), 17)
        + rect(-66, -66, 132, 124, colour, 17)
        + rect(-66, -66, 132, 124, "url(#gloss)", 17)
    )


def cover():
    ribs = "".join(stroke(f"M-42 {y}H42", "#56678F", 5) for y in (30, 43))
    arrow = stroke("M-18 -14L0 -32L18 -14M0 -30V8", PAPER, 9)
    return slab("#7487B3") + ribs + arrow


def card_back():
    border = rect(-55, -56, 110, 104, "none", 10, stroke="#8F9BFF", stroke_width=2)
    dots = place(around(4, circle(42, 40, 3, "#8F9BFF")), y=-4)
    return slab("#4550C8") + border + dots


def question_mark():
    return stroke("M-16 -20C-16 -42 18 -42 18 -21C18 -8 0 -8 0 6", PAPER, 10) + circle(0, 25, 6.5, PAPER)


def symbols():
    """Each differs from the others in outline as well as in colour."""
    sun = circle(0, 0, 19, "#F07F13") + around(8, stroke("M0 -28V-36", "#F07F13", 7))
    note = stroke("M-9 22V-24L26 -32V14", "#7A3FE0", 8) + circle(-19, 23, 13, "#7A3FE0")
    key = circle(-18, 0, 14, "none", stroke="#9A6232", stroke_width=9)
    flower = around(5, circle(0, -21, 15, "#E8559F")) + circle(0, 0, 11, AMBER)
    return [
        soft(star(35), "#E9A400"),
        soft(HEART, "#E23B4E"),
        soft(MOON, "#3B49B8"),
        soft(LEAF, "#2E9E4B") + stroke("M-32 32L12 -12", "#17652D", 4),
        soft(DROP, "#1E8FE8"),
        sun,
        note + circle(16, 15, 13, "#7A3FE0"),
        soft(BOLT, NIGHT),
        flower,
        place(key, stroke("M-3 0H35M33 0V15M19 0V12", "#9A6232", 9), angle=-40),
        soft(GEM, "#12A5A0") + stroke("M-32 -6H32M-11 -6L0 28L11 -6", "#A5F0EA", 3),
        soft(CROWN, "#B0307A"),
    ]


def card_face(symbol):
    return rect(-66, -66, 132, 124, PAPER, 17) + place(symbol, y=-4, scale=1.12)


def shutter():
    slats = "".join(stroke(f"M-58 {y}H58", "#3A2466", 3) for y in range(-46, 50, 18))
    eye = path("M-36 0Q0 -38 36 0Q0 38 -36 0Z", "#E3D2FF", stroke="#2A1850", stroke_width=5)
    return slab("#5B3A9E") + slats + place(eye, circle(0, 0, 13, "#2A1850"), circle(4, -4, 4, WHITE), y=-4)


def timer_lid():
    return slab("#7A5220") + circle(0, -4, 49, "#3A2710")


def hourglass():
    glass = "M-19 -28H19C19 -10 5 -6 5 0C5 6 19 10 19 28H-19C-19 10 -5 6 -5 0C-5 -6 -19 -10 -19 -28Z"
    sand = path("M-12 -16H12L0 -2ZM-15 26Q0 6 15 26Z", AMBER)
    frame = stroke("M-24 -30H24M-24 30H24", AMBER, 7)
    return path(glass, "#6B4C22", stroke=PAPER, stroke_width=3.5) + sand + frame


def padlock():
    body = rect(-23, -8, 46, 37, "#C9B28A", 7) + circle(0, 7, 5, "#3A2710") + stroke("M0 8V18", "#3A2710", 4)
    return stroke("M-13 -8V-16A13 13 0 0 1 13 -16V-8", "#C9B28A", 7) + body


def gate():
    seam = stroke("M0 -64V56", "#083C40", 4, stroke_linecap="butt")
    waves = stroke("M20 -14Q28 0 20 14M33 -24Q47 0 33 24", "#B5FFF0", 5)
    sensor = circle(0, 0, 14, "#083C40") + circle(0, 0, 8, "#B5FFF0") + around(2, waves)
    return slab("#14857F") + seam + place(sensor, y=-4)


def ice():
    glints = path("M-60 -8L-8 -62H14L-60 16ZM20 56L62 12V26L34 56Z", WHITE, opacity=0.35)
    arm = stroke("M0 0V-36M-10 -31L0 -21L10 -31", "#1F6FB5", 5.5)
    return slab("#A5DDF7") + glints + place(around(6, arm), y=-4)


def draw():
    sheet = Sheet("maze/blockers", units=CELL, row_width=1800)
    sheet.define(linear_gradient("gloss", (0, WHITE, 0.2), (0.6, WHITE, 0)))
    lids = {
        "cover": cover(),
        "card": card_back(),
        "shutter": shutter(),
        "timer": timer_lid(),
        "gate": gate(),
        "ice": ice(),
        "countdown_frame": square(125, "#8A5CF0", 16, fill_opacity=0.3, stroke="#B99BFF", stroke_width=5),
    }
    for name, drawing in lids.items():
        add_centred(sheet, name, CELL, drawing)
    add_centred(sheet, "question", 90, question_mark())
    add_centred(sheet, "hourglass", 80, hourglass())
    add_centred(sheet, "padlock", 80, padlock())
    add_centred(sheet, "countdown_ring", 96, circle(0, 0, 41, "none", stroke=AMBER, stroke_width=9))
    sheet.new_row()
    for index, symbol in enumerate(symbols()):
        add_centred(sheet, f"symbol_{index}", CELL, card_face(symbol))
    return sheet
