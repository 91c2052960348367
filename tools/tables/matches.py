"""The opponents that the game builds by itself, and what beating them earns."""

import random

from nations import NATIONS
from players import ATTACK, TECHNIQUE
from table import numbered, round_to, write

# The line-up templates of the national teams, by formation number: the shape, and the slots of the starters.
FORMATIONS = [
    ("4F4F2", (0, 1, 2, 4, 5, 11, 12, 14, 15, 22, 24)),
    ("4F2F4", (0, 1, 2, 4, 5, 12, 14, 16, 22, 24, 20)),
    ("4F3F3", (0, 1, 2, 4, 5, 12, 13, 14, 22, 23, 24)),
    ("5F3F2", (0, 1, 2, 3, 4, 5, 12, 13, 14, 22, 24)),
    ("3F4F3", (0, 2, 3, 4, 16, 12, 14, 20, 22, 23, 24)),
    ("3F5F2", (0, 2, 3, 4, 16, 7, 18, 9, 20, 22, 24)),
    ("4F5F1", (0, 1, 2, 4, 5, 16, 12, 8, 14, 20, 23)),
    ("5F4F1", (0, 1, 2, 3, 4, 5, 16, 12, 14, 20, 23)),
    ("4F3F1F2", (0, 1, 2, 4, 5, 11, 13, 15, 18, 22, 24)),
    ("4F2F3F1", (0, 1, 2, 4, 5, 12, 14, 16, 18, 20, 23)),
]
POSITIONS = ["GK", "DF", "MF", "ST"]
BENCH = list(zip(range(26, 33), ["GK", "DF", "DF", "MF", "MF", "ST", "ST"]))
STAGES = [1000 * tab + number for tab in (1, 2, 3) for number in range(1, 51)]

# What a win may earn, in the game's order of reward slots: the item, the difficulty (0 to 1) from which and
# up to which it is offered, and its count.
REWARDS = [
    (1001, 0, 0.4, 5),
    (2001, 0, 0.7, 3),
    (3001, 0.15, 1, 2),
    (104, 0, 1, 1),
    (122, 0.3, 1, 1),
    (123, 0.2, 1, 1),
    (50004, 0, 1, 1),
    (50006, 0.1, 1, 1),
    (103, 0.05, 1, 1),
    (201, 0, 1, 1),
    (204, 0, 1, 2),
    (4001, 0.35, 1, 1),
    (5001, 0.67, 1, 1),
]


def places(formation):
    """The slot of each of the 18, and the position that suits it."""
    suited = ["GK"] + ["DF"] * 5 + ["MF"] * 15 + ["ST"] * 5
    return [(slot, suited[slot]) for slot in FORMATIONS[formation][1]] + BENCH


def take(queue, position):
    """Removes and returns the first player of that position."""
    player = next(player for player in queue if player.position == position)
    queue.remove(player)
    return player


def national_team(nation, players, nation_names):
    rng = random.Random(f"team {nation.id}")
    formation = rng.randrange(len(FORMATIONS))
    queue = sorted((player for player in players if player.nation == nation), key=lambda player: -player.total)
    squad = [take(queue, position) for _, position in places(formation)]
    measures = (lambda p: p.age, lambda p: p.ability(ATTACK), lambda p: p.ability(TECHNIQUE))
    roles = [squad.index(max(squad[1:11], key=measure)) for measure in measures]
    korean, english = nation_names[nation.id]
    tactics = [formation, rng.randint(1, 4), rng.randint(1, 4), nation.kit]
    licences = [player.licence for player in squad]
    # The base stat of its footballers: the weakest nations play with a handicap, as the first arcade stages do,
    # so that a new club can beat them at their first level.
    level = 3 * nation.stars - 7
    return [english, korean, nation.code, level, *tactics, *licences, *roles, nation.id % 5 + 1]


def arcade_teams(players):
    """Ten teams of the weakest players, one for each formation. The weakest team so far always picks last, which
    keeps them level, so that the stage alone sets the difficulty."""
    queue = sorted(players, key=lambda player: player.total)
    teams = [[] for _ in FORMATIONS]
    for index in range(18):
        for team in sorted(range(len(teams)), key=lambda t: -sum(player.total for player in teams[t])):
            teams[team].append(take(queue, places(team)[index][1]))
    for team, squad in enumerate(teams):
        for index, (player, (slot, position)) in enumerate(zip(squad, places(team))):
            yield [team, index, slot, POSITIONS.index(position), player.licence, player.name.english]


def arcade_stage(index, stage):
    bonus = index // 6 - 2  # the first stages are played with a handicap
    if index == 0:
        bonus -= 3  # the first of all is a new club's first match, which it should win
    seed = max(0, bonus // 3)
    return [stage, FORMATIONS[stage % 10][0], bonus - seed, seed, seed]


def reward_row(id, title, difficulty, per_level=0):
    sp = 1500 + 7500 * difficulty
    counts = [count if low <= difficulty <= high else 0 for _, low, high, count in REWARDS]
    growth = [per_level if counts[0] else 0] + [0] * (len(REWARDS) - 1)
    return [id, title, round_to(sp * 0.8, 50), round_to(sp * 1.2, 50), 0, *counts, *growth]


def write_tables(players, nation_names):
    header = "Team Nation Code Level Formation Attack Defence Kit".split() + numbered("Player", 18)
    header += "Captain Striker PlayMaker GainedStat".split()
    write("AMatch", header, (national_team(nation, players, nation_names) for nation in NATIONS))

    write("Arcade_Player", "Team Index Slot Position Licence Name".split(), arcade_teams(players))
    write("Arcade", "ID Formation BaseStat SeedMin SeedMax".split(), (arcade_stage(*s) for s in enumerate(STAGES)))

    rewards = [reward_row(stage, "Arcade", index / (len(STAGES) - 1)) for index, stage in enumerate(STAGES)]
    rewards += [reward_row(n.id * 10000, nation_names[n.id][1], 0.14 * n.stars, per_level=1) for n in NATIONS]
    columns = [f"{kind}{item}" for kind in ("Count", "PerLevel") for item, *_ in REWARDS]
    write("MatchReward", ["ID", "Name", "SPMin", "SPMax", "Unused", *columns], rewards)
