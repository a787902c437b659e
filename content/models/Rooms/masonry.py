"""Floors, walls, doorways and land, which a setting builds in its own colours."""

import math
import random

from kit import GLOW, Shape, box, cylinder, grid, lathe, mix, oval, polygon, shade, sphere

COURSE = 3.5
WALL_THICKNESS = 4


def block(x, y, z):
    """A box between two x, two y and two z."""
    return box(*(abs(high - low) for low, high in (x, y, z))).at(*((low + high) / 2 for low, high in (x, y, z)))


def level(outline, y):
    """A face looking up, from an (x, z) outline in either sense."""
    face = polygon([(x, y, z) for x, z in outline])
    return face if face.normal_of(face.faces[0]).y > 0 else face.inside_out()


def upright(outline, z=0):
    """A face looking towards -z, from an (x, y) outline in either sense."""
    face = polygon([(x, y, z) for x, y in outline])
    return face if face.normal_of(face.faces[0]).z < 0 else face.inside_out()


def band(inner, outer, sides, y=0.05):
    """A flat ring, just over the floor."""
    inside, outside = oval(0, 0, inner, sides=sides), oval(0, 0, outer, sides=sides)
    return Shape.join(level([inside[i - 1], inside[i], outside[i], outside[i - 1]], y) for i in range(sides))


def bed(xs, y=-0.04):
    """What shows between and beside loose stones: a sheet under the whole room, cut at `xs` and their mirror images."""
    cuts = sorted({x * side for x in xs for side in (-1, 1)})
    zs = (-34, -18, -4, 8, 14, 20, 26, 33, 40, 48, 56, 64, 73, 82, 90, 98)
    sheet = grid(1, 1, len(cuts) - 1, len(zs) - 1)
    return Shape([(x, y, z) for z in zs for x in cuts], sheet.faces)


def cobbles(half_width, near, far, size, dice, color_at, rounded=True):
    """Uneven stones in staggered rows. `color_at(x, z)` gives a stone's colour, or None to leave it out."""
    stones, rows = [], round((far - near) / size)
    depth = (far - near) / rows
    for row in range(rows):
        count = round(2 * half_width / size / 1.15) + row % 2
        cuts = [half_width * (2 * (i + dice.uniform(-0.25, 0.25)) / count - 1) for i in range(count + 1)]
        for left, right in zip(cuts, cuts[1:]):
            x, z = (left + right) / 2, near + (row + 0.5) * depth
            if color := color_at(x, z):
                corners = (((-1, -0.6), (-1, 0.9), (0.55, 1), (1, 0.5), (0.95, -1), (-0.6, -1)) if rounded else
                           ((-1, -1), (-1, 1), (1, 1), (1, -1)))
                flip = dice.choice((-1, 1))
                outline = [(x + flip * u * (right - left) * dice.uniform(0.44, 0.49),
                            z + v * depth * dice.uniform(0.42, 0.49)) for u, v in corners]
                stones.append(level(outline, 0).paint(shade(color, dice.uniform(0.82, 1.1))))
    return Shape.join(stones)


def flagstone(x, z, width, depth, color, joint, dice):
    """With its joint along the left and far edges; the neighbours bring the other two."""
    left, right, near, far = x, x + width, z, z + depth
    gap = [dice.uniform(0.06, 0.15) * (1 + z / 70) for _ in range(4)]
    inner = (left + gap[0], far - gap[1] * 1.3)
    near_left, far_right = (left + gap[2], near), (right, far - gap[3] * 1.3)
    tone = dice.uniform(0.84, 1.08)
    face = level([near_left, inner, far_right, (right, near)], 0)
    joints = level([(left, near), (left, far), inner, near_left],
                   0) + level([(left, far), (right, far), far_right, inner], 0)
    return face.paint(lambda _: shade(color, tone * dice.uniform(0.93, 1.05))) + joints.paint(mix(joint, color, 0.3))


def paving(palette, near, far, seed, runner=None):
    """Small stones down the middle, where the player looks, and slabs at the sides. `runner` colours the aisle."""
    dice, stones = random.Random(seed), []
    for row, z in enumerate(range(near, far, 3)):
        cuts = (-5, -2.5, 0, 2.5, 5) if row % 2 else (-5, -3.3, -1.1, 1.1, 3.3, 5)
        if z > 44 or z < 4:
            cuts = (-5, 0, 5) if row % 2 else (-5, -2, 2, 5)
        for left, right in zip(cuts, cuts[1:]):
            color = runner or mix(palette.paving, palette.pale_stone, dice.uniform(0.1, 0.75))
            stones.append(flagstone(left, z, right - left, 3, color, palette.joint, dice))
        for x in (-6.2, 5):
            color = palette.trim if runner else dice.choice([palette.accent] * 4 + [palette.dark_accent,
                                                                                    palette.paving])
            stones.append(flagstone(x, z, 1.2, 3, color, palette.joint, dice))
    for row, z in enumerate(range(near, far, 6)):
        cuts = (6.2, 11, 17, 24, 32, 44) if row % 2 else (6.2, 13.5, 20, 28, 44)
        for inner, outer in zip(cuts, cuts[1:]):
            for x in (inner, -outer):
                color = mix(palette.paving, palette.stone, dice.random() ** 2)
                stones.append(flagstone(x, z, outer - inner, 6, color, palette.joint, dice))
    return Shape.join(stones)


