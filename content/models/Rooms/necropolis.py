"""A sunlit desert necropolis: sandstone, teal tiles and the bones of something huge."""

import random

from kit import (GLOW, Daylight, Shape, Vector, box, cone, cylinder, extrude, hull, lathe, limb, loft, mix, polygon,
                 sphere, spline, tube)

from Rooms import layouts, masonry
from Rooms.masonry import plinth
from Rooms.parts import flame, frond, rock
from Rooms.setting import Mood, Palette, Setting

BONE, OLD_BONE, SOCKET = "#fbf1d8", "#cdb48a", "#2a1820"
BRONZE, GOLD, TIMBER = "#6e4a30", "#ffc02e", "#7d5233"
P = Palette(stone="#dba868", pale_stone="#f1d39c", dark_stone="#a66d46", paving="#cfa06c", joint="#6e4a3a",
            ground="#f0c47c", accent="#22a8a4", dark_accent="#17707e", trim="#f2b035", cloth="#b8302c", door="#27565e",
            fire="#ff7a24", exit_glow="#3fe0cc", water="#35c8dc", rift="#ff7a24", rift_core="#ffe070")


class Necropolis(Setting):
    name = "Necropolis"
    palette = P
    day = Mood(Daylight((0.56, -0.66, 0.5), sun=(1.06, 0.93, 0.46), sky=(0.36, 0.35, 0.7), bounce=(0.6, 0.38, 0.34)),
               zenith="#2f8fd6", fog=("#f6dcb8", 80, 900), cloud="#ffffff")
    dusk = Mood(Daylight((0.66, -0.5, 0.56), sun=(0.62, 0.3, 0.17), sky=(0.13, 0.13, 0.36), bounce=(0.26, 0.13, 0.15)),
                zenith="#35245e", fog=("#e8825a", 80, 700), cloud="#a04a6a")

    def floor(self, seed, runner):
        return masonry.paving(P, -34, 98, seed, runner)

    def inlay(self, radius, heart):
        return masonry.mosaic(P, radius, heart)

    def arena(self, radius):
        return masonry.mosaic(P._replace(accent=P.cloth, dark_accent=P.door), radius, P.door)

    def wall(self, length, height_at, seed, brick=7):
        return masonry.wall(P, length, height_at, seed, brick)

    def doorway(self, width, height, ruined=False):
        return masonry.doorway(P, width, height, ruined)

    def column(self, height):
        top = height - 5
        shape = box(5, 1.4, 5).at(0, 0.7, 0).paint(P.dark_stone)
        drums = [1.4 + (top - 1.4) * i / 3 for i in range(4)]
        for index, (low, high) in enumerate(zip(drums, drums[1:])):
            drum = lathe([(2.15 - index * 0.13, low), (2.02 - index * 0.13, high)], caps=False)
            shape += drum.gradient(P.stone, P.pale_stone)
        shape += lathe([(2.25, 3), (2.2, 4.4)]).paint(P.accent)
        shape += lathe([(2, top - 0.8), (2, top)]).paint(P.trim)
        petals = lathe([(1.8, top), (3.2, top + 3.4)]).paint(P.accent)
        shape += petals.paint(P.pale_stone, where=lambda _, normal: abs(normal.x * normal.z) > 0.2)
        return shape + box(4.6, 1.6, 4.6).at(0, height - 0.8, 0).paint(P.pale_stone)

    def broken_column(self, height, seed):
        dice = random.Random(seed)
        shaft = lathe([(2.15, 1.4), (2.05, height * 0.55), (1.95, height), (0, height - 0.5)])
        shaft = shaft.deformed(lambda p: p if p.y < height - 0.1 else p
                               + Vector((0, dice.uniform(-1.6, 1) + p.x * 0.5, 0)))
        return (box(5, 1.4, 5).at(0, 0.7, 0).paint(P.dark_stone) + shaft.gradient(P.stone, P.pale_stone) +
                lathe([(2.25, 3), (2.2, 4.4)]).paint(P.accent))

    def guardian(self):
        """A jackal-headed king, his hands on the pommel of a sword."""
        stone = mix(P.dark_stone, "#8c7068", 0.6)
        body = lathe([((2.1, 1.5), 11.5), ((1.6, 1.15), 13), ((2.7, 1.5), 16.5), ((2.4, 1.2), 17.8), (0.9, 18.4)], 6)
        body += (limb((1.1, 4, 0), (1, 9, 0), [0.75, 1, 1.05], 5) + box(1.4, 0.9, 2.6, taper=0.7).at(1.1, 4.4, -0.5) +
                 tube([(2.5, 17.4, 0), (3.1, 14, -0.5), (0.3, 13.6, -2.2)], [1.05, 0.8, 0.65], 5)).both_sides()
        head = hull([(x * s, y, z) for s in (-1, 1) for x, y, z in (
            (1.1, 19, 0.6), (1.2, 21.3, 0.6), (1.1, 21.2, -1.2), (1, 19, -1.2))])
        head += loft([[(-0.75, 19.1, -1.2), (-0.7, 20.4, -1.2), (0.7, 20.4, -1.2), (0.75, 19.1, -1.2)],
                      [(-0.3, 18.9, -3.6), (-0.3, 19.5, -3.7), (0.3, 19.5, -3.7), (0.3, 18.9, -3.6)]])
        head += limb((0.75, 21, 0), (1.25, 25, 0), [0.55, 0.62, 0], 4).both_sides()
        shape = plinth(P, 6, 4) + (body + head).paint(stone)
        shape += lathe([((2.7, 1.9), 7.8), ((2, 1.45), 12)], 6).paint(P.pale_stone)
        shape += lathe([((2.25, 1.65), 11.5), ((2, 1.5), 12.4)], 6).paint(P.accent)
        shape += lathe([((2.6, 1.85), 16.6), ((1.6, 1.3), 18.3)], 6).paint(P.trim)
        for stripe in range(5):
            lappet = box(1.25, 0.95, 1.8).at(1.85 - stripe * 0.12, 17.2 + stripe * 0.95, -0.5 + stripe * 0.2)
            shape += lappet.both_sides().paint(P.pale_stone if stripe % 2 else P.accent)
        shape += polygon([(0.3, 20.5, -1.3), (1.05, 21, -1.3), (0.95, 20.5, -1.3)]).both_sides().paint(P.exit_glow,
                                                                                                       GLOW)
        shape += extrude([(0, 4), (0.7, 5.5), (0.55, 12), (-0.55, 12), (-0.7, 5.5)], 0.4).at(0, 0,
                                                                                             -2.4).paint(P.pale_stone)
        return shape + (box(3, 0.55, 0.7).at(0, 12.2, -2.4) + box(0.6, 2.6, 0.6).at(0, 13.6, -2.5)).paint(P.trim)

    def brazier(self):
        shape = lathe([(1.6, 0), (0.9, 1), (0.7, 3.4)], 4).paint(P.dark_stone)
        shape += lathe([(0.6, 3.2), (1.8, 4.3), (2, 5)], 6).gradient(BRONZE, P.trim)
        return shape + flame("#ffc83c", "#ff4a14", "#fff2a8").at(0, 4.8, 0)

    def emblem(self):
        """A winged sun."""
        shape = cylinder(1.9, 0.9, 8).turned(x=90).paint(P.trim)
        shape += cylinder(1.2, 1.2, 8).turned(x=90).paint(P.fire, GLOW)
        for row, color in enumerate((P.dark_accent, P.accent, P.trim)):
            reach, y = 9.5 - row * 2.2, 1.1 - row * 0.8
            wing = polygon([(1, y - 0.8, 0), (1, y, 0), (reach, y + 0.2, 0), (reach - 1.2, y - 0.7, 0)])
            shape += wing.both_sides().paint(color)
        return shape

    def spire(self, height):
        radius, top = height * 0.085, height * 0.9
        shape = plinth(P, radius * 2, height * 0.11) + lathe([(radius, 0), (radius * 0.66, top)],
                                                             4).gradient(P.stone, P.pale_stone)
        for sign in range(7):
            rise = 0.22 + sign * 0.1
            size = radius * (0.3 if sign % 2 else 0.18)
            mark = polygon([(0, -size * 1.4, 0), (-size, 0, 0), (0, size * 1.4, 0), (size, 0, 0)])
            shape += mark.at(0, top * rise, -radius * 0.707 * (1 - 0.34 * rise) - 0.1).paint(P.dark_accent)
        return shape + cone(radius * 0.7, height - top, 4).at(0, top, 0).paint(P.trim)

    def arch(self, height, reach):
        """A rib that bows out and comes over towards -x."""
        path = spline([(0, -0.5, 0), (height * 0.09, height * 0.38, 0), (-reach * 0.25, height * 0.8, 0),
                       (-reach, height, 0)], 3)
        girth = height * 0.06
        rib = tube(path, [girth * size for size in (1.25, 0.9, 0.95, 0.85, 0.6, 0)], 5).gradient(OLD_BONE, BONE)
        return rib.mottled(0.04) + cone(girth * 3, girth * 1.2, 6, caps=False).paint(P.ground)

    def tree(self, seed):
        """A palm that leans towards +x."""
        dice = random.Random(seed)
        path = spline([(0, 0, 0), (0.8, 10, 0), (4, 20, 0)], 3)
        shape = Shape.join(limb(low, high, [0.62 - i * 0.03, 0.9 - i * 0.04], 5, caps=False).gradient(TIMBER, "#b98a56")
                           for i, (low, high) in enumerate(zip(path, path[1:])))
        for index in range(8):
            leaf = frond(dice.uniform(7.5, 9.5), 1.4, "#2f7d45", "#8fc44a")
            shape += leaf.turned(x=dice.uniform(-28, 8), y=index * 45 + dice.uniform(-12, 12)).at(path[-1])
        return shape

    def shrub(self, seed):
        dice = random.Random(seed)
        blades = (cone(0.42, dice.uniform(2.2, 3.6), 3, caps=False).gradient("#2c6e55", "#8cc070")
                  .turned(x=dice.uniform(12, 55), y=index * 51) for index in range(7))
        return Shape.join(blades)

    def litter(self, seed):
        """Low enough to walk over."""
        shape = rock((0.7, 0.36, 0.5), seed).paint(P.stone) + rock((0.36, 0.2, 0.3),
                                                                   seed + 1).at(0.8, 0, 0.3).paint(P.dark_stone)
        if seed % 2:
            return shape + rock((0.6, 0.14, 0.5), seed).at(-0.6, 0, -0.7).paint(P.accent)
        return shape + limb((-1.3, 0.16, -0.3), (0.2, 0.16, -1), [0.24, 0.1, 0.1, 0.1, 0.24], 4).paint(BONE)

    def tomb(self):
        shape = box(9, 9, 8, taper=0.85).at(0, 4.5, 0).gradient(P.stone, P.pale_stone)
        shape += box(9, 1, 8.2).at(0, 9.3, 0).paint(P.pale_stone)
        shape += lathe([(3.5, 9.8), (3.7, 11.5), (2.4, 13.6), (0, 15)]).paint(P.accent).mottled(0.12)
        return shape + extrude([(-1.6, 0), (-1.6, 4.6), (0, 6.2), (1.6, 4.6), (1.6, 0)], 1).at(0, 0, -3.6).paint(SOCKET)

    def barricade(self):
        shape = limb((-4.5, 1.7, 0), (4.5, 1.7, 0), [0.5, 0.5], 5).paint(TIMBER)
        for x in (-3.4, -1.1, 1.1, 3.4):
            for lean in (-1, 1):
                shape += limb((x + lean * 0.3, 0, -lean * 1.5), (x, 4.8, lean * 2.6), [0.4, 0.42, 0],
                              4).gradient(OLD_BONE, BONE)
        return shape

    def trophy(self, burning=False):
        """A horned skull about 14 wide without its horns, centred on the origin."""
        def solid(*points):
            return hull([(x * side, y, z) for side in (-1, 1) for x, y, z in points])
        skull = solid((3, 6, 1), (2.6, 5.6, -3), (5.4, 3, -3), (5.8, 2.5, 3), (5, -2, 3), (4.8, -1.5, -3),
                      (1.5, 2.5, -5))
        skull += solid((1.5, 2, -4.6), (3.4, -1.5, -3), (3.2, -4.2, -2), (2.4, -4.6, -7.4), (1.5, -2.2, -7.8))
        skull += limb((0.8, 1.9, -5.2), (6, 3.8, -3), [0.9, 1.1, 0.6], 4).both_sides()
        skull += tube([(5.6, 2, -2.6), (6, -1.4, -3.4), (3, -2.6, -4.8)], [0.7, 1, 0.6], 4).both_sides()
        for x, z, length in ((0.6, -7.2, 1.5), (2, -6.9, 3.6), (2.5, -5, 1.8), (2.8, -3.2, 2)):
            skull += limb((x, -4.2, z), (x, -4.4 - length, z), [0.65, 0], 4).both_sides()
        shape = skull.gradient(OLD_BONE, BONE).mottled(0.04)
        horn = tube(spline([(4.5, 4, 0), (9.5, 4.5, -1), (13, 8, -2), (11.5, 13.5, -3)], 2), [2, 1.6, 1.1, 0], 5)
        shape += horn.gradient(BONE, "#a07c60").both_sides()
        shape += sphere((1.9, 1.7, 1), 6, 3).turned(y=-25).at(3.5, 0.6, -3.9).both_sides().paint(SOCKET)
        if burning:
            shape += sphere((0.8, 0.75, 0.5), 4, 2).at(3.4, 0.5, -5).both_sides().paint(P.fire, GLOW)
        return shape + sphere((0.45, 1, 0.5), 4, 2).at(0.65, -1.5, -7.2).both_sides().paint(SOCKET)

    def monument(self):
        shape = Shape()
        for step in range(7):
            tier = lathe([(110 - step * 14, step * 15), (101 - step * 14, step * 15 + 15)], 4)
            shape += tier.paint(P.accent) if step == 5 else tier.gradient(P.dark_stone, P.pale_stone)
        return shape + cone(15, 19, 4).at(0, 105, 0).paint(GOLD)

    def mountain(self, width, height, seed):
        """A mesa, in bands."""
        bands = ((1.8, 0, "#d08a50"), (1.15, 0.42, "#a44a30"), (1.08, 0.68, "#dc8c58"), (0.86, 0.74, "#a84830"),
                 (0.8, 1, None))
        shape = Shape()
        for (wide, low, color), (narrow, high, _) in zip(bands, bands[1:]):
            shape += lathe([(width * wide, height * low), (width * narrow, height * high)], 7,
                           caps=high == 1).paint(color)
        return shape.mottled(0.12, seed).jittered((width * 0.1, height * 0.03, width * 0.1), seed).turned(y=seed * 31)


layouts.register(Necropolis())
