"""Things to shoot that do not fight back: loot on legs, explosives, traps, and the fence."""

from kit import (GLOW, Pose, Shape, bake_occlusion, blend, box, cone, decal, extrude, lathe, limb, model, oval, ring,
                 sphere, tube)
from Monsters.anatomy import *
from Monsters.palette import *
from Monsters.rig import anchors, both, collider, flinch, paired_joints, shatter, wave


def rigid(m, shape, pieces=5):
    """"Outer" holds the whole thing as "Body", pivoted at its middle, and "Pieces" what is left of it."""
    low, high = shape.bounds()
    m.node("Outer", (low + high) / 2)
    m.node("Body", (low + high) / 2, "Outer", shape=shape)
    anchors(m, "Outer", (low + high) / 2, high.y + 0.8)
    collider(m, "body", "Outer", (low + high) / 2, high - low)
    bake_occlusion(m, reach=(high - low).length / 7, strength=0.6)
    if pieces:
        shatter(m, pieces)


def finish_jointed(m, center, size, pieces=5):
    anchors(m, "Chest", center, center[1] + size[1] / 2 + 1.2)
    collider(m, "body", "Chest", center, size)
    flinch(m, {"Chest": Pose((10, 0, 8), scale=(1.12, 0.88, 1.12))})
    bake_occlusion(m, reach=1, strength=0.6)
    if pieces:
        shatter(m, pieces)


def throb(m, length, amount):
    m.clip("Idle", length).layer(lambda t: {"Body": Pose(scale=1 + amount * wave(t, length))})


def add_waddle(m, x, height, length):
    """Two bony legs under the chest, with their Idle and Walk."""
    paired_joints(m, "Leg", (x, height, 0), "Root", bone((x, height + 0.2, 0), (x * 1.2, 0.4, 0), 0.2) +
                  bony_foot((x * 1.2, 0.4, 0), 0.8))
    idle = m.clip("Idle", 1.6).layer(lambda t: {"Chest": Pose((0, 0, 3 * wave(t, 1.6)), (0, 0.08 * wave(t, 0.8), 0))})
    walk = (m.clip("Walk", length)
            .layer(lambda t: {"LegL": Pose((35 * wave(t, length), 0, 0), (0, 0.3 * max(wave(t, length, 0.25), 0), 0)),
                              "LegR": Pose((-35 * wave(t, length), 0, 0), (0, 0.3 * max(wave(t, length, 0.75), 0), 0)),
                              "Chest": Pose((0, 0, 8 * wave(t, length, 0.25)), (0, 0.15 * wave(t, length / 2), 0))}))
    return idle, walk


def coins(y, radius):
    heap = lathe([(radius, y), (radius * 0.65, y + radius * 0.4), (0, y + radius * 0.6)], 7).jittered(0.08)
    return heap.gradient(FLAME, SPARK, GLOW).mottled(0.3)


@model("Monsters/Urn")
def urn(m):
    pot = (lathe([(0.9, 1.2), (1.7, 2), (1.9, 2.5), (1.9, 3.5), (1.7, 3.9), (0.95, 4.5), (1.35, 5), (1.1, 5)], 10)
           .gradient(DARK_LAPIS, LAPIS))
    pot = pot.paint(GOLD, where=lambda c, _: 2 < c.y < 2.5 or c.y > 4.5).smooth(40)
    handle = tube([(1.1, 4.6, 0), (2.1, 4.7, 0), (2.4, 4, 0), (1.8, 3.3, 0)], 0.18, 4, caps=False).paint(GOLD)
    m.joint("Root")
    m.joint("Chest", (0, 1.3, 0), "Root", shape=pot + handle.both_sides() + coins(4.95, 1.15) +
            eyes(pot, 0.62, 3.15, 0.45, SPARK, -0.15))
    add_waddle(m, 0.6, 1.3, 0.5)
    finish_jointed(m, (0, 3, 0), (4, 5, 4))


