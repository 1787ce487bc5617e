"""Tepanyo's music, in D: five-note tunes for koto and flute over a gently swinging band."""

from synth.instruments import (brush, electric_piano, flute, hand_drum, koto, marimba, pad, plucked_bass,
                               shaker, woodblock)
from synth.mastering import music
from synth.score import Song

VERSE_CHORDS = "D6 Bm7 Gmaj7 Asus D6 Bm7 Em7 Asus "
BRIDGE_CHORDS = "Gmaj7 F#m7 Em7 D6 Gmaj7 F#m7 Em7 A7 "

OPENING = """A4:.5 B4:.5 D5 F#5 E5:.5 D5:.5 | B4:1.5 D5:.5 B4 r |
             B4:.5 D5:.5 E5:.5 F#5:.5 D5 B4 | E5:1.5 D5:.5 A4 r | """
VERSE = OPENING + "A4:.5 B4:.5 D5 F#5 A5 | B5 A5:.5 F#5:.5 D5:2 | E5 F#5:.5 E5:.5 D5 B4 | A4:3 r"
LAST_VERSE = OPENING + "F#5:.5 A5:.5 B5 A5 F#5 | D5 E5:.5 F#5:.5 B4:2 | B4 D5:.5 E5:.5 B4 D5 | E5:2 r:2"
BRIDGE = """B5:2 A5 F#5 | A5:1.5 F#5:.5 E5:2 | E5 D5:.5 E5:.5 B4 D5 | F#5:3 r |
            D5 F#5 B5:1.5 A5:.5 | F#5 A5 E5:2 | D5 B4 D5 E5:.5 F#5:.5 | E5:3 r"""
CLOSING_TIME = """F#5 A5 B5 A5 | F#5:2 D5 r | E5 D5 B4 D5 | E5:3 r | F#5 A5 D6 B5 | A5:2 F#5 r |
                  B5 A5:.5 F#5:.5 D5 B4 | D5:3 r | B4 D5 F#5:2 | E5 F#5 A5:2 | B5 F#5 E5 D5 | E5:2 A4 r"""
WELCOME = """D5:2 E5:.5 F#5:.5 A5 | F#5:2 D5 B4 | D5:1.5 B4:.5 A4 B4 | A4:3 r |
             B4:2 D5:.5 E5:.5 F#5 | A5:2 F#5 E5 | E5:1.5 D5:.5 B4 D5 | E5:3 r"""


def _level():
    song = Song(108, VERSE_CHORDS * 2 + BRIDGE_CHORDS + VERSE_CHORDS, swing=0.1)
    song.melody(koto, 0, VERSE, 0.7, pan=0.2)
    song.melody(marimba, 8, LAST_VERSE, 0.5, pan=0.2)
    song.melody(flute, 16, BRIDGE, 0.3, pan=-0.1)
    song.melody(koto, 24, LAST_VERSE, 0.65, pan=0.2)
    song.melody(flute, 24, LAST_VERSE, 0.12, pan=-0.3, octave=-1)
    song.harmony(electric_piano, "x--x-...", "F#3", 0.1, pan=-0.35)
    song.arpeggio(koto, ".0.21.3.", "A3", 0.22, pan=0.5, bars=range(8, 24))
    song.bass(plucked_bass, "1--58-5-", 0.25)
    song.drum(hand_drum(), "X...x..x", 0.22)
    song.drum(shaker(), "xxXxxxXx", 0.08, pan=-0.5)
    song.drum(woodblock(), "..x...xx", 0.1, pan=0.5, bars=[*range(4, 16), *range(24, 32)])
    song.drum(brush(), ".X.X", 0.1, bars=range(16, 32))
    return song.render(1.3, 0.35)


def _end_level():
    song = Song(88, "D6 Bm7 Gmaj7 Asus D6 F#m7 Gmaj7 D6 Gmaj7 F#m7 Em7 Asus", swing=0.1)
    song.melody(marimba, 0, CLOSING_TIME, 0.5, pan=0.15)
    song.harmony(electric_piano, "x-x-", "F#3", 0.1, pan=-0.35)
    song.arpeggio(koto, ".1.2.3.2", "A3", 0.2, pan=0.5, bars=range(4, 12))
    song.bass(plucked_bass, "1-5-", 0.22)
    song.drum(brush(), ".x.x", 0.12, pan=-0.2)
    return song.render(1.6, 0.4)


def _menu():
    song = Song(84, "D6 Bm7 Gmaj7 D6 Gmaj7 F#m7 Em7 Asus " * 2)
    song.melody(flute, 0, WELCOME, 0.27, pan=-0.15)
    song.melody(koto, 8, WELCOME, 0.65, pan=-0.15)
    song.arpeggio(koto, "0123.21.", "F#3", 0.26, pan=0.4)
    song.harmony(pad, "x", "A3", 0.06, bars=range(8, 16))
    song.bass(plucked_bass, "1--5", 0.2)
    song.drum(hand_drum(), "x......x", 0.2)
    song.drum(woodblock(1175), "...x", 0.08, pan=-0.5)
    return song.render(1.9, 0.45)


def clips():
    return {
        "music_level": music(_level()),
        "music_end_level": music(_end_level()),
        "music_menu": music(_menu()),
    }
