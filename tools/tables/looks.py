"""How the footballers look: the tables PlayerCustomize and MorphInfo."""

import random

from table import ASSETS, line, write

MORPH_COUNT = 425
SMILE = "eCTRLHappy"

# Each slider takes two slots: the first for more of it, and the next, which has no row, for less.
SLIDERS = {
    ("Head", "Skull"): ["HeadWidth", "HeadLength", "ForeheadHeight"],
    ("Head", "Jaw"): ["JawWidth", "ChinLength", "ChinDepth", "CheekFullness"],
    ("Head", "Eyes"): ["EyeSize", "EyeSpacing", "BrowHeight", "BrowDepth"],
    ("Head", "Nose"): ["NoseWidth", "NoseLength", "NoseDepth"],
    ("Head", "Mouth"): ["MouthWidth", "LipFullness"],
    ("Head", "Ears"): ["EarSize"],
    ("Body", "Torso"): ["NeckWidth", "ShoulderWidth", "ChestDepth", "WaistWidth"],
    ("Body", "Limbs"): ["ArmMuscle", "ThighMuscle", "CalfMuscle"],
}
MORPHS = [(part, area, name) for (part, area), names in SLIDERS.items() for name in names]

SKINS = ["F6D3BC", "EDC0A0", "E2AE85", "CF9868", "B27A4E", "8D5A36", "6B4228", "4E301E"]
HAIR_COLOURS = ["16120F", "2E2018", "553823", "86592F", "C9A25C", "A2481F"]

# The odds of each skin, and of each hair colour for those with one of the three lightest skins.
COMPLEXIONS = {
    "north": ((9, 8, 2, 0, 0, 1, 1, 0), (1, 3, 5, 4, 5, 1)),
    "south": ((2, 7, 7, 2, 0, 0, 0, 0), (6, 7, 4, 1, 1, 0)),
    "mixed": ((4, 5, 3, 2, 2, 3, 2, 1), (3, 5, 4, 2, 2, 1)),
    "latin": ((0, 3, 6, 6, 3, 1, 1, 0), (8, 4, 1, 0, 0, 0)),
    "desert": ((0, 2, 6, 7, 3, 1, 0, 0), (8, 3, 0, 0, 0, 0)),
    "east": ((3, 8, 4, 0, 0, 0, 0, 0), (12, 4, 2, 1, 0, 0)),
    "island": ((0, 0, 3, 7, 4, 0, 0, 0), (9, 2, 0, 0, 0, 0)),
    "west_african": ((0, 0, 0, 0, 0, 3, 6, 5), (1, 0, 0, 0, 0, 0)),
}
STRAIGHT_HAIR = {"Crop": 6, "SidePart": 5, "Quiff": 5, "Buzz": 3, "Curls": 2, "Long": 2, "Bun": 1, "Mohawk": 1, "": 1}
COILED_HAIR = {"Buzz": 7, "Crop": 4, "Curls": 4, "Afro": 3, "Mohawk": 2, "Bun": 1, "": 2}
FACE_COUNT = 4
BEARD_ODDS = (11, 5, 1, 2, 3)  # none, stubble, moustache, goatee, full


def spaced(name):
    return "".join(f" {letter}" if letter.isupper() else letter for letter in name).strip()


def morph_rows():
    for index, (part, area, name) in enumerate(MORPHS):
        yield [2 * index, part, area, name, spaced(name), 1, 1, 0, 100, 0]
    smile = 2 * len(MORPHS)
    yield [smile, "Head", "Expression", SMILE, "Smile", 0, 0, 0, 100, 0]
    for slot in range(smile + 1, MORPH_COUNT):
        yield [slot, "Spare", "", f"Spare{slot}", "", 0, 0, 0, 100, 0]


def roll_morphs(rng):
    """Four features of the head and two of the body: every morph in use slows the dressing of a model."""
    weights = [""] * MORPH_COUNT
    for part, count in (("Head", 4), ("Body", 2)):
        for index in rng.sample([i for i, morph in enumerate(MORPHS) if morph[0] == part], count):
            weights[2 * index + rng.randrange(2)] = rng.randrange(20, 85, 5)
    return weights


def look_row(player):
    rng = random.Random(f"look {player.licence}")
    skin_odds, colour_odds = COMPLEXIONS[player.nation.complexion]
    skin = rng.choices(range(len(SKINS)), skin_odds)[0]
    colour = rng.choices(HAIR_COLOURS, colour_odds)[0] if skin < 3 else HAIR_COLOURS[0]
    styles = COILED_HAIR if skin >= 5 else STRAIGHT_HAIR
    hair = rng.choices(list(styles), list(styles.values()))[0]
    shaven = player.age < 22 or (player.nation.complexion == "east" and rng.random() < 0.7)
    beard = 0 if shaven else rng.choices(range(len(BEARD_ODDS)), BEARD_ODDS)[0]
    body = [rng.randrange(FACE_COUNT), f"#{SKINS[skin]}FF"]
    return [player.licence, player.name.english, *body, hair, f"#{colour}FF", 0.3, 0.15, beard, *roll_morphs(rng)]


def write_tables(players):
    write("MorphInfo", "ID Category1 Category2 Name Title Use BothSides Reverse Max JCT".split(), morph_rows())

    # The game's look editor rewrites this table, and what it wrote is kept: delete the file to roll the looks
    # again. It is written as the editor would write it.
    looks = ASSETS / "tables" / "PlayerCustomize.txt"
    if looks.exists():
        print(f"{looks.name} is kept: the look editor may have changed it")
        return
    header = ["ID", "Name", "Body", "Body Option", "Hair", "Hair Option", "Hair Option2", "Hair Option3", "ETC"]
    text = "".join(line(row) + "\r\n" for row in [header, *map(look_row, players)])
    looks.write_bytes(("\ufeff" + text).encode("utf-16-le"))
