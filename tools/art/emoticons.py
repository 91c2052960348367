"""The 36 chat emoticons: 24 faces and 12 signs of the terraces. Emoticon n is emoticons/emoticon{n:02}."""

import props
from ball import ball
from palette import BLUE, GOLD, GREEN, NAVY, ORANGE, RED, SILVER, WHITE
from svg import linear, radial, sprite

INK = "#3A2210"
FACE = ("#FFE98A", "#FFC933", "#E8921A")
HOT = ("#FFB199", "#FF6A4D", "#C8321E")
COLD = ("#D6F1FF", "#8FD0FF", "#3C8FD8")


def _face(svg, ramp=FACE):
    svg.circle(0, 2, 42, ramp[2], opacity=0.35)
    svg.circle(0, 0, 40, radial(ramp[0], ramp[1], ramp[2], centre=(38, 30), radius=70))
    svg.ellipse(-12, -24, 14, 7, WHITE, opacity=0.35)


# Eyes, drawn once for each side (side is 1 on the right, -1 on the left).
def _dots(svg, side):
    svg.ellipse(side * 14, -8, 5, 7, INK)


def _happy(svg, side):
    svg.line(f"M{side * 14 - 8}-5Q{side * 14}-15 {side * 14 + 8}-5", INK, 5)


def _wink(svg, side):
    (_dots if side < 0 else _happy)(svg, side)


def _closed(svg, side):
    svg.line(f"M{side * 14 - 8}-8H{side * 14 + 8}", INK, 5)


def _wide(svg, side):
    svg.circle(side * 14, -9, 10, WHITE, stroke=INK, width=2.5)
    svg.circle(side * 14, -8, 4.5, INK)


def _hearts(svg, side):
    with svg.at(side * 14, -9, 0.55):
        _heart_path(svg, RED[1])


def _stars(svg, side):
    props.cut_star(svg, side * 14, -9, 11, GOLD)


def _angry(svg, side):
    _dots(svg, side)
    svg.line(f"M{side * 5}-16L{side * 22}-23", INK, 5)


def _sad(svg, side):
    _dots(svg, side)
    svg.line(f"M{side * 6}-22L{side * 22}-17", INK, 4)


def _crossed(svg, side):
    x = side * 14
    svg.line(f"M{x - 6}-14L{x + 6}-2M{x + 6}-14L{x - 6}-2", INK, 4.5)


def _shades(svg, side):
    if side > 0:
        svg.line("M-26-12H26", NAVY, 4)
    svg.path(f"M{side * 4}-14H{side * 28}Q{side * 28}0 {side * 17}0Q{side * 5}0 {side * 4}-14Z", NAVY)
    svg.path(f"M{side * 8}-12H{side * 14}L{side * 9}-5Z", WHITE, opacity=0.5)


def _sleepy(svg, side):
    svg.line(f"M{side * 14 - 8}-8Q{side * 14}-1 {side * 14 + 8}-8", INK, 4.5)


# Mouths.
def _smile(svg):
    svg.line("M-17 12Q0 28 17 12", INK, 5)


def _grin(svg):
    svg.path("M-21 9H21Q19 31 0 31Q-19 31-21 9Z", INK)
    svg.path("M-17 11H17Q16 17 14 18H-14Q-16 17-17 11Z", WHITE)
    svg.path("M-9 27Q0 21 9 27Q5 30 0 30Q-5 30-9 27Z", RED[1])


def _oh(svg):
    svg.ellipse(0, 18, 7, 9, INK)


def _flat(svg):
    svg.line("M-14 18H14", INK, 5)


def _frown(svg):
    svg.line("M-15 24Q0 10 15 24", INK, 5)


def _tongue(svg):
    _smile(svg)
    svg.path("M2 17Q4 31 11 30Q17 28 14 15Z", RED[1])


def _teeth(svg):
    svg.rect(-18, 12, 36, 13, WHITE, corner=5, stroke=INK, width=3)
    svg.line("M-18 18.5H18M-6 12V25M6 12V25", INK, 2)


def _wave(svg):
    svg.line("M-18 18Q-12 12-6 18T6 18T18 18", INK, 4.5)


# Extras over a face.
def _blush(svg):
    for x in (-25, 25):
        svg.ellipse(x, 8, 8, 4.5, "#FF6F7A", opacity=0.55)


def _tear(svg):
    svg.path("M22 0Q30 12 30 17A8 8 0 0 1 14 17Q14 12 22 0Z", linear(*COLD))


def _sweat(svg):
    svg.path("M30-30Q37-19 37-15A7 7 0 0 1 23-15Q23-19 30-30Z", linear(*COLD))


def _sleep(svg):
    for x, y, size in ((26, -30, 1), (36, -44, 0.7)):
        with svg.at(x, y, size):
            svg.line("M-6-6H6L-6 6H6", BLUE[2], 3.5)


