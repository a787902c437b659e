"""Where things stand in each kind of room, whatever the setting."""

import math
import random

from kit import GLOW, Shape, mix, model

from Rooms import masonry
from Rooms.room import BACK_WALL, ENTRANCE, SIDE_WALL, Room

ISLAND = 13.5  # x of the places between the doors, where no path runs


def enclose(room, seed, height, ruin, runner=None, exit_glow=None, entrance=True):
    """Paving, walls and doors. The walls are `height` high, less up to `ruin` where they have fallen."""
    props = room.setting

    def skyline(phase):
        return lambda x: height - ruin * (0.5 + 0.5 * math.sin(x / 8 + phase + seed))
    room.lay(props.floor(seed, runner))
    room.doors(exit_glow, ruined=ruin > height * 0.7)
    room.pair(props.wall(3, lambda _: height, seed), 10.5, BACK_WALL)
    room.pair(props.wall(SIDE_WALL - 26.5, skyline(0), seed), 30.5, BACK_WALL)
    length = BACK_WALL - ENTRANCE
    room.put(props.wall(length, skyline(1), seed + 1, brick=10), SIDE_WALL, BACK_WALL, turn=90)
    room.put(props.wall(length, skyline(3), seed + 2, brick=10), -SIDE_WALL, ENTRANCE, turn=-90)
    if entrance:
        room.put(props.doorway(13, 15), 0, ENTRANCE, y=0.01)
        room.put(props.emblem(), 0, ENTRANCE - 2, scale=0.7, y=16.5)
        room.pair(props.wall(SIDE_WALL - 9.5, lambda x: 15 - x / 4, seed, brick=9), 9.5, ENTRANCE)


def horizon(room, seed):
    dice = random.Random(seed)
    room.afar(masonry.land(room.palette, seed), 0, 0)
    for index, bearing in enumerate((-56, -42, -28, -14, 15, 29, 43, 57)):
        angle, distance = math.radians(bearing + dice.uniform(-3, 3)), dice.uniform(330, 430)
        mountain = room.setting.mountain(dice.uniform(30, 46), dice.uniform(85, 122), seed + index)
        room.afar(mountain, math.sin(angle) * distance, math.cos(angle) * distance)
    for index, bearing in enumerate((-46, -27, -10, 11, 33, 49) if room.mood.cloud else ()):
        angle = math.radians(bearing + dice.uniform(-4, 4))
        cloud = masonry.cloud(room.mood.cloud, mix(room.mood.cloud, room.mood.fog[0], 0.8), seed + index)
        room.afar(cloud, math.sin(angle) * 520, math.cos(angle) * 520, turn=bearing, y=dice.uniform(165, 215))


def weather(room, seed, drifts):
    """Drifts, cracks and litter; the fixed places are those nearest the player's feet."""
    dice, palette = random.Random(seed), room.palette
    flip = dice.choice((-1, 1))
    for index, (x, z) in enumerate(((-6.5, 17), (9, 29), (-14, 44), (17, 57), (-17, 24), (19, 20), (2, 60),
                                    (-3, 36))[:drifts]):
        room.lay(room.setting.patch(dice.uniform(3.5, 5) + z / 22, dice.uniform(4, 7), seed + index),
                 x * flip, z)
    for index, (x, z) in enumerate(((1.5, 13.5), (-4, 29), (3, 40), (-2, 50))):
        room.lay(masonry.crack(dice.uniform(5, 9), 0.09, seed + index).paint(palette.joint), x * flip, z,
                 dice.uniform(-50, 50))
    for index, (x, z) in enumerate(((-3.9, 15.5), (5.8, 22), (-8.5, 31), (11, 42), (-13, 21), (-12, 54))):
        room.put(room.setting.litter(seed + index), x * flip, z, turn=dice.uniform(0, 360))
    for index, (x, z) in enumerate(((41, 34), (-41, 46), (38, 70), (-36, 71))):
        room.lay(masonry.drift(palette.ground, 10, 13, 4.5, seed + index), x, z)


def gate_emblem(room):
    room.put(room.setting.emblem(), 0, BACK_WALL - 2.2, y=24.5)


