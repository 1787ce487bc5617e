"""Hair styles, in the face's coordinates. None of them hides the brows or the middle of the forehead."""

import math
from typing import NamedTuple

from restaurant.curves import brush, mirrored
from shapes import circle, ellipse, group, lighten, path, shade


class Hair(NamedTuple):
    behind: str
    front: str


def _strands(colour, *curves):
    return "".join(brush(curve, lighten(colour, 0.22), 4.5, 0.8) for curve in curves)


def _cap(shape, colour, *strands):
    """Hair over the skull, with the shadow that it casts on the forehead."""
    shadow = path(shape, "#5a2410", opacity=0.16, transform="translate(0 4) scale(0.97 1)")
    return shadow + path(shape, colour) + _strands(colour, *strands)


def _curls(colour, radii, size, degrees):
    """Round curls along an arc about the forehead, at angles counted from straight up."""
    curls = []
    for angle in map(math.radians, degrees):
        x, y = radii[0] * math.sin(angle), -30 - radii[1] * math.cos(angle)
        glint = [(x - size * 0.5, y), (x - size * 0.3, y - size * 0.7), (x + size * 0.4, y - size * 0.4)]
        curls.append(circle(x, y, size, colour) + brush(glint, lighten(colour, 0.2), 3, 0.8))
    return group(*curls)


def _parted_in_the_middle(colour):
    shape = "M-88,4C-108,-70 -76,-136 0,-134C76,-136 108,-70 88,4C84,-44 66,-84 0,-103C-66,-84 -84,-44 -88,4Z"
    strands = [[(12 * side, -118), (62 * side, -112), (82 * side, -62)] for side in (1, -1)]
    return _cap(shape, colour, *strands)


def _combed_back(colour):
    shape = (
        "M-86,-4C-104,-76 -70,-132 0,-132C70,-132 104,-76 86,-4"
        "C80,-56 66,-94 0,-95C-66,-94 -80,-56 -86,-4Z"
    )
    strands = [[(x * 1.5, -100 + abs(x) * 0.3), (x * 1.3, -118), (x * 0.6, -127)] for x in (-42, -16, 16, 42)]
    return _cap(shape, colour, *strands)


def side_parting(colour):
    shape = (
        "M-85,2C-104,-50 -98,-108 -58,-120C-30,-148 56,-146 82,-108C102,-84 96,-36 85,2L79,-4Q80,-48 68,-76"
        "C30,-80 -18,-86 -48,-101Q-78,-78 -79,-4Z"
    )
    strands = [[(-40, -114), (10, -138), (62, -112)], [(-26, -104), (26, -112), (72, -90)]]
    return Hair("", _cap(shape, colour, *strands))


def spikes(colour):
    shape = (
        "M-85,0Q-100,-50 -92,-86L-100,-104L-76,-110L-76,-132L-50,-126L-38,-146L-16,-132L4,-149L20,-132"
        "L46,-144L52,-124L80,-128L78,-106L99,-98L92,-82Q100,-50 85,0L79,-6Q80,-56 64,-84L44,-92L36,-84"
        "L18,-95L4,-86L-12,-96L-30,-86L-42,-93L-64,-84Q-80,-56 -79,-6Z"
    )
    strands = [[(x, -102), (x * 1.05, -116), (x * 1.2 + 4, -128)] for x in (-52, -26, 2, 30, 54)]
    return Hair("", _cap(shape, colour, *strands))


def receding(colour):
    shape = (
        "M-86,4C-102,-50 -94,-100 -58,-117Q0,-142 58,-117C94,-100 102,-50 86,4L79,-4Q82,-52 66,-76"
        "Q68,-104 44,-107Q0,-94 -44,-107Q-68,-104 -66,-76Q-82,-52 -79,-4Z"
    )
    return Hair("", _cap(shape, colour, [(-40, -116), (0, -128), (40, -116)]))


def topknot(colour):
    knot = ellipse(0, -133, 27, 16, shade(colour, 0.12))
    return Hair(knot, _combed_back(colour))


