"""The professor, an old drop of water who explains the game."""

import math

from shapes import circle, ellipse, group, path, place, rect, shade, stroke
from valley.style import GOLD, INK, WATER, drop, shadow, world_sheet

WIDTH, HEIGHT = 240, 290
SKIN = "#63bcfa"


def mortarboard(fill=INK, tassel=GOLD):
    """About 100 pixels wide, centred on the origin."""
    cap = path("M-26 0 V20 Q0 32 26 20 V0Z", shade(fill, 0.1)) + path("M-50 -4 L0 -24 L50 -4 L0 16Z", fill)
    return group(cap, stroke("M0 -5 L40 2 V22", tassel, 3), circle(40, 25, 5, tassel))


def arm(side, lift):
    limb = stroke("M0 0 V42", "#ffffff", 18) + circle(0, 50, 11, SKIN)
    return place(limb, x=side * 46, y=-76, angle=-side * lift)


def head(mouth, sad):
    eyes = []
    for side in (-1, 1):
        eyes.append(circle(side * 22, -136, 18, "#ffffff", stroke=INK, stroke_width=3.5))
        eyes.append(circle(side * 20, -131 if sad else -136, 6.5, INK))
        eyes.append(stroke(f"M{side * 10} {-168 if sad else -161} L{side * 36} {-156 if sad else -163}",
                           "#ffffff", 8))
    whiskers = path("M0 -116 C-16 -124 -26 -108 -42 -112 C-34 -94 -10 -98 0 -106 C10 -98 34 -94 42 -112"
                    " C26 -108 16 -124 0 -116Z", "#ffffff")
    lips = ellipse(0, -97, 10, 2 + 8 * mouth, INK)
    return group(drop(0, -132, 56, SKIN), *eyes, lips, whiskers, place(mortarboard(), y=-214, angle=-8))


def figure(lift=(15, 15), mouth=0.0, hop=0.0, sad=False):
    feet = [ellipse(side * 22, -6, 19, 9, INK) for side in (-1, 1)]
    coat = rect(-48, -96, 96, 86, "#ffffff", 26) + stroke("M0 -70 V-12", "#d5dcec", 3) + rect(16, -48, 20, 16,
                                                                                              WATER, 4)
    tie = path("M0 -70 L-18 -80 V-60Z M0 -70 L18 -80 V-60Z", GOLD)
    body = [*feet, arm(-1, lift[0]), arm(1, lift[1]), coat, place(head(mouth, sad), y=6 * sad), tie]
    return place(shadow(0, 0, 62), place(*body, y=-hop), x=WIDTH / 2, y=HEIGHT - 12)


def save():
    beats = [0.5 - 0.5 * math.cos(step * math.pi / 3) for step in range(6)]
    clips = {
        "talk": [figure((15, 80 + 20 * beat), mouth=beat) for beat in beats],
        "wave": [figure((15, 105 + 35 * beat), mouth=0.6) for beat in beats],
        "cheer": [figure((100 + 35 * beat,) * 2, mouth=1, hop=22 * beat) for beat in beats],
        "sad": [figure((6, 6), hop=2 * beat, sad=True) for beat in beats],
    }
    sheet = world_sheet("professor")
    for name, frames in clips.items():
        sheet.add_animation(name, WIDTH, HEIGHT, frames, fps=10, loop=name != "wave",
                            pivot=(0.5, 12 / HEIGHT))
    sheet.save()
