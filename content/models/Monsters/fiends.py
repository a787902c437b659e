"""The living vermin of the ruins: the imp, the bomb goblin, the brute and the giant wasp."""

from kit import (GLOW, Pose, Shape, Vector, bake_occlusion, blend, box, decal, lathe, limb, model, oval, polygon,
                 sphere, tube)
from Monsters.anatomy import *
from Monsters.palette import *
from Monsters.rig import GONE, Biped, action, anchors, both, collider, dismember, flinch, paired_joints, release, wave


def add_limbs(body, arm, leg, low, high):
    """Plain fleshy arms and legs; `arm` and `leg` are their thickest radii."""
    body.pair("Arm", muscle(body.shoulder, body.elbow, [arm, arm * 0.75], low, high, 5))
    body.pair("Forearm", muscle(body.elbow, body.hand, [arm * 0.75, arm], low, high, 5))
    body.pair("Thigh", muscle(body.hip, body.knee, [leg, leg * 0.7], low, high, 5))
    body.pair("Shin", muscle(body.knee, body.ankle, [leg * 0.7, leg * 0.5], low, low, 5))


def pointed_ear(root, tip, width, color, inside):
    ear = limb(root, tip, [width * 0.6, width, width * 0.55, 0], 4, caps=False)
    ear = ear.deformed(lambda p: Vector((p.x, p.y, p.z * 0.4))).paint(color)
    return ear.paint(inside, where=lambda center, normal: normal.z < -0.8 and center.x < (root[0] + 2 * tip[0]) / 3)


@model("Monsters/Imp")
def imp(m):
    skin, dark = "#ff4a38", "#a8172e"
    body = Biped(m, waist=(0, 2.7, 0), neck=(0, 4.1, -0.1), head=(0, 5.2, -0.3), head_radius=1.3,
                 shoulder=(0.95, 3.8, 0), elbow=(1.6, 3, 0.1), hand=(2.1, 2.9, -0.9),
                 hip=(0.5, 2.3, 0), knee=(0.95, 1.4, -0.45), ankle=(0.9, 0.4, 0.1))
    head = lathe([(0, -1, -0.35), ((0.7, 0.65), -0.75, -0.15), ((1.12, 0.95), -0.1), ((1, 0.9), 0.5), (0.55, 0.88),
                  (0, 0.98)])
    head = head.gradient(dark, skin).smooth()
    sides = horn([(0.55, 0.65, -0.1), (1, 1.2, -0.1), (0.7, 1.95, -0.2)], 0.32, COAL, BONE)
    sides += pointed_ear((0.9, 0, 0), (2, 0.55, 0.3), 0.36, skin, dark)
    m.add("Head", body.on_head(head + sides.both_sides() + eyes(head, 0.44, 0.2, 0.37, SPARK, 0.45) +
                               mouth(head, -0.36, 0.66, 0.34, 5, grin=0.16)))
    trunk = lathe([(0.5, 2.1), ((1.05, 0.95), 2.8, -0.1), ((0.9, 0.7), 3.7), (0.4, 4.3)]).gradient(dark, skin).smooth()
    m.add("Chest", trunk, decal(trunk, oval(0, 3, 0.55, 0.6, 8)).paint("#ffb070"))
    m.add("Hips", rags(2.55, 1.6, (0.9, 0.85), (1.15, 0.95), VOID, COAL, 8))
    add_limbs(body, 0.3, 0.5, dark, skin)
    body.pair("Hand", claw(body.hand, 0.38, skin, COAL, (0.2, 0.3, -1)))
    body.pair("Foot", foot(body.ankle, 0.72, COAL))
    paired_joints(m, "Wing", (0.5, 3.8, 0.6), "Chest", bat_wing((0.5, 3.8, 0.6), 3.2, DARK_VIOLET, VIOLET, COAL))
    tail = horn([(0, 2.3, 0.6), (0.9, 1.3, 1.6), (2.1, 1.2, 1.6), (2.6, 2, 1.4)], 0.26, dark, skin, 4)
    m.joint("Tail", (0, 2.3, 0.6), "Hips", shape=tail + spike((2.5, 1.7, 1.45), (2.85, 2.6, 1.3), 0.42, COAL))
    fire = body.right_hand + Vector((0, 0.9, -0.3))
    m.joint("Held", fire, "HandR", shape=flame(fire, 0.7))
    body.flourishes.append(lambda t: blend(both({"WingL": (0, -18 * wave(t, 0.5), 10 * wave(t, 0.5, 0.2))}),
                                           {"Tail": (0, 18 * wave(t, 1), 0),
                                            "Held": Pose((0, 360 * t, 0), scale=1 + 0.12 * wave(t, 0.25))}))
    body.basics(length=0.6, stride=32, roll=7)
    release(body.throw(), "Held", swell=1.9, move=(-1.1, 0.5, 0))
    body.dodge()
    body.vanish()
    body.call()
    body.finish(8.3, ("HandR", fire))


