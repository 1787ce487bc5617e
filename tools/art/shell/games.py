"""For each game an icon, and the stage on which the front end stands that game's characters."""

from shapes import circle, element, ellipse, group, lighten, linear_gradient, path, place, rect, shade, stroke
from shell.brand import AMBER, INDIGO, WHITE, gem

WIDTH, HEIGHT, CORNER = 320, 116, 20
NIGHT, PLATE, CYAN = "#101A33", "#24365E", "#46E0F5"
DARK_WOOD, WOOD, CREAM, RED = "#3A2318", "#B9773F", "#FFF1D6", "#D9482F"
SKY, GRASS, WATER = "#BDE8FF", "#6FBF4A", "#2A9DF4"


def _lit_trace(outline, width):
    return stroke(outline, CYAN, width * 2.4, opacity=0.22) + stroke(outline, CYAN, width) + stroke(outline, WHITE, width / 3)


def _circuit():
    plates = (rect(18 + 48 * column, -12 + 48 * row, 44, 44, PLATE, 9) for column in range(6) for row in range(3))
    idle = stroke("M88-6v6q0 10 10 10h22M232 106h-8q-8 0-8 8M40 10h20M280 106v14M184 88v30", lighten(PLATE, 0.25), 6)
    route = _lit_trace("M50 58H78q10 0 10 10v26q0 12 12 12h24q12 0 12-12V22q0-12 12-12h24q12 0 12 12v24q0 12 12 12h76", 6)
    return rect(0, 0, WIDTH, HEIGHT, NIGHT) + "".join(plates) + idle + route


def _lantern(x, y):
    paper = ellipse(0, 0, 11, 13, RED) + ellipse(0, 0, 5, 13, lighten(RED, 0.3))
    caps = rect(-5, -15, 10, 4, DARK_WOOD, 1) + rect(-5, 11, 10, 4, DARK_WOOD, 1)
    return place(circle(0, 0, 22, AMBER, opacity=0.16), stroke("M0-40v26", DARK_WOOD, 1.5), paper, caps, x=x, y=y)


def _grill():
    planks = (rect(x, 0, 2, HEIGHT, DARK_WOOD, opacity=0.3) for x in range(15, WIDTH, 32))
    lanterns = (_lantern(x, y) for x, y in ((18, 34), (112, 22), (208, 22), (302, 34)))
    return rect(0, 0, WIDTH, HEIGHT, "url(#wall)") + "".join(planks) + "".join(lanterns)


def _cloud(x, y, size):
    return place(rect(-24, 0, 48, 14, WHITE, 7), circle(-6, 1, 10, WHITE), circle(8, 3, 8, WHITE), x=x, y=y, scale=size)


def _valley():
    far = path("M0 70Q50 38 110 62T220 56T320 60V116H0Z", lighten(GRASS, 0.5))
    near = path("M0 96Q90 78 170 92T320 88V116H0Z", GRASS) + rect(0, 106, WIDTH, 10, shade(GRASS, 0.12))
    sun = circle(276, 22, 22, WHITE, opacity=0.4) + circle(276, 22, 14, lighten(AMBER, 0.3))
    return rect(0, 0, WIDTH, HEIGHT, SKY) + sun + _cloud(50, 20, 1) + _cloud(150, 10, 0.7) + far + near


def balloon():
    """About 44 wide, around the origin."""
    body = path("M0-22C14-22 22-12 22 0S10 22 0 22-22 12-22 0-14-22 0-22Z", WATER)
    lower = path("M21 6C18 15 9 22 0 22S-17 16-20 8Q2 20 21 6Z", shade(WATER, 0.2))
    knot = path("M-5-29h10L2-21H-2Z", shade(WATER, 0.2), stroke=shade(WATER, 0.2), stroke_width=2, stroke_linejoin="round")
    return knot + body + lower + stroke("M-14-5Q-12-13-5-15", WHITE, 4, opacity=0.8)


def icon(code):
    """A rounded square of 64, from the origin."""
    if code == "PX":
        ends = circle(14, 44, 7, "#F0615A") + circle(50, 20, 7, "#5B8CFF")
        return rect(0, 0, 64, 64, NIGHT, 16) + _lit_trace("M14 44h10q8 0 8-8v-8q0-8 8-8h10", 5) + ends
    if code == "TY":
        eyes = circle(25, 28, 2.6, DARK_WOOD) + circle(39, 28, 2.6, DARK_WOOD)
        cheeks = circle(19.5, 35, 3.2, RED, opacity=0.35) + circle(44.5, 35, 3.2, RED, opacity=0.35)
        smile = stroke("M25 37q7 8 14 0", DARK_WOOD, 3)
        return rect(0, 0, 64, 64, RED, 16) + circle(32, 32, 21, CREAM) + eyes + cheeks + smile
    hill = path("M0 48Q20 38 40 46T64 44v4q0 16-16 16H16Q0 64 0 48Z", GRASS)
    return rect(0, 0, 64, 64, SKY, 16) + hill + place(balloon(), x=32, y=32, angle=20, scale=0.75)


def add_to(sheet):
    sheet.define(
        linear_gradient("wall", (0, shade(WOOD, 0.55)), (1, WOOD)),
        element("clipPath", rect(0, 0, WIDTH, HEIGHT + CORNER, WHITE, CORNER), id="cardTop"),
        element("clipPath", rect(0, 0, WIDTH, HEIGHT, WHITE, CORNER), id="wholeCard"),
    )
    for code, stage in (("PX", _circuit()), ("TY", _grill()), ("DF", _valley())):
        sheet.add(f"stage_{code}", WIDTH, HEIGHT, group(stage, clip_path="url(#cardTop)"))
        sheet.add(f"logo_{code}", WIDTH, HEIGHT, group(stage, clip_path="url(#wholeCard)"))
        sheet.add(f"icon_{code}", 64, 64, icon(code))
    sheet.add("icon_app", 64, 64, rect(0, 0, 64, 64, INDIGO, 16), place(gem(), x=32, y=31, scale=0.45))
    drops = "".join(circle(x, y, radius, WATER) for x, y, radius in ((56, 12, 3), (60, 26, 2), (48, 4, 2)))
    sheet.add("balloon", 64, 64, place(balloon(), x=27, y=38, angle=50), drops)
