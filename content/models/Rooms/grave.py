"""A gothic graveyard under a full moon: pointed arches, railings, headstones, dead trees and ghost fire."""

import math
import random

from kit import GLOW, Daylight, Shape, Vector, box, cone, extrude, lathe, limb, mix, sphere, tube

from Rooms import layouts
from Rooms.masonry import band, bed, block, cobbles, drift, level, upright
from Rooms.parts import disc, flame, fringe, rock, solid, stars
from Rooms.setting import Mood, Palette, Setting

IRON, SLATE, BARK, GRASS = "#242238", "#443c70", "#382c44", "#4c9488"
BONE, CANDLE, PUMPKIN = "#e8e4d4", "#ffd070", "#f07820"
GLASS = ("#ff4c88", "#ffc040", "#58a0ff", "#b868ff")
P = Palette(stone="#8a88a8", pale_stone="#b8b8d0", dark_stone="#585478", paving="#9490b0", joint="#34304c",
            ground="#34686c", accent="#6c4ca8", dark_accent="#382c60", trim="#b0a068", cloth="#7c2c88", door="#3c2c48",
            fire="#40f0a0", exit_glow="#a070ff", water="#3c58a8", rift="#e040c0", rift_core="#ffd8f8")


def lancet(width, height):
    """The outline of a pointed window."""
    half = width / 2
    return [(-half, 0), (-half, height - width), (-half * 0.7, height - width * 0.42), (0, height),
            (half * 0.7, height - width * 0.42), (half, height - width), (half, 0)]


def pinnacle(width, height):
    shaft = box(width, height * 0.5, width).at(0, height * 0.25, 0).paint(P.stone)
    return shaft + cone(width * 0.9, height * 0.5, 4).at(0, height * 0.5, 0).paint(SLATE)


def cross(height):
    arms = box(height * 0.58, height * 0.15, height * 0.12).at(0, height * 0.7, 0)
    return box(height * 0.16, height, height * 0.13).at(0, height / 2, 0) + arms


def headstone(seed):
    dice = random.Random(seed)
    if seed % 3 == 0:
        shape = cross(5.6).gradient(P.stone, P.pale_stone)
    else:
        outline = (lancet(2.7, 4.6) if seed % 3 == 1
                   else [(-1.5, 0), (-1.5, 3), (-0.8, 3.9), (0.8, 3.9), (1.5, 3), (1.5, 0)])
        shape = extrude(outline, 0.7).gradient(P.dark_stone, P.pale_stone)
        for y, half in ((2.7, 0.8), (2, 0.55)):
            shape += upright([(-half, y), (-half, y + 0.25), (half, y + 0.25), (half, y)], -0.4).paint(IRON)
    return shape.turned(x=dice.uniform(-8, 8), z=dice.uniform(-11, 11))


def candle(height):
    wax = lathe([(0.16, 0), (0.14, height)], 3, False).gradient("#a89078", "#fff0d0", GLOW)
    return wax + upright([(0, 0), (-0.13, 0.16), (0, 0.5), (0.13, 0.16)]).at(0, height, 0).paint(CANDLE, GLOW)


def pumpkin():
    shape = (sphere((1.3, 1, 1.3), 6, 3).at(0, 0.9, 0).paint(PUMPKIN).mottled(0.2) +
             cone(0.25, 0.8, 3).at(0, 1.7, 0).paint(BARK))
    face = upright([(0.15, 1), (0.35, 1.38), (0.55, 1)]).both_sides() + upright([(-0.5, 0.8), (0.5, 0.8), (0, 0.45)])
    return shape + face.at(0, 0, -1.02).paint(CANDLE, GLOW)


def bat():
    return upright([(0, 0.5), (0.35, 1), (0.5, 0.4), (2, 1.4), (3.6, -0.2), (2.4, 0.1), (1.7, -0.5), (1, -0.2), (0, -1)]
                   ).both_sides()


