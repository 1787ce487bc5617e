"""Brings clips to an even loudness, encodes them and measures what a player will hear."""

import subprocess
from dataclasses import dataclass

import numpy as np

from .signals import RATE, band_pass, fade, samples

# Music is played at volume 0.5 and most effects at 0.3, which leaves effects about 5 dB above it.
EFFECT_LOUDNESS = -13.0
MUSIC_LOUDNESS = -22.0
EFFECT_WINDOW = 0.1  # seconds
PEAK_CEILING = -2.0  # dB; encoding can raise a peak a little
TAIL_FLOOR = -50.0  # dB below the peak at which a one-shot is cut
SEAM_WINDOW = 0.01  # seconds
FULL_SCALE = 32767
RAW_FORMAT = ["--raw", "--raw-bits=16", f"--raw-rate={RATE}", "--raw-endianness=0"]


@dataclass
class Clip:
    """What becomes one file: a mono effect, or stereo music with a row for each channel."""

    signal: np.ndarray
    trim: float = 0.0  # dB above or below the usual loudness
    loops: bool = False

    @property
    def is_music(self):
        return self.signal.ndim == 2


def music(signal, trim=0.0):
    return Clip(signal, trim, loops=True)


def _decibels(amplitude):
    return 20 * np.log10(amplitude)


def _amplitude(decibels):
    return 10 ** (decibels / 20)


def peak(signal):
    return _decibels(np.abs(signal).max())


def loudness(signal):
    """Roughly LUFS: of the whole of a piece of music, and of the loudest moment of an effect."""
    squared = np.fft.rfftfreq(signal.shape[-1], 1 / RATE) ** 2
    ear = squared / (squared + 38 ** 2) * np.sqrt(1 + 1.5 * squared ** 2 / (squared ** 2 + 1600 ** 4))
    power = np.fft.irfft(np.fft.rfft(signal) * ear, signal.shape[-1]) ** 2
    if signal.ndim == 2:
        return 10 * np.log10(power.sum(axis=0).mean()) - 0.7
    window = samples(EFFECT_WINDOW)
    energy = np.cumsum(np.pad(power, window))
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window) - 0.7


def seam(signal):
    """The step from a loop's end to its start, over the largest step nearby. Well above 1, it clicks."""
    window = samples(SEAM_WINDOW)
    steps = np.abs(np.diff(np.concatenate([signal[..., -window:], signal[..., :window]], axis=-1)))
    return steps[..., window - 1].max() / max(np.delete(steps, window - 1, axis=-1).max(), 1 / FULL_SCALE)


def _tidy(signal):
    """A one-shot without rumble, harsh highs or an inaudible tail."""
    margin = samples(0.1)  # keeps the filter's ringing at the start from wrapping round to the end
    filtered = band_pass(np.pad(signal, margin), 45, 10000)[margin:]
    audible = np.flatnonzero(np.abs(filtered) > _amplitude(peak(filtered) + TAIL_FLOOR))
    return fade(filtered[:audible[-1] + samples(0.02)], attack=0.001)


def master(clip):
    signal = clip.signal if clip.loops else _tidy(clip.signal)
    target = (MUSIC_LOUDNESS if clip.is_music else EFFECT_LOUDNESS) + clip.trim
    return signal * _amplitude(min(target - loudness(signal), PEAK_CEILING - peak(signal)))


def encode(signal, path):
    """Writes an Ogg Vorbis file. The fixed serial number makes it the same on every run."""
    pcm = np.round(signal.T * FULL_SCALE).astype("<i2").tobytes()
    options = ["--quiet", "--quality=3", "--serial=1", f"--raw-chan={len(np.atleast_2d(signal))}"]
    subprocess.run(["oggenc", *RAW_FORMAT, *options, "-o", path, "-"], input=pcm, check=True)


def decode(path, stereo):
    pcm = subprocess.run(["oggdec", "--quiet", "--raw", "-o", "-", path], capture_output=True, check=True)
    signal = np.frombuffer(pcm.stdout, "<i2") / FULL_SCALE
    return signal.reshape(-1, 2).T if stereo else signal
