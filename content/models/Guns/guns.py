"""The guns, in the order of the ladder, then those that are off it."""

from kit import model

from Guns.parts import (BONE, BORE, BRASS, EMBER, FLAME, GOLD, IRON, LEATHER, PINE, RUBBER, SOOT, STEEL, WALNUT, Gun,
                        circle, glow, matte, metal)


@model("Guns/Gun40")
def scrapper(m):
    """A length of pipe, a plank and some tape."""
    gun = Gun(m, muzzle=0.64)
    rust, pipe, tape = matte("#b4562a"), metal("#8c949c"), matte("#e6d3a3")
    gun.grip(PINE, IRON)
    gun.body.plate([(-0.12, 0.06), (0.3, 0.06), (0.33, 0.085), (0.45, 0.085), (0.47, 0.13), (-0.12, 0.13)], 0.075, PINE)
    gun.body.tube([(-0.17, 0.03), (-0.15, 0.052), (0.27, 0.052), (0.3, 0.03)], rust, y=BORE)
    gun.bands([-0.12, 0.08, 0.24], 0.059, pipe)
    gun.barrel(0.28, 0.56, 0.022, pipe)
    gun.body.tube([(0.52, 0.026), (0.53, 0.043), (0.63, 0.043), (0.64, 0.03)], matte("#3f8f8a"), y=BORE)
    gun.bands([0.58], 0.046, tape, length=0.04)
    gun.bore(0.022)
    for z in (0.35, 0.385, 0.42):
        gun.body.block((z, z + 0.026), (0.078, 0.182), 0.084, tape)
    gun.wire_stock(pipe, rust)
    gun.iron_sights(-0.08, 0.49, 0.2, IRON)
    gun.rivets([(-0.07, 0.09), (0.02, 0.09), (0.27, 0.09)], 0.075, pipe)
    gun.box_magazine(IRON, rust, depth=0.055, length=0.25, curve=0.0)
    gun.magazine.block((0.135, 0.205), (-0.1, -0.05), 0.052, tape)
    gun.bolt_handle(0.16, 0.052, BRASS)
    gun.finish()


@model("Guns/Gun41")
def trench_gun(m):
    """Olive stamped steel with a slotted shroud; the magazine sticks out to the left."""
    gun = Gun(m, muzzle=0.66, magazine=(-0.05, BORE, 0.2))
    olive, stripe = matte("#6d7f3c"), matte("#f0c541")
    gun.grip(RUBBER, IRON)
    gun.receiver((-0.15, 0.28), 0.215, 0.092, olive)
    gun.body.block((0.04, 0.07), (0.075, 0.219), 0.097, stripe)
    gun.port(0.092)
    gun.body.tube([(0.28, 0.05), (0.57, 0.05), (0.6, 0.03)], STEEL, y=BORE)
    gun.vents(0.31, 0.55, 5, BORE, 0.098, SOOT)
    gun.body.plate([(0.34, 0.11), (0.44, 0.11), (0.42, 0.07), (0.36, 0.07)], 0.06, RUBBER)
    gun.brake(0.026, IRON)
    gun.body.plate([(-0.15, 0.19), (-0.15, 0.13), (-0.29, 0.13), (-0.33, 0.02), (-0.36, 0.02), (-0.36, 0.19)], 0.045,
                   olive)
    gun.body.block((-0.38, -0.355), (0.01, 0.2), 0.06, RUBBER)
    gun.iron_sights(-0.09, 0.54, 0.215, IRON)
    gun.rivets([(-0.11, 0.1), (-0.11, 0.17), (0.0, 0.1)], 0.092, STEEL)
    gun.body.block((0.15, 0.25), (0.12, 0.18), 0.05, STEEL, x=-0.06)
    gun.magazine.sweep([(-0.07, BORE, 0.2), (-0.15, BORE - 0.04, 0.2), (-0.2, BORE - 0.14, 0.21)], 0.036, IRON, sides=4)
    gun.magazine.sweep([(-0.195, BORE - 0.13, 0.209), (-0.208, BORE - 0.156, 0.212)], 0.043, stripe, sides=4)
    gun.bolt_handle(0.0, 0.046, STEEL)
    gun.finish()


