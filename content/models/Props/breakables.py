"""Things to shoot to pieces. Each has its whole look and, in the same place, the pieces that it bursts into."""

import math

from kit import (GLOW, METAL, Shape, bake_occlusion, box, cylinder, extrude, lathe, mix, model, polygon, rgb, shade,
                 sphere, tube)

BONE, SOOT, IRON = "#f0e4c4", "#221a1e", "#4a4650"


def breakable(m, whole, pieces):
    m.node("Parts outer", shape=whole)
    m.node("Parts inner")
    for number, piece in enumerate(pieces, 1):
        low, high = piece.bounds()
        m.node(f"Piece{number}", (low + high) / 2, "Parts inner", shape=piece)
    bake_occlusion(m, reach=0.8, strength=0.45, nodes=["Parts outer"])


def shards(vessel, height, inside):
    """Breaks a turned shape into three lower and three upper shards, each with an inner face."""
    def shard_of(at):
        upper = at.y > height
        return upper * 3 + int((math.atan2(at.x, at.z) + upper) % math.tau / math.tau * 3)

    for index in range(6):
        faces = vessel.without(lambda at, _: shard_of(at) != index)
        shard = Shape.join(Shape([faces.points[i] for i in face.corners],
                                 [face._replace(corners=range(len(face.corners)))])
                           for face in faces.faces)
        yield shard + shard.scaled(0.9, 1, 0.9).inside_out().paint(inside)


def banded(profile, colors, sides):
    """A turned shape with a colour for each step of its profile."""
    shape = lathe(profile, sides, caps=False)
    return Shape(shape.points, [face._replace(colors=(rgb(colors[index // sides]),) * len(face.corners))
                                for index, face in enumerate(shape.faces)])


@model("Props/Crate")
def crate(m):
    wood, frame = "#d48c48", "#96582c"
    planks = Shape.join(box(1.22, 3.9, 0.2).at(x, 2.2, -1.95).paint(shade(wood, tone))
                        for x, tone in ((-1.28, 0.85), (0, 1.1), (1.28, 0.95)))
    brace = box(0.6, 4.9, 0.2).turned(z=45).at(0, 2.2, -2.1).paint("#eab068")
    rails = Shape.join(box(3.4, 0.6, 0.4).at(0, y, -2) for y in (0.3, 4.1)).paint(frame)
    post = box(0.7, 4.4, 0.7).at(1.9, 2.2, -1.9).paint(frame)
    caps = Shape.join(box(1, 0.9, 1).at(1.83, y, -1.83) for y in (0.45, 4.02)).paint("#22a8a4")
    lid = Shape.join(box(1.22, 0.2, 3.8).at(x, 4.15, 0).paint(shade(wood, tone))
                     for x, tone in ((-1.28, 1), (0, 0.85), (1.28, 1.1)))
    side = planks + brace + rails + post + caps
    whole = side.around(4) + lid + box(3.7, 3.8, 3.7).at(0, 2.1, 0).paint(SOOT)
    breakable(m, whole, [side.turned(y=90 * quarter) for quarter in range(4)] + [lid])


@model("Props/Urn")
def urn(m):
    clay, glaze, gold = "#c9602e", "#22a8a4", "#f2b035"
    profile = [(0, 0), (1.2, 0), (0.95, 0.45), (1.8, 1.8), (2.05, 2.6), (2.08, 2.8), (2, 3.4), (1.9, 3.6), (0.9, 4.4),
               (0.85, 4.9), (1.35, 5.4), (1, 5.4), (0, 4.8)]
    colors = [clay, shade(clay, 0.6), clay, mix(clay, gold, 0.15), BONE, glaze, BONE, clay, glaze, clay, gold, SOOT]
    vessel = banded(profile, colors, 9).mottled(0.06)
    handles = tube([(0.85, 4.8, 0), (1.8, 4.95, 0), (2.2, 4.3, 0), (1.75, 3.6, 0)], 0.2, 4).both_sides().paint(gold)
    breakable(m, vessel + handles, shards(vessel, 2.8, shade(clay, 0.5)))


@model("Props/OilDrum")
def oil_drum(m):
    red, yellow = "#d02a24", "#ffc828"
    profile = [(0, 0), (2, 0), (2, 0.3), (1.85, 0.35), (1.85, 1.45), (2, 1.6), (1.85, 1.75), (1.85, 3.65), (2, 3.8),
               (1.85, 3.95), (1.85, 5.05), (2, 5.1), (2, 5.4), (1.8, 5.4), (1.8, 5.2), (0, 5.2)]
    colors = [IRON, IRON, IRON, shade(red, 0.75), yellow, yellow, red, yellow, yellow, red, IRON, IRON, IRON, SOOT,
              shade(red, 0.7)]
    vessel = banded(profile, colors, 10).mottled(0.05)
    sign = extrude([(0, -1.05), (1.05, 0), (0, 1.05), (-1.05, 0)], 0.5).at(0, 2.7, -1.7).paint(SOOT)
    flame = polygon([(0, -0.6, 0), (-0.42, -0.3, 0), (-0.4, 0.25, 0), (-0.18, 0.05, 0), (0.05, 0.75, 0),
                     (0.45, -0.05, 0),
                     (0.36, -0.4, 0)]).at(0, 2.7, -1.98).gradient("#ffe45e", "#ff7a1f", GLOW)
    bung = cylinder(0.35, 0.4, 6).at(0.9, 5.35, -0.5).paint(yellow)
    breakable(m, vessel + (sign + flame).around(2) + bung, shards(vessel, 3, SOOT))


@model("Props/AwardChest")
def award_chest(m):
    wood, gold = "#8a5028", "#f5b82e"
    arch = [(-2, 3), (-1.8, 4.1), (-0.8, 4.9), (0.8, 4.9), (1.8, 4.1), (2, 3)]
    hoop = [(z * 1.08, 3 + (y - 3) * 1.1) for z, y in arch]
    m.add("Body", box(5.6, 2.8, 3.6, taper=1.07).at(0, 1.6, 0).gradient(shade(wood, 0.6), wood),
          box(6.1, 0.6, 4.1, bevel=0.15).at(0, 0.3, 0).paint(gold, METAL),
          box(0.7, 2.5, 4.1, taper=(1, 1.05)).at(2.7, 1.75, 0).both_sides().paint(gold, METAL),
          box(0.5, 2.4, 3.9, taper=(1, 1.05)).at(1.35, 1.8, 0).both_sides().paint("#22a8a4"),
          lathe([((2.5, 1.7), 3), ((1.3, 0.9), 3.7), (0, 4)], 8).jittered(0.12).paint("#ffcf40", GLOW).mottled(0.35))
    m.node("Lid", (0, 3, 2), "Body")
    m.add("Lid", extrude(arch, 5.9, "x").gradient(wood, shade(wood, 1.5)),
          extrude(hoop, 0.75, "x", bevel=0.12).at(2.7, 0, 0).both_sides().paint(gold, METAL),
          extrude(hoop, 0.5, "x").at(1.35, 0, 0).both_sides().paint("#22a8a4"),
          box(5.4, 0.4, 4.25).at(0, 3.18, 0).paint(gold, METAL),
          cylinder(0.95, 0.4, 6, bevel=0.1).turned(x=90).at(0, 2.9, -2.2).paint(gold, METAL),
          sphere((0.6, 0.65, 0.35), 6, 2).at(0, 2.9, -2.4).paint("#3fe0cc", GLOW).mottled(0.4))
    m.node("Shine", (0, 3.6, 0), "Body")
    bake_occlusion(m, reach=0.8, strength=0.5, nodes=["Body"])
