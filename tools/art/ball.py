"""A football: a truncated icosahedron projected from the sphere, so that its panels foreshorten properly."""

import itertools
import math

from palette import NAVY, WHITE
from svg import disc, outline, radial

PHI = (1 + 5**0.5) / 2


def _unit(v):
    length = math.hypot(*v)
    return tuple(c / length for c in v)


def _between(a, b, share):
    return _unit([p + (q - p) * share for p, q in zip(a, b)])


def _corners(tilt, yaw):
    for a, b, shift in itertools.product((1, -1), (PHI, -PHI), range(3)):
        x, y, z = _unit(((0, a, b) * 2)[shift : shift + 3])
        y, z = y * math.cos(tilt) - z * math.sin(tilt), y * math.sin(tilt) + z * math.cos(tilt)
        yield x * math.cos(yaw) + z * math.sin(yaw), y, z * math.cos(yaw) - x * math.sin(yaw)


def _project(point, radius):
    """Points on the far side slide to the rim, which clips a panel to the ball's outline."""
    x, y = point[:2] if point[2] >= 0 else _unit(point[:2])
    return x * radius, y * radius


def _arc(a, b):
    return [_between(a, b, i / 4) for i in range(5)]


def _ring(points):
    ring = [points.pop()]
    while points:
        points.sort(key=lambda p: -math.dist(p, ring[-1]))
        ring.append(points.pop())
    return ring


def panels(radius, tilt=math.atan(1 / PHI), yaw=0.0):
    """Path data of the visible pentagons and of the seams between them. By default a pentagon faces the viewer."""
    corners = list(_corners(tilt, yaw))
    pentagons, seams = "", ""
    for corner in corners:
        neighbours = [other for other in corners if 0 < math.dist(corner, other) < 1.1]
        ring = _ring([_between(corner, other, 1 / 3) for other in neighbours])
        edge = [p for a, b in zip(ring, ring[1:] + ring[:1]) for p in _arc(a, b)[:-1]]
        if any(p[2] > 0 for p in edge):
            pentagons += outline(_project(p, radius) for p in edge)
        for other in neighbours:
            seam = [p for p in _arc(_between(corner, other, 1 / 3), _between(corner, other, 2 / 3)) if p[2] > 0]
            if other < corner and len(seam) > 1:
                seams += outline(_project(p, radius) for p in seam)[:-1]
    return pentagons, seams


def ball(svg, x, y, radius, turn=12, patch=NAVY):
    pentagons, seams = panels(50, tilt=0.72, yaw=-0.25)
    with svg.at(x, y, radius / 50):
        svg.circle(0, 0, 50, WHITE)
        with svg.at(turn=turn):
            svg.line(seams, patch, 1.6, opacity=0.55)
            svg.path(pentagons, patch)
        shade = radial((0, WHITE, 0.22), (0.45, "#8FA6D6", 0.05), (1, "#14244D", 0.6), centre=(36, 30), radius=74)
        svg.circle(0, 0, 50, shade)


def flat_ball(svg, radius, paint):
    """The ball in one colour, its light panels left open."""
    pentagons, seams = panels(radius * 0.96)
    svg.path(disc(0, 0, radius) + disc(0, 0, radius * 0.89), paint, holes=True)
    svg.line(seams, paint, radius * 0.075)
    svg.path(pentagons, paint)
