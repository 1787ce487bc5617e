"""Instruments, each a function of a frequency and the time the note is held, and drums."""

import numpy as np

from .signals import (HIGHEST_PARTIAL, clock, curve, decay, fade, mix, noise, oscillator, phase, series,
                      wobble)


def _struck(frequency, ring, partials, attack=0.003):
    """Partials that die away by themselves, each (frequency ratio, strength, share of the ring time)."""
    return mix(*(strength * decay(np.sin(2 * np.pi * frequency * ratio * clock(ring * share)), attack)
                 for ratio, strength, share in partials if frequency * ratio < HIGHEST_PARTIAL))


def _string(frequency, ring, plucked_at, damping):
    """A string plucked at a fraction of its length; damping is how much sooner high partials die."""
    partials = [(n, np.sin(np.pi * n * plucked_at) / n ** 1.4, n ** -damping) for n in range(1, 13)]
    return _struck(frequency, ring, partials)


def _held(frequency, seconds, vibrato):
    """The frequency of a blown note, whose vibrato sets in gradually."""
    onset = np.minimum(clock(seconds) / 0.5, 1)
    return frequency * wobble(seconds, 5.2, vibrato * onset)


def bell(frequency, seconds):
    return _struck(frequency, 0.5 + seconds, [(1, 1, 1), (2, 0.25, 0.6), (3, 0.1, 0.4), (5.4, 0.05, 0.15)])


def marimba(frequency, seconds):
    return _struck(frequency, 0.4 + seconds / 2, [(1, 1, 1), (4, 0.25, 0.3), (9.9, 0.05, 0.1)])


def koto(frequency, seconds):
    return _string(frequency, 1.0 + seconds, plucked_at=0.17, damping=0.5)


def guitar(frequency, seconds):
    return _string(frequency, 0.5 + seconds, plucked_at=0.28, damping=0.7)


def plucked_bass(frequency, seconds):
    """Rich in low harmonics, which are all that a phone's speaker gives of a bass."""
    partials = [(1, 1, 1), (2, 0.6, 0.8), (3, 0.35, 0.6), (4, 0.18, 0.4), (5, 0.08, 0.3)]
    note = _struck(frequency, 2.5, partials, attack=0.008)
    return fade(note[:len(clock(seconds + 0.05))], release=0.08)


def electric_piano(frequency, seconds):
    ring = 0.6 + 1.5 * seconds
    angle = phase(curve(ring, frequency))
    return decay(np.sin(angle + curve(ring, 1.5, 0.3, 0.1) * np.sin(angle)), attack=0.005)


def chip(frequency, seconds):
    """A square wave with its edges taken off."""
    return _struck(frequency, 0.15 + seconds, [(1, 1, 1), (3, 0.28, 0.7), (5, 0.12, 0.5), (7, 0.05, 0.3)])


def pad(frequency, seconds):
    """Three slightly detuned voices that overlap the next chord."""
    length = seconds + 0.5
    voices = [oscillator(curve(length, frequency * detune), (1, 0.4, 0.2, 0.1, 0.05))
              for detune in (0.996, 1, 1.0045)]
    return fade(0.25 * voices[0] + 0.5 * voices[1] + 0.25 * voices[2], attack=0.4, release=0.7)


def flute(frequency, seconds):
    length = seconds + 0.05
    tone = oscillator(_held(frequency, length, 0.005), (1, 0.22, 0.1, 0.03))
    breath = 0.04 * noise(length, frequency, 4 * frequency)
    return fade((tone + breath) * curve(length, 0.7, 0.65, 0.45), attack=0.045, release=0.1)


def horn(frequency, seconds):
    length = seconds + 0.03
    tone = oscillator(_held(frequency, length, 0.003), (1, 0.7, 0.45, 0.25, 0.13, 0.06, 0.03))
    return fade(tone * curve(length, 0.55, 0.4, 0.35), attack=0.03, release=0.08)


def kick():
    return decay(oscillator(curve(0.3, 150, 60, 50, 48), (1, 0.2)))


def hand_drum():
    return mix(decay(oscillator(curve(0.4, 190, 135, 125), (1, 0.25))), 0.2 * decay(noise(0.06, 300, 1500)))


def brush():
    return mix(decay(noise(0.2, 900, 5500), attack=0.005), 0.3 * decay(oscillator(curve(0.1, 230, 180))))


def shaker():
    return decay(noise(0.1, 4500, 9000), attack=0.012)


def woodblock(frequency=900):
    return _struck(frequency, 0.11, [(1, 1, 1), (1.6, 0.35, 0.6), (2.7, 0.2, 0.4)], attack=0.0015)


def china(frequency):
    """A plate or a cup, touched lightly."""
    return _struck(frequency, 0.3, [(1, 1, 1), (1.51, 0.5, 0.7), (2.32, 0.3, 0.5), (3.4, 0.1, 0.3)], 0.0015)


def ratchet(teeth, first, last, step=0.03):
    """A run of wooden ticks from one frequency to another."""
    return series(step, [woodblock(frequency) for frequency in np.geomspace(first, last, teeth)])
