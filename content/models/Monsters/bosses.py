"""The lords of the necropolis."""

from kit import (GLOW, Pose, Shape, Vector, bake_occlusion, blend, box, decal, extrude, lathe, limb, model, oval, ring,
                 sphere, spline, tube)
from Monsters.anatomy import *
from Monsters.palette import *
from Monsters.rig import Biped, action, anchors, both, collider, dismember, flinch, paired_joints, release, wave
from Monsters.soldiers import add_skeleton


@model("Monsters/BoneKing")
def bone_king(m):
    body = Biped(m, waist=(0, 6.8, 0), neck=(0, 10.8, 0), head=(0, 12.7, -0.5), head_radius=1.9,
                 shoulder=(2.9, 9.9, 0), elbow=(3.9, 7.7, 0.3), hand=(4.5, 6.8, -1.9),
                 hip=(1.15, 5.8, 0), knee=(1.6, 3.3, -0.4), ankle=(1.75, 0.7, 0))
    add_skeleton(body, EMBER, 0.44)
    m.add("Head", body.on_head(crown(0.72, 1.05, 1.05, 7) + gem((0, 0.75, -1.02), 0.22, CRIMSON)))
    m.add("Jaw", body.on_head(stripes(lathe([(0, -2.25, -0.8), (0.3, -1.9, -0.75), (0.27, -1.6, -0.65),
                                             (0.2, -1.25, -0.55)], 5), GOLD, LAPIS, 0.32)))
    fan = Shape.join(extrude([(-0.45, 0), (0.45, 0), (0.95, 3.3), (0, 4.3), (-0.95, 3.3)], 0.2).gradient(VOID, CRIMSON)
                     .turned(z=angle).at(0, 10.4, 1.5 + abs(angle) / 300) for angle in (-66, -40, -14, 14, 40, 66))
    m.add("Chest", ribcage((0, 8.8, 0), 2.5, 3.3), fan, lathe([((2.6, 1.9), 10.1), ((2.4, 1.7), 10.6), (0.9, 11)], 10)
          .gradient(OLD_GOLD, GOLD))
    tabard = extrude([(-0.8, 0), (0.8, 0), (1.1, -3.4), (0, -4.3), (-1.1, -3.4)], 0.15).gradient(DARK_CRIMSON, CRIMSON)
    tabard += decal(tabard, oval(0, -2.5, 0.6, 0.6, 4, 45)).paint(GOLD)
    m.add("Hips", rags(6.5, 3.6, (1.7, 1.3), (2.9, 1.9), VOID, SLATE, 12, 0.7), band(6.5, (1.9, 1.5), 0.7, GOLD),
          tabard.turned(x=12).at(0, 6.3, -1.45), gem((0, 6.5, -1.5), 0.5, EMBER))
    m.joint("Cape", (0, 10.3, 1.4), "Chest", shape=cape(10.3, 0.8, 2.8, 5, 1.6, DARK_CRIMSON, CRIMSON))
    pauldron = (lathe([(1.7, -0.2), (1.7, 0.15), (1.3, 0.85), (0, 1.25)]).gradient(COAL, SLATE)
                .paint(GOLD, where=lambda c, _: c.y < 0.1))
    pauldron += Shape.join(spike((x, 0.6, 0), (x * 2, 2.2, 0), 0.4) for x in (-0.2, 0.7))
    body.pair("Arm", pauldron.turned(z=-28).at(3.2, 9.9, 0))
    body.pair("Foot", band(0.95, 0.95, 0.5, GOLD, 6).at(1.75, 0, 0))
    body.pair("Forearm", limb((4.05, 7.5, -0.2), (4.4, 6.95, -1.5), [1, 0.7]).gradient(OLD_GOLD, GOLD))
    body.pair("Shin", limb((1.75, 0.8, 0), (1.6, 3.2, -0.4), [0.7, 0.8, 1]).gradient(COAL, SLATE),
              spike((1.6, 3, -0.9), (1.6, 4.2, -1.6), 0.6, GOLD))
    blade = lathe([((0.8, 0.25), 1.3), ((1.2, 0.32), 6.8), (0, 8.6)], 6).gradient(IRON, STEEL)
    blade += decal(blade, [(-0.14, 1.7), (0.14, 1.7), (0.26, 6.4), (0, 6.9), (-0.26, 6.4)]).gradient(FLAME, EMBER, GLOW)
    hilt = tube([(-1.9, 2, 0), (-1.2, 1.2, 0), (1.2, 1.2, 0), (1.9, 2, 0)], [0, 0.42, 0.42, 0], 4).paint(GOLD)
    hilt += limb((0, -1.3, 0), (0, 1.2, 0), [0.25, 0.25], 5).paint(DARK_CRIMSON) + fist((0, -1.4, 0), 0.45, GOLD)
    m.add("HandR", (blade + hilt).turned(x=-10, z=12).at(body.right_hand))
    fire = Vector(body.hand) + Vector((0.2, 1.6, -0.3))
    m.joint("Held", fire, "HandL", shape=flame(fire, 1))
    body.flourishes.append(lambda t: {"Cape": (-4 - 4 * wave(t, 1), 0, 2 * wave(t, 1, 0.3)), "Held": (0, 360 * t, 0)})
    body.basics(length=1.4, stride=20, swing=10)
    body.slash("Attack", 1.8, 1.1)
    release(body.cast(), "Held", swell=2.2, move=(0, 0.8, 0))
    body.call("Summon")
    body.guard()
    body.finish(17.5, ("Root", (0, 9, -4.5)))


