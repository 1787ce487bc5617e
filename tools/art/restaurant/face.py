"""One parametric face. The origin is between the eyes' lower lids; the chin is about 110 below it.

Paired features are drawn once, on the right of the picture, and mirrored.
"""

import math

from restaurant.curves import bezier, brush, mirrored, outline, ribbon
from shapes import circle, element, ellipse, group, lighten, mix, path, place, rect, stroke

EYE_X, EYE_Y = 39, -6
BROW_Y = -39
NOSE_Y = 35
MOUTH_Y = 66
MOUTH_SAMPLES = 20
LASH = "#2b1713"
MOUTH_INSIDE = "#4a1518"
TEETH = "#fffaf2"


class Face:
    """The skin and features of one look with one expression. `name` must be unique in its sheet."""

    def __init__(self, name, look, expression):
        self._name = name
        self._look = look
        self._acts = expression
        self._crease = mix(look.skin, "#38100a", 0.55)
        self._shadow = mix(look.skin, "#7a2c18", 0.3)

    def draw(self):
        eyes = self._eye("right") + place(self._eye("left"), scale=(-1, 1))
        return group(
            self._skin(),
            self._forehead_lines(),
            self._cheek_folds(),
            self._nose(),
            self._mouth(),
            eyes,
            mirrored(self._brow(), self._frown_line()),
        )

    def _line(self, controls, strength, width=3.0):
        return brush(controls, self._crease, width, strength)

    def _clipped(self, part, shape, *content):
        clip = f"{self._name}_{part}"
        window = element("clipPath", path(shape, None), id=clip)
        return window + group(*content, clip_path=f"url(#{clip})")

    def _skin(self):
        look, acts = self._look, self._acts
        chin = look.chin + 15 * acts.jaw_drop + 4 * acts.lower_lip_drop
        cheek = 87 + 3 * acts.cheek_raise
        side = bezier((0, -122), (56, -122), (87, -92), (86, -30))
        side += bezier((86, -30), (cheek + 2, 20), (cheek, 52), (look.jaw, chin - 27))
        side += bezier((look.jaw, chin - 27), (look.jaw - 20, chin - 4), (20, chin), (0, chin))
        shape = outline(side + [(-x, y) for x, y in reversed(side)])
        blush = ellipse(53, 32 - 9 * acts.cheek_raise, 27, 21, "url(#blush)")
        stubble = self._stubble(chin) if look.stubble else ""
        tones = self._clipped("skin", shape, path(shape, look.skin, transform="translate(-6 -3)"), stubble)
        return path(shape, mix(look.skin, self._shadow, 0.6)) + tones + mirrored(blush)

    def _stubble(self, chin):
        shape = f"M-92,14Q-74,66 -44,58Q0,34 44,58Q74,66 92,14V{chin + 4:.0f}H-92Z"
        return path(shape, self._look.hair_colour, opacity=0.17)

    def _forehead_lines(self):
        acts = self._acts
        span = 24 + 30 * acts.outer_brow_raise
        arch = 5 + 5 * acts.outer_brow_raise
        strength = 0.6 * acts.inner_brow_raise
        rows = ((-70, 1.0), (-79, 0.8))
        return "".join(
            self._line([(-span * part, y), (0, y - arch), (span * part, y)], strength * part, 2.6)
            for y, part in rows
        )

    def _brow(self):
        acts = self._acts
        inner, outer, lower = acts.inner_brow_raise, acts.outer_brow_raise, acts.brow_lower
        start_x = 17 - 6 * acts.brow_knit
        sink = 5 * acts.nose_wrinkle
        slant = max(inner - outer, 0)
        spine = bezier(
            (start_x, BROW_Y - 1 - 17 * inner + 22 * lower + sink),
            (start_x + 13, BROW_Y - 5 - 6 * inner - 17 * outer + 15 * lower + sink + 4 * slant),
            (50, BROW_Y - 8 - 19 * outer + lower + sink + 9 * slant),
            (66, BROW_Y + 3 - 13 * outer - 6 * lower + sink + 5 * slant),
        )
        thickness = self._look.brow_thickness
        shape = ribbon(spine, lambda t: thickness * (1 - 0.85 * t**2.5))
        colour = self._look.brow_colour
        return path(shape, colour, stroke=colour, stroke_width=2, stroke_linejoin="round")

    def _frown_line(self):
        acts = self._acts
        y = BROW_Y - 13 * acts.inner_brow_raise + 9 * acts.brow_lower
        return self._line([(7, y - 13), (2.5, y - 2), (5, y + 11)], 0.85 * acts.brow_knit)

    def _lids(self):
        """The edges of the upper and the lower lid, from the inner corner to the outer."""
        look, acts = self._look, self._acts
        inner, outer = (-19, 3), (20, 1 - look.eye_tilt + 2 * acts.upper_lid_droop)
        top = -look.eye_height - 11 * acts.upper_lid_raise + 8 * acts.upper_lid_droop
        slant = 8 * acts.brow_lower - 6 * max(acts.inner_brow_raise - acts.outer_brow_raise, 0)
        bottom = 13 + 3.5 * acts.upper_lid_raise - 8 * acts.lower_lid_tighten - 11 * acts.cheek_raise
        reach = 2 * acts.upper_lid_raise
        upper = bezier(inner, (-13 - reach, top + slant), (11 + reach, top - slant * 0.3), outer)
        return upper, bezier(inner, (-10 - reach, bottom), (12 + reach, bottom), outer)

    def _eye(self, side):
        upper, lower = self._lids()
        opening = outline(upper + lower[::-1])
        lid_shadow = stroke(outline(upper, False), "#5a3a34", 7, opacity=0.2)
        weight = 4.6 if self._look.lashes else 3.4
        lash_line = upper + ([(upper[-1][0] + 5, upper[-1][1] - 2.5)] if self._look.lashes else [])
        return place(
            self._lines_around_eye(upper, lower),
            path(opening, "#fffdfa"),
            self._clipped(side, opening, self._iris(side), lid_shadow),
            stroke(outline(lower, False), self._crease, 1.4, opacity=0.75),
            path(ribbon(lash_line, lambda t: weight * (0.35 + 0.65 * math.sin(math.pi * t**1.4))), LASH),
            x=EYE_X,
            y=EYE_Y,
        )

    def _iris(self, side):
        glint_x = -3.4 if side == "right" else 3.4
        return place(
            circle(0, 0, 10, self._look.eye_colour, stroke=LASH, stroke_width=1.2),
            circle(0, 0, 5, "#170d0b"),
            circle(glint_x, -2.6, 2.5, "#ffffff"),
            x=-0.5,
            y=0.5 + 5 * self._acts.gaze_down,
        )

    def _lines_around_eye(self, upper, lower):
        acts = self._acts
        fold_height = self._look.lid_fold + 3 * acts.upper_lid_droop
        fold = [(x * 1.08, y - fold_height) for x, y in upper[1::2]]
        bag = [(x + 1, y + 7) for x, y in lower[1::2]]
        squeeze = max(acts.cheek_raise, acts.lower_lid_tighten)
        crows_feet = acts.cheek_raise * 0.7 + self._look.age * 0.3
        return group(
            self._line(fold, 0.45 if self._look.lid_fold else 0, 2.0),
            self._line(bag, 0.6 * squeeze + 0.25 * self._look.age, 2.4),
            self._line([(25, 2), (30, 2), (35, 0)], crows_feet, 2.0),
            self._line([(24, 6), (29, 8), (33, 11)], crows_feet, 2.0),
        )

    def _nose(self):
        wrinkle = self._acts.nose_wrinkle
        half = self._look.nose_width + 3 * wrinkle + 1.5 * self._acts.cheek_raise
        y = NOSE_Y - 4 * wrinkle
        wing_y = y - 6 * wrinkle
        underside = bezier((-half, wing_y), (-6, y + 10), (6, y + 10), (half, wing_y))
        wing = [(half - 4, wing_y - 13), (half + 5, wing_y - 4), (half - 2, wing_y + 3)]
        nostril = place(ellipse(0, 0, 4.4, 2.3 + wrinkle, self._crease), angle=12 - 42 * wrinkle)
        return group(
            brush([(7, -8), (8, 10), (half - 3, y - 10)], self._shadow, 6, 0.5),
            path(outline(underside + [(0, y - 2)]), self._shadow, opacity=0.75),
            ellipse(-2, y - 9, 6, 4.5, lighten(self._look.skin, 0.3), opacity=0.7),
            mirrored(self._line(wing, 0.75), place(nostril, x=half - 8, y=wing_y + 1.5 + 2 * wrinkle)),
            self._nose_wrinkles(),
        )

    def _nose_wrinkles(self):
        strength = self._acts.nose_wrinkle
        across = [self._line([(-11, y), (0, y - 5), (11, y)], strength) for y in (-11, -3)]
        slanted = [self._line([(4, y), (12, y + 1), (20, y + 9)], strength) for y in (2, 10)]
        return group(*across, mirrored(*slanted))

    def _corner(self, side):
        """A corner of the mouth, from the mouth's centre; side is 1 on the right and -1 on the left."""
        acts = self._acts
        tighten = acts.one_corner_tighten if side > 0 else -0.2 * acts.one_corner_tighten
        x = 28 + 13 * acts.corners_up + 12 * acts.lip_stretch + 8 * tighten
        x -= 10 * acts.lip_round + 4 * acts.lip_press
        y = -15 * acts.corners_up + 12 * acts.corners_down - 15 * tighten + 9 * acts.jaw_drop
        return x, y

    def _cheek_folds(self):
        return self._cheek_fold(1) + place(self._cheek_fold(-1), scale=(-1, 1))

    def _cheek_fold(self, side):
        acts = self._acts
        x, y = self._corner(side)
        y += MOUTH_Y
        tighten = acts.one_corner_tighten if side > 0 else 0
        sneer = acts.upper_lip_raise
        start = (self._look.nose_width + 6, NOSE_Y - 7 - 11 * sneer)
        fold = [start, (x + 10 + 6 * sneer, NOSE_Y + 6 - 8 * sneer), (x + 10, y + 2 - 6 * sneer)]
        strength = 0.7 * acts.corners_up + 0.9 * sneer + 0.5 * tighten + 0.35 * acts.lip_stretch
        dimple = [(x - 1, y - 8), (x + 8, y - 3), (x + 4, y + 8)]
        droop = [(x + 1, y - 4), (x + 6, y + 3), (x + 5, y + 13)]
        return group(
            self._line(fold, strength + 0.25 * self._look.age, 3.4),
            self._line(dimple, 1.3 * tighten, 3.4),
            self._line(droop, 0.55 * acts.corners_down),
        )

    def _lip_edges(self):
        """Four lines from left to right: both edges of the upper lip, then both of the lower."""
        acts = self._acts
        fullness = self._look.lip_fullness * (1 - 0.68 * acts.lip_press - 0.25 * acts.lip_stretch)
        fullness *= 1 - 0.3 * acts.corners_up
        rise = 14 * acts.upper_lip_raise + 5 * acts.jaw_drop + 4 * acts.lip_stretch
        drop = max(21 * acts.lower_lip_drop - 4, 0) + 23 * acts.jaw_drop
        roundness = 0.75 - 0.27 * acts.lip_round
        squareness = 2 + 2 * acts.lip_stretch + 1.5 * acts.upper_lip_raise
        columns = []
        for step in range(MOUTH_SAMPLES + 1):
            across = -math.cos(math.pi * step / MOUTH_SAMPLES)
            corner_x, corner_y = self._corner(1 if across > 0 else -1)
            swell = max(1 - abs(across) ** squareness, 0) ** roundness
            taper = max(1 - across**2, 0) ** (0.8 - 0.4 * acts.lip_round)
            seam = self._seam(across, corner_y)
            top, bottom = seam - rise * swell, seam + drop * swell
            bow = 1 - 0.3 * math.exp(-((across * 6) ** 2))
            pout = 9 + 2.5 * acts.chin_raise
            heights = (top - 6.5 * fullness * taper * bow, top, bottom, bottom + pout * fullness * taper)
            x = across * corner_x + 3 * acts.one_corner_tighten * taper
            columns.append([(x, MOUTH_Y + y) for y in heights])
        return [list(edge) for edge in zip(*columns)]

    def _seam(self, across, corner_y):
        """The height at which closed lips meet, `across` running from -1 to 1."""
        acts = self._acts
        middle = 1 + 9 * acts.jaw_drop - 3 * acts.chin_raise - 4 * acts.corners_up
        return middle + (corner_y - middle) * abs(across) ** 2.2

    def _mouth(self):
        top, upper, lower, bottom = self._lip_edges()
        lips = self._look.lip_colour
        opening = outline(upper + lower[::-1])
        middle = MOUTH_SAMPLES // 2
        under_x, under_y = bottom[middle]
        hollow = [(under_x - 14, under_y + 8), (under_x, under_y + 3), (under_x + 14, under_y + 8)]
        chin = [(-19, under_y + 22), (0, under_y + 8), (19, under_y + 22)]
        return group(
            brush(hollow, self._shadow, 4.5, 0.8),
            self._line(chin, 0.45 * self._acts.chin_raise, 2.6),
            path(outline(top + upper[::-1]), mix(lips, MOUTH_INSIDE, 0.16)),
            path(outline(lower + bottom[::-1]), lips),
            path(opening, MOUTH_INSIDE),
            self._clipped("mouth", opening, self._teeth_and_tongue(upper, lower)),
            stroke(opening, mix(lips, "#2a0a0c", 0.72), 2.2 + 1.2 * self._acts.lip_press),
        )

    def _teeth_and_tongue(self, upper, lower):
        acts = self._acts
        middle = MOUTH_SAMPLES // 2
        top, bottom = upper[middle][1], lower[middle][1]
        bared = 9 * acts.corners_up + 9 * acts.upper_lip_raise + 4 * acts.lip_stretch
        shown = bared + 2 + 3 * acts.jaw_drop
        bend = -8 * acts.corners_up + 5 * acts.corners_down
        edge = bezier((-42, top + shown + bend), (0, top + shown - bend), (42, top + shown + bend))
        return group(
            ellipse(0, bottom + 3, 17, 11, "#c9555a", opacity=min(acts.jaw_drop + acts.corners_up, 1.0)),
            rect(-28, bottom - 5 * acts.lip_stretch, 56, 12, "#efe4d8", radius=4),
            path(outline(edge + [(42, top - 20), (-42, top - 20)]), TEETH),
        )