def mosaic(palette, radius, heart):
    """A sun of inlaid tiles, lying just over the floor."""
    def at(size, step):
        return size * radius * math.sin(step * math.tau / 12), size * radius * math.cos(step * math.tau / 12)
    tiles = []
    for i in range(12):
        for outline, color in (
                ([at(1, i), at(1, i + 1), at(0.9, i + 1), at(0.9, i)], palette.trim),
                ([at(0.9, i), at(0.9, i + 1), at(0.45, i + 0.5)], palette.dark_accent if i % 2 else palette.accent),
                ([at(0.9, i), at(0.45, i + 0.5), at(0.45, i - 0.5)], palette.pale_stone),
                ([at(0.45, i - 0.5), at(0.45, i + 0.5), at(0.34, i + 0.5), at(0.34, i - 0.5)], palette.trim)):
            tiles.append(level(outline, 0.05).paint(color))
    return (Shape.join(tiles) + level([at(0.34, i + 0.5) for i in range(12)], 0.05).paint(heart)).mottled(0.08)


def drift(color, width, depth, height, seed):
    """Loose ground blown over the paving."""
    dice = random.Random(seed)
    rim = [(math.sin(i * math.tau / 11) * size, math.cos(i * math.tau / 11) * size)
           for i, size in enumerate(dice.uniform(0.72, 1.1) for _ in range(11))]
    points = [(x * width, 0.02, z * depth) for x, z in rim] + [(0, height, 0)]
    return Shape(points, [(i, (i + 1) % 11, 11) for i in range(11)]).paint(color).mottled(0.03, seed)


def crack(length, width, seed):
    """Zigzags along +z, just over the floor."""
    dice, steps = random.Random(seed), max(3, int(length / 2.2))
    spine = [(dice.uniform(0.1, 0.8) * (-1) ** i, length * i / steps,
              width * math.sin(math.pi * (i + 0.05) / (steps + 0.1)))
             for i in range(steps + 1)]
    return Shape.join(level([(x - w, z), (x + w, z), (u + t, v), (u - t, v)], 0.07)
                      for (x, z, w), (u, v, t) in zip(spine, spine[1:]))


def wall(palette, length, height_at, seed, brick=7):
    """Runs from the origin along +x with its face towards -z, as high as `height_at(x)`."""
    dice, stones = random.Random(seed), []
    count = max(1, round(length / brick))
    for course in range(12):
        cuts = sorted({0, length, *(min(length, length * (i + course % 2 / 2) / count) for i in range(count + 1))})
        for left, right in zip(cuts, cuts[1:]):
            if course * COURSE >= height_at((left + right) / 2):
                continue
            color = mix(palette.stone, dice.choice((palette.pale_stone, palette.dark_stone)), dice.uniform(0, 0.5))
            proud = dice.choice((0, 0, 0.25))
            if course == 0:
                color, proud = mix(color, palette.dark_stone, 0.6), 0.6
            bottom = course * COURSE
            stone = block((left, right), (bottom, bottom + COURSE), (-proud, WALL_THICKNESS))
            stones.append(stone.gradient(shade(color, 0.86), color))
            if course == 3:
                stones.append(frieze(palette, right - left, dice).at(left, bottom + 0.6, -proud - 0.08))
    return Shape.join(stones)


def frieze(palette, length, dice):
    band = polygon([(0, 0, 0), (0, 2.3, 0), (length, 2.3, 0), (length, 0, 0)])
    count = round(length / 2.4)
    lozenge = polygon([(-0.75, 1.15, -0.06), (0, 2, -0.06), (0.75, 1.15, -0.06),
                       (0, 0.3, -0.06)]).paint(palette.pale_stone)
    return band.paint(mix(palette.accent, palette.dark_accent, dice.random() * 0.6)) + Shape.join(
        lozenge.at(length * (i + 0.5) / count, 0, 0) for i in range(count))


