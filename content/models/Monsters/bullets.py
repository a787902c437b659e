"""What monsters throw, centred on the origin and flying towards -z, and the shields that they raise.

A bullet is seen head on, so each is wide across its path and has something bright on it.
"""

from kit import GLOW, Pose, Shape, bake_occlusion, decal, extrude, lathe, limb, loft, model, oval, ring, sphere
from Monsters.anatomy import *
from Monsters.palette import *
from Monsters.rig import collider, shatter, wave


def bullet(m, shape, radius, spin=(0, 0, 1), period=0.8, pieces=0):
    m.node("Outer")
    m.node("Body", parent="Outer", shape=shape)
    m.node("Center")
    collider(m, "body", "Outer", (0, 0, 0), radius)
    m.clip("Idle", period).layer(lambda t: {"Body": Pose([360 * turns * t / period for turns in spin], scale=1 +
                                                         0.05 * wave(t, period / 2))})
    bake_occlusion(m, reach=0.6, strength=0.5)
    if pieces:
        shatter(m, pieces)


def vanes(z, size, low, high, count=3):
    return (extrude([(0, 0), (0.9, 0.9), (1.5, 1), (1.1, 0)], 0.14, "x").gradient(low, high, GLOW).scaled(size)
            .at(0, 0, z).around(count, "z"))


def blaze(size, low, high, count=6):
    """Tongues that stream back and outwards from a ball."""
    return flame((0, 0, 0), size * 0.62, low, high).turned(x=48).at(0, size * 0.72, size * 0.4).around(count, "z")


@model("Monsters/Bullets/Javelin")
def thrown_javelin(m):
    bullet(m, javelin().scaled(1.5, 0.8, 1.5).turned(x=-90).at(0, 0, 0.8) +
           vanes(1.2, 1.2, DARK_CRIMSON, CRIMSON, 4), 1.4, pieces=3)


@model("Monsters/Bullets/Arrow")
def arrow(m):
    shaft = limb((0, 0, -1.2), (0, 0, 2.2), [0.13, 0.13], 4).paint(BONE)
    bullet(m, shaft + limb((0, 0, -0.8), (0, 0, -2.4), [0, 0.6, 0.3, 0], 4).paint(ICE, GLOW).mottled(0.3) +
           vanes(0.8, 1.1, LAPIS, FROST), 1.3, period=0.5)


@model("Monsters/Bullets/Fireball")
def fireball(m):
    ball = sphere(0.95, 8, 5).gradient(SPARK, EMBER, GLOW, axis=2).mottled(0.15)
    bullet(m, ball + eyes(ball, 0.36, 0.15, 0.28, SPARK, socket=DARK_CRIMSON) + blaze(1.25, CRIMSON, EMBER), 1.5)


@model("Monsters/Bullets/Hex")
def hex_bolt(m):
    halo = (ring(1.25, 0.12, 8, 3).turned(x=90).paint(VIOLET, GLOW) +
            spike((0, 1.2, 0), (0, 1.9, 0), 0.3, HEX, GLOW).around(4, "z"))
    bullet(m, sphere(0.8, 6, 4).gradient(ICE, HEX, GLOW, axis=2) + halo, 1.5, period=1.2)


@model("Monsters/Bullets/Bile")
def bile(m):
    drops = sphere(0.36, 5, 3).at(0, 1.2, 0.6).around(3, "z") + sphere(0.22, 4, 3).at(0, -1.4, 1.2).around(3, "z")
    bullet(m, (sphere(1, 7, 5).jittered(0.13) + drops).gradient(VENOM, DARK_ROT, GLOW, axis=2).mottled(0.2), 1.5,
           period=1.4)


@model("Monsters/Bullets/Sting")
def sting(m):
    barbs = spike((0, 0.3, 0.5), (0, 1.3, 1.4), 0.3, COAL).around(5, "z")
    bullet(m, limb((0, 0, 1.2), (0, 0, -2), [0.3, 0.7, 0.35, 0], 5).gradient(VENOM, DARK_ROT, GLOW, axis=2)
           .mottled(0.2) + barbs, 1.3, period=0.6)


@model("Monsters/Bullets/Blade")
def blade(m):
    trail = (extrude([(0, 2), (1.2, 1.6), (1.95, 0.5), (1.85, -0.8), (1.55, 0.3), (0.9, 1.05), (0, 1.2)], 0.05)
             .gradient(LAPIS, FROST, GLOW))
    bullet(m, khopesh().at(0.3, -1.7, 0).scaled(0.9) + trail.at(0, 0, 0.2).around(2, "z"), 1.8, period=0.4, pieces=3)


