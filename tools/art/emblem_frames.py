"""Emblem frames, their covers and the name plates: white layers on one 128 square, to be tinted and stacked."""

from geometry import box, clipped, symmetric
from palette import WHITE
from svg import linear, outline, polar, sprite

SHEEN = linear(WHITE, WHITE, "#D9D9D9")
ROUND = [polar(61, a) for a in range(0, 360, 4)]
ROSETTE = [polar(62 if a % 20 else 56.5, a) for a in range(0, 360, 10)]

HALF = [box(0, -70, 70, 70)]
QUARTERS = [box(0, -70, 70, -10), box(-70, -10, 0, 70)]
STRIPES = [box(x, -70, x + 14, 70) for x in (-35, -7, 21)]
HOOPS = [box(-70, y, 70, y + 13) for y in range(-44, 60, 26)]
SASH = [[(-70, 42), (70, -98), (70, -58), (-70, 82)]]
RAYS = [[(0, -10), polar(120, a - 7.5, 0, -10), polar(120, a + 7.5, 0, -10)] for a in range(0, 360, 30)]

# Outline, the faint field pattern of the cover, and whether its border has a second line.
FRAMES = [
    (symmetric("M0-62Q24-51 51-53V-4C51 30 26 51 0 62"), HALF, False),
    (ROUND, [], True),
    (symmetric("M0-58H50V14C50 42 22 52 0 62"), STRIPES, False),
    (symmetric("M0-62Q16-50 36-58L54-41Q44-27 49-6C58 34 22 47 0 62"), QUARTERS, False),
    (symmetric("M0-63L54-34V32L0 63"), RAYS, False),
    (symmetric("M0-62C32-62 51-38 51 0C51 38 32 62 0 62"), HOOPS, False),
    (symmetric("M0-58H38Q39-46 52-45V30L0 62"), SASH, False),
    (ROSETTE, RAYS, False),
    (symmetric("M0-60Q32-60 58-47C57 4 38 42 0 63"), [], True),
    (symmetric("M0-61H11V-54H25V-61H49V20Q49 47 18 51Q6 53 0 62"), HALF, False),
    (symmetric("M0-56H34Q55-56 55-35V35Q55 56 34 56H0"), SASH, True),
    (symmetric("M0-63Q44-48 62-6Q44 44 0 63"), QUARTERS, False),
]


def _inset(points, factor):
    return [(x * factor, y * factor) for x, y in points]


def _plates():
    tails = "M-61 29H-46V47H-61L-56 38ZM61 29H46V47H61L56 38Z"
    band = "M-50 23H50V43H-50Z"
    with sprite("emblems", "EmblemPlate", 128) as svg:
        svg.path(tails, "#C4C4C4")
        svg.path("M-50 43H-46V47ZM50 43H46V47Z", "#777777")
        svg.path(band, SHEEN)
    with sprite("emblems", "EmblemPlateEdge", 128) as svg:
        svg.path(tails + band, WHITE, stroke=WHITE, width=4)


def draw():
    for index, (points, field, lined) in enumerate(FRAMES, 1):
        with sprite("emblems", f"EmblemBG_{index}", 128) as svg:
            svg.path(outline(points), SHEEN)
        with sprite("emblems", f"EmblemBG_{index}C", 128) as svg:
            if field:
                svg.path(clipped(_inset(points, 0.9), field), WHITE, opacity=0.17)
            svg.line(outline(_inset(points, 0.91)), SHEEN, 4.6)
            if lined:
                svg.line(outline(_inset(points, 0.81)), SHEEN, 1.3)
    _plates()