@model("Monsters/Mimic")
def mimic(m):
    trunk = (box(4.2, 1.9, 2.8, 0.12, 1.06).at(0, 2.1, 0).gradient(DARK_WOOD, WOOD) +
             box(3.9, 0.5, 2.4).at(0, 3.05, 0).paint(FLAME, GLOW))
    trunk += box(0.5, 2, 3.1).at(1.65, 2.1, 0).paint(GOLD).both_sides()
    trunk += Shape.join(spike((x, 3, -1.3), (x, 3.6, -1.35), 0.26) for x in (-1.1, -0.4, 0.4, 1.1))
    trunk += tube([(0.3, 3.2, -0.8), (0.4, 3.2, -1.65), (0.5, 2.2, -1.8)], [0.4, 0.45, 0.15], 4).paint(CRIMSON)
    arch = [(-1.5, 0), (-1.4, 0.8), (-0.6, 1.4), (0.6, 1.4), (1.4, 0.8), (1.5, 0)]
    lid = extrude(arch, 4.4, "x").gradient(DARK_CRIMSON, CRIMSON)
    lid += (eyes(lid, 0.68, 0.5, 0.42, SPARK) + extrude(arch, 0.5, "x").scaled(1, 1.08, 1.08).at(1.7, -0.03, 0)
            .paint(GOLD).both_sides())
    lid += Shape.join(spike((x, 0.05, -1.3), (x, -0.55, -1.3), 0.26) for x in (-1.5, -0.75, 0, 0.75, 1.5))
    crest = Shape.join((limb((0, -0.4, 0), (0, 1.9, 0), [0.2, 0.3, 0], 4).paint(STEEL) + box(0.9, 0.18, 0.2)
                        .at(0, 0.1, 0).paint(GOLD)).turned(z=angle).at(-angle / 60, 1.6, 0) for angle in (-28, 28))
    m.joint("Root")
    m.joint("Chest", (0, 1.3, 0), "Root", shape=trunk)
    m.joint("Lid", (0, 3.05, 1.4), "Chest", shape=(lid + crest).turned(x=12, about=(0, 0, 1.4)).at(0, 3.15, 0))
    for clip in add_waddle(m, 1, 1.3, 0.6):
        clip.layer(lambda t, length=clip.length: {"Lid": (4 + 9 * wave(t, length), 0, 0)})
    finish_jointed(m, (0, 3, 0), (4.6, 4.6, 3.2))


@model("Monsters/Reliquary")
def reliquary(m):
    casket = box(2.6, 2.4, 2, 0.2).at(0, 6, 0).gradient(OLD_LINEN, BONE)
    heart = [(0, -0.8), (0.8, 0.1), (0.72, 0.55), (0.35, 0.68), (0, 0.35), (-0.35, 0.68), (-0.72, 0.55), (-0.8, 0.1)]
    casket += extrude(heart, 0.3).gradient(CRIMSON, "#ff7088", GLOW).at(0, 6, -1.05)
    casket += (box(3, 0.9, 2.4, taper=0.35).at(0, 7.6, 0) + box(2.2, 0.4, 1.7, taper=1.35)
               .at(0, 4.65, 0)).gradient(OLD_GOLD, GOLD)
    wing = extrude([(0, 0), (0.9, 1.3), (3, 1.9), (2.4, 1), (2.7, 0.8), (1.9, 0.3), (2.1, 0), (1.2, -0.25), (1.2, -0.6),
                    (0, -0.6)], 0.18)
    m.joint("Root")
    m.joint("Chest", (0, 6, 0), "Root", shape=casket + gem((0, 8.4, 0), 0.4, FROST))
    paired_joints(m, "Wing", (1.2, 6.2, 0.3), "Chest", wing.gradient(BONE, TEAL, axis=0).at(1.2, 6.2, 0.3))
    for name, length in (("Idle", 1), ("Walk", 0.6)):
        m.clip(name,
               length).layer(lambda t, length=length: blend(both({"WingL": (0, 0, 30 * wave(t, length))}),
                                                            {"Chest": Pose(move=(0, 0.35 * wave(t, length, 0.4), 0))}))
    finish_jointed(m, (0, 6.3, 0), (3.6, 4, 2.6))


