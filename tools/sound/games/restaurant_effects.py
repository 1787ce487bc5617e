"""Tepanyo's effects: wood, china, the grill and the guests, with jingles in the key of its music."""

from synth.foley import babble, bubbles, crackle, hiss, splash, thud, voice, whoosh
from synth.instruments import bell, china, hand_drum, koto, marimba, woodblock
from synth.mastering import Clip
from synth.score import run, together
from synth.signals import after, decay, in_room, mix, noise, series


def _chopping():
    chops = [mix(woodblock(pitch), 0.5 * decay(noise(0.05, 1500, 5000))) for pitch in (520, 560, 500, 600)]
    return mix(series(0.1, chops), after(0.3, mix(0.6 * hiss(0.8), 0.2 * crackle(0.5, 12, dying=True))))


def _munching():
    bites = [mix(decay(noise(0.12, 700, 3000, seed), 0.008), voice("o", 0.12, 210, 170)) for seed in range(3)]
    return series(0.17, bites)


def _stamping_off():
    grumble = voice("u", 0.35, 190, 175, 120, growl=0.5)
    return mix(grumble, after(0.3, 0.7 * series(0.16, [thud(130), thud(115), 0.6 * thud(125)])))


def clips():
    return {
        "SushiPrep": Clip(_chopping(), -2),
        "DishAppear": Clip(mix(0.6 * thud(260, 0.1), 0.5 * china(1480), after(0.07, bell(1175, 0.1))), -1),
        "DishPickup": Clip(mix(0.5 * whoosh(0.12, 700, 1800), series(0.06, [china(1320), china(1760)])), -3),
        "DishWash": Clip(mix(splash(0.6), 0.4 * bubbles(0.6, 9, 350, 900),
                             after(0.2, 0.3 * china(1570))), -2),
        "TimerTick": Clip(in_room(mix(woodblock(1175), 0.5 * woodblock(587)), seconds=0.3), -1),
        "CustomerSit": Clip(mix(0.7 * thud(150), after(0.06, run(marimba, "A4 D5", 0.11))), -2),
        "CustomerEat": Clip(_munching(), -3),
        "CustomerLeave": Clip(mix(babble("au", (294, 370), 0.13),
                                  after(0.25, 0.5 * run(bell, "A6 D6", 0.07))), -2),
        "CustomerLeaveAngry": Clip(_stamping_off(), -1),
        "CustomerRightDrink": Clip(in_room(mix(run(koto, "D5 F#5 A5", 0.07, 0),
                                               after(0.14, bell(1175, 0.2))))),
        "CustomerWrongDrink": Clip(mix(run(marimba, "F4 C#4", 0.16),
                                       0.6 * babble("uo", (175, 139), 0.16)), -1),
        "MinigameStart": Clip(mix(0.5 * hand_drum(), run(koto, "A4 B4 E5", 0.05, 0)), -2),
        "ResultBad": Clip(in_room(run(koto, "B4 A4 F#4 E4 B3", 0.2, 0.4)), -1),
        "ResultOk": Clip(in_room(run(koto, "D4 F#4 A4 B4 A4", 0.14, 0.4))),
        "ResultGood": Clip(in_room(mix(hand_drum(), run(koto, "D4 F#4 A4 B4 D5 E5 F#5 A5", 0.08),
                                       after(0.64, together(bell, "D5 A5 D6 F#6", 1.0))))),
        "PopupAppear": Clip(mix(whoosh(0.22, 500, 2000),
                                after(0.12, 0.6 * together(marimba, "D5 A5", 0.1))), -2),
        "GenClick_01": Clip(woodblock(740), -4),
    }
