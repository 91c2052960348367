"""The colourful icons of the home menu."""

import props
from ball import ball
from palette import BLUE, GOLD, GREEN, ORANGE, RED, SILVER, SLATE, TEAL, VIOLET, WHITE
from props import deep, soft
from svg import disc, linear, outline, polar, sprite, star


def squad(svg):
    svg.rect(-36, -42, 72, 84, deep(GREEN), corner=9)
    for y in (-28, 0, 26):
        svg.rect(-36, y - 6, 72, 13, WHITE, opacity=0.09)
    lines = "M-30-36H30V36H-30ZM-30 0H30M-13-36V-26H13V-36M-13 36V26H13V36" + disc(0, 0, 8)
    svg.line(lines, WHITE, 2, opacity=0.7)
    for x, y, ramp in ((-12, -18, RED), (12, -18, RED), (-21, 2, GOLD), (21, 2, GOLD), (-12, 21, BLUE), (12, 21, BLUE)):
        svg.circle(x, y, 6.5, soft(ramp), stroke=WHITE, width=2)


def player(svg):
    props.shirt(svg, BLUE)
    svg.line("M-14-4L-9-8V20", WHITE, 5)
    svg.rect(0, -8, 14, 28, corner=7, stroke=WHITE, width=5)


def club(svg):
    props.shield(svg, RED, GOLD)
    ball(svg, 0, 5, 18)
    for x, y in ((-15, -21), (0, -25), (15, -21)):
        svg.path(star(x, y, 6), GOLD[0])


def market(svg):
    for turn, ramp in ((0, GREEN), (180, ORANGE)):
        with svg.at(turn=turn):
            svg.path("M-41-4C-38-36-2-50 24-31L31-39L39-7L7-12L15-21C-2-32-25-25-29-4Z", soft(ramp))
    svg.circle(0, 0, 17, deep(GOLD))
    svg.circle(0, 0, 13, soft(GOLD))
    svg.path(star(0, 0, 9), GOLD[2])


def collection(svg):
    for turn, ramp in ((-19, VIOLET), (19, BLUE), (0, GOLD)):
        with svg.at(0, 42, turn=turn):
            svg.rect(-21, -76, 42, 66, soft(ramp), corner=6, stroke=ramp[2], width=1.5)
    svg.rect(-16, -29, 32, 40, deep(SLATE), corner=3)
    with svg.at(0, -7, 0.45):
        props.bust(svg, RED)
    for x in (-11, 0, 11):
        svg.path(star(x, 21, 5.5), WHITE)


def shop(svg):
    svg.rect(-35, -12, 70, 50, soft(SILVER), corner=4)
    svg.rect(-28, 5, 32, 22, soft(BLUE), corner=3)
    svg.rect(11, 5, 18, 33, deep(SLATE), corner=2)
    ball(svg, -12, 17, 8)
    for i in range(5):
        top, low = -33 + i * 13.2, -43 + i * 17.2
        awning = f"M{top:g}-38h13.2L{low + 17.2:g}-12v3a8.6 8.6 0 0 1-17.2 0v-3Z"
        svg.path(awning, soft(SILVER if i % 2 else RED))
    svg.rect(-40, 35, 80, 6, SLATE[0], corner=3)


def inventory(svg):
    svg.line("M-17-14C-17-42 17-42 17-14", GOLD[1], 5)
    svg.rect(-43, -18, 86, 54, soft(ORANGE), corner=17)
    svg.rect(-43, 20, 86, 16, ORANGE[2], corner=8, opacity=0.6)
    for x in (-26, 19):
        svg.rect(x, -18, 7, 54, deep(SLATE))
    svg.line("M-14-9H14", WHITE, 2.5)
    ball(svg, 0, 11, 13)


def mission(svg):
    svg.rect(-33, -36, 66, 79, soft(TEAL), corner=8)
    svg.rect(-26, -28, 52, 64, linear(WHITE, SILVER[1]), corner=3)
    svg.rect(-14, -42, 28, 16, soft(GOLD), corner=5)
    for y in (-12, 6, 24):
        svg.line(f"M-2 {y}H19", SILVER[2], 4.5)
    props.tick(svg, -15, -12, 0.65, GREEN[2])
    props.tick(svg, -15, 6, 0.65, GREEN[2])
    svg.circle(-15, 24, 4.5, stroke=SILVER[2], width=2.5)


def event(svg):
    svg.rect(-32, -6, 64, 47, deep(VIOLET), corner=5)
    svg.rect(-38, -19, 76, 19, soft(VIOLET), corner=5)
    svg.rect(-32, 0, 64, 4, VIOLET[2])
    svg.rect(-7, -19, 14, 60, soft(GOLD))
    for _ in svg.both_sides():
        svg.line("M1-21C8-46 32-40 22-26Q16-21 1-21Z", soft(GOLD), 6)
    props.sparkle(svg, 37, -34, 8)
    props.sparkle(svg, -38, -31, 6)


def friend(svg):
    with svg.at(18, -4, 0.82):
        props.bust(svg, ORANGE, "#B9794F", "#5B4038")
    with svg.at(-14, 3, 0.94):
        props.bust(svg, GREEN, hair="#B5722E")


def history(svg):
    props.podium(svg)


def option(svg):
    tooth = ((32, -15), (42, -9), (42, 9), (32, 15))
    teeth = outline(polar(radius, a + offset) for a in range(0, 360, 45) for radius, offset in tooth)
    svg.path(teeth + disc(0, 0, 12), linear(*SILVER), holes=True)
    svg.circle(0, 0, 17, stroke=deep(BLUE), width=10)


def association(svg):
    props.banner(svg, VIOLET)


def community(svg):
    svg.path("M0-8H30Q43-8 43 5V17Q43 28 33 30V41L20 30H0Q-12 30-12 18V4Q-12-8 0-8Z", soft(GREEN))
    svg.path("M-29-37H13Q27-37 27-23V-3Q27 11 13 11H-16L-31 24V11Q-43 9-43-3V-23Q-43-37-29-37Z", soft(BLUE))
    for x in (-24, -8, 8):
        svg.circle(x, -13, 5, WHITE)


def mail(svg):
    props.envelope(svg)


ICONS = [
    squad, player, club, market, collection, shop, inventory, mission, event, friend, mail, history,
    option, association, community,
]


def draw():
    for icon in ICONS:
        with sprite("menu", f"menu_{icon.__name__}", 96) as svg:
            icon(svg)
