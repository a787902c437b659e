"""Shapes in game coordinates (x right, y up, +z forward). A shape never changes: each method returns a new one."""

import math
import random
from typing import NamedTuple

import bmesh
from mathutils import Euler, Matrix, Vector
from mathutils.bvhtree import BVHTree

from .colors import LIT, mix, rgb, shade

X, Y, Z = Vector((1, 0, 0)), Vector((0, 1, 0)), Vector((0, 0, 1))


def rotation(degrees):
    """The engine's Euler angles: about z, then x, then y."""
    return Euler([math.radians(angle) for angle in degrees], "ZXY").to_quaternion()


def triple(value):
    return Vector((value,) * 3 if isinstance(value, (int, float)) else value)


class Face(NamedTuple):
    corners: tuple  # indices of points; (b - a) x (c - a) points outwards
    colors: tuple  # one for each corner
    material: str = LIT
    smooth_angle: float = 0

    def reversed(self):
        return self._replace(corners=self.corners[::-1], colors=self.colors[::-1])


class Shape:
    """Points and faces. `a + b` and `Shape.join(shapes)` put shapes together."""

    def __init__(self, points=(), faces=()):
        self.points = [Vector(point) for point in points]
        self.faces = [f if isinstance(f, Face) else Face(tuple(f), ((0.5, 0.5, 0.5),) * len(f)) for f in faces]

    @staticmethod
    def join(shapes):
        whole = Shape()
        for shape in shapes:
            base = len(whole.points)
            whole.points += shape.points
            whole.faces += [f._replace(corners=tuple(base + i for i in f.corners)) for f in shape.faces]
        return whole

    def __add__(self, other):
        return Shape.join((self, other))

    def center_of(self, face):
        return sum((self.points[i] for i in face.corners), Vector()) / len(face.corners)

    def normal_of(self, face):
        first, *rest = (self.points[i] for i in face.corners)
        return sum(((a - first).cross(b - first) for a, b in zip(rest, rest[1:])), Vector()).normalized()

    def bounds(self):
        return tuple(Vector([pick(p[axis] for p in self.points) for axis in range(3)]) for pick in (min, max))

    # Placing

    def deformed(self, move):
        """`move(point)` gives each point's new place."""
        return Shape([move(point.copy()) for point in self.points], self.faces)

    def transformed(self, matrix):
        moved = self.deformed(lambda point: matrix @ point)
        return moved.inside_out() if matrix.determinant() < 0 else moved

    def at(self, *offset):
        """Moves by x, y, z or by one vector."""
        return self.transformed(Matrix.Translation(offset if len(offset) == 3 else offset[0]))

    def turned(self, x=0, y=0, z=0, about=(0, 0, 0)):
        """Degrees. +x tips the top towards +z, +y turns +z towards +x, +z tips the top towards -x."""
        return self.at(-Vector(about)).transformed(rotation((x, y, z)).to_matrix()).at(about)

    def pointed(self, direction):
        """Turns the shape's +y to `direction`."""
        return self.transformed(Y.rotation_difference(Vector(direction)).to_matrix())

    def scaled(self, *factors):
        """By one factor or by three."""
        return self.transformed(Matrix.Diagonal(triple(factors if len(factors) == 3 else factors[0])))

    def mirrored(self):
        return self.scaled(-1, 1, 1)

    def both_sides(self):
        return self + self.mirrored()

    def around(self, count, axis="y"):
        """Copies, evenly turned about an axis through the origin."""
        return Shape.join(self.turned(**{axis: 360 * i / count}) for i in range(count))

    def jittered(self, amount, seed=0):
        """Moves each point at random; points that coincide stay together."""
        def move(point):
            dice = random.Random(f"{seed} {[round(c * 1000) for c in point]}")
            return point + Vector([dice.uniform(-limit, limit) for limit in triple(amount)])
        return self.deformed(move)

    # Faces

    def _with_faces(self, change):
        return Shape(self.points, [change(face) for face in self.faces])

    def inside_out(self):
        return self._with_faces(Face.reversed)

    def two_sided(self):
        return self + self.inside_out()

    def without(self, where):
        """Drops the faces for which `where(center, normal)` holds, as those that nobody will see."""
        return Shape(self.points, [f for f in self.faces if not where(self.center_of(f), self.normal_of(f))])

    def smooth(self, angle=60):
        """Shades smoothly across edges that bend by less than `angle`. Shapes start out faceted."""
        return self._with_faces(lambda face: face._replace(smooth_angle=angle))

    # Colour

    def paint(self, color, material=None, where=None):
        """`color` may be a function of the point; `where(center, normal)` picks faces."""
        color_at = color if callable(color) else lambda _: color

        def change(face):
            if where and not where(self.center_of(face), self.normal_of(face)):
                return face
            colors = tuple(rgb(color_at(self.points[i])) for i in face.corners)
            return face._replace(colors=colors, material=material or face.material)
        return self._with_faces(change)

    def gradient(self, low, high, material=None, axis=1):
        """Paints from `low` to `high` over the shape's extent along an axis (0, 1 or 2)."""
        start, end = (corner[axis] for corner in self.bounds())
        return self.paint(lambda point: mix(low, high, (point[axis] - start) / (end - start)), material)

    def mottled(self, amount=0.1, seed=0):
        """Makes each face a little lighter or darker."""
        dice = random.Random(seed)

        def change(face):
            factor = 1 + dice.uniform(-amount, amount)
            return face._replace(colors=tuple(shade(color, factor) for color in face.colors))
        return self._with_faces(change)


