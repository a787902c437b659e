#!/usr/bin/env python3
"""Draws the pages of the campaign map and of the target-practice map, and writes the templates that put the stages
and levels on their roads."""
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import props
from page import HEIGHT, WIDTH, Page

SPRITES = Path(__file__).resolve().parent.parent
LAYOUT = SPRITES.parent.parent / "templates/UnPack/MapLayout.yaml"
PRACTICE_LAYOUT = SPRITES.parent.parent / "templates/UnPack/PracticeMapLayout.yaml"


def necropolis():
    page = Page("Necropolis", [(-60, 520), (190, 660), (330, 880), (130, 1070), (-140, 1130), (-340, 1310), (-250, 1540),
                               (10, 1640), (260, 1770), (30, 1980)],
                ground="#e8b46a", light="#fff4d0", shade="#6a3450", cliff="#c07a4c", gap="#1f7f98")
    new, chance, stone = page.prop, page.chance, "#fbe6b4"
    page.pool(350, 430, 140, 74, "#7da040", "#2fb4b8", "#c8fff0")
    page.road("#f8e2ae")
    page.put(props.tomb(new(-20), "#cf8c58"), -250, 760, 1.1)
    pyramid = props.pyramid(new(-24), stone)
    page.put(pyramid, 290, 1330)
    page.put(pyramid, -330, 1830, 0.82)
    palm, obelisk = props.palm(new(), "#4c9c48"), props.obelisk(new(30), stone)
    for x, y in ((205, 455), (490, 490), (440, 540), (500, 350)):
        page.put(palm, x, y)
    for x, y in ((-130, 1960), (215, 1970), (20, 1300)):
        page.put(obelisk, x, y)
    page.scatter(palm, 7)
    page.scatter(props.column(new(25), stone, 84, "#2aa198"), 6)
    page.scatter(props.ribs(new()), 4)
    page.scatter(props.column(new(40), stone, 34), 7)
    page.scatter(props.rock(new(), chance, "#c07a4c"), 22, (0.4, 1.3))
    page.scatter(props.tuft(new(), "#9a9440"), 40, (0.6, 1))
    return page


def swamp():
    page = Page("Swamp", [(-150, 280), (-340, 460), (-190, 660), (80, 730), (320, 880), (300, 1130), (40, 1260),
                          (-240, 1410), (-280, 1680), (-20, 1950)],
                ground="#4f8a44", light="#e8ffb0", shade="#0e2c38", cliff="#7a6444")
    new, chance, stone, moss = page.prop, page.chance, "#8f9c84", "#5aa83c"
    for pool in ((220, 420, 270, 130), (-270, 1000, 260, 150), (380, 2000, 170, 70)):
        page.pool(*pool, "#3c5a2c", "#2a7468", "#8fd8a8")
    page.road("#b0a06c")
    page.put(props.temple(new(-22), stone, moss), 250, 1520, 1.12)
    idol, lily = props.idol(new(18), stone, moss), new().lathe("#7cc850", [(22, 0), (22, 3)], sides=7)
    page.put(idol, -300, 970, 1.3)
    page.put(idol, 300, 420)
    for x, y in ((90, 420), (130, 370), (400, 380), (170, 470), (-130, 980), (-160, 1050), (-440, 940), (350, 1990)):
        page.put(lily, x, y, chance.uniform(0.7, 1.1))
    for leaf in ("#2f7c40", "#58a83c", "#226a4c"):
        page.scatter(props.broadleaf(new(), chance, leaf), 10, (0.85, 1.35))
    page.scatter(props.palm(new(), "#7cc040"), 7)
    page.scatter(props.column(new(25), stone, 60, moss), 6)
    page.scatter(props.toadstools(new(), "#e0508c"), 12)
    page.scatter(props.rock(new(), chance, "#3f8c3c"), 22, (0.6, 1.1))
    page.scatter(props.tuft(new(), "#9cd058"), 60, (0.7, 1.2))
    page.mist("#d0ffd8", 6)
    page.specks("#eaff90", 26)
    return page


