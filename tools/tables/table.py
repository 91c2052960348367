"""Writes tables in the form that the game reads."""

from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
NOTICE = "// Made by tools/tables/make_tables.py. Change that, not this file."


def line(cells):
    return "\t".join(f"{cell:g}" if isinstance(cell, float) else str(cell) for cell in cells)


def numbered(title, count):
    return [f"{title}{n}" for n in range(1, count + 1)]


def write(name, header, rows):
    text = "\n".join([NOTICE, line(header), *map(line, rows), ""])
    (ASSETS / "tables" / f"{name}.txt").write_text(text, encoding="utf-8", newline="\n")


def round_to(value, step):
    return round(value / step) * step
