"""Body parts and gear that several monsters share. Paired parts are made for the left side, which is +x."""

import math

from kit import GLOW, Shape, Vector, box, cone, decal, extrude, lathe, limb, loft, oval, sphere, spline, tube
from Monsters.palette import *


def eyes(surface, x, y, size, color, slant=0.35, socket=VOID):
    """A glowing pair in dark sockets; `slant` is how angry they look."""
    def outline(scale):
        corners = ((-1, 0.55 - slant), (0.75, 0.55 + slant), (1.05, 0), (0.55, -0.8), (-0.55, -0.8))
        return [(x + u * size * scale, y + v * size * scale) for u, v in corners]
    hollow = decal(surface, outline(1)).paint(socket)
    return (hollow + decal(hollow, outline(0.58)).paint(color, GLOW)).both_sides()


def mouth(surface, y, width, height, teeth=4, grin=0, inside=VOID, material=None):
    """Open, with pointed teeth; `grin` lifts its corners."""
    gap = decal(surface, [(-width, y + grin), (0, y), (width, y + grin), (width * 0.6, y - height),
                          (-width * 0.6, y - height)]).paint(inside, material)
    step = 1.6 * width / teeth
    for x in (step * (i - (teeth - 1) / 2) for i in range(teeth)):
        top = y + grin * abs(x) / width
        gap += decal(gap, [(x - step * 0.45, top), (x + step * 0.45, top), (x, top - height * 0.55)]).paint(BONE)
    return gap


def skull(eye_color):
    """Of radius 1 about the origin; `jawbone` goes with it."""
    cranium = lathe([((0.55, 0.5), -0.8, -0.36), ((0.6, 0.6), -0.52, -0.3), ((1, 0.95), -0.38), (1.03, 0.35),
                     (0.72, 0.86), (0, 1.04)]).gradient(OLD_BONE, BONE).smooth(40)
    nose = decal(cranium, [(0, -0.26), (0.13, -0.52), (-0.13, -0.52)]).paint(VOID)
    teeth = Shape.join(limb((x, -0.66, z), (x, -0.98, z), [0.15, 0.11], 4, caps=False)
                       for x, z in ((0.12, -0.78), (0.35, -0.66))).paint(BONE)
    return cranium + eyes(cranium, 0.43, 0.02, 0.36, eye_color) + nose + teeth.both_sides()


def jawbone():
    chin = lathe([((0.42, 0.4), -1.32, -0.42), ((0.68, 0.62), -1.04, -0.26)], 6).gradient(OLD_BONE, BONE)
    return chin + box(0.95, 0.5, 0.7).at(0, -0.85, -0.15).paint(VOID)


def bone(start, end, radius):
    start, end = Vector(start), Vector(end)
    path = [start.lerp(end, t) for t in (-0.04, 0.25, 0.75, 1.04)]
    return tube(path, [radius * 1.7, radius, radius, radius * 1.7], 4).gradient(OLD_BONE, BONE).smooth(100)


def ribcage(center, width, height, heart=EMBER):
    """Ribs around a dark hollow in which an ember burns."""
    hollow = lathe([((0.35, 0.3), -0.55), ((0.82, 0.6), 0.1), ((0.6, 0.4), 0.55)], 6).paint(VOID)
    ribs = Shape.join(lathe([((r * 0.94, r * 0.72), y - 0.09), ((r, r * 0.78), y + 0.02),
                             ((r * 0.7, r * 0.5), y + 0.12)], 6, caps=False)
                      for r, y in ((0.72, -0.3), (0.96, 0.03), (1, 0.36))).paint(BONE)
    ember = sphere((0.2, 0.22, 0.16), 4, 2).turned(y=45).at(0, 0.08, -0.7).paint(heart, GLOW)
    return (hollow + ribs + ember).scaled(width, height, width).at(center)


def horn(points, radius, low=OLD_BONE, high=BONE, sides=5):
    return tube(spline(points, 2), [radius, radius * 0.7, 0], sides, caps=False).gradient(low, high).smooth(80)


def spike(base, tip, radius, color=BONE, material=None):
    return limb(base, tip, [radius, 0], 4, caps=False).paint(color, material)


