"""A frozen mountain monastery: red timber under snowy roofs, prayer flags, pines and ice."""

import math
import random

from kit import GLOW, Daylight, Shape, Vector, box, cone, cylinder, lathe, limb, mix, oval, shade, sphere, spline, tube

from Rooms import layouts
from Rooms.masonry import band, bed, block, drift, level, upright
from Rooms.parts import capped, disc, flame, fringe, rock, slung, solid, stars
from Rooms.setting import Mood, Palette, Setting

SNOW, ICE, DEEP_ICE, PINE, TIMBER, LAMPLIGHT = "#f4f8ff", "#b4ecfc", "#3c9ce0", "#1c5658", "#4a2c2c", "#ffc458"
FLAGS = ("#2c78e8", "#f8f8f0", "#e83c34", "#30b060", "#ffcc28")
P = Palette(stone="#7c8aa4", pale_stone="#dcdde4", dark_stone="#4a5470", paving="#64789c", joint="#c4d6ee",
            ground=SNOW, accent="#c02c28", dark_accent="#701c28", trim="#f4b830", cloth="#e8781c", door="#8c2024",
            fire="#ff8a2c", exit_glow="#58c8ff", water="#8cd8f8", rift="#38c0ff", rift_core="#e8fcff")


def roof(width, depth, rise):
    """Hipped, with upswept corners and a load of snow; its eaves are on y 0."""
    def ring(wide, deep, y, sweep):
        places = ((-1, -1), (-0.62, -1), (0.62, -1), (1, -1), (1, 1), (-1, 1))
        return [(x * wide / 2, y + (sweep if abs(x) == 1 else 0), z * deep / 2) for x, z in places]

    def between(low, high):
        return Shape(low + high, [(i, i + 6, (i + 1) % 6 + 6, (i + 1) % 6) for i in range(6)])
    sweep, edge, inset = rise * 0.36, rise * 0.13, min(width, depth)
    rings = [
        ring(width - inset * 0.5, depth * 0.5, 0, 0),
        ring(width, depth, 0, sweep),
        ring(width, depth, edge, sweep),
        ring(width - inset * 0.05, depth * 0.95, edge * 3, sweep),
        ring(width - inset * 0.5, depth * 0.5, rise * 0.62, 0),
        ring(width - inset * 0.9, 0.1, rise * 1.15, 0)
    ]
    colors = (P.dark_accent, TIMBER, SNOW, SNOW, SNOW)
    return (Shape(rings[0], [range(6)]).paint(TIMBER) +
            Shape.join(between(low, high).paint(color) for low, high, color in zip(rings, rings[1:], colors)))


def icicles(width, longest, seed):
    return fringe(width, longest, 0.9, seed).gradient("#ffffff", ICE)


def window(width, height):
    frame = upright([(-width * 0.8, -0.3), (-width * 0.65, height + 0.3), (width * 0.65, height + 0.3),
                     (width * 0.8, -0.3)])
    pane = upright([(0.1, 0), (0.1, height), (width / 2, height), (width / 2, 0)], -0.06).both_sides()
    return frame.paint(TIMBER) + pane.gradient("#ff8c30", LAMPLIGHT, GLOW)


def crystals(height, count, seed):
    dice = random.Random(seed)
    return Shape.join(
        lathe([(size * 0.13, 0), (size * 0.17, size * 0.72), (0, size)], 4, False).gradient(DEEP_ICE, "#e4faff")
        .mottled(0.12, index).turned(x=dice.uniform(18, 38) if index else 4, y=index * 110 + seed * 40)
        for index, size in enumerate([height] + [height * dice.uniform(0.4, 0.65) for _ in range(count - 1)]))


def prayer_flags(start, end, sag, count):
    rope = slung(start, end, sag, count)
    shape = Shape()
    for index, (a, b) in enumerate(zip(rope, rope[1:])):
        near, drop = a.lerp(b, 0.76), Vector((0.3, -1.75, index % 3 * 0.3 - 0.3))
        shape += Shape([a, b, b + Vector((0, 0.12, 0)), a + Vector((0, 0.12, 0))], [range(4)]).paint(TIMBER, GLOW)
        shape += Shape([a, near, near + drop, a + drop], [range(4)]).paint(FLAGS[index % 5], GLOW)
    return shape.two_sided()


