"""Buttons, HUD pieces, chalkboards and the pictures of the lessons."""

from shapes import circle, ellipse, group, lighten, path, place, rect, shade, stroke
from valley.professor import mortarboard
from valley.style import (CHALK, CORAL, GOLD, INK, SLATE, WATER, WOOD, balloon, drop, flame, star,
                          world_sheet)

WHITE = "#ffffff"
GREY = "#8a93a8"
BLUE = "#1674c8"
GREEN = "#2f8630"


def line(outline, width=6):
    return stroke(outline, WHITE, width)


def solid(outline):
    return path(outline, WHITE, stroke=WHITE, stroke_width=4, stroke_linejoin="round")


GEAR = circle(0, 0, 11, "none", stroke=WHITE, stroke_width=8) + "".join(
    place(rect(-4.5, -22, 9, 10, WHITE, 2), angle=angle) for angle in range(0, 360, 45))
PAUSE = line("M-8 -13 V13 M8 -13 V13", 9)
PLAY = solid("M-9 -15 L17 0 L-9 15Z")
NEXT = line("M-15 0 H15 M3 -13 L16 0 L3 13", 7)
SWITCHES = {
    "music": line("M-7 12 V-13 L14 -17 V8", 4) + circle(-12, 12, 7, WHITE) + circle(9, 8, 7, WHITE),
    "sfx": solid("M-18 -6 H-10 L0 -15 V15 L-10 6 H-18Z") + line("M8 -7 Q13 0 8 7 M14 -14 Q24 0 14 14", 4),
    "vibe": rect(-8, -16, 16, 32, WHITE, 4) + line("M-16 -9 V9 M16 -9 V9 M-23 -4 V4 M23 -4 V4", 3.5),
}
BUTTONS = {
    "pause_btn_up": (PAUSE, BLUE),
    "pause_btn_down": (PAUSE, shade(BLUE)),
    "play_btn_up": (PLAY, GREEN),
    "play_btn_down": (PLAY, shade(GREEN)),
    "lc_nextlevel_btn": (NEXT, GREEN),
    "lc_nextlevel_btn_d": (group(NEXT, opacity=0.5), GREY),
    "back": (place(NEXT, scale=(-1, 1)), BLUE),
    "restart": (line("M14 6 A15 15 0 1 1 10 -11") + solid("M17 -18 V-4 H3Z"), BLUE),
    "levels": ("".join(rect(x, y, 15, 15, WHITE, 4) for x in (-17, 2) for y in (-17, 2)), BLUE),
    "done": (line("M-15 1 L-5 12 L16 -12", 8), GREEN),
    "cancel": (line("M-12 -12 L12 12 M12 -12 L-12 12", 7), CORAL),
    "settings": (GEAR, BLUE),
    "more": ("".join(circle(x, 0, 5, WHITE) for x in (-15, 0, 15)), BLUE),
    "mail": (rect(-19, -14, 38, 28, WHITE, 4) + stroke("M-15 -9 L0 3 L15 -9", BLUE, 3), BLUE),
    "rate": (star(0, 1, 18, WHITE, WHITE), BLUE),
    "web": (circle(0, 0, 17, "none", stroke=WHITE, stroke_width=4)
            + line("M-17 0 H17 M0 -17 Q-14 0 0 17 Q14 0 0 -17", 3), BLUE),
    "store": (solid("M-14 -6 H14 L16 17 H-16Z") + line("M-7 -6 C-8 -23 8 -23 7 -6", 4), BLUE),
}


def disc(radius, colour, *content):
    """A raised round button in a box of twice (radius + 4)."""
    rim = circle(0, 3, radius + 1, INK, opacity=0.3) + circle(0, 0, radius, WHITE)
    top = circle(0, 0, radius - 4, shade(colour, 0.15)) + ellipse(0, -3, radius - 6, radius - 7, colour)
    return place(rim, top, *content, x=radius + 4, y=radius + 4)


