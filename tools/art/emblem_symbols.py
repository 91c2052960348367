"""The emblem symbols: white silhouettes within 60 of the centre, their details cut out. Clubs store the order."""

from ball import flat_ball
from geometry import pair, whole
from palette import WHITE
from svg import disc, outline, polar, sprite, star


def _cut(svg, *parts):
    svg.path("".join(parts), WHITE, holes=True)


def _ball(svg):
    flat_ball(svg, 55, WHITE)


def _star(svg):
    facets = (outline([polar(5, a + 18, 0, 5), polar(49, a, 0, 5), polar(20, a + 34, 0, 5)]) for a in range(0, 360, 72))
    _cut(svg, star(0, 5, 63, 0.43), *facets)


def _crown(svg):
    _cut(svg, whole("M0-38Q6-8 15-4Q24-8 28-28Q30-4 38 0Q47-4 54-20L43 28H0"), "M0 2L7 12L0 22L-7 12Z",
         disc(24, 15, 4), disc(-24, 15, 4))
    svg.rect(-44, 34, 88, 12, WHITE, corner=4)
    for x, y, radius in ((0, -43, 8), (28, -32, 6), (-28, -32, 6), (54, -23, 6), (-54, -23, 6)):
        svg.circle(x, y, radius, WHITE)


def _lion(svg):
    mane = "M0-60L11-51L26-56L29-47Q46-44 53-30L46-29Q58-14 58 4L50-1Q54 20 44 37L40 28Q34 46 18 54L18 46Q10 56 0 61"
    gap = "M0-33Q12-40 22-34Q32-43 38-34Q41-26 34-20Q39 4 25 22Q20 42 0 46"
    face = "M0-28Q12-35 22-28Q31-36 34-31Q35-26 29-22Q34 3 21 20Q17 37 0 41"
    muzzle = "M0 5H11Q10 12 2 16V21Q9 25 17 19Q15 28 9 28Q6 33 0 33"
    _cut(svg, whole(mane), whole(gap), whole(face), whole(muzzle), pair("M6-10L25-17Q23-6 12-6L10 3H7Z"))


def _eagle(svg):
    wing = "M9-14Q24-14 28-30Q36-48 58-54Q58-40 44-30L60-34Q57-20 43-15L58-15Q52-3 38-2L50 3Q41 12 29 8L35 17Q20 19 9 8Z"
    svg.path(pair(wing, "M7 16L23 28L33 27L28 33L33 40L24 37L21 45L18 35L4 27Z"), WHITE)
    svg.path(whole("M0-22H10Q17 4 6 29L15 52L6 48L0 61"), WHITE)
    _cut(svg, "M10-18Q7-30 13-38L9-39L13-46Q2-55-9-49Q-23-49-22-35Q-17-40-9-36Q-6-28-10-18Z", disc(-4, -44, 2.4))


def _wolf(svg):
    head = "M0-33L15-36L42-60L47-22L43-15L57 8L45 8L48 26L35 23L17 46L10 57H0"
    details = pair("M26-32L38-45L39-24Z", "M9-3L33-14L27-1L15 3Z", "M12 9L17 12L20 30L14 39Z")
    _cut(svg, whole(head), details, whole("M0 35H9L7 44L0 49"))


def _bull(svg):
    svg.path(pair("M22-27Q48-26 45-58Q66-36 51-20Q43-12 28-12Z", "M30-7Q44-11 54-3Q43 9 29 3Z"), WHITE)
    head = "M0-30Q12-33 20-27Q29-8 25 10L17 28Q25 40 16 50Q8 55 0 55"
    eyes_and_nostrils = pair("M7 0L21-9Q21 3 11 5Z", "M5 39Q9 33 14 37Q13 45 6 44Z")
    _cut(svg, whole(head), eyes_and_nostrils, whole("M0 25Q8 25 13 29Q6 28 0 28"))


