"""The walking dead. The flesh of each forearm and shin is a rigid node that can be shot off, leaving the bone."""

from kit import (GLOW, Shape, Vector, blend, box, decal, extrude, lathe, limb, mirror_pose, model, oval, ring, sphere,
                 tube)
from Monsters.anatomy import *
from Monsters.palette import *
from Monsters.rig import Biped, action, both, flinch, other_side


def add_loose_limbs(body, forearm, shin, thickness):
    m = body.m
    for name, joint, shape in (("LimbArm", "Forearm", forearm), ("LimbLeg", "Shin", shin)):
        low, high = shape.bounds()
        m.node(name + "L", (low + high) / 2, joint + "L", shape=shape)
        m.node(name + "R", other_side((low + high) / 2), joint + "R", shape=shape.mirrored())
    body.pair("Forearm", limb(body.elbow, body.hand, [thickness, thickness * 0.8, thickness * 1.3], 4).paint(BONE))
    body.pair("Shin", limb(body.knee, (body.ankle[0], 0.1, body.ankle[2]),
                           [thickness, thickness * 0.8, thickness * 1.3], 4).paint(BONE))


def odd_eyes(head, color):
    """One wide and staring, the other half shut."""
    sockets = [decal(head, oval(-0.4, 0.2, 0.4, sides=8)), decal(head, oval(0.45, 0.14, 0.33, 0.22, tilt=15))]
    lights = [decal(sockets[0], oval(-0.4, 0.2, 0.29, sides=8)),
              decal(sockets[1], oval(0.45, 0.14, 0.2, 0.12, tilt=15))]
    pupil = decal(lights[0], oval(-0.36, 0.17, 0.08, sides=4))
    return (Shape.join(sockets) + pupil).paint(VOID) + Shape.join(lights).paint(color, GLOW)


def slack_jaw(low, high):
    jaw = lathe([((0.5, 0.45), -1.3, -0.35), ((0.82, 0.75), -0.92, -0.2)], 6).gradient(low, high)
    teeth = Shape.join(box(0.17, height, 0.12).at(x, -0.85, -0.76)
                       for x, height in ((-0.25, 0.4), (0.05, 0.22), (0.28, 0.34)))
    return jaw + teeth.paint(BONE) + box(1.1, 0.5, 0.9).at(0, -0.72, -0.15).paint(DARK_CRIMSON)


def claw_at(body, name, length=1.3, strike=0.75, left=False):
    wind_up = blend(body.jaw(20), {"Chest": (12, 18, -10), "ArmR": (95, 35, 0), "Head": (-5, -15, 10)})
    blow = blend(body.crouch(24), body.jaw(32),
                 {"Chest": (-22, -28, 8), "ArmR": (10, -25, 0), "ArmL": (-35, 0, 15), "Head": (20, 22, 0)})
    action(body.m, name, length, strike, *(mirror_pose(pose) if left else pose for pose in (wind_up, blow)))


LURCH = {"Chest": (-6, 0, 5), "Head": (4, 0, -12), "ArmL": (14, 0, 0), "ArmR": (26, 0, 0)}


