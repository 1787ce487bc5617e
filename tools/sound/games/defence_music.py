"""Drenchford's music, in G: a village band's quick march, and a waltz for the menus."""

from synth.instruments import bell, brush, flute, guitar, horn, kick, marimba, pad, plucked_bass, shaker
from synth.mastering import music
from synth.score import Song

MARCH_CHORDS = "G C G D G C D G "
FIRE_CHORDS = "Em C G D Em C Am D "
TRIO_CHORDS = "C D Bm Em C G Am D7 "

MARCH = """D5:.5 B4:.5 D5 G5 D5 | E5:.5 G5:.5 E5 C5 r | D5:.5 B4:.5 G4:.5 B4:.5 D5 B4 | A4:1.5 B4:.5 A4 r |
           D5:.5 B4:.5 D5 G5 B5 | A5:.5 G5:.5 E5 G5 E5 | D5:.5 E5:.5 F#5 A5 F#5 | G5:2 r:2"""
FIRE = """E4:1.5 G4:.5 B4:2 | C5 B4:.5 A4:.5 G4:2 | G4:1.5 B4:.5 D5 B4 | A4:3 r |
          E4:1.5 G4:.5 B4 E5 | E5 D5:.5 C5:.5 G4:2 | A4 C5 E5 C5 | D5:3 r"""
TRIO = """G5:2 E5 G5 | A5:1.5 F#5:.5 D5:2 | F#5:2 D5 F#5 | G5:1.5 E5:.5 B4:2 |
          C5 E5 G5 A5 | B5:1.5 A5:.5 G5 D5 | E5 A5 E5 C5 | D5:2 r C5"""
WALTZ = """B4 D5 G5 | F#5:2 D5 | E5 G5 E5 | D5:2 r | C5 E5 A5 | G5:1.5 D5:.5 B4 | C5 B4 C5 | A4:2 r |
           B4 D5 G5 | B5:2 G5 | A5 G5 E5 | D5:2 B4 | C5 E5 G5 | F#5:1.5 E5:.5 F#5 | G5:3 | r:3"""
WALTZ_CHORDS = "G D C G Am G Am D G Em C G C D G G "
MEADOW = "E5:2 G5 | B5:2 F#5 | G5 E5 C5 | D5:2 r | E5:1.5 C5:.5 A4 | B4 E5 G5 | A5 E5 C5 | A4:2 r"
MEADOW_CHORDS = "Em Bm C G Am Em Am D7"


def _battle():
    song = Song(124, MARCH_CHORDS + FIRE_CHORDS + MARCH_CHORDS + TRIO_CHORDS)
    song.melody(marimba, 0, MARCH, 0.55, pan=0.15)
    song.melody(horn, 8, FIRE, 0.32, pan=-0.15)
    song.melody(flute, 16, MARCH, 0.26, pan=-0.15)
    song.melody(bell, 16, MARCH, 0.08, pan=0.4, octave=1)
    song.melody(flute, 24, TRIO, 0.28, pan=-0.15)
    song.harmony(guitar, "..x..xx.", "G3", 0.17, pan=-0.45)
    song.harmony(pad, "x", "B3", 0.06, bars=[*range(8), *range(24, 32)])
    song.arpeggio(marimba, "02120212", "G3", 0.17, pan=0.5, bars=[*range(8, 16), *range(24, 32)])
    song.bass(plucked_bass, "1-.15-.5", 0.28)
    song.drum(kick(), "X.x.", 0.35)
    song.drum(brush(), ".X.X", 0.16, pan=0.15)
    song.drum(brush(), "." * 10 + "xx.xxX", 0.16, pan=0.15, bars=range(7, 32, 8))
    song.drum(shaker(), "xXxXxXxX", 0.08, pan=0.5, bars=range(4, 32))
    return song.render(1.2, 0.3)


def _menu():
    song = Song(112, WALTZ_CHORDS + MEADOW_CHORDS, beats_per_bar=3)
    song.melody(flute, 0, WALTZ, 0.27, pan=-0.1)
    song.melody(bell, 16, MEADOW, 0.36, pan=0.1)
    song.harmony(guitar, ".xx", "G3", 0.15, pan=-0.4)
    song.arpeggio(marimba, "012321", "B3", 0.14, pan=0.5, bars=range(8, 24))
    song.harmony(pad, "x", "G3", 0.06, bars=range(14, 24))
    song.bass(plucked_bass, "1--", 0.27)
    song.drum(shaker(), "..X.xx", 0.08, pan=0.4)
    return song.render(1.7, 0.4)


def clips():
    return {"music_level": music(_battle()), "music_menu": music(_menu())}
