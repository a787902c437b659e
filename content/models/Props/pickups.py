"""What monsters drop. Each floats over its origin, above a ring in a colour of its own, and spins about y."""

import math

from kit import GLOW, METAL, Shape, box, cone, extrude, lathe, limb, loft, model, ring, tube

from Guns.accessories import laser_sight_shape
from Guns.parts import IRON, STEEL, WALNUT, Piece

GOLD, HOVER = "#ffc430", 2.6


def pickup(m, shape, halo):
    m.add("Body", shape.at(0, HOVER, 0), ring(1.5, 0.12, 12, 3).at(0, 0.3, 0).paint(halo, GLOW))


def gem(outline, depth, color):
    """An (x, y) outline cut like a stone: it rises to a smaller flat on either side."""
    rings = [[(x * size, y * size, z * depth) for x, y in outline]
             for size, z in ((0.55, -1), (1, -0.25), (1, 0.25), (0.55, 1))]
    return loft(rings).paint(color, METAL)


def cartridge():
    return lathe([(0.26, 0), (0.26, 0.9)], 6).paint(GOLD, METAL) + cone(0.24, 0.6).at(0, 0.9, 0).paint("#e0874f", METAL)


@model("Props/PickupHealth")
def health(m):
    half = [(0.45, 1.3), (1.1, 1.35), (1.55, 0.8), (1.45, 0)]
    pickup(m, gem([(0, 0.8), *half, (0, -1.5), *((-x, y) for x, y in reversed(half))], 0.6, "#ff3048"), "#ff7080")


@model("Props/PickupPower")
def power(m):
    bolt = [(0.9, 1.8), (-0.3, 1.8), (-1.1, -0.25), (-0.15, -0.25), (-0.6, -1.9), (1.15, 0.55), (0.2, 0.55)]
    pickup(m, extrude(bolt, 0.55, bevel=0.12).gradient("#ff7a1f", "#ffe45e", GLOW).mottled(0.25), "#ffb040")


@model("Props/PickupGunPart")
def gun_part(m):
    pickup(m, laser_sight_shape().scaled(21).turned(x=-25, y=90), "#ff5050")


@model("Props/PickupEndlessAmmo")
def endless_ammo(m):
    angles = [math.tau * (i + 0.5) / 20 for i in range(21)]
    loop = tube([(1.8 * math.sin(a), 0.75 * math.sin(2 * a), 0.3 * math.cos(a)) for a in angles], 0.3, 5)
    pickup(m, loop.paint("#3fe0cc", GLOW).mottled(0.4), "#3fe0cc")


@model("Props/PickupDualGun")
def dual_gun(m):
    pistol = Piece()
    pistol.block((-1.1, 1.5), (0, 0.6), 0.45, STEEL, bevel=0.1)
    pistol.plate([(-1, 0.05), (-1.35, -1.1), (-0.65, -1.2), (-0.3, 0.05)], 0.42, WALNUT, bevel=0.1)
    pistol.tube([(1.5, 0.19), (1.85, 0.19)], IRON, y=0.33, sides=6)
    pistol.block((0.9, 1.15), (-0.05, 0.7), 0.52, STEEL._replace(color=GOLD), bevel=0)
    pickup(m, Shape.join(pistol.shapes).turned(x=-42, y=90).at(0, 0, 0.28).around(2), "#b78cff")


@model("Props/PickupMagazine")
def magazine(m):
    case = extrude([(-0.75, 0.7), (0.75, 0.7), (0.85, -0.4), (1.25, -1.3), (-0.1, -1.8), (-0.62, -0.6)], 0.7,
                   bevel=0.12)
    shape = case.paint("#4c74c8", METAL) + box(1.7, 0.35, 0.85, bevel=0.08).at(0, 0.5, 0).paint(GOLD, METAL)
    pickup(m, shape + Shape.join(cartridge().at(x, 0.4, 0) for x in (-0.5, 0, 0.5)), "#70b0ff")


@model("Props/PickupGlove")
def glove(m):
    leather = "#b8402c"
    shape = box(1.7, 1.5, 0.75, bevel=0.25).paint(leather) + box(1.15, 0.9, 0.95, bevel=0.15).paint("#f0e4c4")
    for x, length in ((-0.63, 1.5), (-0.21, 1.8), (0.21, 1.75), (0.63, 1.4)):
        shape += limb((x, 0.5, 0), (x * 1.3, length, 0), [0.27, 0.26, 0.18], 5).paint(leather)
    shape += limb((-0.6, -0.35, 0), (-1.5, 0.45, 0), [0.36, 0.3, 0.2], 5).paint(leather)
    pickup(m, shape + lathe([((1, 0.65), -1.6), ((0.72, 0.45), -0.65)]).paint(GOLD, METAL), "#8dff7a")


@model("Props/Coin")
def coin(m):
    disc = lathe([(0.76, -0.09), (0.82, -0.16), (1, -0.13), (1, 0.13), (0.82, 0.16), (0.76, 0.09)], 12).turned(x=90)
    star = [(math.sin(i * math.tau / 8) * radius, math.cos(i * math.tau / 8) * radius)
            for i, radius in enumerate((0.66, 0.26) * 4)]
    disc = disc.paint(GOLD, METAL).paint("#e89418", where=lambda at, _: abs(at.x) + abs(at.y) < 0.1)
    m.add("Body", disc, extrude(star, 0.3).paint("#ffe680", METAL))
