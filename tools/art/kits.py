"""The kit pictures, drawn from kits.json."""

import json
from pathlib import Path

from geometry import box, clipped, pair, symmetric
from palette import BLACK, WHITE
from svg import across, linear, mix, outline, sprite


def _slant(left, right, top_left, top_right, height):
    return [(left, top_left), (right, top_right), (right, top_right + height), (left, top_left + height)]


def _diamond(x, y, rx, ry):
    return [(x, y - ry), (x + rx, y), (x, y + ry), (x - rx, y)]


# Where the trim colour lies on a shirt's front: convex, clockwise polygons on a square of 100.
PATTERNS = {
    "plain": [],
    "sleeves": [],
    "stripes": [box(x, 0, x + 13, 100) for x in (17.5, 43.5, 69.5)],
    "pinstripes": [box(x - 1, 0, x + 1, 100) for x in range(11, 100, 13)],
    "hoops": [box(0, y, 100, y + 12) for y in range(16, 100, 24)],
    "halves": [box(50, 0, 100, 100)],
    "quarters": [box(50, 0, 100, 50), box(0, 50, 50, 100)],
    "sash": [_slant(0, 100, 86, -12, 27)],
    "band": [box(0, 34, 100, 52), box(0, 28, 100, 31), box(0, 55, 100, 58)],
    "centre": [box(37, 0, 63, 100), box(31, 0, 34, 100), box(66, 0, 69, 100)],
    "cross": [box(41, 0, 59, 100), box(0, 36, 100, 51)],
    "yoke": [_slant(0, 50, -20, -10, 44), _slant(50, 100, -10, -20, 44)],
    "chevron": [_slant(0, 50, 20, 46, 16), _slant(50, 100, 46, 20, 16)],
    "checks": [box(x * 20, y * 17, x * 20 + 20, y * 17 + 17) for x in range(5) for y in range(6) if (x + y) % 2],
    "diamonds": [_diamond(x, y, 13, 15) for x in range(-2, 110, 26) for y in range(0, 110, 30)],
    "fade": [box(0, 26 + i * 8, 100, 27 + i * 9) for i in range(10)],
    "zigzag": [
        _slant(x * 12.5, x * 12.5 + 12.5, y + x % 2 * 9, y + 9 - x % 2 * 9, 9) for x in range(8) for y in (30, 47)
    ],
}
TRIM_SLEEVES = {"sleeves", "yoke"}

TORSO = symmetric("M0-68Q8-68 13-73L32-66Q35-52 30-34Q27-4 31 22Q16 27 0 27")
SLEEVE = "M31-66.5Q41-63 45-55L60-30Q52-21 41-19L29-37Z"
CUFF = "M57.5-34L60-30Q52-21 41-19L38.5-23Q49-25 57.5-34Z"
CREASES = "M29-30Q20-8 4 4Q20-2 28-14ZM-29 2Q-16 16 6 20Q-16 21-30 12ZM-30-34Q-24-22-14-16Q-24-18-29-24Z"
SHORTS = symmetric("M0 18H28Q35 44 36 69Q21 76 5 73L0 53")
ROUNDNESS = across((0, BLACK, 0.3), (0.2, BLACK, 0.02), (0.36, WHITE, 0.1), (0.7, BLACK, 0.02), (1, BLACK, 0.34))


def _shorts(svg, kit):
    svg.path(outline(SHORTS), kit["shorts"])
    piping = kit["shirt"] if kit["trim"] == kit["shorts"] else kit["trim"]
    svg.path(pair("M25 18H28Q35 44 36 69L32.5 70.5Q31.5 44 25 18Z"), piping)
    svg.path(outline(SHORTS), ROUNDNESS)
    svg.path(outline(SHORTS), linear((0.1, BLACK, 0.45), (0.36, BLACK, 0)))


def _shirt(svg, kit):
    shirt, trim = kit["shirt"], kit["trim"]
    sleeve, cuff = (trim, shirt) if kit["pattern"] in TRIM_SLEEVES else (shirt, trim)
    svg.path(pair(SLEEVE), sleeve)
    svg.path(pair(CUFF), cuff)
    svg.path(pair(SLEEVE), linear((0, WHITE, 0.08), (0.4, BLACK, 0.08), (1, BLACK, 0.28)))
    svg.path(outline(TORSO), shirt)
    windows = [[((x - 50) * 0.68, y - 73) for x, y in shape] for shape in PATTERNS[kit["pattern"]]]
    if windows:
        svg.path(clipped(TORSO, windows), trim)
    svg.path("M14-51H23V-45Q23-41 18.5-39Q14-41 14-45Z", "#FFD65C", stroke=mix(shirt, BLACK, 0.5), width=0.8)
    svg.path(outline(TORSO), ROUNDNESS)
    svg.path(CREASES, BLACK, opacity=0.09)
    svg.path("M-13-73Q0-69 13-73Q11-61 0-55Q-11-61-13-73Z", mix(shirt, BLACK, 0.6))
    svg.path("M-13-73Q0-69 13-73Q11-61 0-55Q-11-61-13-73Z", stroke=cuff, width=3.4)


def draw():
    kits = json.loads(Path(__file__).with_name("kits.json").read_text())
    # The game paints the 3D kits from the same patterns and colours, by their position in this list.
    tables = Path(__file__).resolve().parents[2] / "assets" / "tables"
    (tables / "Kits.json").write_text(json.dumps(kits, indent=1) + "\n")
    for kit in kits:
        with sprite("kits", f"Uniform{kit['id']}", 160) as svg:
            # A faint rim keeps dark kits visible on dark panels.
            svg.line(outline(TORSO) + outline(SHORTS) + pair(SLEEVE), "#B9C8E6", 2.4, opacity=0.4)
            _shorts(svg, kit)
            _shirt(svg, kit)