def block(size, at, taper=1, low=SLATE, high="#8d8fb4"):
    """A dressed stone of the colossus."""
    return box(*size, bevel=min(size) * 0.16, taper=taper).gradient(low, high).mottled(0.08).at(at)


@model("Monsters/Colossus")
def colossus(m):
    body = Biped(m, waist=(0, 6, 0), neck=(0, 12, -1), head=(0, 13.4, -1.8), head_radius=1.9,
                 shoulder=(4.4, 11.2, 0), elbow=(5.7, 7.9, 0.3), hand=(5.9, 4.4, -1.2),
                 hip=(1.7, 5.2, 0), knee=(2.2, 3.1, -0.3), ankle=(2.3, 0.8, 0))
    curl = horn([(0.7, 0.6, 0), (1.5, 1.1, 0.1), (2.1, 0.4, -0.1), (1.7, -0.35, -0.5), (1.3, 0, -0.9)], 0.5, OLD_GOLD,
                GOLD, 6)
    m.add("Head", body.on_head(skull(FLAME) + curl.both_sides() + flame((0, 1.15, 0.1), 0.6)))
    body.add_jaw(jawbone().scaled(1.25, 1, 1.1) + spike((0.62, -1.1, -0.6), (0.85, -0.3, -0.95), 0.2).both_sides())
    furnace = sphere((2.1, 2.1, 1.3), 8, 4).gradient(FLAME, EMBER, GLOW).at(0, 8.9, -1.5)
    ribs = Shape.join(horn([(width, y + 0.4, -0.8), (width * 0.85, y + 0.1, -2.6), (0.3, y - 0.3, -3.2)], 0.5, sides=4)
                      for width, y in ((3.2, 10.3), (2.9, 9.1), (2.4, 7.9)))
    chimney = (lathe([(0.8, 11.5), (0.7, 14.3), (1.05, 14.5), (1.05, 15)], 6).gradient(COAL, SLATE) +
               flame((0, 15.3, 0), 1))
    m.add("Chest", block((4.2, 5.6, 3.4), (0, 9.4, 0.3), (1.8, 1.2), COAL, SLATE), furnace,
          ribs.both_sides(), chimney.turned(z=-8, about=(0, 12, 0)).at(2.7, 0, 1.6).both_sides(),
          limb((0, 5, 0), (0, 7, 0), [1.1, 1.3]).paint(EMBER, GLOW))
    m.add("Hips", block((4.4, 1.6, 3), (0, 5.3, 0), 1.1),
          extrude([(-1, 5.6), (1, 5.6), (0.8, 2.9), (0, 2.3), (-0.8, 2.9)], 0.3).at(0, 0, -1.75)
          .gradient(DARK_TEAL, TEAL))
    shoulder = block((3.2, 2.6, 3.4), (0, 0, 0), 0.8)
    shoulder += decal(shoulder, oval(0, 0, 0.7, 0.7, 4, 45)).paint(EMBER, GLOW) + spike((0.3, 1, 0), (0.9, 3.2, 0), 0.7)
    body.pair("Arm", shoulder.turned(z=-18).at(4.9, 11.4, 0), bone(body.shoulder, body.elbow, 0.7))
    forearm = block((3, 3.3, 3), (0, 0, 0), 0.72)
    forearm += Shape.join(decal(forearm, oval(0, y, 1, 0.17, 4)) for y in (-0.6, 0.1)).paint(EMBER, GLOW)
    body.pair("Forearm", (forearm + spike((1, 0, 0), (2.6, 1.5, 0), 0.55)).turned(x=22).at(5.85, 6, -0.5))
    body.pair("Hand", claw((5.9, 3.7, -1.5), 1.35, BONE, BONE, (0, -1, -0.5)))
    # The boulder waits inside the fist.
    m.joint("Held", (-5.9, 3.7, -1.5), "HandR", shape=boulder().scaled(0.9).at(-5.9, 3.7, -1.5))
    body.pair("Thigh", bone(body.hip, body.knee, 0.7))
    body.pair("Shin", block((2.6, 2.7, 2.6), (2.25, 2.2, -0.15), 0.8))
    body.pair("Foot", block((2.9, 1.1, 3.8), (2.35, 0.55, -0.5), 0.85, COAL, SLATE),
              *(spike((2.35 + x, 0.45, -2.2), (2.35 + x * 1.2, 0.1, -3.3), 0.42) for x in (-0.8, 0, 0.8)))
    body.basics(length=1.8, stride=17, swing=12, roll=5)
    release(body.throw("Attack", 1.9, 1.2), "Held", swell=2.7, move=(0, 1.4, 0))
    body.slam(length=2.1, strike=1.3)
    body.spit("Blast")
    body.call("Summon")
    body.guard()
    body.finish(18, ("Chest", (0, 9, -3.8)), girth=7)


