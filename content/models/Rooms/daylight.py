"""Bakes sun, sky and firelight into the corners of a room's faces.

Vertex colours alone would smear a shadow over a whole flagstone, so a face that a shadow's edge crosses is cut along
that edge, and each side is lit by itself.
"""
import math
from dataclasses import dataclass

from mathutils import Vector
from mathutils.bvhtree import BVHTree

LIFT = 0.04
SKY_RAYS = 28
SKY_REACH = 13.0
SMALLEST_CUT = 1.6


@dataclass(frozen=True)
class Daylight:
    """`travel` is the way the sunlight goes. Colours are linear; `bounce` comes up from the ground."""
    travel: tuple
    sun: tuple
    sky: tuple
    bounce: tuple


@dataclass(frozen=True)
class Lamp:
    position: Vector
    colour: tuple
    reach: float


def centre(points):
    return sum(points, Vector()) / len(points)


def _hemisphere():
    for ray in range(SKY_RAYS):
        radius, angle = math.sqrt((ray + 0.5) / SKY_RAYS), ray * 2.39996
        yield Vector((radius * math.cos(angle), radius * math.sin(angle), math.sqrt(1 - radius * radius)))


def _halves(points):
    """Cuts a convex face across its longest edge."""
    start, end = max(zip(points, points[1:] + points[:1]), key=lambda edge: (edge[1] - edge[0]).length)
    middle, along = (start + end) / 2, end - start
    sides = ([], [])
    for a, b in zip(points, points[1:] + points[:1]):
        from_a, from_b = (a - middle).dot(along), (b - middle).dot(along)
        if from_a <= 1e-4:
            sides[0].append(a)
        if from_a >= -1e-4:
            sides[1].append(a)
        if min(from_a, from_b) < -1e-4 and max(from_a, from_b) > 1e-4:
            crossing = a.lerp(b, from_a / (from_a - from_b))
            sides[0].append(crossing)
            sides[1].append(crossing)
    return [side for side in sides if len(side) >= 3]


class Baker:
    def __init__(self, casters, daylight, lamps):
        """`casters` are the faces that block light, each a list of points."""
        points, polygons = [], []
        for face in casters:
            polygons.append(range(len(points), len(points) + len(face)))
            points += face
        self.tree = BVHTree.FromPolygons(points, polygons)
        self.daylight = daylight
        self.lamps = lamps
        self.to_sun = -Vector(daylight.travel).normalized()
        self.rays = list(_hemisphere())

    def hidden(self, points, normal, eyes):
        """True when none of `eyes` can see any part of the face."""
        facing = [eye for eye in eyes if (eye - points[0]).dot(normal) > 0]
        middle = centre(points)
        probes = [point + normal * LIFT for point in [middle] + [corner.lerp(middle, 0.03) for corner in points]]
        return not facing or all(self._enclosed(probe, normal) for probe in probes)

    def _enclosed(self, point, normal):
        place, wall, _, _ = self.tree.ray_cast(point, normal)
        return point.y < -0.5 or (place is not None and wall.dot(normal) > 0 and self._under_a_top(point))

    def _under_a_top(self, point):
        place, wall, _, _ = self.tree.ray_cast(point, Vector((0, 1, 0)))
        return place is not None and wall.y > 0

    def _sunny(self, point, normal):
        return self.tree.ray_cast(point + normal * LIFT, self.to_sun)[0] is None

    def pieces(self, points, normal, cuts):
        """Splits a convex face into (points, sunny) pieces, halving it at most `cuts` times to follow a shadow."""
        if normal.dot(self.to_sun) <= 0.02:
            return [(points, False)]
        middle = centre(points)

        def sunny(point):
            return self._sunny(point.lerp(middle, 0.01), normal)

        longest = max((b - a).length for a, b in zip(points, points[1:] + points[:1]))
        if cuts < 0 or longest < SMALLEST_CUT:
            return [(points, sunny(middle))]
        sides, crossings = {True: [], False: []}, 0
        for a, b in zip(points, points[1:] + points[:1]):
            state = sunny(a)
            sides[state].append(a)
            steps = max(1, min(8, int((b - a).length / 0.7)))
            for step in range(steps):
                near, far = a.lerp(b, step / steps), a.lerp(b, (step + 1) / steps)
                if sunny(far) == state:
                    continue
                for _ in range(6):
                    half = (near + far) / 2
                    near, far = (half, far) if sunny(half) == state else (near, half)
                sides[True].append(near)
                sides[False].append(near)
                state, crossings = not state, crossings + 1
        if crossings == 0:
            return [(points, bool(sides[True]))]
        if crossings == 2 and all(len(side) >= 3 for side in sides.values()):
            if cuts == 0 or all(sunny(centre(side)) == state for state, side in sides.items()):
                return [(side, state) for state, side in sides.items()]
        if cuts == 0:
            return [(points, len(sides[True]) >= len(sides[False]))]
        return [piece for half in _halves(points) for piece in self.pieces(half, normal, cuts - 1)]

    def _openness(self, point, normal):
        turn = normal.to_track_quat("Z", "Y")
        blocked = 0.0
        for ray in self.rays:
            distance = self.tree.ray_cast(point, turn @ ray, SKY_REACH)[3]
            if distance is not None:
                blocked += 1 - (distance / SKY_REACH) ** 1.5
        return 1 - blocked / SKY_RAYS

    def light(self, point, normal, sunny):
        """The light that reaches a point of a surface."""
        point = point + normal * LIFT
        openness = max(self._openness(point, normal), 0.3)
        light = Vector(self.daylight.bounce).lerp(Vector(self.daylight.sky), 0.55 + 0.45 * normal.y) * openness
        if sunny:
            light += Vector(self.daylight.sun) * normal.dot(self.to_sun) * (0.6 + 0.4 * openness)
        for lamp in self.lamps:
            offset = lamp.position - point
            if 0 < offset.length < lamp.reach:
                facing = max(0.0, 0.25 + 0.75 * normal.dot(offset.normalized()))
                light += Vector(lamp.colour) * facing * (1 - offset.length / lamp.reach) ** 2
        return light
