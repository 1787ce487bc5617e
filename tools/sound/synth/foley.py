"""The sounds of things: air, water, fire and small voices."""

import numpy as np

from .signals import after, curve, decay, fade, mix, noise, oscillator, phase, series, swell, wobble

# The two resonances of the mouth that make each vowel.
VOWELS = {"a": (850, 1350), "e": (550, 1950), "i": (330, 2400), "o": (500, 900), "u": (330, 750)}
FORMANT_WIDTH = 170


def blip(seconds, *frequencies):
    """A struck tone that slides through the frequencies."""
    return decay(oscillator(curve(seconds, *frequencies), (1, 0.15, 0.08)))


def slide(seconds, *frequencies, vibrato=0.0):
    """A held tone that slides through the frequencies, like a swanee whistle."""
    path = curve(seconds, *frequencies) * wobble(seconds, 14, vibrato)
    return swell(oscillator(path, (1, 0.25, 0.1)), peak=0.3)


def whoosh(seconds, *frequencies, peak=0.4):
    """Rushing air whose centre slides through the frequencies."""
    air = noise(seconds, 20, 0.5 * min(frequencies))
    return swell(air * np.sin(phase(curve(seconds, *frequencies))), peak)


def thud(frequency, seconds=0.25):
    body = decay(oscillator(curve(seconds, 2 * frequency, frequency, 0.8 * frequency), (1, 0.4, 0.15)))
    return mix(body, 0.4 * decay(noise(seconds / 3, frequency, 8 * frequency)))


def boom(seconds):
    return mix(thud(85, seconds * 0.7), decay(noise(seconds, 90, 700)), 0.4 * decay(noise(0.3, 600, 3000)))


def scatter(seconds, count, make, low, high, dying=False):
    """Many small sounds, made by make(frequency), at irregular times and frequencies."""
    random = np.random.RandomState(count + int(low))
    times = (np.arange(count) + random.uniform(0, 0.9, count)) * seconds / count
    frequencies = np.exp(random.uniform(np.log(low), np.log(high), count))
    gains = random.uniform(0.4, 1, count) * np.geomspace(1, 0.12 if dying else 1, count)
    return mix(*(after(time, gain * make(hertz)) for time, hertz, gain in zip(times, frequencies, gains)))


def bubble(frequency):
    return decay(oscillator(curve(0.04 + 30 / frequency, frequency, 2.2 * frequency)))


def bubbles(seconds, count, low, high, dying=False):
    return scatter(seconds, count, bubble, low, high, dying)


def crackle(seconds, count, dying=False):
    return scatter(seconds, count, lambda low: decay(noise(0.035, low, 2 * low), 0.0015), 900, 2800, dying)


def hiss(seconds):
    return decay(noise(seconds, 2500, 6500), attack=0.04)


def splash(seconds, depth=1.0):
    """Water landing. More depth makes it lower and heavier."""
    spray = decay(noise(seconds, 600 / depth, 4500 / depth ** 0.5), attack=0.012)
    drops = bubbles(0.7 * seconds, int(26 * seconds), 500 / depth, 1500 / depth, dying=True)
    return mix(spray, 0.35 * drops)


def flame(seconds, low, high):
    """Fire catching or flaring."""
    return mix(whoosh(seconds, low, high, low, peak=0.25), 0.3 * crackle(seconds, int(20 * seconds), True))


def voice(vowel, seconds, *pitches, growl=0.0):
    """One syllable of a cartoon voice, sliding through the pitches."""
    overtones = np.mean(pitches) * np.arange(1, 25)
    mouth = sum(1 / (1 + ((overtones - formant) / FORMANT_WIDTH) ** 2) for formant in VOWELS[vowel])
    strengths = (0.1 + mouth) * overtones[0] / overtones
    tone = oscillator(curve(seconds, *pitches) * wobble(seconds, 7, 0.012), strengths / strengths.sum())
    return fade(1.4 * tone * wobble(seconds, 34, growl), attack=0.02, release=seconds / 2)


def babble(vowels, pitches, step):
    """A syllable for each vowel and pitch."""
    return series(step, [voice(vowel, 0.9 * step, pitch, 1.08 * pitch, pitch)
                         for vowel, pitch in zip(vowels, pitches)])


def cheer(*pitches):
    """A small crowd, one voice for each pitch."""
    voices = [voice("e", 0.5, pitch, 1.4 * pitch, 1.45 * pitch, 1.3 * pitch) for pitch in pitches]
    return series(0.045, voices)
