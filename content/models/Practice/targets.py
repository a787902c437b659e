"""The targets of the shooting grounds. Each faces -z, towards the shooter, and stands on its origin."""

import math

from kit import GLOW, METAL, Shape, bake_occlusion, box, cylinder, lathe, limb, model, rgb, shade, sphere, tube

from Props.breakables import banded, breakable, shards

STRAW, PINE, IRON, SOOT = "#e3c46a", "#a8743e", "#4a4650", "#221a1e"
# Ten rings in five pairs, from the gold middle out to the white rim.
RING_COLORS = ["#f6c935", "#f6c935", "#e0452f", "#e0452f", "#2f86d6", "#2f86d6", "#2b2b33", "#2b2b33", "#f2eee2",
               "#f2eee2"]
FACE_RADIUS, FACE_HEIGHT, FACE_FRONT = 1.2, 2.3, -0.2


def annulus(inner, outer, z, color, sides=28):
    """A flat ring in the xy plane that faces -z."""
    circle = [(math.cos(math.tau * i / sides), math.sin(math.tau * i / sides)) for i in range(sides)]
    points = [(x * outer, y * outer, z) for x, y in circle]
    if inner == 0:
        faces = [tuple(reversed(range(sides)))]
    else:
        points += [(x * inner, y * inner, z) for x, y in circle]
        faces = [(i, sides + i, sides + (i + 1) % sides, (i + 1) % sides) for i in range(sides)]
    shape = Shape(points, faces)
    if shape.normal_of(shape.faces[0]).z > 0:
        shape = shape.inside_out()
    return shape.paint(color)


def rings(m, count, radius, height, front, colors, parent):
    """The face as one mesh, and each ring again as a hidden node that a collider borrows."""
    face = Shape()
    for number in range(1, count + 1):
        inner, outer = radius * (number - 1) / count, radius * number / count
        # The two rings of a pair differ a shade, so that each can be told apart.
        color = shade(colors[number - 1], 1.0 if number % 2 else 0.88)
        ring_shape = annulus(inner, outer, front, color).at(0, height, 0)
        face += ring_shape
        m.node(f"Ring{number}", parent=parent, shape=ring_shape)
        m.nodes[f"Ring{number}"].hidden = True
    return face


def easel(height):
    legs = Shape.join(limb((x, 0, 0.35 * abs(x) / 0.9), (x * 0.35, height, 0.05), (0.09, 0.07), 5)
                      for x in (-0.9, 0.9)) + limb((0, 0, 0.9), (0, height * 0.9, 0.15), (0.08, 0.06), 5)
    rail = box(2.2, 0.16, 0.16).at(0, height * 0.42, 0.08)
    return (legs + rail).paint(PINE).mottled(0.08)


@model("Practice/RingBoard")
def ring_board(m):
    """A straw boss on an easel with ten scoring rings."""
    boss = cylinder(FACE_RADIUS + 0.08, 0.36, 16, bevel=0.05).turned(x=90).at(0, FACE_HEIGHT, 0).paint(STRAW)
    rim = tube([(math.cos(a) * 1.29, FACE_HEIGHT + math.sin(a) * 1.29, -0.02) for a in
                [math.tau * i / 16 for i in range(17)]], 0.05, 4).paint(shade(PINE, 0.7))
    m.node("Body", shape=easel(FACE_HEIGHT + 0.7) + boss.mottled(0.1) + rim)
    m.node("Face", parent="Body", shape=rings(m, 10, FACE_RADIUS, FACE_HEIGHT, FACE_FRONT, RING_COLORS, "Body"))
    m.node("Center", (0, FACE_HEIGHT, FACE_FRONT), "Body")
    bake_occlusion(m, reach=0.4, strength=0.5, nodes=["Body"])


