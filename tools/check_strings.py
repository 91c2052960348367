#!/usr/bin/env python3
"""Checks the string table against itself, the code and the layouts, and the other tables against what they name."""

import re
import sys
from functools import cache
from pathlib import Path
from typing import NamedTuple
from xml.parsers import expat

ROOT = Path(__file__).resolve().parent.parent
LANGUAGES = ["KOR", "ENG", "PTG", "IDN", "IRI", "LAS"]

# The lookups in the code, and the category that each implies.
LOOKUPS = {
    "GetString": None,
    "GetMailString": None,
    "GetPopupMessage": "popupMsg",
    "GetClientMessage": "clientMsg",
    "GetItemString": "item",
}
TOKEN = re.compile(r"""//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])'|\w+|::|\S""", re.S)
PLACEHOLDER = re.compile(r"\{\d+(?::[^{}]*)?\}")
LAYOUT_KEY = re.compile(r"[A-Za-z]\w*/\w+")

# For each table, its columns and what they name. "?" lets a cell be 0 or empty. A target is another table (by its
# first column), "sprite", "category/", "nation" (by its Korean name) or "look", and may wrap the cell: "flag_{}".
REFERENCES = {
    "Player": [([0], "PlayerName"), ([1], "look"), ([3], "nation")],
    "PlayerCustomize": [([0], "Player")],
    "AMatch": [([1], "nation"), ([2], "NationCode"), ([7], "Uniform"), (range(8, 26), "Player")],
    "Arcade": [([0], "MatchReward")],
    "Arcade_Player": [([4], "Player")],
    "ArcadeMission": [([0], "arcademission/"), ([6], "Item")],
    "Infinity": [([1], "nation/"), ([1], "sprite")],
    "Training": [([1], "nation/"), ([1], "sprite flag2_{}"), ([2, 3], "ability/")],
    "Collection": [([0], "collection/"), ([1], "ability/"), (range(5, 10), "?Player"), ([10], "?Item")],
    "Mission": [([1], "sprite"), ([2], "mission/"), ([5], "Item")],
    "Item": [([0], "ItemDesc"), ([0], "item/")],
    "ItemDesc": [([0], "Item"), ([9], "sprite"), ([10], "item/"), ([11], "itemDesc1/"), ([12], "?itemDesc2/")],
    "Uniform": [([0], "sprite Uniform{}"), ([1], "item/")],
    "Building": [([5, 8, 17, 20, 23], "Item")],
    "Reward_NimbraLeague": [([0], "leaguename/"), ([*range(2, 26, 5), *range(4, 26, 5)], "Item")],
    "Reward_WorldRanking": [([2, 4], "Item")],
    "Reward_Tournament": [([1], "tourRank/")],
    "Reward_Infinity": [([1], "group/")],
    "Reward_Event": [([2], "Item"), ([4], "?Item")],
    "Reward_Event_Bingo": [([2], "Item")],
    "Reward_Event_Charge": [([2, 4, 6], "Item")],
}
# The columns of "Item" that name other items, by the item's type: what a box or a bundle holds.
ITEM_CONTENTS = {"28": range(11, 16), "51": range(11, 16), "31": [10]}


class Row(NamedTuple):
    place: str
    cells: list

    def cell(self, column):
        text = self.cells[column] if column < len(self.cells) else ""
        return "" if text == "Null" else text


def place_of(file, line):
    return f"{file.relative_to(ROOT).as_posix()}:{line}"


@cache
def table(name):
    file = ROOT / "assets" / "tables" / f"{name}.txt"
    data = file.read_bytes()
    lines = data.decode("utf-16" if data.startswith(b"\xff\xfe") else "utf-8-sig").replace("\r\n", "\n").split("\n")
    records = ((number, line) for number, line in enumerate(lines, 1) if line.strip(" ")[:2] not in ("", "//"))
    return [Row(place_of(file, number), line.split("\t")) for number, line in records][1:]


def xml_attributes(pattern):
    """The place, name and value of every attribute in the files of assets/ that match."""
    found = []
    for file in sorted((ROOT / "assets").glob(pattern)):
        parser = expat.ParserCreate()
        parser.StartElementHandler = lambda _, attributes: found.extend(
            (place_of(file, parser.CurrentLineNumber), *attribute) for attribute in attributes.items()
        )
        try:
            parser.Parse(file.read_bytes(), True)
        except expat.ExpatError as error:
            sys.exit(f"{place_of(file, error.lineno)}: {error}")
    return found


