"""The icons of the currencies and of everything in the item table."""

import props
from ball import ball, flat_ball
from palette import BLACK, BLUE, BRONZE, GOLD, GREEN, NAVY, ORANGE, RED, SILVER, SLATE, TEAL, VIOLET, WHITE
from props import deep, metal, soft, sparkle
from svg import linear, mix, outline, polar, sprite, star

# The grades from D to S, each with its letter as a stroke.
GRADES = [
    (BRONZE, "M-7-11V11H-2C12 11 12-11-2-11Z"),
    (GREEN, "M7-8C1-14-9-11-9 0S1 14 7 8"),
    (BLUE, "M-6-1H1C9-1 9-11 1-11H-6V11H2C11 11 11-1 1-1"),
    (VIOLET, "M-9 11L0-11L9 11M-5 4H5"),
    (GOLD, "M7-8C1-14-8-11-7-5S7-1 7 5S-3 14-8 8"),
]
BOLT = "M6-24L-15 4H-2L-6 24L15-5H2Z"
HEART = "M0 20C-32-2-16-28 0-11C16-28 32-2 0 20Z"
# The groups of stats in order, each with its sign: a boot, a shield, a star, a bolt and a glove.
STATS = [
    (RED, "M-19-15H-9Q-5-9 1-13Q6-3 17 1Q23 4 21 10H17V15H12V10H7V15H2V10H-10V15H-15V10H-20Z"),
    (BLUE, "M0-21Q9-16 17-17V-1C17 11 8 18 0 22C-8 18-17 11-17-1V-17Q-9-16 0-21Z"),
    (GREEN, star(0, 1, 22, 0.48)),
    (ORANGE, BOLT),
    (
        VIOLET,
        "M-9 20V12L-20-2Q-17-8-10-1V-16Q-7-21-4-16V-5H-3V-19Q0-24 3-19V-5H4V-17Q7-22 10-17V-4H11V-12Q14-17 17-12"
        "V4L12 13V20Z",
    ),
]


def ink(ramp):
    return mix(ramp[2], BLACK, 0.3)


def embossed(svg, data, ramp, scale=1):
    with svg.at(0, 2, scale):
        svg.path(data, ink(ramp), opacity=0.55)
    with svg.at(scale=scale):
        svg.path(data, linear(WHITE, ramp[0]))


def letter(svg, grade, y, scale):
    ramp, strokes = GRADES[grade]
    with svg.at(0, y, scale):
        svg.line(strokes, ink(ramp), 9)
        svg.line(strokes, WHITE, 4.6)


def coin(svg, ramp):
    svg.circle(0, 3, 40, ink(ramp))
    svg.circle(0, -1, 40, soft(ramp))
    svg.circle(0, -1, 31, linear(ramp[2], ramp[1]))
    svg.line("M-33-14A35.5 35.5 0 0 1-9-35", WHITE, 3, opacity=0.7)


def signed_coin(svg, ramp, sign, scale=1):
    coin(svg, ramp)
    with svg.at(0, -1):
        embossed(svg, sign, ramp, scale)


def ball_coin(svg):
    coin(svg, BLUE)
    with svg.at(0, -1):
        flat_ball(svg, 24, WHITE)


def coin_heap(svg, stacks):
    for x, foot, height in stacks:
        for y in range(foot, foot - 8 * height, -8):
            svg.path(f"M{x - 18} {y}v6a18 7 0 0 0 36 0v-6Z", metal(BLUE), stroke=ink(BLUE), width=1)
            svg.ellipse(x, y, 18, 7, BLUE[0])
            svg.ellipse(x, y, 12, 4, BLUE[1])
    with svg.at(20, 20, 0.56):
        ball_coin(svg)


def jigsaw(svg, ramp):
    shape = "M-34-22H-13C-25-46 17-46 5-22H26V-1C50-13 50 29 26 17V38H5C15 18-23 18-13 38H-34Z"
    with svg.at(-2, 3):
        svg.path(shape, ink(ramp), stroke=ink(ramp), width=4)
    with svg.at(-2, -1):
        svg.path(shape, soft(ramp), stroke=soft(ramp), width=4)
        svg.line("M-30 6V-18H-17", WHITE, 2.5, opacity=0.6)