def add_shambler(m):
    skin, dark = "#8fd6a4", "#3c8478"
    body = Biped(m, waist=(0, 3.6, 0), neck=(0, 5.6, -0.4), head=(0, 6.75, -0.7), head_radius=1.2,
                 shoulder=(1.35, 5.2, -0.2), elbow=(1.95, 4.3, -0.8), hand=(2.15, 4.1, -2.3),
                 hip=(0.6, 3.1, 0), knee=(0.8, 1.8, -0.25), ankle=(0.95, 0.4, 0))
    head = (lathe([((0.78, 0.75), -0.62, -0.15), (0.98, -0.1), (1.05, 0.45), (0.7, 0.92), (0, 1.05)])
            .gradient(dark, skin).smooth())
    wraps = (lathe([(1.12, 0.5), (0.98, 0.82), (0.9, 0.8), (0.66, 1.12), (0, 1.22)]).gradient(OLD_LINEN, BONE)
             .turned(z=-14))
    end = tube([(1, 0.4, 0.2), (1.4, 0.1, 0.3), (1.35, -0.7, 0.3)], [0.16, 0.24, 0.1], 3).paint(LINEN)
    m.add("Head", body.on_head(head + wraps + end + odd_eyes(head, SPARK) +
                               decal(head, [(0, -0.15), (0.12, -0.4), (-0.12, -0.4)]).paint(VOID)))
    body.add_jaw(slack_jaw(dark, skin))
    trunk = (lathe([((0.85, 0.65), 3.2), ((0.95, 0.75), 4.1, -0.1), ((1.4, 0.9), 5.2, -0.2), (0.5, 5.9, -0.3)])
             .gradient(dark, skin).smooth())
    wound = decal(trunk, oval(0.45, 4.6, 0.5, 0.6)).paint(DARK_CRIMSON)
    wound += Shape.join(decal(wound, oval(0.45, y, 0.52, 0.09, 4, 10)) for y in (4.35, 4.6, 4.85)).paint(BONE)
    m.add("Chest", trunk, wound, band(0, (1.5, 1), 0.42, LINEN).turned(z=48).at(-0.25, 4.75, -0.15),
          band(0, (1.02, 0.84), 0.36, LINEN).turned(z=-10).at(0, 3.8, -0.05))
    m.add("Hips", rags(3.5, 1.9, (1.05, 0.78), (1.65, 1.1), DARK_VIOLET, VIOLET, tatter=0.6).jittered(0.08))
    body.pair("Arm", muscle(body.shoulder, body.elbow, [0.5, 0.36], dark, skin, 5))
    body.pair("Thigh", muscle(body.hip, body.knee, [0.52, 0.4], dark, dark, 5))
    add_loose_limbs(body, muscle(body.elbow, body.hand, [0.42, 0.4], dark, skin, 5) +
                    cuff(body.elbow, body.hand, 0.5, 0.52, LINEN) +
                    claw(Vector(body.hand) + Vector((0, 0, -0.2)), 0.55, skin, COAL, (0, -1, -0.7)),
                    muscle(body.knee, body.ankle, [0.44, 0.36], dark, skin, 5) + foot(body.ankle, 1, skin) +
                    cuff(body.knee, body.ankle, 0.45, 0.52, LINEN), 0.17)
    return body


@model("Monsters/Shambler")
def shambler(m):
    body = add_shambler(m)
    body.basics(length=1.4, stride=20, swing=7, roll=9, stance=LURCH)
    claw_at(body, "Attack")
    body.slam(length=1.5, strike=0.9)
    body.call()
    body.finish(9, ("Head", (0, 6, -2)), pieces=None)


@model("Monsters/RouteShambler")
def route_shambler(m):
    """The shambler with the clips that the route-walking zombie draws from."""
    body = add_shambler(m)
    body.idle("idle_1")
    stances = (LURCH, mirror_pose(LURCH), both({"ArmL": (35, 0, 0)}),
               blend(both({"ArmL": (-40, 0, 0)}), {"Head": (-10, 0, 20)}),
               {"Chest": (-18, 0, -8), "Head": (20, 0, 10), "ArmR": (45, 0, 0), "ArmL": (-30, 0, 0)})
    for number, stance in enumerate(stances, 1):
        body.walk(f"Walk_{number}", 1.1 + 0.1 * number, stride=20, swing=7, roll=9, stance=stance)
    for number, recoil in enumerate((body.recoil(), mirror_pose(body.recoil())), 1):
        flinch(m, recoil, f"Getting_shot_{number}")
    body.death("Dead_1_Falling_front", backwards=False)
    body.death("Dead_2_Falling_Back")
    claw_at(body, "Attack_1")
    claw_at(body, "Attack_2", left=True)
    body.slam("Attack_3", 1.5, 0.9)
    body.finish(9, ("Head", (0, 6, -2)), pieces=None)


