"""The wide pictures of the home screen's mode boxes. Each subject keeps to the middle, so the edges can be cropped."""

import random

import props
from ball import ball
from geometry import box, clipped
from palette import BLACK, BLUE, GOLD, GREEN, NAVY, ORANGE, RED, SILVER, TEAL, VIOLET, WHITE
from svg import disc, linear, mix, polar, radial, sprite

FRAME = box(-240, -160, 240, 160)
GROUND = 84


def _arena(svg, rng, ramp):
    """A stadium in the mode's own colour."""
    light, middle, dark = ramp
    night = mix(dark, "#050914", 0.78)
    svg.rect(-240, -160, 480, 320, linear(night, mix(dark, NAVY, 0.25), dark))
    rays = [[(0, 0), polar(400, a - 4), polar(400, a + 4)] for a in range(0, 360, 20)]
    svg.path(clipped(FRAME, rays), light, opacity=0.055)
    svg.path(f"M-240-14Q0 56 240-14V{GROUND}H-240Z", night, opacity=0.8)
    for colour, opacity in ((light, 0.35), (middle, 0.4), (WHITE, 0.18)):
        places = [(rng.uniform(-238, 238), rng.random()) for _ in range(190)]
        fans = (disc(round(x), round(80 - share * (54 + 35 * (x / 240) ** 2)), 1.2) for x, share in places)
        svg.path("".join(fans), colour, opacity=opacity)
    svg.line("M-240-14Q0 56 240-14M-240 36Q0 72 240 36", light, 1.5, opacity=0.35)
    svg.rect(-240, GROUND, 480, 76, linear(mix(GREEN[2], dark, 0.12), mix("#06301F", night, 0.3)))
    stripes = [[(x, GROUND), (x + 30, GROUND), (x * 3 + 90, 160), (x * 3, 160)] for x in range(-255, 240, 60)]
    svg.path(clipped(FRAME, stripes), WHITE, opacity=0.06)
    svg.rect(-240, GROUND - 1, 480, 2, light, opacity=0.5)
    svg.glow(0, -6, 200, light, 0.62)
    svg.rect(-240, -160, 480, 320, radial((0.55, "#050914", 0), (1, "#050914", 0.55), radius=72))
    for _ in svg.both_sides():
        svg.glow(192, -112, 84, light, 0.7)
        with svg.at(192, -112, turn=-10):
            svg.path("".join(disc(x, y, 3.4) for x in (-15, -5, 5, 15) for y in (-5, 5)), WHITE)


def _shadow(svg, radius):
    svg.glow(0, 110, radius, BLACK, 0.9, squash=0.16)


def _confetti(svg, rng, ramps):
    for _ in range(46):
        with svg.at(rng.uniform(-215, 215), rng.uniform(-150, 70), turn=rng.uniform(0, 180), lean=20):
            svg.rect(0, 0, rng.uniform(4, 9), 3.2, rng.choice(ramps)[1], opacity=rng.uniform(0.5, 1))


def arcade(svg, rng):
    net = "".join(f"M{x * 1.16:g}-76L{x}-52V90" for x in range(-130, 131, 13))
    net += "".join(f"M-152 {y * 1.3 - 8:g}L-130 {y}H130L152 {y * 1.3 - 8:g}" for y in range(-52, 91, 13))
    svg.line(net, WHITE, 0.9, opacity=0.32)
    svg.line("M-153 106V-78H153V106", linear(WHITE, SILVER[1]), 7)
    svg.line("M-240 109H240", WHITE, 2.5, opacity=0.45)
    svg.glow(20, -36, 150, GOLD[0], 0.8)
    with svg.at(20, -36, 2.55):
        props.comet(svg)


def national(svg, rng):
    _shadow(svg, 130)
    for side in svg.both_sides():
        for turn, ramp in ((52, GOLD if side > 0 else GREEN), (26, RED if side > 0 else VIOLET)):
            with svg.at(26, 88, turn=turn):
                for row, paint in enumerate((ramp[1], WHITE, ramp[2])):
                    svg.path(f"M0 {-192 + row * 16}q18-10 36 0t36 0v16.4q-18 10-36 0t-36 0Z", paint)
                svg.path("M18-197q9 0 18 5t18 5v48q-9 0-18-5t-18-5Z", BLACK, opacity=0.13)
                svg.line("M0 0V-197", SILVER[1], 3.5)
                svg.circle(0, -200, 5, GOLD[1])
    svg.glow(0, 4, 170, BLUE[0], 1)
    with svg.at(0, 4, 2.3):
        props.globe(svg)
    ball(svg, 62, 78, 33)


def ranking(svg, rng):
    for i in range(9):
        height = 34 + i * 17 + (i % 2) * 10
        svg.rect(-176 + i * 40, GROUND - height, 30, height, linear((0, WHITE, 0.26), (1, WHITE, 0.02)), corner=3)
    _confetti(svg, rng, (GOLD, SILVER))
    _shadow(svg, 170)
    svg.glow(0, -52, 96, GOLD[0], 0.8)
    with svg.at(0, 6, 2.5):
        props.podium(svg)
    props.cut_star(svg, -73, 8, 23, SILVER)
    props.cut_star(svg, 73, 29, 19, ORANGE)


def league(svg, rng):
    for side in svg.both_sides():
        for row in range(4):
            y, fade = -58 + row * 30, 1 - row * 0.18
            svg.rect(96, y, 112 - row * 8, 22, WHITE, corner=5, opacity=0.16 * fade)
            svg.circle(194 - row * 8, y + 11, 6, (GOLD, RED, BLUE, SILVER)[row * side][1], opacity=fade)
            svg.rect(118, y + 8, 60 - row * 8, 6, WHITE, corner=3, opacity=0.5 * fade)
    _shadow(svg, 130)
    with svg.at(0, 4, 2.4):
        props.league_crest(svg)
    for x, y, radius in ((-40, -92, 12), (0, -103, 17), (40, -92, 12)):
        props.cut_star(svg, x, y, radius)


def tournament(svg, rng):
    for _ in svg.both_sides():
        svg.line("M176-62H152V-26H176M176 14H152V50H176M152-44H122V32H152M122-6H80", GOLD[0], 2.5, opacity=0.6)
        for y, ramp in zip((-62, -26, 14, 50), rng.sample((BLUE, GREEN, VIOLET, TEAL, ORANGE), 4)):
            with svg.at(184, y, 0.3):
                props.shield(svg, ramp)
    _confetti(svg, rng, (GOLD, SILVER, GOLD, BLUE))
    _shadow(svg, 120)
    with svg.at(0, 0, 2.55):
        props.cup(svg)


def draw():
    for subject, ramp in ((arcade, GREEN), (national, BLUE), (ranking, VIOLET), (league, TEAL), (tournament, RED)):
        rng = random.Random(subject.__name__)
        with sprite("modes", f"mode_{subject.__name__}", 480, 320) as svg:
            _arena(svg, rng, ramp)
            subject(svg, rng)
            for x, y, radius in ((-84, -118, 7), (112, -112, 10)):
                props.sparkle(svg, x, y, radius)
