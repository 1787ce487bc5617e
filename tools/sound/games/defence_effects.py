"""Drenchford's effects: rubber and water against fire, cartoon voices and a brass band's jingles."""

from synth.foley import (babble, blip, boom, bubble, bubbles, cheer, crackle, flame, hiss, scatter, slide,
                         splash, thud, voice, whoosh)
from synth.instruments import bell, china, horn, marimba, ratchet, woodblock
from synth.mastering import Clip
from synth.score import run, together
from synth.signals import after, in_room, mix, noise, series, swell, wobble, wrap

# The game plays some sounds at more than twice the usual volume; this takes part of that back.
PLAYED_LOUD = -5
# Sounds that many creatures make at once stay behind the player's own.
CROWD = -4


def _loop(seconds, *layers, trim=CROWD):
    return Clip(wrap(mix(*layers), seconds), trim, loops=True)


def _running_water(seconds, low, high):
    flow = 0.3 * noise(seconds, low, 3 * high) * wobble(seconds, 4, 0.3)
    return _loop(seconds, flow, bubbles(seconds, int(30 * seconds), low, high))


def _grow(stage):
    """Stretching rubber, a step higher at each stage so that the size can be heard."""
    pitch = {1: 196, 2: 247, 3: 294, 4: 392, 5: 494}[stage]
    return Clip(mix(slide(0.2, pitch, 1.2 * pitch, 1.5 * pitch, vibrato=0.03), 0.6 * bubble(1.5 * pitch)), -2)


def _burst(size, trim=PLAYED_LOUD):
    """A balloon pops: the larger, the deeper and the longer its splash."""
    pop = mix(blip(0.07, 1100 - 100 * size, 250), 0.7 * thud(230 - 24 * size, 0.12 + 0.05 * size))
    return Clip(mix(0.7 * pop, after(0.015, splash(0.3 + 0.14 * size, 0.7 + 0.2 * size))), trim)


def _star(notes):
    return Clip(in_room(mix(0.4 * thud(200, 0.12), run(bell, notes, 0.06, 0.5))), PLAYED_LOUD)


def _sparkle(seconds):
    return scatter(seconds, 9, lambda frequency: bell(frequency, 0), 1800, 3800, dying=True)


def _fanfare(notes, chord):
    step = 0.12
    ending = mix(together(horn, chord, 0.7), 0.3 * _sparkle(0.5))
    return Clip(in_room(mix(run(horn, notes, step, 0.7), after(step * (len(notes.split()) - 1), ending))))


def _firework():
    burst = mix(boom(0.7), after(0.1, 0.5 * crackle(0.8, 24, dying=True)), 0.3 * _sparkle(0.7))
    return in_room(mix(0.2 * slide(0.4, 700, 1900), after(0.36, burst)))


def _score_ticks():
    return _loop(0.56, series(0.07, [blip(0.06, pitch) for pitch in (1175, 1319) * 4]), trim=-6)


def _interface():
    return {
        "VID_Hose": Clip(swell(mix(noise(1.6, 700, 4500), 0.5 * bubbles(1.5, 40, 400, 1400)), 0.15), -3),
        "UI_ClickLarge": Clip(mix(woodblock(440), bubble(330)), -2),
        "UI_ClickMedium": Clip(mix(woodblock(620), bubble(470)), -3),
        "UI_ClickSmall": Clip(mix(woodblock(880), bubble(660)), -4),
        "UI_ChalkboardSlide": Clip(mix(whoosh(0.42, 500, 1300, 700), after(0.34, 0.5 * thud(170, 0.15))), -3),
        "UI_Popup": Clip(mix(bubble(300), after(0.05, 0.7 * run(marimba, "D5 G5", 0.06))), -2),
        "UI_ChalkWaterFill": _running_water(2, 550, 1400),
        "UI_ProfessorSpeak": Clip(babble("oaeoia", (165, 208, 185, 155, 196, 147), 0.11), -3),
        "UI_Firework": Clip(_firework(), -3),
        "UI_Sparkle": Clip(in_room(_sparkle(0.45)), -4),
        "UI_ScoreTickUp": _score_ticks(),
        "UI_StarAppear1": _star("D5 G5"),
        "UI_StarAppear2": _star("D5 G5 B5"),
        "UI_StarAppear3": _star("G5 B5 D6 G6"),
        "UI_EarnHat": Clip(_fanfare("D5 D5 G5", "G4 B4 D5").signal, PLAYED_LOUD - 1),
        "UI_LevelFail": Clip(in_room(run(horn, "D4 C#4 C4 B3", 0.28, 0.8)), -1),
        "BUTTON_START_GAME": Clip(mix(bubble(330), run(marimba, "G4 B4 D5 G5", 0.06)), -1),
        "BUTTON_MUTE": Clip(series(0.05, [woodblock(800), woodblock(600)]), -4),
        "BUTTON_NEXT_LEVEL": Clip(run(marimba, "B4 D5 A5", 0.07), -2),
        "BUTTON_END_GAME": Clip(run(marimba, "G5 D5 G4", 0.08), -2),
        "LEVEL_SUCCESS": _fanfare("G4 B4 D5 G5", "G3 D4 B4"),
        "GAME_SUCCESS": _fanfare("G4 B4 D5 C5 E5 G5 D5 F#5 A5 G5", "G3 D4 B4 D5"),
        "SCORE_COUNT_UP": Clip(ratchet(10, 900, 1800, 0.055), -4),
    }