def _castle(svg):
    keep = "M0-36H5V-29H11V-36H19V-20L15-16V8H28V-4L24-8V-23H31V-17H36V-23H42V-17H47V-23H54V-8L50-4V42L56 53H13V34Q13 20 0 18"
    _cut(svg, whole(keep), whole("M0-16Q4-14 4-10V2H0"), pair("M36 8Q39 2 42 8V22H36Z"))
    svg.path("M-1.5-35V-61L24-53L1.5-46V-35Z", WHITE)


def _anchor(svg):
    svg.circle(0, -45, 10, stroke=WHITE, width=7)
    svg.line("M-25-22H25", WHITE, 9)
    svg.path(whole("M0-36H5L7 30Q9 40 20 36Q33 31 38 21L29 18L51-1L54 28L47 24Q38 48 14 52Q5 54 0 61"), WHITE)


def _bolt(svg):
    svg.path("M-6-60H34L11-17H38L-24 62L-7 6H-34Z", WHITE)
    svg.line("M-26-42A49 49 0 0 0-32 38M36-34A49 49 0 0 1 2 49", WHITE, 6)


def _flame(svg):
    svg.path("M2-61C4-38 26-32 27-10Q35-16 35-27C56 4 48 46 12 58C30 42 22 26 12 18Q11 25 6 28C8 12 2 4-4-2"
             "C-4 16-32 32-13 58C-52 46-50 8-32-16Q-32-4-25 1C-30-26-8-38 2-61Z", WHITE)


def _cup(svg):
    _cut(svg, whole("M0-54H34C34-16 26 4 7 12Q4 30 19 37H0"), star(0, -25, 16))
    svg.line("M32-43H50Q51-12 22-4M-32-43H-50Q-51-12-22-4", WHITE, 6.5)
    svg.rect(-29, 41, 58, 14, WHITE, corner=3)


def laurel(svg, paint):
    """An open wreath of radius 60."""
    for _ in svg.both_sides():
        svg.line("M-9 55Q4 46 16 43A46 46 0 0 0 35-30", paint, 3)
        for angle in range(52, 165, 22):
            with svg.at(*polar(46, angle), turn=angle - 90):
                svg.path("M0 2Q15-2 14-19Q1-14 0 2ZM0 2Q-14 0-15-16Q-2-13 0 2Z", paint)
        with svg.at(*polar(46, 50), turn=-40):
            svg.path("M0 0Q9-11 0-24Q-9-11 0 0Z", paint)


def _wreath(svg):
    laurel(svg, WHITE)
    svg.path(star(0, -3, 27), WHITE)


def _swords(svg):
    for turn in (43, -43):
        with svg.at(turn=turn):
            _cut(svg, whole("M0-76L9-60L7 30H0"), "M-1.3-56H1.3V-14H-1.3Z")
            svg.line("M-18 32Q0 39 18 32M0 38V56", WHITE, 7.5)
            svg.circle(0, 62, 7, WHITE)


def _lily(svg):
    svg.path(whole("M0-61C22-38 20-22 10-4Q6 4 6 12H0") + whole("M0 28H6Q6 36 12 43Q8 53 0 61"), WHITE)
    svg.path(pair("M11 12C14-22 46-32 55-10Q60 12 36 15Q45 2 35-2Q24-3 21 12Z"), WHITE)
    svg.path(pair("M11 28H20Q24 39 35 33Q34 50 22 46Q12 41 11 28Z"), WHITE)
    svg.rect(-26, 15.5, 52, 9, WHITE, corner=4)


def _sun(svg):
    _cut(svg, disc(0, 0, 28), disc(0, 0, 22), disc(0, 0, 18))
    for angle in range(0, 360, 45):
        with svg.at(turn=angle):
            svg.path("M-8-32L0-62L8-32Z", WHITE)
        with svg.at(turn=angle + 22.5):
            svg.path("M-3.5-33L0-51L3.5-33Z", WHITE)


def _peaks(svg):
    snow = "M-4-35L-19-8L-10-13L-4-2L2-14L13-5Z", "M34-5L28 5L33 3L37 10L39 4L42 6Z"
    _cut(svg, "M-61 36L-38-6L-30 3L-4-50L24-3L34-18L61 36Z", *snow)
    svg.line("M-46 47H46", WHITE, 6)
    svg.path(star(-38, -38, 12, 0.35, 4), WHITE)


