"""Faces about 36 pixels wide, centred between the eyes. Fire scowls and shows teeth; plants beam."""

from shapes import circle, ellipse, path, place, stroke

from .parts import INK, inked

TONGUE = "#ff6f7d"


def _pair(eye):
    return place(eye, x=9) + place(eye, x=-9, scale=(-1, 1))


def _pupils(radius, look):
    return "".join(
        circle(x + look, 1, radius, INK) + circle(x + look + 1, -0.5, radius * 0.38, "#fff") for x in (-9, 9)
    )


def _open_mouth(width, height):
    tongue = ellipse(0, 14 + height * 0.45, width * 0.6, height * 0.4, TONGUE)
    return ellipse(0, 14, width, height, INK) + tongue


_SCOWL = (
    _pair(path("M-7 -1L7 -7C10 2 6 7 0 7C-4 7 -7 4 -7 -1Z", "#fff", **inked(width=1.6)))
    + _pupils(3, 1.5)
    + _pair(stroke("M-7.5 -2L8.5 -9", INK, 3.4))
)
_WIDE = _pair(ellipse(0, -1, 7, 8.5, "#fff", **inked(width=1.6)))
_SQUEEZED = _pair(stroke("M5 -5L-4 0L5 4", INK, 3))
_CROSSED = _pair(stroke("M-4 -4L4 4M4 -4L-4 4", INK, 3))
_SHUT = _pair(stroke("M-5 1Q0 5 5 1", INK, 2.6))
_ARCHED = _pair(stroke("M-5 2Q0 -6 5 2", INK, 2.8))
_BRIGHT = _pair(ellipse(0, 0, 4.3, 5.6, INK)) + circle(-7.6, -2, 1.9, "#fff") + circle(10.4, -2, 1.9, "#fff")
_BLUSH = _pair(ellipse(6, 8, 4.2, 2.8, "#ff7d8c", opacity=0.6))
_FANGS = path("M-8 10L-5 15L-2 10.5ZM2 10.5L5 15L8 10Z", "#fff")
_GRIN = path("M-12 9Q0 12 12 8Q9 19 0 19Q-9 19 -12 9Z", INK) + _FANGS
_ROAR = path("M-12 9Q0 10 12 8Q12 24 0 24Q-12 24 -12 9Z", INK) + ellipse(0, 20, 6, 3, TONGUE) + _FANGS
_WOBBLE = stroke("M-8 14Q-4 10 0 14T8 13", INK, 2.4)
_SMILE = stroke("M-5 8Q0 14 5 8", INK, 2.4)
_LAUGH = path("M-7 7H7Q7 17 0 17Q-7 17 -7 7Z", INK) + ellipse(0, 14, 3.8, 2.3, TONGUE)

_FIERY = {
    "plain": _SCOWL + _GRIN,
    "roar": _SCOWL + _ROAR,
    "laugh": _ARCHED + _ROAR,
    "pout": _SCOWL + _open_mouth(3.5, 4),
    "hurt": _SQUEEZED + _open_mouth(7, 6),
    "shock": _WIDE + _pupils(2, 0) + _open_mouth(4.5, 6),
    "out": _CROSSED + _WOBBLE,
}

_FRIENDLY = {
    "plain": _BLUSH + _BRIGHT + _SMILE,
    "blink": _BLUSH + _SHUT + _SMILE,
    "laugh": _BLUSH + _ARCHED + _LAUGH,
    "keen": _BLUSH + _BRIGHT + _LAUGH,
    "shock": _FIERY["shock"],
    "out": _FIERY["out"],
}


def fiery_face(mood, x, y, scale=1):
    return place(_FIERY[mood], x=x, y=y, scale=scale)


def friendly_face(mood, x, y, scale=1):
    return place(_FRIENDLY[mood], x=x, y=y, scale=scale)
