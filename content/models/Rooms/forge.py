"""A forge inside a volcano: basalt, riveted iron, gears, chains and running lava."""

import math
import random

from kit import GLOW, Daylight, Shape, Vector, box, cone, cylinder, extrude, lathe, limb, mix, oval, shade, tube

from Rooms import layouts
from Rooms.masonry import band, bed, block, drift, level, upright
from Rooms.parts import disc, flame, lump, rock, slung, solid
from Rooms.setting import Mood, Palette, Setting

IRON, STEEL, SOOT, COPPER = "#4c5464", "#8894a4", "#201c28", "#c06c38"
CRUST, LAVA, MOLTEN = "#a81c0c", "#ff5c10", "#ffd040"
P = Palette(stone="#585060", pale_stone="#847c88", dark_stone="#383440", paving="#747c8c", joint="#201820",
            ground="#403440", accent=COPPER, dark_accent="#683828", trim="#e0a030", cloth="#981c18", door=IRON,
            fire="#ff6a1c", exit_glow="#ff9c30", water=LAVA, rift=LAVA, rift_core="#fff0a0")


def gear_outline(radius, teeth):
    steps = ((0, 0.8), (0.14, 1), (0.42, 1), (0.56, 0.8))
    return [(math.sin(angle) * radius * size, math.cos(angle) * radius * size)
            for angle, size in (((tooth + part) * math.tau / teeth, size) for tooth in range(teeth)
                                for part, size in steps)]


def gear(radius, teeth, color):
    face = upright(gear_outline(radius, teeth))
    shape = face.paint(color) + face.at(radius * 0.04, -radius * 0.05, 0.3).paint(shade(color, 0.3))
    return (shape + disc(radius * 0.56, 10).at(0, 0, -0.08).paint(SOOT) +
            disc(radius * 0.3, 6).at(0, 0, -0.16).paint(color))


def chain(points):
    """Links that lie flat and edge-on by turns."""
    links = []
    for index, (a, b) in enumerate(zip(points, points[1:])):
        long = (b - a).length * 0.66
        if index % 2:
            link = upright([(-0.16, -long), (-0.16, long), (0.16, long), (0.16, -long)], -0.05)
        else:
            link = upright([(0, long), (0.6, long * 0.6), (0.6, -long * 0.6), (0, -long), (0.3, -long * 0.45),
                            (0.3, long * 0.45)]).both_sides()
        links.append(link.turned(z=math.degrees(math.atan2(a.x - b.x, b.y - a.y))).at((a + b) / 2))
    return Shape.join(links).paint(IRON)


def basalt(radius, height, seed):
    return (lathe([(radius, 0), (radius, height)], 6).turned(y=seed * 23).gradient(P.dark_stone, P.pale_stone)
            .mottled(0.2, seed))


def lava_fall(width, height):
    stream = upright([(-width * 0.6, 0), (-width * 0.4, height), (width * 0.4, height), (width * 0.6, 0)])
    return (stream.gradient(LAVA, "#ff8c20", GLOW) +
            stream.scaled(0.4, 1, 1).at(0, 0, -0.06).gradient("#ffa028", "#fff0a0", GLOW))


def vent(width, height):
    """A grate with fire behind it."""
    slot = upright([(-width * 0.11, 0), (-width * 0.11, height), (width * 0.11, height), (width * 0.11, 0)])
    return Shape.join(slot.at(width * x, 0, 0) for x in (-0.36, 0, 0.36)).gradient(MOLTEN, LAVA, GLOW)


def smoke(size, seed):
    return Shape.join(lump((size * grown, size * grown * 0.7, size * grown), seed + index)
                      .gradient("#a03c20", "#34202c", GLOW).at(size * index * 0.9, size * index * 1.05, 0)
                      for index, grown in enumerate((0.7, 1.1, 1.6)))