@model("Guns/Gun43")
def marauder(m):
    """Red wood, blued steel and a long curved magazine."""
    gun = Gun(m, muzzle=0.72)
    cherry, blued = matte("#b8522a"), metal("#4c5a70")
    gun.grip(cherry, IRON)
    gun.receiver((-0.13, 0.27), 0.175, 0.086, blued)
    gun.body.tube([(-0.13, 0.02), (-0.09, 0.04), (0.26, 0.04)], STEEL, y=0.175)
    gun.port(0.086)
    gun.body.plate([(0.27, 0.075), (0.33, 0.07), (0.47, 0.095), (0.47, 0.165), (0.27, 0.165)], 0.092, cherry,
                   bevel=0.016)
    gun.body.tube([(0.29, 0.033), (0.45, 0.031)], cherry, y=0.19)
    gun.body.block((0.465, 0.49), (0.09, 0.22), 0.07, BRASS)
    gun.body.sweep([(0, 0.195, 0.48), (0, 0.195, 0.55), (0, BORE, 0.59)], 0.015, blued, sides=6)
    gun.barrel(0.47, 0.68, 0.019, blued)
    gun.brake(0.027, STEEL)
    gun.solid_stock(cherry, IRON)
    gun.iron_sights(0.2, 0.63, 0.21, IRON)
    gun.rivets([(-0.09, 0.1), (0.0, 0.1), (0.23, 0.1)], 0.086, BRASS)
    gun.box_magazine(matte("#e08a2c"), IRON, depth=0.09, length=0.27, curve=0.12)
    gun.bolt_handle(0.12, 0.043, STEEL)
    gun.finish()


@model("Guns/Gun44")
def racketeer(m):
    """Walnut and brass, with cooling fins and a drum."""
    gun = Gun(m, muzzle=0.7)
    gun.grip(WALNUT, BRASS)
    gun.receiver((-0.16, 0.28), 0.205, 0.09, metal("#33353f"))
    gun.body.block((-0.11, 0.05), (0.11, 0.17), 0.098, BRASS)
    gun.body.block((-0.1, 0.25), (0.2, 0.214), 0.04, BRASS)
    gun.port(0.09)
    gun.barrel(0.28, 0.64, 0.021, IRON)
    gun.bands([0.3 + 0.034 * fin for fin in range(7)], 0.046, BRASS, length=0.015)
    gun.body.plate([(0.29, 0.105), (0.5, 0.105), (0.49, 0.075), (0.44, 0.06), (0.42, -0.07), (0.36, -0.08),
                    (0.37, 0.06), (0.3, 0.075)], 0.055, WALNUT, bevel=0.014)
    gun.brake(0.033, BRASS)
    gun.solid_stock(WALNUT, BRASS)
    gun.iron_sights(-0.12, 0.65, 0.205, IRON)
    gun.drum_magazine(0.108, IRON, BRASS)
    gun.bolt_handle(0.14, 0.045, BRASS)
    gun.finish()


@model("Guns/Gun45")
def dune_viper(m):
    """A sand-coloured bullpup under a carrying handle."""
    gun = Gun(m, muzzle=0.66, magazine=(0, 0.06, -0.19))
    sand, teal = matte("#dcc08a"), matte("#1f9c9a")
    gun.grip(RUBBER, sand)
    gun.body.plate([(-0.36, 0.0), (-0.28, 0.0), (-0.25, 0.055), (0.16, 0.055), (0.2, 0.075), (0.46, 0.075),
                    (0.52, 0.12),
                    (0.5, 0.2), (-0.36, 0.2)], 0.1, sand, bevel=0.02)
    gun.body.plate([(-0.3, 0.15), (-0.1, 0.15), (-0.06, 0.212), (-0.3, 0.212)], 0.106, teal, bevel=0.014)
    gun.body.plate([(0.2, 0.068), (0.465, 0.068), (0.5, 0.115), (0.24, 0.115)], 0.106, teal)
    gun.body.block((-0.385, -0.355), (-0.005, 0.205), 0.088, RUBBER)
    gun.body.plate([(-0.04, 0.195), (0.0, 0.195), (0.03, 0.25), (0.33, 0.245), (0.38, 0.195), (0.43, 0.195),
                    (0.36, 0.275), (0.0, 0.285)], 0.04, RUBBER)
    gun.body.tube([(0.02, 0.03), (0.05, 0.022), (0.17, 0.022), (0.2, 0.032)], IRON, y=0.305)
    gun.body.tube([(0.017, 0.021), (0.022, 0.021)], glow("#5ff2e0"), y=0.305)
    gun.body.sweep([(0, -0.11, -0.02), (0, -0.1, 0.08), (0, 0.06, 0.17)], 0.013, sand, sides=4)
    gun.vents(0.28, 0.45, 4, 0.155, 0.103, SOOT)
    gun.port(0.1)
    gun.barrel(0.5, 0.6, 0.02, IRON)
    gun.brake(0.03, IRON)
    gun.box_magazine(RUBBER, teal, depth=0.085, length=0.18, curve=0.03)
    gun.bolt_handle(0.2, 0.05, teal)
    gun.finish()