def add_buttons(sheet):
    for name, (icon, colour) in BUTTONS.items():
        sheet.add(name, 88, 88, disc(40, colour, icon))
    slash = stroke("M-22 22 L22 -22", GREY, 12) + line("M-22 22 L22 -22", 5)
    for name, icon in SWITCHES.items():
        sheet.add(f"settings_btns_{name}_on", 88, 88, disc(40, BLUE, icon))
        sheet.add(f"settings_btns_{name}_off", 88, 88, disc(40, GREY, icon, slash))
    for name, colour in (("wide_button", BLUE), ("wide_button_go", GREEN)):
        plate = rect(0, 4, 340, 86, INK, 43, opacity=0.3) + rect(0, 0, 340, 86, WHITE, 43)
        sheet.add(name, 340, 90, plate, rect(4, 4, 332, 78, shade(colour), 39),
                  rect(6, 4, 328, 72, colour, 36))
    for name, edge in (("TextBox", GREY), ("TextBox_Selected", WATER)):
        sheet.add(name, 440, 88, rect(3, 3, 434, 82, WHITE, 18, stroke=edge, stroke_width=6))


def add_level_discs(sheet):
    lock = line("M-11 -4 V-12 A11 11 0 0 1 11 -12 V-4") + rect(-18, -5, 36, 28, WHITE, 5) + circle(0, 8, 4,
                                                                                                   GREY)
    sheet.add("icon_levelselect_disc", 136, 136, disc(64, BLUE))
    sheet.add("icon_levelselect_disc_locked", 136, 136, disc(64, GREY, lock))
    for letter, size in (("S", 42), ("M", 48), ("L", 54)):
        for state, fill, edge in (("on", GOLD, WHITE), ("off", SLATE, "#9db8ae")):
            sheet.add(f"icon_levelselect_star_{letter}_{state}", size, size,
                      star(size / 2, size * 0.54, size * 0.44, fill, edge))


def stopwatch(colour):
    dial = circle(28, 34, 21, "none", stroke=colour, stroke_width=5)
    return dial + stroke("M28 34 V22 M28 34 L36 39 M21 5 H35 M28 5 V12", colour, 5)


def add_results(sheet):
    sheet.add("LC_timer_success", 56, 60, stopwatch("#a5ec84"))
    sheet.add("LC_timer_fail", 56, 60, stopwatch("#ff9d94"))
    sheet.add("LC_hat_success", 108, 64, place(mortarboard(GOLD, WHITE), x=54, y=28))
    sheet.add("LC_hat_fail", 108, 64, place(mortarboard("#9db8ae", "#9db8ae"), x=54, y=28, opacity=0.4))
    sheet.add("LC_beaker_starfill", 40, 40, star(20, 21, 17, GOLD, WHITE))
    sheet.add("LC_beaker_star", 40, 40, star(20, 21, 17, "#9db8ae", CHALK))
    sheet.add("LC_beaker_starmark", 40, 40, star(20, 21, 16, "none", "#6f9186"))
    sheet.add("beaker", 112, 130, stroke("M5 4 L10 11 V120 Q10 126 16 126 H96 Q102 126 102 120 V11 L107 4",
                                         CHALK, 3))
    sheet.add("beaker_tick", 20, 4, stroke("M2 2 H18", CHALK, 2))
    bubbles = [circle(x, y, 2.5, WHITE, opacity=0.4)
               for x, y in ((18, 90), (60, 72), (30, 48), (70, 24), (44, 98))]
    sheet.add("beaker_water", 88, 106, rect(0, 0, 88, 106, WATER), *bubbles)
    sheet.add("beaker_surface", 88, 4, rect(0, 0, 88, 4, lighten(WATER, 0.6), 2))


def professor_cloud():
    puffs = ((30, 42, 24), (66, 32, 30), (110, 30, 28), (150, 36, 26), (176, 46, 20),
             (70, 50, 24), (124, 50, 24))
    underside = [circle(x, y + 5, radius, lighten(WATER, 0.65)) for x, y, radius in puffs]
    return group(*underside, *(circle(x, y, radius, WHITE) for x, y, radius in puffs))


