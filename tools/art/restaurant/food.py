"""The eight dishes. Each has a colour and a food of its own, which its station shows too."""

from typing import Callable, NamedTuple

from restaurant.palette import SHADOW
from shapes import circle, ellipse, group, lighten, path, place, rect, shade, stroke

RICE = "#fffdf6"
NORI = "#21352b"

# Where the four pieces lie on the plate, from the back to the front.
PLACES = ((-20, -15), (32, -14), (-40, 5), (16, 8))


def egg_sushi():
    rice = rect(-25, -12, 50, 22, RICE, radius=10, stroke="#d8cfbd", stroke_width=1.5)
    egg = rect(-29, -25, 58, 19, "#f5b81f", radius=6) + rect(-29, -26, 58, 11, "#ffdb57", radius=5)
    return rice + egg + rect(-6, -27, 12, 37, NORI, radius=2)


def dumpling():
    body = path("M-27,2Q-24,-28 0,-30Q24,-28 27,2Q0,16 -27,2Z", "#f6dfb2", stroke="#c99d5c", stroke_width=1.5)
    pleats = stroke("M-14,-23L-10,-11M0,-28V-14M14,-23L10,-11", "#c99d5c", 2.5)
    return body + path("M-27,2Q0,16 27,2Q0,4 -27,2Z", "#c9853d") + pleats


def chilli():
    pod = path("M-20,-22Q-4,-30 4,-14Q12,-2 31,-8Q20,14 -4,8Q-26,0 -20,-22Z", "#e03020")
    stalk = stroke("M-22,-16L-12,-25M-18,-22L-25,-31", "#3f8f35", 6)
    return pod + stroke("M-12,-18Q-6,-6 4,-1", "#ff9478", 3) + stalk


def maki_roll():
    side = path("M-21,-18V2A21,10 0 0 0 21,2V-18Z", NORI) + ellipse(0, -18, 21, 13, NORI)
    filling = ellipse(-2, -18, 8, 5, "#f5743c") + circle(6, -19, 3.5, "#7cc04f")
    return side + ellipse(0, -18, 17.5, 10, RICE) + filling


def octopus_ball():
    sauce = path("M-18,-16Q-12,-30 0,-30Q12,-30 18,-16Q10,-8 4,-13Q-8,-5 -18,-16Z", "#6b3416")
    topping = stroke("M-11,-20L-5,-25L0,-18L6,-25L11,-19", "#fff6e0", 2.2)
    return circle(0, -10, 20, "#dd9a45") + sauce + topping + stroke("M6,-26L16,-42", "#e9cf9a", 3)


def broccoli():
    florets = [circle(x, y, 11, "#3b8a36") for x, y in ((-15, -14), (15, -14), (-6, -24), (8, -23), (0, -13))]
    glints = [circle(x, y, 3.5, "#6fbf4a") for x, y in ((-16, -17), (-5, -27), (10, -24), (3, -14))]
    return path("M-11,-10H11L6,10H-6Z", "#a5d372") + group(*florets, *glints)


def prawn():
    curl = "M-24,-2Q-26,-32 2,-31Q26,-30 24,-4L14,-2Q14,-16 0,-16Q-10,-14 -8,2Q-18,10 -24,-2Z"
    tail = path("M13,-5L25,-6L28,10L18,5L8,10Z", "#e5482c")
    return path(curl, "#ff8f66") + stroke("M-21,-16L-11,-11M-8,-28L-4,-18M12,-27L8,-17", "#ffe3d2", 2.6) + tail


def rice_ball():
    shape = "M-9,-31Q0,-40 9,-31L24,-4Q28,10 14,10H-14Q-28,10 -24,-4Z"
    ball = path(shape, RICE, stroke="#b9ae98", stroke_width=1.8)
    return ball + rect(-9, -10, 18, 20, NORI, radius=2)


class Dish(NamedTuple):
    colour: str
    piece: Callable


DISHES = {
    "AnyMood": Dish("#5d6470", rice_ball),
    "Happy": Dish("#f2b322", egg_sushi),
    "Sad": Dish("#3f7fd0", dumpling),
    "Angry": Dish("#cf3527", chilli),
    "Surprised": Dish("#ee78ae", maki_roll),
    "Fearful": Dish("#8558c4", octopus_ball),
    "Disgusted": Dish("#5aa53c", broccoli),
    "Contemptuous": Dish("#1aa5a5", prawn),
}


def plate(dish, pieces):
    """The plate about its centre, with so many pieces left on it."""
    crumbs = [circle(x * 0.8, y * 0.6 - 2, 2.6, "#a9773f") for x, y in PLACES[pieces:]]
    smear = stroke("M-34,-2Q-10,-14 4,-3T36,-4", "#c9985c", 5, opacity=0.6) if pieces == 0 else ""
    return group(
        ellipse(0, 12, 94, 33, SHADOW, opacity=0.28),
        ellipse(0, 6, 92, 34, shade(dish.colour, 0.3)),
        ellipse(0, 0, 94, 34, dish.colour),
        ellipse(0, 0, 72, 24, lighten(dish.colour, 0.8)),
        smear,
        *crumbs,
        *(place(dish.piece(), x=x, y=y, scale=1.12) for x, y in PLACES[:pieces]),
    )
