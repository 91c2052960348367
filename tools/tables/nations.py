"""The nations that have footballers, and their flags."""

from typing import NamedTuple

from table import ASSETS

FLAGS = "/usr/share/iso-flags-png-320x240"


class Nation(NamedTuple):
    id: int  # the key of its "nation" string; the language list relies on some of these
    code: str
    culture: str  # in names.txt
    complexion: str  # in looks.py
    stars: int  # 1 to 5
    kit: int


NATIONS = [
    Nation(1, "KR", "korean", "east", 3, 23),
    Nation(2, "CN", "chinese", "east", 1, 90),
    Nation(3, "AU", "english", "north", 2, 6),
    Nation(6, "JP", "japanese", "east", 3, 30),
    Nation(9, "IR", "persian", "desert", 2, 4),
    Nation(13, "MA", "arabic", "desert", 3, 5),
    Nation(14, "EG", "arabic", "desert", 2, 1),
    Nation(15, "NG", "nigerian", "west_african", 2, 16),
    Nation(16, "GH", "ghanaian", "west_african", 1, 15),
    Nation(17, "TR", "turkish", "south", 2, 90),
    Nation(18, "SN", "senegalese", "west_african", 3, 3),
    Nation(20, "US", "english", "mixed", 3, 14),
    Nation(21, "MX", "spanish", "latin", 3, 24),
    Nation(22, "BR", "portuguese", "mixed", 5, 6),
    Nation(23, "AR", "spanish", "south", 5, 21),
    Nation(24, "UY", "spanish", "south", 4, 11),
    Nation(25, "CO", "spanish", "latin", 3, 6),
    Nation(26, "CL", "spanish", "latin", 2, 90),
    Nation(30, "DE", "german", "north", 5, 10),
    Nation(31, "ES", "spanish", "south", 5, 31),
    Nation(32, "NL", "dutch", "north", 4, 9),
    Nation(33, "BE", "french", "north", 4, 23),
    Nation(34, "FR", "french", "mixed", 5, 8),
    Nation(35, "HR", "balkan", "north", 4, 12),
    Nation(36, "DK", "nordic", "north", 3, 90),
    Nation(37, "SE", "nordic", "north", 2, 6),
    Nation(38, "UK", "english", "mixed", 4, 19),
    Nation(40, "CH", "german", "north", 3, 90),
    Nation(41, "PL", "polish", "north", 2, 4),
    Nation(42, "IT", "italian", "south", 4, 30),
    Nation(43, "AT", "german", "north", 2, 1),
    Nation(44, "NO", "nordic", "north", 2, 14),
    Nation(45, "RS", "balkan", "south", 1, 7),
    Nation(47, "PT", "portuguese", "south", 4, 31),
    Nation(62, "ID", "indonesian", "island", 1, 90),
    Nation(98, "SA", "arabic", "desert", 1, 16),
]


def read_names():
    """The Korean and English name of each nation, by id, from the string table."""
    text = (ASSETS / "tables" / "String_PRXM2.txt").read_text(encoding="utf-8")
    rows = (row.split("\t") for row in text.splitlines())
    return {int(row[1]): (row[2], row[3]) for row in rows if row[0] == "nation"}


def write_flags():
    """Each flag as a tile, as a disc, and under the bare number by which the infinity map asks for it."""
    tile, disc = 'crop="26 26 268 188"', 'crop="72 32 176 176" round="1"'
    lines = ["<!-- Made by tools/tables/make_tables.py. -->", "<Sprites>"]
    for prefix, shape in (("flag_", tile), ("flag2_", disc), ("", tile)):
        for nation in NATIONS:
            country = "gb" if nation.code == "UK" else nation.code.lower()
            lines.append(f'  <Image name="{prefix}{nation.id}" file="{FLAGS}/{country}.png" {shape}/>')
    (ASSETS / "sprites" / "flags.xml").write_text("\n".join([*lines, "</Sprites>", ""]), encoding="utf-8")
