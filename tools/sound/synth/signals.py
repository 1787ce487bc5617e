"""Oscillators, noise, envelopes and mixing.

A signal is a numpy array of samples at RATE. Times are in seconds and frequencies in hertz. Filters and
the reverb work on the spectrum, so they treat a signal as a circle: a loop stays a loop.
"""

import numpy as np

RATE = 44100
HIGHEST_PARTIAL = 12000
SILENT_AFTER = 6.0  # time constants of a decay; the signal is then 52 dB down


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def curve(seconds, *values):
    """A smooth path through positive values, evenly spaced in time."""
    stops = np.linspace(0, seconds, len(values))
    return np.exp(np.interp(clock(seconds), stops, np.log(values)))


def wobble(seconds, rate, depth):
    """A factor that swings round 1: vibrato on a frequency, tremolo on a signal."""
    return 1 + depth * np.sin(2 * np.pi * rate * clock(seconds))


def phase(frequencies):
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def oscillator(frequencies, harmonics=(1,)):
    """A tone with one frequency for each sample and the given strength for each harmonic."""
    angle = phase(frequencies)
    audible = harmonics[:int(HIGHEST_PARTIAL / frequencies.max())]
    return sum(strength * np.sin(number * angle) for number, strength in enumerate(audible, 1))


def band_pass(signal, low, high):
    frequencies = np.maximum(np.fft.rfftfreq(len(signal), 1 / RATE), 1e-3)
    response = 1 / np.sqrt((1 + (low / frequencies) ** 6) * (1 + (frequencies / high) ** 6))
    return np.fft.irfft(np.fft.rfft(signal) * response, len(signal))


def noise(seconds, low, high, seed=0):
    """A band of noise, about as strong as a sine. The same arguments give the same samples."""
    white = np.random.RandomState(seed + int(low + high)).standard_normal(samples(seconds))
    band = band_pass(white, low, high)
    return 0.4 * band / band.std()


def fade(signal, attack=0.003, release=0.02):
    """Rounds both ends off, so that neither clicks."""
    time = np.arange(len(signal)) / RATE
    rise = np.minimum(time / attack, 1)
    fall = np.minimum(time[::-1] / release, 1)
    return signal * (np.sin(rise * np.pi / 2) * np.sin(fall * np.pi / 2)) ** 2


def decay(signal, attack=0.003):
    """Shapes a signal like something struck: it dies away over its own length."""
    return fade(signal * np.exp(-SILENT_AFTER * np.linspace(0, 1, len(signal))), attack)


def swell(signal, peak=0.5):
    """Rises until the given fraction of the signal's length, then falls."""
    seconds = len(signal) / RATE
    return fade(signal, seconds * peak, seconds * (1 - peak))


def after(seconds, signal):
    return np.concatenate([np.zeros(samples(seconds)), signal])


def mix(*signals):
    total = np.zeros(max(len(signal) for signal in signals))
    for signal in signals:
        total[:len(signal)] += signal
    return total


def series(step, signals):
    """Starts the signals one after the other, a step apart."""
    return mix(*(after(index * step, signal) for index, signal in enumerate(signals)))


def wrap(signal, seconds):
    """Makes a loop of the given length: whatever rings past its end is heard at its start."""
    length = samples(seconds)
    return np.pad(signal, (0, -len(signal) % length)).reshape(-1, length).sum(axis=0)


def reverb(loop, seconds, seed=0):
    """The sound of a room alone, without the direct sound. Its tail wraps round."""
    room = after(0.015, decay(noise(seconds, 200, 4500, seed), attack=0.01))
    room /= np.sqrt(np.sum(room ** 2) * RATE / 9000)
    return np.fft.irfft(np.fft.rfft(loop) * np.fft.rfft(room, len(loop)), len(loop))


def in_room(signal, amount=0.25, seconds=0.7):
    """A one-shot effect with a little reverb."""
    padded = np.pad(signal, (0, samples(seconds + 0.02)))
    return padded + amount * reverb(padded, seconds)