def monastery():
    page = Page("Monastery", [(0, 390), (260, 510), (340, 740), (100, 880), (-180, 960), (-340, 1180), (-160, 1380),
                              (120, 1470), (300, 1700), (30, 1950)],
                ground="#d4e4f4", light="#ffffff", shade="#34508c", cliff="#7c94c0", gap="#16284c")
    new, chance, snow = page.prop, page.chance, "#f2f8ff"
    page.pool(270, 1170, 220, 110, "#a4c4e4", "#78c8ec", "#f0ffff")
    page.road("#98a8c4")
    page.put(props.pagoda(new(24), 3, snow), -250, 1640, 1.12)
    page.put(props.pagoda(new(-24), 1, snow), -140, 600, 0.9)
    for x, y, scale in ((-440, 600, 1.1), (-400, 410, 0.7), (480, 1850, 1.05), (520, 1370, 0.8), (-540, 1860, 0.9)):
        page.put(props.peak(new(), chance, "#7484a8", snow), x, y, scale)
    page.scatter(props.flags(new(12)), 4, (1, 1.1))
    page.scatter(props.fir(new(), "#2c6468", snow), 36, (0.7, 1.2))
    page.scatter(props.shards(new(), chance, "#84d8f8"), 9, (0.6, 1))
    page.scatter(props.brazier(new(), "#5c6884"), 4, (0.9, 0.9))
    page.scatter(props.rock(new(), chance, "#94a4c4"), 20, (0.4, 1))
    page.specks("#ffffff", 90)
    return page


def graveyard():
    page = Page("Graveyard", [(150, 280), (340, 470), (190, 670), (-80, 740), (-320, 890), (-300, 1140), (-40, 1260),
                              (240, 1400), (300, 1670), (40, 1950)],
                ground="#3a4468", light="#c0d0ff", shade="#0c0c24", cliff="#545478")
    new, chance, stone, roof, ghost = page.prop, page.chance, "#8c94b8", "#4c3c78", "#8cffd0"
    page.pool(-260, 400, 220, 110, "#2c3454", "#24386c", "#8ca4e8")
    page.fill(page.blob(-290, 390, 46, 30)(1), "#e8f0ff")
    page.road("#747ca0")
    page.put(props.cathedral(new(12), stone, roof, "#ffd070"), -250, 1540, 1.22)
    crypt = props.crypt(new(-22), stone, roof, ghost)
    page.put(crypt, 230, 980, 1.15)
    page.put(crypt, 390, 1930, 0.8)
    page.scatter(props.dead_tree(new(), "#2c2440"), 12, (0.85, 1.3))
    page.scatter(props.railing(new(14), stone), 6, (1, 1))
    page.scatter(props.brazier(new(), "#585c80", flame="#50e8b0"), 7, (0.8, 0.9))
    page.scatter(props.cross(new(-18), stone), 18)
    page.scatter(props.headstone(new(16), "#a0a8c8"), 30)
    page.scatter(props.tuft(new(), "#54788c"), 60, (0.6, 1))
    page.mist("#c0d0ff", 12)
    page.specks(ghost, 14)
    return page


def forge():
    page = Page("Forge", [(-120, 290), (-330, 480), (-250, 730), (20, 830), (290, 940), (340, 1190), (100, 1340),
                          (-190, 1430), (-310, 1690), (-40, 1940)],
                ground="#46303a", light="#ffb080", shade="#140810", cliff="#6c4048")
    new, chance, stone, iron = page.prop, page.chance, "#6c5058", "#58586c"
    page.cracks("#ff6a1c", 26)
    for pool in ((-290, 1090, 250, 120), (440, 250, 150, 60), (-440, 1990, 130, 64), (330, 1500, 230, 80)):
        page.pool(*pool, "#c83c14", "#ff6a14", "#ffe070")
    page.road("#907068")
    page.put(props.volcano(new(), "#5c3c44"), 290, 1640, 1.15)
    page.put(props.forge(new(-20), "#80606a", iron), 220, 440, 1.08)
    basalt = props.basalt(new(), stone)
    page.put(basalt, -330, 1070, 0.9)
    page.scatter(basalt, 14)
    page.scatter(props.anvil(new(18), iron), 4, (0.9, 1))
    page.scatter(props.shards(new(), chance, "#e0482c"), 9, (0.6, 1))
    page.scatter(props.ribs(new()), 3)
    page.scatter(props.brazier(new(), iron), 5, (0.9, 0.9))
    page.scatter(props.rock(new(), chance, stone), 30, (0.4, 1.1))
    page.specks("#ffb040", 50)
    return page


