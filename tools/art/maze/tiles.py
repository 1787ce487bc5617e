"""Board tiles. Traces are white and grey, because the game tints them; an unturned piece opens north."""

from shapes import circle, lighten, mix, path, place, radial_gradient, rect, stroke
from sheet import Sheet

from .style import AMBER, CELL, CYAN, DEEP, HALF, NIGHT, SLATE, STEEL, WHITE
from .style import add_centred, around, corner_screws, polygon, screw, square

PIECES = {
    "blank": "",
    "end": f"M0 -{HALF}V0",
    "straight": f"M0 -{HALF}V{HALF}",
    "corner": f"M0 -{HALF}V-26Q0 0 26 0H{HALF}",
    "tee": f"M0 -{HALF}V{HALF}M0 0H{HALF}",
    "cross": f"M0 -{HALF}V{HALF}M-{HALF} 0H{HALF}",
}
JUNCTIONS = ("end", "tee", "cross")
# The outline of each part, and the mark on it that tells it from the others at a glance.
CIRCLE = ("M-29 0A29 29 0 1 0 29 0A29 29 0 1 0 -29 0Z", "M-13 0A13 13 0 1 0 13 0A13 13 0 1 0 -13 0Z")
SQUARE = ("M-26 -26H26V26H-26Z", "M-11 -11H11V11H-11Z")
OCTAGON = (polygon([33] * 8, start=22.5), "M-12 -12L12 12M12 -12L-12 12")
PARTS = {
    "solid_circle": (CIRCLE, True),
    "solid_square": (SQUARE, True),
    "solid_octagon": (OCTAGON, True),
    "outline_square": (SQUARE, False),
    "outline_octagon": (OCTAGON, False),
}
LINK_COLOURS = ("#8A5CF0", "#1FA9C9", "#E0668F", "#D99A2B")
METAL = "#D2D2D2"
PLATE_SIDE = 130


def line(piece, colour, width, **style):
    return stroke(PIECES[piece], colour, width, stroke_linecap="butt", **style) if PIECES[piece] else ""


def via():
    return circle(0, 0, 20, "#000", opacity=0.45) + circle(0, 0, 16, WHITE) + circle(0, 0, 7, "#222")


def wire(piece):
    halo = line(piece, WHITE, 38, opacity=0.07) + line(piece, "#000", 26, opacity=0.45)
    return halo + line(piece, METAL, 18) + line(piece, WHITE, 7)


def trace(piece):
    return wire(piece) + (via() if piece in JUNCTIONS else "")


def linked_trace(piece):
    """A chain in place of the plain wire."""
    if piece == "blank":
        return circle(0, 0, 12, "none", stroke=METAL, stroke_width=5, opacity=0.5)
    chain = line(piece, "#000", 30, opacity=0.5) + line(piece, WHITE, 22)
    holes = line(piece, "#222", 8, stroke_dasharray="12 8", stroke_dashoffset=-4)
    return chain + holes + (via() if piece in JUNCTIONS else "")


def trace_with_part(piece, shape, solid):
    outline, mark = shape
    rounded = {"stroke_linejoin": "round"}
    socket = path(outline, DEEP, stroke=DEEP, stroke_width=16, **rounded)
    body = path(outline, METAL if solid else "none", stroke=WHITE, stroke_width=5, **rounded)
    return wire(piece) + socket + body + stroke(mark, DEEP if solid else METAL, 5)


def glow(piece):
    layers = [line(piece, CYAN, width, opacity=0.06) for width in range(82, 28, -4)]
    hub = circle(0, 0, 46, "url(#hub)") if piece in JUNCTIONS else ""
    rim = square(PLATE_SIDE - 3, CYAN, 17, fill_opacity=0.12, stroke=CYAN, stroke_width=3)
    return rim + hub + "".join(layers) + line(piece, CYAN, 28)


def plate(colour, rim):
    """Looks the same after every quarter turn."""
    etching = stroke("M27 -52H40L52 -40V-27", lighten(colour, 0.1), 2) + circle(40, -40, 2.4, rim)
    return (
        square(PLATE_SIDE + 8, DEEP, 22, opacity=0.55)
        + square(PLATE_SIDE, rim, 18)
        + square(PLATE_SIDE - 5, colour, 16)
        + square(PLATE_SIDE - 5, "url(#sheen)", 16)
        + around(4, etching)
    )


def bolted_plate():
    return square(PLATE_SIDE + 8, DEEP, 10, opacity=0.55) + square(
        PLATE_SIDE - 3, "#151E36", 6, stroke="#56668C", stroke_width=3
    )


def microchip():
    """Stands on a tile that nothing passes."""
    pins = "".join(rect(x - 3, -40, 6, 14, "#56668C", 2) for x in (-18, -6, 6, 18))
    body = square(60, DEEP, 7, stroke="#3A4A70", stroke_width=2) + square(30, NIGHT, 4)
    return around(4, pins) + body + circle(-20, -20, 3, "#3A4A70")


def link_badge():
    ring = rect(-11, -5, 13, 10, "none", 5, stroke=NIGHT, stroke_width=3)
    return circle(0, 0, 17, AMBER) + place(ring, place(ring, x=9), angle=-45)


def add_plates(sheet):
    add_centred(sheet, "plate", CELL, plate(SLATE, "#3C5590"))
    add_centred(sheet, "plate_bolted", CELL, bolted_plate())
    add_centred(sheet, "plate_chip", CELL, bolted_plate(), microchip())
    for name, colour in (("red", "#F0615A"), ("blue", "#4C9BFF")):
        pad = circle(0, 0, 54, colour, fill_opacity=0.2, stroke=colour, stroke_width=3)
        add_centred(sheet, f"plate_{name}", CELL, plate(mix(NIGHT, colour, 0.16), colour), pad)
    for group_number, colour in enumerate(LINK_COLOURS, start=1):
        add_centred(sheet, f"plate_link_{group_number}", CELL, plate(mix(NIGHT, colour, 0.42), colour))
    add_centred(sheet, "screws", CELL, corner_screws())
    add_centred(sheet, "screw", 48, place(screw(), scale=2))
    add_centred(sheet, "link_badge", 38, link_badge())
    add_centred(sheet, "link_number", 38, circle(0, 0, 18, AMBER))


def draw():
    sheet = Sheet("maze/tiles", units=CELL, row_width=1800)
    sheet.define(
        radial_gradient("sheen", (0, STEEL, 0.2), (1, STEEL, 0)),
        radial_gradient("hub", (0.4, CYAN, 0.9), (1, CYAN, 0)),
    )
    add_plates(sheet)
    for piece in PIECES:
        sheet.new_row()
        add_centred(sheet, f"trace_{piece}", CELL, trace(piece))
        add_centred(sheet, f"linked_{piece}", CELL, linked_trace(piece))
        add_centred(sheet, f"glow_{piece}", CELL, glow(piece))
        for part, (shape, solid) in PARTS.items():
            add_centred(sheet, f"{part}_{piece}", CELL, trace_with_part(piece, shape, solid))
    return sheet
