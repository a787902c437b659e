"""The figures of award rooms, who hand over a gift when they are shot."""

from kit import GLOW, Pose, Shape, bake_occlusion, box, decal, lathe, model, oval, ring, sphere, spline, tube
from Monsters.anatomy import *
from Monsters.palette import *
from Monsters.rig import Biped, anchors, collider, flinch, wave


def kind_eyes(head, x, y, size, color):
    white = decal(head, oval(x, y, size, size * 1.15, 8)).paint(color, GLOW)
    return (white + decal(white, oval(x * 0.95, y, size * 0.42, size * 0.75)).paint(VOID)).both_sides()


@model("Monsters/Djinn")
def djinn(m):
    skin, dark = "#58eab8", "#129488"
    body = Biped(m, waist=(0, 4.8, 0), neck=(0, 7.2, 0), head=(0, 8.2, -0.3), head_radius=1.3,
                 shoulder=(1.7, 6.6, 0), elbow=(2.5, 5.4, 0), hand=(2.9, 5.6, -1.3), hip=(0.5, 4.5, 0))
    head = sphere((1, 1, 0.95), 10, 6).gradient(dark, skin).smooth()
    turban = ring(0.85, 0.36, 8, 5).at(0, 0.72, 0) + sphere((1, 0.7, 1), 8, 4).at(0, 1.15, 0)
    whiskers = (horn([(0.05, -0.28, -1), (0.55, -0.4, -0.92), (1, -0.05, -0.8)], 0.15, BONE, BONE, 4) +
                ring(0.24, 0.06, 6, 3).turned(x=90).at(1.08, -0.4, 0).paint(GOLD))
    smile = decal(head, [(-0.36, -0.46), (0.36, -0.46), (0.18, -0.68), (-0.18, -0.68)]).paint(BONE, GLOW)
    m.add("Head",
          body.on_head(head + turban.gradient(LINEN, BONE).smooth() + gem((0, 0.85, -1.2), 0.26, CRIMSON) +
                       smile + horn([(0, 1, -1), (0, 1.8, -0.9), (0.4, 2.3, -0.5)], 0.24, VIOLET, HEX, 4) +
                       whiskers.both_sides() + kind_eyes(head, 0.36, 0.12, 0.22, ICE) +
                       fist((0, -0.12, -0.98), 0.2, skin) + spike((0, -0.8, -0.5), (0, -1.5, -0.8), 0.25, BONE)))
    trunk = (lathe([((1, 0.85), 4.4), ((1.45, 1.2), 5.4), ((1.7, 1.1), 6.6), (0.6, 7.3)], 10).gradient(dark, skin)
             .smooth())
    m.add("Chest", trunk.paint(VIOLET, where=lambda c, _: abs(c.x) > 0.6 and c.y > 5.4))
    smoke = tube(spline([(0, 4.5, 0), (0.4, 3.3, 0), (-0.7, 2.4, 0), (-1.7, 1.7, 0)], 2), [1, 0.85, 0.4, 0.1])
    m.add("Hips", band(4.55, (1.2, 1.05), 0.55, CRIMSON), smoke.gradient(ICE, dark, GLOW))
    lamp = (lathe([(0.8, 0), (0.3, 0.3), (1.25, 0.8), (1.1, 1.25), (0.45, 1.5), (0, 1.9)]) +
            ring(0.5, 0.12, 6, 3).turned(x=90).at(1.5, 1.1, 0))
    lamp += tube([(-0.9, 0.8, 0), (-1.7, 1.05, 0), (-2.1, 1.7, 0)], [0.42, 0.16], 5)
    m.add("Root", lamp.gradient(OLD_GOLD, GOLD).smooth(50).at(0.3, 0, 0))
    body.pair("Arm", muscle(body.shoulder, body.elbow, [0.6, 0.66, 0.42], dark, skin))
    body.pair("Forearm", muscle(body.elbow, body.hand, [0.45, 0.38], dark, skin),
              cuff(body.elbow, body.hand, 0.6, 0.54, GOLD))
    body.pair("Hand", fist(body.hand, 0.52, skin))
    m.joint("Held", (-2.9, 6.8, -1.4), "HandR", shape=gem((-2.9, 6.9, -1.4), 0.6, FLAME))
    body.flourishes.append(lambda t: {"Held": (0, 360 * t, 0)})
    body.idle()
    flinch(m, body.recoil())
    body.call("Gift", 2, 0.7).key("Held", 0).key("Held", 0.7, scale=1.8).key("Held", 2)
    body.finish(12, ("Held", (-2.9, 6.9, -1.4)), pieces=None)


