"""The rifles, shotguns and crossbows of the shooting grounds: three families of one build, each gun in its own
woods, metals, lengths and sights."""

from kit import model

from Guns.parts import (BONE, BORE, BRASS, GOLD, IRON, LEATHER, PINE, RUBBER, SOOT, STEEL, WALNUT, Gun, glow, matte,
                        metal)

# id: name, stock, metal, trim, muzzle, scope (length, lens colour) or None, magazine depth, wire stock
RIFLES = {
    11: ("Fieldfare", matte("#c58a4a"), IRON, BRASS, 0.76, None, 0.07, False),
    14: ("Kestrel", WALNUT, metal("#5a6270"), STEEL, 0.8, (0.3, "#9fe8ff"), 0.08, False),
    7: ("Larch", PINE, STEEL, matte("#2f6d4a"), 0.74, (0.26, "#c0ffb0"), 0.06, False),
    31: ("Hobby", matte("#5a4636"), metal("#4a5058"), matte("#c86a2a"), 0.78, (0.28, "#ffc890"), 0.07, True),
    16: ("Nightjar", matte("#2e2a30"), metal("#3a3f4a"), matte("#7a3fd0"), 0.82, (0.36, "#d0a0ff"), 0.1, True),
    17: ("Merlin", matte("#8a4a2a"), IRON, GOLD, 0.78, (0.3, "#ffe08a"), 0.09, False),
    22: ("Shrike", matte("#d8d0c0"), metal("#707884"), matte("#d0302a"), 0.8, (0.34, "#ff9a8a"), 0.08, True),
    32: ("Goshawk", matte("#4a5a3a"), metal("#303438"), BRASS, 0.82, (0.4, "#9fe8ff"), 0.1, False),
    21: ("Harrier", matte("#6a3a22"), metal("#8a8f98"), matte("#f0b030"), 0.77, (0.3, "#fff0a0"), 0.07, False),
    33: ("Peregrine", matte("#1f3f6f"), STEEL, GOLD, 0.82, (0.38, "#8af0ff"), 0.1, True),
    34: ("Gyrfalcon", matte("#eeeae0"), metal("#c0c4cc"), glow("#5ff2e0"), 0.82, (0.42, "#5ff2e0"), 0.11, True),
}

# id: name, stock, metal, trim, muzzle, barrels, pump
SHOTGUNS = {
    23: ("Magpie", PINE, IRON, matte("#2a2a30"), 0.68, 1, True),
    27: ("Rook", WALNUT, STEEL, BRASS, 0.7, 2, False),
    28: ("Jackdaw", matte("#3a3a40"), metal("#50545c"), matte("#d0302a"), 0.66, 1, True),
    37: ("Bittern", matte("#8a6a3a"), IRON, matte("#3f8f8a"), 0.72, 2, False),
    25: ("Crane", matte("#c8b090"), STEEL, GOLD, 0.72, 1, True),
    24: ("Heron", WALNUT, metal("#707884"), matte("#2f6d4a"), 0.7, 2, False),
    36: ("Stork", matte("#e8e4dc"), metal("#3a3f4a"), matte("#d0302a"), 0.74, 2, False),
    38: ("Cormorant", matte("#1f2a3a"), metal("#2a2e34"), glow("#ffa040"), 0.7, 1, True),
    29: ("Ibis", matte("#b8522a"), BRASS, GOLD, 0.72, 2, False),
    26: ("Pelican", matte("#5a3a2a"), IRON, BRASS, 0.74, 1, True),
}

# id: name, stock, limbs, string, scope
CROSSBOWS = {
    30: ("Quarrel", WALNUT, matte("#4a3a2a"), matte("#f0e4c4"), None),
    39: ("Hornbeam", matte("#3a4a3a"), BONE, glow("#9fe8ff"), "#9fe8ff"),
}


def rifle(m, number, stock, steel, trim, muzzle, scope, magazine, wire):
    gun = Gun(m, muzzle=muzzle)
    gun.grip(stock, IRON)
    gun.body.plate([(-0.14, 0.06), (0.26, 0.055), (muzzle - 0.27, 0.095), (muzzle - 0.25, 0.145), (-0.14, 0.15)],
                   0.076, stock, bevel=0.018)
    if wire:
        gun.wire_stock(steel, RUBBER)
    else:
        gun.solid_stock(stock, RUBBER)
        gun.body.block((-0.31, -0.19), (0.11, 0.175), 0.078, LEATHER, bevel=0.016)
    gun.body.tube([(-0.1, 0.02), (-0.07, 0.033), (0.24, 0.033), (0.28, 0.02)], steel, y=BORE + 0.005)
    gun.barrel(0.26, muzzle - 0.06, 0.018, steel)
    gun.brake(0.027, trim)
    gun.body.block((muzzle - 0.34, muzzle - 0.315), (0.08, 0.175), 0.082, trim)
    if scope:
        length, lens = scope
        y, back, front = 0.25, -0.1, -0.1 + length
        gun.body.tube([(back, 0.036), (back + 0.06, 0.036), (back + 0.09, 0.024), (front - 0.13, 0.024),
                       (front - 0.07, 0.046), (front, 0.046)], IRON, y=y, sides=10)
        gun.body.tube([(back - 0.003, 0.028), (back, 0.028)], glow(lens), y=y, sides=10)
        gun.body.tube([(front, 0.038), (front + 0.003, 0.038)], glow(lens), y=y, sides=10)
        gun.body.tube([(front - 0.03, 0.05), (front - 0.01, 0.05)], trim, y=y, sides=10)
        for z in (0.01, 0.16):
            gun.body.block((z, z + 0.026), (0.18, 0.28), 0.058, trim)
    else:
        gun.iron_sights(-0.08, muzzle - 0.1, 0.2, IRON)
    gun.box_magazine(IRON, trim, depth=magazine, length=0.085, curve=0.0)
    gun.bolt_handle(-0.03, 0.04, steel)
    gun.finish(weapon_ids=[number])