class Forge(Setting):
    name = "Forge"
    palette = P
    day = Mood(Daylight((0.4, -0.7, 0.6), sun=(0.82, 0.72, 0.62), sky=(0.34, 0.33, 0.5), bounce=(0.95, 0.4, 0.2)),
               zenith="#a02c1c", fog=("#b84420", 80, 2400), cloud="#482028")
    dusk = Mood(Daylight((0.4, -0.7, 0.6), sun=(0.5, 0.36, 0.32), sky=(0.18, 0.16, 0.3), bounce=(0.85, 0.24, 0.1)),
                zenith="#480c10", fog=("#781c14", 80, 2400), cloud="#241018")

    def floor(self, seed, runner):
        """An iron walk between rafts of basalt, with lava under both."""
        dice, parts = random.Random(seed), []
        for z in range(-34, 98, 4):
            for left, right in ((-3.6, -0.06), (0.06, 3.6)):
                color = mix(runner or P.paving, IRON, dice.uniform(0, 0.6))
                parts.append(level([(left, z), (left, z + 3.84), (right, z + 3.84), (right, z)], 0).paint(color))
                if 8 < z < 36:
                    parts += [level(oval(x, z + v, 0.16, sides=4), 0.03).paint("#c0c8d4")
                              for x in (left + 0.4, right - 0.4) for v in (0.45, 3.4)]
            parts.append(level([(3.6, z), (3.6, z + 4), (4.1, z + 4), (4.1, z)], 0).both_sides().paint(P.dark_accent))
        parts.append(level([(-3.7, -34), (-3.7, 98), (3.7, 98), (3.7, -34)], -0.02).paint(SOOT, GLOW))
        for row in range(-7, 22):
            z = row * 4.5
            for column in range(8 if 6 < z < 76 else 3 if z < 6 else 5):
                x = (7.6 if z < 52 else 6.2) + (column + row % 2 / 2) * 5.2
                for side in (-1, 1):
                    cell = oval(side * x, z, dice.uniform(2.68, 2.9) if z < 52 else 3, sides=6, tilt=30)
                    parts.append(level(cell, 0.005).paint(mix(P.stone, P.pale_stone, dice.random() * 0.7)))
        return Shape.join(parts) + bed((0, 4.1, 5.6, 10, 20, 44)).paint(
            lambda p: mix(LAVA, MOLTEN, 0.35 + 0.3 * math.sin(p.z)) if 5 < abs(p.x) < 6 else
            mix(LAVA, CRUST, abs(p.x) / 18), GLOW)

    def inlay(self, radius, heart):
        """A gear let into the floor, with a grate at its hub."""
        radius *= 0.82
        shape = (level(gear_outline(radius, 10), 0.04).paint(COPPER) +
                 level(oval(0, 0, radius * 0.6, sides=10), 0.06).paint(SOOT))
        for x, reach in ((-0.3, 0.34), (0, 0.48), (0.3, 0.34)):
            slot = level([(x - 0.07, -reach), (x - 0.07, reach), (x + 0.07, reach), (x + 0.07, -reach)], 0)
            shape += slot.scaled(radius).at(0, 0.08, 0).paint(P.fire, GLOW)
        return shape

    def arena(self, radius):
        return (level(gear_outline(radius * 1.15, 14), 0.04).paint(IRON) +
                band(radius * 0.7, radius * 0.8, 14, 0.06).paint(COPPER))

    def patch(self, width, depth, seed):
        """Slag."""
        return drift(P.dark_stone, width * 0.3, depth * 0.3, 0.13, seed).mottled(0.25, seed)

    def wall(self, length, height_at, seed, brick=7):
        """Columns of basalt, with lava running down between some."""
        dice, count, parts = random.Random(seed), max(1, round(length / 5)), []
        for index in range(count):
            x = length * (index + 0.5) / count
            height = height_at(x) + dice.uniform(0, 6)
            parts.append(basalt(3.4 if length > 4 else 2.4, height, seed + index).at(x, 0, 2.6 + index % 2))
            if index % 5 == 2:
                parts.append(lava_fall(2.6, height * 0.85).at(x, 0, -1))
        return Shape.join(parts)

    def doorway(self, width, height, ruined=False):
        """A furnace's mouth: cut corners, rivets and a striped beam."""
        half, cut = width / 2, width * 0.26
        frame = [(half, 0), (half, height - cut), (half - cut, height), (0, height), (0, height + 3.4),
                 (half + 0.4, height + 3.4), (half + 3, height - 0.4), (half + 3, 0)]
        shape = extrude(frame, 2).at(0, 0, -0.6).gradient(IRON, STEEL)
        shape += block((half, half + 3), (0, height + 2), (0.4, 4)).paint(P.dark_stone)
        shape += block((0, half), (height, height + 2), (0.4, 4)).paint(P.dark_stone)
        lip = [(half, 3), (half, height - cut), (half - cut, height), (0, height)]
        for (x, y), (u, v) in zip(lip, lip[1:]):
            shape += upright([(x, y), (u, v), (u * 1.055, v + 0.4), (x * 1.055, y + 0.4)], -1.7).paint("#ff8c24", GLOW)
        shape += box(4.2, 3.4, 4, taper=0.8).at(half + 1.7, 1.7, -0.6).paint(P.dark_accent)
        shape += Shape.join(disc(0.4, 5).at(half + 1.8, y, -1.7) for y in range(5, int(height) - 1, 3)).paint(P.trim)
        shape = shape.both_sides()
        stripes = round(width / 1.5)
        for index in range(stripes):
            left, right = (half * (2 * i / stripes - 1) - 0.5 for i in (index, index + 1))
            stripe = upright([(left, 0), (left + 1, 1.7), (right + 1, 1.7), (right, 0)], -1.7)
            shape += stripe.at(0, height + 1.2, 0).paint(SOOT if index % 2 else "#ffc028")
        if not ruined:
            stack = lathe([(1.5, 0), (1.2, 6), (1.7, 6.2), (1.7, 7.4)], 6, False).gradient(P.dark_accent, COPPER)
            stack += flame(MOLTEN, LAVA, "#fff2a8").scaled(0.8).at(0, 7, 0)
            shape += (stack.at(half - 0.4, height + 3, 1).both_sides() if width > 12
                      else gear(5, 9, IRON).at(0, height + 3.4, 2))
        return shape

    def column(self, height):
        """A chimney with a firebox."""
        shape = box(5, 7, 5, taper=0.85).at(0, 3.5, 0).paint(IRON) + vent(3, 3).at(0, 1.6, -2.5)
        shape += (lathe([(1.9, 7), (1.5, height - 2), (2.3, height - 1.6), (2.3, height)], 6, False)
                  .gradient(IRON, STEEL))
        for y in (9, height * 0.62):
            shape += lathe([(2.1, y), (2.1, y + 1)], 6, False).paint(COPPER)
        return shape + flame(MOLTEN, LAVA, "#fff2a8").at(0, height - 0.4, 0)

    def broken_column(self, height, seed):
        """An anvil on a stump of basalt."""
        anvil = extrude([(-1.8, 0), (-0.8, 1.4), (-2.4, 2.2), (-2.4, 3.4), (4.2, 3.4), (2, 2.1), (0.8, 1.4), (1.8, 0)],
                        2)
        ingot = box(2, 0.5, 1, taper=0.8).at(0, 3.65, 0).paint(MOLTEN, GLOW)
        return basalt(2.6, height - 4, seed) + (anvil.gradient(IRON, STEEL) + ingot).at(0, height - 4, 0)

    def guardian(self):
        """A crucible in its frame, pouring."""
        shape = limb((3, 0, 0.8), (2.8, 21, 0.8), [0.9, 0.7], 4).both_sides().paint(IRON)
        shape += box(7.4, 1.2, 1.6).at(0, 21, 0.8).paint(COPPER)
        pot = lathe([(1.3, -2.6), (2.4, -1), (2.4, 1.6), (2.8, 2.2)], 8).gradient(SOOT, STEEL)
        pot += level(oval(0, 0, 2.3, sides=8), 2.25).paint(MOLTEN, GLOW)
        shape += pot.turned(x=-48).at(0, 17, 0.4) + lava_fall(1.2, 13.6).at(0, 3, -3)
        return (shape + lathe([(2.6, 0), (3.3, 3.4)], 6).at(0, 0, -1).paint(P.stone) +
                level(oval(0, -1, 2.8), 3.45).paint(LAVA, GLOW))

    def brazier(self):
        shape = box(2.8, 4.2, 2.8, taper=1.2).at(0, 2.1, 0).paint(IRON) + vent(2, 1.8).at(0, 1.2, -1.65)
        return shape + box(3.8, 0.8, 3.8).at(0, 4.6, 0).paint(COPPER) + flame(MOLTEN, LAVA, "#fff2a8").at(0, 4.8, 0)

    def banner(self, length):
        """A hook on a chain."""
        hook = tube([(0, 0, 0), (0.9, -1.2, 0), (0.2, -2.6, 0), (-1.2, -2, 0), (-1.3, -1, 0)], [0.3, 0.45, 0], 3)
        return (chain([Vector((0, -y * 1.5, 0)) for y in range(int(length / 2))]) +
                hook.at(0, 1.5 - int(length / 2) * 1.5, 0).paint(STEEL))

    def emblem(self):
        """A hammer in a gear."""
        hammer = box(0.6, 3.6, 0.2) + box(2.8, 1.4, 0.2).at(0, 1.2, 0)
        return (gear(4.8, 10, COPPER) + disc(2.6, 10).at(0, 0, -0.2).gradient(LAVA, MOLTEN, GLOW) +
                hammer.turned(z=-30).at(0, 0, -0.4).paint(SOOT)).at(0, 3.2, 0)

    def spire(self, height):
        """A blast furnace."""
        shape = (lathe([(3, 0), (3.5, 6), (3.3, 12), (1.6, 19), (1.4, 27), (2, 27.4), (2, 28.6)], 6, False)
                 .gradient(IRON, STEEL))
        for size, y in ((3.7, 5.6), (3.5, 11.4), (1.8, 19)):
            shape += lathe([(size, y), (size, y + 0.9)], 6, False).paint(COPPER)
        shape += vent(2.8, 3.4).at(0, 7.2, -3.1) + flame(MOLTEN, LAVA, "#fff2a8").at(0, 28.2, 0)
        return shape.scaled(height / 31)

    def arch(self, height, reach):
        """A flanged pipe that rises and turns towards -x."""
        girth = height * 0.055
        path = [
            Vector(point)
            for point in ((0, 0, 0), (0, height * 0.72, 0), (-reach * 0.3, height, 0), (-reach * 0.9, height, 0))
        ]
        shape = tube(path, girth, 6).gradient(P.dark_accent, COPPER).mottled(0.08)
        for a, b in zip(path, path[1:]):
            shape += cylinder(girth * 1.35, girth * 0.7, 6).pointed(b - a).at(a.lerp(b, 0.7)).paint(STEEL)
        return (shape + box(girth * 4, girth * 3, girth * 4, taper=0.8).at(0, girth * 1.5, 0).paint(IRON) +
                vent(girth * 2.4, girth * 1.5).at(0, girth * 0.6, -girth * 2))

    def tree(self, seed):
        """A fang of obsidian, still hot at the root."""
        fang = (tube([(0, 0, 0), (0.3, 7, 0), (2, 17, 0)], [2, 1.5, 0], 4, False).gradient("#702428", "#585070")
                .mottled(0.3, seed))
        return fang + fang.scaled(0.55).turned(y=150, z=14).at(-1.4, 0, 0) + cone(2.8, 1.2, 5, False).paint(LAVA, GLOW)

    def shrub(self, seed):
        """Ingots, the last still cooling."""
        ingot = box(1.1, 0.7, 2.4, taper=0.78)
        return (ingot.at(0.65, 0.35, 0).both_sides().paint(COPPER) +
                ingot.at(0, 1.05, 0).gradient(LAVA, MOLTEN, GLOW)).turned(y=seed * 17)

    def rubble(self, seed):
        return (basalt(2, 4.4, seed) + basalt(1.6, 2.6, seed + 1).at(2.8, 0, -1) +
                basalt(1.4, 1.4, seed + 2).at(-1.6, 0, -2.4))

    def litter(self, seed):
        return (rock((0.8, 0.4, 0.6), seed).paint(SOOT) +
                rock((0.4, 0.26, 0.34), seed + 1).at(0.7, 0, 0.2).paint(LAVA, GLOW))

    def tomb(self):
        """A boiler."""
        shape = lathe([(4.2, 0), (4.4, 9), (3, 12), (1, 13), (1, 17)], 8, False).gradient(P.dark_accent, COPPER)
        shape += lathe([(4.6, 7.6), (4.6, 8.8)], 8, False).paint(IRON) + box(4.6, 5, 1).at(0, 3.4, -4).paint(SOOT)
        return shape + vent(3.8, 3.6).at(0, 1.6, -4.6)

    def barricade(self):
        """An ore cart."""
        shape = (box(6.4, 3, 3.4, taper=1.2).at(0, 2.7, 0).paint(IRON) +
                 lump((3.2, 1.2, 1.7), 1).at(0, 4.3, 0).gradient(CRUST, MOLTEN, GLOW).mottled(0.3))
        return shape + cylinder(1.1, 4.2, 6).turned(x=90).at(2, 1.1, 0).both_sides().paint(COPPER)

    def trophy(self, burning=False):
        """An iron bull with a furnace for a mouth."""
        shape = solid((4.4, 5.5, 1), (3.6, 5, -3.6), (5.4, 1, -3.6), (5.6, 1, 1), (3.6, -5, 0), (3.2, -5, -5.6),
                      (2.6, 0, -5.6))
        shape = (shape.gradient(IRON, STEEL) +
                 box(4.6, 1, 1.2).turned(z=20).at(2.7, 3.3, -4.4).both_sides().paint(COPPER))
        horn = tube([(4.4, 3.6, -1), (9.6, 4, -2), (12.4, 7.6, -3), (11.4, 13, -3)], [1.9, 1.6, 1.1, 0], 5)
        shape += horn.gradient(COPPER, "#ffd890").both_sides() + vent(5.2, 3.2).at(0, -4.4, -5.7)
        eye = upright([(1, 1), (1, 2), (4.2, 3.2), (3.6, 1.2)], -5.3).both_sides()
        return (shape + (eye.paint(MOLTEN, GLOW) if burning else eye.paint(SOOT))).at(0, 0, -1)

    def monument(self):
        """The volcano."""
        profile = ((130, 0), (72, 52), (36, 88), (21, 110))
        shape = lathe(profile, 9, False).jittered((2, 3, 2), 1).gradient("#181420", "#383040").mottled(0.25)
        for bearing, wander in ((-52, 7), (-20, -8), (14, 6), (50, -6), (84, 8)):
            points = [Vector((0, y, -radius - 4)) for radius, y in profile]
            flow = tube([point + Vector((wander * (i % 2), 0, 0)) for i, point in enumerate(points)], [5, 2.4, 2, 3.4],
                        3, False)
            shape += flow.gradient(CRUST, "#ffa028", GLOW).turned(y=bearing)
        return shape + flame(MOLTEN, LAVA, "#fff2a8").scaled(11, 5.4, 8).at(0, 107, 0) + smoke(15, 2).at(4, 128, 26)

    def mountain(self, width, height, seed):
        crag = (lathe([(width * 1.9, 0), (width * 0.8, height * 0.6), (0, height * 1.25)], 5, False)
                .jittered(width * 0.25, seed))
        return (crag + crag.scaled(0.7).at(width, 0, -width * 0.6)).gradient("#582020", SOOT).mottled(0.25, seed)

    def dress(self, room, name):
        for side in (-1, 1):
            room.hang(chain(slung((side * 34, 36, 0), (side * 8, 27, 0), 3.4, 15)), 0, 0, 70)
            room.put(box(2.4, 38, 2.4, taper=0.6).at(0, 19, 0).gradient(SOOT, IRON), side * 34, 70)
            for z in (18, 32, 46):
                room.lamp((side * 6, 1.5, z), LAVA, 0.9, 8)
            for z in (24, 50):
                room.lamp((side * 37, 5, z), LAVA, 2.6, 20)
            room.lamp((side * 13.5, 13, 64), "#ffa040", 1.8, 15)
        if name == "Boss":
            room.afar(self.monument(), 0, 300, scale=1.15)
        elif name == "Common2":
            room.afar(self.monument(), -50, 340, scale=1.15)


layouts.register(Forge())
