"""The walking creeps. They face right and share one set of motions."""

from shapes import circle, ellipse, group, lighten, mix, path, place, rect, shade, stroke

from .faces import fiery_face
from .parts import (ASH, COAL, GOLD, INK, IRON, ball, fire_colours, flame, inked, limb, outline, splash,
                    steam)
from .rig import Pose, UnitSheet, keyed, loop, posed, shadow, wave, with_effect

LOOPING = ("idle", "walk")
MOTIONS = {
    "idle": loop(6, lambda t: Pose(time=t, squash=0.03 * wave(t), arm=8 * wave(t))),
    "walk": loop(8, lambda t: Pose(time=t, lift=2 + 2 * wave(t, 2, 0.25), lean=5,
                                   squash=-0.03 * wave(t, 2, 0.25),
                                   stride=wave(t), step=wave(t, 1, 0.25), arm=-24 * wave(t))),
    "spawn": keyed(size=[0.2, 0.45, 0.8, 1, 1, 1], lift=[0, 6, 12, 7, 0, 0],
                   squash=[0.2, -0.15, -0.12, -0.04, 0.16, 0.04], arm=[0, 60, 120, 120, 40, 10], mood="roar"),
    # The blow lands on the tenth frame, three quarters of a second in.
    "attack": keyed(lean=[0, -3, -6, -9, -11, -12, -13, -13, 4, 17, 13, 5],
                    slide=[0, 0, -1, -2, -3, -3, -3, -3, 3, 8, 6, 2],
                    arm=[10, 40, 80, 115, 140, 150, 155, 158, 110, 50, 45, 20],
                    squash=[0, 0.03, 0, -0.03, -0.05, -0.06, -0.06, -0.07, -0.02, 0.1, 0.05, 0],
                    stride=[0] * 8 + [0.6, 1, 1, 0.4], mood=["plain"] * 6 + ["roar"] * 5 + ["plain"]),
    "hit med": keyed(lean=[-12, -16, -8, 2, 0], squash=[0.14, 0.05, -0.04, 0.02, 0], arm=[70, 90, 50, 20, 0],
                     spent=[0.3, 0.25, 0.15, 0.05, 0], mood=["hurt"] * 4 + ["plain"]),
    "hit heavy": keyed(lean=[-8, -18, -22, -18, -8, 5, -5, 4, 0], lift=[0, 8, 11, 6, 0, 0, 0, 0, 0],
                       squash=[0.24, -0.06, -0.04, 0, 0.2, 0.08, 0.05, 0.02, 0],
                       arm=[80, 130, 150, 120, 30, 0, -10, 0, 0], stride=[0, 1, 1, 0.6, 0, 0, 0, 0, 0],
                       spent=[0.5, 0.5, 0.45, 0.4, 0.35, 0.3, 0.2, 0.1, 0],
                       mood=["hurt"] * 4 + ["out"] * 4 + ["plain"]),
    "dying": keyed(squash=[-0.1, -0.06, 0.05, 0.15, 0.28, 0.4, 0.52, 0.62], lean=[-6, 5, -4, 3, 0, 0, 0, 0],
                   size=[1, 1, 0.96, 0.9, 0.82, 0.72, 0.6, 0.5], spent=[0.2, 0.45, 0.7, 0.9, 1, 1, 1, 1],
                   arm=[140, 150, 120, 70, 20, 0, 0, 0], mood=["shock"] * 3 + ["out"] * 5),
}


def legs(pose, spread, length, width, colour):
    def leg(side):
        x = side * (pose.stride * length * 0.7 - spread * (1 - abs(pose.stride) * 0.6))
        y = -width / 2 - max(0, side * pose.step) * length * 0.35
        line = outline("M{} {}L{} {}h{}", -side * spread, -length - 4, x, y, width * 0.7)
        return limb(line, colour if side > 0 else shade(colour), width)

    return leg(-1) + leg(1)


def arm(x, y, raised, length, width, colour, held=""):
    """Hangs from the shoulder at x, y. What it holds is drawn about the hand."""
    hand = place(held, circle(0, 0, width * 0.85, colour, **inked()), y=length)
    return place(limb(outline("M0 0V{}", length), colour, width), hand, x=x, y=y, angle=-raised)


def imp_body(pose):
    """A horned flame, 70 pixels high from its round bottom."""
    horn = path("M-5 0Q-9 -12 -1 -20Q0 -9 6 -3Z", mix("#fff1d6", ASH[1], pose.spent), **inked())
    return (
        place(horn, x=22, y=-38, angle=28, scale=(-1, 1))
        + flame(56, 72, pose.time, fire_colours(pose.spent))
        + place(horn, x=-15, y=-37, angle=-22)
        + fiery_face(pose.mood, 6, -28)
    )


def imp(pose):
    skin = fire_colours(pose.spent)[0]
    tail = limb("M0 0Q-16 4 -17 -12", skin, 3) + path("M-23 -10L-17 -23L-11 -11Z", skin, **inked())
    return posed(
        pose,
        place(tail, x=-21, y=-22, angle=14 * wave(pose.time)),
        arm(22, -30, 50 + pose.arm * 0.6, 14, 5, shade(skin)),
        legs(pose, 8, 14, 6, COAL),
        place(imp_body(pose), y=-12),
        arm(-17, -30, -15 - pose.arm * 0.7, 13, 5, skin),
    )