def court(room):
    """An avenue of columns before the great monument."""
    props = room.setting
    enclose(room, 1, height=21, ruin=11)
    horizon(room, 1)
    weather(room, 1, drifts=5)
    gate_emblem(room)
    room.lay(props.inlay(4.7, room.palette.cloth), z=21)
    room.pair(props.guardian(), ISLAND, 69)
    room.braziers(10.5, 63.5)
    for x, z in ((-16.5, 16), (-21, 31), (-26, 47), (21.5, 33), (31, 60)):
        room.put(props.column(26), x, z)
    for x, z, height in ((17, 20, 8), (26, 46, 13), (-31, 61, 11)):
        room.put(props.broken_column(height, z), x, z)
    room.put(props.banner(12), -21, 28.5, turn=-25, y=21)
    room.put(props.banner(12), 21, 30.5, turn=25, y=21)
    for x, z in ((22, 25), (-29, 38), (33, 48)):
        room.put(props.rubble(z), x, z)
    for x, z in ((-17, 22), (18.5, 27), (-17, 66)):
        room.put(props.shrub(z), x, z)
    room.afar(props.monument(), 22, 270, turn=24)


def boneyard(room):
    """Walls all but gone, under a row of arches."""
    props = room.setting
    enclose(room, 2, height=14, ruin=10)
    horizon(room, 12)
    weather(room, 2, drifts=8)
    for x, z, height in ((16, 14, 24), (20.5, 29, 27), (24, 43, 30), (28, 57, 32)):
        room.pair(props.arch(height, x - 3.5), x, z)
    room.put(props.trophy(), -12.5, 67, turn=-25, scale=0.36, y=2.1)
    room.put(props.broken_column(15, 4), ISLAND, 69)
    room.put(props.rubble(8), ISLAND, 64)
    room.put(props.banner(13), 9, BACK_WALL - 2.2, y=22)
    room.braziers(21, 36)
    for x, z in ((-28, 34), (30, 40), (-34, 55)):
        room.put(props.rubble(z), x, z)
    for x, z in ((-16.5, 21), (17, 22), (9.5, 66)):
        room.put(props.shrub(z), x, z)
    for x, z, height in ((-36, 128, 66), (-44, 158, 76), (-50, 190, 84)):
        room.afar(props.arch(height, 42).mirrored(), x, z, turn=-20)
    room.afar(props.trophy(), 36, 190, turn=25, scale=3.4, y=58)
    room.afar(props.mountain(34, 46, 5), 40, 200)


def garden(room):
    """Pools, trees and tombs between spires."""
    props = room.setting
    enclose(room, 3, height=17, ruin=6)
    horizon(room, 23)
    weather(room, 3, drifts=2)
    gate_emblem(room)
    for z in (18, 33, 48):
        room.lay(props.inlay(3.2, room.palette.accent), z=z)
    room.pair(props.spire(31), ISLAND, 70)
    room.pair(masonry.pool(room.palette, 7, 22), 22.5, 31, turn=17)
    for x, z, turn, scale in ((-19, 21, 160, 0.9), (-25, 48, 10, 1.25), (26, 50, 175, 1.15), (-16, 64, 30, 1.1),
                              (29, 27, 150, 0.9)):
        room.put(props.tree(z), x, z, turn, scale)
    for x, z in ((11, 64), (15.5, 65), (-11, 65), (-15, 17), (16, 20), (-23, 45), (24, 45)):
        room.put(props.shrub(x * z), x, z, scale=1.3)
    room.pair(props.tomb(), 34, 44, turn=70)
    room.pair(props.banner(9), SIDE_WALL - 0.8, 52, turn=90, y=13)
    room.braziers(31, 62)
    room.afar(props.monument(), -48, 300, turn=30, scale=0.95)
    room.afar(props.monument(), 62, 260, turn=15, scale=0.7)


def treasury(room):
    """A hall under open beams, heaped with gold."""
    props, palette = room.setting, room.palette
    enclose(room, 4, height=35, ruin=0, runner=palette.cloth, exit_glow=palette.trim)
    gate_emblem(room)
    room.put(props.wall(62, lambda _: 17, 4), -31, BACK_WALL + 1, y=24.5)
    for x, z in ((17, 18), (22, 36), (27.5, 54)):
        room.pair(props.column(32), x, z)
    for z in (-2, 18, 36, 54):
        beam = masonry.block((-SIDE_WALL, SIDE_WALL), (32, 35), (-3, 3)).paint(palette.stone)
        room.put(beam + masonry.block((-SIDE_WALL, SIDE_WALL), (32.8, 34.2), (-3.1, 3.1)).paint(palette.accent), 0, z,
                 y=0.01)
    room.pair(props.banner(11), 11, 50, y=32)
    room.pair(props.guardian().paint(palette.trim, where=lambda at, _: at.y > 17), ISLAND, 70)
    for x, z, radius in ((12.5, 65, 6.5), (19.5, 27, 6), (26, 44, 8)):
        for side in (-1, 1):
            room.put(props.hoard(radius, z + side), side * x, z)
            room.lamp((side * (x - 3), 10, z - 5), "#ffd070", 2, 26)
    room.lamp((0, 24, 58), "#ffe0a0", 1.8, 38)
    room.braziers(14.5, 19)
    room.lay(props.inlay(4.8, palette.trim), z=32)
    dice = random.Random(4)
    for index in range(46):
        z = 13 + 45 * dice.random() ** 1.6
        coin = masonry.level([(math.sin(i * math.tau / 6) * 0.36, math.cos(i * math.tau / 6) * 0.36) for i in range(6)],
                             0.08 + index * 0.001)
        room.lay(coin.paint(mix("#ffb820", "#fff0a0", dice.random()), GLOW),
                 dice.choice((-1, 1)) * z * dice.uniform(0.1, 0.36), z)


