"""The valley in layers, at three times of day."""

import math
import random
from collections import namedtuple

from shapes import circle, ellipse, group, lighten, linear_gradient, mix, path, place, rect, shade, stroke
from valley.style import GRASS, WOOD, polygon, world_sheet

WIDTH = 1600
Light = namedtuple("Light", "zenith horizon sun haze amount")
LIGHTS = {
    "day": Light("#6cc3f7", "#dff5ff", "#fff6c8", "#bde8ff", 0.0),
    "evening": Light("#7aa7e8", "#ffe3b8", "#fff0b0", "#ffc890", 0.16),
    "dusk": Light("#3f3f86", "#f7a67c", "#ffd9a0", "#5a4488", 0.34),
}


def lit(colour, light, distance=0.0):
    return mix(mix(colour, light.haze, light.amount), light.horizon, distance)


def ridge_y(x, level, swell, phase):
    return level + swell * (math.sin(x / 170 + phase) + 0.5 * math.sin(x / 73 + 2 * phase))


def ridge(level, swell, phase, bottom, fill):
    crest = [(x, ridge_y(x, level, swell, phase)) for x in range(0, WIDTH + 1, 10)]
    return polygon([*crest, (WIDTH, bottom), (0, bottom)], fill)


def peak(x, height, light):
    rock = lit("#7f9cc9", light, 0.42)
    parts = [
        path("M-130 0 L-8 -96 Q0 -102 8 -96 L130 0Z", rock),
        path("M4 -99 L130 0 L30 0 L14 -34 L22 -56Z", shade(rock, 0.08)),
        path("M-38 -72 L-8 -96 Q0 -102 8 -96 L38 -72 L20 -76 L10 -66 L-4 -77 L-20 -67Z", lighten(rock, 0.7)),
    ]
    return place(*parts, x=x, y=260, scale=height / 100)


def mountains(light):
    peaks = [(90, 190), (560, 250), (330, 170), (1060, 225), (820, 160), (1500, 205), (1290, 150)]
    return group(*(peak(x, height, light) for x, height in peaks))


def tree(x, y, size, colour):
    crown = [circle(-9, -26, 12, shade(colour, 0.1)), circle(9, -27, 13, shade(colour, 0.1))]
    trunk = rect(-2.5, -20, 5, 24, mix(WOOD, colour, 0.55))
    return place(trunk, *crown, circle(-1, -37, 15, colour), x=x, y=y, scale=size)


def cottage(x, y, light):
    wall = rect(-16, -20, 32, 26, lit("#fff1d6", light, 0.25))
    roof = path("M-21 -18 L0 -37 L21 -18Z", lit("#5f86c9", light, 0.3))
    return place(wall, roof, rect(-4, -11, 8, 14, lit(WOOD, light, 0.3), 4), x=x, y=y)


def hills(light):
    chance = random.Random(4)
    far, near = lit(GRASS, light, 0.55), lit(GRASS, light, 0.36)
    parts = [ridge(70, 20, 1, 220, far)]
    for x in chance.sample(range(20, WIDTH, 28), 22):
        parts.append(tree(x, ridge_y(x, 76, 20, 1), chance.uniform(0.4, 0.65), lit("#3f9e58", light, 0.5)))
    parts.append(ridge(135, 15, 3.4, 220, near))
    parts += [cottage(x, ridge_y(x, 143, 15, 3.4), light) for x in (880, 935, 1130)]
    for x in (60, 130, 330, 380, 610, 790, 1040, 1220, 1480):
        parts.append(tree(x, ridge_y(x, 142, 15, 3.4), chance.uniform(0.9, 1.4), lit("#3f9e58", light, 0.32)))
    return group(*parts)


def tuft(x, y, colour):
    return place(stroke("M-5 0 L-8 -8 M0 0 L0 -12 M5 0 L8 -8", colour, 3), x=x, y=y)


def ground(light):
    """The road on which the lanes lie runs from 42 to 124 pixels below the top."""
    chance = random.Random(7)
    grass, road = lit(GRASS, light), lit("#e3c78f", light)
    parts = [ridge(12, 4, 0.5, 190, lighten(grass, 0.1)), ridge(40, 2.5, 2, 190, shade(road, 0.1))]
    parts += [ridge(45, 2.5, 2, 190, road), ridge(128, 3, 5, 190, grass),
              ridge(165, 5, 1, 190, shade(grass, 0.1))]
    for _ in range(46):
        size = chance.uniform(3, 8)
        parts.append(ellipse(chance.uniform(0, WIDTH), chance.uniform(56, 116), size, size / 2.6,
                             shade(road, 0.08)))
        parts.append(tuft(chance.uniform(0, WIDTH), chance.choice((32, 150, 160, 180)), shade(grass, 0.2)))
    for _ in range(24):
        x, y = chance.uniform(0, WIDTH), chance.uniform(142, 182)
        parts += [circle(x, y, 4, lit("#ffffff", light)), circle(x, y, 1.7, "#ffc93c")]
    return group(*parts)


def cloud(light):
    puffs = [circle(62, 44, 28, "inherit"), circle(104, 36, 35, "inherit"), circle(146, 48, 23, "inherit")]
    return group(rect(4, 42, 192, 32, "inherit", 16), *puffs, fill=lighten(light.horizon, 0.7), opacity=0.8)


def save():
    for name, light in LIGHTS.items():
        sheet = world_sheet(f"scenery_{name}")
        sheet.define(linear_gradient("air", (0, light.zenith), (1, light.horizon)))
        sheet.add("sky", 32, 280, rect(0, 0, 32, 280, "url(#air)"))
        sheet.add("sun", 150, 150, *(circle(75, 75, radius, light.sun, opacity=0.3) for radius in (74, 58)),
                  circle(75, 75, 42, light.sun))
        sheet.add("cloud", 200, 76, cloud(light))
        sheet.add("mountains", WIDTH, 260, mountains(light), pivot=(0.5, 0))
        sheet.add("hills", WIDTH, 220, hills(light), pivot=(0.5, 0))
        sheet.add("ground", WIDTH, 190, ground(light), pivot=(0.5, 0))
        sheet.save()
