"""The necropolis's garrison: the spearman, the archer, the jackal guard and the priest."""

from kit import GLOW, Shape, Vector, blend, box, decal, extrude, lathe, limb, loft, model, oval, ring, tube
from Monsters.anatomy import *
from Monsters.palette import *
from Monsters.rig import Biped, action, release, wave


def add_skeleton(body, eye_color, thickness):
    """Skull, limbs and spine; the ribs are the caller's."""
    body.m.add("Head", body.on_head(skull(eye_color)))
    body.add_jaw(jawbone())
    body.m.add("Chest", limb((0, body.hip[1], 0), body.neck, [thickness * 1.3] * 2, 4, caps=False).paint(OLD_BONE))
    body.pair("Arm", bone(body.shoulder, body.elbow, thickness))
    body.pair("Forearm", bone(body.elbow, body.hand, thickness))
    body.pair("Hand", fist(body.hand, thickness * 2.1, BONE))
    body.pair("Thigh", bone(body.hip, body.knee, thickness * 1.1))
    body.pair("Shin", bone(body.knee, body.ankle, thickness * 1.1))
    body.pair("Foot", bony_foot(body.ankle, thickness * 4))


@model("Monsters/Skeleton")
def skeleton(m):
    body = Biped(m, waist=(0, 3.6, 0), neck=(0, 5.5, 0), head=(0, 6.75, -0.2), head_radius=1.2,
                 shoulder=(1.3, 5.1, 0), elbow=(1.8, 3.95, 0.15), hand=(2.1, 3.5, -1),
                 hip=(0.6, 3.1, 0), knee=(0.85, 1.75, -0.2), ankle=(0.9, 0.4, 0))
    add_skeleton(body, FLAME, 0.22)
    helmet = (lathe([(1.2, 0.42), (1.1, 0.62), (0.8, 1.05), (0, 1.25)]).gradient(DARK_TEAL, TEAL) +
              band(0.47, 1.22, 0.17, GOLD))
    cheek = extrude([(-0.45, 0.45), (0.7, 0.45), (0.6, -0.45), (-0.25, -0.7)], 0.14, "x").turned(z=6).at(1.06, 0, 0)
    plume = extrude([(-0.7, 1), (-1, 1.65), (-0.3, 1.95), (0.6, 1.8), (1.35, 1.1), (1.4, 0.3), (0.8, 0.8)], 0.42, "x")
    m.add("Head", body.on_head(helmet + cheek.paint(DARK_TEAL).both_sides() + plume.gradient(DARK_CRIMSON, CRIMSON)))
    m.add("Chest", ribcage((0, 4.55, 0), 1.25, 1.7))
    m.add("Hips", rags(3.4, 2, (0.85, 0.65), (1.35, 1), DARK_TEAL, TEAL), band(3.4, (0.95, 0.75), 0.36, DARK_WOOD),
          box(0.5, 0.5, 0.2).turned(z=45).at(0, 3.4, -0.75).paint(GOLD))
    body.pair("Arm", lathe([(0.75, 0), (0.55, 0.42), (0, 0.6)], 6).gradient(DARK_TEAL, TEAL).turned(z=-28)
              .at(1.4, 5.05, 0))
    buckler = (lathe([(1.1, 0), (0.85, 0.2), (0.3, 0.3), (0, 0.6)]).paint(GOLD)
               .paint(CRIMSON, where=lambda center, _: 0.2 < center.y < 0.3))
    m.add("HandL", buckler.turned(x=-90, y=-20).at(2.2, 3.6, -1.4))
    m.joint("Held", body.right_hand, "HandR", shape=javelin().at(body.right_hand))
    body.basics()
    release(body.throw(lean=(-55, 0, 10)), "Held")
    body.slash("Stab")
    body.call()
    body.finish(9.8, ("HandR", body.right_hand))


