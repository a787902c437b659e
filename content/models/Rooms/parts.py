"""Small shapes that the props of several settings are made of."""

import random

from kit import GLOW, Shape, Vector, box, hull, limb, oval, sphere, tube

from Rooms.masonry import upright


def rock(size, seed):
    return box(*size, taper=0.75).jittered(min(size) * 0.18, seed).at(0, size[1] * 0.42, 0).turned(y=seed * 47)


def lump(radii, seed):
    """An uneven ball, for foliage and smoke."""
    return sphere(radii, 6, 3).jittered(min(radii) * 0.22, seed).turned(y=seed * 37)


def solid(*points):
    """The convex solid round some points and their mirror images."""
    return hull([(x * side, y, z) for side in (-1, 1) for x, y, z in points])


def capped(shape, color, steepest=0.55):
    """Snow or moss on whatever faces up."""
    return shape.paint(color, where=lambda _, normal: normal.y > steepest)


def disc(radius, sides=8):
    """Faces -z."""
    return upright(oval(0, 0, radius, sides=sides))


def flame(root, tip, core):
    shape = limb((0, 0.1, -1.1), (0.1, 2.4, -1), [0.5, 0.55, 0], 4).paint(core, GLOW)
    for x, z, height, lean in ((0, 0, 4.4, 0.3), (-0.9, -0.3, 2.6, -0.5), (0.9, -0.2, 3, 0.5)):
        tongue = tube([(x, 0, z), (x - lean * 0.3, height * 0.35, z), (x + lean, height, z)], [0.7, 0.95, 0], 4)
        shape += tongue.gradient(root, tip, GLOW)
    return shape


def frond(length, width, root, tip):
    """A leaf that arches along +z."""
    spine = [(0, 0, 0), (0, length * 0.2, length * 0.4), (0, length * 0.1, length * 0.75), (0, -length * 0.2, length)]
    edges = [(width, y - width * 0.55, z) for _, y, z in spine[1:3]]
    half = Shape(spine + edges, [(0, 1, 4), (1, 2, 5), (1, 5, 4), (2, 3, 5)])
    return half.both_sides().two_sided().gradient(root, tip, axis=2)


def slung(start, end, sag, steps):
    """The points of a rope between two places."""
    amounts = (i / steps for i in range(steps + 1))
    return [Vector(start).lerp(Vector(end), t) - Vector((0, 4 * sag * t * (1 - t), 0)) for t in amounts]


def fringe(width, longest, spacing, seed):
    """Flat points that hang from a line along x, as icicles and creepers do."""
    dice, count = random.Random(seed), max(1, round(width / spacing))
    places = (width * ((i + dice.uniform(0.3, 0.7)) / count - 0.5) for i in range(count))
    return Shape.join(upright([(x - spacing * 0.36, 0), (x + spacing * 0.36, 0), (x, -longest * dice.uniform(0.3, 1))])
                      for x in places)


def stars(count, seed):
    """For the far sky, about the origin."""
    dice, sky = random.Random(seed), []
    for _ in range(count):
        size = dice.uniform(0.7, 1.7)
        star = upright([(-size, 0), (0, size * 1.3), (size, 0), (0, -size * 1.3)]).paint("#e8eeff", GLOW)
        sky.append(star.at(0, 0, 640).turned(x=-dice.uniform(14, 36), y=dice.uniform(-50, 50)))
    return Shape.join(sky)