def piece(svg, ramp, draw_sign):
    jigsaw(svg, ramp)
    with svg.at(-4, 0):
        draw_sign(svg)


def turning_arrow(svg, radius, paint):
    with svg.at(scale=radius / 20):
        svg.line("M-19.3 5.2A20 20 0 1 0-12-16", paint, 7.5)
        svg.path("M-23-24L-23-4L-4-7Z", paint, stroke=paint, width=2)


def reset(svg):
    svg.rect(-38, -35, 76, 76, ink(TEAL), corner=18)
    svg.rect(-38, -39, 76, 76, soft(TEAL), corner=18)
    svg.rect(-31, -32, 62, 62, linear(TEAL[2], TEAL[1]), corner=12)
    turning_arrow(svg, 21, WHITE)
    svg.path(star(1, 1, 10), GOLD[0])


def gem(svg):
    svg.path("M-22-32H22L41-9L0 41L-41-9Z", deep(RED), stroke=RED[2], width=2)
    svg.path("M-22-32H22L41-9H-41Z", soft(RED))
    svg.path("M0-32L16-9H-16ZM-22-32L-16-9H-41Z", WHITE, opacity=0.45)
    svg.path("M-16-9H16L0 41Z", linear(RED[0], RED[1]))
    svg.path("M16-9H41L0 41Z", BLACK, opacity=0.2)
    sparkle(svg, 27, -30, 13)


def card(svg, ramp, face):
    svg.rect(-31, -40, 62, 84, ink(ramp), corner=9)
    svg.rect(-31, -43, 62, 84, soft(ramp), corner=9)
    svg.rect(-26, -38, 52, 74, face, corner=5)
    svg.path("M-21-38H8L-26 8V-33Q-26-38-21-38Z", WHITE, opacity=0.1)


def exp_card(svg, step):
    ramp = GRADES[step][0]
    with svg.at(turn=8, scale=0.96):
        card(svg, SILVER, deep(ramp))
        with svg.at(0, -9):
            embossed(svg, "M0-22L19-1H8V6H-8V-1H-19ZM-8 10H8V15H-8ZM-8 19H8V22H-8Z", ramp)
        for i in range(step + 1):
            svg.circle(9 * i - 4.5 * step, 26, 3.3, WHITE)


def player_card(svg, ramp):
    card(svg, ramp, deep(SLATE))
    with svg.at(0, -7, 0.66):
        props.bust(svg, ramp)
    svg.rect(-26, 17, 52, 19, deep(ramp), corner=3)


def graded_card(svg, grade):
    player_card(svg, GRADES[grade][0])
    letter(svg, grade, 24, 1.05)


def transfer(svg):
    player_card(svg, SILVER)
    svg.path("M-6 20H20V10L43 27L20 44V34H-6Z", soft(GREEN), stroke=ink(GREEN), width=2)


def camp_retry(svg):
    with svg.at(-8, 0):
        svg.rect(-34, 28, 68, 10, deep(ORANGE), corner=4)
        svg.path("M-6-38Q0-43 6-38L25 30Q0 36-25 30Z", metal(ORANGE))
        svg.path("M-11-20Q0-17 11-20L14.4-8Q0-4-14.4-8ZM-17.5 3Q0 8 17.5 3L21 15Q0 21-21 15Z", metal(SILVER))
    with svg.at(22, 19):
        svg.circle(0, 0, 22, deep(BLUE), stroke=WHITE, width=2.5)
        turning_arrow(svg, 11.5, WHITE)


def stopwatch(svg):
    svg.rect(-9, -44, 18, 8, soft(SILVER), corner=3)
    svg.line("M0-38V-28M22-21L28-27", SILVER[2], 7)
    svg.circle(0, 7, 36, soft(ORANGE))
    svg.circle(0, 7, 28, linear(SLATE[2], SLATE[1]))
    with svg.at(0, 6):
        embossed(svg, BOLT, GOLD, 0.9)


