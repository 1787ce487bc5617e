"""Outlines made from sampled curves, for shapes that are computed and not drawn by hand."""

import math

from shapes import group, number, path, place

STEPS = 10


def outline(points, closed=True):
    return "M" + " ".join(f"{number(x)},{number(y)}" for x, y in points) + ("Z" if closed else "")


def bezier(*controls):
    """Points along the Bezier curve of any degree that has these control points."""
    return [_point_on(controls, step / STEPS) for step in range(STEPS + 1)]


def _point_on(controls, t):
    while len(controls) > 1:
        pairs = zip(controls, controls[1:])
        controls = [(ax + (bx - ax) * t, ay + (by - ay) * t) for (ax, ay), (bx, by) in pairs]
    return controls[0]


def ribbon(points, width_at):
    """The outline of a line along the points whose width is width_at(0 to 1)."""
    left, right = [], []
    last = len(points) - 1
    for index, (x, y) in enumerate(points):
        (ax, ay), (bx, by) = points[max(index - 1, 0)], points[min(index + 1, last)]
        reach = width_at(index / last) / 2 / (math.hypot(bx - ax, by - ay) or 1)
        left.append((x + (ay - by) * reach, y + (bx - ax) * reach))
        right.append((x - (ay - by) * reach, y - (bx - ax) * reach))
    return outline(left + right[::-1])


def brush(controls, colour, width, opacity=1.0):
    """A brush stroke that is pointed at both ends. Nothing at all when it is too faint to see."""
    if opacity < 0.03:
        return ""
    shape = ribbon(bezier(*controls), lambda t: width * math.sin(math.pi * t) ** 0.7 if 0 < t < 1 else 0)
    return path(shape, colour, opacity=min(float(opacity), 1.0))


def mirrored(*drawing):
    """The drawing and its reflection in x = 0."""
    return group(*drawing, place(*drawing, scale=(-1, 1)))
