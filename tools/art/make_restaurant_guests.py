"""One sheet per guest: every emotion at every intensity, and the guest reading, waiting and eating."""

from restaurant import expressions, guest
from restaurant.looks import LOOKS
from shapes import place
from sheet import Sheet

# An ordering guest is shown 2.1 times as large, and must be sharp at that size.
UNITS = 210
WIDTH, HEIGHT = 244, 340
FACE_Y = 150

# High on the guest, so that the face of a guest who orders grows mostly downwards and stays below the top bar.
PIVOT = (0.5, 0.72)


def poses(look):
    """The name, the expression and the thing held of each picture."""
    for emotion, expression in expressions.EMOTIONS.items():
        for intensity in expressions.INTENSITIES:
            yield f"{emotion}_{intensity}", expression.at(intensity), ""
    yield "Menu", expressions.READING, guest.open_menu(look)
    yield "Neutral", expressions.NEUTRAL, ""
    yield "Eating_1", expressions.BITING, guest.chopsticks(look, at_mouth=True)
    yield "Eating_2", expressions.CHEWING, guest.chopsticks(look, at_mouth=False)


def make_sheet(name, look):
    sheet = Sheet(f"restaurant/{name}", units=UNITS, row_width=1640)
    sheet.define(*guest.shared_parts(look))
    for pose, expression, held in poses(look):
        drawing = place(guest.portrait(pose, look, expression), held, x=WIDTH / 2, y=FACE_Y)
        sheet.add(f"{name}_{pose}", WIDTH, HEIGHT, drawing, pivot=PIVOT)
    sheet.save()


for look_name, guest_look in LOOKS.items():
    make_sheet(look_name, guest_look)