@model("Practice/SmallBoard")
def small_board(m):
    """A tin plate of five rings on a spike, to be carried, slid or dropped."""
    colors = ["#f6c935", "#e0452f", "#2f86d6", "#2b2b33", "#f2eee2"]
    plate = cylinder(0.72, 0.08, 16).turned(x=90).at(0, 1.2, 0.02).paint(IRON, METAL)
    spike = limb((0, 0, 0), (0, 1.2, 0.08), (0.06, 0.05), 4).paint(shade(IRON, 1.3), METAL)
    m.node("Body", shape=plate + spike)
    m.node("Face", parent="Body", shape=rings(m, 5, 0.66, 1.2, -0.03, colors, "Body"))
    m.node("Center", (0, 1.2, -0.03), "Body")
    bake_occlusion(m, reach=0.2, strength=0.4, nodes=["Body"])


@model("Practice/Bottle")
def bottle(m):
    """A green bottle that bursts into shards."""
    glass = "#3fae5a"
    profile = [(0, 0), (0.2, 0), (0.22, 0.05), (0.22, 0.55), (0.16, 0.68), (0.08, 0.78), (0.08, 0.95), (0.1, 0.98),
               (0, 0.98)]
    colors = [shade(glass, 0.6), glass, shade(glass, 1.25), "#f0e2b0", glass, glass, "#c8a050", SOOT]
    vessel = banded(profile, colors, 8)
    breakable(m, vessel.paint(glass, GLOW, where=lambda c, n: c.y > 0.5 and c.y < 0.6) + vessel,
              shards(vessel, 0.5, shade(glass, 0.5)))


def fruit(m, radius, skin, flesh, stalk, squash=1.0):
    body = sphere((radius, radius * squash, radius), 12, 8).at(0, radius * squash, 0).paint(skin).smooth()
    top = limb((0, radius * squash * 1.9, 0), (0.05, radius * squash * 2.25, 0), (0.04, 0.025), 4).paint(stalk)
    leaf = sphere((0.14, 0.02, 0.07), 5, 2).turned(z=-25).at(0.12, radius * squash * 2.1, 0).paint("#4caf3c")
    pieces = []
    for half in range(4):
        wedge = body.without(lambda c, _, h=half: int((math.atan2(c.x, c.z) + math.pi) / (math.pi / 2)) % 4 != h)
        pieces.append(wedge + wedge.scaled(0.85).inside_out().paint(flesh))
    breakable(m, body + top + leaf, pieces)


@model("Practice/Apple")
def apple(m):
    fruit(m, 0.28, "#d8322a", "#f4e8b8", "#6a4424", 0.9)


@model("Practice/Melon")
def melon(m):
    fruit(m, 0.55, "#3a8a3a", "#ee4a4a", "#6a4424", 0.85)


@model("Practice/Dummy")
def dummy(m):
    """A sack of straw on a post: the head scores more than the body."""
    post = limb((0, 0, 0), (0, 2.9, 0), (0.1, 0.09), 5).paint(PINE)
    foot = box(1.2, 0.14, 0.24).at(0, 0.07, 0).paint(shade(PINE, 0.8)) + box(0.24, 0.14, 1.2).at(0, 0.07, 0).paint(
        shade(PINE, 0.8))
    arms = limb((-0.95, 2.25, 0), (0.95, 2.25, 0), (0.08, 0.08), 5).paint(PINE)
    m.node("Stand", shape=post + foot + arms)
    sack = lathe([(0, 1.2), (0.42, 1.25), (0.52, 1.7), (0.5, 2.3), (0.36, 2.6), (0.1, 2.7)], 10).paint(
        "#c9a86a").mottled(0.08)
    rope = Shape.join(tube([(math.cos(a) * 0.5, y, math.sin(a) * 0.5) for a in
                            [math.tau * i / 10 for i in range(11)]], 0.03, 3) for y in (1.45, 2.1)).paint("#7a5630")
    m.node("Body", parent="Stand", shape=sack + rope)
    head = sphere(0.33, 10, 6).at(0, 3.05, 0).paint("#e8d09a").smooth() + \
        Shape.join(sphere(0.05, 4, 2).at(x, 3.1, -0.31) for x in (-0.11, 0.11)).paint(SOOT) + \
        box(0.2, 0.03, 0.02).at(0, 2.93, -0.32).paint("#b0322a")
    m.node("Head", parent="Stand", shape=head)
    m.node("Center", (0, 2.2, 0), "Stand")
    bake_occlusion(m, reach=0.4, strength=0.45)