@model("Monsters/Bullets/Boulder")
def thrown_boulder(m):
    bullet(m, boulder().scaled(2), 2.1, spin=(-1, 0, 0), period=1.4, pieces=5)


@model("Monsters/Bullets/ThrownBomb")
def thrown_bomb(m):
    bullet(m, bomb().scaled(1.2), 1.5, period=1.1, pieces=4)


@model("Monsters/Bullets/Skull")
def flaming_skull(m):
    bullet(m, (skull(EMBER) + jawbone()).scaled(1.15) + blaze(1.7, CRIMSON, EMBER, 7).at(0, 0, 0.3), 1.7,
           spin=(0, 0, 0), period=0.4, pieces=4)


def cracks(surface, stage, color):
    """None on a whole shield, more with each stage."""
    strokes = ((0.9, 1.5, 0.8, 55), (0.55, 0.8, 0.55, 110), (1.25, 0.7, 0.6, -20), (-0.9, -1.1, 0.9, 50),
               (-0.6, -0.3, 0.5, 120), (-1.1, 1, 0.8, -40), (0.7, -1.3, 0.8, -60))
    return Shape.join(decal(surface, oval(x, y, length, 0.13, 4, tilt))
                      for x, y, length, tilt in strokes[:(0, 3, 7)[stage]]).paint(color, GLOW)


def shield(m, look_at, size):
    """`look_at(stage)` is its shape when whole, cracked and about to break."""
    m.node("Outer")
    for stage in range(3):
        name = m.node(f"Stage{stage}", parent="Outer", shape=look_at(stage))
        m.nodes[name].hidden = stage > 0
        bake_occlusion(m, reach=0.6, strength=0.5, nodes=[name])
    m.node("Center")
    collider(m, "body", "Outer", (0, 0, 0), size)
    m.clip("Idle", 2).layer(lambda t: {"Outer": Pose((0, 5 * wave(t, 2, 0.25), 0), (0, 0.15 * wave(t, 2), 0))})
    shatter(m, 5)


@model("Monsters/Bullets/BronzeShield")
def bronze_shield(m):
    def look_at(stage):
        shoulder = [(2, 2), (1.2, 2.7)] if stage == 0 else [(2, 1.3), (1.3, 1.5), (1.35, 2.2), (0.7, 2.7)]
        heel = [(-1.6, -1.8)] if stage < 2 else [(-0.7, -2.2), (-0.9, -1.4), (-1.7, -1)]
        outline = [(0, -2.9), (1.6, -1.8), *shoulder, (-1.2, 2.7), (-2, 2), *heel]
        edge, lip, field = ([(x * size, y * size, z) for x, y in outline]
                            for size, z in ((1, 0), (0.92, -0.25), (0.8, -0.15)))
        face = loft([[(0, 0, 0.2)], edge, lip, field, [(0, 0, -0.4)]]).paint(GOLD)
        face.faces[-len(outline):] = face.gradient(DARK_LAPIS, LAPIS).faces[-len(outline):]
        eye = decal(face, [(-1.2, 0.3), (-0.5, 0.85), (0.5, 0.85), (1.2, 0.3), (0.5, -0.25), (-0.5, -0.25)]).paint(GOLD)
        return face + eye + gem((0, 0.3, -0.5), 0.42, (FROST, FLAME, EMBER)[stage]) + cracks(face + eye, stage, FLAME)
    shield(m, look_at, (4, 5.6, 0.8))


@model("Monsters/Bullets/BoneWard")
def bone_ward(m):
    """A boss's wheel of bones, which loses its spokes."""
    def look_at(stage):
        disc = lathe([(2.5, 0), (2.2, 0.3), (0, 0.35)], 10).turned(x=-90).gradient(VOID, DARK_VIOLET)
        spokes = Shape.join(spike((0, 2, 0), (0, 3.9 if i % 2 else 3.3, 0), 0.5).turned(z=30 * i)
                            for i in range(12) if i * 5 % 12 >= stage * 4)
        rim = ring(2.35, 0.17, 10, 3).turned(x=90).at(0, 0, -0.2).paint((HEX, FLAME, EMBER)[stage], GLOW)
        return (disc + spokes + rim + skull(HEX).scaled(1.1, 1.1, 0.6).at(0, 0, -0.4) +
                cracks(disc, stage, FLAME).scaled(1.2, 1.2, 1))
    shield(m, look_at, (6, 6, 1.2))