def muscle(start, end, radii, low, high, sides=6):
    """Rounded off beyond its joints, so that no gap opens when they bend."""
    start, end = Vector(start), Vector(end)
    along = (end - start).normalized()
    middle = [start.lerp(end, i / (len(radii) - 1)) for i in range(len(radii))]
    path = [start - along * radii[0] * 0.6, *middle, end + along * radii[-1] * 0.6]
    return tube(path, [radii[0] * 0.55, *radii, 0], sides).gradient(low, high).smooth(70)


def fist(at, size, color):
    return sphere((size, size * 1.05, size * 1.1), 5, 3).at(at).paint(color).smooth(50)


def claw(at, size, color, nails=BONE, direction=(0, -0.6, -1)):
    reach = Vector(direction).normalized() * size * 2.3
    at = Vector(at)
    return fist(at, size, color) + Shape.join(spike(at + Vector((x * size * 0.55, 0, 0)), at + reach +
                                                    Vector((x * size, 0, 0)), size * 0.42, nails) for x in (-1, 0, 1))


def foot(ankle, width, color):
    height = ankle[1] * 1.25
    shape = box(width, height, width * 1.7,
                taper=(0.7, 0.45)).deformed(lambda p: p + Vector((0, 0, width * 0.35 if p.y > 0 else 0)))
    return shape.turned(y=-14).at(ankle[0] + width * 0.08, height / 2, ankle[2] - width * 0.35).paint(color)


def bony_foot(ankle, width):
    x, _, z = ankle
    toes = (limb((x + side * width * 0.15, ankle[1] * 0.8, z),
                 (x + (side * 0.42 + 0.25) * width, width * 0.16, z - width * 1.2), [width * 0.3, width * 0.22], 4)
            for side in (-1, 0, 1))
    return (Shape.join(toes) + box(width * 0.7, ankle[1], width * 0.7).at(x, ankle[1] / 2, z)).gradient(OLD_LINEN, BONE)


def rags(top, bottom, upper, lower, low, high, sides=10, tatter=0.35):
    """A skirt or mantle with a zigzag hem; the radii are (x, z)."""
    cloth = lathe([(lower, bottom), (upper, top)], sides, caps=False)
    for point in cloth.points[:sides:2]:
        point.y += tatter
    return cloth.gradient(low, high) + cloth.inside_out().paint(VOID)


def band(y, radii, height, color, sides=8, z=0):
    return lathe([(radii, y - height / 2, z), (radii, y + height / 2, z)], sides).paint(color)


def cuff(start, end, place, radius, color, length=0.3):
    start, end = Vector(start), Vector(end)
    return limb(start.lerp(end, place - length / 2), start.lerp(end, place + length / 2),
                [radius, radius], 6).paint(color)


def stripes(shape, first, second, height, axis=1):
    return shape.paint(first).paint(second, where=lambda center, _: math.floor(center[axis] / height) % 2)


def cape(top, bottom, width, flare, z, low, high):
    """Hangs behind the shoulders in folds."""
    columns = (-1, -0.66, -0.33, 0, 0.33, 0.66, 1)
    points = [(u * width, top, z - 0.5 * u * u) for u in columns]
    points += [(u * flare, bottom + (i % 2) * 0.9, z + 1.2 - u * u + (i % 2) * 0.5) for i, u in enumerate(columns)]
    return Shape(points, [(i, i + 1, i + 8, i + 7) for i in range(6)]).gradient(low, high).two_sided()


def bat_wing(root, span, low, high, frame):
    wrist, tips = (0.42, 0.55, 0.1), [(1, 0.42, 0.2), (0.85, -0.12, 0.2), (0.45, -0.36, 0.15)]
    edge = [tips[0], (0.76, 0.2, 0.26), tips[1], (0.56, -0.06, 0.24), tips[2], (0.25, -0.14, 0.16), (0, -0.12, 0),
            (0, 0, 0)]
    skin = Shape([wrist, *edge], [(0, i, i + 1) for i in range(1, len(edge))]).gradient(low, high).two_sided()
    ribs = limb((0, 0, 0), wrist, [0.06, 0.045], 4).paint(frame) + spike(wrist, (0.4, 0.76, 0.08), 0.045)
    return (skin + ribs + Shape.join(spike(wrist, tip, 0.035, frame) for tip in tips)).scaled(span).at(root)


