"""The footballers, all fictional: the tables Player and PlayerName."""

import random
from dataclasses import dataclass
from pathlib import Path
from typing import NamedTuple

from nations import NATIONS, Nation
from table import numbered, write

ATTACK, DEFENCE, TECHNIQUE, PHYSICAL, GOALKEEPING = range(5)
LEFT_FOOT, RIGHT_FOOT, BOTH_FEET = 1, 2, 3
FAMILY_NAME_FIRST = {"korean", "chinese"}


class Role(NamedTuple):
    numbers: tuple  # one player of each nation wears each
    height: int
    leaning: tuple  # how far each group of stats lies from his quality; None for the group he has no use for


ROLES = {
    "DF": Role((3, 2, 4, 5, 13, 15, 22), 185, (-4.5, 4, -1.5, 2, None)),
    "MF": Role((6, 8, 10, 7, 14, 16, 18), 178, (-0.5, -2.5, 4, -1, None)),
    "ST": Role((9, 11, 17, 19, 20), 181, (4, -4.5, 0, 0.5, None)),
    "GK": Role((1, 12, 21), 190, (-5, None, -1, 1.5, 4.5)),
}


class Name(NamedTuple):
    korean: str
    korean_short: str
    english: str
    english_short: str


@dataclass
class Player:
    licence: int
    name: Name
    nation: Nation
    position: str
    number: int
    height: int
    weight: int
    age: int
    foot: int
    stats: list

    def ability(self, group):
        return sum(self.stats[6 * group : 6 * group + 6]) / 6

    @property
    def total(self):
        return sum(self.stats)


def read_cultures():
    """For each culture, its given names and its family names as (Latin, Hangul) pairs."""
    text = Path(__file__).with_name("names.txt").read_text(encoding="utf-8")
    blocks = (block.splitlines() for block in text.split("\n\n")[1:])
    return {title: [[tuple(pair.split("=")) for pair in row.split()] for row in rows] for title, *rows in blocks}


def join_name(culture, given, family):
    if culture in FAMILY_NAME_FIRST:
        korean = family[1] + given[1]
        return Name(korean, korean, f"{family[0]} {given[0]}", f"{family[0]} {given[0][0]}.")
    order = (family, given) if culture == "japanese" else (given, family)
    return Name(f"{order[0][1]} {order[1][1]}", family[1], f"{given[0]} {family[0]}", family[0])


def fresh_names(rng, culture, pools, taken):
    """Names that nobody has yet, each with another family name. Looks are found by name, so none may repeat."""
    given_names, family_names = pools
    for family in rng.sample(family_names, len(family_names)):
        choices = (join_name(culture, given, family) for given in given_names)
        name = rng.choice([choice for choice in choices if choice not in taken])
        taken.add(name)
        yield name


def roll_stats(rng, quality, role):
    stats = []
    for leaning in role.leaning:
        if leaning is None:
            stats += [rng.randint(2, 4) for _ in range(6)]
        else:
            level = quality + leaning + rng.gauss(0, 0.9)
            stats += [max(4, round(rng.gauss(level, 1.6))) for _ in range(6)]
    return stats


def make_squad(nation, cultures, taken):
    rng = random.Random(f"squad {nation.id}")
    names = fresh_names(rng, nation.culture, cultures[nation.culture], taken)
    for position, role in ROLES.items():
        qualities = sorted((rng.gauss(10.7 + 1.1 * nation.stars, 1.4) for _ in role.numbers), reverse=True)
        for number, quality in zip(role.numbers, qualities):
            height = round(rng.gauss(role.height, 4.5))
            yield Player(
                licence=10000 + 100 * nation.id + number,
                name=next(names),
                nation=nation,
                position=position,
                number=number,
                height=height,
                weight=round(rng.gauss(23.1, 0.9) * (height / 100) ** 2),
                age=round(rng.triangular(18, 36, 26)),
                foot=rng.choices((LEFT_FOOT, RIGHT_FOOT, BOTH_FEET), (22, 66, 12))[0],
                stats=roll_stats(rng, quality, role),
            )


def make_players():
    cultures, taken = read_cultures(), set()
    players = [player for nation in NATIONS for player in make_squad(nation, cultures, taken)]
    return sorted(players, key=lambda player: player.licence)


def player_row(player, nation_names):
    guard = GOALKEEPING if player.position == "GK" else DEFENCE
    averages = [round(player.ability(group), 1) for group in (ATTACK, guard, TECHNIQUE, PHYSICAL)]
    identity = [player.licence, player.name.english, 0, nation_names[player.nation.id][0], player.number]
    return [*identity, player.height, player.weight, player.age, player.position, player.foot, *averages, *player.stats]


def write_tables(players, nation_names):
    header = "Licence Name Retire Nation No Height Weight Age Position Foot Attack Defence Technique Physical".split()
    header += [title for group in ("Att", "Def", "Tec", "Phy", "GK") for title in numbered(group, 6)]
    write("Player", header, (player_row(player, nation_names) for player in players))

    teams = [[id, korean, korean, english, english] for id, (korean, english) in nation_names.items()]
    people = [[player.licence, *player.name] for player in players]
    write("PlayerName", "ID KoreanFull KoreanDisplay EnglishFull EnglishDisplay".split(), teams + people)
