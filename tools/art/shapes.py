"""SVG elements as strings. Keyword arguments become attributes: stroke_width=2 is stroke-width="2"."""


def number(value):
    """A coordinate in its shortest form, to a hundredth of a pixel."""
    return f"{round(value, 2) + 0:g}"


def element(tag, *children, **attributes):
    """Any element. Attributes that are None are left out."""
    pairs = "".join(
        f' {name.replace("_", "-")}="{number(value) if isinstance(value, float) else value}"'
        for name, value in attributes.items()
        if value is not None
    )
    content = "".join(children)
    return f"<{tag}{pairs}>{content}</{tag}>" if content else f"<{tag}{pairs}/>"


def circle(x, y, radius, fill, **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, radius_x, radius_y, fill, **style):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **style)


def rect(x, y, width, height, fill, radius=None, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def path(outline, fill, **style):
    return element("path", d=outline, fill=fill, **style)


def stroke(outline, colour, width, **style):
    """An unfilled path with round ends and corners."""
    rounded = {"stroke_linecap": "round", "stroke_linejoin": "round"}
    return path(outline, "none", stroke=colour, stroke_width=width, **{**rounded, **style})


def group(*children, **style):
    return element("g", *children, **style)


def place(*children, x=0, y=0, angle=0, scale=1, **style):
    """The children scaled (by a number or a pair), turned clockwise in degrees, then moved to x, y."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    moved = f"translate({number(x)} {number(y)}) rotate({number(angle)})"
    return group(*children, transform=f"{moved} scale({scale_x:.4g} {scale_y:.4g})", **style)


def _stops(stops):
    for offset, colour, *opacity in stops:
        yield element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


def linear_gradient(name, *stops, direction=(0, 1)):
    """Stops are (offset, colour) or (offset, colour, opacity). Runs downwards by default."""
    return element("linearGradient", *_stops(stops), id=name, x1=0, y1=0, x2=direction[0], y2=direction[1])


def radial_gradient(name, *stops):
    return element("radialGradient", *_stops(stops), id=name)


def mix(first, second, amount):
    """The "#rrggbb" colour that lies `amount` (0 to 1) of the way from first to second."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex()


def lighten(colour, amount=0.25):
    return mix(colour, "#ffffff", amount)


def shade(colour, amount=0.22):
    return mix(colour, "#1b1030", amount)