def medallion(svg, field, value):
    """A hexagon whose rim and studs tell an engraving's value."""
    rim = (BRONZE, SILVER, GOLD)[value - 1]
    for y, radius, paint in ((2, 40, ink(rim)), (-1, 40, soft(rim)), (-1, 31, linear(field[1], field[2]))):
        svg.path(outline(polar(radius, a, 0, y) for a in range(0, 360, 60)), paint, stroke=paint, width=6)
    for i in range(value):
        svg.path(star(17 * i - 8.5 * (value - 1), 33, 10, 0.52), linear(WHITE, rim[0]), stroke=ink(rim), width=1.6)


def engraving(svg, kind, value):
    ramp, sign = STATS[kind - 1]
    medallion(svg, ramp, value)
    with svg.at(0, -3):
        embossed(svg, sign, ramp, 0.95)


def mark(svg, value):
    medallion(svg, SLATE, value)
    sparkle(svg, 0, -3, 23, linear(WHITE, SILVER[1]))


def permit(svg):
    with svg.at(turn=-7):
        svg.rect(-33, -36, 62, 78, ink(BLUE), corner=6)
        svg.rect(-33, -39, 62, 78, deep(BLUE), corner=6)
        svg.line("M-20 10V-12L-2-27L16-12V10ZM-7 10V-4H3V10M-22 21H2M-22 29H-4", WHITE, 3.2)
    svg.path(star(24, 24, 20, 0.82, 12), deep(GOLD))
    props.tick(svg, 24, 24, 0.95)


def ticket(svg, ramp, draw_sign, torn=False):
    right = "H24L18-17L27-9L19 0L27 9L18 17L24 25" if torn else "H38Q42-25 42-21V-8A8 8 0 0 0 42 8V21Q42 25 38 25"
    shape = f"M-38-25{right}H-38Q-42 25-42 21V8A8 8 0 0 0-42-8V-21Q-42-25-38-25Z"
    with svg.at(8 * torn, 0, turn=-16):
        with svg.at(0, 4):
            svg.path(shape, ink(ramp))
        svg.path(shape, soft(ramp))
        svg.rect(-29, -19, 43, 38, linear(ink(ramp), ramp[2]), corner=5)
        if not torn:
            svg.line("M24-19V-14M24-8V-3M24 3V8M24 14V19", ramp[2], 2.4)
        with svg.at(-7.5, 0, 0.38):
            draw_sign(svg)


def play_sign(svg):
    svg.path("M-20-30L32 0L-20 30Z", WHITE, stroke=WHITE, width=8)


def box(svg, ramp, ribbon):
    svg.rect(-33, -6, 66, 48, deep(ramp), corner=6)
    svg.rect(-33, -2, 66, 8, BLACK, opacity=0.22)
    svg.rect(-39, -19, 78, 19, soft(ramp), corner=5)
    svg.rect(-8, -19, 16, 61, metal(ribbon))
    for _ in svg.both_sides():
        svg.line("M2-22C12-48 38-36 22-25Q14-21 2-22", soft(ribbon), 6.5)
    svg.circle(0, -22, 7, deep(ribbon))


def pack(svg, ramp, stars):
    teeth = [(-30 + 5 * i, 44 - 3.5 * (i % 2)) for i in range(13)]
    with svg.at(turn=7, scale=0.97):
        svg.path(outline(teeth + [(-x, -y) for x, y in teeth]), metal(ramp))
        svg.rect(-31, -33, 62, 66, deep(ramp), corner=4)
        svg.path("M-31 4L31-24V2L-31 30Z", NAVY, opacity=0.35)
        svg.path("M-27-33H-4L-31-6V-29Z", WHITE, opacity=0.25)
        svg.circle(0, -7, 20, ramp[0])
        ball(svg, 0, -7, 17)
        for i in range(stars):
            svg.path(star(11.5 * i - 5.75 * (stars - 1), 23, 6), WHITE)


def squad(svg):
    for x, y, scale, ramp in ((-21, -6, 0.66, SLATE), (21, -6, 0.66, SLATE), (0, 4, 0.88, BLUE)):
        with svg.at(x, y, scale):
            props.bust(svg, ramp)
    svg.circle(27, 26, 16, deep(GREEN), stroke=WHITE, width=2.5)
    svg.line("M19 26H35M27 18V34", WHITE, 5)


