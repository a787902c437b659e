"""What the guns are put together from. Side outlines are (z, y); the hand closes round the origin."""

import math
from typing import NamedTuple

from kit import (GLOW, LIT, METAL, Shape, View, bake_occlusion, extrude, lathe, loft, mix, polygon, shade, sphere,
                 tube)

BORE = 0.15
MOST_TRIANGLES = 1500


class Paint(NamedTuple):
    color: object
    material: str


def matte(color):
    return Paint(color, LIT)


def metal(color):
    return Paint(color, METAL)


def glow(color):
    return Paint(color, GLOW)


IRON, STEEL = metal("#5a5f6e"), metal("#98a2b2")
BRASS, GOLD = metal("#d9a441"), metal("#f5b82e")
PINE, WALNUT, LEATHER = matte("#c48a4c"), matte("#8a4c28"), matte("#6b3f2a")
RUBBER, SOOT, BONE = matte("#484752"), matte("#17151b"), matte("#f0e4c4")
EMBER, FLAME = glow("#ff7a1f"), glow("#ffe45e")


def circle(count, radius, start=0):
    angles = (math.radians(start) + math.tau * i / count for i in range(count))
    return [(radius * math.cos(angle), radius * math.sin(angle)) for angle in angles]


def _inset(outline, distance):
    """Moves each side of an outline inwards."""
    following = outline[1:] + outline[:1]
    sense = math.copysign(1, sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(outline, following)))
    normals = [(sense * (a[1] - b[1]) / math.dist(a, b), sense * (b[0] - a[0]) / math.dist(a, b))
               for a, b in zip(outline, following)]
    moved = []
    for (u, v), before, after in zip(outline, normals[-1:] + normals[:-1], normals):
        reach = distance / max(0.5, 1 + before[0] * after[0] + before[1] * after[1])
        moved.append((u + (before[0] + after[0]) * reach, v + (before[1] + after[1]) * reach))
    return moved


class Piece:
    """The shapes that go on one node."""

    def __init__(self):
        self.shapes = []

    def add(self, shape, paint):
        self.shapes.append(shape.paint(*paint).mottled(0.35 if paint.material == GLOW else 0.04))

    def plate(self, outline, width, paint, x=0, bevel=0.007):
        """A side outline given width. Its chamfers are paler, as if worn."""
        if not bevel:
            self.add(extrude(outline, width, "x").at(x, 0, 0), paint)
            return
        inner, half = _inset(outline, bevel), width / 2
        rings = ((inner, -half), (outline, bevel - half), (outline, half - bevel), (inner, half))
        shape = loft([[(x + across, y, z) for z, y in points] for points, across in rings])
        shape = shape.gradient(shade(paint.color, 0.72), shade(paint.color, 1.12), paint.material)
        worn = mix(shade(paint.color, 1.5), "#fff4dc", 0.05)
        self.shapes.append(shape.paint(worn, where=lambda _, normal: 0.3 < abs(normal.x) < 0.95 and normal.y > -0.3))

    def block(self, z, y, width, paint, x=0, bevel=0.006):
        """A box between two z and two y."""
        self.plate([(z[0], y[0]), (z[1], y[0]), (z[1], y[1]), (z[0], y[1])], width, paint, x, bevel)

    def tube(self, profile, paint, x=0, y=0, sides=8):
        """[(z, radius), ...] turned about a line along the barrel."""
        self.add(lathe([(radius, z) for z, radius in profile], sides).turned(x=90).at(x, y, 0), paint)

    def turn(self, profile, paint, x=0, z=0, sides=8):
        """[(y, radius), ...] turned about an upright line."""
        self.add(lathe([(radius, y) for y, radius in profile], sides).at(x, 0, z), paint)

    def wheel(self, z, y, radius, width, paint, sides=8):
        """A disc that lies across the gun."""
        self.add(lathe([(radius, -width / 2), (radius, width / 2)], sides).turned(z=90).at(0, y, z), paint)

    def sweep(self, path, radius, paint, sides=5):
        self.add(tube(path, radius, sides), paint)

    def pair(self, path, radius, paint, sides=5):
        """A sweep and its mirror image."""
        self.add(tube(path, radius, sides).both_sides(), paint)

    def ball(self, at, radius, paint):
        self.add(sphere(radius, 6, 4).at(at), paint)

    def mark(self, outline, width, paint):
        """A flat outline, anticlockwise, on both flanks of something `width` wide."""
        self.add(polygon([(-width / 2 - 0.001, y, z) for z, y in outline]).both_sides(), paint)