def infantry(pose):
    """A soldier with a kettle helmet, a pot-lid shield and a lit match for a spear."""
    colours = fire_colours(pose.spent)
    raised = 40 + pose.arm * 0.6
    match = place(
        limb("M0 14V-42", "#f0cf94", 4),
        place(flame(20, 30, pose.time + 0.5, colours), y=-40),
        ellipse(0, -44, 5, 7, "#a51d2d", **inked()),
        angle=raised + 24 + 2 * pose.lean,
    )
    helmet = (
        place(flame(26, 36, pose.time, colours), x=-3, y=-18, angle=-14)
        + path("M-25 0C-25 -32 25 -32 25 0Z", IRON, **inked())
        + stroke("M4 -18Q14 -16 18 -8", lighten(IRON, 0.55), 3)
        + rect(-32, -3, 66, 7, shade(IRON), 3.5, **inked())
    )
    belt = path("M-26 -33Q0 -26 26 -33L22 -24Q0 -17 -22 -24Z", COAL, **inked()) + rect(3, -30, 10, 9, GOLD, 2)
    return posed(
        pose,
        arm(22, -46, raised, 15, 6, shade(colours[0]), match),
        legs(pose, 9, 20, 8, COAL),
        place(flame(60, 84, pose.time, colours), y=-17),
        belt,
        fiery_face(pose.mood, 6, -56),
        place(helmet, y=-71, angle=-5 - pose.lean * 0.3),
        place(ball(0, 0, 13, 15, IRON), circle(1, 0, 4, GOLD, **inked()), x=-21 + pose.stride * 3, y=-36),
    )


def hank(pose):
    """A boulder of coal, split by lava, with fists like anvils."""
    colours = fire_colours(pose.spent)
    rock = mix("#5b4658", ASH[1], pose.spent)

    def heavy_arm(x, raised, colour):
        fist = ball(0, 44, 19, 18, colour) + stroke("M-7 48v9M2 50v9M10 47v8", colours[1], 2.5)
        return place(limb("M0 0V36", colour, 19), fist, x=x, y=-84, angle=-raised)

    cracks = "M-30 -48l10 6l-3 11M-20 -42l13 -3l8 9l13 -5l9 6M1 -36l-2 9M-34 -100l9 5l2 -12"
    return posed(
        pose,
        heavy_arm(34, 18 + pose.arm * 0.85, shade(rock)),
        legs(pose, 17, 24, 17, rock),
        place(flame(78, 84, pose.time, colours), x=-2, y=-86, angle=-6),
        ball(0, -70, 48, 49, rock),
        stroke(cracks, colours[0], 5) + stroke(cracks, colours[2], 2),
        ellipse(13, -80, 29, 26, colours[1], **inked()) + ellipse(15, -77, 22, 19, colours[2]),
        fiery_face(pose.mood, 14, -86, 1.15),
        heavy_arm(-34, -6 - pose.arm * 0.8, rock),
    )


def fire_dude(pose):
    """A glowing briquette. Its fire and its face are layers of their own."""
    glow = fire_colours(pose.spent)
    return posed(
        pose,
        arm(24, -38, 45 + pose.arm * 0.7, 16, 7, shade(COAL)),
        legs(pose, 10, 16, 8, COAL),
        rect(-28, -68, 56, 54, COAL, 17, **inked()),
        rect(-17, -61, 41, 41, glow[0], 13) + rect(-13, -57, 35, 35, glow[1], 12),
        arm(-23, -38, -15 - pose.arm * 0.7, 15, 7, lighten(COAL, 0.1)),
    )


def _ashes(width, opacity):
    heap = outline("M{} 1Q0 {} {} 1Q0 6 {} 1Z", -width / 2, -width * 0.45, width / 2, -width / 2)
    return group(path(heap, ASH[0], **inked()), opacity=opacity)


def _save_fighter(name, figure, box, girth, height):
    """`girth` and `height` are the figure's own size, which its effects are fitted to."""
    sheet = UnitSheet(name, *box)
    for clip, poses in MOTIONS.items():
        frames = [shadow(girth * 0.55, pose) + figure(pose) for pose in poses]
        if clip.startswith("hit"):
            frames = with_effect(frames, lambda progress: splash(progress, height * 0.55))
        if clip == "dying":
            frames += [_ashes(girth * 0.8, opacity) for opacity in (1, 1, 0.7, 0.35)]
            frames = with_effect(frames, lambda progress: steam(progress, girth * 1.3, height), 2) + [""]
        sheet.clip(clip, frames, clip in LOOPING)
    sheet.save()


def _save_fire_dude_layers():
    fire = UnitSheet("fire_dude_fire", 130, 140)
    for clip, poses in MOTIONS.items():
        ending = [""] if clip == "dying" else []
        flames = [posed(p, place(flame(62, 76 * (1 - p.spent * 0.6), p.time, fire_colours(p.spent)), y=-40))
                  for p in poses]
        smoke = [posed(p, place(steam(p.time % 1, 60, 62, ASH[0]), flame(40, 44, p.time), y=-50))
                 for p in poses]
        fire.clip(clip, flames + ending, clip in LOOPING)
        fire.clip(f"smoke_{clip}", smoke + ending, clip in LOOPING)
    fire.save()

    face = UnitSheet("fire_dude_face", 100, 90)
    for clip, poses in MOTIONS.items():
        ending = [""] if clip == "dying" else []
        face.clip(clip, [posed(p, fiery_face(p.mood, 5, -45, 0.9)) for p in poses] + ending, clip in LOOPING)
    face.save()


def save_sheets():
    _save_fighter("imp", imp, (124, 120), 56, 84)
    _save_fighter("infantry", infantry, (244, 160), 62, 115)
    _save_fighter("hank", hank, (264, 214), 104, 165)
    _save_fighter("fire_dude", fire_dude, (124, 110), 58, 80)
    _save_fire_dude_layers()
