"""Poses, and the sheet that turns series of them into clips."""

import math
from dataclasses import dataclass

from shapes import ellipse, place
from sheet import Sheet

PIXELS_PER_UNIT = 20
FPS = 12


@dataclass(frozen=True)
class Pose:
    """One frame of a figure. Each figure shows what it can of it."""

    time: float = 0  # 0 to 1 over a loop; drives flames, leaves and wheels
    lift: float = 0  # pixels off the ground
    slide: float = 0  # pixels forward
    lean: float = 0  # degrees forward
    squash: float = 0  # above 0 is wide and low, below 0 is tall and thin
    size: float = 1
    stride: float = 0  # -1 to 1: how far the near foot is ahead
    step: float = 0  # -1 to 1: which foot is raised
    arm: float = 0  # degrees that the near arm is raised forward
    mood: str = "plain"
    spent: float = 0  # 0 to 1: a fire going out or a plant wilting


def wave(time, cycles=1, offset=0):
    return math.sin(math.tau * (time * cycles + offset))


def loop(count, pose_at):
    """The poses at `count` even times of a cycle."""
    return [pose_at(index / count) for index in range(count)]


def keyed(**tracks):
    """Poses from one list of values per property; a single value holds throughout."""
    count = max(len(values) for values in tracks.values() if isinstance(values, list))

    def values_at(index):
        return {name: values[index] if isinstance(values, list) else values
                for name, values in tracks.items()}

    return [Pose(**{"time": index / 6, **values_at(index)}) for index in range(count)]


def posed(pose, *parts):
    """The parts moved, leant and squashed about the feet."""
    scale = (pose.size * (1 + pose.squash), pose.size * (1 - pose.squash))
    return place(*parts, x=pose.slide, y=-pose.lift, angle=pose.lean, scale=scale)


def shadow(radius, pose=Pose()):
    radius *= pose.size * max(0.4, 1 - pose.lift / 60)
    return ellipse(pose.slide, 0, radius, min(6, radius * 0.22), "#1b3010", opacity=0.25)


def with_effect(drawings, effect, start=0):
    """Lays effect(progress) over the drawings from the frame `start` on."""
    count = len(drawings) - start
    return drawings[:start] + [
        drawing + effect((index + 1) / (count + 1)) for index, drawing in enumerate(drawings[start:])
    ]


class UnitSheet:
    """A sheet whose frames share one box, with the origin `below` pixels above its bottom edge."""

    def __init__(self, name, width, height, below=8, aside=0):
        """The game shows the drawings `aside` pixels to the right of their object."""
        self._aside = aside
        self._sheet = Sheet(f"defence/{name}", units=PIXELS_PER_UNIT)
        self._clip_frames = {}
        self.set_box(width, height, below)

    def set_box(self, width, height, below=8):
        self._width, self._height, self._below = width, height, below

    def clip(self, name, drawings, loops=False, fps=FPS):
        """Adds a clip. A drawing that the sheet has already is not added again."""
        frames = [self._frame(f"{name.replace(' ', '_')}_{index}", art) for index, art in enumerate(drawings)]
        self._sheet.add_clip(name, frames, fps, loops)

    def save(self):
        self._sheet.save()

    def _frame(self, name, drawing):
        if drawing not in self._clip_frames:
            content = place(drawing, x=self._width / 2, y=self._height - self._below)
            pivot = (0.5 - self._aside / self._width, self._below / self._height)
            self._sheet.add(name, self._width, self._height, content, pivot=pivot)
            self._clip_frames[drawing] = name
        return self._clip_frames[drawing]
