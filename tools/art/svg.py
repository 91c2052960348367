"""A small SVG writer, limited to what the game's rasteriser draws: shapes, strokes, opacity and gradients."""

import math
from contextlib import contextmanager
from pathlib import Path
from typing import NamedTuple

SPRITES = Path(__file__).resolve().parents[2] / "assets" / "sprites"


class Gradient(NamedTuple):
    tag: str
    geometry: str
    stops: tuple


def linear(*stops, start=(0, 0), end=(0, 100)):
    """A gradient across a shape's box, in percent. A stop is a colour, or (offset, colour, opacity)."""
    return Gradient("linearGradient", f'x1="{start[0]}%" y1="{start[1]}%" x2="{end[0]}%" y2="{end[1]}%"', stops)


def across(*stops):
    return linear(*stops, end=(100, 0))


def radial(*stops, centre=(50, 50), radius=50):
    """Always circular, whatever the shape's box: scale the shape to get an ellipse."""
    return Gradient("radialGradient", f'cx="{centre[0]}%" cy="{centre[1]}%" r="{radius}%"', stops)


def mix(first, second, share):
    channels = [(int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in channels)


def number(value):
    return f"{round(value, 2) + 0:g}"


def polar(radius, degrees, x=0, y=0):
    """The point at an angle measured clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def outline(points):
    return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in points) + "Z"


def disc(x, y, radius):
    """A circle as path data, for cutting holes."""
    arc = f"a{number(radius)} {number(radius)} 0 1 0"
    return f"M{number(x - radius)} {number(y)}{arc} {number(2 * radius)} 0{arc} {number(-2 * radius)} 0Z"


def star(x, y, radius, inner=0.45, tips=5):
    return outline(polar(radius * (inner if i % 2 else 1), i * 180 / tips, x, y) for i in range(2 * tips))


class Svg:
    """One sprite. Shapes take a fill and the optional `stroke`, `width`, `opacity` and `holes` (even-odd fill)."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self._gradients = {}
        self._body = []

    def path(self, data, fill="none", **style):
        self._shape(f'path d="{data}"', fill, **style)

    def line(self, data, stroke, width, **style):
        self.path(data, stroke=stroke, width=width, **style)

    def circle(self, x, y, radius, fill="none", **style):
        self._shape(f'circle cx="{number(x)}" cy="{number(y)}" r="{number(radius)}"', fill, **style)

    def ellipse(self, x, y, rx, ry, fill="none", **style):
        self._shape(f'ellipse cx="{number(x)}" cy="{number(y)}" rx="{number(rx)}" ry="{number(ry)}"', fill, **style)

    def rect(self, x, y, w, h, fill="none", corner=0, **style):
        box = f'rect x="{number(x)}" y="{number(y)}" width="{number(w)}" height="{number(h)}"'
        self._shape(box + (f' rx="{number(corner)}"' if corner else ""), fill, **style)

    def glow(self, x, y, radius, colour, strength=1.0, squash=1.0):
        falloff = [(i / 8, colour, strength * (1 - (i / 8) ** 2) ** 2 * (1 - i / 8)) for i in range(9)]
        with self.at(x, y, (1, squash)):
            self.circle(0, 0, radius, radial(*falloff))

    @contextmanager
    def at(self, x=0, y=0, scale=1, turn=0, lean=0):
        """Draws the enclosed shapes about a new origin; `scale` is one factor or a pair."""
        sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
        steps = [
            (x or y, f"translate({number(x)} {number(y)})"),
            (turn, f"rotate({number(turn)})"),
            (lean, f"skewX({-lean})"),
            ((sx, sy) != (1, 1), f"scale({sx:.4g} {sy:.4g})"),
        ]
        transform = " ".join(text for wanted, text in steps if wanted)
        self._body.append(f'<g transform="{transform}">' if transform else "<g>")
        yield
        self._body.append("</g>")

    def both_sides(self):
        """Loop over this to draw shapes once as given and once mirrored about x = 0."""
        for side in (1, -1):
            with self.at(scale=(side, 1)):
                yield side

    def save(self, group, name):
        size = f'width="{self.width}" height="{self.height}" viewBox="0 0 {self.width} {self.height}"'
        definitions = [self._definition(gradient, key) for gradient, key in self._gradients.items()]
        lines = [f'<svg xmlns="http://www.w3.org/2000/svg" {size}>']
        lines += ["<defs>", *definitions, "</defs>"] if definitions else []
        (SPRITES / group).mkdir(parents=True, exist_ok=True)
        (SPRITES / group / f"{name}.svg").write_text("\n".join([*lines, *self._body, "</svg>", ""]))

    def _shape(self, element, fill, stroke=None, width=1, opacity=1, holes=False):
        text = f'<{element} fill="{self._paint(fill)}"'
        if stroke:
            text += f' stroke="{self._paint(stroke)}" stroke-width="{number(width)}"'
            text += ' stroke-linecap="round" stroke-linejoin="round"'
        if opacity != 1:
            text += f' opacity="{number(opacity)}"'
        if holes:
            text += ' fill-rule="evenodd"'
        self._body.append(text + "/>")

    def _paint(self, paint):
        if isinstance(paint, Gradient):
            return f"url(#{self._gradients.setdefault(paint, f'g{len(self._gradients)}')})"
        return paint

    @staticmethod
    def _definition(gradient, key):
        stops = ""
        for i, stop in enumerate(gradient.stops):
            offset, colour, opacity = (i / (len(gradient.stops) - 1), stop, 1) if isinstance(stop, str) else stop
            stops += f'<stop offset="{offset:.3g}" stop-color="{colour}"'
            stops += "/>" if opacity == 1 else f' stop-opacity="{round(opacity, 3):g}"/>'
        return f'<{gradient.tag} id="{key}" {gradient.geometry}>{stops}</{gradient.tag}>'


@contextmanager
def sprite(group, name, width, height=None):
    """Yields a canvas whose origin is its centre, and saves it afterwards."""
    svg = Svg(width, height or width)
    with svg.at(svg.width / 2, svg.height / 2):
        yield svg
    svg.save(group, name)
