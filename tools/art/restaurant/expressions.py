"""Facial expressions as amounts of the muscle actions that make them up."""

from dataclasses import astuple, dataclass

INTENSITIES = (100, 90, 80, 70, 60, 50)

# How much of the full expression is left at the lowest intensity: subtle, but there.
FAINTEST = 0.4


@dataclass(frozen=True)
class Expression:
    """0 is the muscle at rest and 1 its full action."""

    inner_brow_raise: float = 0
    outer_brow_raise: float = 0
    brow_lower: float = 0
    brow_knit: float = 0
    upper_lid_raise: float = 0
    upper_lid_droop: float = 0
    lower_lid_tighten: float = 0
    cheek_raise: float = 0
    gaze_down: float = 0
    nose_wrinkle: float = 0
    upper_lip_raise: float = 0
    corners_up: float = 0
    corners_down: float = 0
    one_corner_tighten: float = 0
    lip_stretch: float = 0
    lip_press: float = 0
    lip_round: float = 0
    lower_lip_drop: float = 0
    chin_raise: float = 0
    jaw_drop: float = 0

    def at(self, intensity):
        progress = (intensity - INTENSITIES[-1]) / (INTENSITIES[0] - INTENSITIES[-1])
        amount = FAINTEST + (1 - FAINTEST) * progress
        return Expression(*(action * amount for action in astuple(self)))


EMOTIONS = {
    "Happy": Expression(corners_up=1, cheek_raise=1, lower_lip_drop=1, outer_brow_raise=0.15),
    "Sad": Expression(
        inner_brow_raise=1, brow_knit=0.55, upper_lid_droop=0.75, gaze_down=0.4, corners_down=1, chin_raise=1
    ),
    "Angry": Expression(
        brow_lower=1,
        brow_knit=1,
        upper_lid_raise=0.3,
        lower_lid_tighten=0.8,
        lip_press=1,
        corners_down=0.3,
        chin_raise=0.6,
    ),
    "Surprised": Expression(
        inner_brow_raise=0.9, outer_brow_raise=1, upper_lid_raise=0.9, jaw_drop=1, lip_round=1
    ),
    "Fearful": Expression(
        inner_brow_raise=1.15,
        outer_brow_raise=0.3,
        brow_knit=0.9,
        upper_lid_raise=1,
        lower_lid_tighten=0.15,
        lip_stretch=1,
        corners_down=0.65,
        lower_lip_drop=0.6,
        jaw_drop=0.2,
    ),
    "Disgusted": Expression(
        nose_wrinkle=1,
        upper_lip_raise=1,
        brow_lower=0.45,
        lower_lid_tighten=0.9,
        upper_lid_droop=0.35,
        cheek_raise=0.3,
        corners_down=0.5,
        chin_raise=0.6,
    ),
    "Contemptuous": Expression(one_corner_tighten=1, upper_lid_droop=0.8, lip_press=0.3),
}

NEUTRAL = Expression(corners_up=0.1, brow_lower=0.06)
READING = Expression(gaze_down=1, upper_lid_droop=0.6)
BITING = Expression(gaze_down=0.8, upper_lid_droop=0.4, jaw_drop=0.6, lip_round=0.6, outer_brow_raise=0.3)
CHEWING = Expression(corners_up=0.45, cheek_raise=0.8, lip_press=0.5, lip_round=0.4, upper_lid_droop=0.3)
