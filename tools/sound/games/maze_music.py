"""Plexaro's music, in A minor: an electric piano over slow pads and a ticking circuit."""

from synth.instruments import bell, brush, chip, electric_piano, kick, pad, plucked_bass, shaker
from synth.mastering import music
from synth.score import Song

TEMPO = 96
VERSE_CHORDS = "Am7 Fmaj7 C G Am7 Fmaj7 Dm7 Em7 "
BRIDGE_CHORDS = "Fmaj7 G Em7 Am7 Dm7 G Cmaj7 Em7 "
LEVEL_CHORDS = VERSE_CHORDS + BRIDGE_CHORDS + VERSE_CHORDS

OPENING = "E5:1.5 C5:.5 A4 B4:.5 C5:.5 | A4:3 r | G4:1.5 C5:.5 E5 G5 | D5:3 r | "
VERSE = OPENING + "E5:1.5 C5:.5 A4 C5:.5 E5:.5 | A5:2 G5 E5 | F5:1.5 E5:.5 D5 C5 | B4:3 r"
LAST_VERSE = OPENING + "E5:1.5 G5:.5 A5 G5:.5 E5:.5 | C5:2 E5 C5 | D5:1.5 C5:.5 A4:2 | G4 B4:2 r"
BRIDGE = """r A4:.5 C5:.5 A5:2 | G5:1.5 D5:.5 B4:2 | r G4:.5 B4:.5 G5:2 | E5:1.5 C5:.5 A4:2 |
            r D5:.5 E5:.5 F5 A5 | G5:2 D5 F5 | E5:3 G5 | E5 D5 B4 r"""
MENU = """E5:2 B4 C5 | A4:3 r | G4 C5 E5 B4 | D5:3 r | F5:2 E5 D5 | E5:2 C5 A4 |
          A4 C5 E5 A5 | G5:3 r | A5:2 E5 C5 | D5:2 F5 A4 | B4:2 D5 G4 | B4:3 r"""


def _level():
    song = Song(TEMPO, LEVEL_CHORDS)
    song.melody(electric_piano, 0, VERSE, 0.5, pan=-0.1)
    song.melody(electric_piano, 8, BRIDGE, 0.5, pan=-0.1)
    song.melody(electric_piano, 16, LAST_VERSE, 0.5, pan=-0.1)
    song.harmony(pad, "x", "G3", 0.11)
    song.arpeggio(chip, "0.2.1.3.", "A3", 0.14, pan=0.5, bars=range(8))
    song.arpeggio(chip, "02130231", "A3", 0.14, pan=0.5, bars=range(8, 24))
    song.bass(plucked_bass, "1--1--5-", 0.25)
    song.drum(kick(), "X....x..", 0.35)
    song.drum(shaker(), ".x.X.x.X", 0.11, pan=-0.4)
    song.drum(brush(), "..x...X.", 0.14, pan=0.2, bars=range(8, 22))
    return song.render(2.2, 0.5)


def _overlay():
    """The path lights up: a bright layer that is played in step with the level's track."""
    song = Song(TEMPO, LEVEL_CHORDS)
    song.arpeggio(chip, "0123432101235432", "A4", 0.2, pan=-0.45)
    song.arpeggio(bell, "3--2--4-", "E5", 0.2, pan=0.45)
    song.harmony(pad, "x", "E4", 0.07)
    song.drum(kick(), "..x...x.", 0.3)
    song.drum(shaker(), "Xxxx" * 4, 0.09, pan=0.4)
    return song.render(2.2, 0.5)


def _menu():
    song = Song(76, "Am7 Fmaj7 Cmaj7 G Dm7 Am7 Fmaj7 G Fmaj7 Dm7 Em7 Em7")
    song.melody(bell, 0, MENU, 0.4, pan=0.15)
    song.harmony(pad, "x", "G3", 0.1)
    song.arpeggio(electric_piano, "012.3.21", "E3", 0.16, pan=-0.4)
    song.bass(plucked_bass, "1--5", 0.22)
    song.drum(shaker(), "..x...xx", 0.1, pan=0.4, bars=range(4, 12))
    return song.render(2.8, 0.6)


def clips():
    return {
        "music_level": music(_level()),
        "music_overlay": music(_overlay(), -3),
        "music_menu": music(_menu()),
    }