@model("Monsters/Archer")
def archer(m):
    body = Biped(m, waist=(0, 3.4, 0), neck=(0, 5.2, 0), head=(0, 6.3, -0.3), head_radius=1.08,
                 shoulder=(1.15, 4.8, 0), elbow=(1.65, 3.75, 0.1), hand=(2, 3.5, -1.1),
                 hip=(0.5, 3, 0), knee=(0.75, 1.7, -0.25), ankle=(0.8, 0.4, 0))
    add_skeleton(body, FROST, 0.19)
    opening = [(0, 1.5, -1.15), (1.05, 0.85, -0.85), (1.45, -0.3, -0.6), (0.85, -1.3, -0.5)]
    opening += [(-x, y, z) for x, y, z in opening[:0:-1]]
    hood = loft([opening, [(x * 1.02, y * 1.02, 0.6) for x, y, _ in opening],
                 [(x * 0.45, y * 0.5 + 0.9, 1.4) for x, y, _ in opening], [(0.5, 2.5, 1.9)]], caps=False)
    m.add("Head", body.on_head(hood.gradient(DARK_CRIMSON, CRIMSON) + hood.inside_out().paint(VOID)))
    quiver = limb((0.4, 3.4, 1), (-1.3, 5.8, 1), [0.35, 0.45], 5).paint(DARK_WOOD)
    feathers = Shape.join(spike((-1.9 + x, 6.9 + x * 0.6, 1), (-1.1, 5.4, 1), 0.26, TEAL) for x in (-0.35, 0.2))
    m.add("Chest", ribcage((0, 4.2, 0), 1.05, 1.5, FROST), quiver, feathers,
          rags(5.4, 4.25, (0.7, 0.6), (1.75, 1.15), DARK_CRIMSON, CRIMSON, tatter=0.45))
    m.add("Hips", rags(3.3, 1.8, (0.7, 0.55), (1.15, 0.9), VOID, SLATE, 8, 0.5),
          band(3.25, (0.8, 0.65), 0.3, OLD_GOLD, 6))
    m.joint("Cape", (0, 5.1, 0.7), "Chest", shape=cape(5.1, 1.3, 1, 1.9, 0.7, DARK_CRIMSON, CRIMSON))
    stave = tube([(0, 0, -0.1), (0, 1.1, -0.3), (0, 2.1, 0.35), (0, 2.6, 0.7), (0, 3.1, 0.45)],
                 [0.22, 0.22, 0.15, 0], 4)
    half = (stave.gradient(DARK_WOOD, GOLD) + limb((0, 2.6, 0.7), (0, 0, 0.75), [0.05, 0.05], 3, caps=False)
            .paint(FROST, GLOW))
    m.add("HandL", (half + half.scaled(1, -1, 1)).turned(y=-70).at(body.hand))
    # The arrow's point waits inside the fist, and flares while the bow is drawn.
    m.joint("Held", body.hand, "HandL", shape=star(0.3, FROST, ICE).at(body.hand))
    body.flourishes.append(lambda t: {"Cape": (-6 - 5 * wave(t, 1), 0, 3 * wave(t, 1, 0.3))})
    body.basics(length=0.75)
    aim = blend(body.crouch(14), {"Chest": (0, 38, 0), "Head": (0, -36, -6), "ArmL": (80, -45, 0),
                                  "ForearmL": (-55, 0, 0), "HandL": (-25, 0, -40) })
    shot = action(m, "Attack", 1.6, 1.05, blend(aim, {"ArmR": (20, -20, -75), "ForearmR": (70, 0, 0)}),
                  blend(aim, body.jaw(25), {"Chest": (8, 6, 0), "ArmR": (-15, 10, -85), "ForearmR": (-10, 0, 0)}))
    shot.key("Held", 0.3).key("Held", 1, turn=(0, 0, 135), move=(0, 0, -0.8), scale=5).key("Held", 1.08)
    body.dodge()
    body.finish(9.3, ("HandL", body.hand))