@model("Monsters/Scarab")
def scarab(m):
    """Holds up a sun disc, so that it can be seen and shot among the rubble."""
    shell = sphere((0.95, 1.15, 1.9), 7, 5).gradient(DARK_LAPIS, TEAL).smooth().at(0.65, 1.7, 0.6).both_sides()
    head = sphere((1.1, 0.85, 0.9), 8, 4).gradient(COAL, SLATE).smooth().at(0, 1.6, -1.5)
    horns = horn([(0.5, 2, -1.5), (1.4, 3, -1.5), (1.1, 4.3, -1.5)], 0.3, OLD_GOLD, GOLD).both_sides()
    m.joint("Root")
    m.joint("Chest", (0, 1.4, 0), "Root", shape=shell + head + horns + eyes(head, 0.42, 1.7, 0.32, FROST, 0) +
            sphere((1, 1, 0.3), 8, 5).gradient(EMBER, SPARK, GLOW).at(0, 3.45, -1.5))
    legs = {"LegFront": -0.8, "LegMiddle": 0.3, "LegBack": 1.4}
    for name, z in legs.items():
        paired_joints(m, name, (1, 1.2, z), "Root",
                      tube([(1, 1.2, z), (2.2, 1.4, z * 1.3), (2.6, 0, z * 1.6)], [0.2, 0.24, 0], 4).paint(COAL))
    m.clip("Idle", 1.6).layer(lambda t: {"Chest": (3 * wave(t, 1.6), 0, 0)})
    m.clip("Walk",
           0.4).layer(lambda t: {"Chest": (0, 0, 3 * wave(t, 0.4))} | {name + side: (0, 20 * wave(t, 0.4, i / 2), 0)
                                                                       for i, name in enumerate(legs) for side in "LR"})
    finish_jointed(m, (0, 2.2, 0), (3.6, 4.4, 4.6))


@model("Monsters/Sarcophagus")
def sarcophagus(m):
    outline = [(-1.2, 0), (1.2, 0), (2, 5.2), (1.3, 7.6), (-1.3, 7.6), (-2, 5.2)]
    case = extrude(outline, 1.8, bevel=0.15).at(0, 0, 0.6).gradient(COAL, SLATE)
    case += decal(case, [(x * 0.8, 0.4 + y * 0.9) for x, y in outline]).gradient(DARK_TEAL, FROST, GLOW)
    lid = extrude(outline, 0.6, bevel=0.2).at(0, 0, -0.7).gradient(OLD_GOLD, GOLD)
    lid += Shape.join(decal(lid, oval(0, y, 1.2 + y * 0.2, 0.28, 4)) for y in (0.8, 1.6, 2.4)).paint(LAPIS)
    mask = sphere((0.9, 1.1, 0.6), 8, 4).at(0, 6.1, -1.1).paint(GOLD).smooth()
    lid += (mask + eyes(mask, 0.38, 6.25, 0.3, FROST, 0.1) +
            extrude([(-1.55, 4.7), (1.55, 4.7), (1.15, 7.35), (-1.15, 7.35)], 0.3).at(0, 0, -1.05).paint(LAPIS))
    lid += (limb((1.5, 3.4, -1.05), (-0.6, 4.5, -1.3), [0.36, 0.3], 5).paint(TEAL) +
            fist((-0.7, 4.55, -1.3), 0.4, GOLD)).both_sides()
    m.joint("Root")
    m.joint("Chest", (0, 0, 0), "Root", shape=case)
    m.joint("Lid", (0, 0, -1), "Chest", shape=lid)
    m.joint("Head", (0, 3, 0.8), "Chest", shape=(skull(FROST) + jawbone()).scaled(0.75).at(0, 3, 0.65))
    m.clip("Idle", 2.4).layer(lambda t: {"Lid": (0, 0, 1.2 * wave(t, 0.2) * max(wave(t, 2.4), 0))})
    fallen = {"Lid": (-88, 0, 0)}
    death = m.clip("Death", 1.6).pose(0, {}).pose(0.2, {"Lid": (-6, 0, 0)}, "out").pose(0.7, fallen, "in")
    death.pose(0.82, {"Lid": (-80, 0, 0)}, "out").pose(0.95, fallen, "in")
    death.pose(1.6, {**fallen, "Head": Pose((0, 0, 14), (0, 2.4, -1.8), 1.6)}, "back")
    finish_jointed(m, (0, 3.8, 0), (4, 7.6, 2.8), pieces=0)