def quick_view(svg):
    svg.line("M0 26V36M-17 38H17", SILVER[2], 6)
    svg.rect(-43, -35, 86, 63, soft(SILVER), corner=10)
    svg.rect(-37, -29, 74, 51, deep(TEAL), corner=5)
    with svg.at(2, -4):
        embossed(svg, "M-22-15L0 0L-22 15ZM0-15L22 0L0 15Z", TEAL)


def crown(svg):
    svg.path("M-31 24L-39-18L-18 0L0-31L18 0L39-18L31 24Z", soft(GOLD), stroke=GOLD[2], width=1.5)
    svg.path("M0-31L18 0L39-18L31 24H0Z", GOLD[2], opacity=0.25)
    svg.rect(-34, 22, 68, 13, metal(GOLD), corner=5)
    for x, y in ((-38, -20), (0, -33), (38, -20)):
        svg.circle(x, y, 6.5, soft(GOLD))
    svg.path("M0-4L9 7L0 18L-9 7Z", soft(VIOLET), stroke=VIOLET[2], width=1.5)


def fixed_stats(svg):
    for x, top, ramp in ((-40, 6, BLUE), (-15, -14, TEAL), (10, -38, GREEN)):
        svg.rect(x, top, 21, 38 - top, soft(ramp), corner=4)
    svg.line("M16 16V9A9 9 0 0 1 34 9V16", SILVER[0], 5)
    svg.rect(8, 15, 34, 27, soft(GOLD), corner=5, stroke=GOLD[2], width=1.5)
    svg.line("M25 25V33", ink(GOLD), 5)


def golden_ball(svg):
    svg.circle(0, 0, 40, linear(*GOLD))
    flat_ball(svg, 40, linear(GOLD[2], ink(GOLD)))
    sparkle(svg, -24, -26, 15)
    sparkle(svg, 33, 27, 8)


def icons():
    """Each icon's name, the function that draws it, and that function's arguments."""
    yield "GP", signed_coin, GOLD, star(0, 0, 25, 0.48)
    yield "SP", ball_coin
    yield "TP", signed_coin, VIOLET, "M-17 15L-22-13L-9-3L0-20L9-3L22-13L17 15Z"
    yield "MP", signed_coin, GREEN, BOLT, 1.1
    yield "CP", signed_coin, RED, HEART, 1.15
    yield 101, piece, TEAL, lambda svg: turning_arrow(svg, 12, ink(TEAL))
    yield 102, reset
    yield 103, gem
    yield 122, camp_retry
    yield 123, stopwatch
    yield 131, piece, SILVER, lambda svg: sparkle(svg, 0, 0, 18, deep(VIOLET))
    yield 201, permit
    yield 202, ticket, GREEN, play_sign
    yield "tourCoin", ticket, VIOLET, props.cup
    yield 204, ticket, ORANGE, props.globe, True
    yield 902, transfer
    yield "squad", squad
    yield "quickView", quick_view
    yield "subscription", crown
    yield "fixedStats", fixed_stats
    yield "GoldenBall", golden_ball
    for grade, (ramp, _) in enumerate(GRADES):
        yield 104 + grade, exp_card, grade
        yield 1001 + 1000 * grade, piece, ramp, lambda svg, grade=grade: letter(svg, grade, 0, 1.05)
        yield 1002 + 1000 * grade, graded_card, grade
    for value in (1, 2, 3):
        yield f"mark{value}", mark, value
        for kind in range(1, 6):
            yield 126 + 5 * value + kind, engraving, kind, value
    for n, ramp in enumerate((GREEN, BRONZE, SILVER, GOLD, VIOLET), 1):
        yield f"pack{n}", pack, ramp, n
    for n, colours in enumerate(((GREEN, SILVER), (BLUE, GOLD), (VIOLET, GOLD)), 1):
        yield f"box{n}", box, *colours
    heaps = ([(-14, 22, 4)], [(12, 8, 5), (-22, 26, 4)], [(0, 0, 5), (26, 10, 4), (-26, 14, 5), (-14, 31, 3)])
    for n, stacks in enumerate(heaps, 1):
        yield f"coins{n}", coin_heap, stacks


def draw():
    for name, paint, *arguments in icons():
        with sprite("items", f"icon_item_{name}", 96) as svg:
            paint(svg, *arguments)
