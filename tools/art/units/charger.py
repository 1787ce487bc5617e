"""The charger: an imp driving a stove on wheels with an antelope's head for a ram. It faces left."""

from shapes import circle, ellipse, group, lighten, path, place, rect, shade, stroke

from .fighters import imp_body
from .parts import ASH, COAL, FIRE, GOLD, INK, IRON, around, ball, blast, flame, inked, limb, splash, steam
from .rig import Pose, UnitSheet, keyed, loop, posed, shadow, wave, with_effect

PAINT = "#b92b27"

IDLE = loop(6, lambda t: Pose(time=t, squash=0.02 * wave(t, 2, 0.25)))
DRIVE = loop(6, lambda t: Pose(time=t, stride=t, lift=1 + wave(t, 2, 0.25), lean=-1.5 + 1.5 * wave(t),
                               mood="roar"))
SPAWN = keyed(size=[0.25, 0.55, 0.9, 1, 1, 1], lift=[0, 8, 12, 8, 0, 0], lean=[0, -8, -12, -8, 2, 0],
              squash=[0, -0.1, -0.05, 0, 0.12, 0.03], mood="laugh")
JOLT = keyed(lean=[9, 12, 4, -5, 2, 0], lift=[6, 10, 6, 2, 0, 0], squash=[-0.1, -0.04, 0, 0.04, 0.08, 0],
             mood=["hurt"] * 5 + ["plain"])
SWELL = keyed(squash=[0.08, -0.1], size=[1.03, 1.08], mood="shock")


def _wheel(x, radius, turn):
    spokes = "".join(stroke(f"M0 0L{dx:.1f} {dy:.1f}", INK, 2.5) for dx, dy, _ in around(5, radius - 5, turn))
    rim = circle(0, 0, radius, COAL, **inked()) + circle(0, 0, radius - 5, "#e2a24c")
    return place(rim, spokes, circle(0, 0, 4, GOLD, **inked()), x=x, y=-radius)


def _ram(damaged):
    whole = "M-4 -12C-8 -30 10 -30 8 -48C22 -30 4 -24 6 -10Z"
    horn = path("M-4 -12L-3 -26L2 -22L7 -26L6 -10Z" if damaged else whole, "#fff1d6", **inked())
    return (
        place(path(whole, "#dcc7a0", **inked()), x=-3, y=2, angle=20)
        + place(horn, x=-2, y=2, angle=52)
        + path("M-14 -6C-12 -20 8 -18 14 -8L28 2C32 10 24 16 16 14L-6 12C-14 10 -15 2 -14 -6Z", IRON,
               **inked())
        + path("M0 -7L12 -2Q4 4 0 -7Z", GOLD, **inked(width=1.5))
        + circle(23, 6, 2, INK)
    )


def _cart(pose, damaged):
    rider = place(imp_body(pose), x=-10, y=-49 + 2 * wave(pose.time), scale=0.85)
    exhaust = place(flame(20, 34 if pose.mood == "roar" else 20, pose.time * 2), x=-58, y=-54, angle=-55)
    grate = rect(-14, -42, 30, 15, FIRE[2], 5, **inked()) + stroke("M-6 -41v13M1 -41v13M8 -41v13", INK, 2)
    dents = stroke("M22 -52l-4 8l6 4l-3 8M-30 -52l5 7l-5 5", INK, 2)
    smoke = place(steam(pose.time % 1, 40, 50, ASH[0]), x=26, y=-40)
    return posed(
        pose,
        exhaust + limb("M-42 -34Q-50 -36 -51 -46L-57 -52", IRON, 8),
        rider,
        rect(-46, -53, 88, 38, shade(PAINT), 13, **inked()) + rect(-43, -51, 82, 25, PAINT, 11),
        stroke("M-34 -47H-20", lighten(PAINT, 0.5), 3) + grate,
        dents + smoke if damaged else "",
        place(_ram(damaged), x=46, y=-38),
        _wheel(-28, 19, pose.stride),
        _wheel(28, 15, pose.stride),
    )


def _wreck(opacity=1):
    heap = path("M-44 0L-36 -20L-12 -14L2 -26L30 -16L40 0Z", COAL, **inked())
    wheel = ellipse(-42, -4, 18, 6, "#e2a24c", **inked(COAL, 4))
    return group(heap, wheel, place(_ram(True), x=34, y=-12, angle=24), ball(-8, -8, 9, 7, ASH[1]),
                 opacity=opacity)


def _frames(poses, damaged=False):
    return [shadow(56, pose) + _cart(pose, damaged) for pose in poses]


def save_sheets():
    explosion = _frames(SWELL, True) + with_effect([_wreck()] * 6, lambda progress: blast(progress, 74, -52))
    smoulder = with_effect([_wreck(o) for o in (1, 1, 1, 0.7, 0.35)],
                           lambda p: steam(p, 90, 100, ASH[1])) + [""]
    clips = {
        "idle_pristine": _frames(IDLE),
        "spawn": _frames(SPAWN),
        "explode": explosion,
        "destroyed": smoulder,
    }
    for condition, damaged in (("pristine", False), ("damaged", True)):
        clips[f"drive_{condition}"] = _frames(DRIVE, damaged)
        clips[f"hitreact_light_{condition}"] = with_effect(_frames(JOLT, damaged), lambda p: splash(p, 60))

    sheet = UnitSheet("charger", 204, 156, below=20)
    for name, frames in clips.items():
        mirrored = [place(frame, scale=(-1, 1)) for frame in frames]
        sheet.clip(name, mirrored, name.startswith(("idle", "drive")))
    sheet.save()