@model("Monsters/Bomber")
def bomber(m):
    skin, dark = "#7fd63c", "#2e8a3c"
    body = Biped(m, waist=(0, 2.7, 0), neck=(0, 4.3, -0.2), head=(0, 5.25, -0.5), head_radius=1.2,
                 shoulder=(1.15, 3.9, 0), elbow=(2.1, 3.3, 0), hand=(3, 4.1, -0.6),
                 hip=(0.55, 2.2, 0), knee=(0.95, 1.3, -0.35), ankle=(0.95, 0.4, 0))
    head = (lathe([(0.5, -0.9, -0.15), ((1.1, 0.9), -0.45), ((1.05, 0.95), 0.3), (0.6, 0.85)]).gradient(dark, skin)
            .smooth())
    cap = lathe([((1.12, 1.02), 0.5), (0.85, 0.95), (0.3, 1.35, 0.3), (0, 1.3, 1.2)]).gradient(DARK_CRIMSON, CRIMSON)
    lens = lathe([(0.43, 0), (0.43, 0.3), (0.3, 0.3), (0, 0.38)], 6, caps=False).paint(OLD_GOLD)
    lens = lens.paint(SPARK, GLOW, where=lambda center, _: center.y > 0.31).turned(x=-90, y=-14).at(0.42, 0.22, -0.74)
    m.add("Head",
          body.on_head(head + cap + band(0.24, (1.1, 1), 0.22, DARK_WOOD) + mouth(head, -0.42, 0.68, 0.34, 4, 0.12) +
                       (lens + pointed_ear((0.9, 0, 0), (2.1, -0.15, 0.3), 0.4, skin, dark)).both_sides() +
                       spike((0, -0.02, -0.8), (0, -0.3, -1.65), 0.26, skin)))
    trunk = lathe([((0.9, 0.8), 2.3), ((1.2, 1), 3), ((1.1, 0.8), 3.9), (0.4, 4.5)]).gradient(DARK_WOOD, WOOD).smooth()
    charges = Shape.join(limb((x, 2.75, z), (x, 3.7, z + 0.1), [0.22, 0.22], 5)
                         for x, z in ((-0.5, -0.95), (0, -1.08), (0.5, -0.95)))
    m.add("Chest", trunk, charges.paint(CRIMSON), band(3.2, (1.26, 1.22), 0.2, COAL, z=-0.12))
    m.add("Hips", rags(2.5, 1.5, (1, 0.85), (1.3, 1), COAL, SLATE, 8))
    add_limbs(body, 0.34, 0.45, dark, skin)
    body.pair("Hand", fist(body.hand, 0.48, skin))
    body.pair("Foot", foot(body.ankle, 0.95, DARK_WOOD))
    held = body.right_hand + Vector((-0.15, 1.5, -0.1))
    m.joint("Bomb", held, "HandR", shape=bomb().scaled(1.3).at(held))
    m.node("a_fx_bomb_baozha1", held, "HandR")
    body.basics(length=0.6, stride=30, swing=8, roll=8)
    release(action(m, "Attack", 1.5, 0.9, blend(body.crouch(22), {"Chest": (14, 12, -8), "ArmR": (0, 15, -42),
                                                                  "HandR": (0, 0, 55), "Head": (-10, -10, 0)}),
                   blend(body.crouch(12), {"Chest": (-20, -30, 0), "ArmR": (0, -55, -15), "HandR": (-50, 0, 0),
                                           "Head": (16, 25, 0)})), "Bomb")
    aloft = {"ArmR": (0, 0, -55), "HandR": (0, 0, 65), "ArmL": (0, 0, 45), "Head": (14, -20, 0)}
    burst = m.clip("Explode", 1.6).mark("strike", 1.4).pose(0, {}).pose(0.35, aloft, "back")
    burst.pose(1.4, blend(aloft, body.crouch(30), {"Bomb": Pose(scale=1.6)}), "in")
    burst.layer(lambda t: {"Chest": (0, 0, 3 * t * wave(t, 0.14)), "Bomb": Pose(scale=1 + 0.07 * t * wave(t, 0.28))})
    body.finish(8.6, ("HandR", held))
    collider(m, "bomb", "HandR", held, 1.5)