def _contraption():
    throw = Clip(mix(0.5 * blip(0.16, 190, 420), whoosh(0.3, 700, 2400, 1200, peak=0.25)), -1)
    reload = Clip(mix(0.7 * ratchet(3, 600, 850, 0.04), after(0.12, bubble(350))), -4)
    debris = scatter(0.8, 7, china, 500, 1500, dying=True)
    return {
        "CON_Flick": throw,
        "BALLOON_THROW": throw,
        "CON_Reload": reload,
        "CONTRAPTION_RELOAD": reload,
        "CON_Fill": _running_water(2, 260, 750),
        "BALLOON_FILL": _running_water(2, 380, 1000),
        "CON_Discard": Clip(mix(slide(0.3, 620, 240, vibrato=0.08), 0.6 * hiss(0.4)), -3),
        "CON_Explode": Clip(mix(boom(1.2), 0.6 * splash(1.0, 1.5), 0.3 * debris)),
        "CON_Damage": Clip(mix(thud(140), 0.7 * china(410), after(0.06, 0.3 * china(570))), -2),
        "CONTRAPTION_PUMP": Clip(mix(whoosh(0.2, 600, 1500), after(0.12, 0.6 * bubble(260))), -3),
        "CONTRAPTION_INTRO": Clip(mix(0.6 * ratchet(9, 400, 900, 0.06), after(0.55, thud(140))), -2),
        "CONTRPAION_OUTTRO": Clip(mix(0.6 * ratchet(9, 900, 400, 0.06), after(0.45, hiss(0.6))), -2),
        "CONTRAPTION_IDLE": _loop(2, series(0.25, [thud(110), 0.3 * woodblock(500)] * 4),
                                  0.2 * bubbles(2, 8, 250, 500), trim=-10),
    }


def _balloons():
    deflating = slide(0.6, 900, 200, vibrato=0.1)
    return {
        "BALLOON_GROW": _grow(1),
        **{f"BALLOON_GROW{stage}": _grow(stage) for stage in range(2, 6)},
        **{f"BAL_Grow{stage}": _grow(stage) for stage in range(2, 6)},
        "BAL_OverfillWarning": Clip(series(0.16, [slide(0.15, 760, 1020, vibrato=0.04)] * 3), -2),
        "BAL_Burst1": _burst(1, trim=0),
        **{f"BAL_Burst{size}": _burst(size, PLAYED_LOUD + size / 2 - 2) for size in range(2, 6)},
        "BAL_BurstOverfill": Clip(mix(_burst(6).signal, 0.3 * deflating), PLAYED_LOUD),
        "BALLOON_BURST": _burst(3, trim=0),
    }


def _water():
    soak = Clip(series(0.08, [bubble(380), bubble(300), bubble(230)]), CROWD)
    sip = Clip(series(0.06, [bubble(520), bubble(660), bubble(830)]), CROWD)
    return {
        "WAT_Sizzle": Clip(mix(hiss(0.6), 0.25 * crackle(0.35, 10, dying=True)), CROWD - 2),
        "WAT_Splash": Clip(splash(0.4), CROWD),
        "WAT_Absorb_L": soak,
        "BUILDING_ABSORB": soak,
        "WAT_Absorb_P": sip,
        "FRIENDLY_ABSORB": sip,
        "CAN_Damage": Clip(mix(china(690), 0.7 * thud(220, 0.12)), -3),
        "CAN_FizzUpFirst": Clip(mix(blip(0.06, 1200, 400), hiss(0.8),
                                    0.4 * bubbles(0.7, 24, 900, 2400, dying=True)), -2),
        "CAN_FizzUp": Clip(mix(0.5 * whoosh(0.5, 2000, 4500), 0.5 * bubbles(0.45, 18, 1100, 2600)), CROWD),
    }