def _from_bmesh(mesh):
    bmesh.ops.recalc_face_normals(mesh, faces=mesh.faces)
    mesh.verts.index_update()
    shape = Shape([v.co for v in mesh.verts], [[v.index for v in face.verts] for face in mesh.faces])
    mesh.free()
    return shape


def _bevelled(shape, width):
    if width <= 0:
        return shape
    mesh = bmesh.new()
    vertices = [mesh.verts.new(point) for point in shape.points]
    for face in shape.faces:
        mesh.faces.new([vertices[i] for i in face.corners])
    mesh.normal_update()
    sharp = [edge for edge in mesh.edges if edge.calc_face_angle(0) > math.radians(40)]
    bmesh.ops.bevel(mesh, geom=sharp, offset=width, segments=1, affect="EDGES", clamp_overlap=True)
    return _from_bmesh(mesh)


def polygon(points):
    """One face, seen from the side from which its points run clockwise."""
    return Shape(points, [range(len(points))])


def grid(width, depth, columns, rows):
    """A level sheet facing up, cut into cells so that light can be baked into it."""
    points = [(width * (i / columns - 0.5), 0, depth * (j / rows - 0.5))
              for j in range(rows + 1) for i in range(columns + 1)]
    starts = [j * (columns + 1) + i for j in range(rows) for i in range(columns)]
    return Shape(points, [(k, k + columns + 1, k + columns + 2, k + 1) for k in starts])


def loft(rings, caps=True, closed=False):
    """A skin over rings of equally many points; a ring of one point is a tip. It faces outwards by itself."""
    points, spans = [], []
    for points_of_ring in rings:
        spans.append(list(range(len(points), len(points) + len(points_of_ring))))
        points += points_of_ring
    sides = max(map(len, spans))
    faces = []
    for a, b in zip(spans, spans[1:] + (spans[:1] if closed else [])):
        for i in range(sides):
            quad = (a[i % len(a)], a[(i + 1) % len(a)], b[(i + 1) % len(b)], b[i % len(b)])
            faces.append(tuple(dict.fromkeys(quad)))
    ends = [] if closed else [end for end in (spans[0][::-1], spans[-1]) if len(end) > 2]
    solid = Shape(points, faces + ends)
    volume = sum(solid.points[f.corners[0]].dot(solid.points[b].cross(solid.points[c]))
                 for f in solid.faces for b, c in zip(f.corners[1:], f.corners[2:]))
    shape = solid if caps else Shape(points, faces)
    return shape.inside_out() if volume < 0 else shape


def box(width, height, depth, bevel=0, taper=1):
    """Centred on the origin; `taper` scales the top, by one factor or by (x, z). 12 triangles, 44 bevelled."""
    top = (taper, taper) if isinstance(taper, (int, float)) else taper
    corners = ((-1, -1), (1, -1), (1, 1), (-1, 1))
    rings = [[(x * width * sx / 2, y, z * depth * sz / 2) for x, z in corners]
             for y, (sx, sz) in ((-height / 2, (1, 1)), (height / 2, top))]
    return _bevelled(loft(rings), bevel)


def _circle(sides):
    """Starts half a step round, so that a flat side faces -z."""
    return [(math.sin(a), -math.cos(a)) for a in (math.tau * (i + 0.5) / sides for i in range(sides))]


def lathe(profile, sides=8, caps=True, closed=False):
    """Turns [(radius, y), ...] about the y axis. A radius may be (x, z), and a third figure shifts the ring in z."""
    rings = []
    for radius, y, *shift in profile:
        rx, rz = (radius, radius) if isinstance(radius, (int, float)) else radius
        rings.append([(x * rx, y, z * rz + sum(shift)) for x, z in (_circle(sides) if rx else [(0, 0)])])
    return loft(rings, caps, closed)


def cylinder(radius, height, sides=8, top=None, bevel=0, caps=True):
    """Upright and centred on the origin; `top` is the upper radius where it differs."""
    top, half = radius if top is None else top, height / 2
    if bevel:
        return lathe([(radius - bevel, -half), (radius, bevel - half), (top, half - bevel), (top - bevel, half)], sides)
    return lathe([(radius, -half), (top, half)], sides, caps)