@model("Monsters/Brute")
def brute(m):
    skin, dark = "#62a0f0", "#30449c"
    body = Biped(m, waist=(0, 3.3, 0), neck=(0, 6.6, -0.9), head=(0, 7.4, -1.4), head_radius=1.2,
                 shoulder=(2.5, 6.3, 0), elbow=(3.5, 4.4, 0.3), hand=(3.6, 2.5, -0.8),
                 hip=(1, 2.7, 0.1), knee=(1.4, 1.55, -0.25), ankle=(1.45, 0.5, 0.1))
    head = lathe([((1, 0.9), -0.7), ((1, 0.95), 0.2), (0.7, 0.75), (0, 0.95)]).gradient(dark, skin).smooth()
    brow = box(0.85, 0.26, 0.4).turned(z=16).at(0.42, 0.5, -0.8).paint(dark)
    m.add("Head",
          body.on_head(head + eyes(head, 0.42, 0.15, 0.3, FLAME) + fist((0, -0.15, -0.95), 0.24, skin) +
                       (brow + horn([(0.7, 0.5, 0), (1.45, 0.75, -0.1), (1.55, 1.6, -0.3)], 0.32)).both_sides()))
    body.add_jaw(lathe([((0.75, 0.6), -1.15, -0.35), ((1.15, 0.95), -0.5, -0.25)])
                 .gradient(dark, skin).paint(DARK_CRIMSON, where=lambda _, normal: normal.y > 0.9) +
                 spike((0.62, -0.55, -0.9), (0.78, 0.15, -1.12), 0.2).both_sides())
    trunk = lathe([((1.4, 1.2), 2.9), ((1.9, 1.6), 4.1, -0.2), ((2.6, 1.7), 5.9), ((2.1, 1.4), 7.1, 0.1),
                   (0.7, 7.8, 0.2)])
    trunk = trunk.gradient(dark, skin).smooth()
    paint = Shape.join(decal(trunk, [(0.3, y), (1.6, y + 0.55), (0.3, y - 0.36)]) for y in (5.3, 4.6)).paint(BONE)
    m.add("Chest", trunk, paint.both_sides(), *(spike((x, 7.2, 0.7), (x * 1.5, 8.7, 1.4), 0.4) for x in (-1, 1)))
    m.add("Hips", rags(3.2, 1.5, (1.6, 1.35), (2.05, 1.5), DARK_CRIMSON, CRIMSON, tatter=0.5),
          band(3.2, (1.75, 1.55), 0.6, DARK_WOOD), lathe([(0.6, 0), (0.4, 0.25)], 6).turned(x=-90).at(0, 3.15, -1.45)
          .paint(GOLD))
    body.pair("Arm", muscle(body.shoulder, body.elbow, [0.85, 1.1, 0.7], dark, skin))
    m.add("ArmL", lathe([(1.4, 0), (1.1, 0.7), (0, 1.1)], 6).turned(z=-30).at(2.65, 6.4, 0).gradient(COAL, IRON),
          spike((3, 7.1, 0), (3.8, 8.4, 0), 0.4))
    body.pair("Forearm", muscle(body.elbow, body.hand, [0.7, 1.05, 0.8], dark, skin),
              cuff(body.elbow, body.hand, 0.62, 1.13, COAL, 0.25))
    body.pair("Hand", fist(Vector(body.hand) + Vector((0, -0.4, -0.2)), 1.1, skin))
    body.pair("Thigh", muscle(body.hip, body.knee, [0.85, 0.7], dark, dark, 5))
    body.pair("Shin", muscle(body.knee, body.ankle, [0.72, 0.6], dark, skin, 5))
    body.pair("Foot", foot(body.ankle, 1.35, dark))
    # The boulder waits inside the chest, from where the throw moves it to the hands.
    m.joint("Held", (0, 5.5, 0), "Chest", shape=boulder().at(0, 5.5, 0))
    body.basics(length=1.3, stride=20, roll=6)
    lift = body.slam("Attack", 2, 1.3)
    for time, move, scale in ((0.1, (0, 0, 0), 1), (0.35, (0, 0, -4), 1.8), (0.72, (0, 5.2, -1.4), 2.5),
                              (1.17, (0, 5.4, -0.8), 2.5), (1.27, (0, 3, -3.5), 2.2), (1.3, (0, 2, -4), GONE),
                              (1.4, (0, 0, 0), GONE), (2, (0, 0, 0), 1)):
        lift.key("Held", time, move=move, scale=scale, ease="linear")
    body.slam()
    body.call()
    body.guard()
    body.finish(10, ("Root", (0, 7.5, -4)))


def wasp_wing():
    outline = [(0, 0), (1.2, 1.3), (2.9, 2.2), (3.5, 1.9), (2.9, 0.9), (1.6, 0.2), (2.3, -0.3), (1.7, -0.7)]
    return polygon([(x, y, x * 0.25) for x, y in outline]).gradient("#58b8e8", ICE, GLOW, axis=0).two_sided()


