"""The art of the reveals: the back of a card that spins before it turns, the rays behind it, and a ring of light
that sweeps out when a grade shows."""

from cards import HEIGHT, WIDTH, metal, shield
from palette import BLACK, GOLD, NAVY, RAISED, SLATE, WHITE
from svg import Svg, linear, mix, outline, polar, radial, star

RAYS = 24


def card_back():
    svg = Svg(WIDTH, HEIGHT)
    svg.path(shield(0), metal(GOLD))
    svg.path(shield(5), linear(mix(RAISED, SLATE[1], 0.5), NAVY, mix(NAVY, BLACK, 0.4), end=(60, 100)))
    for inset, strength in ((14, 0.35), (22, 0.18)):
        svg.path(shield(inset), stroke=GOLD[1], width=1.5, opacity=strength)
    svg.glow(WIDTH / 2, HEIGHT * 0.45, 84, GOLD[0], 0.55)
    with svg.at(WIDTH / 2, HEIGHT * 0.45):
        svg.circle(0, 0, 40, stroke=GOLD[1], width=4)
        svg.path(star(0, 0, 26), linear(*GOLD))
    svg.save("cards", "card_back")


def rays():
    svg = Svg(256, 256)
    with svg.at(128, 128):
        # One path, so that the gradient spans the whole sprite and fades every ray alike.
        wedges = [[(0, 0), polar(128, ray * 360 / RAYS - 3.2), polar(128, ray * 360 / RAYS + 3.2)] for ray in range(RAYS)]
        svg.path(" ".join(outline(points) for points in wedges), radial((0, WHITE, 0.9), (0.5, WHITE, 0.35), (1, WHITE, 0)))
    svg.save("effects", "rays")


def ring():
    svg = Svg(256, 256)
    stops = [(0, WHITE, 0), (0.72, WHITE, 0), (0.86, WHITE, 0.9), (0.94, WHITE, 0.35), (1, WHITE, 0)]
    svg.circle(128, 128, 128, radial(*stops))
    svg.save("effects", "ring")


def draw():
    card_back()
    rays()
    ring()


if __name__ == "__main__":
    draw()