def flame(at, size, low=EMBER, high=SPARK):
    body = lathe([(0, -0.6), (0.62, -0.25), (0.58, 0.3), (0.22, 0.85), (0, 1.5)], 5)
    body = body.deformed(lambda p: p + Vector((0.14 * math.sin(p.y * 4), 0, 0)))
    return body.gradient(high, low, GLOW).scaled(size).at(at)


def gem(at, size, color):
    return sphere((size, size * 1.3, size * 0.7), 4, 2).turned(y=45).paint(color, GLOW).mottled(0.3).at(at)


def star(size, low, high):
    rays = cone(0.3, 1, 4, caps=False).gradient(high, low, GLOW).around(4, "z")
    return rays.scaled(size)


def stitches(surface, start, end, count, size):
    start, end = Vector(start), Vector(end)
    tilt = math.degrees(math.atan2(end.y - start.y, end.x - start.x))
    step = (end - start).length / count
    marks = Shape()
    for center in (start.lerp(end, (i + 0.5) / count) for i in range(count)):
        marks += decal(surface, oval(*center, step * 0.72, size * 0.2, 4, tilt)).paint(DARK_CRIMSON)
        marks += decal(surface, oval(*center, size * 0.2, size, 4, tilt), lift=0.07).paint(COAL)
    return marks


def javelin():
    """Along y, its grip at the origin."""
    return (limb((0, -2.6, 0), (0, 2.6, 0), [0.12, 0.14], 4).gradient(DARK_WOOD, WOOD) +
            lathe([((0.12, 0.12), 2.5), ((0.55, 0.25), 3.05), (0, 4.4)], 4).gradient(IRON, STEEL) +
            lathe([(0.42, 1.8), (0.16, 2.6)], 5).paint(CRIMSON))


def bomb():
    """Of radius 1, the fuse upwards."""
    ball = sphere(1, 8, 6).gradient(VOID, SLATE).smooth()
    face = eyes(ball, 0.36, 0.2, 0.27, FLAME, socket=CRIMSON)
    face += decal(ball, [(-0.42, -0.28), (0.42, -0.28), (0, -0.58)]).paint(EMBER, GLOW)
    fuse = tube([(0, 1.1, 0), (0.06, 1.45, 0), (0.3, 1.62, 0)], 0.07, 3, caps=False).paint(LINEN)
    return ball + face + band(1.02, 0.32, 0.3, GOLD, 6) + fuse + flame((0.36, 1.7, 0), 0.3)


def boulder():
    """Of radius 1, with embers in its cracks."""
    core = sphere(0.86, 5, 4).jittered(0.12, seed=3)
    plates = []
    for face in core.faces:
        center, normal = core.center_of(face), core.normal_of(face)
        rims = [[center.lerp(core.points[i], size) + normal * lift for i in face.corners]
                for size, lift in ((0.9, 0), (0.62, 0.17))]
        plates.append(loft(rims).without(lambda _, facing, normal=normal: facing.dot(normal) < -0.8))
    return core.gradient(FLAME, EMBER, GLOW) + Shape.join(plates).gradient(COAL, SLATE).mottled(0.25)


def khopesh():
    """Along y, its grip at the origin and its edge to -x."""
    outline = [(0.14, 0.5), (0.14, 1.7), (-0.35, 2.2), (-0.42, 3), (0.25, 3.9), (-0.6, 3.65), (-1.1, 2.9), (-1, 2),
               (-0.14, 1.4), (-0.14, 0.5)]
    return (extrude(outline, 0.16).gradient(OLD_GOLD, GOLD) + limb((0, -0.7, 0), (0, 0.6, 0), [0.2, 0.16], 4)
            .paint(DARK_TEAL))


def crown(y, radius, height, points=6):
    prong = (cone(radius * 0.36, height, 4, caps=False).scaled(1, 1, 0.45).turned(x=-12)
             .at(0, y + height * 0.15, -radius * 0.9))
    return (prong.around(points) + band(y, radius, height * 0.4, GOLD)).gradient(OLD_GOLD, GOLD)