def moon(face, sea):
    shape = disc(74, 28).gradient(mix(face, sea, 0.5), face, GLOW)
    for x, y, radius in ((-28, 26, 17), (22, 38, 10), (34, -8, 15), (-12, -30, 11), (-46, -12, 7), (2, 8, 6)):
        shape += disc(radius, 9).at(x, y, -2).paint(sea, GLOW)
    for x, y, size, tilt in ((-38, 6, 3.6, 15), (-8, 40, 2.6, -18), (26, 18, 3, 8)):
        shape += bat().scaled(size).turned(z=tilt).at(x, y, -12).paint("#181430", GLOW)
    return shape


class Grave(Setting):
    name = "Grave"
    palette = P
    day = Mood(Daylight((-0.4, -0.67, 0.63), sun=(0.42, 0.54, 0.72), sky=(0.24, 0.24, 0.46), bounce=(0.22, 0.28, 0.4)),
               zenith="#302878", fog=("#484488", 70, 1100))
    dusk = Mood(Daylight((-0.4, -0.67, 0.63), sun=(0.6, 0.28, 0.36), sky=(0.15, 0.12, 0.3), bounce=(0.16, 0.1, 0.22)),
                zenith="#381040", fog=("#602450", 70, 1100))

    def floor(self, seed, runner):
        """A cobbled walk that winds through the grass to a forecourt."""
        dice = random.Random(seed)

        def walk(x, z):
            if abs(x - math.sin(z / 9 + seed)) < 3.2 + max(0, z - 22) * 0.14 or dice.random() < 0.06:
                return mix(runner, P.paving, 0.2) if runner else mix(P.paving, P.dark_stone, dice.random() * 0.7)
            return None

        def forecourt(x, z):
            return (mix(P.paving, P.dark_stone, dice.random() * 0.7) if abs(x) < 8 or abs(abs(x) - 21) < z * 0.5 - 22
                    else None)
        stones = cobbles(5, -34, 10, 2.7, dice, walk, rounded=False) + cobbles(8, 10, 34, 1.55, dice, walk)
        stones += cobbles(9, 34, 52, 2.3, dice, walk, rounded=False) + cobbles(29, 52, 98, 4.6, dice, forecourt, False)
        return stones + bed((0, 3, 6, 10, 15, 22, 32, 44)).paint(
            lambda p: P.joint if abs(p.x) < 4 or p.z > 70 else mix(P.ground, GRASS, 0.4 + 0.4 * math.sin(p.x * p.z)))

    def inlay(self, radius, heart):
        """A ledger stone with a cross cut in it."""
        slab = extrude([(x, y - 3.6) for x, y in lancet(4.4, 8)], 0.2, "y").paint(P.pale_stone)
        cut = (level([(-0.3, -2.6), (-0.3, 2.8), (0.3, 2.8), (0.3, -2.6)], 0.12) +
               level([(-1.3, 0.7), (-1.3, 1.4), (1.3, 1.4), (1.3, 0.7)], 0.125))
        return (slab + cut.paint(P.dark_accent)).scaled(radius / 4.7, 1, radius / 4.7)

    def arena(self, radius):
        """A summoner's circle."""
        rune = level([(0, 0.76), (-0.04, 0.84), (0, 0.92), (0.04, 0.84)], 0).scaled(radius).at(0, 0.05, 0)
        return ((band(radius * 0.96, radius, 20) + band(radius * 0.69, radius * 0.72, 20) + rune.around(14))
                .paint(P.rift, GLOW))

    def patch(self, width, depth, seed):
        """Fallen leaves."""
        dice = random.Random(seed)
        leaf = level([(-0.4, 0), (0, 0.24), (0.4, 0), (0, -0.24)], 0.08)
        return Shape.join(
            leaf.turned(y=dice.uniform(0, 180)).paint(mix("#a04838", "#e89848", dice.random())).at(
                dice.gauss(0, width * 0.4), index * 0.003, dice.gauss(0, depth * 0.4)) for index in range(10))

    def wall(self, length, height_at, seed, brick=7):
        """Railings between piers where it is low; where it is high, a chapel's side."""
        count, bays = max(1, round(length / 10)), []
        for index in range(count):
            left, right = length * index / count, length * (index + 1) / count
            top = height_at((left + right) / 2)
            if top > 16.5 or length < 4:
                bays.append(block((left, right), (0, top), (0, 4)).gradient(P.dark_stone, P.stone).mottled(0.1, index))
                if length > 4:
                    pane = upright(lancet(3.4, top * 0.5)).gradient(GLASS[(seed + index) % 4], GLASS[3], GLOW)
                    frame = (upright(lancet(4.6, top * 0.5 + 1.4), 0.05).at(0, -0.5, 0) +
                             box(0.3, top * 0.48, 0.2).at(0, top * 0.24, 0))
                    bays.append((pane + frame.paint(IRON)).at((left + right) / 2, top * 0.36, -0.15))
            else:
                top = 11
                bays.append(block((left, right), (0, 3.6), (0, 2)).paint(P.dark_stone).mottled(0.15, index))
                rails = [upright([(left, y), (left, y + 0.3), (right, y + 0.3), (right, y)], 0.9) for y in (4.6, 9)]
                bar = (upright([(-0.14, 3.6), (-0.14, 10), (0.14, 10), (0.14, 3.6)], 1) +
                       upright([(-0.4, 10), (0, 11.4), (0.4, 10)], 1))
                bays.append(
                    Shape.join(rails + [bar.at(left + (right - left) * i / 7, 0, 0) for i in range(1, 7)]).paint(IRON))
            if length > 4:
                bays.append(box(2, top, 2.4).at(left, top / 2, 0).gradient(P.dark_stone, P.stone))
                bays.append(cone(1.8, 4, 4).at(left, top, 0).paint(SLATE))
        return Shape.join(bays)

    def doorway(self, width, height, ruined=False):
        """A pointed arch in three orders, under a gable."""
        half, spring = width / 2, height * 0.58

        def curve(out):
            return [(half + out, 0), (half + out, spring),
                    ((half + out) * 0.88, spring + (height - spring + out) * 0.4),
                    ((half + out) * 0.55, spring + (height - spring + out) * 0.76), (0, height + out * 1.2)]
        shape = Shape()
        for order, color in enumerate((P.dark_stone, P.pale_stone, P.stone)):
            inner, outer = curve(order * 0.9), curve(order * 0.9 + 0.9)
            for index in range(4):
                stone = extrude([inner[index], inner[index + 1], outer[index + 1], outer[index]], 1.6)
                shape += stone.at(0, 0, -0.2 - order * 0.4).paint(color).mottled(0.1, index + order)
        peak = height + (3.4 if ruined else width * 0.74)
        edge = curve(0.5)
        shape += (upright(edge[1:] + [(0, peak), (half + 3, height + 2), (half + 3, spring)], -0.3)
                  .gradient(P.dark_stone, P.stone))
        shape += block((half, half + 3), (0, height + 2), (0, 4)).paint(P.dark_stone)
        shape += block((0, half), (height, height + 2), (0, 4)).paint(P.dark_stone)
        shape += pinnacle(1.9, 5 if ruined else 9).at(half + 2.4, height + 1, -0.6)
        if not ruined:
            shape += limb((half + 3, height + 2, -0.5), (0, peak + 0.2, -0.5), [0.8, 0.8], 4).paint(P.pale_stone)
        shape = shape.both_sides()
        return shape if ruined else shape + cross(4.4).at(0, peak, -0.5).paint(P.pale_stone)

    def column(self, height):
        """A buttressed pier with a lantern."""
        shape = box(4.4, 5, 4.4, taper=0.85).at(0, 2.5, 0).paint(P.dark_stone)
        shape += box(3.1, height - 10, 3.1).at(0, height / 2, 0).gradient(P.stone, P.pale_stone)
        shape += (box(4, 0.9, 4).at(0, height - 5, 0).paint(P.stone) +
                  cone(2.4, 9, 4).at(0, height - 4.6, 0).paint(SLATE))
        shape += upright(lancet(1.5, 5), -1.6).at(0, 6, 0).paint(IRON) + candle(0.7).scaled(2.2).at(0, 6, -1.9)
        return shape + cone(0.6, 3.4, 4, False).at(1.6, height - 4.6, 1.6).around(4).paint(P.pale_stone)

    def broken_column(self, height, seed):
        """A ringed cross."""
        halo = Shape([(p.x, p.z, 0) for p in band(height * 0.16, height * 0.22, 8).points], band(1, 2, 8).faces)
        shape = (cross(height) + halo.two_sided().at(0, height * 0.7, 0)).gradient(P.stone, P.pale_stone)
        return shape.turned(z=seed % 7 - 3) + box(4, 1.8, 3.4, taper=0.8).at(0, 0.9, 0).paint(P.dark_stone)

    def guardian(self):
        """A hooded angel with a scythe."""
        shape = lathe([((2.5, 2), 4), ((1.5, 1.3), 11), ((2.2, 1.4), 15), (1, 16.2)], 6)
        shape += lathe([(1.2, 15.6), (1.55, 17.4), (1, 19, 0.2), (0, 20.4, 0.9)], 6)
        shape += tube([(2, 14.8, 0), (2.3, 12, -1.2), (0.8, 12.4, -2.2)], [0.8, 1.1, 0.7], 4).both_sides()
        wing = extrude([(0.8, 15), (2.6, 20), (4.2, 22.6), (4.9, 17), (4.4, 8.6), (3.6, 11.6), (3, 9.6), (2.2, 12.4)],
                       0.5)
        shape = shape.gradient(P.dark_stone, P.stone) + wing.at(0, 0, 1.3).both_sides().gradient(P.stone, P.pale_stone)
        shape += upright(lancet(1.5, 2.5), -1.42).at(0, 16.2, 0).paint("#100c20")
        shape += limb((1.4, 4, -2.4), (0.6, 23, -2.2), [0.22, 0.22], 3).paint(IRON)
        shape += upright([(0.7, 23.2), (-2, 23.4), (-4.8, 21), (-2, 22.2), (0.7, 21.9)], -2.3).paint("#e0e8ff")
        return shape + box(5.4, 4, 5.4, taper=0.85).at(0, 2, 0).paint(P.dark_stone)

    def brazier(self):
        """An urn."""
        shape = (lathe([(1.4, 0), (1.2, 1.6), (0.5, 2.4), (1.7, 3.8), (1.3, 4.5), (1.8, 5)], 6)
                 .gradient(P.dark_stone, P.stone))
        return shape + flame("#90ffc8", "#10b890", "#f0fff8").at(0, 4.8, 0)

    def emblem(self):
        """A rose window."""
        shape = disc(3.3, 12).paint(P.pale_stone) + disc(2.9, 12).at(0, 0, -0.05).paint(IRON)
        for index in range(8):
            petal = upright([(0, 0.8), (-0.68, 2.05), (0, 2.75), (0.68, 2.05)], -0.1).turned(z=index * 45)
            shape += petal.paint(GLASS[index % 2 * 2], GLOW)
        return (shape + disc(0.65).at(0, 0, -0.1).paint(GLASS[1], GLOW)).at(0, 3.4, 0)

    def spire(self, height):
        """A belfry."""
        width = height * 0.15
        shape = box(width, height * 0.6, width).at(0, height * 0.3, 0).gradient(P.dark_stone, P.stone)
        shape += cone(width * 0.66, height * 0.42, 4).at(0, height * 0.6, 0).paint(SLATE)
        shape += (cone(width * 0.17, height * 0.14, 4, False).at(width * 0.45, height * 0.6, width * 0.45).around(4)
                  .paint(P.stone))
        for rise in (0.24, 0.44):
            shape += (upright(lancet(width * 0.36, height * 0.12), -width * 0.52).at(0, height * rise, 0)
                      .paint(CANDLE, GLOW))
        return shape

    def arch(self, height, reach):
        """Half a rib of a fallen vault, springing towards -x."""
        girth = height * 0.05
        path = [(0, height * 0.5, 0), (-reach * 0.12, height * 0.72, 0), (-reach * 0.45, height * 0.95, 0),
                (-reach * 0.9, height * 1.12, 0)]
        rib = Shape.join(limb(a, b, [girth * 0.8, girth * 0.7], 4) for a, b in zip(path, path[1:])).paint(P.pale_stone)
        pier = (box(girth * 2.6, height * 0.55, girth * 2.4, taper=0.8).at(0, height * 0.275, 0)
                .gradient(P.dark_stone, P.stone))
        return rib.mottled(0.14) + pier + pinnacle(girth * 1.3, height * 0.42).at(girth * 0.7, height * 0.55, 0)

    def tree(self, seed):
        """Dead, and twisted."""
        dice = random.Random(seed)

        def bough(start, heading, length, girth, forks):
            bend = start + heading * length * 0.5 + Vector((dice.uniform(-1, 1), 0, 0)) * length * 0.16
            end = start + heading * length
            shape = tube([start, bend, end], [girth, girth * 0.7, girth * 0.58 if forks else 0], 4 if girth > 1 else 3,
                         False)
            for side in (-1, 1) if forks else ():
                turned = (heading + Vector((side * dice.uniform(0.6, 1.1), 0.1, dice.uniform(-0.3, 0.3)))).normalized()
                shape += bough(end, turned, length * dice.uniform(0.6, 0.8), girth * 0.58, forks - 1)
            return shape
        return bough(Vector((0, 0, 0)), Vector((0.1, 1, 0)), 11, 1.4, 3).paint(BARK)

    def shrub(self, seed):
        return pumpkin() + headstone(seed).at(1.2, 0, 2.2)

    def rubble(self, seed):
        """A chest tomb with its lid pushed aside."""
        return (box(3.6, 2.6, 6.4).at(0, 1.3, 0).paint(P.stone) +
                box(4.2, 0.8, 7, taper=0.8).turned(y=16).at(0.5, 3, 0).paint(P.pale_stone)).turned(y=seed * 13 % 50)

    def litter(self, seed):
        return (candle(0.5) + candle(0.3).at(0.5, 0, -0.2) + candle(0.2).at(-0.3, 0, -0.45) +
                rock((0.7, 0.3, 0.5), seed).at(-0.7, 0, 0.4).paint(P.stone))

    def tomb(self):
        """A mausoleum."""
        shape = extrude([(-4, 0), (-4, 9), (0, 14), (4, 9), (4, 0)], 8).gradient(P.dark_stone, P.pale_stone)
        shape += box(7.6, 0.7, 9.4).turned(z=-51).at(2.3, 11.6, 0).both_sides().paint(SLATE)
        shape += upright(lancet(3.6, 7.4), -4.1).gradient(P.fire, P.dark_accent, GLOW)
        return shape + cross(3.6).at(0, 14, -3.6).paint(P.pale_stone) + pinnacle(1.4, 15).at(4, 0, -4).both_sides()

    def barricade(self):
        """Coffins, one across the other."""
        coffin = (extrude([(-4, -0.9), (-4, 0.9), (2, 1.6), (4, 1), (4, -1), (2, -1.6)], 2, "y").paint("#6c4c48")
                  .mottled(0.15))
        return coffin.at(0, 1, 0) + coffin.turned(y=25, z=16).at(0.5, 3, 0.6) + pumpkin().turned(y=65).at(-4, 0, -2.6)

    def trophy(self, burning=False):
        """A skull on a bat's wings."""
        skull = solid((2.4, 6, 0), (2.2, 5.6, -3.4), (4.4, 3, -3.6), (4.6, 3, 1), (4, -1.6, -4), (3.6, -1.6, 1),
                      (1.5, 3, -4.6))
        skull += Shape.join(box(0.9, 2.4, 2).at(x, -2.6, -3.2) for x in (-1.7, -0.57, 0.57, 1.7))
        holes = upright([(0.7, 0.6), (0.7, 2), (3.4, 2.9), (3.3, 0.5), (2, -0.1)], -4.7).both_sides()
        shape = (skull.gradient(P.stone, BONE) +
                 (holes + upright([(-0.6, -1.2), (0, 0.3), (0.6, -1.2)], -4.7)).paint("#100c20"))
        if burning:
            shape += disc(0.65, 6).at(2, 1.3, -4.8).both_sides().paint(P.fire, GLOW)
        return shape + bat().scaled(5.4, 5.4, 1).at(0, 1, -0.6).gradient(IRON, P.accent)

    def monument(self):
        """A cathedral's west front."""
        shape = extrude([(-15, 0), (-15, 74), (0, 96), (15, 74), (15, 0)], 20).paint(P.dark_stone)
        shape += self.spire(136).at(23, 0, -2).both_sides() + self.emblem().scaled(2.6).at(0, 64, -10.5)
        return shape.at(-58, 0, -30)

    def mountain(self, width, height, seed):
        """A hill of black firs."""
        dice = random.Random(seed)
        shape = lathe([(width * 2.4, 0), (width * 1.3, height * 0.5), (0, height * 0.72)], 6, False)
        for index in range(-3, 4):
            shape += (cone(7, dice.uniform(26, 42), 4, False)
                      .at(index * width * 0.4, height * (0.66 - abs(index) * 0.07), 0))
        return shape.paint("#242850").mottled(0.2, seed)

    def dress(self, room, name):
        dice = random.Random(name)
        for side in (-1, 1):
            places = ((13.2, 16), (15.6, 24), (18, 31), (20.4, 39), (22.6, 47), (25.4, 56), (27, 26), (30, 36),
                      (36, 52))
            for index, (x, z) in enumerate(places):
                room.put(headstone(index + side + 1), side * x, z, turn=side * dice.uniform(5, 35))
            for index, (x, z) in enumerate(((8, 24), (11.5, 35), (15, 47))):
                room.lay(drift("#786878", 1.9, 3.6, 0.14, index), side * x, z)
            for index in range(12):
                z = dice.uniform(14, 50)
                tuft = fringe(1.1, 0.95, 0.28, index).turned(z=180).gradient(P.ground, "#88d0b8")
                room.put(tuft, side * (1.6 + z * dice.uniform(0.17, 0.4)), z)
            room.put(headstone(side + 1), side * 14.6, 62.2, turn=side * 10, scale=1.25)
            room.put(pumpkin(), side * 17.2, 64.5, turn=side * 15, scale=1.2)
            if name != "Award":
                room.afar(self.tree(side + 3), side * 31, 101, scale=2.1)
                room.afar(self.tree(side + 8), side * 54, 66, turn=side * 40, scale=1.6)
        for x, z in ((-4, 17), (6, 23), (-9, 32), (11, 43)):
            room.lamp((x, 2.5, z), "#ffb060", 0.9, 7)
        room.lamp((0, 16, 40), "#b0c0ff", 0.7, 42)
        room.lamp((0, 24, 58), "#b8b0ff", 1.3, 40)
        colors = ("#ff7860", "#d8504c") if name == "Boss" else ("#fffce4", "#d8dce0")
        room.afar(stars(60, 2) + moon(*colors).at(66, 206, 600), 0, 0)


layouts.register(Grave())