def shotgun(m, number, stock, steel, trim, muzzle, barrels, pump):
    gun = Gun(m, muzzle=muzzle, magazine=(-0.05, 0.13, 0.05), bolt=(0, 0.1, 0.38))
    gun.grip(stock, IRON)
    gun.receiver((-0.13, 0.24), 0.19, 0.084, steel)
    gun.port(0.084)
    gun.solid_stock(stock, RUBBER)
    if barrels == 2:
        for x in (-0.028, 0.028):
            gun.body.tube([(0.24, 0.027), (muzzle, 0.027)], steel, x=x, y=BORE)
            gun.body.tube([(muzzle - 0.004, 0.02), (muzzle + 0.001, 0.02)], SOOT, x=x, y=BORE)
        gun.body.plate([(0.24, 0.07), (0.5, 0.075), (0.5, 0.125), (0.24, 0.125)], 0.09, stock, bevel=0.012)
    else:
        gun.barrel(0.24, muzzle, 0.028, steel)
        gun.bore(0.021)
        gun.body.tube([(0.24, 0.022), (muzzle - 0.08, 0.022), (muzzle - 0.06, 0.012)], IRON, y=0.1)
    gun.body.block((muzzle - 0.13, muzzle - 0.105), (0.072, 0.183), 0.062, trim)
    gun.body.block((-0.08, muzzle - 0.02), (0.178, 0.196), 0.018, IRON, bevel=0.003)
    gun.body.ball((0, 0.203, muzzle - 0.03), 0.011, trim)
    if pump:
        gun.bolt.tube([(0.29, 0.03)] + [(0.3 + 0.022 * ridge, 0.046 - 0.006 * (ridge % 2)) for ridge in range(9)]
                      + [(0.49, 0.03)], stock, y=0.105)
    else:
        gun.bolt.block((-0.02, 0.04), (0.2, 0.23), 0.03, trim)
    for z in (-0.03, 0.01, 0.05, 0.09):
        gun.magazine.turn([(0.08, 0.016), (0.16, 0.016)], matte("#d3302a"), x=-0.056, z=z, sides=6)
        gun.magazine.turn([(0.16, 0.018), (0.18, 0.018)], BRASS, x=-0.056, z=z, sides=6)
    gun.magazine.block((-0.055, 0.115), (0.105, 0.135), 0.036, LEATHER, x=-0.058, bevel=0.004)
    gun.finish(weapon_ids=[number])


def crossbow(m, number, stock, limbs, string, scope):
    """The Bolt is the string: its z scaled to 0.1 looses it."""
    gun = Gun(m, muzzle=0.68, bore=0.175, magazine=(0, 0.19, 0.15), bolt=(0, 0.175, 0.48))
    gun.grip(stock, BRASS)
    gun.body.plate([(-0.14, 0.06), (0.28, 0.06), (0.32, 0.075), (0.54, 0.085), (0.6, 0.12), (0.6, 0.16),
                    (-0.14, 0.17)], 0.075, stock, bevel=0.014)
    gun.solid_stock(stock, BRASS)
    gun.body.block((0.52, 0.59), (0.09, 0.168), 0.11, STEEL, bevel=0.014)
    for side in (1, -1):
        gun.body.sweep([(side * 0.04, 0.13, 0.56), (side * 0.15, 0.15, 0.58), (side * 0.25, 0.17, 0.53),
                        (side * 0.3, 0.178, 0.48), (side * 0.35, 0.2, 0.53)], [0.034, 0.032, 0.024, 0.017, 0], limbs,
                       sides=6)
        gun.bolt.sweep([(side * 0.3, 0.178, 0.485), (0, 0.175, 0.28)], 0.005, string, sides=3)
    gun.bolt.block((0.26, 0.3), (0.16, 0.19), 0.05, BRASS)
    gun.body.tube([(0.3, 0.008), (0.62, 0.008)], PINE, y=0.175, sides=4)
    gun.body.tube([(0.6, 0.006), (0.625, 0.024), (0.7, 0)], STEEL, y=0.175, sides=4)
    if scope:
        gun.body.tube([(-0.06, 0.03), (0.2, 0.03)], IRON, y=0.27, sides=10)
        gun.body.tube([(0.2, 0.032), (0.203, 0.032)], glow(scope), y=0.27, sides=10)
        for z in (0.0, 0.14):
            gun.body.block((z, z + 0.026), (0.19, 0.27), 0.05, BRASS)
    else:
        gun.iron_sights(-0.06, 0.56, 0.21, IRON)
    gun.finish(picture_tilt=28, weapon_ids=[number])


for number, (_, *look) in RIFLES.items():
    model(f"Guns/Gun{number}")(lambda m, number=number, look=look: rifle(m, number, *look))
for number, (_, *look) in SHOTGUNS.items():
    model(f"Guns/Gun{number}")(lambda m, number=number, look=look: shotgun(m, number, *look))
for number, (_, *look) in CROSSBOWS.items():
    model(f"Guns/Gun{number}")(lambda m, number=number, look=look: crossbow(m, number, *look))