@model("Guns/Gun47")
def dreadnought(m):
    """A fat navy cooling jacket, fed from a pan on top."""
    gun = Gun(m, muzzle=0.72, magazine=(0, 0.215, 0.12))
    navy, copper = matte("#2c4f8f"), metal("#d97b48")
    gun.grip(WALNUT, IRON)
    gun.receiver((-0.15, 0.26), 0.2, 0.09, STEEL)
    gun.port(0.09)
    gun.body.tube([(0.24, 0.05), (0.27, 0.072), (0.58, 0.072), (0.65, 0.046)], navy, y=BORE, sides=10)
    gun.bands([0.29, 0.43, 0.57], 0.078, copper, sides=10)
    gun.body.tube([(0.64, 0.036), (0.68, 0.036), (0.72, 0.056)], copper, y=BORE, sides=10)
    gun.bore(0.044)
    gun.body.pair(
        [(0.04, 0.1, -0.08), (0.065, 0.09, -0.04), (0.07, 0.09, 0.22), (0.055, 0.11, 0.28)],
        0.011, copper)
    gun.body.wheel(-0.06, 0.155, 0.03, 0.104, BRASS)
    gun.body.wheel(-0.06, 0.155, 0.021, 0.108, glow("#ffe9a8"))
    gun.solid_stock(navy, copper)
    gun.iron_sights(-0.12, 0.55, 0.215, IRON)
    gun.magazine.turn([(0.205, 0.1), (0.215, 0.125), (0.245, 0.125), (0.26, 0.11)], navy, z=0.12, sides=12)
    gun.magazine.turn([(0.255, 0.04), (0.275, 0.034)], copper, z=0.12)
    for x, z in circle(6, 1.0):
        gun.magazine.sweep([(x * 0.035, 0.26, 0.12 + z * 0.035), (x * 0.113, 0.257, 0.12 + z * 0.113)], 0.009, copper,
                           sides=4)
    gun.bolt_handle(0.05, 0.045, copper)
    gun.finish()


@model("Guns/Gun42")
def warhound(m):
    """Belt-fed and crimson, with a bipod and a carrying handle."""
    gun = Gun(m, muzzle=0.76)
    crimson = matte("#b5272d")
    gun.grip(RUBBER, IRON)
    gun.receiver((-0.16, 0.3), 0.2, 0.11, IRON)
    gun.body.plate([(-0.1, 0.19), (0.27, 0.19), (0.25, 0.245), (0.05, 0.245), (0.02, 0.225), (-0.08, 0.225)], 0.118,
                   crimson, bevel=0.014)
    gun.body.plate([(0.3, 0.072), (0.5, 0.072), (0.6, 0.13), (0.6, 0.195), (0.3, 0.205)], 0.096, crimson, bevel=0.016)
    gun.vents(0.34, 0.55, 5, 0.155, 0.099, SOOT)
    gun.barrel(0.59, 0.7, 0.024, STEEL)
    gun.brake(0.04, IRON)
    gun.body.sweep([(0, 0.2, 0.42), (0.02, 0.29, 0.4), (0.02, 0.3, 0.37)], 0.01, STEEL, sides=4)
    gun.body.tube([(0.25, 0.018), (0.38, 0.018)], RUBBER, x=0.02, y=0.3, sides=6)
    gun.body.pair(
        [(0.02, 0.12, 0.57), (0.07, -0.03, 0.66), (0.075, -0.035, 0.69)], 0.012, STEEL, sides=4)
    gun.body.plate([(-0.16, 0.19), (-0.16, 0.09), (-0.24, 0.09), (-0.29, 0.0), (-0.36, 0.0), (-0.36, 0.21),
                    (-0.3, 0.19)],
                   0.07, crimson, bevel=0.016)
    gun.body.block((-0.38, -0.355), (-0.005, 0.215), 0.078, RUBBER)
    gun.iron_sights(-0.05, 0.57, 0.225, IRON)
    gun.rivets([(-0.12, 0.1), (-0.12, 0.16), (0.02, 0.1)], 0.11, STEEL)
    gun.magazine.block((0.12, 0.28), (-0.11, 0.06), 0.16, matte("#55613a"), x=-0.02, bevel=0.014)
    gun.magazine.block((0.115, 0.285), (0.01, 0.035), 0.168, matte("#f0c541"), x=-0.02)
    gun.belt([(-0.1, 0.07), (-0.112, 0.098), (-0.11, 0.128), (-0.095, 0.155), (-0.07, 0.172)], 0.14)
    gun.bolt_handle(0.02, 0.055, STEEL)
    gun.finish()


