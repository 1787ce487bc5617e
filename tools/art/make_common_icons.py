"""The icons that the front end and the games share. They are white, to be tinted where they are used."""

import math

from shapes import circle, number, path, rect, stroke
from sheet import Sheet

SIZE = 24
WHITE = "#ffffff"
LINE_WIDTH = 2.2


def line(outline, width=LINE_WIDTH):
    return stroke(outline, WHITE, width)


def solid(outline):
    """A filled shape with softened corners."""
    return path(outline, WHITE, stroke=WHITE, stroke_width=2, stroke_linejoin="round")


def dot(x, y, radius=1.3):
    return circle(x, y, radius, WHITE)


def ring(x=12, y=12, radius=9.5, width=LINE_WIDTH, **style):
    return circle(x, y, radius, "none", stroke=WHITE, stroke_width=width, **style)


def frame(x, y, width, height, radius=3):
    return rect(x, y, width, height, "none", radius, stroke=WHITE, stroke_width=LINE_WIDTH)


def rosette(radii, repeats, centre_y=12):
    """A closed outline whose corners go round the centre, clockwise from the top, at the given radii."""
    distances = radii * repeats
    corners = []
    for index, distance in enumerate(distances):
        angle = math.tau * index / len(distances)
        corners.append(f"{number(12 + distance * math.sin(angle))} {number(centre_y - distance * math.cos(angle))}")
    return "M" + "L".join(corners) + "Z"


EYE = line("M2 12Q6 5 12 5T22 12Q18 19 12 19T2 12Z")
SPEAKER = solid("M3 9.5H6.5L11.5 5.5V18.5L6.5 14.5H3Z")
TRAY = line("M4.5 14.5V18A2.5 2.5 0 0 0 7 20.5H17A2.5 2.5 0 0 0 19.5 18V14.5")

ICONS = {
    "back": line("M20 12H5M11.5 5L4.5 12L11.5 19"),
    "close": line("M6 6L18 18M18 6L6 18"),
    "check": line("M6 12.5L10.2 16.7L18 7.8", 2.6),
    "plus": line("M12 5V19M5 12H19"),
    "chevron": line("M9 5.5L15.5 12L9 18.5"),
    "chevron_down": line("M5.5 9L12 15.5L18.5 9"),
    "menu": line("M4 6.5H20M4 12H20M4 17.5H20"),
    "eye": EYE + ring(radius=2.8),
    "eye_off": EYE + dot(12, 12, 2.8) + line("M4 3.5L20 20.5"),
    "pause": rect(5.5, 4, 4.8, 16, WHITE, 1.6) + rect(13.7, 4, 4.8, 16, WHITE, 1.6),
    "play": solid("M8 5L19.5 12L8 19Z"),
    "skip": solid("M5.5 6L14.5 12L5.5 18Z") + line("M18.7 5.5V18.5", 2.8),
    "sound_on": SPEAKER + line("M15.5 9Q17.5 12 15.5 15M18.7 6Q23 12 18.7 18"),
    "sound_off": SPEAKER + line("M16 9.3L21.4 14.7M21.4 9.3L16 14.7"),
    "settings": line(rosette([10, 10, 7.4, 7.4], 7), 2) + ring(radius=3),
    "refresh": line("M19.5 14.8A8 8 0 1 1 18 6.7L20 9M20 4V9H15"),
    "share": ring(6, 12, 2.6) + ring(18, 5.5, 2.6) + ring(18, 18.5, 2.6) + line("M8.5 10.7L15.5 6.8")
    + line("M8.5 13.3L15.5 17.2"),
    "upload": TRAY + line("M12 15V4M7.5 8L12 3.5L16.5 8"),
    "logout": line("M10 4H7A2.5 2.5 0 0 0 4.5 6.5V17.5A2.5 2.5 0 0 0 7 20H10")
    + line("M10 12H20M16 7.5L20.5 12L16 16.5"),
    "lock": rect(4.5, 10, 15, 11.5, WHITE, 3) + line("M8 10V7.5A4 4 0 0 1 16 7.5V10"),
    "star": solid(rosette([10, 4.8], 5, centre_y=12.8)),
    "home": line("M4 10.5L12 3.5L20 10.5V20H14.5V14.5H9.5V20H4Z"),
    "user": ring(12, 8, 4) + line("M4.5 20.5Q5.5 15 12 15T19.5 20.5"),
    "globe": ring(width=2) + line("M2.5 12H21.5M12 2.5Q3.5 12 12 21.5Q20.5 12 12 2.5", 1.8),
    "info": ring() + dot(12, 7.8) + line("M12 11.5V16.5"),
    "warning": line("M12 3.5L21.5 20H2.5Z") + line("M12 10V13.5") + dot(12, 16.8, 1.2),
    "hint": line("M9 17Q9 15 7.5 13.5A6.3 6.3 0 1 1 16.5 13.5Q15 15 15 17ZM10 21H14"),
    "mail": frame(3, 5, 18, 14) + line("M4 7.5L12 13L20 7.5"),
    "clock": ring() + line("M12 7V12L15.5 14"),
    "gamepad": frame(2, 6, 20, 12.5, 5) + line("M8 10V14.5M5.75 12.25H10.25", 1.8) + dot(15, 13.5)
    + dot(17.7, 11),
    "trophy": line("M7 4H17V10A5 5 0 0 1 7 10ZM12 15V20M8 20.5H16")
    + line("M7 6H3.5Q3.5 11.5 7.5 11.5M17 6H20.5Q20.5 11.5 16.5 11.5", 1.8),
    "ticket": line("M3 6H21V9.5A2.5 2.5 0 0 0 21 14.5V18H3V14.5A2.5 2.5 0 0 0 3 9.5Z")
    + line("M14.5 9.3V10.3M14.5 13.7V14.7", 1.8),
    "disc": dot(12, 12, 11.8),
    "ring": ring(radius=10.3, width=3),
    "spinner": ring(radius=9, opacity=0.2) + line("M12 3A9 9 0 0 1 21 12"),
}


def main():
    sheet = Sheet("common/icons", row_width=384)
    for name, drawing in ICONS.items():
        sheet.add(name, SIZE, SIZE, drawing)
    sheet.save()


if __name__ == "__main__":
    main()
