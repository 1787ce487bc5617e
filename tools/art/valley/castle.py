"""The castle gates in two layers and five states of wear."""

from shapes import circle, ellipse, group, lighten, path, place, rect, shade, stroke
from valley.style import GOLD, INK, STONE, WATER, WOOD, drop, flame, polygon, shadow, world_sheet

WIDTH, HEIGHT, FLOOR = 290, 280, 262
PIVOT = (120 / WIDTH, (HEIGHT - FLOOR) / HEIGHT)
LOOKS = ("pristine", "damaged", "critical", "destruction", "destroyed")
CRACKS = ("M30 120 l14 16 l-8 14 l14 18", "M190 84 l-12 20 l12 12 l-8 24", "M96 78 l10 18 l-10 12 l16 14")
FIRES = ((176, 74, 17), (44, 76, 21), (118, 226, 20))
ARCH = f"M62 {FLOOR} V178 A50 50 0 0 1 162 178 V{FLOOR}Z"


def wall(left, top, width, colour):
    parts = [rect(left, top, width, FLOOR - top, colour)]
    parts += [rect(x, top - 18, 24, 22, colour, 3) for x in range(left, left + width - 23, 40)]
    for row, y in enumerate(range(top + 22, FLOOR - 14, 26)):
        columns = range(left + 8 + 26 * (row % 2), left + width - 28, 56)
        parts += [rect(x, y, 26, 11, shade(colour, 0.08), 3) for x in columns]
    return group(*parts, rect(left, top + 4, width, 7, shade(colour, 0.14)))


def doors(wear):
    parts = [path(ARCH, WOOD, stroke=lighten(STONE, 0.5), stroke_width=12)]
    parts.append(stroke("M87 142 V258 M112 134 V258 M137 142 V258", shade(WOOD), 3))
    parts += [rect(68, y, 88, 9, "#4b5578", 2) for y in (176, 228)]
    parts += [circle(x, 206, 6, "none", stroke=GOLD, stroke_width=3) for x in (100, 124)]
    if wear >= 2:
        parts.append(polygon([(72, 190), (92, 184), (88, 204), (98, 222), (74, 216)], INK))
    if wear >= 3:
        parts.append(polygon([(120, 146), (146, 158), (140, 198), (128, 178), (116, 186)], INK))
    return group(*parts)


def rubble(colour):
    stones = [(34, 248, 20), (74, 252, -12), (150, 250, 8), (110, 256, 30), (192, 252, -20), (54, 230, -6)]
    return group(*(place(rect(-20, -11, 40, 22, shade(colour, 0.1), 5), x=x, y=y, angle=a)
                   for x, y, a in stones))


def front(wear, sway):
    if wear == len(LOOKS) - 1:
        stumps = [(20, FLOOR), (20, 150), (44, 170), (62, 160), (66, 240), (160, 240), (168, 170), (204, 130)]
        plank = place(rect(-44, -8, 88, 16, WOOD, 3), x=112, y=234, angle=-18)
        return group(polygon([*stumps, (204, FLOOR)], shade(STONE)), plank, rubble(STONE),
                     flame(120, 240, 24, sway))
    crest = group(circle(112, 100, 18, "#ffffff"), drop(112, 104, 8))
    soot = [ellipse(x, y + 14, 22, 16, INK, opacity=0.18) for x, y, _ in FIRES[:wear]]
    cracks = [stroke(crack, shade(STONE, 0.55), 3) for crack in CRACKS[:wear]]
    fires = [flame(*fire, sway) for fire in FIRES[: wear if wear > 1 else 0]]
    return group(wall(20, 72, 184, STONE), doors(wear), crest, *soot, *cracks, *fires)


def back(wear):
    colour = shade(STONE, 0.14 + 0.04 * wear)
    parts = [shadow(140, FLOOR, 138), wall(186, 44 if wear < len(LOOKS) - 1 else 150, 104, colour)]
    if wear < len(LOOKS) - 1:
        hem = 176 - 18 * wear
        parts += [path(f"M218 70 H258 V{hem} L238 {hem - 14} L218 {hem}Z", WATER),
                  drop(238, 96, 8, "#ffffff")]
    return group(*parts)


def save():
    sheet = world_sheet("castle")
    for wear, look in enumerate(LOOKS):
        fronts = [front(wear, sway) for sway in ((-3, 3) if wear > 1 else (0,))]
        sheet.add_animation(f"{look} fg", WIDTH, HEIGHT, fronts, fps=7, loop=True, pivot=PIVOT)
        sheet.add_animation(f"{look} bg", WIDTH, HEIGHT, [back(wear)], loop=True, pivot=PIVOT)
    sheet.save()