@model("Monsters/Jackal")
def jackal(m):
    body = Biped(m, waist=(0, 4, 0), neck=(0, 6.2, 0), head=(0, 7.2, -0.3), head_radius=1.1,
                 shoulder=(1.7, 5.7, 0), elbow=(2.3, 4.4, 0.2), hand=(2.5, 3.8, -1.05),
                 hip=(0.65, 3.4, 0), knee=(1, 1.95, -0.35), ankle=(1.05, 0.4, 0.1))
    head = lathe([(0.55, -0.85), ((0.95, 0.9), -0.2), ((0.9, 0.9), 0.5), (0.4, 0.95)]).gradient(COAL, SLATE).smooth(40)
    snout = (limb((0, -0.25, -0.5), (0, -0.55, -1.9), [0.55, 0.3], 5).gradient(COAL, SLATE) +
             fist((0, -0.42, -1.9), 0.2, VOID))
    ear = lathe([((0.3, 0.22), 0), ((0.46, 0.26), 0.55), (0, 1.75)], 4, caps=False).paint(SLATE)
    ear += decal(ear, [(-0.18, 0.4), (0.18, 0.4), (0, 1.25)]).paint(GOLD)
    cloth = lathe([((1.05, 0.5), -1.3, 0.3), ((1.5, 0.7), -0.85, 0.4), ((1.5, 0.75), -0.45, 0.4),
                   ((1.35, 0.8), -0.05, 0.4), ((1.2, 0.8), 0.4, 0.35), ((0.8, 0.6), 0.85, 0.3)], 6)
    fang = spike((0.24, -0.68, -1.45), (0.24, -1.1, -1.5), 0.11)
    m.add("Head", body.on_head(head + snout + eyes(head, 0.45, 0.22, 0.33, FROST, 0.5, GOLD) +
                               stripes(cloth, GOLD, LAPIS, 0.43) + (ear.turned(z=-12).at(0.5, 0.65, 0) + fang)
                               .both_sides()))
    body.add_jaw(limb((0, -0.7, -0.4), (0, -0.92, -1.6), [0.36, 0.18], 4).paint(DARK_CRIMSON))
    trunk = lathe([((0.8, 0.6), 3.6), ((1, 0.75), 4.5), ((1.6, 1), 5.5), ((1.2, 0.7), 6.1), (0.4, 6.4)])
    collar = lathe([((1.5, 1.2), 5.25), ((1.52, 1.12), 5.55), ((1.45, 0.98), 5.9), (0.6, 6.35)], caps=False)
    m.add("Chest", trunk.gradient(COAL, SLATE).smooth(), collar.paint(GOLD)
          .paint(TEAL, where=lambda c, _: 5.55 < c.y < 5.9), gem((0, 5.3, -1.15), 0.3, FROST))
    m.add("Hips", rags(3.9, 2.2, (0.95, 0.75), (1.6, 1.1), OLD_LINEN, BONE, tatter=0.1),
          band(3.85, (1.05, 0.85), 0.4, GOLD), extrude([(-0.3, 3.8), (0.3, 3.8), (0.5, 2), (0, 1.6), (-0.5, 2)], 0.12)
          .turned(x=12, about=(0, 3.8, 0)).at(0, 0, -0.82).gradient(DARK_LAPIS, LAPIS))
    body.pair("Arm", muscle(body.shoulder, body.elbow, [0.55, 0.6, 0.36], COAL, SLATE))
    body.pair("Forearm", muscle(body.elbow, body.hand, [0.42, 0.33], COAL, SLATE, 5),
              cuff(body.elbow, body.hand, 0.6, 0.5, GOLD))
    body.pair("Hand", fist(body.hand, 0.48, SLATE))
    body.pair("Thigh", muscle(body.hip, body.knee, [0.55, 0.42], COAL, SLATE, 5))
    body.pair("Shin", muscle(body.knee, body.ankle, [0.46, 0.26], COAL, SLATE, 5),
              cuff(body.knee, body.ankle, 0.75, 0.42, GOLD, 0.2))
    body.pair("Foot", foot(body.ankle, 0.85, COAL))
    m.joint("Held", body.right_hand, "HandR", shape=khopesh().turned(x=-12, z=12).at(body.right_hand))
    body.basics(length=1)
    release(body.throw(lean=(0, 0, 20)), "Held")
    body.slash("Slash")
    body.guard()
    body.call()
    body.finish(10.5, ("HandR", body.right_hand))


