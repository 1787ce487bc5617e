"""Flames, leaves, faces and effects that the figures are put together from."""

import math

from shapes import circle, ellipse, group, lighten, mix, number, path, place, shade, stroke

from .rig import wave

INK = "#3a1420"
FIRE = ("#e8401c", "#ff7a1a", "#ffd23e")
ASH = ("#5d5a68", "#858290", "#b9b7c2")
COAL = "#4a3a48"
IRON = "#6d7488"
GOLD = "#ffcf3f"
WATER = "#2a9df4"
LEAF = "#2f9e4f"
YOUNG_LEAF = "#8fdc55"
LEAF_INK = "#17492f"
DRY = "#9a7d4a"
EARTH = "#7a5234"


def outline(template, *numbers):
    """Path data from a template with {} for each number."""
    return template.format(*map(number, numbers))


def inked(colour=INK, width=2):
    return {"stroke": colour, "stroke_width": width, "stroke_linejoin": "round"}


def limb(line, colour, width, ink=INK):
    """A round-ended line with an edge."""
    return stroke(line, ink, width + 3.5) + stroke(line, colour, width)


def fire_colours(spent, fire=FIRE):
    return tuple(mix(hot, cold, spent) for hot, cold in zip(fire, ASH))


def flame_outline(width, height, time):
    """A round foot and three licking tongues."""
    sway, left, right = wave(time) * 0.11, wave(time, 1, 0.33) * 0.07, wave(time, 1, 0.7) * 0.07
    top = 1 + wave(time, 2, 0.1) * 0.04
    curves = [
        [(-0.33, 0), (-0.5, 0.13), (-0.5, 0.32)],
        [(-0.5, 0.48), (-0.4, 0.56), (-0.42 + left, 0.76 + left)],
        [(-0.33, 0.73), (-0.27, 0.69), (-0.23, 0.63)],
        [(-0.22, 0.78), (-0.05 - sway, 0.82), (-0.08 + sway, top)],
        [(0.14 + sway, 0.9), (0.24, 0.76), (0.23, 0.62)],
        [(0.28, 0.65), (0.33, 0.69), (0.35 + right, 0.75 + right)],
        [(0.45, 0.6), (0.5, 0.48), (0.5, 0.32)],
        [(0.5, 0.13), (0.33, 0), (0, 0)],
    ]
    points = (" ".join(outline("{} {}", x * width, -y * height) for x, y in curve) for curve in curves)
    return "M0 0C" + "C".join(points) + "Z"


def flame(width, height, time, colours=FIRE, edge=INK):
    rim, body, heart = colours
    return (
        path(flame_outline(width, height, time), rim, **(inked(edge) if edge else {}))
        + place(path(flame_outline(width * 0.84, height * 0.82, time), body), x=width * 0.03,
                y=-height * 0.03)
        + place(path(flame_outline(width * 0.58, height * 0.55, time + 0.3), heart), x=width * 0.07,
                y=-height * 0.06)
    )


def ball(x, y, radius_x, radius_y, colour, ink=INK):
    """A round body lit from the upper right."""
    return (
        ellipse(x, y, radius_x, radius_y, shade(colour, 0.2), **inked(ink))
        + ellipse(x + radius_x * 0.06, y - radius_y * 0.08, radius_x * 0.87, radius_y * 0.85, colour)
        + ellipse(x + radius_x * 0.3, y - radius_y * 0.62, radius_x * 0.28, radius_y * 0.14,
                  lighten(colour, 0.35))
    )


def leaf(length, angle, colour=LEAF, plump=0.32):
    """Grows from the origin, `angle` degrees clockwise from straight up."""
    half = length * plump
    side = "M0 0C{} {} {} {} 0 {}"
    right = outline(side, half * 1.2, -length * 0.25, half, -length * 0.75, -length)
    left = outline("C{} {} {} {} 0 0Z", -half, -length * 0.75, -half * 1.2, -length * 0.25)
    return place(
        path(right + left, colour),
        path(right + "Z", lighten(colour, 0.2)),
        path(right + left, "none", **inked(LEAF_INK)),
        angle=angle,
    )


def mound(width):
    half = width / 2
    heap = outline("M{} 2Q{} -9 0 -9Q{} -9 {} 2Q0 8 {} 2Z", -half, -half * 0.6, half * 0.6, half, -half)
    pebbles = (ellipse(half * x, y, 2.6, 1.6, lighten(EARTH)) for x, y in ((-0.5, -1), (0.1, 1), (0.55, -2)))
    return path(heap, EARTH, **inked(shade(EARTH, 0.5))) + "".join(pebbles)


def drop(x, y, radius, angle=0, colour=WATER):
    shape = path("M0 -18C4 -10 10 -5 10 1A10 10 0 0 1 -10 1C-10 -5 -4 -10 0 -18Z", colour, **inked("#fff", 3))
    return place(shape, x=x, y=y, angle=angle, scale=radius / 10)


def star(x, y, radius, colour=GOLD):
    shape = path("M0 -10Q2 -2 10 0Q2 2 0 10Q-2 2 -10 0Q-2 -2 0 -10Z", colour,
                 **inked(shade(colour, 0.4), 1.2))
    return place(shape, x=x, y=y, scale=radius / 10)


def around(count, radius, turn=0):
    """(x, y, degrees clockwise from up) of points spread over a circle."""
    for index in range(count):
        angle = math.tau * (index + turn) / count
        yield math.sin(angle) * radius, -math.cos(angle) * radius, math.degrees(angle)


def puff(x, y, radius, colour):
    lobes = ((-0.6, 0.15, 0.65), (0.6, 0.2, 0.6), (0, -0.15, 0.85))
    return "".join(circle(x + dx * radius, y + dy * radius, size * radius, colour) for dx, dy, size in lobes)


def steam(progress, width, height, colour="#f4f8ff"):
    """Clouds that rise, swell and thin out as progress goes from 0 to 1."""
    clouds = (
        puff(side * width * (0.2 + 0.15 * progress), -height * (0.6 + rise * progress),
             width * size * (0.6 + 0.6 * progress), colour)
        for side, rise, size in ((-1, 0.15, 0.17), (1, 0.25, 0.15), (0, 0.42, 0.2))
    )
    return group(*clouds, opacity=round(min(0.9, 1.7 * (1 - progress)), 2))


def splash(progress, radius):
    """Drops flying off a figure's head."""
    drops = (
        drop(x, y - radius * 0.9, min(9, radius * 0.13) * (1.2 - progress), angle + 180)
        for x, y, angle in around(8, radius * (0.55 + 0.5 * progress), 0.5)
        if y < 0
    )
    return "".join(drops)


def sparkles(progress, radius, y):
    size = 9 * math.sin(math.pi * progress) + 2
    return "".join(star(dx, y + dy, size) for dx, dy, _ in around(6, radius * (0.6 + 0.4 * progress), 0.5))


def blast(progress, radius, y):
    """A fireball that breaks up into smoke."""
    reach = radius * (0.1 + 0.7 * math.sqrt(progress))
    colours = fire_colours(max(0, progress * 2 - 1))
    rings = (
        puff(dx * share, y + dy * share, radius * 0.34 * math.sin(math.pi * (0.15 + 0.75 * progress)), colour)
        for share, colour in zip((1, 0.7, 0.35), colours)
        for dx, dy, _ in around(8, reach, share * 2)
    )
    return group(*rings, opacity=round(min(1, 3.5 * (1 - progress)), 2))
