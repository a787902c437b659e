"""The people and things that stand among the targets and must not be shot."""

import math

from kit import (METAL, Pose, Shape, View, bake_occlusion, blend, box, cone, cylinder, lathe, limb, model, ring, shade,
                 sphere)

from Monsters.rig import Biped, both, wave

SKIN, HAIR, DRESS, APRON, BOOT, STRAW = "#e8b48c", "#6a3a22", "#3a78b8", "#f2eee2", "#4a3226", "#e3c46a"
# Where the figure bends, in the model's space: it faces -z and stands 3.6 tall.
MEASURES = dict(waist=(0, 2.1, 0), neck=(0, 3.0, 0), head=(0, 3.3, -0.02), head_radius=0.28,
                shoulder=(0.42, 2.9, 0), elbow=(0.5, 2.38, 0.04), hand=(0.54, 1.9, -0.02),
                hip=(0.18, 1.8, 0), knee=(0.2, 0.95, -0.02), ankle=(0.2, 0.12, 0.02))


def person(m):
    body = Biped(m, **MEASURES)
    head = sphere((0.27, 0.3, 0.28), 10, 6).at(0, 3.32, 0).paint(SKIN).smooth()
    hair = sphere((0.29, 0.24, 0.3), 10, 4).at(0, 3.42, 0.04).paint(HAIR).smooth()
    braid = limb((0, 3.3, 0.26), (0.05, 2.75, 0.3), (0.08, 0.05), 5).paint(HAIR)
    eyes = Shape.join(sphere(0.035, 4, 2).at(x, 3.34, -0.26) for x in (-0.09, 0.09)).paint("#2a2026")
    hat = (cylinder(0.5, 0.04, 12).at(0, 3.5, 0) + cone(0.27, 0.26, 10).at(0, 3.52, 0)).paint(STRAW)
    band = ring(0.26, 0.035, 12, 3).at(0, 3.56, 0).paint("#d8452e")
    m.add("Head", head, hair, braid, eyes, hat.mottled(0.06), band)
    m.add("Chest", lathe([(0.2, 2.1), (0.3, 2.35), (0.33, 2.7), (0.3, 2.92), (0.12, 3.02)], 10).paint(DRESS),
          limb((0, 2.96, 0), (0, 3.12, 0), (0.09, 0.08), 6).paint(SKIN))
    m.add("Hips", lathe([(0.22, 2.15), (0.34, 1.85), (0.46, 1.35), (0.52, 1.2)], 12, caps=False).paint(DRESS),
          lathe([(0.25, 2.05), (0.39, 1.72), (0.5, 1.34)], 8, caps=False).paint(APRON).without(
              lambda center, _: center.z > -0.05).at(0, 0, -0.02))
    body.pair("Arm", limb((0.42, 2.9, 0), (0.5, 2.38, 0.04), (0.1, 0.085), 6).paint(DRESS))
    body.pair("Forearm", limb((0.5, 2.38, 0.04), (0.54, 1.95, -0.02), (0.075, 0.06), 6).paint(SKIN))
    body.pair("Hand", sphere((0.07, 0.09, 0.06), 6, 3).at(0.54, 1.86, -0.02).paint(SKIN))
    body.pair("Thigh", limb((0.18, 1.8, 0), (0.2, 0.95, -0.02), (0.12, 0.1), 6).paint(shade(SKIN, 0.92)))
    body.pair("Shin", limb((0.2, 0.95, -0.02), (0.2, 0.15, 0.02), (0.095, 0.075), 6).paint(BOOT))
    body.pair("Foot", box(0.16, 0.12, 0.32, bevel=0.03).at(0.2, 0.06, -0.06).paint(BOOT))
    m.node("Center", (0, 2.3, 0), "Chest")
    m.node("BeePos", (0, 3.35, -0.15), "Head")
    for name, at in (("BodyUp", (0, 3.6, 0)), ("BodyDown", (0, 0, 0)), ("BodyLeft", (0.6, 2, 0)),
                     ("BodyRight", (-0.6, 2, 0))):
        m.node(name, at, "Hips")
    m.node("Basket", (-0.62, 1.9, -0.1), "HandR")
    return body