@model("Monsters/Priest")
def priest(m):
    body = Biped(m, waist=(0, 4, 0), neck=(0, 5.7, 0), head=(0, 6.7, -0.2), head_radius=1.1,
                 shoulder=(1.15, 5.2, 0), elbow=(1.8, 4.2, 0.1), hand=(2.35, 4.1, -1.1), hip=(0.5, 3.6, 0))
    face = lathe([(0.4, -1, -0.2), (0.85, -0.55), (1, 0.1), (0.9, 0.7)]).gradient(OLD_LINEN, LINEN).smooth(40)
    wraps = Shape.join(band(0, radius, 0.2, color).turned(z=tilt).at(0, y, 0)
                       for radius, y, tilt, color in ((0.98, -0.42, 10, BONE), (0.82, -0.72, -9, LINEN)))
    mitre = lathe([(1.02, 0.5), ((1.2, 1), 1.3), ((0.7, 0.5), 2.1), (0, 2.7)], 6).gradient(DARK_VIOLET, VIOLET)
    m.add("Head", body.on_head(face + wraps + eyes(face, 0.4, 0.1, 0.35, VENOM, 0.2) + mitre +
                               band(0.6, 1.1, 0.26, GOLD) + decal(mitre, oval(0, 1.35, 0.42, 0.5, 6)).paint(GOLD) +
                               gem((0, 1.35, -0.98), 0.2, VENOM)))
    m.add("Chest", lathe([((0.85, 0.7), 3.7), ((1.2, 0.85), 5.1), (0.5, 5.8)]).gradient(DARK_VIOLET, VIOLET),
          lathe([((1.2, 0.95), 4.95), ((1.9, 0.95), 5.5), (0.5, 5.8)]).gradient(OLD_GOLD, GOLD))
    stole = extrude([(-0.3, 0), (0.3, 0), (0.48, -2.4), (0, -2.9), (-0.48, -2.4)], 0.1).gradient(OLD_LINEN, BONE)
    stole += (decal(stole, oval(0, -1.8, 0.14, 0.7, 4)) +
              decal(stole, oval(0, -1.65, 0.46, 0.14, 4))).paint(VENOM, GLOW)
    m.add("Hips", rags(4, 1.1, (0.9, 0.72), (1.9, 1.45), COAL, VIOLET, 12, 0.7), band(3.9, (1, 0.82), 0.36, GOLD),
          stole.turned(x=16).at(0, 3.9, -0.82), flame((0, 0, 0), 1.1, DARK_ROT, VENOM).turned(x=180).at(0, 1.8, 0))
    body.pair("Arm", muscle(body.shoulder, body.elbow, [0.4, 0.42], DARK_VIOLET, VIOLET))
    body.pair("Forearm", limb(body.elbow, Vector(body.elbow).lerp(Vector(body.hand), 0.8), [0.42, 0.72])
              .gradient(DARK_VIOLET, VIOLET))
    m.add("HandL", claw(body.hand, 0.38, LINEN, LINEN, (0.2, 0.8, -1)))
    staff = (limb((0, -3, 0), (0, 2.6, 0), [0.1, 0.15], 4).paint(DARK_WOOD) +
             box(1.4, 0.24, 0.24).at(0, 2.5, 0).paint(GOLD))
    staff += (ring(0.7, 0.16, 8, 3).turned(x=90).scaled(1, 1.2, 1).at(0, 3.4, 0).paint(GOLD) +
              gem((0, 3.4, 0), 0.45, VENOM))
    m.add("HandR", fist(body.right_hand, 0.4, LINEN), staff.at(body.right_hand))
    body.basics(length=1.4)
    body.cast("Attack")
    body.call("Heal")
    body.guard()
    body.vanish()
    body.finish(10.2, ("HandR", body.right_hand + Vector((0, 3.4, 0))))
