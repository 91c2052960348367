"""Mode icons, league badges, tournament cups, season medals and buff icons."""

import props
from ball import ball
from geometry import pair, whole
from palette import BLUE, BRONZE, GOLD, GREEN, ORANGE, RED, SILVER, SLATE, TEAL, VIOLET, WHITE
from props import cut_star, deep, soft
from svg import linear, polar, sprite, star

# Field and rim of the leagues, from the lowest.
LEAGUES = [(SLATE, BRONZE), (GREEN, BRONZE), (TEAL, SILVER), (BLUE, SILVER), (RED, GOLD), (BLUE, GOLD), (VIOLET, GOLD)]
WORLD_LEAGUE, MASTER_LEAGUE = 6, 7
FEATHERS = ["M26-22Q46-22 61-38Q62-14 30-4Z", "M26-6Q44-6 59-16Q56 6 26 11Z", "M22 9Q38 11 52 5Q46 24 16 25Z"]


def _match_icons():
    def arcade(svg):
        with svg.at(13, -12):
            props.comet(svg)

    def national(svg):
        with svg.at(-3, -3):
            props.globe(svg)
        ball(svg, 26, 26, 18)

    for number, icon in {1: arcade, 2: props.league_crest, 3: props.cup, 4: props.podium, 6: national}.items():
        with sprite("modes", f"icon_match{number}", 96) as svg:
            icon(svg)


def _league(svg, league, field, rim):
    with svg.at(0, 10):
        for feather in reversed(FEATHERS[: (league + 1) // 2] if league > 2 else []):
            svg.path(pair(feather), linear(*rim))
        with svg.at(scale=1.14):
            props.shield(svg, field, rim)
        if league == WORLD_LEAGUE:
            with svg.at(0, -2, 0.62):
                svg.circle(0, 0, 43, GOLD[0])
                props.globe(svg)
        elif league == MASTER_LEAGUE:
            cut_star(svg, 0, 0, 29)
        else:
            ball(svg, 0, -2, 22)
    if league >= WORLD_LEAGUE:
        svg.path(whole("M0-61L9-45L24-55L19-33Q9-35 0-39"), props.metal(GOLD))
        svg.circle(0, -46, 3, RED[1])
        return
    for i in range(league):
        cut_star(svg, *polar(100, (i - (league - 1) / 2) * 10.5, 0, 49), 9, rim)


def _medal(svg, count):
    ramp = (BRONZE, SILVER, GOLD)[(count - 1) // 2]
    svg.path(pair("M2 14L20 8L31 40L19 37L12 46Z"), deep(RED if count % 2 else BLUE))
    svg.path(star(0, -8, 38, 0.88, 16), linear(*ramp))
    svg.circle(0, -8, 28, deep(SLATE), stroke=ramp[2], width=1.5)
    for i in range(count):
        reach, radius = (0, 20) if count == 1 else (11 + count, 14 - count)
        cut_star(svg, *polar(reach, (i + 0.5 * (count % 2 == 0)) * 360 / count, 0, -8), radius, ramp)


def _stadium(svg):
    svg.path("M-30 4V16A30 11 0 0 0 30 16V4Z", props.metal(SILVER))
    svg.ellipse(0, 4, 30, 11, WHITE)
    svg.ellipse(0, 5, 21, 6.5, GREEN[2])
    for x in (-22, 22):
        svg.line(f"M{x}-3V-20", WHITE, 3)
        svg.rect(x - 7, -27, 14, 9, GOLD[0], corner=2)


def _cone(svg):
    svg.path("M-5-28H5L19 21H-19Z", WHITE)
    svg.path("M-9-14H9L11.6-5H-11.6ZM-14 4H14L16.6 13H-16.6Z", ORANGE[2])
    svg.rect(-27, 20, 54, 7, WHITE, corner=3)


def _ticket(svg):
    with svg.at(turn=-22):
        svg.path("M-30-17H30V-6A6 6 0 0 0 30 6V17H-30V6A6 6 0 0 0-30-6Z", WHITE)
        svg.path(star(-6, 0, 11), TEAL[2])
        svg.line("M13-12V-8M13-2V2M13 8V12", TEAL[2], 2.5)


def _hall(svg):
    svg.path("M0-29L29-12H-29Z", WHITE)
    svg.line("M-19-5V16M-6.3-5V16M6.3-5V16M19-5V16M-26 24H26", WHITE, 6)


def _office(svg):
    svg.line("M-10-15V-23H10V-15", WHITE, 4)
    svg.rect(-28, -15, 56, 39, WHITE, corner=5)
    svg.line("M-27 0Q0 10 27 0", BLUE[2], 2.5)
    svg.rect(-5, 0, 10, 11, GOLD[1], corner=2)


def _boost(svg):
    svg.line("M-18-2L0-20L18-2M-18 20L0 2L18 20", WHITE, 9)


BUFFS = {
    "buff_asso1": (GREEN, _stadium),
    "buff_asso2": (ORANGE, _cone),
    "buff_asso3": (TEAL, _ticket),
    "buff_asso4": (VIOLET, _hall),
    "buff_asso5": (BLUE, _office),
    "buff_event1": (GOLD, _boost),
    "buff_event2": (RED, _boost),
    "buff_event3": (BLUE, _boost),
}


def draw():
    _match_icons()
    for league, (field, rim) in enumerate(LEAGUES, 1):
        with sprite("badges", f"league{league}", 128) as svg:
            _league(svg, league, field, rim)
    for kind, (ramp, leaves) in enumerate(((BRONZE, GREEN), (SILVER, BLUE), (GOLD, GOLD)), 1):
        with sprite("badges", f"tournament{kind}", 128) as svg:
            props.wreath(svg, 2, 1, leaves)
            with svg.at(0, -6, 1.12):
                props.cup(svg, ramp)
    for count in range(1, 7):
        with sprite("badges", f"Icon_Badge{count}", 96) as svg:
            _medal(svg, count)
    for name, (ramp, picture) in BUFFS.items():
        with sprite("buffs", name, 96) as svg:
            svg.rect(-42, -42, 84, 84, deep(ramp), corner=20, stroke=soft(ramp), width=3)
            picture(svg)
