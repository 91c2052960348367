"""Objects that several pictures share. Each is drawn about the origin, within about 44 of it."""

from ball import ball
from emblem_symbols import laurel
from geometry import box, clip, flatten, pair, symmetric, whole
from palette import BLACK, BLUE, BRONZE, GOLD, GREEN, NAVY, RED, SILVER, SLATE, WHITE
from svg import across, linear, mix, outline, polar, radial, star

SHIELD = symmetric("M0-43Q17-35 35-36V-3C35 21 18 35 0 43")
LANDS = [
    "M-44-24L-24-36L-12-33L-15-27L-9-24L-15-18L-20-11L-24-12L-25-6L-18-1L-10 0L-1 8L-4 16L-9 21L-13 33L-17 29L-17 17"
    "L-22 8L-20 2L-29-3L-36-11Z",
    "M-8-39L3-41L0-33L-5-30Z",
    "M7-19L8-24L13-26L14-33L24-38L46-14L39-5L35-9L30-5L25-16L19-20L13-20Z",
    "M8-15L16-17L23-13L27-3L32-2L27 9L26 17L19 27L16 19L15 7L12 2L5 1L2-7Z",
]


def soft(ramp):
    return linear(ramp[0], ramp[1], mix(ramp[1], ramp[2], 0.55))


def deep(ramp):
    return linear(ramp[1], ramp[2])


def metal(ramp):
    light, middle, dark = ramp
    return across((0, middle, 1), (0.26, light, 1), (0.55, middle, 1), (1, dark, 1))


def sparkle(svg, x, y, radius, colour=WHITE, **style):
    with svg.at(x, y, radius / 10):
        svg.path("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", colour, **style)


def cut_star(svg, x, y, radius, ramp=GOLD):
    svg.path(star(x, y, radius, 0.48), linear(ramp[0], ramp[1]))
    facets = (outline([(x, y), polar(radius, a, x, y), polar(radius * 0.48, a + 36, x, y)]) for a in range(0, 360, 72))
    svg.path("".join(facets), ramp[2], opacity=0.5)


def tick(svg, x, y, scale, colour=WHITE):
    with svg.at(x, y, scale):
        svg.line("M-9 0L-3 7L10-7", colour, 5)


def shield(svg, field, rim=SILVER):
    svg.path(outline(SHIELD), linear(*rim))
    inner = [(x * 0.85, y * 0.86) for x, y in SHIELD]
    svg.path(outline(inner), deep(field), stroke=rim[2], width=0.8)
    svg.path(outline(clip(inner, box(-50, -50, 0, 50))), WHITE, opacity=0.13)


def wreath(svg, y, scale, ramp=GOLD):
    with svg.at(0, y, scale):
        laurel(svg, linear(*ramp[:2]))


def cup(svg, ramp=GOLD):
    for _ in svg.both_sides():
        svg.line("M22-31C44-38 42-6 14-1", deep(ramp), 5)
    svg.path(whole("M0 6H5Q3 21 14 28H0"), metal(ramp))
    svg.ellipse(0, 13, 8, 2.6, metal(ramp))
    svg.path(whole("M0-38H26C26-12 20 6 0 10"), metal(ramp))
    svg.rect(-28, -42, 56, 6, metal(ramp), corner=3)
    svg.path("M-20-33H-15Q-15-12-8 0Q-19-9-20-33Z", WHITE, opacity=0.55)
    svg.path(star(1, -18, 11), ramp[2], opacity=0.85)
    svg.rect(-19, 27, 38, 12, metal(SLATE), corner=2)
    svg.rect(-23, 38, 46, 5, metal(ramp), corner=2)
    svg.rect(-9, 30.5, 18, 5, ramp[0], corner=1)


def globe(svg):
    svg.circle(0, 0, 40, radial(*BLUE, centre=(36, 30), radius=74))
    rim = [polar(40, a) for a in range(0, 360, 6)]
    svg.path("".join(outline(clip(flatten(land), rim)) for land in LANDS), linear(GREEN[0], GREEN[1]))
    for rx in (14, 30):
        svg.ellipse(0, 0, rx, 40, stroke=WHITE, width=0.6, opacity=0.3)
    svg.line("M-40 0Q0 12 40 0M-33-22Q0-14 33-22M-33 22Q0 32 33 22", WHITE, 0.6, opacity=0.3)
    svg.circle(0, 0, 40, radial((0, WHITE, 0.2), (0.55, NAVY, 0), (1, NAVY, 0.55), centre=(36, 30), radius=74))


