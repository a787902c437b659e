"""The vault behind the weapon screens, seen from one place only. The crate stands on the dais, at (0, 2, 10)."""

import math
import random

from kit import (GLOW, Daylight, Lamp, Lighting, Shape, Vector, box, cone, cylinder, extrude, lathe, model, polygon,
                 shade, sphere, tube)

STONE, PALE, DARK, JOINT = "#b98c62", "#e3c592", "#86603f", "#241a20"
TEAL, INDIGO, GOLD, CLOTH = "#22a8a4", "#2c3a70", "#f2b035", "#b8302c"
TIMBER, IRON, STEEL = "#7d5233", "#4a4650", "#c9ced8"
EYE = (0, 20.3, -39)
WALL = 22
TORCH = Vector((8.7, 12.6, WALL - 2.6))


def wall(dice):
    shape = box(44, 26, 1).at(0, 13, WALL + 1.2).paint(JOINT)
    for row in range(11):
        for column in range(-5, 6):
            block = box(3.85, 2.05, 1.4, bevel=0.16).at(column * 4 + row % 2 * 2, row * 2.2 + 1.1, WALL + 0.7)
            face = block.without(lambda _, normal: normal.z > -0.3)
            shape += face.at(0, 0, dice.uniform(-0.1, 0.1)).paint(shade(STONE, dice.uniform(0.75, 1.1)))
    return shape + box(44, 1.2, 1).at(0, 0.6, WALL - 0.3).paint(DARK)


def floor(dice):
    shape = box(44, 1, 52).at(0, -0.7, 0).paint(JOINT).without(lambda _, normal: normal.y < 0.5)
    for row in range(-6, 6):
        for column in range(-4, 5):
            slab = box(3.85, 0.4, 3.85, taper=0.96).at(column * 4 + row % 2 * 2, -0.2, row * 4 + 1)
            shape += slab.paint(shade(DARK, dice.uniform(0.85, 1.25)))
    return shape


def dais():
    steps = lathe([((11, 7.6), 0), ((11, 7.6), 0.8), ((10.6, 7.2), 1), ((9.4, 6.2), 1), ((9.4, 6.2), 1.8),
                   ((9, 5.8), 2), ((5, 3), 2), (0, 2)], 16).paint(STONE)
    inlay = lathe([((9.46, 6.26), 1.25), ((9.46, 6.26), 1.55)], 16, caps=False).paint("#3fe0cc", GLOW)
    return (steps + inlay).scaled(0.85, 1, 0.85).at(0, 0, 10)


def arch():
    """A tiled niche, against which the gun on display stands out."""
    spring, radius = 10.5, 5.9
    shape = Shape()
    for row in range(11):
        for column in range(-4, 4):
            x, y = column * 1.6 + 0.8, row * 1.6 + 0.8
            if y < spring or math.hypot(x, y - spring) < radius + 0.6:
                shape += box(1.6, 1.6, 0.3).at(x, y, WALL - 0.2).paint(shade(INDIGO, 1 - (row + column) % 2 * 0.22))
    for stone in range(11):
        wedge = box(1.75, 1.9, 1.6, bevel=0.15, taper=(1.25, 1)).at(0, radius + 0.9, 0).turned(z=(stone - 5) * 16.4)
        shape += wedge.at(0, spring, WALL - 0.7).paint(TEAL if stone % 2 else PALE)
    jamb = Shape.join(box(1.8, 1.95, 1.6, bevel=0.15).at(radius + 0.9, 1 + i * 2, WALL - 0.7) for i in range(5))
    return shape + (jamb.paint(PALE) + box(2.3, 0.6, 2).at(radius + 0.9, 10.25, WALL - 0.7).paint(GOLD)).both_sides()


def torch():
    bowl = lathe([(0.15, -3), (0.3, -1.3), (0.95, -0.5), (0.8, -0.4)], 6).paint(IRON)
    bracket = tube([(0, -2.4, 0), (0, -2.9, 1.4), (0, -2.2, 2.6)], 0.18, 4).paint(IRON)
    flame = lathe([(0.6, -0.45), (0.7, 0.1), (0, 1.5)], 5).gradient("#ffe070", "#ff6a1c", GLOW)
    return (bowl + bracket + flame).at(*TORCH)


