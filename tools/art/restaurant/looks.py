"""The thirteen guests. Their names are those of Customer::Category."""

from dataclasses import dataclass
from typing import Callable

from restaurant import hair
from shapes import mix


@dataclass(frozen=True)
class Look:
    skin: str
    hair_style: Callable
    hair_colour: str
    shirt: str
    neckline: str = "round"
    eye_colour: str = "#5a3620"
    eye_height: float = 14
    eye_tilt: float = 0
    lid_fold: float = 4.5
    lashes: bool = False
    brow_thickness: float = 8
    nose_width: float = 16
    lip_fullness: float = 0.9
    lip_tint: float = 0.3
    jaw: float = 58
    chin: float = 113
    age: float = 0
    stubble: bool = False
    extras: tuple = ()

    @property
    def lip_colour(self):
        return mix(self.skin, "#b8323f", self.lip_tint)

    @property
    def brow_colour(self):
        """Always dark, because the brows carry half of every expression."""
        return mix(self.hair_colour, "#24130e", 0.62)


def _woman(*basics, **features):
    usual = {"lashes": True, "brow_thickness": 6, "nose_width": 14, "lip_fullness": 1.1, "lip_tint": 0.58}
    return Look(*basics, **{**usual, "jaw": 50, "chin": 110, "eye_height": 15, **features})


LOOKS = {
    "AsianMale1": Look("#f0c49a", hair.side_parting, "#221d26", "#3f74b5", "collar", eye_tilt=2, lid_fold=0),
    "AsianMale2": Look("#e6b486", hair.spikes, "#2a2020", "#3f9a6e", eye_tilt=1.5, lid_fold=3, jaw=53),
    "AsianMale3": Look(
        "#ebc09a", hair.receding, "#9b9aa0", "#7a5a48", "collar", eye_tilt=1, lid_fold=3, jaw=63, age=1
    ),
    "AsianMale4": Look(
        "#d9a273", hair.topknot, "#1f1a1e", "#56607a", "vee", eye_tilt=2, lid_fold=0, stubble=True
    ),
    "BlackMale1": Look(
        "#9c6340", hair.short_curls, "#211817", "#e2a93b", "collar", nose_width=19, lip_fullness=1.15, jaw=61
    ),
    "HispanicFemale1": _woman("#dba277", hair.long_waves, "#3a2119", "#1f9e9a", "vee"),
    "HispanicFemale2": _woman("#c68b5e", hair.side_bun, "#271a1a", "#e0694f", extras=("hoops",), jaw=47),
    "HispanicFemale3": _woman("#b97c52", hair.big_curls, "#4a2a1c", "#8a62b8", "vee", nose_width=16),
    "HispanicFemale4": _woman("#e0ae86", hair.bob, "#54444a", "#b8436b", "collar", age=0.7, jaw=55),
    "WhiteFemale1": _woman(
        "#f8d3b8", hair.ponytail, "#dfae55", "#5a8fd6", eye_colour="#4b86b4", extras=("studs",)
    ),
    "WhiteFemale2": _woman(
        "#fad9c2", hair.braids, "#bf5a2a", "#5c8f4a", eye_colour="#56884e", extras=("freckles",), jaw=53
    ),
    "WhiteFemale3": _woman(
        "#f3cdb6", hair.pixie, "#c9c6cf", "#39507e", "vee", eye_colour="#66808f", age=1, extras=("studs",)
    ),
    "WhiteMale1": Look(
        "#f2c5a6", hair.quiff, "#7a4c2a", "#b5483c", "collar", eye_colour="#4f7f9c", jaw=62, stubble=True
    ),
}
