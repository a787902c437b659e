"""What stands on the map. Each function fills the prop that it is given."""
import math

from facets import mix

BONE, DARK, GOLD, FIRE = "#f6eedb", "#1a1420", "#ffc933", "#ff8226"


def rock(p, chance, color, size=34):
    return p.lathe(color, [(size, 0), (size * 0.9, size * 0.6), (size * 0.45, size)], rough=chance)


def shards(p, chance, color):
    for x, d, height in ((-4, 12, 96), (24, -2, 58), (-26, -8, 44)):
        p.lathe(color, [(13, 0), (17, height * 0.7, x * 0.3), (0, height, x * 0.5)], (x, d, 0), 5, chance)
    return p


def tuft(p, color):
    for x, lean, height in ((-9, -14, 24), (0, 1, 36), (9, 15, 27)):
        p.flat(color, [(x - 4, 0), (x + 4, 0), (x + lean, height)])
    return p


def skull(p, size, at, eyes=DARK, color=BONE):
    def part(fill, outline):
        p.flat(fill, [(x * size, h * size) for x, h in outline], at)

    part(color, [(-.5, 0), (.5, 0), (.55, .45), (.95, .7), (1, 1.4), (.5, 1.95), (-.5, 1.95), (-1, 1.4), (-.95, .7), (-.55, .45)])
    for side in (-1, 1):
        part(eyes, [(side * .15, 1.05), (side * .7, 1.3), (side * .68, .85), (side * .25, .78)])
        part(DARK, [(side * .14, 0), (side * .22, 0), (side * .22, .3), (side * .14, .3)])
    part(DARK, [(0, .75), (.13, .48), (-.13, .48)])
    return p


def ribs(p):
    for x, height in ((-14, 52), (10, 62), (34, 54), (56, 38)):
        p.lathe(BONE, [(6, 0), (6, height * 0.55, -8), (0, height, 8)], (x, 0, 0), 4)
    return skull(p, 20, (-48, -10, 0))


def brazier(p, color, at=(0, 0, 0), flame=FIRE):
    x, d, h = at
    p.lathe(color, [(15, 0), (8, 12), (8, 36), (19, 50)], at)
    p.flat(flame, [(-13, 0), (13, 0), (16, 18), (7, 28), (2, 52), (-8, 30), (-16, 20)], (x, d, h + 48))
    return p.flat("#fff2b8", [(-6, 0), (7, 0), (6, 12), (0, 26), (-7, 12)], (x, d, h + 48)).glow(flame, 78, (x, d, h + 64))


def column(p, color, height, capital=None):
    p.box(color, 52, 52, 14).lathe(color, [(19, 0), (17, height)], (0, 0, 14), 8)
    return p.box(capital, 50, 50, 16, (0, 0, height + 14)) if capital else p


def palm(p, leaf):
    p.lathe("#8a5a34", [(9, 0), (7, 50, 10), (6, 118, 14)], sides=5)
    for degrees in (70, 125, 15, 180, 235, 320, 275):
        c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        root, ridge, tip = (14, 0, 118), (14 + 40 * c, 40 * s, 138), (14 + 82 * c, 82 * s, 104)
        left, right = [(14 + 42 * c - side * 17 * s, 42 * s + side * 17 * c, 126) for side in (1, -1)]
        p.solid([[root, ridge, left], [ridge, tip, left], [root, right, ridge], [right, tip, ridge]], leaf)
    return p


def obelisk(p, color, at=(0, 0, 0)):
    x, d, _ = at
    p.box(color, 54, 54, 18, at).box(color, 36, 36, 140, (x, d, 18), (0.7, 0.7))
    return p.box(GOLD, 25, 25, 30, (x, d, 158), (0, 0))


def pyramid(p, color, steps=8):
    for step in range(steps):
        width = 330 - step * 34
        p.box(mix(color, "#a85c38", 0.28 * (step % 2)), width, width, 30, (0, 0, step * 30), [(width - 24) / width] * 2)
    p.box(GOLD, 66, 66, 66, (0, 0, steps * 30), (0, 0))
    p.box(color, 96, 60, 84, (0, -160, 0), (0.86, 1)).box("#2aa198", 100, 66, 14, (0, -160, 84))
    return p.flat(DARK, [(-20, 0), (20, 0), (17, 62), (-17, 62)], (0, -190, 0))