@cache
def names_in(target):
    strings = table("String_PRXM2")
    if target == "string":
        return {row.cell(0) + row.cell(1) for row in strings}
    if target == "nation":
        return {row.cell(2) for row in strings if row.cell(0) == "nation"}
    if target == "look":
        return {row.cell(1) for row in table("PlayerCustomize")}
    if target == "sprite":
        listed = {value for _, name, value in xml_attributes("sprites/*.xml") if name == "name"}
        return listed | {file.stem for file in ROOT.glob("assets/sprites/**/*.svg")}
    return {row.cell(0) for row in table(target)}


def missing(place, target, name):
    if target.endswith("/"):
        if target[:-1] + name not in names_in("string"):
            yield f"{place}: there is no string {target}{name}"
        return
    target, _, wrapping = target.partition(" ")
    name = (wrapping or "{}").format(name)
    if name not in names_in(target):
        yield f'{place}: there is no {target} "{name}"'


def translation_faults(name):
    first_places = {}
    for row in table(name):
        key = row.cell(0) + row.cell(1)
        if first_places.setdefault(key, row.place) != row.place:
            yield f'{row.place}: "{key}" is already at {first_places[key]}'
        if len(row.cells) > 2 + len(LANGUAGES):
            yield f"{row.place}: more cells than languages"
        for column, language in enumerate(LANGUAGES, 2):
            # A lone no-break space is a word that the language leaves out of a pattern.
            if not row.cell(column).strip() and row.cell(column) != "\u00a0":
                yield f"{row.place}: {language} is empty"
            elif set(PLACEHOLDER.findall(row.cell(column))) != set(PLACEHOLDER.findall(row.cell(3))):
                yield f"{row.place}: the placeholders of {language} differ from the English"


def arguments_at(tokens, start):
    """The tokens of each argument of the call whose first argument begins there."""
    arguments, depth = [[]], 0
    for token in tokens[start:]:
        depth += (token in "([{") - (token in ")]}")
        if depth < 0:
            break
        if token == "," and depth == 0:
            arguments.append([])
        else:
            arguments[-1].append(token)
    return arguments


def literals(argument):
    """The values that an argument is seen to take: a literal, or the literal branches of a condition."""
    before, after = [":", *argument], [*argument[1:], ":"]
    whole = (token for token, left, right in zip(argument, before, after) if left in ("?", ":") and right == ":")
    return [token.strip('"') for token in whole if token.isdigit() or token.startswith('"')]


def code_faults():
    for file in sorted(file for file in ROOT.glob("src/**/*") if file.suffix in (".h", ".cpp")):
        text = file.read_text(encoding="utf-8")
        matches = [match for match in TOKEN.finditer(text) if not match[0].startswith(("//", "/*"))]
        tokens = [match[0] for match in matches]
        for at, name in enumerate(tokens[:-1]):
            if name in LOOKUPS and tokens[at + 1] == "(":
                values = [literals(argument) for argument in arguments_at(tokens, at + 2)]
                categories, keys, *_ = ([[LOOKUPS[name]]] if LOOKUPS[name] else []) + values + [[]]
                place = place_of(file, text.count("\n", 0, matches[at].start()) + 1)
                for category in categories:
                    for key in keys:
                        yield from missing(place, category + "/", key)


def layout_faults():
    for place, name, value in xml_attributes("layouts/**/*.xml"):
        # A tutorial step's target is a path of object names, not a string.
        if name != "target" and LAYOUT_KEY.fullmatch(value):
            category, key = value.split("/")
            yield from missing(place, category + "/", key)
        elif name == "m_nameKey" and value:
            yield from missing(place, "label/", value)


def reference_faults():
    for name, references in REFERENCES.items():
        for row in table(name):
            contents = [(ITEM_CONTENTS.get(row.cell(2), []), "Item")] if name == "Item" else []
            for columns, target in references + contents:
                for cell in map(row.cell, columns):
                    if not (target.startswith("?") and cell in ("", "0")):
                        yield from missing(row.place, target.lstrip("?"), cell)
    for row in table("String_PRXM2"):
        if row.cell(0) == "nation":
            yield from missing(row.place, "sprite flag_{}", row.cell(1))
            yield from missing(row.place, "PlayerName", row.cell(1))


def main():
    faults = [*translation_faults("String_PRXM2"), *translation_faults("String_Manual")]
    faults += [*code_faults(), *layout_faults(), *reference_faults()]
    print("\n".join(faults) or "The strings and tables agree with what uses them.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