def clips(m, body):
    body.idle("baseAction", 3)
    body.walk("Walk", length=1.1, stride=22, swing=14)
    startled = blend(body.recoil(), both({"ArmL": (-30, 0, 40), "ForearmL": (-90, 0, 0)}))
    m.clip("missAction", 0.9).pose(0, {}).pose(0.14, startled, "out").pose(0.5, startled).pose(0.9, {})
    cheer = blend(both({"ArmL": (0, 0, 150), "ForearmL": (0, 0, 25)}), {"Head": (-12, 0, 0)})
    hop = blend(cheer, {"Hips": Pose(move=(0, 0.25, 0))})
    m.clip("congratulateAction", 1.2).pose(0, {}).pose(0.25, hop, "out").pose(0.45, cheer).pose(0.7, hop).pose(
        0.9, cheer).pose(1.2, {})
    swat = m.clip("beeAction", 1.6)
    for index, time in enumerate((0, 0.4, 0.8, 1.2, 1.6)):
        side = 1 if index % 2 else -1
        swat.pose(time, blend(body.crouch(12), {"ArmL": (-40, 0, 90 + 40 * side), "ForearmL": (-70, 0, 0),
                                               "ArmR": (-40, 0, -(90 - 40 * side)), "ForearmR": (-70, 0, 0),
                                               "Head": (10, 25 * side, 0)}))
    lying = {"Root": Pose((86, 0, 0), (0, 0.3, 0))}
    m.clip("GetUp", 1.4).pose(0, lying).pose(0.6, blend(body.crouch(50), {"Root": (20, 0, 0)}), "out").pose(1.4, {})


@model("Practice/Bystander")
def bystander(m):
    """A woman with a straw hat, who strolls about the range and cheers a good shot."""
    body = person(m)
    clips(m, body)
    bake_occlusion(m, reach=0.5, strength=0.5)
    m.sprites = {"Practice/Obstacles/Bystander": View((-2.2, 2.3, -8), (0, 1.85, 0), 26, (384, 512))}


@model("Practice/Beehive")
def beehive(m):
    """A straw skep on a post. Its shell bursts, the combs inside fly apart, and the bees come out."""
    post = limb((0, 0, 0), (0, 1.6, 0), (0.09, 0.08), 5).paint("#8a5a30")
    board = box(0.9, 0.08, 0.9).at(0, 1.62, 0).paint("#a8743e")
    m.node("Stand", shape=post + board)
    profile = [(0.45, 1.66), (0.5, 1.8), (0.52, 2.0), (0.47, 2.2), (0.36, 2.38), (0.18, 2.5), (0, 2.54)]
    skep = lathe(profile, 12).paint(STRAW).mottled(0.1)
    coils = Shape.join(ring(r, 0.03, 12, 3).at(0, y, 0) for r, y in profile[1:-1]).paint(shade(STRAW, 0.7))
    door = sphere((0.09, 0.06, 0.03), 6, 2).at(0, 1.74, -0.5).paint("#2a2026")
    m.node("Parts outer", shape=skep + coils + door)
    m.node("Parts inner")
    for number in range(6):
        turn = 60 * number
        shard = lathe(profile[:4], 4).without(lambda c, _: False).scaled(0.5, 1, 0.5)
        piece = shard.turned(y=turn).at(math.sin(math.radians(turn)) * 0.2, 0.05, math.cos(math.radians(turn)) * 0.2)
        low, high = piece.bounds()
        m.node(f"Piece{number + 1}", (low + high) / 2, "Parts inner", shape=piece.paint(STRAW).mottled(0.1))
    m.node("Parts common")
    for number, x in enumerate((-0.15, 0, 0.15)):
        comb = box(0.12, 0.36, 0.3, bevel=0.02).at(x, 2.0, 0).paint("#f5b82e", METAL)
        m.node(f"Comb{number + 1}", (x, 2.0, 0), "Parts common", shape=comb)
    m.node("Center", (0, 2.05, 0))
    bake_occlusion(m, reach=0.4, strength=0.45, nodes=["Stand", "Parts outer"])
    m.sprites = {"Practice/Obstacles/Beehive": View((-1.8, 2.2, -5.5), (0, 1.3, 0), 30, (384, 512))}
