"""The pictures of the introduction, the tips and the notices. Each stands on the same soft blob."""

from shapes import circle, ellipse, lighten, path, place, rect, shade, stroke
from shell.brand import AMBER, CORAL, INDIGO, INK, MIST, SLATE, TEAL, WHITE, gem, person, sparkle, star, tick
from shell.games import icon

WIDTH, HEIGHT = 260, 200


def _staged(*subject):
    """The subject is drawn around the origin, within about 80 each way."""
    blob = path("M-104-8C-110-62-52-92 8-90S112-54 110 4 62 88 0 86-98 48-104-8Z", lighten(INDIGO, 0.84))
    dots = circle(-116, 44, 6, lighten(TEAL, 0.5)) + circle(116, -52, 5, lighten(CORAL, 0.4))
    floor = ellipse(0, 76, 62, 7, INDIGO, opacity=0.16)
    return place(blob, dots, floor, *subject, sparkle(-92, -62, 11), sparkle(100, 52, 8, TEAL), x=WIDTH / 2, y=HEIGHT / 2)


def _phone(*screen):
    return rect(-44, -80, 88, 152, INK, 16) + rect(-38, -74, 76, 140, WHITE, 11) + rect(-12, -76, 24, 7, INK, 3.5) + "".join(screen)


def games():
    lines = rect(-22, 22, 44, 6, MIST, 3) + rect(-26, 40, 52, 15, INDIGO, 7.5)
    floating = (("PX", -108, -34, -12), ("TY", 54, -70, 10), ("DF", 52, 4, 8))
    icons = (place(icon(code), x=x, y=y, angle=angle, scale=0.9) for code, x, y, angle in floating)
    return _staged(_phone(place(gem(), y=-24, scale=0.56), lines), *icons)


def talents():
    rays = (place(stroke("M0-62v-12", AMBER, 5), y=-2, angle=angle) for angle in (-56, -28, 0, 28, 56))
    small = place(gem(CORAL), x=-72, y=40, angle=-16, scale=0.44) + place(gem(INDIGO), x=72, y=36, angle=14, scale=0.5)
    return _staged(*rays, small, place(gem(), y=6, scale=1.2))


def job():
    portrait = place(circle(0, 0, 36, MIST), person(INDIGO), x=-22, y=-42, scale=0.5)
    lines = rect(4, -52, 36, 6, SLATE, 3) + rect(4, -39, 24, 6, MIST, 3)
    sheet = place(rect(-50, -72, 100, 110, WHITE, 10), portrait, lines, x=-20, angle=-7)
    handle = stroke("M-16 4V-4q0-8 8-8h16q8 0 8 8v8", shade(INDIGO, 0.4), 6)
    case = rect(-54, 2, 108, 70, shade(INDIGO, 0.12), 12) + path("M-54 14q0-12 12-12h84q12 0 12 12v14Q0 48-54 28Z", INDIGO)
    return _staged(sheet, place(handle, case, rect(-8, 29, 16, 18, AMBER, 4), x=16), tick(68, 4, 19))


def ticket():
    outline = "M-70-44H70q12 0 12 12v20a12 12 0 0 0 0 24v20q0 12-12 12H-70q-12 0-12-12V12a12 12 0 0 0 0-24v-20q0-12 12-12Z"
    tear = stroke("M-28-36v72", WHITE, 3, stroke_dasharray="1 9")
    code = rect(-14, -16, 74, 32, WHITE, 9) + "".join(circle(x, 0, 4, INK) for x in (0, 15, 31, 46))
    front = place(path(outline, INDIGO), tear, code, place(star(AMBER), x=-50, scale=1.15), angle=-9, y=4)
    return _staged(place(path(outline, lighten(TEAL, 0.2)), angle=8, y=-6), front)


def cloud():
    outline = "M-52 48a34 34 0 0 1-4-68 50 50 0 0 1 96-12 40 40 0 0 1 8 80Z"
    arrow = stroke("M-2 30v-50M-22-2l20-20 20 20", INDIGO, 10)
    return _staged(place(path(outline, lighten(INDIGO, 0.6)), y=7), path(outline, WHITE), arrow)


def idea():
    rays = (place(stroke("M0-56v-10", AMBER, 5), y=-18, angle=angle) for angle in (-80, -40, 0, 40, 80))
    glass = path("M-18 38C-18 18-42 10-42-18a42 42 0 0 1 84 0C42 10 18 18 18 38Z", AMBER)
    wire = stroke("M0 36V6M-12-6 0 6l12-12", WHITE, 5) + stroke("M-28-22q2-20 20-25", WHITE, 5, opacity=0.6)
    return _staged(*rays, glass, wire, rect(-10, 54, 20, 14, INK, 6), rect(-20, 36, 40, 24, INDIGO, 7))


def headphones():
    cup = rect(-68, -2, 26, 56, INDIGO, 13) + rect(-50, -8, 18, 68, INK, 9)
    band = stroke("M-58 8V-10a58 58 0 0 1 116 0V8", shade(INDIGO, 0.15), 12)
    bars = (stroke(f"M{x} {26 - half}v{2 * half}", TEAL, 6) for x, half in ((-20, 5), (-10, 14), (0, 24), (10, 12), (20, 6)))
    return _staged(band, cup, place(cup, scale=(-1, 1)), *bars)


def trophy():
    handle = stroke("M-40-50h-22q-2 40 30 44", shade(AMBER, 0.14), 9)
    bowl = path("M-44-68h88v30C44-4 24 14 0 14S-44-4-44-38Z", AMBER) + path("M24-68h20v30C44-8 28 12 4 14 20 0 24-20 24-38Z", shade(AMBER, 0.1))
    foot = rect(-8, 10, 16, 34, shade(AMBER, 0.14)) + rect(-26, 38, 52, 12, AMBER, 5) + rect(-38, 48, 76, 26, INDIGO, 7)
    return _staged(handle, place(handle, scale=(-1, 1)), foot, bowl, place(star(WHITE), y=-30, scale=1.7))


def quiet():
    moon = path("M8-40A27 27 0 1 0 26 4 24 24 0 0 1 8-40Z", INDIGO) + sparkle(20, -26, 7)
    bubble = path("M-20-16h40q8 0 8 8v14q0 8-8 8H-6l-10 10V14h-4q-8 0-8-8V-8q0-8 8-8Z", WHITE)
    dots = "".join(circle(x, -1, 3, SLATE) for x in (-11, 0, 11))
    waiting = place(bubble, dots, x=-78, y=-8, angle=-10) + place(bubble, dots, x=78, y=-30, angle=10, scale=(-1, 1))
    return _staged(waiting, _phone(moon, rect(-22, 32, 44, 20, TEAL, 10), circle(12, 42, 7.5, WHITE)))


def add_to(sheet):
    for draw in (games, talents, job, ticket, cloud, idea, headphones, trophy, quiet):
        sheet.add(draw.__name__, WIDTH, HEIGHT, draw())