@model("Guns/Gun46")
def ribcage(m):
    """A spine for a rail, ribs round a barrel of embers."""
    gun = Gun(m, muzzle=0.72)
    char = matte("#3a2c2e")
    gun.grip(LEATHER, BONE)
    gun.receiver((-0.14, 0.24), 0.195, 0.09, char)
    gun.body.plate([(-0.12, 0.2), (-0.13, 0.13), (-0.05, 0.1), (0.03, 0.15), (0.2, 0.17), (0.22, 0.205)], 0.104, BONE,
                   bevel=0.016)
    gun.vents(0.07, 0.2, 3, 0.115, 0.093, EMBER)
    gun.body.tube([(0.24, 0.034), (0.6, 0.026)], EMBER, y=BORE, sides=6)
    gun.body.block((0.24, 0.58), (0.075, 0.1), 0.04, char)
    gun.body.sweep([(0, 0.205, -0.12), (0, 0.225, 0.25), (0, 0.2, 0.6)], [0.022, 0.022, 0.015], BONE)
    for rib in range(5):
        z, size = 0.28 + rib * 0.068, 1.0 - rib * 0.07
        gun.body.pair(
            [(0, BORE + 0.068 * size, z), (0.062 * size, BORE + 0.04 * size, z - 0.008),
             (0.066 * size, BORE - 0.03 * size, z), (0.02, BORE - 0.075 * size, z + 0.025)],
            [0.016, 0.017, 0.014, 0.005], BONE, sides=4)
    gun.spikes([(-0.06 + 0.1 * spike, 0.22) for spike in range(7)], 0.05, BONE)
    gun.body.tube([(0.58, 0.03), (0.6, 0.05), (0.66, 0.044), (0.72, 0.026)], char, y=BORE, sides=6)
    gun.bore(0.018, EMBER)
    for x, y in circle(4, 1.0, start=45):
        gun.body.sweep([(x * 0.04, BORE + y * 0.04, 0.61), (x * 0.062, BORE + y * 0.062, 0.68),
                        (x * 0.04, BORE + y * 0.04, 0.76)], [0.017, 0.014, 0], BONE, sides=4)
    gun.body.sweep([(0, 0.15, -0.13), (0, 0.14, -0.22), (0, 0.12, -0.3), (0, 0.11, -0.34)], [0.04, 0.026, 0.032, 0.05],
                   BONE, sides=6)
    for y in (0.15, 0.07):
        gun.body.ball((0, y, -0.345), 0.048, BONE)
    gun.magazine.sweep([(0, 0.07, 0.17), (0, -0.04, 0.18), (0, -0.14, 0.23), (0, -0.2, 0.31)], [0.046, 0.044, 0.03, 0],
                       BONE, sides=6)
    gun.magazine.turn([(0.0, 0.05), (0.025, 0.051)], EMBER, z=0.175, sides=6)
    gun.bolt_handle(0.04, 0.05, EMBER)
    gun.finish()


@model("Guns/Gun35")
def sun_falcon(m):
    """Tomb gold and lapis: twin barrels between folded wings."""
    gun = Gun(m, muzzle=0.72)
    lapis, turquoise, light = matte("#2447a8"), matte("#22b8b0"), glow("#7dfff0")
    gun.grip(lapis, GOLD)
    gun.receiver((-0.15, 0.3), 0.205, 0.094, GOLD)
    gun.body.plate([(0.3, 0.075), (0.5, 0.075), (0.58, 0.11), (0.58, 0.2), (0.3, 0.21)], 0.08, lapis, bevel=0.014)
    for z in (0.33, 0.41, 0.49):
        gun.body.block((z, z + 0.03), (0.07, 0.215), 0.088, GOLD)
    for y in (BORE - 0.028, BORE + 0.028):
        gun.body.tube([(0.57, 0.018), (0.66, 0.018), (0.72, 0.03)], GOLD, y=y, sides=6)
        gun.body.tube([(0.72, 0.021), (0.722, 0.021)], light, y=y, sides=6)
    for feather, paint in enumerate((turquoise, lapis, turquoise, GOLD)):
        tip = (-0.1 + feather * 0.055, 0.13 + feather * 0.06)
        gun.body.pair(
            [(0.045, 0.14, 0.22), ((0.06 + feather * 0.006), (0.15 + tip[1]) / 2, (0.2 + tip[0]) / 2),
             ((0.07 + feather * 0.018), tip[1], tip[0])], [0.014, 0.03, 0], paint, sides=4)
    gun.body.wheel(0.22, 0.145, 0.046, 0.135, GOLD)
    gun.body.wheel(0.22, 0.145, 0.029, 0.144, light)
    gun.body.plate([(0.44, 0.205), (0.56, 0.195), (0.6, 0.235), (0.635, 0.225), (0.61, 0.27), (0.56, 0.285),
                    (0.51, 0.265)],
                   0.04, GOLD)
    gun.body.wheel(0.565, 0.256, 0.009, 0.044, light, sides=4)
    gun.body.block((-0.12, 0.26), (0.2, 0.216), 0.036, turquoise)
    gun.body.plate([(-0.15, 0.18), (-0.15, 0.1), (-0.24, 0.09), (-0.35, -0.01), (-0.38, 0.1), (-0.35, 0.22),
                    (-0.24, 0.18)],
                   0.052, lapis, bevel=0.012)
    gun.body.sweep([(0, -0.03, -0.345), (0, 0.1, -0.385), (0, 0.24, -0.345)], [0.018, 0.036, 0.018], GOLD, sides=4)
    gun.body.block((-0.23, -0.2), (0.085, 0.188), 0.062, GOLD)
    gun.box_magazine(turquoise, GOLD, depth=0.08, length=0.22, curve=0.06)
    gun.bolt_handle(-0.1, 0.047, light)
    gun.finish()


