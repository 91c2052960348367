"""The frames of the player cards, one large and one small for each grade, and the portrait of an unknown player."""

from palette import BLACK, BLUE, BRONZE, GOLD, NAVY, RED, SILVER, SLATE, VIOLET, WHITE
from svg import Svg, linear, mix, outline

GRADES = (SLATE, BRONZE, SILVER, BLUE, VIOLET, GOLD, RED)  # none, then D to SS
WIDTH, HEIGHT, PLATE = 192, 264, 168  # the name plate begins at PLATE
TILE = 64


def metal(ramp):
    light, middle, dark = ramp
    return linear(light, middle, dark, middle, light, dark, end=(100, 100))


def ground(ramp):
    """Dark enough for white figures, and light enough for black hair."""
    return linear(mix(ramp[2], NAVY, 0.45), mix(ramp[2], ramp[1], 0.35), start=(0, 20), end=(100, 80))


def shield(inset):
    left, right, top, bottom = inset, WIDTH - inset, inset, HEIGHT - inset
    cut = 18 - inset * 0.6
    return outline(
        [(left + cut, top), (right - cut, top), (right, top + cut), (right, bottom - 22 + inset * 0.3)]
        + [(right - 8, bottom - 13), (WIDTH / 2, bottom), (left + 8, bottom - 13)]
        + [(left, bottom - 22 + inset * 0.3), (left, top + cut)]
    )


def frame(grade, ramp):
    svg = Svg(WIDTH, HEIGHT)
    svg.path(shield(0), metal(ramp))
    svg.path(shield(4), linear(mix(ramp[2], NAVY, 0.5), mix(NAVY, BLACK, 0.3), start=(0, 45), end=(0, 85)))
    svg.path(outline([(19.6, 4), (172.4, 4), (188, 19.6), (188, PLATE), (4, PLATE), (4, 19.6)]), ground(ramp))
    svg.glow(120, 92, 68, ramp[0], 0.75)
    for x, width, strength in ((96, 30, 0.1), (136, 8, 0.16), (152, 18, 0.08)):
        beam = outline([(x, 4), (x + width, 4), (x + width - 84, PLATE), (x - 84, PLATE)])
        svg.path(beam, linear((0, WHITE, strength * 1.6), (1, WHITE, 0)))
    svg.rect(4, PLATE - 1, WIDTH - 8, 3, metal(ramp))
    svg.path(shield(7.5), stroke=linear((0, ramp[0], 0.4), (0.5, ramp[0], 0)), width=1)
    svg.save("cards", f"card_frame{grade}")


def tile(grade, ramp):
    svg = Svg(TILE, TILE)
    svg.rect(0, 0, TILE, TILE, metal(ramp), corner=8)
    svg.rect(2, 2, TILE - 4, TILE - 4, ground(ramp), corner=6)
    svg.glow(34, 32, 28, ramp[0], 0.7)
    svg.path(outline([(36, 2), (50, 2), (22, 62), (8, 62)]), linear((0, WHITE, 0.18), (1, WHITE, 0)))
    svg.save("cards", f"card_tile{grade}")


def silhouette():
    svg = Svg(112, 112)
    half = "M-.2 14C17 14 26 25 26 43V48C31 47 31 62 24 64C23 72 20 77 16 81L17 91C28 99 49 96 50 112H-.2Z"
    with svg.at(56, 0):
        for _ in svg.both_sides():
            svg.path(half, linear(SLATE[2], NAVY))
    svg.save("cards", "10000")


def draw():
    for grade, ramp in enumerate(GRADES):
        frame(grade, ramp)
        tile(grade, ramp)
    silhouette()