@model("Monsters/Seal")
def seal(m):
    """A chained obelisk, whose padlock holds in a blast."""
    stone = box(2.6, 5.6, 2.6, 0.15, 0.68).at(0, 3.5, 0).gradient(COAL, SLATE)
    stone += Shape.join(decal(stone, oval(0, y, 0.34, 0.34, 4, 45)) for y in (1.3, 5, 5.7)).paint(HEX, GLOW)
    stone += (box(3.6, 0.8, 3.6, 0.15, 0.9).at(0, 0.4, 0).paint(SLATE) +
              cone(1.3, 1.6, 4).at(0, 6.3, 0).gradient(VIOLET, HEX, GLOW))
    chains = band(0, 1.95, 0.3, STEEL, 4).turned(z=24).at(0, 3.7, 0).both_sides()
    lock = box(1.9, 1.6, 0.7, 0.2).at(0, 2.8, -1.65).gradient(OLD_GOLD, GOLD)
    lock += (decal(lock, oval(0, 3, 0.3)) + decal(lock, [(0, 3), (0.25, 2.3), (-0.25, 2.3)])).paint(VOID)
    rigid(m, stone + chains + lock + ring(0.58, 0.17, 8).turned(x=90).at(0, 3.7, -1.65).paint(STEEL))
    throb(m, 1.2, 0.012)


@model("Monsters/Bomb")
def loose_bomb(m):
    rigid(m, bomb().scaled(1.3), 4)
    throb(m, 0.4, 0.06)


@model("Monsters/Keg")
def keg(m):
    barrel = lathe([(1.45, 0), (1.7, 0.6), (1.8, 1), (1.9, 2.1), (1.8, 3.2), (1.7, 3.6), (1.45, 4.2), (1.25, 4.05)], 10)
    barrel = (barrel.gradient(DARK_CRIMSON, CRIMSON).mottled(0.15)
              .paint(COAL, where=lambda c, _: 1.1 < abs(c.y - 2.1) < 1.5))
    sign = (skull(FLAME) + jawbone()).scaled(0.85, 0.85, 0.35).at(0, 2.25, -1.85)
    fuse = tube([(0, 4, 0), (0.1, 4.7, 0), (0.5, 5, 0)], 0.1, 3, caps=False).paint(LINEN) + flame((0.6, 5.15, 0), 0.45)
    rigid(m, barrel + sign + fuse, 6)
    throb(m, 0.8, 0.015)


def hornet():
    body = stripes(limb((-0.7, 0, 0), (0.6, 0, 0), [0, 0.3, 0.34, 0.2], 4), GOLD, VOID, 0.4, axis=0)
    return body + extrude([(0.1, 0.1), (0.2, 0.85), (-0.4, 0.7)], 0.04).paint(ICE, GLOW)


@model("Monsters/Nest")
def nest(m):
    """A hive on a dead tree."""
    coils = [(radius * swell, y + lift) for radius, y in ((1.1, 3.2), (1.7, 3.9), (1.95, 4.6), (1.75, 5.3), (1.2, 6))
             for swell, lift in ((0.82, 0), (1, 0.35))]
    hive = lathe([(0, 2.9), *coils, (0, 6.9)]).gradient(OLD_GOLD, GOLD)
    hole = decal(hive, oval(0, 4.6, 0.65, sides=8)).paint(VOID)
    tree = tube([(2.3, 0, 0.6), (2.7, 2.5, 0.6), (2.6, 5.5, 0.5), (1.6, 7.3, 0.2), (0, 7, 0), (-1.2, 7.7, 0)],
                [0.7, 0.45, 0.3, 0.1], 5)
    tree += spike((2.6, 5, 0.5), (3.8, 7, 0.5), 0.3) + cone(1.3, 1, 5).at(2.3, 0, 0.6)
    guards = hornet().at(-2.3, 5.9, -0.8) + hornet().mirrored().at(1.5, 3, -1.6)
    rigid(m, hive + hole + eyes(hole, 0.24, 4.6, 0.22, EMBER) + tree.gradient(VOID, DARK_WOOD) + guards)
    throb(m, 0.3, 0.006)