def boil(at, size):
    return sphere(size, 5, 3).gradient(DARK_ROT, VENOM, GLOW).at(at)


@model("Monsters/Bloater")
def bloater(m):
    skin, dark = "#c9a0e0", "#6c4898"
    body = Biped(m, waist=(0, 2.6, 0), neck=(0, 6.1, -0.4), head=(0, 7.2, -0.7), head_radius=1.15,
                 shoulder=(1.9, 5.5, -0.1), elbow=(2.95, 4.6, -0.4), hand=(3.25, 4, -1.7),
                 hip=(1, 2.3, 0), knee=(1.25, 1.4, -0.15), ankle=(1.3, 0.4, 0))
    head = (lathe([((1.15, 0.9), -0.65, -0.1), ((1.1, 0.98), -0.15), (0.95, 0.45), (0.55, 0.9), (0, 1)])
            .gradient(dark, skin).smooth())
    hair = Shape.join(spike((x, 0.8, 0), (x * 2.5, 1.5, 0), 0.1, COAL) for x in (-0.25, 0, 0.2))
    m.add("Head", body.on_head(head + hair + odd_eyes(head, VENOM)))
    body.add_jaw(slack_jaw(dark, skin).scaled(1.3, 1, 1.1) +
                 spike((0.45, -0.9, -0.85), (0.45, -1.8, -0.95), 0.15, VENOM, GLOW))
    belly = lathe([(1.3, 1.9), ((2.3, 2.1), 2.7, -0.2), ((2.55, 2.35), 3.7, -0.3), ((2.2, 1.9), 4.9, -0.1),
                   ((1.7, 1.3), 5.9), (0.7, 6.5)], 10)
    belly = belly.gradient(dark, skin).smooth()
    m.add("Chest", belly, stitches(belly, (-0.5, 5.1), (0.2, 2.7), 5, 0.5), boil((1.3, 3.9, -2.1), 0.6),
          boil((1.75, 3.2, -1.8), 0.36), boil((-1.6, 4.4, -1.6), 0.45), boil((1.4, 6.2, 0.2), 0.7))
    m.add("Hips", rags(2.5, 1.3, (2.05, 1.8), (2.15, 1.7), DARK_TEAL, TEAL, tatter=0.4))
    body.pair("Arm", muscle(body.shoulder, body.elbow, [0.75, 0.5], dark, skin))
    body.pair("Thigh", muscle(body.hip, body.knee, [0.8, 0.62], dark, dark, 5))
    add_loose_limbs(body, muscle(body.elbow, body.hand, [0.52, 0.55], dark, skin, 5) +
                    claw(body.hand, 0.62, skin, COAL, (0, -1, -0.7)),
                    muscle(body.knee, body.ankle, [0.62, 0.5], dark, skin, 5) + foot(body.ankle, 1.2, skin), 0.2)
    body.basics(length=1.5, stride=16, swing=8, roll=9)
    claw_at(body, "Attack")
    body.spit()
    body.guard()
    body.finish(9.5, ("Head", (0, 6.4, -2)), pieces=None, girth=4.6)


