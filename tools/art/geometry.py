"""Polygon helpers that stand in for the clipping and mirroring which the rasteriser lacks."""

import re

from svg import outline

CURVE_STEPS = 10


def _bezier(points, t):
    while len(points) > 1:
        points = [(ax + (bx - ax) * t, ay + (by - ay) * t) for (ax, ay), (bx, by) in zip(points, points[1:])]
    return points[0]


def flatten(data):
    """The points of one closed path made of absolute M, L, H, V, Q and C commands."""
    points = []
    for command, text in re.findall(r"([MLHVQC])([^A-Z]*)", data):
        values = [float(value) for value in re.findall(r"-?[\d.]+", text)]
        pairs = list(zip(values[::2], values[1::2]))
        if command == "H":
            points.append((values[0], points[-1][1]))
        elif command == "V":
            points.append((points[-1][0], values[0]))
        elif command in "ML":
            points += pairs
        else:
            controls = [points[-1], *pairs]
            points += [_bezier(controls, (i + 1) / CURVE_STEPS) for i in range(CURVE_STEPS)]
    return points


def _flipped(points):
    return [(-x, y) for x, y in reversed(points)]


def symmetric(half):
    """The points of a shape whose right half is given, from the axis round to the axis."""
    points = flatten(half)
    return points + _flipped(points)


def whole(half):
    return outline(symmetric(half))


def pair(*shapes):
    """Path data of each shape and of its mirror image."""
    return "".join(outline(points) + outline(_flipped(points)) for points in map(flatten, shapes))


def box(left, top, right, bottom):
    return [(left, top), (right, top), (right, bottom), (left, bottom)]


def clip(points, window):
    """The part of a polygon inside a convex, clockwise window."""
    for (ax, ay), (bx, by) in zip(window, window[1:] + window[:1]):
        depths = [(bx - ax) * (y - ay) - (by - ay) * (x - ax) for x, y in points]
        kept = []
        for i, (point, depth) in enumerate(zip(points, depths)):
            if (depth >= 0) != (depths[i - 1] >= 0):
                kept.append(_bezier([points[i - 1], point], depths[i - 1] / (depths[i - 1] - depth)))
            if depth >= 0:
                kept.append(point)
        points = kept
    return points


def clipped(points, windows):
    """Path data of the parts of a polygon inside any of the windows."""
    return "".join(outline(part) for part in (clip(points, window) for window in windows) if part)
