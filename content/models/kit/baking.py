"""Bakes occlusion and light into a model's colours, by rays from each corner. Call these after the last shape."""

import math
from typing import NamedTuple

from mathutils import Vector
from mathutils.bvhtree import BVHTree

from .colors import BAKED, GLOW, mix, rgb


class Sun(NamedTuple):
    direction: tuple  # in which the light travels
    color: object = "#ffe6c0"
    strength: float = 1
    softness: float = 0.06


class PointLight(NamedTuple):
    at: tuple
    color: object = "#ff9a40"
    strength: float = 1
    reach: float = 20


def _hemisphere(count):
    """Directions about +z, as dense as their cosine."""
    spiral = [(math.sqrt((i + 0.5) / count), i * 2.399963) for i in range(count)]
    return [Vector((r * math.cos(a), r * math.sin(a), math.sqrt(1 - r * r))) for r, a in spiral]


class _Scene:
    def __init__(self, triangles, reach, rays):
        solid = [point for t in triangles if t.material != GLOW for point in t.points]
        self.tree = BVHTree.FromPolygons(solid, [(i, i + 1, i + 2) for i in range(0, len(solid), 3)])
        self.reach = reach
        self.directions = _hemisphere(rays)

    def openness(self, point, normal):
        """1 under the open sky, 0 when shut in."""
        turn = normal.to_track_quat("Z", "Y")
        distances = (self.tree.ray_cast(point, turn @ d, self.reach)[3] for d in self.directions)
        return 1 - sum(1 - (d / self.reach) ** 2 for d in distances if d is not None) / len(self.directions)

    def sees(self, point, direction, distance=1e4):
        return self.tree.ray_cast(point, direction, distance)[0] is None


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


def bake_light(model, sun=None, lights=(), sky="#8f9cc8", ground="#7a6258", reach=8, rays=12, nodes=None):
    """Lights all but the glowing faces, with shadows and occlusion, and gives them the Baked material.

    Light is kept only at corners: cut large faces into cells (see `grid`). With `nodes`, all else only casts shadows.
    """
    scene = _Scene(model.triangles, reach, rays)
    if sun:
        to_sun = -Vector(sun.direction).normalized()
        turn = to_sun.to_track_quat("Z", "Y")
        sun_rays = [(to_sun + turn @ Vector((d.x, d.y, 0)) * sun.softness).normalized() for d in _hemisphere(4)]

    def light_at(point, normal):
        total = Vector(mix(ground, sky, 0.5 + 0.5 * normal.y)) * (0.2 + 0.8 * scene.openness(point, normal))
        if sun and normal.dot(to_sun) > 0:
            seen = sum(scene.sees(point, ray) for ray in sun_rays) / len(sun_rays)
            total += Vector(rgb(sun.color)) * sun.strength * normal.dot(to_sun) * seen
        for light in lights:
            offset = Vector(light.at) - point
            direction = offset.normalized()
            if offset.length < light.reach and normal.dot(direction) > 0 and scene.sees(point, direction, offset.length):
                falloff = (1 - offset.length / light.reach) ** 2
                total += Vector(rgb(light.color)) * light.strength * falloff * (0.3 + 0.7 * normal.dot(direction))
        return total

    lit = [t for t in _of_nodes(model, nodes) if t.material != GLOW]
    _tint(lit, reach, light_at)
    for triangle in lit:
        triangle.material = BAKED
