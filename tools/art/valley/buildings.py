"""The small buildings, the buckets and the lesson's target. Each is drawn about its feet."""

import math

from shapes import circle, ellipse, group, lighten, path, place, rect, shade, stroke
from valley.style import CORAL, GOLD, INK, STONE, WATER, WOOD, drop, face, flame, shadow, world_sheet

BELOW = 10
TIN = "#aebbd0"


def add(sheet, name, size, drawings, fps=8, loop=True):
    width, height = size
    frames = [place(shadow(0, 0, width * 0.36), art, x=width / 2, y=height - BELOW) for art in drawings]
    sheet.add_animation(name, width, height, frames, fps=fps, loop=loop, pivot=(0.5, BELOW / height))


def can():
    spout = stroke("M-20 -22 L-42 -52", shade(TIN, 0.12), 9) + stroke("M-50 -50 L-38 -60", GOLD, 8)
    handle = stroke("M22 -54 C50 -58 48 -16 22 -18", shade(TIN), 6)
    body = rect(-26, -64, 52, 64, TIN, 8) + rect(-26, -50, 52, 38, WATER) + ellipse(0, -63, 24, 5, shade(TIN))
    return group(spout, handle, body, face(0, -34))


def tower():
    legs = stroke("M-26 0 L-16 -84 M26 0 L16 -84 M-23 -14 L18 -66 M23 -14 L-18 -66", shade(WOOD), 7)
    nozzle = stroke("M-24 -106 H-44", "#4b5578", 10) + rect(-54, -114, 10, 16, GOLD, 3)
    barrel = rect(-28, -130, 56, 48, WOOD, 10) + stroke("M-27 -120 H27 M-27 -92 H27", "#4b5578", 4)
    return group(legs, nozzle, barrel, path("M-36 -128 L0 -156 L36 -128Z", WATER),
                 drop(0, -103, 6, "#ffffff"))


def barracks():
    tent = path("M-54 0 Q-30 -40 0 -84 Q30 -40 54 0Z", "#f4f8ff") + path("M-30 0 L0 -84 L30 0Z", WATER)
    flag = stroke("M0 -84 V-112", shade(WOOD), 4) + path("M2 -113 L28 -104 L2 -95Z", GOLD)
    return group(flag, tent, path("M-16 0 Q0 -62 16 0Z", INK), drop(0, -50, 5, "#ffffff"))


def campfire(size, sway):
    logs = stroke("M-32 -4 L28 -20", shade(WOOD, 0.4), 12) + stroke("M32 -4 L-28 -20", shade(WOOD), 12)
    stones = [ellipse(x, -2, 10, 7, shade(STONE)) for x in range(-38, 39, 19)]
    smoke = stroke(f"M0 -28 q{8 + sway} -12 0 -22 t0 -22", "#ffffff", 6, opacity=0.5)
    return group(flame(0, -12, size, sway) if size else smoke, logs, *stones)


def add_wear(sheet, kind, size, drawing):
    """The clips "healthy", "damaged" and "destroyed" of one kind."""
    scorched = [group(place(drawing, angle=4), flame(18, -30, 12, sway)) for sway in (-3, 3)]
    planks = stroke("M-34 -6 L10 -18 M-6 -4 L36 -12 M-14 -26 L18 -4", shade(WOOD, 0.5), 9)
    add(sheet, f"{kind} healthy", size, [drawing])
    add(sheet, f"{kind} damaged", size, scorched)
    add(sheet, f"{kind} destroyed", size, [planks])


def bucket(colour, leaking, time, happy):
    pail = path("M-42 -78 H42 L33 -4 Q0 4 -33 -4Z", colour) + path("M20 -78 H42 L33 -4 L16 -1Z",
                                                                   shade(colour, 0.12))
    rim = ellipse(0, -78, 44, 9, lighten(colour, 0.4)) + ellipse(0, -78, 37, 5.5,
                                                                 WATER if happy else shade(colour, 0.5))
    parts = [stroke("M-42 -76 C-40 -122 40 -122 42 -76", "#4b5578", 4), pail, rim, face(0, -48, happy)]
    if leaking:
        parts += [circle(-24, -22, 3.5, INK), drop(-30 - 18 * time, -20 + 18 * time * time, 4)]
    hop = math.sin(time * math.pi) if happy else 0
    return place(*parts, y=-6 * hop, scale=(1 - 0.04 * hop, 1 + 0.05 * hop))


def save_bucket(name, colour, leaking):
    sheet = world_sheet(name)
    for clip in ("idle", "cheer"):
        add(sheet, clip, (116, 138), [bucket(colour, leaking, step / 5, clip == "cheer")
                                      for step in range(5)], 10)
    sheet.save()


def target(fall):
    rings = [circle(0, -70, 46 - 10 * ring, "#ffffff" if ring % 2 else CORAL) for ring in range(3)]
    stand = stroke("M-26 0 L0 -70 L26 0", shade(WOOD), 8)
    return place(stand, *rings, circle(0, -70, 20, "#ffffff"), scale=(1 + 0.15 * fall, 1 - 0.9 * fall))


def save():
    sheet = world_sheet("buildings")
    add_wear(sheet, "can", (116, 84), can())
    add_wear(sheet, "tower", (116, 170), tower())
    add_wear(sheet, "barracks", (120, 128), barracks())
    for look, size in (("healthy", 40), ("damaged", 24), ("destroyed", 0)):
        add(sheet, f"campfire {look}", (110, 112), [campfire(size, sway) for sway in (-3, 0, 3, 0)])
    sheet.save()

    save_bucket("leaky_bucket", TIN, leaking=True)
    save_bucket("score_bucket", GOLD, leaking=False)

    sheet = world_sheet("target")
    add(sheet, "idle", (112, 144), [target(0)])
    add(sheet, "hit heavy", (112, 144), [target(fall) for fall in (-0.12, 0.2, 0.5, 0.8, 1, 0.85, 1)], 14,
        False)
    sheet.save()
