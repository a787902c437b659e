"""Bakes occlusion into a model's colours, by rays from each corner. Call it after the last shape."""

import math

from mathutils import Vector
from mathutils.bvhtree import BVHTree

from .colors import GLOW, mix


def hemisphere(count):
    """Directions about +z, as dense as their cosine."""
    spiral = [(math.sqrt((i + 0.5) / count), i * 2.399963) for i in range(count)]
    return [Vector((r * math.cos(a), r * math.sin(a), math.sqrt(1 - r * r))) for r, a in spiral]


class _Scene:
    def __init__(self, triangles, reach, rays):
        solid = [point for t in triangles if t.material != GLOW for point in t.points]
        self.tree = BVHTree.FromPolygons(solid, [(i, i + 1, i + 2) for i in range(0, len(solid), 3)])
        self.reach = reach
        self.directions = hemisphere(rays)

    def openness(self, point, normal):
        """1 under the open sky, 0 when shut in."""
        turn = normal.to_track_quat("Z", "Y")
        distances = (self.tree.ray_cast(point, turn @ d, self.reach)[3] for d in self.directions)
        return 1 - sum(1 - (d / self.reach) ** 2 for d in distances if d is not None) / len(self.directions)


def _tint(triangles, reach, light_at):
    """Multiplies colours by `light_at(point, normal)`, averaged over the corners that share a place and a normal.

    It is asked a little way into each triangle, since the corner itself is often buried in a neighbouring shape.
    """
    def key(triangle, i):
        return (triangle.node.name, *(round(c, 3) for c in (*triangle.points[i], *triangle.normals[i])))

    samples = {}
    for triangle in triangles:
        center = sum(triangle.points, Vector()) / 3
        for i, (point, normal) in enumerate(zip(triangle.points, triangle.normals)):
            inward = center - point
            place = point + inward * min(0.35, 0.2 * reach / inward.length) + normal * reach * 0.005
            samples.setdefault(key(triangle, i), []).append(Vector(light_at(place, normal)))
    for triangle in triangles:
        found = [samples[key(triangle, i)] for i in range(3)]
        lights = [sum(values, Vector()) / len(values) for values in found]
        triangle.colors = [tuple(min(c * l, 1) for c, l in zip(color, light))
                           for color, light in zip(triangle.colors, lights)]


def _of_nodes(model, nodes):
    return [t for t in model.triangles if nodes is None or t.node.name in nodes]


def bake_occlusion(model, reach=1.5, strength=0.8, shadow="#3a3050", rays=16, nodes=None):
    """Darkens creases towards `shadow`. With `nodes`, only those are darkened, and only by each other."""
    triangles = _of_nodes(model, nodes)
    scene = _Scene(triangles, reach, rays)
    _tint([t for t in triangles if t.material != GLOW], reach,
          lambda point, normal: mix((1, 1, 1), shadow, strength * (1 - scene.openness(point, normal))))