def add_panels(sheet):
    sheet.add("professor_cloud", 200, 80, professor_cloud())
    frame = rect(0, 6, 160, 154, INK, 22, opacity=0.3) + rect(0, 0, 160, 154, shade(WOOD), 22)
    slate = rect(2, 1, 156, 148, WOOD, 20) + rect(16, 15, 128, 122, shade(SLATE), 9) + rect(18, 20, 124, 116,
                                                                                            SLATE, 8)
    nails = [circle(x, y, 3, shade(WOOD, 0.5)) for x in (12, 148) for y in (12, 141)]
    sheet.add("chalkboard", 160, 160, frame, slate, *nails, borders=(40, 40, 40, 40))
    sheet.add("pill", 64, 56, rect(0, 0, 64, 56, INK, 26, opacity=0.72), borders=(27, 27, 27, 27))
    sheet.add("cover", 16, 16, rect(0, 0, 16, 16, INK), borders=(4, 4, 4, 4))
    sheet.add("dash", 28, 8, stroke("M4 4 H24", "#9db8ae", 5))


def add_hud(sheet):
    sheet.add("icon_star", 44, 44, star(22, 23, 19, GOLD, WHITE))
    sheet.add("icon_timer", 56, 60, stopwatch(WHITE))
    sheet.add("icon_balloon", 48, 56, balloon(24, 32, 20))
    sheet.add("icon_drop", 48, 56, drop(24, 36, 17))
    sheet.add("icon_burst", 56, 56, *(place(drop(0, -18, 5), x=28, y=28, angle=turn)
                                      for turn in range(0, 360, 60)))
    gates = "M6 38 V8 H13 V14 H19 V8 H25 V14 H31 V8 H38 V38 H29 V30 A7 7 0 0 0 15 30 V38Z"
    sheet.add("icon_gates", 44, 44, solid(gates))
    sheet.add("bar_track", 400, 20, rect(0, 0, 400, 20, WHITE, 10, opacity=0.3))
    sheet.add("bar_cap", 10, 20, circle(10, 10, 10, GOLD))
    sheet.add("bar_centre", 380, 20, rect(0, 0, 380, 20, GOLD))
    sheet.add_animation("inactive", 36, 44, [flame(18, 40, 17)], loop=True)
    sheet.add_animation("active", 36, 44, [circle(18, 22, 14, WHITE) + circle(18, 22, 10, GOLD)], loop=True)
    sheet.add_animation("enabled", 44, 44, [star(22, 23, 19, GOLD, WHITE)], loop=True)
    sheet.add_animation("disabled", 44, 44, [star(22, 23, 19, GREY, WHITE)], loop=True)


def hand(x, y):
    """Its fingertip is at x, y."""
    outline = ("M-7 0 A7 7 0 0 1 7 0 V22 Q14 17 19 24 Q27 21 30 29 Q39 28 39 38 V52 Q39 68 24 70 H8"
               " Q0 70 -6 60 L-20 40 Q-14 30 -7 42Z")
    return place(path(outline, WHITE, stroke=INK, stroke_width=3, stroke_linejoin="round"), x=x, y=y)


def add_lessons(sheet):
    sheet.add("hand", 66, 84, hand(23, 10), pivot=(0.35, 0.88))
    arc = stroke("M130 60 Q60 0 24 110", CHALK, 5, stroke_dasharray="2 12") + stroke("M14 98 L22 118 L40 106",
                                                                                     CHALK, 5)
    sheet.add_animation("flick", 220, 170, [
        arc + balloon(176 - 8 * step, 84 - 5 * step, 26) + hand(176 - 8 * step, 92 - 5 * step)
        for step in (0, 0, 0, 1, 3, 5, 5)], fps=8, loop=True)
    sheet.add_animation("swell", 220, 170, [balloon(110, 96, radius) for radius in (22, 30, 39, 48, 57, 57)],
                        fps=3, loop=True)


def save():
    sheet = world_sheet("menus")
    for add in (add_buttons, add_level_discs, add_results, add_panels, add_hud, add_lessons):
        add(sheet)
    sheet.save()