def shooting_range():
    page = Page("Range", [(-40, 520), (200, 650), (320, 890), (80, 1050), (-200, 1120), (-350, 1320), (-220, 1550),
                          (40, 1650), (270, 1790), (20, 1980)],
                ground="#9cb45a", light="#fbffd0", shade="#2c4a3c", cliff="#a88a58", gap="#2f7f98")
    new, chance = page.prop, page.chance
    page.road("#ead9a4")
    page.put(props.hut(new(-24), "#c9a46c", "#b0443c"), -280, 820, 1.15)
    page.put(props.hut(new(20), "#c9a46c", "#3d6fb3"), 300, 1410, 1)
    board = props.target(new())
    for x, y in ((-330, 1900), (-200, 1930), (-70, 1890), (210, 1180), (340, 1150), (450, 1210)):
        page.put(board, x, y, 1.1)
    page.scatter(board, 8, (0.8, 1))
    page.scatter(props.bale(new(18), "#e8c25a"), 12, (0.9, 1.2))
    page.scatter(props.sandbags(new(-10), "#c8ad78"), 6, (1, 1.2))
    page.scatter(props.pennant(new(), "#e8353f"), 4, (1, 1))
    page.scatter(props.fence(new(8), "#8a6440"), 7, (1, 1.1))
    page.scatter(props.barrel(new(), "#b0443c"), 6, (0.9, 1.1))
    page.scatter(props.broadleaf(new(), chance, "#4c8c44"), 9, (0.8, 1.2))
    page.scatter(props.rock(new(), chance, "#a89c70"), 14, (0.4, 1))
    page.scatter(props.tuft(new(), "#6e9440"), 60, (0.6, 1.1))
    return page


def quarry():
    page = Page("Quarry", [(140, 300), (330, 480), (180, 690), (-90, 760), (-320, 900), (-290, 1150), (-30, 1280),
                           (250, 1420), (300, 1690), (30, 1950)],
                ground="#d9a86c", light="#fff0c8", shade="#5a3448", cliff="#b0704c")
    new, chance = page.prop, page.chance
    page.pool(-300, 420, 200, 100, "#a89060", "#3fa8b8", "#d0fff0")
    page.road("#f3e2b4")
    page.put(props.hut(new(18), "#e0c08c", "#3d6fb3"), -250, 1600, 1.2)
    board = props.target(new(), ring="#3d6fb3")
    for x, y in ((260, 1040), (380, 1000), (120, 2030), (-120, 2040)):
        page.put(board, x, y, 1.1)
    page.scatter(board, 7, (0.8, 1))
    page.scatter(props.sandbags(new(12), "#b8996a"), 8, (1, 1.2))
    page.scatter(props.barrel(new(), "#3d6fb3"), 8, (0.9, 1.1))
    page.scatter(props.pennant(new(), "#ffc933"), 4, (1, 1))
    page.scatter(props.basalt(new(), "#b88a60"), 8, (0.8, 1.2))
    page.scatter(props.rock(new(), chance, "#c08a58"), 26, (0.4, 1.2))
    page.scatter(props.tuft(new(), "#a8a050"), 40, (0.6, 1))
    page.specks("#fff4c0", 20)
    return page


def layout(pages, writer="content/sprites/Map/source/draw.py"):
    lines = [f"# Where the stages stand on each page. Written by {writer}.",
             f"rect: {{size: [{WIDTH}, {HEIGHT}]}}", "children:"]
    for page in pages:
        lines += [f"  {page.name}:", "    children:"]
        lines += [f"      Stage{number}: {{rect: {{anchor: bottom, pos: [{x}, {y}], size: [170, 170]}}}}"
                  for number, (x, y) in enumerate(page.stages, 1)]
    return "\n".join(lines) + "\n"


def draw(pages, layout_file):
    for index, page in enumerate(pages):
        page.border(pages[index - 1])
        (SPRITES / f"{page.name}.svg").write_text(page.svg())
    layout_file.write_text(layout(pages))


def main():
    draw([necropolis(), swamp(), monastery(), graveyard(), forge()], LAYOUT)
    # The target-practice map: shooting grounds.
    draw([shooting_range(), quarry()], PRACTICE_LAYOUT)


if __name__ == "__main__":
    main()