@model("Monsters/Glutton")
def glutton(m):
    skin, dark, graft = ROT, DARK_ROT, "#b48ad0"
    body = Biped(m, waist=(0, 4.6, 0), neck=(0, 11.4, -1.2), head=(0, 13, -1.9), head_radius=1.9,
                 shoulder=(3.9, 10.3, 0), elbow=(5.6, 7.9, -0.2), hand=(5.9, 5.9, -2.3),
                 hip=(1.8, 4, 0), knee=(2.3, 2.4, -0.3), ankle=(2.4, 0.7, 0))
    head = (lathe([((1.1, 0.9), -0.65, -0.1), ((1.08, 0.98), -0.15), (0.98, 0.5), (0.8, 0.8)], 10).gradient(dark, skin)
            .smooth())
    pot = lathe([(1.2, 0.62), (1.2, 0.76), (0.95, 0.8), (0.85, 1.35), (0, 1.5)]).gradient(COAL, IRON).turned(z=10)
    bolt = limb((0.9, -0.1, 0), (1.6, -0.1, 0), [0.14, 0.14, 0.3], 5).paint(STEEL)
    m.add("Head",
          body.on_head(head + pot + odd_eyes(head, FLAME) + bolt.both_sides() + fist((0, -0.25, -0.98), 0.2, dark) +
                       horn([(-0.7, 1, 0), (-1.35, 1.2, 0), (-1.5, 1.9, 0)], 0.24)))
    body.add_jaw(slack_jaw(COAL, IRON).scaled(1.45, 1, 1.2))
    belly = lathe([(2.4, 3.4), ((4, 3.4), 4.6, -0.3), ((4.5, 3.9), 6.3, -0.5), ((4.2, 3.4), 8.2, -0.3),
                   ((3.9, 2.6), 10), ((3, 2.2), 11.6), (1.2, 12.4)], 12).gradient(dark, skin).smooth()
    belly = belly.paint(graft, where=lambda center, _: center.x > 0 and center.y > 8.2)
    maw = mouth(belly, 6.9, 2.7, 1.7, 6, grin=0.5, inside=EMBER, material=GLOW).at(0, 0, -0.12)
    lip = tube([(-2.8, 7.5, -3.3), (-1.4, 7.25, -4.15), (0, 7.05, -4.45), (1.4, 7.25, -4.15), (2.8, 7.5, -3.3),
                (1.8, 5.2, -3.85), (0, 5, -4.25), (-1.8, 5.2, -3.85), (-2.8, 7.5, -3.3)], 0.32, 4,
               caps=False).paint(DARK_CRIMSON)
    tusks = Shape.join(spike((x, 5.1, -4.35), (x, 6.1, -4.75), 0.36) for x in (-1.2, 0, 1.2))
    stone = extrude([(-1.3, 0), (1.3, 0), (1.3, 3), (0.7, 3.8), (-0.7, 3.8), (-1.3, 3)], 0.7,
                    bevel=0.15).gradient(SLATE, STEEL)
    m.add("Chest", belly, maw, lip, tusks, stitches(belly, (0.1, 8.3), (3.4, 8.3), 4, 0.55),
          stitches(belly, (0, 8.3), (0, 10.4), 3, 0.55), stone.turned(x=15, z=-25).at(2, 10.8, 1.4),
          boil((-2.6, 11.6, -0.4), 0.95), boil((-3, 8.7, -2.2), 0.6), boil((-2.2, 9.3, -2.4), 0.4))
    m.add("Hips", rags(4.4, 2.2, (3.7, 3.1), (4, 3), DARK_WOOD, WOOD, 14, 0.7))
    m.add("ArmL", muscle(body.shoulder, body.elbow, [1.3, 1.6, 1.05], DARK_VIOLET, graft, 8))
    m.add("ArmR", muscle(body.shoulder, body.elbow, [1.3, 1.6, 1.05], dark, skin, 8).mirrored())
    body.pair("Thigh", muscle(body.hip, body.knee, [1.5, 1.15], dark, dark))
    chain = Shape.join(ring(0.42, 0.13, 5, 3).turned(x=90, y=80 * i).at(6.9, 5.6 - 0.65 * i, -1.3)
                       for i in range(3)).paint(IRON)
    add_loose_limbs(body, muscle(body.elbow, body.hand, [1.05, 1.4, 1.05], dark, skin, 8) +
                    chain + cuff(body.elbow, body.hand, 0.6, 1.5, COAL, 0.25) +
                    claw((5.95, 5.4, -2.8), 1.35, skin, BONE, (0, -1, -0.6)),
                    muscle(body.knee, body.ankle, [1.15, 1], dark, skin) + foot(body.ankle, 2.2, skin), 0.42)
    body.basics(length=1.8, stride=17, swing=10, roll=6)
    claw_at(body, "Attack", 1.7, 1)
    body.slam()
    body.spit()
    body.call()
    body.finish(17, ("Chest", (0, 6.3, -5)), pieces=None, girth=8.4)
