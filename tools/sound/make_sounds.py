#!/usr/bin/python3
"""Makes the games' sound files again and measures them: make_sounds.py [game ...]"""

import sys
from pathlib import Path

from games import (defence_effects, defence_music, maze_effects, maze_music, restaurant_effects,
                   restaurant_music)
from synth import mastering
from synth.signals import RATE

AUDIO = Path(__file__).resolve().parents[2] / "Resources" / "audio"
GAMES = {
    "maze": (maze_effects, maze_music),
    "restaurant": (restaurant_effects, restaurant_music),
    "defence": (defence_effects, defence_music),
}
HIGHEST_PEAK = -0.5  # dB
LARGEST_SEAM = 1.5


def make(name, clip):
    """Writes one file, prints the measurements of its decoded sound and tells whether they are good."""
    path = AUDIO / f"{name}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    mastering.encode(mastering.master(clip), path)

    heard = mastering.decode(path, stereo=clip.is_music)
    peak = mastering.peak(heard)
    seam = mastering.seam(heard) if clip.loops else 0
    print(f"{name:34} {heard.shape[-1] / RATE:6.2f} s  peak {peak:5.1f} dB  "
          f"loudness {mastering.loudness(heard):5.1f}" + (f"  seam {seam:.2f}" if clip.loops else ""))
    return peak <= HIGHEST_PEAK and seam <= LARGEST_SEAM


def main(games):
    if not set(games) <= set(GAMES):
        sys.exit(f"The games are: {', '.join(GAMES)}")
    clips = {f"{game}/{name}": clip
             for game in games for module in GAMES[game] for name, clip in module.clips().items()}
    faulty = [name for name, clip in clips.items() if not make(name, clip)]
    if faulty:
        sys.exit(f"Clipping or a click at the seam: {', '.join(faulty)}")


if __name__ == "__main__":
    main(sys.argv[1:] or list(GAMES))