def cone(radius, height, sides=6, caps=True):
    """Stands on the origin."""
    return lathe([(radius, 0), (0, height)], sides, caps)


def sphere(radius, sides=8, rings=5):
    """`radius` may be (x, y, z)."""
    angles = [math.pi * i / rings for i in range(1, rings)]
    return lathe([(0, -1)] + [(math.sin(a), -math.cos(a)) for a in angles] + [(0, 1)], sides).scaled(triple(radius))


def ring(radius, thickness, sides=10, section=4):
    """A torus lying flat about the y axis."""
    angles = [math.tau * i / section for i in range(section)]
    return lathe([(radius + thickness * math.cos(a), thickness * math.sin(a)) for a in angles], sides, closed=True)


def extrude(outline, thickness, axis="z", bevel=0):
    """A centred slab. The outline, concave if need be, is (x, y) for "z", (z, y) for "x", (x, z) for "y"."""
    place = {"z": lambda u, v, w: (u, v, w), "x": lambda u, v, w: (w, v, u), "y": lambda u, v, w: (u, w, v)}[axis]
    return _bevelled(loft([[place(u, v, w) for u, v in outline] for w in (-thickness / 2, thickness / 2)]), bevel)


def tube(path, radius, sides=6, caps=True):
    """Follows a path. `radius` is one figure, one for each point, or fewer that are spread along it; 0 makes a tip."""
    path = [Vector(point) for point in path]
    radii = [radius] if isinstance(radius, (int, float)) else list(radius)
    rings, heading, across = [], None, None
    for i, point in enumerate(path):
        tangent = ((path[min(i + 1, len(path) - 1)] - point).normalized() +
                   (point - path[max(i - 1, 0)]).normalized()).normalized()
        if heading is None:
            across = X if abs(tangent.x) < 0.9 else Z
            across = (across - tangent * across.dot(tangent)).normalized()
        else:
            across = heading.rotation_difference(tangent) @ across
        heading = tangent
        place = i * (len(radii) - 1) / (len(path) - 1)
        low = int(place)
        size = radii[low] + (radii[min(low + 1, len(radii) - 1)] - radii[low]) * (place - low)
        other = across.cross(tangent)
        rings.append([point + (across * u + other * v) * size for u, v in _circle(sides)] if size else [point])
    return loft(rings, caps)


def limb(start, end, radii, sides=6, caps=True):
    """A straight tube whose radii are spread evenly from `start` to `end`."""
    count = len(radii)
    return tube([Vector(start).lerp(Vector(end), i / (count - 1)) for i in range(count)], radii, sides, caps)


def spline(points, steps=3):
    """A smooth path through the points, `steps` pieces between each two."""
    p = [Vector(point) for point in (points[0], *points, points[-1])]
    path = []
    for a, b, c, d in zip(p, p[1:], p[2:], p[3:]):
        for t in (i / steps for i in range(steps)):
            path.append(b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))))
    return path + [p[-1]]


def oval(x, y, width, height=None, sides=6, tilt=0):
    """An outline for `decal` or `extrude`; `width` and `height` are radii."""
    turn = Matrix.Rotation(math.radians(tilt), 2)
    return [tuple(turn @ Vector((u * width, v * (height or width))) + Vector((x, y))) for u, v in _circle(sides)]


def decal(surface, outline, lift=0.03):
    """A convex (x, y) outline laid on a shape from -z, as eyes and markings are."""
    tree = BVHTree.FromPolygons(surface.points, [face.corners for face in surface.faces])

    def dropped(x, y):
        start = Vector((x, y, -1000))
        return tree.ray_cast(start, Z)[0]

    center = sum((Vector(point) for point in outline), Vector((0, 0))) / len(outline)
    middle = dropped(*center)
    if middle is None:
        raise ValueError(f"a decal at {tuple(center)} misses its surface")
    rim = [dropped(x, y) or Vector((x, y, middle.z)) for x, y in outline]
    between = [(a + b) / 2 for a, b in zip(rim * 2, rim[1:] + rim[:1] + [middle] * len(rim))]
    sunk = max([0] + [point.z - below.z for point in between if (below := dropped(point.x, point.y))])
    count = len(rim)
    patch = Shape(rim + [middle], [(i, (i + 1) % count, count) for i in range(count)]).at(0, 0, -lift - sunk)
    return (patch if patch.normal_of(patch.faces[0]).z < 0 else patch.inside_out()).smooth()


def hull(points):
    """The convex solid around some points."""
    mesh = bmesh.new()
    bmesh.ops.convex_hull(mesh, input=[mesh.verts.new(point) for point in points])
    return _from_bmesh(mesh)