@model("Monsters/Ifrit")
def ifrit(m):
    skin, dark = "#e8303a", "#6e1030"
    body = Biped(m, waist=(0, 7, 0), neck=(0, 11.3, -0.4), head=(0, 12.8, -0.9), head_radius=1.8,
                 shoulder=(3, 10.3, 0), elbow=(4.4, 8.2, 0.3), hand=(5.1, 7.7, -2), hip=(1, 6.4, 0))
    head = (lathe([((0.65, 0.6), -0.68, -0.25), ((1, 0.92), -0.15), ((0.98, 0.92), 0.5), (0.55, 0.9), (0, 1)], 10)
            .gradient(dark, skin).smooth())
    sides = horn([(0.6, 0.6, 0), (1.5, 0.9, 0), (1.9, 1.7, -0.2), (1.35, 2.55, -0.4)], 0.44, VOID, SLATE, 6)
    sides += spike((0.85, 0, 0), (1.7, 0.3, 0.3), 0.26, skin) + spike((0.36, -0.55, -0.8), (0.36, -1.05, -0.85), 0.13)
    sides += box(0.75, 0.18, 0.3).turned(z=24).at(0.45, 0.52, -0.82).paint(VOID)
    m.add("Head", body.on_head(head + sides.both_sides() + eyes(head, 0.43, 0.15, 0.34, SPARK, 0.45) +
                               flame((0, 1.15, 0.1), 0.8) + spike((0, 0.1, -0.8), (0, -0.35, -1.2), 0.2, skin)))
    body.add_jaw(lathe([((0.4, 0.4), -1.25, -0.45), ((0.72, 0.65), -0.92, -0.25)], 6).gradient(dark, skin) +
                 box(0.9, 0.45, 0.8).at(0, -0.75, -0.3).paint(FLAME, GLOW) +
                 spike((0, -1.15, -0.55), (0, -2, -0.85), 0.32, VOID))
    trunk = (lathe([((1.4, 1.1), 6.5), ((1.8, 1.35), 8), ((3.1, 1.9), 9.7), ((2.7, 1.6), 10.9), (0.9, 11.7)], 10)
             .gradient(dark, skin).smooth())
    cracks = Shape.join(decal(trunk, oval(x, y, length, 0.15, 4, tilt))
                        for x, y, length, tilt in ((1.4, 9.3, 1.3, 22), (0.8, 8.3, 0.8, 22), (0.6, 7.6, 0.55, 22)))
    m.add("Chest", trunk, cracks.paint(FLAME, GLOW).both_sides(), ring(1.9, 0.32, 10).turned(x=-28).at(0, 10.9, -0.4)
          .paint(GOLD), gem((0, 9.8, -2.2), 0.6, FROST))
    m.add("Hips", band(6.7, (1.8, 1.5), 0.8, GOLD), rags(6.4, 4.3, (1.7, 1.4), (2.7, 2), VOID, DARK_VIOLET, 12, 0.9))
    smoke = tube(spline([(0, 6, 0), (0.2, 3.8, 0), (-0.6, 2, 0.2), (0.3, 0.9, 0), (1.6, 0.7, 0)], 2),
                 [1.1, 1.6, 1, 0.5, 0], 7)
    m.joint("Tail", (0, 6, 0), "Hips", shape=smoke.gradient(SPARK, EMBER, GLOW).mottled(0.15))
    body.pair("Arm", muscle(body.shoulder, body.elbow, [1.1, 1.3, 0.75], dark, skin, 8),
              spike((3.2, 11, 0), (4.3, 12.6, 0), 0.5, COAL))
    body.pair("Forearm", muscle(body.elbow, body.hand, [0.8, 1, 0.65], dark, skin),
              cuff(body.elbow, body.hand, 0.65, 1.05, GOLD))
    body.pair("Hand", claw(body.hand, 0.9, skin, COAL, (0.2, 0.3, -1)))
    fire = Vector(body.hand) + Vector((0, 1.7, -0.5))
    paired_joints(m, "Fire", fire, "Hand", flame(fire, 1.1))
    paired_joints(m, "Wing", (1.4, 10.4, 1.4), "Chest", bat_wing((1.4, 10.4, 1.4), 7, DARK_VIOLET, VIOLET, COAL))
    body.flourishes.append(lambda t: blend(both({"WingL": (0, -14 * wave(t, 1), 8 * wave(t, 1, 0.2)),
                                                 "FireL": (0, 360 * t, 0)}), {"Tail": (0, 360 * t, 0)}))
    body.basics(length=1.4)
    release(body.throw("Attack", 1.6, 1), "FireR", swell=1.9, move=(-1.2, 0.8, 0))
    cast = body.cast()
    for name in ("FireL", "FireR"):
        release(cast, name, swell=1.7, move=(0, 0.6, 0))
    body.spit("Breath")
    body.call("Summon")
    body.vanish()
    body.finish(18.5, ("Root", (0, 10, -4.5)), pieces=("Head", "Chest", "ArmL", "ArmR", "WingL", "WingR"))