@model("Monsters/Swarm")
def swarm(m):
    """What comes out of the nest: three rings of hornets that circle 8 above the origin."""
    m.joint("Root")
    for i, (radius, y) in enumerate(((2, 6.6), (3.4, 8), (2.4, 9.4))):
        m.joint(f"Ring{i}", (0, y, 0), "Root", shape=hornet().at(0, 0, -radius).around(4).turned(z=14 * (i - 1))
                .at(0, y, 0))
    m.clip("Idle", 2).layer(lambda t: {f"Ring{i}": Pose((0, -180 * turns * t, 0), (0, 0.4 * wave(t, 1, i / 3), 0))
                                       for i, turns in enumerate((2, 1, 2))})


@model("Monsters/GasJar")
def gas_jar(m):
    """The glass is white: each kind of jar tints its glow."""
    glass = lathe([(1.1, 0.5), (1.75, 1.7), (1.8, 3), (1.2, 4)], 8).gradient("#585858", "#ffffff", GLOW).mottled(0.15)
    cage = tube([(0, 0.4, -1.2), (0, 1.7, -1.8), (0, 3, -1.85), (0, 4.1, -1.2)], 0.16, 4,
                caps=False).around(4).turned(y=45)
    cage += lathe([(1.6, 0), (1.2, 0.6)]) + lathe([(1.4, 3.9), (1.4, 4.2), (0.6, 4.5), (0.4, 5)])
    rigid(m, glass + cage.gradient(COAL, IRON) + (skull("#ffffff") + jawbone()).scaled(0.95).at(0, 5.5, 0))
    throb(m, 1.4, 0.02)


@model("Monsters/Censer")
def censer(m):
    """"Body" is knocked off the post, which stays."""
    m.add("Post", lathe([(1.3, 0), (1.3, 0.4), (0.5, 0.9), (0.32, 4.2), (0.9, 4.7), (0.9, 5)], 6).gradient(COAL, SLATE))
    horns = horn([(0.7, 0.5, 0), (1.35, 0.8, 0), (1.3, 1.6, 0)], 0.28, OLD_GOLD, GOLD).both_sides()
    rigid(m, (skull(FROST) + jawbone() + horns + flame((0, 1.2, 0), 0.6, LAPIS, ICE)).scaled(1.2).at(0, 6.6, 0),
          pieces=0)


@model("Monsters/Fence")
def fence(m):
    """Low enough to shoot over."""
    m.joint("Root")
    stakes = Shape.join(lathe([(0.5, 0), (0.45, height), (0, height + 1)], 5).gradient(DARK_WOOD, WOOD)
                        .paint(OLD_BONE, where=lambda c, _, top=height: c.y > top)
                        .turned(z=lean).at(0.7 + 1.4 * i, 0, 0)
                        for i, (height, lean) in enumerate(((3, 2), (3.5, -3), (2.9, 3), (3.6, -2), (3.1, 1), (3.7, -3),
                                                            (3.2, 2))))
    rails = Shape.join(box(9.8, 0.55, 0.25).turned(z=tilt).at(4.9, y, -0.55)
                       for y, tilt in ((1, 1), (2.4, -1.5))).paint(WOOD)
    lashings = Shape.join(box(0.3, 0.9, 0.2).turned(z=35).at(0.7 + 2.8 * i, 2.5 - 0.07 * i, -0.72)
                          for i in range(4)).paint(TEAL)
    paired_joints(m, "Panel", (5, 0, 0), "Root", stakes + rails + lashings)
    m.clip("Door_Hit", 0.4).layer(lambda t: {"PanelL": (-22 * (0.4 - t) * wave(t, 0.2), 0, 0),
                                             "PanelR": (-16 * (0.4 - t) * wave(t, 0.16), 0, 0)})
    down = {"PanelL": Pose((-84, -14, 0), (0.6, 0.5, 0)), "PanelR": Pose((-86, 10, 0), (-0.6, 0.5, 0))}
    m.clip("Door_Die", 1).pose(0, {}).pose(0.6, down, "in").pose(0.75, blend(down, both({"PanelL": (9, 0, 0)})),
                                                                 "out").pose(1, down, "in")
    bake_occlusion(m, reach=1)