def _ship(svg):
    svg.path("M3-50Q44-26 42 16H3Q14-16 3-50ZM-5-40Q-1-10-5 16H-44Q-20-6-5-40ZM-2-51V-63L19-57Z", WHITE)
    _cut(svg, "M-56 22H56Q48 36 36 42H-38Q-50 35-56 22Z", *(disc(x, 31, 3) for x in (-22, 0, 22)))
    svg.line("M-48 52Q-36 46-24 52T0 52T24 52T48 52", WHITE, 5)


def _oak(svg):
    leaf = "M0-61Q14-57 12-41Q30-52 30-37Q29-27 21-19Q46-28 43-11Q39 0 25 7Q44 8 35 20Q26 30 13 30Q11 40 3 41L5 60H0"
    veins = "M0-44L1.5-22L17-31L2-16V3L28-9L2 9V22L21 17L2 27L0 36"
    _cut(svg, whole(leaf), whole(veins))


def _owl(svg):
    body = "M0-41Q22-46 43-59Q45-44 39-36Q52-16 42 4Q46 42 0 60"
    eyes = [disc(x * side, -17, radius) for side in (1, -1) for x, radius in ((20, 16), (18, 8))]
    feathers = [whole(f"M0 {y}L{w} {y - 8}L0 {y + 6}") for y, w in ((22, 15), (33, 12), (44, 8))]
    _cut(svg, whole(body), *eyes, whole("M0-7L6 0L0 13"), *feathers, pair("M35 6Q20 18 19 43Q24 22 37 11Z"))


def _stag(svg):
    _cut(svg, whole("M0-5Q10-7 16 1Q21 18 12 36L9 53Q6 60 0 60"), pair("M6 17L15 11L13 21Z"), whole("M0 47H5L0 54"))
    svg.path(pair("M18 5Q30-6 44-2Q37 14 20 13Z"), WHITE)
    for _ in svg.both_sides():
        svg.line("M8-4Q12-17 28-21Q50-28 50-54M16-16Q8-26 11-38", WHITE, 5.5)
        svg.line("M29-22Q21-36 26-53M41-28Q35-40 39-48M38-25Q51-21 57-31", WHITE, 5.5)


def _trident(svg):
    svg.path(whole("M0-62L13-36L5-39V4Q28 4 28-14V-27L20-24L37-53Q41-30 38-10Q36 14 6 17V24H13V31H5V60H0"), WHITE)


def _horse(svg):
    head = ("M-26 57C-26 34-4 24-4 4Q-14 8-23 6L-35 18Q-42 21-45 15Q-55 13-53 2L-26-34L-21-41L-22-58L-8-45L-3-58L3-43"
            "C34-36 42 6 32 57Z")
    _cut(svg, head, "M-27-19L-15-27Q-15-18-27-19Z", disc(-44, 4, 2.6), "M4-18Q10-4-1 2Q4-6 4-18Z")
    mane = "M9-47Q30-52 44-38L36-37Q51-30 55-14L47-17Q57-4 55 13L49 7Q54 22 48 37L45 30Q45 44 38 54C46 8 40-32 9-47Z"
    svg.path(mane, WHITE)


def _compass(svg):
    for angle in range(0, 360, 90):
        with svg.at(turn=angle):
            _cut(svg, "M0-62L12-12L0 0L-12-12Z", "M0-46L7.5-13L0-6Z")
            svg.path("M15-22L35-35L22-15L15-15Z", WHITE)
            svg.line("M11-41A42 42 0 0 1 24-35M35-24A42 42 0 0 1 41-11", WHITE, 4)


SYMBOLS = [
    _ball, _star, _crown, _lion, _eagle, _wolf, _bull, _castle, _anchor, _bolt, _flame, _cup,
    _wreath, _swords, _lily, _sun, _peaks, _ship, _oak, _owl, _stag, _trident, _horse, _compass,
]


def draw():
    for index, symbol in enumerate(SYMBOLS, 1):
        with sprite("emblems", f"EmblemSB_{index}", 128) as svg:
            symbol(svg)