@model("Guns/Gun48")
def voidglass(m):
    """Obsidian prongs round a caged crystal."""
    gun = Gun(m, muzzle=0.72)
    obsidian, silver, violet, pale = metal("#3b3060"), metal("#c9cde6"), glow("#b75cff"), glow("#efd0ff")
    gun.grip(RUBBER, silver)
    gun.body.plate([(-0.18, 0.12), (-0.1, 0.055), (0.26, 0.055), (0.32, 0.15), (0.24, 0.225), (-0.1, 0.215)], 0.104,
                   obsidian, bevel=0.024)
    gun.body.plate([(-0.1, 0.13), (0.05, 0.125), (0.09, 0.1), (0.24, 0.1), (0.25, 0.12), (0.1, 0.12), (0.06, 0.145),
                    (-0.1, 0.15)],
                   0.108, violet, bevel=0)
    for up in (1, -1):
        prong = [(0.22, 0.045), (0.52, 0.05), (0.58, 0.025), (0.8, 0.03), (0.6, 0.078), (0.26, 0.088)]
        gun.body.plate([(z, BORE + up * y) for z, y in prong], 0.07, obsidian, bevel=0.014)
        edge = [(0.36, 0.075), (0.6, 0.06), (0.82, 0.028), (0.61, 0.09), (0.4, 0.094)]
        gun.body.plate([(z, BORE + up * y) for z, y in edge], 0.03, silver)
    gun.body.tube([(0.3, 0.012), (0.37, 0.04), (0.5, 0.032), (0.68, 0)], violet, y=BORE, sides=5)
    gun.bands([0.38, 0.46], 0.052, silver, length=0.016, sides=6)
    for z, lean, height, paint in ((0.18, 0.0, 0.13, pale), (0.1, 0.04, 0.1, violet), (0.11, -0.05, 0.095, violet),
                                   (0.02, 0.0, 0.07, violet)):
        gun.body.sweep([(lean * 0.4, 0.2, z), (lean, 0.2 + height * 0.65, z - height * 0.4),
                        (lean * 1.4, 0.2 + height, z - height * 0.7)], [0.016, 0.025, 0], paint, sides=4)
    gun.body.plate([(-0.14, 0.19), (-0.16, 0.11), (-0.27, 0.13), (-0.3, 0.05), (-0.38, -0.03), (-0.35, 0.12),
                    (-0.39, 0.22)],
                   0.056, obsidian, bevel=0.014)
    gun.body.plate([(-0.2, 0.155), (-0.33, 0.15), (-0.345, 0.18), (-0.2, 0.17)], 0.06, violet, bevel=0)
    gun.magazine.turn([(0.0, 0.045), (0.06, 0.05)], silver, z=0.17, sides=6)
    gun.magazine.sweep([(0, 0.02, 0.17), (0, -0.1, 0.185), (0, -0.19, 0.2)], [0.032, 0.045, 0], violet)
    gun.bolt_handle(-0.04, 0.052, silver)
    gun.finish()