@model("Monsters/CatIdol")
def cat_idol(m):
    fur, dark = "#5a5890", COAL
    m.joint("Root", shape=box(4.6, 1.3, 4.2, 0.2, 0.9).at(0, 0.65, 0).gradient(DARK_TEAL, TEAL) +
            box(4.4, 0.3, 4).at(0, 1.4, 0).paint(GOLD))
    trunk = lathe([(1.4, 1.5), ((1.75, 1.6), 2.5), ((1.35, 1.2), 4.2), (0.9, 5.6)], 10).gradient(dark, fur).smooth()
    haunch = (sphere((0.8, 1, 1.2), 6, 4).at(1.3, 2.4, -0.2).gradient(dark, fur).smooth() +
              fist((1.4, 1.85, -1.4), 0.48, GOLD))
    collar = (lathe([((1.5, 1.4), 4.4), ((1.35, 1.25), 4.85), (1, 5.4)], 10).paint(GOLD)
              .paint(CRIMSON, where=lambda c, _: c.y > 4.85))
    leg = muscle((-0.6, 4, -0.9), (-0.5, 1.9, -1.5), [0.5, 0.4], dark, fur) + fist((-0.5, 1.85, -1.65), 0.5, GOLD)
    m.joint("Chest", (0, 1.5, 0), "Root", shape=trunk + haunch.both_sides() + collar + leg +
            gem((0, 4.3, -1.5), 0.4, FROST))
    head = sphere((1.15, 0.95, 1), 10, 6).gradient(dark, fur).smooth()
    ear = lathe([((0.5, 0.3), 0), (0, 1.1)], 4, caps=False).paint(fur)
    ear += decal(ear, [(-0.2, 0.2), (0.2, 0.2), (0, 0.75)]).paint(GOLD)
    sides = ear.turned(z=-20).at(0.6, 0.6, -0.1) + fist((0.17, -0.38, -0.85), 0.24, LINEN)
    sides += Shape.join(spike((0.3, -0.36, -0.9), (1.45, y, -0.85), 0.04, GOLD) for y in (-0.2, -0.55))
    face = head + sides.both_sides() + kind_eyes(head, 0.46, 0.1, 0.28, VENOM) + fist((0, -0.2, -1.02), 0.12, "#ff8098")
    m.joint("Head", (0, 5.4, 0), "Chest", shape=(face + ring(0.55, 0.07, 10, 3).at(0, 1.75, 0).paint(SPARK, GLOW))
            .scaled(1.55).at(0, 6.6, -0.3))
    paw = (tube([(1.1, 4.3, -0.4), (2.1, 4.6, -0.9), (2.4, 5.7, -1.1)], 0.48).gradient(dark, fur).smooth() +
           fist((2.4, 6, -1.2), 0.6, GOLD))
    m.joint("ArmL", (1.1, 4.3, -0.4), "Chest", shape=paw)
    m.joint("Tail", (0, 1.9, 1.3), "Chest",
            shape=horn([(0, 1.9, 1.3), (-2, 2.1, 1.4), (-2.7, 3.5, 1), (-2.2, 4.7, 0.8)], 0.42, dark, GOLD))
    m.clip("Idle", 2).layer(lambda t: {"ArmL": (-14 - 18 * wave(t, 1), 0, 0), "Head": (0, 0, 6 * wave(t, 2)),
                                       "Tail": (0, 14 * wave(t, 2), 0)})
    flinch(m, {"Chest": Pose(scale=(1.1, 0.9, 1.1)), "Head": (14, 0, 0)})
    squat = {"Chest": Pose(scale=(1.15, 0.8, 1.15))}
    gift = (m.clip("Gift", 2).pose(0, {}).pose(0.3, squat)
            .pose(0.7, {"Chest": Pose(move=(0, 2.2, 0)), "Head": (15, 0, 0)}, "out"))
    gift.pose(1.1, squat, "in").pose(1.5, {"Head": (-20, 0, 0), "ArmL": (-55, 0, 0)}).pose(2, {})
    gift.key("Chest", 0.3).key("Chest", 1.1, turn=(0, 360, 0))
    anchors(m, "Chest", (0, 4.5, 0), 10.3)
    collider(m, "body", "Chest", (0, 4.4, 0), (4.4, 8.8, 4))
    bake_occlusion(m, strength=0.6)