# Seven segments: top, upper right, lower right, bottom, lower left, upper left, middle.
SEGMENTS = {"0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd", "6": "afgedc",
            "7": "abc", "8": "abcdefg", "9": "abcdfg"}


def digit(character, x, y, z, height, width, bar):
    """The digit's bars, the middle of its lowest at (x, y). The bars are bold, so that a sign far off still shows each
    of them where the world is drawn at half size on a phone-sized screen."""
    w, h, t = width, height, bar
    bars = {"a": (0, h, w, t), "g": (0, h / 2, w, t), "d": (0, 0, w, t), "b": (w / 2, h * 0.75, t, h / 2),
            "c": (w / 2, h * 0.25, t, h / 2), "f": (-w / 2, h * 0.75, t, h / 2), "e": (-w / 2, h * 0.25, t, h / 2)}
    return Shape.join(box(bw + t if bh == t else t, t if bh == t else bh + t, 0.04).at(x + bx, y + by, z)
                      for bx, by, bw, bh in (bars[s] for s in SEGMENTS[character]))


def distance_sign(m, text):
    post = limb((0, 0, 0.1), (0, 2.3, 0.1), (0.09, 0.08), 5).paint(PINE)
    plank = box(1.6, 0.9, 0.1, bevel=0.03).at(0, 2.0, 0).paint("#f4efe2")
    edge = box(1.76, 1.06, 0.06).at(0, 2.0, 0.06).paint("#d8452e")
    pitch = 0.52
    numbers = Shape.join(digit(c, (i - (len(text) - 1) / 2) * pitch, 1.72, -0.06, 0.56, 0.3, 0.12)
                         for i, c in enumerate(text))
    m.node("Body", shape=post + plank + edge + numbers.paint("#2b2b33"))
    bake_occlusion(m, reach=0.3, strength=0.4)


for meters in (30, 50, 70, 90, 110):
    model(f"Practice/DistanceSign{meters}")(lambda m, meters=meters: distance_sign(m, str(meters)))


@model("Practice/KeyPig")
def key_pig(m):
    """A china pig on a crate; it breaks and drops the key it holds."""
    pink = "#f29aa8"
    body = sphere((0.5, 0.42, 0.62), 10, 6).at(0, 0.95, 0).paint(pink).smooth()
    snout = cylinder(0.17, 0.12, 8).turned(x=90).at(0, 0.98, -0.62).paint(shade(pink, 0.85))
    ears = Shape.join(box(0.14, 0.18, 0.05).turned(z=side * 20).at(side * 0.25, 1.35, -0.38)
                      for side in (-1, 1)).paint(shade(pink, 0.9))
    eyes = Shape.join(sphere(0.04, 4, 2).at(side * 0.16, 1.12, -0.55) for side in (-1, 1)).paint(SOOT)
    legs = Shape.join(cylinder(0.09, 0.25, 6).at(x, 0.52, z) for x in (-0.25, 0.25) for z in (-0.3, 0.3)).paint(pink)
    slot = box(0.3, 0.03, 0.06).at(0, 1.37, 0).paint(SOOT)
    crate = box(1.1, 0.42, 1.1, bevel=0.04).at(0, 0.21, 0).paint(PINE).mottled(0.1)
    whole = body + snout + ears + eyes + legs + slot
    breakable(m, whole, list(shards(body, 0.95, "#fff4f0")))
    m.node("Crate", shape=crate)
    key = Shape.join([cylinder(0.09, 0.04, 8).turned(x=90).at(0, 0.1, 0), box(0.04, 0.24, 0.04).at(0, -0.08, 0),
                      box(0.08, 0.04, 0.04).at(0.04, -0.15, 0)]).paint("#ffc430", METAL)
    m.node("Key", (0, 0.95, 0), shape=key.at(0, 0.95, 0))
    m.nodes["Key"].hidden = True
