"""The four regions of the infinity map, as plain silhouettes that lie behind the region's areas."""

from palette import BLUE, GOLD, GREEN, ORANGE, TEAL
from svg import linear, sprite

WIDTH, HEIGHT = 200, 160

# Outlines on a 200 x 160 field, and the islands beside them as ellipses.
REGIONS = {
    1: (
        "M10 40L40 20L80 18L110 10L150 14L185 30L192 50L175 62L180 80L160 90L150 110L130 104L122 125L108 140"
        "L100 118L88 100L72 112L60 96L45 92L30 80L18 66Z",
        [(178, 76, 5, 11), (142, 142, 12, 4), (166, 146, 9, 4)],
        TEAL,
    ),
    2: (
        "M60 15L100 10L125 20L140 18L150 40L170 55L160 80L145 95L140 120L120 148L105 150L95 125L88 100L80 80"
        "L60 72L40 60L42 35Z",
        [(162, 118, 5, 12)],
        ORANGE,
    ),
    3: (
        "M20 15L60 8L95 12L110 25L95 40L85 55L70 62L62 72L70 78L78 84L95 88L110 100L105 120L92 135L82 152"
        "L78 140L75 118L68 100L64 88L56 80L48 72L40 58L28 40L14 30Z",
        [(112, 18, 10, 6)],
        GREEN,
    ),
    4: (
        "M40 70L55 50L70 45L75 25L95 15L110 25L105 45L125 40L150 35L170 50L165 75L150 85L140 100L125 95"
        "L118 112L105 100L95 110L85 95L70 100L60 120L48 112L50 90Z",
        [(44, 52, 6, 11), (30, 50, 4, 5)],
        BLUE,
    ),
}


def draw():
    for group, (outline, islands, ramp) in REGIONS.items():
        with sprite("regions", f"infinity_region{group}", WIDTH, HEIGHT) as svg:
            with svg.at(-WIDTH / 2, -HEIGHT / 2):
                paint = linear(ramp[0], ramp[2])
                svg.path(outline, paint, stroke=GOLD[0], width=1.5, opacity=0.9)
                for x, y, rx, ry in islands:
                    svg.ellipse(x, y, rx, ry, paint, stroke=GOLD[0], width=1.5, opacity=0.9)
