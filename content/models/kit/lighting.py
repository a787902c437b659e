"""Bakes sun, sky and firelight into the corners of a room's faces.

Vertex colours alone would smear a shadow over a whole flagstone, so a face that a shadow's edge crosses is cut along
that edge, and each side is lit by itself.
"""

from typing import NamedTuple

from mathutils import Vector, geometry
from mathutils.bvhtree import BVHTree
from mathutils.interpolate import poly_3d_calc

from .baking import hemisphere
from .colors import BAKED, GLOW, rgb
from .shapes import Face, Shape, Y

LIFT = 0.03
SKY_RAYS = hemisphere(28)
SKY_REACH = 13
SMALLEST_CUT = 1.5
SEEN_BEHIND = 20  # eyes look along +z, and turn only so far


class Daylight(NamedTuple):
    """Colours are linear and may pass 1."""
    direction: tuple  # in which the sunlight travels
    sun: tuple
    sky: tuple
    bounce: tuple  # comes up from the ground


class Lamp(NamedTuple):
    """Casts no shadow."""
    at: Vector
    color: tuple
    reach: float


def center(points):
    return sum(points, Vector()) / len(points)


def _flat_faces(shape):
    """Each face as (points, colours, normal, material); one that is bent or concave comes as triangles."""
    for face in shape.faces:
        points, normal = [shape.points[i] for i in face.corners], shape.normal_of(face)
        turns = [(b - a).cross(c - b).normalized().dot(normal)
                 for a, b, c in zip(points[-1:] + points, points, points[1:] + points[:1])]
        if normal.length < 0.5:
            continue
        if min(turns) > 0.9995:
            yield points, face.colors, normal, face.material
            continue
        for corners in geometry.tessellate_polygon([points]):
            facing = geometry.normal([points[i] for i in corners])
            if facing.dot(normal) < 0:
                corners, facing = corners[::-1], -facing
            if facing.length > 0.5:
                yield [points[i] for i in corners], [face.colors[i] for i in corners], facing, face.material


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


class Lighting:
    """`casters` is the shape that blocks light. Faces that can be seen from none of the `eyes` are dropped."""

    def __init__(self, casters, daylight, lamps, eyes):
        points, polygons = [], []
        for corners, _, _, material in _flat_faces(casters):
            if material != GLOW:
                polygons.append(range(len(points), len(points) + len(corners)))
                points += corners
        self.tree = BVHTree.FromPolygons(points, polygons)
        self.daylight = daylight
        self.lamps = lamps
        self.eyes = [Vector(eye) for eye in eyes]
        self.to_sun = -Vector(daylight.direction).normalized()

    def baked(self, shape, cuts=1):
        """The shape with its light in its colours. To follow a shadow, a face is halved at most `cuts` times over."""
        result = Shape()
        for points, colors, normal, material in _flat_faces(shape):
            if self._hidden(points, normal):
                continue
            for piece, sunny in [(points, False)] if material == GLOW else self._pieces(points, normal, cuts):
                lit, middle = [], center(piece)
                for corner in piece:
                    color = sum((Vector(rgb(c)) * w for c, w in zip(colors, poly_3d_calc(points, corner))), Vector())
                    if material != GLOW:
                        color *= self._light(corner + (middle - corner).normalized() * 0.08, normal, sunny)
                    lit.append(tuple(min(max(channel, 0), 1) for channel in color))
                first = len(result.points)
                result.points += piece
                result.faces.append(Face(tuple(range(first, first + len(piece))), tuple(lit),
                                         GLOW if material == GLOW else BAKED))
        return result

    def _hidden(self, points, normal):
        farthest = max(point.z for point in points)
        if all((eye - points[0]).dot(normal) <= 0 or farthest < eye.z - SEEN_BEHIND for eye in self.eyes):
            return True
        middle = center(points)
        probes = [middle] + [corner.lerp(middle, 0.02) for corner in points]
        return all(self._enclosed(probe + normal * LIFT, normal) for probe in probes)

    def _enclosed(self, point, normal):
        """Inside a solid, a ray meets the back of a face whichever way it goes."""
        hits = ((self.tree.ray_cast(point, way)[1], way) for way in (normal, Y, Vector((0.1, 0.3, -1))))
        return all(wall is not None and wall.dot(way) > 0 for wall, way in hits)

    def _sunny(self, point, normal):
        return self.tree.ray_cast(point + normal * LIFT, self.to_sun)[0] is None

    def _pieces(self, points, normal, cuts):
        """Splits a convex face into (points, sunny) pieces."""
        if normal.dot(self.to_sun) <= 0.02:
            return [(points, False)]
        middle = center(points)

        def sunny(point):
            return self._sunny(point.lerp(middle, 0.01), normal)

        longest = max((b - a).length for a, b in zip(points, points[1:] + points[:1]))
        if longest < SMALLEST_CUT:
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
            if cuts == 0 or all(sunny(center(side)) == state for state, side in sides.items()):
                return [(side, state) for state, side in sides.items()]
        if cuts == 0:
            return [(points, len(sides[True]) >= len(sides[False]))]
        return [piece for half in _halves(points) for piece in self._pieces(half, normal, cuts - 1)]

    def _openness(self, point, normal):
        turn = normal.to_track_quat("Z", "Y")
        blocked = 0.0
        for ray in SKY_RAYS:
            distance = self.tree.ray_cast(point, turn @ ray, SKY_REACH)[3]
            if distance is not None:
                blocked += 1 - (distance / SKY_REACH) ** 1.5
        return 1 - blocked / len(SKY_RAYS)

    def _light(self, point, normal, sunny):
        """The light that reaches a point of a surface."""
        point = point + normal * LIFT
        openness = max(self._openness(point, normal), 0.3)
        light = Vector(self.daylight.bounce).lerp(Vector(self.daylight.sky), 0.55 + 0.45 * normal.y) * openness
        if sunny:
            light += Vector(self.daylight.sun) * normal.dot(self.to_sun) * (0.6 + 0.4 * openness)
        for lamp in self.lamps:
            offset = lamp.at - point
            if 0 < offset.length < lamp.reach:
                facing = max(0.0, 0.25 + 0.75 * normal.dot(offset.normalized()))
                light += Vector(lamp.color) * facing * (1 - offset.length / lamp.reach) ** 2
        return light