@model("Guns/Gun49")
def wyrmfire(m):
    """A gilded dragon that spits through its jaws."""
    gun = Gun(m, muzzle=0.72)
    scale = metal("#c22a22")
    gun.grip(RUBBER, GOLD)
    gun.receiver((-0.15, 0.26), 0.2, 0.1, metal("#3a2226"))
    gun.body.plate([(-0.15, 0.16), (0.0, 0.175), (0.26, 0.165), (0.26, 0.215), (-0.13, 0.212)], 0.108, GOLD,
                   bevel=0.014)
    gun.vents(-0.1, 0.05, 3, 0.115, 0.103, EMBER)
    gun.body.tube([(0.25, 0.045), (0.72, 0.024)], EMBER, y=BORE, sides=6)
    for z in (0.24, 0.31, 0.38):
        gun.body.tube([(z, 0.076), (z + 0.058, 0.058)], scale, y=BORE, sides=6)
    gun.body.plate([(0.44, 0.13), (0.54, 0.165), (0.62, 0.17), (0.62, 0.22), (0.55, 0.26), (0.45, 0.24)], 0.14, GOLD,
                   bevel=0.03)
    gun.body.plate([(0.58, 0.172), (0.74, 0.19), (0.78, 0.18), (0.76, 0.24), (0.72, 0.225), (0.58, 0.235)], 0.09, GOLD,
                   bevel=0.02)
    gun.body.plate([(0.44, 0.14), (0.46, 0.07), (0.56, 0.06), (0.73, 0.04), (0.75, 0.07), (0.56, 0.115)], 0.09, GOLD,
                   bevel=0.018)
    gun.body.plate([(0.52, 0.222), (0.545, 0.197), (0.585, 0.2)], 0.143, FLAME, bevel=0)
    for side in (1, -1):
        for z, y, length in ((0.72, 0.19, -0.06), (0.66, 0.185, -0.04), (0.7, 0.075, 0.045), (0.63, 0.09, 0.03)):
            gun.body.sweep([(side * 0.03, y, z), (side * 0.03, y + length, z)], [0.013, 0], BONE, sides=3)
        gun.body.sweep([(side * 0.04, 0.235, 0.5), (side * 0.075, 0.275, 0.42), (side * 0.085, 0.285, 0.33),
                        (side * 0.075, 0.34, 0.25)], [0.026, 0.023, 0.016, 0], BONE)
        gun.body.sweep([(side * 0.05, 0.13, 0.48), (side * 0.11, 0.13, 0.39)], [0.025, 0], scale, sides=4)
    gun.spikes([(-0.08, 0.205), (0.01, 0.205), (0.1, 0.205), (0.19, 0.205)], 0.07, scale)
    gun.body.sweep([(0, 0.14, -0.14), (0, 0.15, -0.24), (0, 0.12, -0.33), (0, 0.05, -0.36), (0, 0.01, -0.32)],
                   [0.052, 0.044, 0.034, 0.024, 0.014], scale, sides=6)
    gun.body.plate([(-0.33, -0.025), (-0.24, 0.0), (-0.32, 0.05)], 0.022, GOLD)
    gun.spikes([(-0.19, 0.18), (-0.27, 0.17)], 0.05, GOLD)
    gun.drum_magazine(0.095, scale, EMBER)
    gun.bolt_handle(0.1, 0.052, GOLD)
    gun.finish()


@model("Guns/Gun50")
def street_howitzer(m):
    """The machine shotgun: two fat barrels and a ring of red shells."""
    gun = Gun(m, muzzle=0.64)
    orange = matte("#f08a1d")
    gun.grip(RUBBER, IRON)
    gun.receiver((-0.16, 0.3), 0.22, 0.12, orange)
    gun.port(0.12)
    gun.body.block((-0.12, 0.46), (0.215, 0.24), 0.045, IRON)
    for z in (-0.13, -0.07, -0.01):
        gun.body.plate([(z, 0.08), (z + 0.028, 0.08), (z + 0.068, 0.19), (z + 0.04, 0.19)], 0.123, SOOT, bevel=0)
    for x in (-0.038, 0.038):
        gun.body.tube([(0.3, 0.038), (0.56, 0.038)], STEEL, x=x, y=BORE + 0.01)
        gun.body.tube([(0.64, 0.028), (0.643, 0.028)], SOOT, x=x, y=BORE + 0.01)
    gun.body.plate([(0.54, 0.105), (0.64, 0.115), (0.64, 0.21), (0.54, 0.22)], 0.175, IRON, bevel=0.018)
    gun.vents(0.565, 0.615, 2, 0.16, 0.178, orange)
    gun.body.block((0.3, 0.5), (0.07, 0.135), 0.13, RUBBER, bevel=0.016)
    gun.body.block((0.44, 0.47), (0.12, 0.218), 0.165, orange)
    gun.solid_stock(RUBBER, orange)
    gun.iron_sights(-0.09, 0.58, 0.235, IRON)
    for z in (0.11, 0.245):
        gun.magazine.tube([(z, 0.095), (z + 0.025, 0.095)], BRASS if z < 0.2 else IRON, y=-0.025, sides=10)
    for x, y in circle(8, 0.066):
        gun.magazine.tube([(0.13, 0.026), (0.25, 0.026)], matte("#d3302a"), x=x, y=y - 0.025, sides=5)
    gun.bolt_handle(0.2, 0.06, STEEL)
    gun.finish()