class Gun:
    """Gathers the three pieces of a gun; `finish` hands them to the model. `magazine` and `bolt` are pivots."""

    def __init__(self, m, muzzle, bore=BORE, magazine=(0, 0.06, 0.18), bolt=(0, BORE, 0.1)):
        self.model = m
        self.muzzle, self.axis = muzzle, bore
        self.magazine_pivot, self.bolt_pivot = magazine, bolt
        self.body, self.magazine, self.bolt = Piece(), Piece(), Piece()

    def grip(self, paint, guard):
        self.body.plate([(-0.03, 0.07), (-0.04, 0.02), (-0.075, -0.1), (-0.005, -0.115), (0.03, 0.02), (0.045, 0.07)],
                        0.056, paint, bevel=0.012)
        self.body.sweep([(0, 0.005, 0.02), (0, -0.005, 0.085), (0, 0.065, 0.11)], 0.008, guard, sides=4)
        self.body.sweep([(0, 0.065, 0.055), (0, 0.035, 0.058), (0, 0.015, 0.072)], [0.008, 0.007, 0], guard, sides=3)

    def receiver(self, z, top, width, paint):
        back, front = z
        self.body.plate([(back, 0.08), (back + 0.03, 0.058), (front - 0.02, 0.058), (front, 0.08), (front, top),
                         (back + 0.04, top), (back, top - 0.035)], width, paint, bevel=0.012)

    def port(self, width):
        self.body.mark([(0.08, 0.13), (0.22, 0.13), (0.22, 0.168), (0.08, 0.168)], width, SOOT)

    def vents(self, start, end, count, y, width, paint):
        step = (end - start) / count
        for z in (start + step * i for i in range(count)):
            self.body.mark([(z, y - 0.017), (z + step * 0.5, y - 0.017), (z + step * 0.75, y + 0.017),
                            (z + step * 0.25, y + 0.017)], width, paint)

    def rivets(self, places, width, paint):
        for z, y in places:
            self.body.wheel(z, y, 0.009, width + 0.008, paint, sides=5)

    def barrel(self, start, end, radius, paint):
        self.body.tube([(start, radius * 1.15), (end, radius)], paint, y=self.axis)

    def bands(self, places, radius, paint, length=0.022, sides=8):
        for z in places:
            self.body.tube([(z - length / 2, radius), (z + length / 2, radius)], paint, y=self.axis, sides=sides)

    def bore(self, radius, paint=SOOT):
        self.body.tube([(self.muzzle, radius), (self.muzzle + 0.002, 0)], paint, y=self.axis)

    def brake(self, radius, paint):
        end = self.muzzle
        self.body.tube([(end - 0.08, radius * 0.7), (end - 0.068, radius), (end, radius)], paint, y=self.axis)
        for z in (end - 0.055, end - 0.028):
            self.body.mark([(z + u, self.axis + v * radius)
                            for u, v in ((0, -0.4), (0.014, -0.4), (0.014, 0.4), (0, 0.4))],
                           radius * 1.86, SOOT)
        self.bore(radius * 0.62)

    def iron_sights(self, rear, front, height, paint):
        for x in (-0.016, 0.016):
            self.body.plate([(rear, height - 0.015), (rear + 0.045, height - 0.015), (rear + 0.018, height + 0.032),
                             (rear, height + 0.032)], 0.014, paint, x, bevel=0)
        self.body.plate([(front - 0.025, self.axis), (front + 0.025, self.axis), (front + 0.02, height + 0.035),
                         (front + 0.004, height + 0.035)], 0.014, paint, bevel=0)
        self.body.block((front, front + 0.016), (height + 0.022, height + 0.04), 0.017, EMBER, bevel=0)

    def solid_stock(self, paint, pad):
        self.body.plate([(-0.12, 0.16), (-0.12, 0.075), (-0.2, 0.06), (-0.35, -0.02), (-0.36, 0.15), (-0.22, 0.155),
                         (-0.19, 0.14)], 0.066, paint, bevel=0.016)
        self.body.plate([(-0.347, -0.025), (-0.37, -0.028), (-0.38, 0.152), (-0.357, 0.155)], 0.07, pad)

    def wire_stock(self, paint, pad):
        self.body.sweep([(0, 0.16, -0.15), (0, 0.15, -0.35)], 0.013, paint)
        self.body.sweep([(0, 0.09, -0.11), (0, 0.07, -0.22), (0, 0.0, -0.35)], 0.013, paint)
        self.body.block((-0.37, -0.34), (-0.025, 0.175), 0.055, pad)

    def box_magazine(self, paint, foot, depth, length, curve):
        _, top, middle = self.magazine_pivot

        def outline(amounts, half):
            spine = [(middle - 0.01 + curve * t * t, top + 0.01 - length * t, curve * t * 4) for t in amounts]
            return ([(z - half, y - half * tilt) for z, y, tilt in spine] +
                    [(z + half, y + half * tilt) for z, y, tilt in reversed(spine)])
        self.magazine.plate(outline((0, 0.35, 0.7, 1), depth / 2), 0.044, paint)
        self.magazine.plate(outline((1 - 0.02 / length, 1.02), depth / 2 + 0.006), 0.054, foot)
        self.magazine.plate(outline((0.15, 0.5, 0.85), depth / 9), 0.049,
                            Paint(shade(paint.color, 0.5), paint.material),
                            bevel=0)

    def drum_magazine(self, radius, paint, trim):
        z, y = 0.205, 0.075 - radius
        self.magazine.plate([(z + u, y + v) for u, v in circle(10, radius)], 0.1, paint, bevel=0.016)
        self.magazine.wheel(z, y, radius * 0.62, 0.106, trim, sides=10)
        self.magazine.wheel(z, y, radius * 0.45, 0.114, paint, sides=5)

    def belt(self, places, z):
        """Rounds side by side at each (x, y), leaving with the magazine."""
        for x, y in places:
            self.magazine.tube([(z, 0.015), (z + 0.085, 0.015), (z + 0.13, 0)], BRASS, x, y, sides=5)

    def spikes(self, places, height, paint):
        for z, y in places:
            self.body.sweep([(0, y, z), (0, y + height, z - height * 0.6)], [height * 0.42, 0], paint, sides=4)

    def bolt_handle(self, z, flank, paint):
        """On the left, where the player sees it move."""
        self.bolt.block((z - 0.035, z + 0.035), (BORE - 0.014, BORE + 0.014), flank * 2 + 0.008, paint, bevel=0)
        self.bolt.sweep([(-flank, BORE, z), (-flank - 0.03, BORE + 0.008, z)], 0.008, paint, sides=4)
        self.bolt.ball((-flank - 0.036, BORE + 0.01, z), 0.017, paint)

    def finish(self, picture_tilt=9, weapon_ids=None):
        """The picture is named after each weapon that uses the model; by default, after the model's own number."""
        m = self.model
        m.node("Body", shape=Shape.join(self.body.shapes))
        # Each moving part rests at the origin of its seat, so that one clip serves every gun.
        m.node("MagazineSeat", self.magazine_pivot, "Body")
        m.node("BoltSeat", self.bolt_pivot, "Body")
        m.node("Magazine", self.magazine_pivot, "MagazineSeat", shape=Shape.join(self.magazine.shapes))
        m.node("Bolt", self.bolt_pivot, "BoltSeat", shape=Shape.join(self.bolt.shapes))
        m.node("Muzzle", (0, self.axis, self.muzzle + 0.02), "Body")
        m.node("Eject", (0.06, self.axis, 0.15), "Body", turn=(-35, 90, 0))
        m.node("Laser", (-0.085, 0.12, 0.46), "Body")
        if len(m.triangles) > MOST_TRIANGLES:
            raise ValueError(f"{m.name} has {len(m.triangles)} triangles")
        bake_occlusion(m, reach=0.07, strength=0.7)

        tilt, middle = math.radians(picture_tilt), (self.muzzle - 0.34) / 2
        side = View((-4 * math.cos(tilt), 0.07 + 4 * math.sin(tilt), middle), (0, 0.07, middle), 9.3, (512, 256))
        m.sprites = {f"Weapon/WeaponDiagram/{number}": side for number in weapon_ids or [m.name.removeprefix("Gun")]}
        m.views = [side, View((-0.5, 0.55, -1.3), (0, 0.08, 0.15), 28, (256, 256))]
