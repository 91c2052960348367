"""The icons of the message box, and the white particles that effects tint."""

import props
from palette import BLUE, GOLD, GREEN, NAVY, RED, VIOLET, WHITE
from svg import sprite


def _medallion(svg, ramp):
    svg.circle(0, 0, 46, ramp[1], opacity=0.2)
    svg.circle(0, 0, 38, props.soft(ramp))


def _exclamation(svg, top, bottom, colour):
    svg.line(f"M0 {top}V{bottom - 15}", colour, 9)
    svg.circle(0, bottom, 5.4, colour)


def _question(svg, colour):
    svg.line("M-12-11Q-12-25 0-25Q13-25 13-12Q13-3 3 1Q0 3 0 9", colour, 9)
    svg.circle(0, 21, 5.4, colour)


def draw():
    with sprite("notices", "icon_warning", 96) as svg:
        _medallion(svg, RED)
        _exclamation(svg, -19, 19, WHITE)
    with sprite("notices", "icon_caution", 96) as svg:
        triangle = "M0-31L34 28H-34Z"
        svg.line(triangle, GOLD[1], 26, opacity=0.2)
        svg.path("M-6-33Q0-42 6-33L39 24Q43 34 33 34H-33Q-43 34-39 24Z", props.soft(GOLD))
        _exclamation(svg, -13, 22, NAVY)
    with sprite("notices", "icon_confirm", 96) as svg:
        # It asks a question: OK or cancel.
        _medallion(svg, GREEN)
        _question(svg, WHITE)
    with sprite("notices", "icon_update", 96) as svg:
        _medallion(svg, BLUE)
        svg.line("M0-21V7M-13-4L0 9L13-4M-16 21H16", WHITE, 7.5)
    with sprite("notices", "Icon_Item_Association_Mail", 96) as svg:
        props.envelope(svg, GOLD, VIOLET)

    with sprite("effects", "glow", 128) as svg:
        svg.glow(0, 0, 64, WHITE)
    with sprite("effects", "spark", 64) as svg:
        svg.glow(0, 0, 24, WHITE, 0.8)
        props.sparkle(svg, 0, 0, 31)
        with svg.at(turn=45):
            props.sparkle(svg, 0, 0, 15, opacity=0.7)