def doorway(palette, width, height, ruined=False):
    """Jambs and a flaring lintel round an opening; the front is at z -1.5. A ruined one has lost its cornice."""
    half, parts = width / 2, []
    for course in range(4):
        stone = block((half, half + 3), (height * course / 4, height * (course + 1) / 4), (-1.5, WALL_THICKNESS))
        parts.append(stone.both_sides().gradient(mix(palette.pale_stone, palette.stone, 0.6), palette.pale_stone))
    parts.append(block((half - 0.2, half + 3.3), (0, 2), (-1.9, 1)).both_sides().paint(palette.dark_stone))
    for i in range(int((height - 4) / 2.6)):
        sign = polygon([(0, 0, 0), (-0.7, 0.9, 0), (0, 1.8, 0), (0.7, 0.9, 0)]).at(half + 1.5, 3.4 + i * 2.6, -1.58)
        parts.append(sign.both_sides().paint(palette.trim if i % 3 == 1 else palette.accent))
    parts.append(block((-half - 3.2, half + 3.2), (height, height + 3),
                       (-1.8, WALL_THICKNESS)).paint(palette.pale_stone))
    if ruined:
        for x, size, color in ((-0.75, 3.4, palette.stone), (-0.15, 2.2, palette.accent), (0.95, 1.6, palette.stone)):
            parts.append(box(half * 0.7, size, 5).jittered(0.4, size).at(half * x, height + 2.8 + size / 2,
                                                                         1).paint(color))
        return Shape.join(parts)
    stripes = round(width / 1.5) | 1
    for i in range(stripes):
        left, right = ((half + 3) * (2 * j / stripes - 1) for j in (i, i + 1))
        stripe = polygon([(left, 3, -1.7), (left * 1.1, 5, -2.5), (right * 1.1, 5, -2.5), (right, 3, -1.7)])
        parts.append(stripe.at(0, height, 0).paint(palette.trim if i % 2 else palette.accent))
    parts.append(block((-half - 3, half + 3), (height + 3, height + 5), (-1.6, WALL_THICKNESS)).paint(palette.stone))
    top = (half + 3) * 1.1 + 0.1
    parts.append(block((-top, top), (height + 5, height + 5.9), (-2.7, WALL_THICKNESS)).paint(palette.pale_stone))
    return Shape.join(parts)


def passage(palette, width, height, depth, glow):
    """The dark hall behind a doorway, with light rising at its far end."""
    half, parts = width / 2, []
    for z in range(WALL_THICKNESS, depth, 6):
        parts.append(block((half + 0.6, half + 3), (0, height), (z, z + 4.5)).both_sides().paint(palette.dark_stone))
        parts.append(block((half - 0.5, half + 3), (0, height),
                           (z + 4.5, z + 6)).both_sides().paint(palette.dark_accent))
        parts.append(block((-half - 3, half + 3), (height, height + 2), (z, z + 6)).paint(palette.dark_stone))
    parts.append(block((-half - 3, half + 3), (0, height + 2), (depth, depth + 1)).paint("#100c14"))
    shades = [(0, mix("#1a1220", glow, 0.75)), (0.12, mix("#1a1220", glow, 0.42)), (0.5, mix("#1a1220", glow, 0.11)),
              (1, "#1a1220")]
    for (low, below), (high, above) in zip(shades, shades[1:]):
        sheet = polygon([(-half, low * height, 0), (-half, high * height, 0), (half, high * height, 0),
                         (half, low * height, 0)])
        parts.append(sheet.at(0, 0, depth - 0.1).gradient(below, above, GLOW))
    return Shape.join(parts)


def door_leaf(palette, width, height):
    """Shut, reaching from its hinge at the origin along +x."""
    leaf = block((0, width), (0.1, height), (-0.3, 0.3)).paint(palette.door)
    for y in (0.12, 0.5, 0.88):
        leaf += block((0, width + 0.05), (height * y - 0.5, height * y + 0.5), (-0.45, 0.45)).paint(palette.trim)
    return leaf + cylinder(0.8, 1.1, 6).turned(x=90).at(width - 1.2, height * 0.36, 0).paint(palette.trim)


def land(palette, seed):
    """Level about the room and rolling beyond it, with a hole where the paving is."""
    dice = random.Random(seed)
    xs = (-600, -380, -240, -150, -90, -44, 0, 44, 90, 150, 240, 380, 600)
    zs = (-60, -34, 20, 98, 130, 175, 240, 330, 450, 620)
    sheet = grid(1, 1, len(xs) - 1, len(zs) - 1)
    sheet.points = Shape([(x, 0 if abs(x) <= 44 and z <= 98 else dice.uniform(0, 12), z) for z in zs
                          for x in xs]).points
    return sheet.without(lambda at, _: abs(at.x) < 44 and -34 < at.z < 98).paint(palette.ground).mottled(0.06, seed)


def cloud(color, underside, seed):
    dice = random.Random(seed)
    puffs = Shape.join(sphere((dice.uniform(22, 34), size, 12), 6, 3).at(x + dice.uniform(-6, 6), size * 0.5,
                                                                         dice.uniform(-9, 9))
                       for x, size in ((-30, 6), (0, 13), (28, 8)))
    return puffs.gradient(underside, color, GLOW)


def pool(palette, width, length):
    water = grid(width, length, 1, 4).at(0, 0.7, 0).paint(palette.water).mottled(0.12)
    side = block((width / 2, width / 2 + 1), (0, 1.2), (-length / 2 - 1, length / 2 + 1)).both_sides()
    ends = block((-width / 2, width / 2), (0, 1.2), (length / 2, length / 2 + 1)).around(2)
    return water + (side + ends).paint(palette.pale_stone)


def plinth(palette, width, height):
    return lathe([(width * 0.78, 0), (width * 0.7, height - 0.8), (width * 0.78, height - 0.7), (width * 0.78, height)],
                 4).paint(palette.stone).mottled(0.06)
