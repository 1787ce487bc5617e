"""Writes sprite sheets in the form that the engine reads (see docs/content.md)."""

import sys
from pathlib import Path

from shapes import element

GAP = 8


class Sheet:
    """Sprites laid out in rows, so that the file is also its own contact sheet."""

    def __init__(self, name, units=100, row_width=1600):
        """`name` is "area/sheet"; `units` is the number of pixels to a world unit."""
        self.name = name
        self._units = units
        self._row_width = row_width
        self._definitions = []
        self._sprites = []
        self._clips = []
        self._x = self._y = self._width = self._height = 0

    def define(self, *definitions):
        """Adds gradients or shapes that every sprite of the sheet may refer to."""
        self._definitions.extend(definitions)

    def add(self, name, width, height, *content, pivot=None, borders=None):
        """`pivot` is in fractions from the bottom left; `borders` is (left, top, right, bottom) in pixels."""
        if self._x > 0 and self._x + width > self._row_width:
            self.new_row()
        box = {"x": self._x, "y": self._y, "width": width, "height": height}
        extras = {"data_pivot": _listed(pivot), "data_slice": _listed(borders)}
        self._sprites.append(element("svg", *content, id=name, **box, **extras))
        self._x += width + GAP
        self._width = max(self._width, self._x)
        self._height = max(self._height, self._y + height + GAP)

    def add_clip(self, name, frames, fps=12, loop=False):
        """Declares a clip of sprites that the sheet already has."""
        self._clips.append(element("clip", name=name, fps=fps, loop=str(loop).lower(), frames=" ".join(frames)))

    def add_animation(self, name, width, height, drawings, fps=12, loop=False, pivot=None):
        """Adds the drawings as the sprites name_0, name_1, ... and a clip that plays them."""
        frames = []
        for index, drawing in enumerate(drawings):
            frames.append(f"{name}_{index}".replace(" ", "_"))
            self.add(frames[-1], width, height, drawing, pivot=pivot)
        self.add_clip(name, frames, fps, loop)

    def new_row(self):
        self._x = 0
        self._y = self._height

    def save(self):
        """Writes the sheet below the folder that is the generator's one argument."""
        parts = [element("metadata", *self._clips), element("defs", *self._definitions), *self._sprites]
        size = {"width": self._width, "height": self._height, "data_units": self._units}
        document = element("svg", "\n".join(parts), xmlns="http://www.w3.org/2000/svg", **size)
        file = Path(sys.argv[1]) / f"{self.name}.svg"
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(document + "\n", encoding="utf-8")


def _listed(values):
    return None if values is None else " ".join(f"{value:.4g}" for value in values)