def banner():
    cloth = extrude([(-1.5, 0), (-1.5, -7), (0, -8.4), (1.5, -7), (1.5, 0)], 0.15).gradient(shade(CLOTH, 0.7), CLOTH)
    stripe = box(0.22, 6.8, 0.1).at(1.15, -3.5, -0.12).paint(GOLD)
    mark = polygon([(0, -4.2, -0.15), (0.7, -5.4, -0.15), (0, -6.6, -0.15), (-0.7, -5.4, -0.15)]).paint(GOLD)
    return (cloth + stripe.both_sides() + mark).at(11.4, 20, WALL - 0.6)


def rack():
    shape = Shape.join(box(5, 0.5, 0.6).at(0, y, 0.3) for y in (1.4, 5.4)).paint(TIMBER)
    shape += box(0.55, 6.4, 0.7).at(2.4, 3.2, 0.3).both_sides().paint(shade(TIMBER, 0.8))
    for x, height in ((-1.5, 7.4), (-0.5, 8.2), (0.5, 7), (1.5, 7.9)):
        spear = cylinder(0.13, height, 5).at(0, height / 2, 0).paint("#a87848")
        spear += lathe([(0.16, 0), ((0.42, 0.14), 0.5), (0, 1.8)], 4).at(0, height, 0).paint(STEEL)
        shape += (spear + cylinder(0.2, 0.45, 5).at(0, height - 0.2, 0).paint(CLOTH)).at(x, 0, -0.2)
    return shape.at(11, 0, WALL - 2.4)


def keg():
    staves = lathe([(1.4, 0), (1.75, 1.3), (1.75, 2.7), (1.4, 4), (1.2, 3.8), (0, 3.8)], 10).paint(TIMBER).mottled(0.15)
    return staves + Shape.join(cylinder(1.76, 0.3, 10, caps=False).at(0, y, 0) for y in (1.1, 2.9)).paint(IRON)


def shield():
    face = lathe([(2.1, 0), (1.8, 0.3), (0.6, 0.5)], 10).paint(TEAL) + cylinder(2.25, 0.2, 10).paint(GOLD)
    return (face + cone(0.65, 0.7).at(0, 0.6, 0).paint(GOLD)).turned(x=-72).at(0, 2.1, 0)


def shot_pile():
    places = [(-0.75, 0.75, 0), (0.75, 0.75, 0), (0, 0.75, 1.3), (0, 1.95, 0.45)]
    return Shape.join(sphere(0.78, 7, 4).at(*place) for place in places).paint(IRON)


@model("Rooms/Armoury")
def armoury(m):
    dice = random.Random(7)
    vault = wall(dice) + floor(dice) + dais() + arch() + (torch() + banner() + rack()).both_sides()
    vault += keg().at(-10.6, 0, 14.5) + shot_pile().at(-11, 0, 10.6) + shield().turned(y=22).at(10.6, 0, 14)

    fire = Vector((2.6, 1.25, 0.4))
    lamps = [Lamp(Vector((side * TORCH.x, TORCH.y + 0.5, TORCH.z - 1.4)), fire, 13) for side in (-1, 1)]
    lamps += [Lamp(Vector((0, 9, 4)), Vector((2.2, 1.7, 1.1)), 22),
              Lamp(Vector((0, 8, WALL - 5)), Vector((1.6, 2.6, 3)), 11)]
    gloom = Daylight((0.2, -1, 0.5), sun=(0, 0, 0), sky=(0.1, 0.11, 0.27), bounce=(0.1, 0.07, 0.1))
    m.node("Vault", shape=Lighting(vault, gloom, lamps, [EYE]).baked(vault, cuts=0))
    m.node("TorchLeft", at=(-TORCH.x, TORCH.y, TORCH.z))
    m.node("TorchRight", at=TORCH)
