"""The puffer: a spiny fire fish on bat's wings. It faces right, and its origin is its middle."""

from shapes import ellipse, path, place, shade, stroke

from .faces import fiery_face
from .parts import INK, around, ball, fire_colours, flame, inked, splash, steam
from .rig import Pose, UnitSheet, keyed, loop, posed, wave, with_effect

WING = "#8e2140"

MOTIONS = {
    "idle": loop(6, lambda t: Pose(time=t, lift=3 * wave(t), arm=30 * wave(t), mood="pout")),
    "fly": loop(8, lambda t: Pose(time=t, lift=4 * wave(t), lean=4, arm=38 * wave(t, 2, 0.1),
                                  squash=0.03 * wave(t))),
    "dive": loop(4, lambda t: Pose(time=t, lean=38, arm=-30 + 8 * wave(t), squash=0.1, mood="roar")),
    "spit": keyed(size=[1, 1.08, 1.16, 0.9, 0.94, 1], lean=[0, -8, -12, 10, 5, 0],
                  arm=[0, 30, -30, 30, -30, 0],
                  mood=["pout"] * 3 + ["roar"] * 2 + ["plain"]),
    "hit heavy": keyed(lean=[-20, -32, -18, 8, 0], squash=[0.18, -0.1, 0.06, 0, 0], arm=[40, -40, 40, -20, 0],
                       spent=[0.4, 0.3, 0.2, 0.1, 0], mood="hurt"),
    "dying": keyed(size=[1.15, 0.9, 0.7, 0.5, 0.3], lean=[0, -50, -120, -200, -280],
                   lift=[0, 3, -3, -12, -26],
                   spent=[0.3, 0.6, 0.9, 1, 1], mood=["shock"] + ["out"] * 4),
}


def _wing(x, angle, colour):
    web = path("M0 0C-4 -20 -14 -32 -34 -34Q-27 -26 -33 -18Q-22 -17 -23 -6Q-12 -9 0 0Z", colour, **inked())
    return place(web, stroke("M-3 -4L-28 -19", INK, 1.2), x=x, y=-18, angle=angle)


def _puffer(pose):
    rim, body, belly = colours = fire_colours(pose.spent)
    spine = path("M-6 2L0 -12L6 2Z", rim, **inked())
    return posed(
        pose,
        place(flame(28, 38, pose.time, colours), x=-24, angle=-90),
        _wing(8, 50 + pose.arm * 0.7, shade(WING)),
        *(place(spine, x=x, y=y, angle=angle) for x, y, angle in around(12, 30, 0.5)),
        ball(0, 0, 32, 31, body),
        ellipse(5, 14, 21, 13, belly),
        fiery_face(pose.mood, 8, -5),
        _wing(-12, pose.arm, WING),
    )


def save_sheets():
    sheet = UnitSheet("puffer", 140, 130, below=54)
    for name, poses in MOTIONS.items():
        frames = [_puffer(pose) for pose in poses]
        if name == "hit heavy":
            frames = with_effect(frames, lambda progress: place(splash(progress, 50), y=30))
        if name == "dying":
            frames = with_effect(frames + [""], lambda progress: place(steam(progress, 90, 70), y=24))
        sheet.clip(name, frames, name in ("idle", "fly", "dive"))
    sheet.save()
