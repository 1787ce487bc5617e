"""Everything in the restaurant but its guests."""

import math

from restaurant import chef, food, room, signs, waiter
from restaurant.palette import GOLD, RED, SHADOW
from shapes import circle, linear_gradient, place, rect
from sheet import Sheet

WAITER_UNITS = 150
WAITER_WIDTH = 169
WALK_FRAMES = 10
CHEF_FRAMES = 12
PIECES_PER_DISH = len(food.PLACES)

# Star strips are shown from 0.36 to 1.4 times their size.
STRIP_WIDTH = 5 * signs.STAR_PITCH


def add_about(sheet, name, size, origin, drawing):
    """Adds a drawing whose own origin, `origin` pixels from the top left, becomes the sprite's pivot."""
    (width, height), (x, y) = size, origin
    sheet.add(name, width, height, place(drawing, x=x, y=y), pivot=(x / width, 1 - y / height))


def add_waiter(sheet, name, height, drawing):
    add_about(sheet, name, (WAITER_WIDTH, height), (WAITER_WIDTH / 2, height - 10), drawing)


def walk_sheet(view, height, draw):
    sheet = Sheet(f"restaurant/Waiter_Walk_{view}_{WAITER_WIDTH}w{height}h", WAITER_UNITS, row_width=1780)
    for prefix, carrying in (("", False), ("Arm_", True)):
        for frame in range(WALK_FRAMES):
            # Two whole strides to a cycle: he walks fast.
            stride = math.sin(4 * math.pi * (frame + 0.5) / WALK_FRAMES)
            add_waiter(sheet, f"Waiter_Walk_{view}_{prefix}{frame}", height, draw(stride, carrying))
    return sheet


def make_waiter():
    walk_sheet("Down", 282, lambda stride, carrying: waiter.facing(0, stride, carrying)).save()
    walk_sheet("Up", 283, lambda stride, carrying: waiter.facing(0, stride, carrying, away=True)).save()
    sheet = walk_sheet("Left", 278, waiter.profile)
    for name, turn in (("", 0), ("Left", -1), ("Right", 1)):
        add_waiter(sheet, f"Waiter_Stand_Down{name}", 278, waiter.facing(turn, 0, True))
        add_waiter(sheet, f"Waiter_Stand_Up{name}", 278, waiter.facing(turn, 0, True, away=True))
    add_waiter(sheet, "Waiter_Stand_Left", 278, waiter.profile(0, True))
    add_waiter(sheet, "Waiter_Stand_Right", 278, place(waiter.profile(0, True), scale=(-1, 1)))
    sheet.save()


def make_chef(name, draw):
    sheet = Sheet(f"restaurant/{name}")
    for frame in range(CHEF_FRAMES):
        add_about(sheet, f"{name}_{frame}", (140, 166), (70, 166), draw(frame / CHEF_FRAMES))
    sheet.save()


def make_dishes():
    sheet = Sheet("restaurant/dishes_196w116h", units=170, row_width=1030)
    for name, dish in food.DISHES.items():
        for eaten in range(PIECES_PER_DISH + 1):
            plate = food.plate(dish, PIECES_PER_DISH - eaten)
            add_about(sheet, f"{name}_{eaten + 1}", (196, 116), (98, 68), plate)
    sheet.save()


def make_room():
    sheet = Sheet("restaurant/room", row_width=room.WIDTH)
    sheet.define(*room.GRADIENTS)
    sheet.add("backdrop", room.WIDTH, room.HEIGHT, room.backdrop())
    sheet.add("counter", room.WIDTH, room.COUNTER_HEIGHT, room.counter(), pivot=(0.5, 1))
    add_about(sheet, "sink", (128, 162), (64, 69), room.sink())
    sheet.save()


def make_stations():
    """Twice as fine as the room, because a new station is shown large."""
    sheet = Sheet("restaurant/stations", units=200)
    sheet.define(*room.GRADIENTS)
    for name, dish in food.DISHES.items():
        add_about(sheet, name, (300, 300), (150, 90), place(room.station(dish), scale=2))
    sheet.save()


def make_signs():
    sheet = Sheet("restaurant/ui_elements", row_width=1300)
    sheet.define(linear_gradient("ray", (0, GOLD, 0), (1, GOLD, 0.7)))
    sheet.add("stars", STRIP_WIDTH, signs.STAR_PITCH, signs.stars(GOLD, "#e89412"))
    sheet.add("stars_empty", STRIP_WIDTH, signs.STAR_PITCH, signs.stars("#7a6353", "#7a6353"))
    for name, side, drawing in signs.boards():
        sheet.add(name, side, side, drawing, borders=[side / 2 - 2] * 4)
    sheet.add("veil", 16, 16, rect(0, 0, 16, 16, SHADOW), borders=[4] * 4)
    sheet.add("badge", 44, 44, circle(22, 22, 19, RED, stroke="#ffffff", stroke_width=3))
    add_about(sheet, "menu", (116, 44), (58, 20), signs.closed_menu())
    add_about(sheet, "reserved", (84, 48), (42, 24), signs.reserved_sign())
    add_about(sheet, "clock", (36, 36), (18, 18), signs.clock())
    add_about(sheet, "question", (60, 64), (30, 30), signs.question_badge())
    add_about(sheet, "bubble", (32, 32), (16, 16), signs.bubble())
    add_about(sheet, "hand", (76, 90), (29, 3), signs.pointing_hand())
    add_about(sheet, "banner", (640, 124), (320, 62), signs.banner())
    add_about(sheet, "sunburst", (420, 420), (210, 210), signs.sunburst())
    sheet.add("order_card", 264, 430, signs.order_card())
    sheet.save()


make_waiter()
make_chef("ChefAnim", chef.chopping)
make_chef("ChefAnimVertical", chef.tossing)
make_dishes()
make_room()
make_stations()
make_signs()