def short_curls(colour):
    shape = (
        "M-86,-2C-98,-70 -80,-128 0,-128C80,-128 98,-70 86,-2L80,-6L76,-58Q72,-88 54,-90H-54"
        "Q-72,-88 -76,-58L-80,-6Z"
    )
    return Hair("", _cap(shape, colour) + _curls(colour, (88, 90), 15, range(-60, 61, 10)))


def quiff(colour):
    shape = (
        "M-85,4C-102,-44 -98,-96 -70,-112C-66,-142 -10,-152 30,-144Q62,-140 80,-138Q86,-122 76,-110"
        "C102,-88 98,-40 85,4L78,0Q80,-56 62,-88Q10,-84 -22,-96Q-44,-94 -62,-86Q-80,-56 -78,0Z"
    )
    strands = [[(x, -102), (x + 4, -128), (x + 42, -134)] for x in (-52, -20, 14)]
    return Hair("", _cap(shape, colour, *strands))


def long_waves(colour):
    side = "M0,-134C80,-136 112,-80 108,-20C106,20 126,40 118,80C112,110 130,130 112,160Q70,176 0,150Z"
    wave = _strands(colour, [(100, 10), (116, 60), (92, 90), (110, 140)])
    return Hair(mirrored(path(side, shade(colour, 0.15)), wave), _parted_in_the_middle(colour))


def side_bun(colour):
    bun = circle(58, -116, 32, shade(colour, 0.12)) + _strands(colour, [(48, -138), (80, -142), (82, -108)])
    return Hair(bun, _combed_back(colour))


def big_curls(colour):
    dark = shade(colour, 0.14)
    mass = ellipse(0, -10, 108, 112, dark) + _curls(dark, (104, 94), 25, range(-140, 141, 20))
    hairline = _curls(colour, (92, 80), 19, range(-90, 91, 18))
    return Hair(mass, _combed_back(colour) + hairline)


def bob(colour):
    behind = path("M-104,-40C-104,-150 104,-150 104,-40Q120,70 88,98H-88Q-120,70 -104,-40Z", shade(colour))
    shape = (
        "M-90,84C-122,20 -118,-134 -4,-136C118,-140 122,20 90,84C84,40 90,-20 74,-58Q62,-88 36,-103"
        "C0,-84 -50,-88 -72,-60C-90,-20 -84,40 -90,84Z"
    )
    strands = [[(22, -118), (-70, -118), (-96, -30)], [(50, -114), (96, -84), (99, 10)]]
    return Hair(behind, _cap(shape, colour, *strands))


def ponytail(colour):
    tail = "M56,-112C124,-140 136,-50 122,10C116,50 130,84 108,122C84,84 84,20 70,-30Z"
    shape = (
        "M-87,0C-108,-76 -72,-136 0,-134C72,-136 106,-76 87,0Q82,-50 70,-72C40,-84 -6,-84 -36,-102"
        "C-70,-82 -82,-50 -87,0Z"
    )
    strands = [[(-26, -114), (30, -122), (76, -86)], [(-48, -112), (-78, -94), (-86, -52)]]
    sheen = _strands(colour, [(104, -90), (122, -20), (102, 30), (110, 90)])
    behind = path(tail, shade(colour, 0.12)) + sheen
    return Hair(behind, _cap(shape, colour, *strands))


def braids(colour):
    links = [
        ellipse(88 + (5 if index % 2 else -3), 34 + index * 20, 16, 15, shade(colour, 0.14 * (index % 2)))
        for index in range(7)
    ]
    return Hair(mirrored(*reversed(links)), _parted_in_the_middle(colour))


def pixie(colour):
    shape = (
        "M-86,18C-112,-30 -108,-104 -62,-122C-30,-146 50,-144 76,-114C110,-92 108,-30 86,18Q82,-30 72,-62"
        "Q58,-76 50,-96Q34,-84 12,-86L20,-96Q-10,-82 -40,-84L-34,-92Q-58,-80 -72,-60Q-82,-30 -86,18Z"
    )
    strands = [[(40, -120), (-10, -128), (-56, -102)], [(60, -108), (88, -88), (91, -44)]]
    return Hair("", _cap(shape, colour, *strands))