def _fire_creature(prefix, pitch, vowel, seconds):
    """The four sounds of a creature of fire; its size is in the pitch and the length of its voice."""
    spawn = mix(flame(1.6 * seconds, 2 * pitch, 5 * pitch),
                after(0.1, 0.4 * voice(vowel, seconds, pitch, 1.4 * pitch, growl=0.4)))
    attack = mix(flame(seconds, 3 * pitch, 8 * pitch),
                 0.6 * voice("a", seconds / 2, 1.2 * pitch, pitch, growl=0.6))
    hit = mix(voice(vowel, seconds / 2, 1.5 * pitch, 1.8 * pitch, 1.2 * pitch), 0.5 * hiss(0.3))
    dying = mix(voice("o", 1.5 * seconds, 1.7 * pitch, 1.3 * pitch, 0.6 * pitch, growl=0.3),
                after(0.1, 0.7 * hiss(2.5 * seconds)))
    return {
        f"{prefix}_Spawn": Clip(spawn, CROWD - 1),
        f"{prefix}_Attack": Clip(attack, CROWD),
        f"{prefix}_HitReact": Clip(hit, CROWD),
        f"{prefix}_Dying": Clip(dying, -2),
    }


def _enemies():
    stomps = series(0.24, [thud(85, 0.4), thud(75, 0.4)])
    charge = mix(whoosh(1.3, 250, 2200, peak=0.9), 0.4 * slide(1.3, 110, 440, vibrato=0.05))
    return {
        **_fire_creature("CC", 115, "o", 0.5),
        **_fire_creature("CS", 220, "e", 0.34),
        **_fire_creature("CI", 400, "i", 0.26),
        "CC_WalkBreakout": Clip(mix(stomps, 0.4 * crackle(0.6, 14)), -2),
        "CC_NovaCharge": Clip(charge),
        "CC_NovaRelease": Clip(mix(boom(1.0), flame(0.9, 400, 1800))),
    }


def _friends():
    roar = noise(3, 120, 800) * wobble(3, 7 / 3, 0.25)
    patter = series(0.125, [woodblock(pitch) for pitch in (700, 860, 730, 900) * 2])
    return {
        "LI_Cheer": Clip(in_room(cheer(262, 330, 294, 392)), -2),
        "LI_Attack": Clip(mix(whoosh(0.2, 900, 2600), 0.7 * voice("a", 0.13, 330, 400)), CROWD),
        "LI_HitReact": Clip(mix(voice("u", 0.18, 390, 450, 300), 0.5 * thud(180, 0.1)), CROWD),
        "LI_Dying": Clip(voice("o", 0.6, 440, 390, 200), -3),
        "TF_RunAway": _loop(1, patter, trim=-8),
        "TF_Dance": Clip(mix(babble("aaia", (494, 587, 659, 784), 0.13),
                             0.5 * run(marimba, "B4 D5 E5 G5", 0.13)), -3),
        "TF_Ignite": Clip(mix(flame(0.5, 400, 1700), after(0.1, 0.6 * voice("i", 0.22, 650, 980, 860))), -1),
        "TF_BurningLoop": _loop(3, 0.35 * roar, crackle(3, 44), trim=-9),
        "TF_Extinguish": Clip(mix(hiss(0.5), after(0.15, 0.5 * voice("a", 0.35, 660, 590, 490))), -3),
        "TF_Dying": Clip(mix(voice("u", 0.7, 740, 620, 310), 0.3 * crackle(0.6, 10, dying=True)), -3),
        "TF_Cheer": Clip(in_room(mix(cheer(523, 659), after(0.2, 0.4 * run(bell, "D6 G6", 0.08)))), -3),
    }


def clips():
    return {**_interface(), **_contraption(), **_balloons(), **_water(), **_enemies(), **_friends()}
