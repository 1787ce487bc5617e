"""The circuit board at night on which every level lies."""

import random

from shapes import circle, ellipse, group, linear_gradient, place, radial_gradient, rect, stroke
from sheet import Sheet

from .style import AMBER, CYAN, DEEP, NIGHT, WHITE, add_centred, square

WIDTH, HEIGHT = 1280, 720
COPPER = "#1F3563"
LANE = 14  # pixels between the wires of a bus
# Centre and pins a side of each chip.
CHIPS = ((1205, 105, 5), (70, 392, 4), (1190, 612, 6), (300, 668, 3), (330, 40, 3), (820, 700, 4),
         (760, 14, 4), (1262, 360, 3), (640, 360, 6))


def wire_end(dice):
    """A via, which now and then is a lit diode."""
    if dice.random() > 0.16:
        return circle(0, 0, 4, NIGHT, stroke="#2B4679", stroke_width=2.5)
    name, colour = dice.choice((("cyan", CYAN), ("cyan", CYAN), ("amber", AMBER)))
    return circle(0, 0, 22, f"url(#{name})") + circle(0, 0, 3, colour, opacity=0.8)


def bus(dice, pins, edge):
    """Wires that leave a chip's upper edge side by side and fan out at 45 degrees."""
    run = dice.uniform(24, 70)
    wires = []
    for pin in range(pins):
        lane = pin - (pins - 1) / 2
        side = (lane > 0) - (lane < 0)
        x, bend = lane * LANE, edge + run + (pins / 2 - abs(lane)) * 16
        slant = abs(lane) * 20 + 8
        end_x, end_y = x + side * slant, -bend - slant - dice.uniform(6, 110)
        outline = f"M{x} {-edge}V{-bend:.0f}L{end_x} {-bend - slant:.0f}V{end_y:.0f}"
        wires.append(stroke(outline, COPPER, 2.5) + place(wire_end(dice), x=end_x, y=end_y))
        wires.append(rect(x - 3, -edge - 9, 6, 10, "#30497C", 1.5))
    return "".join(wires)


def chip(dice, pins):
    side = pins * LANE + 14
    buses = "".join(place(bus(dice, pins, side / 2), angle=angle) for angle in range(0, 360, 90))
    body = square(side, DEEP, 6, stroke="#263C6B", stroke_width=2) + square(side * 0.5, "#111C39", 4)
    return buses + body + circle(9 - side / 2, 9 - side / 2, 2.5, "#263C6B")


def solder_dots():
    spots = ((x, y) for x in range(20, WIDTH, 40) for y in range(20, HEIGHT, 40))
    return stroke("".join(f"M{x} {y}h0.1" for x, y in spots), "#1B2C54", 3)


def board():
    dice = random.Random(11)
    chips = "".join(place(chip(dice, pins), x=x, y=y) for x, y, pins in CHIPS)
    return (
        rect(0, 0, WIDTH, HEIGHT, "url(#night)")
        + solder_dots()
        + group(chips, opacity=0.9)
        + ellipse(WIDTH / 2, HEIGHT / 2, 640, 420, "url(#calm)")
        + ellipse(1240, 40, 520, 380, "url(#cyan)", opacity=0.3)
        + ellipse(60, 720, 520, 380, "url(#violet)")
    )


def draw():
    sheet = Sheet("maze/backdrop")
    sheet.define(
        linear_gradient("night", (0, "#111D3C"), (1, "#0B1329")),
        radial_gradient("calm", (0.35, "#13214A", 0.9), (1, NIGHT, 0)),
        radial_gradient("cyan", (0, CYAN, 0.4), (1, CYAN, 0)),
        radial_gradient("amber", (0, AMBER, 0.4), (1, AMBER, 0)),
        radial_gradient("violet", (0, "#7A4FE0", 0.18), (1, "#7A4FE0", 0)),
        radial_gradient("mote", (0, WHITE, 1), (0.25, WHITE, 0.55), (1, WHITE, 0)),
    )
    sheet.add("board", WIDTH, HEIGHT, board())
    add_centred(sheet, "mote", 24, circle(0, 0, 12, "url(#mote)"))
    return sheet