@model("Monsters/Wasp")
def wasp(m):
    m.joint("Root")
    m.joint("Chest", (0, 6, 0), "Root", shape=sphere((1, 1.1, 1), 7, 4).at(0, 6, 0.1).gradient(VOID, SLATE).smooth() +
            rags(6.9, 6, (0.6, 0.6), (1.35, 1.25), OLD_GOLD, GOLD))
    head = (lathe([(0, -1, -0.3), (0.65, -0.6, -0.1), ((1.1, 0.85), 0.2), (0.7, 0.75), (0, 0.9)])
            .gradient(OLD_GOLD, GOLD).smooth())
    sides = sphere((0.42, 0.62, 0.4), 6, 4).turned(z=-28).at(0.6, 0.12, -0.58).gradient(DARK_CRIMSON, EMBER, GLOW)
    sides += horn([(0.25, 0.7, -0.3), (0.5, 1.5, -0.5), (1.2, 1.7, -0.8)], 0.1, VOID, COAL, 3)
    sides += horn([(0.4, -0.6, -0.5), (0.5, -1.05, -0.75), (0.08, -1.35, -0.85)], 0.2, VOID, COAL, 4)
    m.joint("Head", (0, 6.8, -0.3), "Chest", shape=(head + sides.both_sides()).scaled(1.15).at(0, 7.6, -0.6))
    path = [(0, 5.3, 0.4), (0, 4.8, 0.6), (0, 4.2, 0.6), (0, 3.6, 0.4), (0, 3.1, 0), (0, 2.75, -0.5), (0, 2.6, -1)]
    belly = tube(path, [0.35, 1, 1.35, 1.35, 1.1, 0.7, 0.3], 8, caps=False).smooth().paint(GOLD)
    belly = Shape.join(Shape(belly.points, belly.faces[i * 8:i * 8 + 8]).paint(COAL if i % 2 else GOLD)
                       for i in range(6))
    m.joint("Tail", (0, 5.3, 0.3), "Chest", shape=belly + spike((0, 2.62, -0.8), (0, 2.4, -2.6), 0.36, VENOM, GLOW))
    paired_joints(m, "Wing", (0.6, 6.6, 0.7), "Chest", wasp_wing().at(0.6, 6.6, 0.7))
    legs = Shape.join(tube([(0.7, y, -0.3), (1.7, y - 0.2, -0.9), (1.3, y - 1.2, -1.4)], [0.16, 0.16, 0], 4)
                      for y in (6, 5.4))
    paired_joints(m, "Arm", (0.7, 5.8, -0.3), "Chest", legs.paint(COAL))

    def hover(period):
        return lambda t: blend(both({"WingL": (0, 26 * wave(t, 0.2), 14 * wave(t, 0.2, 0.25)),
                                     "ArmL": (8 * wave(t, period), 0, 0)}),
                               {"Chest": Pose(move=(0, 0.3 * wave(t, period), 0)),
                                "Tail": (7 * wave(t, period, -0.2), 0, 0)})
    m.clip("Idle", 1.2).layer(hover(1.2))
    m.clip("Walk", 0.8).layer(hover(0.8)).layer(lambda t: {"Chest": (-12, 0, 8 * wave(t, 0.8, 0.25)),
                                                           "Head": (10, 0, 0)})
    action(m, "Attack", 1.4, 0.9,
           {"Chest": Pose((-20, 0, 0), (0, 1, 1)), "Tail": Pose((-40, 0, 0), scale=1.2), "Head": (18, 0, 0)},
           {"Chest": Pose((22, 0, 0), (0, 0, -1)), "Tail": (35, 0, 0), "Head": (-20, 0, 0)}).layer(hover(1.4))
    m.clip("Dodge",
           1).layer(hover(1)).layer(lambda t: {"Chest": Pose((0, 0, -25 * wave(t, 1)), (2 * wave(t, 1), 0, 0))})
    flinch(m, {"Chest": Pose((20, 0, 12), (0, 0, 0.6)), "Tail": (25, 0, 0)})
    m.clip("Death", 0.8).pose(0, {}).pose(0.7, blend(both({"WingL": (0, 0, -40)}),
                                                     {"Chest": Pose((90, 160, 0), (0, -4.6, 0))}), "in")
    anchors(m, "Chest", (0, 5.5, 0), 10)
    m.node("Muzzle", (0, 2.4, -2.4), "Tail")
    collider(m, "chest", "Chest", (0, 4.5, 0), (3, 4.2, 2.8))
    collider(m, "head", "Head", (0, 7.6, -0.6), 1.4)
    bake_occlusion(m, strength=0.6)
    dismember(m, ("Head", "Chest", "Tail", "WingL", "WingR"))