def tomb(p, color):
    p.box(color, 290, 190, 18).box(color, 190, 120, 120, (0, 20, 18), (0.9, 0.9))
    p.box("#2aa198", 178, 114, 14, (0, 20, 138)).box(color, 184, 120, 24, (0, 20, 152), (1.12, 1.12))
    p.flat(DARK, [(-28, 0), (28, 0), (23, 80), (-23, 80)], (0, -40, 18))
    skull(p, 34, (0, -46, 108), "#e8353f")
    return brazier(brazier(p, "#7a4a30", (-104, -70, 18)), "#7a4a30", (104, -70, 18))


def broadleaf(p, chance, leaf):
    p.lathe("#5a3f2c", [(22, 0), (11, 22), (9, 84, 5)], sides=5)
    for x, d, h, size in ((24, 16, 84, 50), (-34, 0, 66, 44), (2, -8, 104, 46), (34, -24, 58, 34)):
        p.lathe(leaf, [(size * 0.6, 0), (size, size * 0.4), (size * 0.8, size * 0.9), (size * 0.3, size * 1.2)],
                (x, d, h), 7, chance)
    return p


def toadstools(p, cap):
    for x, d, size in ((0, 8, 26), (26, -10, 16)):
        p.lathe(BONE, [(size * 0.3, 0), (size * 0.22, size * 1.2)], (x, d, 0))
        p.lathe(cap, [(size, 0), (size * 0.7, size * 0.5), (0, size * 0.75)], (x, d, size * 1.1), 7)
    return p


def temple(p, stone, moss):
    for step in range(4):
        width = 320 - step * 58
        p.box(stone, width, width, 46, (0, 0, step * 54), (0.94, 0.94))
        p.box(moss, width * 0.97, width * 0.97, 8, (0, 0, step * 54 + 46))
        for x, length in ((-0.38, 34), (-0.3, 20), (0.34, 40)):
            p.flat(moss, [(-9, 0), (9, 0), (1, -length)], (x * width, -width * 0.49, step * 54 + 46))
    for stair in range(12):
        p.box("#c4c9a4", 70, 12, 18, (0, -184 + stair * 10, stair * 18))
    p.box(stone, 104, 96, 74, (0, 0, 216)).box(moss, 124, 116, 14, (0, 0, 290)).box(stone, 84, 76, 34, (0, 0, 304), (0.6, 0.6))
    return p.arch("#7dffc0", 38, 58, (0, -48, 216)).glow("#7dffc0", 90, (0, -48, 240))


def idol(p, stone, moss):
    p.box(stone, 110, 90, 18).box(stone, 88, 66, 126, (0, 0, 18)).box(moss, 102, 80, 18, (0, 0, 144))
    return skull(p, 38, (0, -34, 42), "#3fe0a0", "#c4c9a4")


def fir(p, needles, snow):
    p.lathe("#4a3528", [(8, 0), (8, 26)], sides=5)
    for tier, radius in enumerate((48, 38, 26)):
        p.lathe(needles, [(radius, 0), (radius * 0.68, 20)], (0, 0, 18 + tier * 38), 7)
        p.lathe(snow, [(radius * 0.72, 0), (0, 40)], (0, 0, 36 + tier * 38), 7)
    return p


def peak(p, chance, stone, cap):
    state = chance.getstate()
    p.lathe(stone, [(150, 0), (108, 80, 8), (68, 170, -4)], sides=7, rough=chance)
    chance.setstate(state)
    return p.lathe(cap, [(70, 168, -4), (34, 236, 8), (0, 300, 2)], sides=7, rough=chance)


