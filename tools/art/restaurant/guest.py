"""A guest from the chest up, in the face's coordinates, and the things that a guest holds."""

from restaurant.curves import mirrored
from restaurant.face import Face
from restaurant.palette import GOLD
from shapes import circle, element, ellipse, group, lighten, mix, path, place, radial_gradient, shade, stroke

FRECKLES = ((34, 22), (45, 18), (55, 24), (43, 28), (63, 18), (26, 16))


def shared_parts(look):
    """What every picture of the look has in common, as definitions for its sheet."""
    hair = look.hair_style(look.hair_colour)
    return (
        radial_gradient("blush", (0, "#e8564f", 0.2), (1, "#e8564f", 0)),
        group(hair.behind, _body(look), mirrored(_ear(look)), id="behind_face"),
        group(_freckles(look), hair.front, id="over_face"),
    )


def portrait(name, look, expression):
    behind, over = element("use", href="#behind_face"), element("use", href="#over_face")
    return behind + Face(name, look, expression).draw() + over


def _edged(opening, skin, trim):
    return path(opening, skin) + stroke(opening, trim, 7)


def _body(look):
    necklines = {
        "round": _edged("M-39,121Q0,186 39,121", look.skin, shade(look.shirt)),
        "vee": _edged("M-38,121L0,172L38,121", look.skin, lighten(look.shirt, 0.5)),
        "collar": path("M-36,120L0,166L36,120Z", look.skin)
        + mirrored(path("M36,112L58,130L32,172L0,160Z", lighten(look.shirt, 0.75))),
    }
    return group(
        path("M-118,220C-118,150 -96,134 -40,120H40C96,134 118,150 118,220Z", look.shirt),
        mirrored(stroke("M82,178Q78,200 80,220", shade(look.shirt), 5)),
        path("M-35,70V124L0,140L35,124V70Z", look.skin),
        necklines[look.neckline],
        path("M-35,70V108Q0,146 35,112V70Z", mix(look.skin, "#7a2c18", 0.3)),
    )


def _ear(look):
    hoop = circle(92, 44, 15, "none", stroke=GOLD, stroke_width=4)
    jewellery = {"hoops": hoop, "studs": circle(93, 27, 5, GOLD)}
    return group(
        ellipse(89, 8, 13, 23, mix(look.skin, "#7a2c18", 0.12)),
        stroke("M91,-3Q98,4 92,18", mix(look.skin, "#7a2c18", 0.42), 3),
        *(jewellery.get(extra, "") for extra in look.extras),
    )


def _freckles(look):
    if "freckles" not in look.extras:
        return ""
    return mirrored(*(circle(x, y, 1.6, "#c07a4e", opacity=0.6) for x, y in FRECKLES))


def _hand(look, x, y):
    outline = {"stroke": mix(look.skin, "#7a2c18", 0.35), "stroke_width": 3}
    return ellipse(x, y, 19, 22, look.skin, **outline)


def open_menu(look):
    """The menu, held so that it covers the mouth: no mood shows before the order is taken."""
    lines = [stroke(f"M24,{y}L74,{y - 8}", "#ffd9a0", 5) for y in (146, 166, 186)]
    return group(
        mirrored(path("M0,58L96,38V120H0Z", "#fff1d6")),
        path("M0,68L-104,48V204L0,220Z", "#d9482f"),
        path("M0,68L104,48V204L0,220Z", "#b93622"),
        circle(-52, 124, 27, "#fff1d6"),
        path("M-70,122H-34Q-36,142 -52,142T-70,122Z", "#b93622"),
        stroke("M-58,115L-38,104M-52,117L-34,111", "#b93622", 3),
        stroke("M24,112L74,104", "#fff1d6", 9),
        *lines,
        mirrored(_hand(look, 104, 160)),
    )


def chopsticks(look, at_mouth):
    sticks = stroke("M-78,-30L34,12M-80,-20L34,22", "#7a2f1c", 5)
    morsel = ellipse(-80, -25, 15, 11, "#f59a56") if at_mouth else ""
    x, y, angle = (92, 112, 4) if at_mouth else (84, 160, -14)
    sleeve = stroke(f"M108,214L{x + 4},{y + 16}", shade(look.shirt, 0.12), 38)
    return sleeve + place(morsel, sticks, _hand(look, 0, 4), x=x, y=y, angle=angle)
