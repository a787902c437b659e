"""An overgrown temple in a swamp: a causeway over green water, stone faces, roots and creepers."""

import math
import random

from kit import GLOW, Daylight, Shape, box, cone, extrude, lathe, limb, mix, oval, sphere, spline, tube

from Rooms import layouts
from Rooms.masonry import band, bed, block, cobbles, drift, level, upright
from Rooms.parts import capped, flame, fringe, frond, lump, rock, slung, solid
from Rooms.setting import Mood, Palette, Setting

MOSS, LEAF, DARK_LEAF, BRIGHT_LEAF = "#6fa52c", "#3d9438", "#17573a", "#a5d63c"
BARK, PALE_BARK, HOLLOW, BLOSSOM, IVORY = "#54392c", "#96724a", "#16221e", "#ff5c9c", "#f4ecc8"
P = Palette(stone="#868f7c", pale_stone="#b4b79a", dark_stone="#4c5d55", paving="#8d8c78", joint="#2f4a28",
            ground="#4c8a30", accent="#c8452c", dark_accent="#24584a", trim="#f0b830", cloth="#c8452c", door="#5a3c26",
            fire="#ff9a2c", exit_glow="#b8f04a", water="#1f8478", rift="#5cf03c", rift_core="#eaffa0")


def creeper(length, seed):
    """Hangs from the origin."""
    dice = random.Random(seed)
    shape = upright([(-0.13, 0), (0.13, 0), (0, -length)]).paint(DARK_LEAF)
    for index in range(int(length / 1.1)):
        side = dice.uniform(0.8, 1.25) * (-1) ** index
        leaf = upright([(0, 0), (side * 0.75, 0.1), (side, -0.9), (side * 0.2, -0.7)], -0.05)
        shape += leaf.at(0, -index * 1.1, 0).paint(mix(LEAF, BRIGHT_LEAF, dice.random()))
    return shape


def foliage(radius, seed):
    dice = random.Random(seed)
    return Shape.join(
        lump((radius * size, radius * size * 0.48, radius * size), seed + index)
        .gradient(DARK_LEAF, mix(LEAF, BRIGHT_LEAF, dice.uniform(0.3, 1))).mottled(0.12, seed)
        .at(x * radius, y * radius, z * radius)
        for index, (x, y, z, size) in enumerate(((0, 0.2, 0, 0.8), (-0.65, -0.1, -0.2, 0.6), (0.65, 0, -0.25, 0.62))))


def stone_face(eyes):
    """10 wide and 10 high, with its back on z 0 and its chin on y 0."""
    shape = solid((3, 0, 0), (2.6, 0, -2.2), (4, 3, 0), (3.6, 3, -2.4), (4, 8, 0), (3.6, 8, -2.4)).paint(P.pale_stone)
    shape += solid((0.5, 6.2, -2.4), (1.2, 3.2, -2.4), (0.8, 3.3, -3.7)).paint(P.pale_stone)
    shape += box(3.1, 0.8, 1).turned(z=10).at(2, 6.5, -2.6).both_sides().paint(P.stone)
    shape += upright([(0.9, 5), (0.9, 5.7), (3.1, 6.1), (2.8, 5.1)], -2.5).both_sides().paint(eyes, GLOW)
    shape += box(4.4, 1.9, 0.8).at(0, 1.7, -2.4).paint(P.accent)
    shape += upright([(-1.7, 1.3), (-1.7, 2.1), (1.7, 2.1), (1.7, 1.3)], -2.85).paint(HOLLOW)
    shape += upright([(0.8, 2.1), (1.6, 2.1), (1.2, 0.6)], -2.9).both_sides().paint(IVORY)
    shape += box(1.3, 4.2, 1.6).at(4.5, 4, -0.8).both_sides().paint(P.trim)
    return shape + capped(box(9.6, 2, 3.4).at(0, 9, -1.4).paint(P.stone), MOSS)