def pagoda(p, floors, snow):
    h, width = 26, 90 + floors * 30
    p.box("#8590a8", width + 90, width + 90, h)
    for _ in range(floors):
        p.box("#b23a34", width, width, 72, (0, 0, h))
        for x in (-0.3, 0, 0.3):
            p.arch("#ffd98a", 18, 36, (x * width, -width / 2, h + 2))
        p.box("#3a3048", width + 58, width + 58, 8, (0, 0, h + 68))
        p.box(snow, width + 58, width + 58, 28, (0, 0, h + 76), [(width - 34) / (width + 58)] * 2)
        h, width = h + 102, width - 36
    return p.box(snow, width + 4, width + 4, 36, (0, 0, h), (0, 0)).lathe(GOLD, [(7, 0), (13, 16), (0, 66)], (0, 0, h + 26))


def flags(p):
    for x in (-70, 70):
        p.lathe("#4a3528", [(4, 0), (3, 96)], (x, 0, 0), 4)
    for index, color in enumerate(("#e8353f", GOLD, "#3f9be0", "#46b860", FIRE)):
        p.flat(color, [(-13, 0), (13, 0), (0, -28)], (index * 27 - 54, 0, 76 + (index - 2) ** 2 * 3.5))
    return p


def headstone(p, stone):
    p.box("#2a3040", 38, 62, 6, (0, -40, 0), (0.8, 0.9)).box(stone, 44, 14, 44).box(stone, 44, 14, 16, (0, 0, 44), (0.4, 1))
    return p.flat("#4a5070", [(-11, 0), (11, 0), (11, 3), (-11, 3)], (0, -7, 32))


def cross(p, stone):
    return p.box(stone, 38, 28, 12).box(stone, 13, 12, 44, (0, 0, 12)).box(stone, 50, 12, 13, (0, 0, 54)).box(stone, 13, 12, 20, (0, 0, 67))


def dead_tree(p, bark):
    for x, h, reach in ((2, 48, -52), (6, 70, 54), (0, 98, -32)):
        p.lathe(bark, [(8, 0), (6, 22, reach * 0.7), (0, 72, reach)], (x, 0, h), 4)
    return p.lathe(bark, [(24, 0), (12, 20), (10, 70, 7), (7, 112, -3), (0, 176, 16)], sides=5)


def railing(p, stone):
    for x in range(-48, 49, 16):
        p.flat("#12142a", [(-1, 0), (1, 0), (1, 50), (4, 52), (0, 64), (-4, 52), (-1, 50)], (x, 0, 0))
    p.flat("#12142a", [(-62, 0), (62, 0), (62, 3), (-62, 3)], (0, 0, 40))
    for x in (-66, 66):
        p.box(stone, 20, 20, 62, (x, 0, 0)).box(stone, 26, 26, 18, (x, 0, 62), (0, 0))
    return p


def crypt(p, stone, roof, window):
    p.box(stone, 170, 180, 14).box(stone, 130, 140, 96, (0, 0, 14)).box(roof, 156, 156, 72, (0, 0, 110), (0, 1))
    return skull(p.arch(window, 46, 76, (0, -70, 14)), 15, (0, -78, 118)).glow(window, 100, (0, -70, 46))


def cathedral(p, stone, roof, window):
    p.box(stone, 300, 270, 16, (0, 20, 0))
    p.box(stone, 136, 220, 150, (0, 30, 16)).box(roof, 150, 224, 100, (0, 30, 166), (0, 1))
    p.flat(window, [(26 * math.cos(i * math.tau / 8), 26 * math.sin(i * math.tau / 8)) for i in range(8)], (0, -82, 196))
    p.arch(window, 56, 110, (0, -80, 16))
    for x in (-100, 100):
        p.box(stone, 66, 66, 230, (x, -64, 16)).box(stone, 78, 78, 14, (x, -64, 246)).box(roof, 68, 68, 150, (x, -64, 260), (0, 0))
        p.arch(window, 20, 54, (x, -97, 172)).arch(DARK, 20, 54, (x, -97, 80))
    return p.glow(window, 170, (0, -80, 90))


