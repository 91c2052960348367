"""The curves along which players, buildings and associations grow, and the card collections."""

from table import numbered, round_to, write

GP, SP, EXP_CARD, PLAYER_CARD_C, PLAYER_CARD_S = 1, 2, 104, 2002, 5002

# For each group of stats, the position that it is collected from and a nation for each step below.
COLLECTIONS = [
    (("ST",), (15, 21, 32, 47, 23, 22)),
    (("DF",), (9, 41, 40, 24, 42, 30)),
    (("MF",), (14, 6, 25, 35, 33, 31)),
    (("DF", "MF", "ST"), (44, 1, 18, 20, 38, 34)),
    (("GK",), (62, 17, 3, 36, 13, 26)),
]
# The ability asked for, the number of players, and the reward: an item and its count, or a bonus for the club.
COLLECTION_STEPS = [
    (15, 3, GP, 50, 0),
    (20, 3, 0, 0, 1),
    (25, 4, GP, 200, 0),
    (30, 4, 0, 0, 1),
    (35, 5, PLAYER_CARD_S, 1, 0),
    (40, 5, 0, 0, 2),
]


def collection_rows(players):
    """A licence belongs to one collection only, since registering it uses the card up."""
    taken = set()
    for group, (positions, nations) in enumerate(COLLECTIONS):
        for step, (nation, (ability, size, *reward)) in enumerate(zip(nations, COLLECTION_STEPS)):
            fitting = [
                player
                for player in players
                if player.nation.id == nation and player.position in positions and player.licence not in taken
            ]
            best = sorted(fitting, key=lambda player: -player.ability(group))[:size]
            taken.update(player.licence for player in best)
            licences = [player.licence for player in best] + [0] * (5 - len(best))
            yield [100 * (group + 1) + step + 1, group + 1, group + 1, ability, len(best), *licences, *reward]


def potential_rows():
    total = 0
    for level in range(1, 51):
        total += 8 + 2 * level + level**2 // 25
        yield [level, total, round_to(800 * level + 30 * level**2, 500), 1 + level // 5]


def exchange_row(ability):
    price = round_to(10 + 2.5 * (ability - 26) ** 1.5, 5)
    return [ability, price, round_to(price * 1.2, 5)]


def building_row(level):
    """The cost of a level, then (minutes between rewards, first parameter, second parameter) for each building."""
    cost = [round(level**1.7), round_to(1500 * level**1.3, 500), level // 3]
    office = (0, GP, 10 + 2 * level)
    stadium = (240, SP, 1500 + 500 * level)
    sponsors = (0, 150 * level, 0)
    ground = (0, level, 0)
    scouting = (1440 - 20 * level, PLAYER_CARD_C, 1)
    academy = (480, EXP_CARD, 1 + level // 4)
    shop = (720, GP, 4 + level)
    return [level, *cost, *office, *stadium, *sponsors, *ground, *scouting, *academy, *shop]


def write_tables(players):
    header = "ID AbilityKey Group Ability Players".split() + numbered("Licence", 5) + "Item Count Stats".split()
    write("Collection", header, collection_rows(players))
    write("Potential", "Level StackedExp SP Items".split(), potential_rows())
    write("Exchange", "Ability Sell Buy".split(), map(exchange_row, range(26, 121)))

    buildings = ("Office", "Stadium", "Sponsors", "Ground", "Scouting", "Academy", "Shop")
    columns = [building + column for building in buildings for column in ("Tick", "Param1", "Param2")]
    write("Building", ["Level", "Minutes", "SP", "Permits", *columns], map(building_row, range(1, 51)))

    buffs, weights = numbered("Buff", 5), (10, 10, 8, 12, 15)
    write("AssociationLevel", "Level Contribution Members".split(), ([n, 500 * n**2, 19 + n] for n in range(1, 32)))
    write("AssociationBuildingLevel", ["Level", *buffs], ([n, *(w * n * (n + 9) for w in weights)] for n in range(1, 61)))
    write("AssociationBuildingBuffFund", ["Clubs", *buffs], ([n, *(w * n for w in weights)] for n in range(1, 51)))