def lily(seed):
    dice = random.Random(seed)
    pad = level([(0, 0)] + oval(0, 0, 1, sides=7), 0.03).paint(mix(LEAF, BRIGHT_LEAF, dice.uniform(0.3, 1)))
    shape = pad.scaled(dice.uniform(0.8, 1.3)) + pad.scaled(0.6).turned(y=140).at(1.7, 0, 0.9)
    if seed % 3 == 0:
        shape += (upright([(-0.25, 0), (-0.7, 0.7), (-0.2, 0.45), (0, 0.95), (0.2, 0.45), (0.7, 0.7), (0.25, 0)])
                  .paint(BLOSSOM, GLOW))
    return shape


class Jungle(Setting):
    name = "Jungle"
    palette = P
    day = Mood(Daylight((-0.42, -0.7, 0.58), sun=(1, 0.94, 0.52), sky=(0.42, 0.54, 0.6), bounce=(0.46, 0.54, 0.38)),
               zenith="#58b8a8", fog=("#cfe8a8", 50, 520))
    dusk = Mood(Daylight((-0.5, -0.55, 0.66), sun=(0.5, 0.5, 0.26), sky=(0.12, 0.25, 0.3), bounce=(0.1, 0.22, 0.16)),
                zenith="#0c2c38", fog=("#4a8a68", 50, 460))

    def floor(self, seed, runner):
        dice = random.Random(seed)

        def stone(x, z):
            if runner and abs(x) < 3.2:
                return mix(runner, P.paving, 0.25)
            return mix(mix(P.paving, "#b09c74", dice.random()), MOSS, dice.random() ** 4 * abs(x) / 9)

        def terrace(x, z):
            return stone(x / 4, z) if abs(x) < 7 or dice.random() < (z - 46) / 12 else None
        stones = cobbles(4.9, -34, 8, 4.4, dice, stone, rounded=False) + cobbles(4.9, 8, 48, 2.1, dice, stone)
        stones += cobbles(31, 48, 98, 4.5, dice, terrace, rounded=False)
        ground = bed((0, 5.1, 6.5, 10, 15, 22, 32, 44))
        ground = ground.paint(lambda p: mix("#0f4a48", "#2c9c80", (abs(p.x) > 6) * (0.6 + 0.35 * math.sin(p.x * p.z))))
        for _ in range(36):
            x, z, size = dice.choice((-1, 1)) * dice.uniform(6.8, 22), dice.uniform(14, 47), dice.uniform(0.6, 1.6)
            stones += level([(x - size, z), (x, z + 0.16), (x + size, z), (x, z - 0.16)], 0).paint("#8ce0c0")
        return stones + ground.paint(P.joint, where=lambda at, _: abs(at.x) < 5.1 or at.z > 56)

    def inlay(self, radius, heart):
        """A calendar stone."""
        shape = (level(oval(0, 0, radius, sides=12), 0.03).paint(P.dark_stone) +
                 band(radius * 0.9, radius, 12).paint(MOSS))
        glyph = level([(-0.17, 0.55), (-0.22, 0.82), (0.22, 0.82), (0.17, 0.55)], 0).scaled(radius).at(0, 0.05, 0)
        shape += glyph.around(10).paint(P.pale_stone).mottled(0.2)
        shape += band(radius * 0.34, radius * 0.46, 8).paint(P.trim)
        return shape + level(oval(0, 0, radius * 0.26, sides=4, tilt=45), 0.05).paint(heart)

    def patch(self, width, depth, seed):
        return drift(MOSS, width * 0.42, depth * 0.45, 0.12, seed).mottled(0.15, seed)

    def wall(self, length, height_at, seed, brick=7):
        """Heavy blocks that step back, with growth along the top."""
        dice, stones = random.Random(seed), []
        count = max(1, round(length / brick))
        for index in range(count):
            left, right = length * index / count, length * (index + 1) / count
            height, bottom = height_at((left + right) / 2), 0
            while bottom < height:
                top, front = bottom + dice.uniform(4, 6), bottom * 0.07 - dice.uniform(0.2, 0.9)
                color = mix(P.stone, P.dark_stone, dice.uniform(0, 0.7))
                stone = block((left, right), (bottom, top), (front, 4)).gradient(mix(color, DARK_LEAF, 0.5), color)
                stones.append(capped(stone, MOSS))
                bottom = top
            stones.append(fringe(right - left, 6, 1.7, seed + index).at((left + right) / 2, bottom, -1).paint(LEAF))
            if index % 2:
                stones.append(lump((6, 3.4, 4), index).gradient(DARK_LEAF, BRIGHT_LEAF).at(left, bottom + 1, 1))
        return Shape.join(stones)

    def doorway(self, width, height, ruined=False):
        """A corbelled arch under a stepped comb."""
        dice, half, stones = random.Random(width), width / 2, []
        for course, inward in enumerate((0, 0, 0, 0, 0.16, 0.36)):
            low, high = (height * (0, 0.2, 0.4, 0.58, 0.74, 0.87, 1)[i] for i in (course, course + 1))
            for side in (-1, 1):
                color = mix(P.stone, P.pale_stone, dice.random())
                stone = block((side * half * (1 - inward), side * (half + 3.2)), (low, high),
                              (-dice.uniform(1.4, 2.1), 0.3 if inward else 4))
                stones.append(stone.gradient(mix(color, DARK_LEAF, 0.55 if course < 2 else 0.25), color))
            if 0 < course < 4:
                hook = upright([(0, 0), (0, 2.4), (1.9, 2.4), (1.9, 1), (1.2, 1), (1.2, 1.7), (0.7, 1.7), (0.7, 0)],
                               -2.15)
                stones.append(hook.at(half + 0.6, low + 0.7, 0).both_sides().paint(P.accent))
        for step in range(1 if ruined else 3):
            reach, low = (half + 3.8) * (1 - step * 0.24), height + step * 2.8
            tier = block((-reach, reach), (low, low + 2.8), (step * 0.6 - 2.2, 4)).gradient(P.dark_stone, P.pale_stone)
            stones.append(capped(tier.jittered(0.2, step), MOSS))
            stones.append(fringe(reach * 2, 2.6, 1.5, step).at(0, low + 2.9, step * 0.6 - 2.5).paint(MOSS))
        for index, x in enumerate((-1.05, -0.72, 0.8, 1.2)):
            stones.append(creeper(height * dice.uniform(0.25, 0.5), index).at(x * half, height + 1, -2.7))
        return Shape.join(stones)

    def column(self, height):
        """A buttressed tree."""
        trunk = tube([(0, 0, 0), (0.3, 5, 0), (-0.4, height * 0.55, 0), (0.5, height, 0)], [2.6, 1.8, 1.5, 1.9], 6,
                     False)
        root = extrude([(1, 0), (4.6, 0), (2.4, 2), (1.2, 7)], 0.8).turned(y=20).around(4)
        shape = (trunk + root).gradient(BARK, PALE_BARK).mottled(0.1)
        shape += creeper(height * 0.45, height).at(0.6, height * 0.8, -2)
        return shape + foliage(8.5, height).at(0, height + 1.5, 0)

    def broken_column(self, height, seed):
        """A carved stela that leans."""
        slab = capped(box(4, height, 3.2, taper=0.85).at(0, height / 2, 0).gradient(P.dark_stone, P.stone), MOSS)
        return (slab + stone_face(P.exit_glow).scaled(0.4).at(0, height - 4, -1.2)).turned(z=seed % 9 - 4)

    def guardian(self):
        """A feathered serpent, reared up."""
        spine = spline([(0, 2, -1), (0, 7, 0.8), (0, 12, 0.6), (0, 17, -0.4)], 2)
        body = tube(spine, [2.2, 1.9, 1.5, 1.6], 6).paint(mix(P.stone, P.dark_accent, 0.5)).mottled(0.18)
        shape = body.paint(P.stone, where=lambda _, normal: normal.z < -0.75).mottled(0.15)
        shape += capped(box(6, 3.4, 6, taper=0.85).at(0, 1.7, 0).paint(P.stone), MOSS)
        return shape + self.trophy(burning=True).scaled(0.42).at(0, 18.5, -0.6)

    def trophy(self, burning=False):
        """A serpent's head in a ruff of feathers."""
        shape = solid((4.4, 4, 1), (4.8, -1, 1), (3.8, 4, -4), (4.4, 0, -4), (2.4, 2, -8.5), (2.8, 0, -8.5))
        shape += solid((4, -1, 1), (3.6, -4, 1), (2.4, -4.6, -7), (2, -5.8, -6.6))
        shape = shape.gradient("#3c6e5c", "#7cae8c").mottled(0.1)
        shape += solid((3.6, 0, -3), (3, -3.4, -3), (3.6, 0, 0)).paint("#7c1c28")
        shape += limb((2, 0.2, -7.8), (1.9, -3.8, -8), [0.75, 0], 4).both_sides().paint(IVORY)
        eye = sphere((1.2, 0.8, 1.1), 4, 2).turned(z=20).at(3, 3, -5.6).both_sides()
        shape += eye.paint("#ffe040", GLOW) if burning else eye.paint(HOLLOW)
        for index in range(9):
            feather = upright([(0, 2), (-1.9, 7.6), (0, 11), (1.9, 7.6)], index % 2 * 0.3)
            shape += (feather.gradient(*((P.accent, "#ff7a3c"), (P.trim, "#ffe070"))[index % 2])
                      .turned(z=index * 28 - 112))
        return shape

    def brazier(self):
        shape = capped(box(2.6, 3.4, 2.6, taper=0.7).at(0, 1.7, 0).paint(P.dark_stone), MOSS)
        shape += lathe([(1.2, 3.2), (2.4, 4.3), (2.4, 5)], 4).gradient(P.accent, P.trim)
        return shape + flame("#ffd048", "#ff5a14", "#fff6b8").at(0, 4.8, 0)

    def banner(self, length):
        return Shape.join(creeper(length * share, length + index).at(x, 0, -0.4)
                          for index, (x, share) in enumerate(((-1.3, 0.7), (0.9, 1))))

    def emblem(self):
        return stone_face(P.exit_glow).at(0, -1.8, 0)

    def spire(self, height):
        """A tower in the shape of a lotus bud."""
        radius = height * 0.115
        shape = box(radius * 1.6, height * 0.45, radius * 1.6).at(0, height * 0.225, 0).gradient(P.dark_stone, P.stone)
        for tier, size in enumerate((1, 0.94, 0.8, 0.6, 0.36)):
            low = height * (0.45 + tier * 0.1)
            storey = lathe([(radius * size * 0.82, low), (radius * size * 1.08, low + height * 0.1)], 8)
            shape += capped(storey.gradient(P.dark_stone, P.pale_stone), MOSS).mottled(0.1, tier)
        shape += stone_face(P.exit_glow).scaled(radius * 0.17).at(0, height * 0.24, -radius * 0.8)
        return shape + cone(radius * 0.25, height * 0.1, 5).at(0, height * 0.95, 0).paint(P.trim)

    def arch(self, height, reach):
        """A mangrove that stands on stilts and leans over towards -x."""
        girth = height * 0.055
        path = spline([(0, height * 0.16, 0), (height * 0.04, height * 0.5, 0), (-reach * 0.3, height * 0.85, 0),
                       (-reach * 0.8, height * 1.02, 0)], 2)
        stilt = tube([(0, height * 0.26, 0), (girth * 1.9, height * 0.13, 0), (girth * 2.6, 0, 0)], girth * 0.42, 3,
                     False)
        shape = tube(path, [girth * 1.1, girth, girth * 0.4], 5, False) + stilt.turned(y=30).around(4)
        shape = capped(shape.gradient(BARK, PALE_BARK), MOSS, 0.4)
        return shape + foliage(height * 0.22, height).at(-reach * 0.55, height * 1.06, 0)

    def tree(self, seed):
        """A tree fern."""
        dice = random.Random(seed)
        shape = tube([(0, 0, 0), (0.5, 7, 0), (1.6, 14, 0)], [1, 0.65, 0.8], 5, False).gradient(BARK, PALE_BARK)
        for index in range(7):
            leaf = frond(dice.uniform(7, 9), 2.1, DARK_LEAF, BRIGHT_LEAF)
            shape += leaf.turned(x=dice.uniform(-50, -8), y=index * 51).at(1.6, 14, 0)
        return shape

    def shrub(self, seed):
        dice = random.Random(seed)
        shape = Shape.join(frond(dice.uniform(3.6, 5), 1, DARK_LEAF, BRIGHT_LEAF)
                           .turned(x=dice.uniform(-62, -30), y=90 + index * 60) for index in range(4))
        return shape + limb((0, 1, 0), (0.2, 4.4, -0.3), [0.1, 0.2, 0.55, 0], 3).gradient(P.accent, BLOSSOM)

    def rubble(self, seed):
        return capped(rock((5, 3, 3.6), seed).paint(P.stone) + rock((2.6, 1.8, 2), seed + 1).at(3, 0, -1.6)
                      .paint(P.pale_stone), MOSS)

    def litter(self, seed):
        toadstool = cone(0.42, 0.3, 5, False).at(0, 0.4, 0).paint("#f0582c") + cone(0.14, 0.6, 3, False).paint(IVORY)
        return (toadstool + toadstool.scaled(0.65).at(0.6, 0, 0.2) +
                fringe(1.4, 0.9, 0.3, seed).turned(z=180).two_sided().at(-0.6, 0, 0.3).paint(BRIGHT_LEAF))

    def tomb(self):
        """A colossal head, sunk in the swamp."""
        shape = (capped(box(9, 12, 6, taper=0.9).at(0, 6, 1.5).paint(P.stone), MOSS) +
                 stone_face(P.exit_glow).scaled(1.15).at(0, 0.5, -1.2))
        return shape.turned(z=7) + foliage(5, 3).at(0, 13, 1)

    def barricade(self):
        """A fallen log."""
        log = limb((-4.6, 1.6, 0), (4.6, 2.1, 0), [1.9, 1.6, 1.7], 6) + limb((1, 2, 0), (2.4, 5.6, -1), [0.7, 0.3], 4)
        return capped(log.gradient(BARK, PALE_BARK), MOSS) + self.shrub(2).at(-3, 0, -2)

    def monument(self):
        shape = self.spire(132).scaled(1.5, 1, 1.5) + self.spire(104).scaled(1.4, 1, 1.4).at(42, 0, -6).both_sides()
        return shape.turned(y=-25)

    def mountain(self, width, height, seed):
        """A limestone tower under forest."""
        peak = lathe([(width * 1.3, 0), (width * 0.8, height * 0.5), (width * 0.72, height),
                      (width * 0.4, height * 1.22), (0, height * 1.3)], 6, False).jittered(width * 0.14, seed)
        return capped(peak.gradient(DARK_LEAF, "#4c8068"), LEAF, 0.3).mottled(0.15, seed)

    def dress(self, room, name):
        dice = random.Random(name)
        for index in range(24):
            z = dice.uniform(18, 50)
            room.lay(lily(index), (-1) ** index * (6.8 + dice.random() ** 2 * z * 0.4), z, dice.uniform(-30, 30))
        reeds = fringe(2.6, 3.6, 0.42, 1).turned(z=180).gradient(DARK_LEAF, BRIGHT_LEAF)
        for x, z in ((13.5, 16), (17, 28), (21, 41), (25, 53)):
            room.pair(reeds, x, z, turn=20)
        for side in (-1, 1):
            if name != "Award":
                liana = slung((side * 30, 53, 96), (side * 9, 26, 73), 6, 5)
                room.hang(tube(liana, 0.3, 3, False).paint(DARK_LEAF), 0, 0, 0)
                for index, point in enumerate(liana[1:4]):
                    room.hang(creeper(dice.uniform(3, 7), index), *point)
                trunk = tube([(0, 0, 0), (-side, 30, 0), (-side * 6, 52, 0)], [4.5, 3, 2.6], 5, False)
                giant = trunk.gradient(BARK, PALE_BARK) + foliage(19, side + 5).at(-side * 6, 56, -3)
                for x, z, scale in ((37, 104, 1), (72, 96, 0.8), (78, 56, 0.72)):
                    room.afar(giant, side * x, z, scale=scale)


layouts.register(Jungle())