def volcano(p, stone):
    p.lathe(stone, [(230, 0), (150, 100), (96, 210), (74, 270)], sides=9)
    p.lathe(FIRE, [(60, 270)], sides=9, glows=True).lathe("#ffe070", [(36, 270)], sides=9, glows=True)
    for x, reach, length in ((-22, -50, 300), (26, 44, 210)):
        p.flat(FIRE, [(x - 13, 240), (x + 13, 240), (x + reach * 0.3 + 14, 240 - length * 0.45), (x + reach, 240 - length),
                      (x + reach * 0.3 - 8, 240 - length * 0.5)])
    return p.glow(FIRE, 190, (0, 0, 280))


def forge(p, stone, iron):
    p.box(stone, 310, 230, 20)
    for x, height in ((-84, 290), (70, 240)):
        p.lathe(iron, [(34, 0), (24, height), (32, height + 8), (32, height + 26)], (x, 66, 20), 8)
        p.lathe(FIRE, [(22, 0)], (x, 66, height + 46), 8, glows=True).glow(FIRE, 70, (x, 66, height + 56))
    p.box(stone, 240, 130, 130, (0, -14, 20), (0.86, 0.9)).box(iron, 232, 140, 20, (0, -14, 150)).box(iron, 200, 116, 44, (0, -14, 170), (0.6, 0.4))
    p.arch(FIRE, 96, 104, (0, -80, 20)).arch("#ffe070", 56, 66, (0, -80, 20))
    return skull(p, 28, (0, -86, 134), FIRE).glow(FIRE, 170, (0, -80, 60))


def anvil(p, iron):
    p.box(iron, 66, 44, 22, top=(0.5, 0.6)).box(iron, 32, 26, 20, (0, 0, 22), (2.2, 1.4)).box(iron, 104, 38, 14, (4, 0, 42))
    return p.box("#ffb040", 40, 14, 6, (0, 0, 56), glows=True).glow(FIRE, 54, (0, 0, 60))


def basalt(p, stone):
    for x, d, height in ((-8, 26, 104), (26, 12, 72), (-30, -4, 56), (6, -16, 34)):
        p.lathe(stone, [(22, 0), (22, height)], (x, d, 0))
    return p


def target(p, face=BONE, ring="#e8353f"):
    """A round target on two legs, turned to the firing line."""
    for x in (-24, 24):
        p.lathe("#6a4a30", [(5, 0), (4, 74)], (x, 8, 0), 4)
    for radius, color in ((47, DARK), (42, face), (32, ring), (22, face), (11, ring)):
        p.flat(color, [(radius * math.cos(i * math.tau / 18), radius * math.sin(i * math.tau / 18)) for i in range(18)], (0, -2, 98))
    return p


def bale(p, straw):
    p.box(straw, 74, 46, 42, top=(0.96, 0.94))
    return p.box(mix(straw, DARK, 0.3), 76, 48, 5, (0, 0, 18))


def sandbags(p, cloth):
    for row, (count, z) in enumerate(((4, 0), (3, 17), (2, 34))):
        for i in range(count):
            p.lathe(mix(cloth, BONE, 0.12 * ((i + row) % 2)), [(15, 0), (18, 8), (13, 17)], ((i - (count - 1) / 2) * 34, 0, z), 6)
    return p


def barrel(p, wood, band="#3a3440"):
    p.lathe(wood, [(17, 0), (20, 22), (17, 44)], sides=8)
    return p.lathe(band, [(20.5, 20), (20.5, 25)], sides=8)


def hut(p, wall, roof):
    p.box(wall, 150, 110, 86).box(roof, 170, 130, 54, (0, 0, 86), (0, 1))
    p.arch(DARK, 40, 64, (18, -56, 0))
    return p.flat("#ffe9a8", [(-44, 40), (-16, 40), (-16, 62), (-44, 62)], (0, -56, 0))


def pennant(p, color):
    p.lathe("#d8d4c8", [(4, 0), (3, 150)], sides=4)
    return p.flat(color, [(0, 150), (0, 118), (58, 134)], (2, 0, 0))


def fence(p, wood):
    for x in (-60, -20, 20, 60):
        p.box(wood, 9, 9, 46, (x, 0, 0))
    for h in (16, 34):
        p.flat(mix(wood, DARK, 0.2), [(-66, h), (66, h), (66, h + 7), (-66, h + 7)], (0, -5, 0))
    return p
