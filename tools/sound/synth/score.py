"""Note names, chords and the Song that parts are written into."""

import functools
import re

import numpy as np

from .signals import mix, reverb, samples, series, wrap

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
          "6": (0, 4, 7, 9), "sus": (0, 5, 7)}
OCTAVE = 12
LOWEST_BASS = 40  # E2
BASS_STEPS = {"1": 0, "5": 7, "8": 12}
DRUM_STROKES = {"X": 1.0, "x": 0.55}
OFFBEAT_ACCENT = 0.82


def _split(name):
    """The semitone of a name's leading note, and the rest of the name."""
    letter, accidental, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", name).groups()
    return SEMITONES[letter] + ACCIDENTALS[accidental], rest


def _key(note):
    """The MIDI number of a note such as "F#4"."""
    semitone, octave = _split(note)
    return semitone + OCTAVE * (int(octave) + 1)


def _frequency(key):
    return 440 * 2 ** ((key - 69) / OCTAVE)


def _at_or_above(lowest, semitone):
    return lowest + (semitone - lowest) % OCTAVE


def _voicing(chord, lowest):
    """A chord's keys within the octave above a note, so that each voice moves little between chords."""
    root, kind = _split(chord)
    return sorted(_at_or_above(_key(lowest), root + interval) for interval in CHORDS[kind])


def run(instrument, notes, step, hold=0.2):
    """A jingle: the notes a step apart, the last one held."""
    *leading, last = [_frequency(_key(note)) for note in notes.split()]
    return series(step, [0.8 * instrument(note, step) for note in leading] + [instrument(last, hold)])


def together(instrument, notes, hold):
    return mix(*(0.5 * run(instrument, note, 0, hold) for note in notes.split()))


@functools.lru_cache(maxsize=None)
def _note(instrument, key, seconds):
    return instrument(_frequency(key), seconds)


class Song:
    """A stereo loop over a row of chords, one to a bar.

    Bars count from 0, and `bars` limits a part to some of them. A pattern spreads its characters evenly
    over one bar: "." rests and "-" holds the note before. Pan runs from -1 (left) to 1 (right).
    """

    def __init__(self, tempo, chords, beats_per_bar=4, swing=0.0):
        self.beat_seconds = 60 / tempo
        self.chords = chords.split()
        self.beats_per_bar = beats_per_bar
        self.swing = swing  # beats by which the second half of each beat comes late
        self.seconds = len(self.chords) * beats_per_bar * self.beat_seconds
        self._channels = np.zeros((2, 2 * samples(self.seconds)))  # the second half takes the tails

    def melody(self, instrument, first_bar, tune, gain, pan=0.0, octave=0):
        """Plays a tune such as "C5:2 r E5:.5 G5:.5 | ...": notes or rests, one beat long unless stated."""
        for bar, text in enumerate(tune.split("|"), first_bar):
            beat = 0.0
            for word in text.split():
                note, _, length = word.partition(":")
                beats = float(length or 1)
                if note != "r":
                    self._play(instrument, _key(note) + OCTAVE * octave, bar, beat, beats, gain, pan)
                beat += beats
            if beat != self.beats_per_bar:
                raise ValueError(f"bar {bar} has {beat} beats: {text}")

    def harmony(self, instrument, pattern, lowest, gain, pan=0.0, bars=None):
        """Plays the whole chord at each "x"."""
        for bar, beat, beats, _ in self._steps(pattern, bars):
            for key in _voicing(self.chords[bar], lowest):
                self._play(instrument, key, bar, beat, beats, gain, pan)

    def arpeggio(self, instrument, pattern, lowest, gain, pan=0.0, bars=None):
        """Plays the chord's notes by number, from 0 upwards and on into the next octave."""
        for bar, beat, beats, symbol in self._steps(pattern, bars):
            keys = _voicing(self.chords[bar], lowest)
            octave, index = divmod(int(symbol), len(keys))
            self._play(instrument, keys[index] + OCTAVE * octave, bar, beat, beats, gain, pan)

    def bass(self, instrument, pattern, gain, bars=None):
        """Plays the chord's root (1), fifth (5) or octave (8)."""
        for bar, beat, beats, symbol in self._steps(pattern, bars):
            root = _at_or_above(LOWEST_BASS, _split(self.chords[bar])[0])
            self._play(instrument, root + BASS_STEPS[symbol], bar, beat, beats, gain, 0.0)

    def drum(self, sound, pattern, gain, pan=0.0, bars=None):
        """Strikes hard at "X" and lightly at "x"."""
        for bar, beat, _, symbol in self._steps(pattern, bars):
            self._add(sound, bar, beat, gain * DRUM_STROKES[symbol], pan)

    def render(self, room_seconds, room_amount):
        """The finished loop, a row for each channel."""
        dry = [wrap(channel, self.seconds) for channel in self._channels]
        return np.array([channel + room_amount * reverb(channel, room_seconds, seed)
                         for seed, channel in enumerate(dry)])

    def _steps(self, pattern, bars):
        step = self.beats_per_bar / len(pattern)
        for bar in bars or range(len(self.chords)):
            for match in re.finditer(r"[^.-]-*", pattern):
                yield bar, match.start() * step, len(match[0]) * step, match[0][0]

    def _time(self, beat):
        return (beat + (self.swing if beat % 1 == 0.5 else 0)) * self.beat_seconds

    def _play(self, instrument, key, bar, beat, beats, gain, pan):
        seconds = round(self._time(beat + beats) - self._time(beat), 4)
        accent = OFFBEAT_ACCENT if beat % 1 else 1
        self._add(_note(instrument, key, seconds), bar, beat, gain * accent, pan)

    def _add(self, sound, bar, beat, gain, pan):
        start = samples(self._time(bar * self.beats_per_bar + beat))
        angle = (pan + 1) * np.pi / 4
        self._channels[:, start:start + len(sound)] += gain * np.outer([np.cos(angle), np.sin(angle)], sound)