FACES = [
    (_dots, _smile, None),
    (_happy, _grin, None),
    (_wink, _tongue, None),
    (_hearts, _smile, _blush),
    (_stars, _grin, None),
    (_happy, _smile, _blush),
    (_shades, _smile, None),
    (_dots, _oh, None),
    (_wide, _oh, None),
    (_dots, _flat, None),
    (_sad, _frown, None),
    (_closed, _frown, _tear),
    (_angry, _frown, None),
    (_angry, _teeth, None),
    (_crossed, _wave, None),
    (_sleepy, _flat, _sleep),
    (_happy, _wave, _sweat),
    (_dots, _teeth, _sweat),
    (_wide, _grin, None),
    (_closed, _smile, _blush),
    (_wink, _grin, None),
    (_crossed, _oh, None),
    (_sad, _wave, _tear),
    (_closed, _grin, _tear),
]
TINTS = {12: HOT, 13: HOT, 21: COLD}


def _heart_path(svg, fill):
    svg.path("M0 30C-30 10-40-4-34-18C-28-32-8-32 0-16C8-32 28-32 34-18C40-4 30 10 0 30Z", fill)


def _heart(svg):
    with svg.at(0, 2, 1.2):
        _heart_path(svg, linear(*RED))
    svg.ellipse(-18, -16, 8, 5, WHITE, opacity=0.45)


def _ball(svg):
    ball(svg, 0, 0, 40)


def _cup(svg):
    props.cup(svg)


def _card(ramp):
    def draw(svg):
        with svg.at(0, 0, turn=12):
            svg.rect(-22, -34, 44, 68, NAVY, corner=6, opacity=0.35)
            svg.rect(-24, -36, 44, 68, linear(*ramp), corner=6)
            svg.rect(-18, -30, 14, 30, WHITE, corner=3, opacity=0.3)

    return draw


def _fire(svg):
    svg.path("M0 42C-28 42-36 20-28 2C-24 12-18 14-16 10C-20-8-6-28 6-42C6-26 34-14 32 12C30 32 18 42 0 42Z",
             linear(*GOLD[:1], ORANGE[1], RED[1]))
    svg.path("M0 42C-14 42-18 30-12 18C-8 24-4 24-4 20C-4 10 4 2 8-4C10 10 18 16 16 28C14 38 8 42 0 42Z",
             linear(WHITE, GOLD[0]))


def _star(svg):
    props.cut_star(svg, 0, 2, 44, GOLD)


def _whistle(svg):
    svg.line("M28-24Q36-36 24-40", SILVER[2], 3)
    svg.circle(-8, 8, 24, props.metal(SILVER))
    svg.rect(-6, -16, 40, 20, props.metal(SILVER), corner=6)
    svg.circle(-8, 8, 9, NAVY)


def _thumb(svg):
    svg.rect(-34, -4, 18, 40, linear(*BLUE), corner=4)
    svg.path("M-14-2L2-34Q6-42 12-36Q16-30 12-14H30Q40-14 38-4L32 28Q30 36 20 36H-14Z", linear(*FACE))
    for y in (-2, 10, 22):
        svg.line(f"M24 {y}H36", FACE[2], 2.5)


def _clap(svg):
    for side, turn in ((-1, -18), (1, 18)):
        with svg.at(side * 10, 4, turn=turn):
            svg.rect(-14, -30, 28, 58, linear(*FACE), corner=12)
    for x, y, turn in ((-30, -34, -30), (0, -44, 0), (30, -34, 30)):
        with svg.at(x, y, turn=turn):
            svg.line("M0-5V5", GOLD[2], 4)


def _goal(svg):
    svg.rect(-40, -26, 80, 56, WHITE, opacity=0.12)
    for x in range(-32, 40, 10):
        svg.line(f"M{x}-26V30", WHITE, 1.2, opacity=0.6)
    for y in range(-18, 32, 10):
        svg.line(f"M-40 {y}H40", WHITE, 1.2, opacity=0.6)
    svg.line("M-40 32V-28H40V32", WHITE, 5)
    ball(svg, 14, 14, 14)


def _flag(svg):
    svg.line("M-26-40V42", SILVER[2], 5)
    svg.path("M-24-38Q0-46 12-38T40-38V4Q28-4 12 4T-24 4Z", linear(*GREEN))
    svg.path("M-24-24Q0-32 12-24T40-24V-10Q28-18 12-10T-24-10Z", WHITE, opacity=0.8)


SIGNS = [_heart, _ball, _cup, _card((GOLD[0], GOLD[1])), _card((RED[0], RED[1])), _fire, _star, _whistle, _thumb,
         _clap, _goal, _flag]
assert len(FACES) + len(SIGNS) == 36


def draw():
    for index, (eyes, mouth, extra) in enumerate(FACES):
        with sprite("emoticons", f"emoticon{index + 1:02}", 96) as svg:
            _face(svg, TINTS.get(index, FACE))
            for side in (-1, 1):
                eyes(svg, side)
            mouth(svg)
            if extra:
                extra(svg)
    for index, sign in enumerate(SIGNS):
        with sprite("emoticons", f"emoticon{len(FACES) + index + 1:02}", 96) as svg:
            sign(svg)
