"""Plexaro's effects: servos, relays and glassy tones, in the key of its music."""

from synth.foley import blip, slide, whoosh
from synth.instruments import bell, chip, electric_piano, pad, ratchet, woodblock
from synth.mastering import Clip
from synth.score import run, together
from synth.signals import after, in_room, mix, series


def _rotate(frequency):
    """A servo turns and the tile snaps home. It is heard on almost every tap, so it is quiet."""
    servo = mix(0.35 * slide(0.09, frequency / 2, frequency), 0.3 * whoosh(0.1, 900, 2200))
    return Clip(mix(servo, after(0.06, blip(0.12, frequency)), after(0.06, 0.3 * woodblock(1700))), -3)


def _card_flip(frequency):
    return Clip(mix(whoosh(0.1, 1200, 3200), after(0.05, 0.6 * blip(0.14, frequency, 1.5 * frequency))), -3)


def _chime(notes, step=0.08, hold=0.25):
    return Clip(in_room(run(bell, notes, step, hold)))


def _victory(notes, chord, hold):
    tune = mix(run(chip, notes, 0.08, hold), 0.6 * run(bell, notes, 0.08, hold))
    return Clip(in_room(mix(tune, 0.5 * together(pad, chord, hold))))


def clips():
    return {
        "Rotate_01": _rotate(659),
        "Rotate_02": _rotate(784),
        "Rotate_03": _rotate(880),
        "RotateFail": Clip(series(0.1, [chip(233, 0.06), chip(196, 0.12)]), -1),
        "MultiTileRotate": Clip(mix(0.5 * ratchet(6, 900, 1600, 0.045), 0.4 * slide(0.3, 220, 440),
                                    after(0.26, blip(0.25, 880))), -1),
        "MapStart": Clip(in_room(mix(whoosh(0.6, 400, 2400), run(chip, "A3 E4 A4 B4 E5", 0.09))), -1),
        "MapEnd": Clip(in_room(mix(whoosh(0.6, 2400, 400), run(chip, "E5 C5 G4 E4 C4", 0.09))), -1),
        "CardFlip_01": _card_flip(523),
        "CardFlip_02": _card_flip(587),
        "CardFlip_03": _card_flip(659),
        "CardFlip_04": _card_flip(784),
        "Match_01": _chime("E5 A5"),
        "Match_02": _chime("G5 C6"),
        "Match_03": _chime("A5 D6"),
        "Match_04": _chime("B5 E6"),
        "Match_ALT": Clip(in_room(mix(run(chip, "D5 A5 D5 A5", 0.055), 0.3 * slide(0.3, 294, 587))), -1),
        "Pause": Clip(run(electric_piano, "E5 A4", 0.09, 0.02), -2),
        "Resume": Clip(run(electric_piano, "A4 E5", 0.09, 0.02), -2),
        "Hint": _chime("E6 B5 D6 G6", 0.06),
        "GenClick_01": Clip(blip(0.09, 880, 990), -4),
        "GenClick_02": Clip(blip(0.1, 660, 590), -4),
        "GenClick_03": Clip(series(0.04, [blip(0.06, 1047), blip(0.08, 1319)]), -4),
        "OneStar": _chime("C5 G5", 0.14, 0.6),
        "TwoStar": _chime("C5 G5 C6", 0.14, 0.7),
        "ThreeStar": _chime("C5 G5 C6 E6 G6", 0.12, 1.0),
        "SmallVictory_01_nl": _victory("A4 C5 E5 G5 C6", "C4 E4 G4", 0.5),
        "LargeVictory_01_nl": _victory("C5 E5 G5 D5 G5 B5 E5 G5 C6 E6", "C4 G4 D5 E5", 1.1),
    }