def aurora():
    curtains = Shape()
    for y, phase, color in ((165, 0, "#48f0b0"), (235, 2, "#58b8f8")):
        feet = [(x, y + 26 * math.sin(x / 75 + phase) + x * 0.1) for x in range(-520, 521, 26)]
        for index, ((x, low), (u, v)) in enumerate(zip(feet, feet[1:])):
            tall = 62 + 22 * math.sin(index * 2.3)
            sheet = Shape([(x, low, 600), (x, low + tall, 600), (u, v + tall, 600), (u, v, 600)], [range(4)])
            feet_color = mix(color, "#182858", 0.3 + 0.25 * math.sin(index * 1.1))
            curtains += sheet.paint(lambda p: feet_color if p.y < max(low, v) + 1 else "#182858", GLOW)
    return curtains


class Frost(Setting):
    name = "Frost"
    palette = P
    day = Mood(Daylight((0.5, -0.56, 0.66), sun=(0.86, 0.72, 0.46), sky=(0.42, 0.54, 0.84), bounce=(0.5, 0.56, 0.76)),
               zenith="#2860c8", fog=("#cfe2f8", 80, 1000))
    dusk = Mood(Daylight((0.5, -0.6, 0.62), sun=(0.26, 0.44, 0.52), sky=(0.14, 0.2, 0.46), bounce=(0.16, 0.22, 0.42)),
                zenith="#182858", fog=("#28487c", 80, 900))

    def floor(self, seed, runner):
        """Slates laid cornerwise, swept clear where the monks walk."""
        dice, tiles = random.Random(seed), []
        for row, z in enumerate(range(-34, 98, 2)):
            for x in range(-32 + row % 2 * 2, 33, 4):
                if abs(x) <= max(3.9, 0.36 * z - 4.5) + dice.uniform(0, 2) and (z < 76 or abs(abs(x) - 12) > 4):
                    color = mix(P.paving, P.dark_stone if row % 2 else P.stone, dice.uniform(0.3, 1))
                    tile = level([(x - 1.9, z), (x, z + 1.9), (x + 1.9, z), (x, z - 1.9)], 0)
                    tiles.append(
                        tile.paint(shade(runner, dice.uniform(0.55, 0.75)) if runner and abs(x) < 3 else color))
        return (Shape.join(tiles) + bed((0, 3, 6, 10, 15, 23, 32, 44))
                .paint(lambda p: SNOW if abs(p.x) > max(2, 0.3 * p.z - 6) else mix(P.joint, P.paving, 0.5)))

    def inlay(self, radius, heart):
        """A wheel of eight spokes."""
        spoke = level([(0, 0.2), (-0.1, 0.55), (0, 0.86), (0.1, 0.55)], 0).scaled(radius).at(0, 0.05, 0)
        return (level(oval(0, 0, radius, sides=16), 0.03).paint(P.dark_accent) +
                (band(radius * 0.8, radius * 0.93, 16, 0.06) + spoke.around(8)).paint(P.trim) +
                level(oval(0, 0, radius * 0.26, sides=8), 0.06).paint(heart))

    def arena(self, radius):
        """A frozen pond."""
        return drift("#6cb4e4", radius * 1.3, radius * 1.4, 0.05, 3).mottled(0.2)

    def patch(self, width, depth, seed):
        return drift(SNOW if seed % 3 else "#94d4f4", width * 0.55, depth * 0.6, 0.13, seed)

    def wall(self, length, height_at, seed, brick=7):
        """Whitewashed bays on a stone footing, each under its own snow."""
        count, bays = max(1, round(length / brick / 1.3)), []
        for index in range(count):
            left, right = length * index / count, length * (index + 1) / count
            middle, top = (left + right) / 2, max(8, round(height_at((left + right) / 2) / 3) * 3)
            bays += [block((left, right), (0, 3.4), (-0.6, 4)).paint(P.dark_stone).mottled(0.15, index),
                     block((left, right), (3.4, top - 2.6), (0, 4)).gradient("#b8bccc", P.pale_stone),
                     block((left, right), (top - 2.6, top), (-0.3, 4)).paint(P.dark_accent),
                     box(right - left + 1, 1.6, 6.4, taper=(0.92, 0.6)).at(middle, top + 0.8, 1.8).paint(SNOW),
                     fringe(right - left, 2.6, 1.5, seed + index).at(middle, top, -1.3).paint(ICE)]
            if length > 4:
                bays += [window(2, 3).at(middle, y, -0.1) for y in range(7, top - 6, 9)]
        return Shape.join(bays)

    def doorway(self, width, height, ruined=False):
        """A timber gate; the wide one has a second storey."""
        half = width / 2
        shape = block((half + 0.4, half + 3), (0, height), (-0.4, 4)).paint(P.pale_stone)
        shape += lathe([(1.25, 2), (1.1, height)], 6, False).at(half + 1.2, 0, -1.4).gradient(P.dark_accent, P.accent)
        shape += capped(box(3.4, 2.2, 3.4, taper=0.85).at(half + 1.2, 1.1, -1.4).paint(P.dark_stone), SNOW)
        shape += lathe([(1.3, height - 5), (1.3, height - 4.2)], 6, False).at(half + 1.2, 0, -1.4).paint(P.trim)
        shape += upright([(half + 0.2, height - 4), (half - 1, height - 1.8), (half - 3.6, height - 1),
                          (half - 3.6, height), (half + 0.2, height)], -1.4).paint(P.trim)
        shape = shape.both_sides() + block((-half - 3.6, half + 3.6), (height, height + 3), (-2.2, 4)).paint(P.accent)
        for index in range(-3, 4):
            shape += disc(0.6, 4).at(index * (half + 2.4) / 3, height + 1.2, -2.3).paint(("#2ca0a8", P.trim)[index % 2])
        shape += roof(width + 12, 11, 4.4).at(0, height + 3, 0.6)
        shape += icicles(width * 0.6 + 7, 2.4, width).at(0, height + 3, -4.8)
        if width > 12 and not ruined:
            shape += block((-5.6, 5.6), (height + 5, height + 11), (-1.6, 3)).paint(P.accent)
            shape += Shape.join(window(1.8, 2.2).at(x, height + 8, -1.7) for x in (-3.4, 0, 3.4))
            shape += roof(18, 9, 3.8).at(0, height + 11, 0.6) + cone(0.9, 4, 4).at(0, height + 15, 0.6).paint(P.trim)
        return shape

    def column(self, height):
        """A post with a roof of its own and a paper lantern."""
        shape = capped(box(4.4, 2.4, 4.4, taper=0.8).at(0, 1.2, 0).paint(P.dark_stone), SNOW)
        shape += lathe([(1.4, 2), (1.15, height - 3)], 6, False).gradient(P.dark_accent, P.accent)
        shape += lathe([(1.5, 5), (1.5, 5.8)], 6, False).paint(P.trim) + roof(8, 8, 3).at(0, height - 3, 0)
        shape += box(7.4, 0.6, 0.6).at(0, height - 7, 0).paint(TIMBER)
        lantern = lathe([(0.5, -3), (1.05, -2.2), (1.05, -1.2), (0.5, -0.3)], 5).gradient("#ff5c24", LAMPLIGHT, GLOW)
        return shape + lantern.at(3, height - 7, 0).both_sides()

    def broken_column(self, height, seed):
        return crystals(height * 1.1, 4, seed) + cone(3.6, 1.3, 6, False).paint(SNOW)

    def guardian(self):
        """A hooded monk in stone, his hands together."""
        robe = lathe([((2.7, 2.1), 3.5), ((2, 1.6), 9), ((2.6, 1.7), 14), ((2.3, 1.5), 15.6), (0.9, 16.6)], 6)
        robe += tube([(2.4, 15, 0), (2.7, 11.8, -1), (0.4, 12.8, -2.2)], [1, 1.2, 0.7], 4).both_sides()
        shape = robe.gradient(P.dark_stone, P.stone) + sphere((1.3, 1.6, 1.3), 6, 3).at(0, 17.6, -0.3).paint(P.stone)
        shape += cone(0.55, 2.2, 4).at(0, 12.8, -2.4).paint(P.pale_stone)
        shape += limb((1.9, 15.6, -1), (-1.8, 8.5, -1.3), [0.8, 0.8], 4).paint(P.cloth)
        shape += (cone(3.3, 2.2, 8).at(0, 18.3, -0.3).paint(TIMBER) +
                  box(5.6, 3.5, 5.6, taper=0.88).at(0, 1.75, 0).paint(P.dark_stone))
        return capped(shape, SNOW) + icicles(4.4, 1.5, 2).at(0, 18.3, -3.2)

    def brazier(self):
        """A bronze cauldron on three legs."""
        legs = limb((1.5, 0, 0), (1, 3.2, 0), [0.3, 0.5], 3, False).around(3).paint(TIMBER)
        bowl = lathe([(0.9, 2.6), (2, 3.7), (1.6, 4.6), (2.1, 5)], 6).gradient("#6e4a30", P.trim)
        return legs + bowl + flame("#ffc83c", "#ff4a14", "#fff2a8").at(0, 4.8, 0)

    def emblem(self):
        """A gong."""
        return (cylinder(2.1, 0.5, 10).turned(x=90).paint(P.trim) + disc(1.4, 10).at(0, 0, -0.3).paint("#b87820") +
                disc(0.6).at(0, 0, -0.4).paint(LAMPLIGHT, GLOW)).at(0, -1.2, -1)

    def spire(self, height):
        """A stupa."""
        shape = capped(lathe([(3.8, 0), (3.8, 4), (3, 4), (3, 7.5), (2.4, 7.5), (2.4, 9)], 4).paint(P.stone), SNOW)
        shape += lathe([(1.8, 9), (2.9, 13), (2.5, 15), (1, 16.2)], 8, False).paint(P.pale_stone)
        shape += box(2.4, 1.6, 2.4).at(0, 16.8, 0).paint(P.accent) + window(1, 1.8).at(0, 11.4, -2.8)
        shape += lathe([(1.1, 17.6), (0.45, 25), (1.6, 25.2), (0.3, 26.2), (0, 31)], 6, False).paint(P.trim)
        return shape.scaled(height / 31)

    def arch(self, height, reach):
        """A wave of ice that the wind has drawn out towards -x."""
        path = spline([(0, -0.5, 0), (height * 0.03, height * 0.42, 0), (-reach * 0.3, height * 0.82, 0),
                       (-reach * 0.85, height * 1.04, 0)], 2)
        girth = height * 0.1
        shape = tube(path, [girth * 1.2, girth * 0.8, girth * 0.55, 0], 4, False).jittered(girth * 0.2, height)
        shape = capped(shape.gradient(DEEP_ICE, ICE).mottled(0.18, height), SNOW, 0.45)
        for point in path[3:6]:
            shape += cone(girth * 0.24, height * 0.2, 3, False).turned(z=180).at(point).gradient("#ffffff", ICE)
        return (shape + crystals(height * 0.3, 2, height).at(0, 0, -girth) +
                cone(girth * 2.2, girth, 6, False).paint(SNOW))

    def tree(self, seed):
        """A pine under snow."""
        shape = lathe([(0.8, 0), (0.6, 6)], 4, False).paint(TIMBER)
        for tier, (radius, low, high) in enumerate(((4.6, 5, 13), (3.6, 10, 18), (2.5, 15, 23))):
            boughs = lathe([(0, low + 1), (radius, low), (radius * 0.7, low + 2.2), (0, high)], 6).paint(PINE)
            boughs = boughs.paint(SNOW, where=lambda at, _: at.y > low + 2.6)
            shape += boughs.jittered((0.3, 0.6, 0.3), seed + tier).turned(y=tier * 30)
        return shape

    def shrub(self, seed):
        return crystals(3.6, 3, seed)

    def rubble(self, seed):
        return (capped(rock((5, 3.2, 3.6), seed) + rock((2.6, 1.8, 2), seed + 1).at(3, 0, -1.6), SNOW)
                .paint(P.dark_stone, where=lambda _, normal: normal.y <= 0.55))

    def litter(self, seed):
        return crystals(0.8, 2, seed) + cone(0.9, 0.25, 5, False).paint(SNOW)

    def tomb(self):
        """A bell house."""
        posts = box(0.9, 9, 0.9).at(3.2, 5.5, 3.2).around(4).paint(P.accent)
        bell = lathe([(2.2, 4), (1.7, 5), (1.5, 8), (0.4, 9.2)], 6).gradient("#8a5c28", P.trim)
        return (posts + bell + roof(12, 12, 4.4).at(0, 10, 0) +
                capped(box(9, 2, 9).at(0, 1, 0).paint(P.dark_stone), SNOW))

    def barricade(self):
        """A rack of prayer wheels."""
        shape = box(0.6, 4.4, 0.8).at(4.2, 2.2, 0).both_sides().paint(P.accent)
        shape += Shape.join(cylinder(0.95, 2.4, 5, caps=False).at(x, 2.6, 0)
                            for x in (-2.5, 0, 2.5)).gradient("#a86c20", P.trim)
        return shape + capped(box(10, 1.2, 3, taper=(0.95, 0.4)).at(0, 4.8, 0).paint(P.dark_accent), SNOW, 0.3)

    def trophy(self, burning=False):
        """A mammoth's skull in a crown of ice."""
        skull = solid((2.6, 7, 0), (2.4, 6, -4), (5, 2, -4), (5.2, 2, 2), (4, -2.5, 1), (3.8, -2, -5), (2.2, -6, -5.5),
                      (1.4, 1, -6.4)).gradient("#8898b8", "#eef0f4").mottled(0.06)
        tusk = tube(spline([(2.6, -3.6, -5), (7, -6.4, -8), (12.5, -3, -9), (12, 5, -9)], 2), [1.5, 1.4, 1, 0], 5)
        eye = upright([(1.6, 1), (1.8, 2.4), (4.4, 3.4), (3.9, 0.6)], -6.3).both_sides().paint("#141c38")
        if burning:
            eye += disc(0.75, 4).at(2.9, 1.8, -6.4).both_sides().paint("#90f4ff", GLOW)
        eye += upright([(-1, -2.4), (0, 0.2), (1, -2.4)], -6.5).paint("#141c38")
        return ((skull + eye + tusk.gradient("#d8c8a0", "#fffaf0").both_sides() + crystals(9, 5, 1).at(0, 5, -2))
                .at(0, 0, -2))

    def monument(self):
        """A pagoda on a crag."""
        shape = self.mountain(36, 46, 2)
        for storey in range(4):
            width, low = 30 - storey * 4.5, 56 + storey * 16
            shape += box(width, 16 + (storey == 0) * 30, width).at(0, low + 4 - (storey == 0) * 15, 0).paint(P.accent)
            shape += window(4, 5).at(0, low + 4, -width / 2 - 0.3) + roof(width + 18, width + 18, 9).at(0, low + 10, 0)
        return (shape + cone(2, 18, 4).at(0, 122, 0).paint(P.trim)).scaled(0.9).at(24, 0, 0)

    def mountain(self, width, height, seed):
        dice = random.Random(seed)
        peak = lathe([(width * 2.3, 0), (width * 1.35, height * 0.62), (width * 0.62, height * 1.1), (0, height * 1.6)],
                     7, False).jittered((width * 0.24, height * 0.13, width * 0.24), seed)
        facets = Shape(peak.points, [
            corners for f in peak.faces
            for corners in (f.corners[:3], f.corners[2:] + f.corners[:1]) if len(set(corners)) == 3
        ]).paint("#5c6c98")
        return facets.paint(SNOW, where=lambda at, _: at.y > height * dice.uniform(0.2, 1.15))

    def dress(self, room, name):
        for side in (-1, 1):
            if name != "Boss":
                room.hang(prayer_flags((side * 8, 27, 69), (side * 30, 24, 40), 3.4, 13), 0, 0, 0)
                room.put(lathe([(0.4, 0), (0.25, 24), (0, 26)], 4).paint(P.accent), side * 30, 40)
            for index, (x, z) in enumerate(((15, 13), (21, 27), (27, 41), (33, 55))):
                room.lay(drift(SNOW, 5.5, 8, 1.6, index + side), side * x, z)
            if name != "Award":
                for x, z, scale in ((38, 100, 2.1), (56, 84, 1.7), (58, 52, 1.5)):
                    room.afar(self.tree(x), side * x, z, scale=scale)
        if name == "Boss":
            room.afar(aurora() + stars(50, 1), 0, 0)


layouts.register(Frost())