def podium(svg):
    steps = [
        (-43, 12, SILVER, "M-33 22Q-29 17-25 21Q-24 24-33 33H-24"),
        (15, 19, BRONZE, "M25 25H32L28 29Q34 29 33 33Q30 38 25 35"),
        (-15, 0, GOLD, "M-5 15L1 10V30"),
    ]
    for x, top, ramp, digit in steps:
        width = 30 if ramp is GOLD else 28
        svg.rect(x, top, width, 41 - top, deep(ramp), corner=2)
        svg.rect(x - 1, top - 2, width + 2, 4.5, ramp[0], corner=1.5)
        svg.line(digit, mix(ramp[2], BLACK, 0.45), 3)
    cut_star(svg, 0, -23, 21)


def shirt(svg, ramp, trim=WHITE):
    svg.path(whole("M0-30Q8-30 12-36L29-30L44-9L31 1L24-8V36Q12 39 0 39"), soft(ramp))
    svg.path(pair("M41-13L44-9L31 1L28-3Z"), trim)
    svg.line("M-12-35Q0-17 12-35", trim, 4)


def bust(svg, ramp, skin="#F2BE94", hair="#4A2E22"):
    svg.path(whole("M0 8H9Q31 12 32 34Q32 40 26 40H0"), soft(ramp))
    svg.path("M-7 0H7V10L0 19L-7 10Z", mix(skin, BLACK, 0.16))
    svg.line("M-9 10L0 21L9 10", WHITE, 3)
    svg.ellipse(0, -14, 18.5, 4.5, mix(skin, BLACK, 0.1))
    svg.path(whole("M0-34Q16-34 16-16C16-2 8 6 0 6"), linear(mix(skin, WHITE, 0.2), skin))
    svg.path("M-16-14Q-22-34-8-38Q4-44 14-37Q21-30 16-14L13-25Q0-22-11-27Z", hair)


def envelope(svg, ramp=SILVER, seal=RED):
    svg.rect(-41, -28, 82, 58, deep(ramp), corner=7)
    svg.path("M-39 28L-6-4H6L39 28Q37 30 34 30H-34Q-37 30-39 28Z", ramp[1])
    svg.path("M-41-21L-5 11Q0 15 5 11L41-21Z", ramp[2], opacity=0.6)
    svg.path("M-34-28H34Q40-28 41-22L5 7Q0 10-5 7L-41-22Q-40-28-34-28Z", linear(ramp[0], mix(ramp[0], ramp[1], 0.5)))
    svg.circle(0, 6, 10, soft(seal))
    svg.path(star(0, 6, 6), WHITE)


def banner(svg, ramp):
    svg.path("M-27-34H27V22L0 43L-27 22Z", deep(ramp))
    svg.line("M-21-30V19L0 35.5L21 19V-30", GOLD[1], 2)
    svg.rect(-35, -39, 70, 7, soft(GOLD), corner=3.5)
    for x, y, radius in ((0, -11, 13), (-9, 11, 6.5), (9, 11, 6.5)):
        cut_star(svg, x, y, radius, SILVER)


def comet(svg, ramp=GOLD):
    """A ball of radius 24 whose trail runs down to the left."""
    with svg.at(turn=-35):
        tail = "M0-28A28 28 0 0 1 0 28Q-28 28-54 17Q-41 17-31 13Q-50 10-66 0Q-46 0-33-7Q-44-10-56-18Q-28-28 0-28Z"
        svg.path(tail, across(RED[1], ramp[1], ramp[0]))
    ball(svg, 0, 0, 24)


def league_crest(svg, field=BLUE):
    wreath(svg, 3, 0.72)
    with svg.at(0, -4, 0.74):
        shield(svg, field, GOLD)
    ball(svg, 0, -5, 15)
