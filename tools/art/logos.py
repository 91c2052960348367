"""The game's wordmark and icon, and the studio's logo."""

from ball import ball
from palette import GREEN, NAVY, SILVER, TEAL, WHITE
from svg import across, linear, sprite

BOWL = "H28V100H0V46H64Q70 46 70 40V30Q70 24 64 24H0Z"

# Advance and outline of each letter, 100 high.
WORDMARK = [
    (106, "M0 0H72Q98 0 98 26V44Q98 70 72 70" + BOWL),
    (105, "M0 0H72Q98 0 98 26V42Q98 62 79 67L101 100H68L49 70" + BOWL),
    (117, "M0 0H34L55 29L76 0H110L72 50L110 100H76L55 71L34 100H0L38 50Z"),
    (132, "M0 0H30L60 48L90 0H120V100H93V44L69 82H51L27 44V100H0Z"),
    (96, "M4 0H70Q96 0 96 26V36Q96 62 70 62H34Q28 62 28 68V76H96V100H0V64Q0 38 26 38H62Q68 38 68 31Q68 24 62 24H4Z"),
]

# Advance and centre line of each letter, 48 high.
STUDIO = [
    (64, "M0 48V0L38 48V0"),
    (74, "M0 24a24.5 24.5 0 1 0 49 0a24.5 24.5 0 1 0-49 0Z"),
    (54, "M0 48V0H19a13.5 13.5 0 0 1 0 27H0M18 27L34 48"),
    (52, "M0 0L21 48L42 0"),
    (66, "M0 48L21 0L42 48M7 34H35"),
    (53, "M0 0V48H30"),
    (32, "M32 0H0V48H32M0 24H27"),
]


def _letters(letters):
    x = 0
    for advance, data in letters:
        yield x, data
        x += advance


def _flying_ball(svg):
    """A ball at the head of a comet's tail."""
    with svg.at(turn=-32):
        tail = "M0-60A60 60 0 0 1 0 60Q-56 60-112 34Q-84 37-62 29Q-102 21-138 0Q-96 0-66-14Q-92-22-116-40Q-56-60 0-60Z"
        svg.path(tail, across(TEAL[2], GREEN[1], GREEN[0]))
        core = "M-14-48Q-46-46-78-38Q-58-30-44-18Q-62-6-92 3Q-66 12-42 16Q-50 30-70 41Q-40 49-14 48Z"
        svg.path(core, "#C9FFE0", opacity=0.55)
    svg.circle(0, 0, 53, NAVY)
    ball(svg, 0, 0, 50)


def _wordmark():
    with sprite("brand", "logo", 800, 200) as svg:
        with svg.at(-262, -8):
            _flying_ball(svg)
        with svg.at(-166, -62, lean=13):
            for x, data in _letters(WORDMARK):
                last = data == WORDMARK[-1][1]
                with svg.at(x + 3, 6):
                    svg.path(data, "#050A16", opacity=0.6)
                with svg.at(x):
                    svg.path(data, linear(*GREEN[:2], "#1FB565") if last else linear(WHITE, "#F2F5FA", "#AEBDDA"))
            svg.rect(0, 116, 448, 9, across((0, GREEN[1], 0), (0.7, GREEN[1], 1), (1, GREEN[0], 1)))
            for x in (460, 495, 530):
                svg.rect(x, 116, 26, 9, "#FFC222")


def _mark():
    with sprite("brand", "logo_mark", 256) as svg:
        svg.rect(-124, -124, 248, 248, linear("#24407A", NAVY), corner=54)
        svg.glow(10, -10, 118, "#4C9BFF", 0.6)
        svg.rect(-122, -122, 244, 244, corner=52, stroke=WHITE, width=3, opacity=0.14)
        with svg.at(26, -20, 1.12):
            _flying_ball(svg)


def _studio():
    with sprite("brand", "logo_studio", 480, 260) as svg:
        with svg.at(0, -42):
            svg.path("M-92 52L-44-30L0 52Z", linear(*SILVER[:2]))
            svg.path("M-44-30L0 52H-36Z", SILVER[2])
            svg.path("M92 52L44-30L0 52Z", linear(*TEAL[:2]))
            svg.path("M44-30L92 52H52Z", TEAL[2])
            svg.glow(0, -46, 40, TEAL[0], 0.5)
            svg.path("M0-78Q3-49 24-46Q3-43 0-10Q-3-43-24-46Q-3-49 0-78Z", WHITE)
        for x, data in _letters(STUDIO):
            with svg.at(x - 198, 52):
                svg.line(data, "#F2F5FA", 7)


def draw():
    _wordmark()
    _mark()
    _studio()