def lair(room):
    """The boss comes from under a huge trophy, over a floor split by light."""
    props, palette = room.setting, room.palette
    enclose(room, 5, height=25, ruin=12, exit_glow=palette.rift)
    horizon(room, 35)
    weather(room, 5, drifts=0)
    room.put(props.trophy(burning=True), 0, BACK_WALL - 1.5, scale=1.05, y=28)
    room.lamp((0, 24, 58), "#ffd090", 2.4, 26)
    room.lay(props.arena(9), z=33)
    for index, (x, z, turn, length) in enumerate(((-1, 25, 188, 13), (4, 26, 140, 13), (-6, 28, 230, 14),
                                                  (8, 36, 50, 20),
                                                  (-7, 38, -35, 24), (1, 42, 6, 26))):
        room.lay(masonry.crack(length, 0.2 + z / 160, index).paint(palette.rift, GLOW), x, z, turn)
        room.lay(masonry.crack(length, 0.07 + z / 500, index).at(0, 0.02, 0).paint(palette.rift_core, GLOW), x, z, turn)
        room.lamp((x + math.sin(math.radians(turn)) * length / 2, 1.5, z + math.cos(math.radians(turn)) * length / 2),
                  palette.rift, 1.1, 8)
    room.braziers(ISLAND, 66, scale=1.7)
    room.braziers(17, 25)
    room.pair(props.banner(12), 9, BACK_WALL - 2.2, y=22)
    for x, z, height in ((21.5, 34, 17), (25, 46, 23), (29, 58, 29)):
        room.pair(props.arch(height, height * 0.36), x, z)
    room.pair(props.guardian(), 35, 42, turn=60)
    room.pair(props.rubble(3), 25, 27)
    room.afar(props.spire(66), -34, 130, turn=20)
    room.afar(props.spire(58), 36, 135, turn=-15)


def field(room):
    """Seen from a rampart: open ground with barricades down both sides."""
    props, palette = room.setting, room.palette
    enclose(room, 6, height=14, ruin=9, entrance=False)
    horizon(room, 46)
    weather(room, 6, drifts=8)
    gate_emblem(room)
    room.lay(props.inlay(4.8, palette.cloth), z=26)
    rampart = masonry.block((-24, 24), (0, 9.7), (-26, -8.2)).paint(palette.stone)
    rampart += masonry.block((-24, 24), (9.7, 9.9), (-9.3, -8.1)).paint(palette.accent)
    rampart += Shape.join(masonry.block((x - 1, x + 1), (9.7, 10.7), (-9.5, -8)).jittered(0.06,
                                                                                          x).paint(palette.pale_stone)
                          for x in range(-21, 22, 3))
    room.put(rampart, 0, 0, y=0.01)
    room.pair(props.guardian(), ISLAND, 69)
    room.braziers(10.5, 63.5)
    for x, z in ((14.5, 17), (19.5, 33), (24.5, 49)):
        room.pair(props.barricade(), x, z, turn=-65)
    room.pair(props.column(24), 23, 25)
    room.pair(props.banner(11), 22.5, 22.6, turn=20, y=19.5)
    room.pair(props.broken_column(10, 2), 30, 54)
    room.pair(props.rubble(5), 31, 36)
    for z, height in ((118, 52), (140, 60), (164, 68)):
        room.afar(props.arch(height, 32), 48, z)
        room.afar(props.arch(height, 32).mirrored(), -48, z)
    room.afar(props.monument(), 0, 300, turn=45, scale=1.1)


def register(setting):
    """Declares the six rooms of a setting, as Rooms/<setting>/<room>."""
    def recipe(name, layout, mood, **view):
        @model(f"Rooms/{setting.name}/{name}")
        def build(m):
            room = Room(m, setting, mood)
            layout(room)
            setting.dress(room, name)
            room.finish(**view)

    for name, layout in (("Common1", court), ("Common2", boneyard), ("Common3", garden), ("Award", treasury)):
        recipe(name, layout, setting.day)
    recipe("Boss", lair, setting.dusk)
    recipe("Field", field, setting.day, eye=(0, 15.67, -18.47), drop=0)