@model("Guns/Gun51")
def gravebow(m):
    """The machine crossbow: bone limbs, a spectral string and a hopper of bolts."""
    gun = Gun(m, muzzle=0.68, bore=0.175, magazine=(0, 0.19, 0.15), bolt=(0, 0.175, 0.48))
    yew, spirit = matte("#3d5a45"), glow("#8dff7a")
    gun.grip(WALNUT, BRASS)
    gun.body.plate([(-0.14, 0.06), (0.28, 0.06), (0.32, 0.075), (0.54, 0.085), (0.6, 0.12), (0.6, 0.16),
                    (-0.14, 0.17)], 0.075,
                   yew, bevel=0.014)
    gun.solid_stock(WALNUT, BRASS)
    gun.body.wheel(0.02, 0.12, 0.05, 0.095, BRASS)
    gun.body.wheel(0.02, 0.12, 0.022, 0.104, spirit, sides=6)
    gun.body.block((0.52, 0.59), (0.09, 0.168), 0.11, BRASS, bevel=0.014)
    for side in (1, -1):
        gun.body.sweep([(side * 0.04, 0.13, 0.56), (side * 0.15, 0.15, 0.58), (side * 0.25, 0.17, 0.53),
                        (side * 0.3, 0.178, 0.48), (side * 0.35, 0.2, 0.53)], [0.034, 0.032, 0.024, 0.017, 0], BONE,
                       sides=6)
        gun.body.sweep([(side * 0.13, 0.146, 0.577), (side * 0.165, 0.153, 0.574)], 0.039, yew, sides=6)
        gun.body.sweep([(side * 0.2, 0.16, 0.56), (side * 0.24, 0.19, 0.66)], [0.018, 0], BONE, sides=4)
        gun.body.sweep([(side * 0.03, 0.11, 0.58), (side * 0.05, 0.06, 0.65), (side * 0.02, 0.08, 0.72)],
                       [0.02, 0.016, 0], BONE, sides=4)
        gun.bolt.sweep([(side * 0.3, 0.178, 0.485), (0, 0.175, 0.28)], 0.005, spirit, sides=3)
    gun.bolt.block((0.26, 0.3), (0.16, 0.19), 0.05, BRASS)
    gun.body.tube([(0.3, 0.008), (0.62, 0.008)], PINE, y=0.175, sides=4)
    gun.body.tube([(0.6, 0.006), (0.625, 0.024), (0.7, 0)], spirit, y=0.175, sides=4)
    for z in (0.0, 0.21):
        gun.magazine.plate([(z, 0.165), (z + 0.04, 0.165), (z + 0.04, 0.29), (z, 0.3)], 0.062, BRASS)
    for y in (0.2, 0.235, 0.27):
        gun.magazine.tube([(0.03, 0.013), (0.26, 0.013)], PINE, y=y, sides=5)
        gun.magazine.tube([(0.25, 0.008), (0.27, 0.02), (0.33, 0)], spirit, y=y, sides=4)
    gun.finish(picture_tilt=28)


@model("Guns/Gun1000")
def rotary(m):
    """Six barrels that spin as the Bolt."""
    axis = 0.18
    gun = Gun(m, muzzle=0.82, bore=axis, bolt=(0, axis, 0.28))
    hazard = matte("#f2b91f")
    gun.grip(RUBBER, IRON)
    gun.body.tube([(-0.17, 0.035), (-0.15, 0.065), (-0.05, 0.065), (0.0, 0.11), (0.26, 0.11), (0.29, 0.09)], IRON,
                  y=axis, sides=10)
    gun.body.tube([(0.02, 0.117), (0.2, 0.117)], hazard, y=axis, sides=10)
    gun.bands([0.07, 0.15], 0.119, SOOT, length=0.03, sides=10)
    gun.bands([-0.125, -0.08], 0.068, EMBER, length=0.014, sides=10)
    gun.body.block((-0.08, 0.46), (0.055, 0.085), 0.055, IRON)
    gun.body.sweep([(0, 0.28, 0.0), (0, 0.35, 0.03), (0, 0.35, 0.2), (0, 0.28, 0.24)], 0.016, STEEL)
    for x, y in circle(6, 0.055):
        gun.bolt.tube([(0.28, 0.02), (0.82, 0.02)], STEEL, x=x, y=axis + y, sides=6)
        gun.bolt.tube([(0.82, 0.013), (0.822, 0.013)], SOOT, x=x, y=axis + y, sides=4)
    for z, length, paint in ((0.33, 0.04, IRON), (0.55, 0.03, IRON), (0.72, 0.06, matte("#c22a22"))):
        gun.bolt.tube([(z, 0.088), (z + length, 0.088)], paint, y=axis, sides=6)
    gun.magazine.block((0.11, 0.29), (-0.13, 0.045), 0.18, matte("#55613a"), x=-0.05, bevel=0.016)
    gun.magazine.block((0.105, 0.295), (-0.01, 0.015), 0.188, hazard, x=-0.05)
    gun.belt([(-0.135, 0.055), (-0.153, 0.082), (-0.162, 0.113), (-0.16, 0.145), (-0.147, 0.174), (-0.125, 0.195)],
             0.14)
    gun.finish()


