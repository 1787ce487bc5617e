"""The two robots. Red looks to the right and Blue to the left."""

import math
from dataclasses import dataclass

from shapes import circle, ellipse, lighten, place, radial_gradient, rect, shade, stroke
from sheet import Sheet

from .style import AMBER, CELL, CYAN, DEEP, PAPER, STEEL, WHITE, add_centred

RED = "#F4564E"
BLUE = "#3F93FF"
SIZE = 132
IDLE_FRAMES = 24
BLINK_FRAME = 17
CHEER_FRAMES = 8


@dataclass
class Pose:
    bob: float  # pixels that the head and the body are raised
    arms: float  # degrees from hanging straight down
    sway: float  # degrees that the head leans
    eyes: str  # "open", "shut" or "happy"


def eye(look, colour):
    if look == "happy":
        return stroke("M-5 2Q0 -7 5 2", colour, 3.5)
    if look == "shut":
        return stroke("M-4 1H4", colour, 3)
    return ellipse(0, 0, 4.4, 6.2, colour) + circle(1.4, -2.2, 1.6, WHITE)


def face(pose, colour):
    eyes = place(eye(pose.eyes, colour), x=-10) + place(eye(pose.eyes, colour), x=10)
    return place(eyes, stroke("M-4 9Q0 12.5 4 9", colour, 2.2), y=-2)


def arms(pose, colour):
    arm = place(stroke("M0 0V15", STEEL, 5), circle(0, 17, 5.5, colour), x=18, y=15, angle=-pose.arms)
    return arm + place(arm, scale=(-1, 1))


def red_robot(pose):
    """Round, on one wheel, with a lamp on a stalk."""
    wheel = circle(0, 38, 10, DEEP, stroke=STEEL, stroke_width=3) + circle(0, 38, 3, STEEL)
    body = ellipse(0, 21, 20, 17, shade(RED)) + ellipse(0, 19, 19, 14, RED) + circle(3, 23, 4.5, AMBER)
    lamp = stroke("M0 -24Q-1 -32 -6 -36", STEEL, 3) + circle(-7, -38, 5.5, AMBER)
    skull = ellipse(0, 1, 32, 26, shade(RED)) + ellipse(0, -1, 31, 24, RED)
    shine = stroke("M-22 -13Q-16 -20 -6 -21", lighten(RED, 0.55), 3)
    visor = rect(-19, -14, 46, 29, DEEP, 14) + place(face(pose, "#FFE3A1"), x=4, y=1)
    head = place(lamp, skull, shine, visor, y=-14, angle=pose.sway)
    return wheel + place(arms(pose, RED), body, head, y=-pose.bob)


def blue_robot(pose):
    """Square, on tracks, with two aerials."""
    tracks = rect(-22, 34, 44, 14, DEEP, 7, stroke=STEEL, stroke_width=2.5)
    rollers = "".join(circle(x, 41, 2.8, STEEL) for x in (-13, 0, 13))
    body = rect(-18, 8, 36, 28, shade(BLUE), 7) + rect(-18, 8, 36, 23, BLUE, 7)
    body += rect(-11, 19, 16, 6, PAPER, 3)
    ear = rect(27, -9, 8, 18, STEEL, 3) + stroke("M32 -9V-27", STEEL, 2.5) + circle(32, -29, 3.8, CYAN)
    skull = rect(-29, -24, 58, 49, shade(BLUE), 11) + rect(-29, -24, 58, 44, BLUE, 11)
    shine = stroke("M6 -20H20", lighten(BLUE, 0.55), 3)
    visor = rect(-25, -15, 45, 30, DEEP, 8) + place(face(pose, "#9DF3FF"), x=-3, y=1)
    head = place(ear, place(ear, scale=(-1, 1)), skull, shine, visor, y=-15, angle=-pose.sway)
    return tracks + rollers + place(arms(pose, BLUE), body, head, y=-pose.bob)


def idle_pose(frame):
    phase = 2 * math.pi * frame / IDLE_FRAMES
    eyes = "shut" if frame == BLINK_FRAME else "open"
    return Pose(1.6 * math.sin(2 * phase), 28 + 7 * math.cos(2 * phase), 3.5 * math.sin(phase), eyes)


def cheer_pose(frame):
    swing = math.sin(2 * math.pi * frame / CHEER_FRAMES)
    return Pose(2 + 2 * swing, 100 + 22 * swing, 7 * swing, "happy")


def frames(robot, poses):
    shadow = ellipse(0, 48, 34, 9, "url(#shadow)")
    return [place(shadow, robot(pose), x=SIZE / 2, y=SIZE / 2, scale=0.95) for pose in poses]


def draw():
    sheet = Sheet("maze/robots", units=CELL, row_width=1700)
    sheet.define(radial_gradient("shadow", (0.3, "#000", 0.6), (1, "#000", 0)))
    for name, robot in (("red", red_robot), ("blue", blue_robot)):
        idle = frames(robot, map(idle_pose, range(IDLE_FRAMES)))
        cheer = frames(robot, map(cheer_pose, range(CHEER_FRAMES)))
        sheet.add_animation(f"{name}_idle", SIZE, SIZE, idle, fps=10, loop=True)
        sheet.add_animation(f"{name}_cheer", SIZE, SIZE, cheer, fps=16, loop=True)
    add_centred(sheet, "ring", 200, circle(0, 0, 94, "none", stroke=WHITE, stroke_width=5))
    return sheet