def pincer(at):
    palm = sphere((1.35, 1.5, 1.15), 7, 4).gradient(DARK_TEAL, TEAL).smooth(40)
    return ((palm + horn([(0.5, 0.8, 0), (0.9, 2.3, 0), (-0.2, 3.7, 0)], 0.9, DARK_CRIMSON, CRIMSON))
            .turned(x=-35, z=12).at(at))


@model("Monsters/Scorpion")
def scorpion(m):
    m.joint("Root")
    plates = Shape.join(lathe([((r * 0.8, r * 0.55), -1.2), ((r, r * 0.7), -0.9),
                               ((r * 0.95, r * 0.66), -0.5), ((r * 0.7, r * 0.5), 1.2)]).paint(DARK_TEAL)
                        .paint(GOLD, where=lambda c, _: -0.9 < c.y < -0.5).turned(x=90).at(0, 3.8, z)
                        for r, z in ((3.1, 0.6), (2.8, 2.4), (2.2, 4.2)))
    m.joint("Hips", (0, 3.8, 1), "Root", shape=plates)
    trunk = lathe([((1.8, 1.4), 2.6, -0.8), ((2.5, 1.9), 4.2, -1.2), ((2.7, 1.9), 6.2, -1.6), ((1.9, 1.4), 7.4, -1.7),
                   (0.8, 8.3, -2.1)])
    trunk = trunk.gradient(DARK_LAPIS, TEAL).smooth(40)
    belly = Shape.join(decal(trunk,
                             [(-w, y + 0.3), (w, y + 0.3), (w * 0.8, y - 0.25), (0, y - 0.45), (-w * 0.8, y - 0.25)])
                       for w, y in ((1.4, 5.7), (1.2, 4.8), (0.9, 3.9))).paint(GOLD)
    m.joint("Chest", (0, 4, -0.8), "Hips", shape=trunk + belly)
    crest = Shape.join(extrude([(-0.2, 0.6), (0.2, 0.6), (0.36, 1.45), (0, 1.9), (-0.36, 1.45)], 0.16)
                       .gradient(VOID, CRIMSON).turned(z=angle).at(0, 0.1, 0.2) for angle in range(-84, 85, 28))
    face = skull(VENOM) + crest + gem((0, 0.62, -0.88), 0.2, VENOM)
    m.joint("Head", (0, 7.6, -2), "Chest", shape=face.scaled(1.7).at(0, 9.3, -3.2))
    fangs = horn([(0.6, -0.6, -0.3), (0.75, -1.2, -0.7), (0.15, -1.6, -0.9)], 0.26, OLD_GOLD, GOLD, 4).both_sides()
    m.joint("Jaw", (0, 8.3, -2.9), "Head", shape=(jawbone() + fangs).scaled(1.7).at(0, 9.3, -3.2))
    paired_joints(m, "Arm", (2.4, 6, -1.6), "Chest",
                  muscle((2.4, 6, -1.6), (4.6, 4.4, -2.4), [0.7, 0.95, 0.6], DARK_LAPIS, DARK_TEAL))
    paired_joints(m, "Hand", (4.6, 4.4, -2.4), "Arm", pincer((4.9, 5, -3.6)))
    thumb = horn([(-0.6, 0.6, 0), (-1.4, 1.7, 0), (-0.8, 2.9, 0)], 0.6, DARK_CRIMSON,
                 CRIMSON).turned(x=-35, z=12).at(4.9, 5, -3.6)
    paired_joints(m, "Thumb", (4.3, 5.3, -3.9), "Hand", thumb)
    legs = ("LegFront", "LegMiddle", "LegBack")
    for name, z, spread in zip(legs, (0.2, 1.9, 3.6), (-1.6, 0.3, 2.2)):
        knee, toe = (5.4 + spread * 0.6, 4.2, z + spread * 0.6), (5.8 + spread * 1.1, 0, z + spread)
        paired_joints(m, name, (2.2, 3.4, z), "Root", limb((2, 3.4, z), knee, [0.55, 0.42], 5).paint(DARK_LAPIS) +
                      fist(knee, 0.65, GOLD) + limb(knee, toe, [0.4, 0.62, 0.4, 0], 5).gradient(COAL, DARK_TEAL))
    path = [(0, 4.2, 5), (0, 6.3, 6.6), (0, 9, 7), (0, 11.7, 6.4), (0, 14, 4.8), (0, 15.2, 2.6), (0, 15.2, 0.6)]
    tail = ("Tail", "TailMiddle", "TailTip")
    for i, name in enumerate(tail):
        m.joint(name, path[i * 2], tail[i - 1] if i else "Hips")
    for i, (start, end) in enumerate(zip(path, path[1:])):
        radius = 1.5 - 0.1 * i
        m.add(tail[i // 2], muscle(start, end, [radius * 0.6, radius, radius * 0.75], DARK_TEAL, TEAL),
              cuff(start, end, 0.8, radius, GOLD, 0.14))
    sting = (sphere(1.35, 8, 5).gradient(DARK_ROT, VENOM, GLOW).at(0, 15, -0.2) +
             horn([(0, 14.9, -1), (0, 14.3, -2.3), (0, 13, -2.7)], 0.7, VOID, COAL))
    m.joint("Sting", path[-1], "TailTip", shape=sting + spike((1, 15.4, 0), (2.3, 16.4, 0), 0.4, GOLD).both_sides())

    def sway(length):
        return lambda t: blend({name: (3 * wave(t, length, -0.1 * i), 0, 4 * wave(t, length, 0.25 - 0.1 * i))
                                for i, name in enumerate(tail)},
                               both({"ArmL": (0, 0, 5 * wave(t, length)), "ThumbL": (0, 0, 14 * wave(t, length / 2))}),
                               {"Hips": Pose(move=(0, 0.15 * wave(t, length / 2), 0)),
                                "Jaw": (-5 - 5 * wave(t, length), 0, 0)})

    def scuttle(t):
        return {name + side: (0, way * 12 * wave(t, 0.6, phase), way * 14 * max(wave(t, 0.6, phase + 0.25), 0))
                for i, name in enumerate(legs) for side, way, phase in (("L", 1, i / 2), ("R", -1, i / 2 + 0.5))}
    m.clip("Idle", 2.4).layer(sway(2.4))
    m.clip("Walk", 1.2).layer(sway(1.2)).layer(scuttle)
    action(m, "Attack", 1.7, 1.05, {"Tail": (14, 0, 0), "TailMiddle": (16, 0, 0), "TailTip": (22, 0, 0),
                                    "Sting": Pose(scale=1.5), "Chest": (-8, 0, 0)},
           {"Tail": (-26, 0, 0), "TailMiddle": (-4, 0, 0), "TailTip": (18, 0, 0), "Sting": (45, 0, 0),
            "Chest": (-14, 0, 0), "Jaw": (-30, 0, 0)})
    raised = blend(both({"ArmL": (0, -10, 60), "HandL": (20, 0, -50), "ThumbL": (0, 0, 35)}),
                   {"Chest": (14, 0, 0), "Jaw": (-30, 0, 0)})
    closed = blend(both({"ArmL": (0, 48, 8), "ThumbL": (0, 0, -15)}), {"Chest": (-14, 0, 0), "Head": (10, 0, 0)})
    action(m, "Pinch", 1.6, 1, raised, closed)
    action(m, "Summon", 1.8, 0.8, closed, blend(raised, {"Head": (18, 0, 0), "TailTip": (35, 0, 0)}))
    action(m, "Guard", 1.2, 0.5, both({"ArmL": (0, -10, 15)}), closed)
    flinch(m, blend(both({"ArmL": (0, -10, 15)}), {"Chest": (12, 0, 0), "Head": (12, 0, 8), "Tail": (6, 0, 0)}))
    slumped = blend(both({name + "L": (0, 0, 45) for name in legs}), both({"ArmL": (0, -20, -10)}),
                    {"Root": Pose(move=(0, -2, 0)), "Chest": (-25, 0, 0), "Head": (-20, 0, 25), "Tail": (20, 0, 75),
                     "TailMiddle": (0, 0, 15)})
    m.clip("Death", 0.8).pose(0, {}).pose(0.25, raised, "out").pose(0.8, slumped, "in")
    anchors(m, "Chest", (0, 5.5, -1.5), 17.5)
    m.node("Muzzle", (0, 13.2, -2.7), "Sting")
    m.node("Mouth", (0, 8.2, -5), "Head")
    m.node("Shield", (0, 4.5, -7))
    collider(m, "chest", "Chest", (0, 4.4, 0), (7, 5.4, 6))
    collider(m, "head", "Head", (0, 9.3, -3.2), 2.1)
    bake_occlusion(m, reach=2.2, strength=0.6)
    dismember(m, ("Head", "Chest", "ArmL", "ArmR", "Tail", "TailTip", "Root"))