@model("Guns/GunRifle")
def rifle(m):
    """A bolt-action hunting rifle with a brass-ringed scope."""
    gun = Gun(m, muzzle=0.82)
    gun.grip(WALNUT, IRON)
    gun.body.plate([(-0.14, 0.06), (0.26, 0.055), (0.55, 0.095), (0.57, 0.145), (-0.14, 0.15)], 0.076, WALNUT,
                   bevel=0.018)
    gun.solid_stock(WALNUT, RUBBER)
    gun.body.block((-0.31, -0.19), (0.11, 0.175), 0.078, LEATHER, bevel=0.016)
    gun.body.tube([(-0.1, 0.02), (-0.07, 0.033), (0.24, 0.033), (0.28, 0.02)], STEEL, y=BORE + 0.005)
    gun.barrel(0.26, 0.76, 0.018, IRON)
    gun.brake(0.027, STEEL)
    gun.body.block((0.48, 0.505), (0.08, 0.175), 0.082, BRASS)
    scope = 0.25
    gun.body.tube([(-0.1, 0.036), (-0.04, 0.036), (-0.01, 0.024), (0.2, 0.024), (0.26, 0.046), (0.33, 0.046)], IRON,
                  y=scope, sides=10)
    gun.body.tube([(-0.103, 0.028), (-0.1, 0.028)], glow("#7fd4ff"), y=scope, sides=10)
    gun.body.tube([(0.33, 0.038), (0.333, 0.038)], glow("#7fd4ff"), y=scope, sides=10)
    gun.body.tube([(0.3, 0.05), (0.32, 0.05)], BRASS, y=scope, sides=10)
    for z in (0.01, 0.16):
        gun.body.block((z, z + 0.026), (0.18, 0.28), 0.058, BRASS)
    gun.body.turn([(0.27, 0.016), (0.3, 0.016)], STEEL, z=0.1, sides=6)
    gun.box_magazine(IRON, STEEL, depth=0.09, length=0.085, curve=0.0)
    gun.bolt_handle(-0.03, 0.04, STEEL)
    gun.finish(weapon_ids=[1])


@model("Guns/GunShotgun")
def shotgun(m):
    """A pump gun; the fore-end slides as the Bolt and the Magazine is the spare shells."""
    gun = Gun(m, muzzle=0.72, magazine=(-0.05, 0.13, 0.05), bolt=(0, 0.1, 0.38))
    gun.grip(PINE, IRON)
    gun.receiver((-0.13, 0.24), 0.19, 0.084, STEEL)
    gun.port(0.084)
    gun.solid_stock(PINE, RUBBER)
    gun.barrel(0.24, 0.72, 0.028, IRON)
    gun.bore(0.021)
    gun.body.tube([(0.24, 0.022), (0.64, 0.022), (0.66, 0.012)], IRON, y=0.1)
    gun.body.block((0.59, 0.615), (0.072, 0.183), 0.062, BRASS)
    gun.body.block((-0.08, 0.7), (0.178, 0.196), 0.018, IRON, bevel=0.003)
    gun.body.ball((0, 0.203, 0.69), 0.011, BRASS)
    gun.bolt.tube([(0.29, 0.03)] + [(0.3 + 0.022 * ridge, 0.046 - 0.006 * (ridge % 2))
                                    for ridge in range(9)] + [(0.49, 0.03)],
                  PINE, y=0.105)
    for z in (-0.03, 0.01, 0.05, 0.09):
        gun.magazine.turn([(0.08, 0.016), (0.16, 0.016)], matte("#d3302a"), x=-0.056, z=z, sides=6)
        gun.magazine.turn([(0.16, 0.018), (0.18, 0.018)], BRASS, x=-0.056, z=z, sides=6)
    gun.magazine.block((-0.055, 0.115), (0.105, 0.135), 0.036, LEATHER, x=-0.058, bevel=0.004)
    gun.finish(weapon_ids=[2])
