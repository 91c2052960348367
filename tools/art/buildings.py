"""The pictures of the club's seven buildings: each stands on a lawn under a night sky, in its own colour."""

from palette import BLUE, GOLD, GREEN, NAVY, ORANGE, RED, SILVER, TEAL, VIOLET, WHITE
from svg import linear, mix, radial, sprite

SIZE = 128


def _ground(svg, ramp):
    light, middle, dark = ramp
    svg.rect(-64, -64, 128, 128, linear(mix(dark, NAVY, 0.7), mix(middle, NAVY, 0.55)), corner=16)
    svg.glow(0, -6, 70, light, 0.35)
    svg.ellipse(0, 44, 60, 14, linear(GREEN[1], GREEN[2]))
    svg.ellipse(0, 42, 54, 10, GREEN[1], opacity=0.6)


def _windows(svg, x0, y0, columns, rows, step=10, colour=GOLD[0]):
    for c in range(columns):
        for r in range(rows):
            svg.rect(x0 + c * step, y0 + r * step, 5, 6, colour, opacity=0.9)


def office(svg):
    """A tower of offices with a flag."""
    svg.rect(-24, -38, 48, 80, linear(SILVER[0], SILVER[2]), corner=3)
    svg.rect(-32, 8, 64, 34, linear(SILVER[1], SILVER[2]), corner=3)
    _windows(svg, -17, -30, 4, 3)
    _windows(svg, -25, 14, 6, 2)
    svg.rect(-6, 28, 12, 14, NAVY)
    svg.line("M0-38V-54", WHITE, 2)
    svg.path("M0-54L16-49L0-44Z", RED[1])


def stadium(svg):
    """A bowl with four floodlights."""
    svg.path("M-50 10Q0-14 50 10V34Q0 50-50 34Z", linear(BLUE[0], BLUE[2]))
    svg.path("M-38 14Q0 0 38 14V26Q0 38-38 26Z", GREEN[1])
    svg.line("M-30 20H30", WHITE, 1.5, opacity=0.8)
    for x in (-44, 44):
        svg.line(f"M{x} 12V-30", SILVER[1], 3)
        svg.rect(x - 8, -38, 16, 9, GOLD[0], corner=2)
        svg.glow(x, -34, 22, GOLD[0], 0.6)


def lounge(svg):
    """A glass pavilion with a star above its door."""
    svg.path("M-44 40V0L0-26L44 0V40Z", linear(GOLD[0], GOLD[2]))
    svg.path("M-34 40V6L0-14L34 6V40Z", linear(mix(TEAL[0], WHITE, 0.3), TEAL[2]), opacity=0.9)
    for x in (-17, 0, 17):
        svg.line(f"M{x} 40V{-8 if x == 0 else 0}", WHITE, 1.5, opacity=0.6)
    svg.path("M0-46L4-38L13-37L6-31L8-22L0-27L-8-22L-6-31L-13-37L-4-38Z", GOLD[1])


def ground(svg):
    """A training pitch with cones and a goal."""
    svg.path("M-52 38L-36-6H36L52 38Z", linear(GREEN[0], GREEN[2]))
    svg.line("M-44 16H44M0-6V38", WHITE, 1.5, opacity=0.7)
    svg.ellipse(0, 16, 10, 5, "none", stroke=WHITE, width=1.5, opacity=0.7)
    svg.line("M-16-6V-24H16V-6", WHITE, 3)
    for x in (-30, -10, 10, 30):
        svg.path(f"M{x - 4} 32L{x} 22L{x + 4} 32Z", ORANGE[1])


def scouting(svg):
    """An observatory turning its telescope to the pitch."""
    svg.rect(-30, 0, 60, 40, linear(VIOLET[0], VIOLET[2]), corner=3)
    svg.path("M-30 2A30 30 0 0 1 30 2Z", linear(SILVER[0], SILVER[2]))
    svg.line("M6-14L34-40", NAVY, 9)
    svg.line("M6-14L34-40", SILVER[0], 5)
    svg.circle(0, 18, 8, GOLD[0], opacity=0.9)
    _windows(svg, -24, 26, 2, 1, colour=GOLD[0])
    _windows(svg, 15, 26, 2, 1, colour=GOLD[0])


def academy(svg):
    """A school house with a mortarboard roof and a ball."""
    svg.rect(-38, -6, 76, 46, linear(RED[0], RED[2]), corner=3)
    svg.path("M-46-6L0-36L46-6Z", linear(NAVY, mix(NAVY, BLUE[1], 0.4)))
    svg.line("M30-16V4", GOLD[1], 2)
    svg.circle(30, 6, 3, GOLD[1])
    _windows(svg, -30, 4, 3, 2, step=11)
    _windows(svg, 8, 4, 2, 2, step=11)
    svg.rect(-6, 24, 12, 16, NAVY)
    svg.circle(-34, 36, 8, WHITE)
    svg.path("M-34 31L-30 34L-32 39H-36L-38 34Z", NAVY)


def shop(svg):
    """A shop front with a striped awning and a shirt in the window."""
    svg.rect(-40, -20, 80, 60, linear(TEAL[0], TEAL[2]), corner=3)
    for i in range(8):
        svg.path(f"M{-44 + i * 11}-22H{-33 + i * 11}V-8Q{-38.5 + i * 11}-2 {-44 + i * 11}-8Z",
                 RED[1] if i % 2 == 0 else WHITE)
    svg.rect(-32, 2, 34, 28, radial(GOLD[0], GOLD[1]), corner=2)
    svg.path("M-22 8L-18 5H-12L-8 8L-5 13L-9 15V26H-21V15L-25 13Z", BLUE[1])
    svg.rect(10, 4, 16, 36, NAVY, corner=2)
    svg.circle(22, 22, 1.5, GOLD[0])


DRAWINGS = [(office, SILVER), (stadium, BLUE), (lounge, GOLD), (ground, GREEN), (scouting, VIOLET),
            (academy, RED), (shop, TEAL)]


def draw():
    for number, (drawing, ramp) in enumerate(DRAWINGS, start=1):
        with sprite("buildings", f"building{number}", SIZE) as svg:
            _ground(svg, ramp)
            drawing(svg)


if __name__ == "__main__":
    draw()
