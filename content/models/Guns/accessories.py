"""What guns fire, throw out, wear and arrive in."""

from kit import GLOW, METAL, Shape, bake_occlusion, box, cylinder, extrude, model, polygon, sphere, tube

from Guns.parts import BONE, BRASS, EMBER, GOLD, IRON, PINE, SOOT, Piece, glow, matte


def _round(m, *sections, sides=6):
    piece = Piece()
    for profile, paint in sections:
        piece.tube(profile, paint, sides=sides)
    m.add("Body", *piece.shapes)


@model("Guns/Shell")
def shell(m):
    _round(m, ([(-0.035, 0.014), (0.015, 0.013), (0.022, 0.009), (0.035, 0.009)], GOLD))


@model("Guns/ShotgunShell")
def shotgun_shell(m):
    _round(m, ([(-0.04, 0.019), (-0.018, 0.018)], matte(BRASS.color)),
           ([(-0.018, 0.017), (0.04, 0.017)], matte("#d3302a")))


@model("Guns/Bullet")
def bullet(m):
    _round(m, ([(-1, 0.11), (-0.92, 0.14), (-0.45, 0.14)], GOLD),
           ([(-0.45, 0.135), (-0.2, 0.09), (0, 0)], GOLD._replace(color="#e0874f")), sides=8)


@model("Guns/CrossbowBolt")
def crossbow_bolt(m):
    spirit = glow("#8dff7a")
    _round(m, ([(-1, 0.018), (-0.17, 0.018)], PINE), ([(-0.22, 0.015), (-0.17, 0.06), (0, 0)], spirit), sides=4)
    vane = polygon([(0, 0.015, -0.98), (0, 0.085, -1), (0, 0.07, -0.85), (0, 0.015, -0.74)]).two_sided()
    m.add("Body", vane.around(3, "z").paint(*BONE))


def laser_sight_shape():
    piece = Piece()
    piece.block((-0.06, 0.04), (-0.02, 0.02), 0.06, IRON, x=0.012)
    piece.tube([(-0.075, 0.014), (-0.065, 0.022), (0.05, 0.022), (0.06, 0.028), (0.08, 0.028)], IRON, x=-0.008)
    piece.tube([(0.0, 0.026), (0.025, 0.026)], IRON._replace(color="#d3302a"), x=-0.008)
    for z in (-0.078, 0.08):
        piece.tube([(z, 0.012), (z + 0.003, 0.012)], glow("#ff3030"), x=-0.008)
    return Shape.join(piece.shapes)


@model("Guns/LaserSight")
def laser_sight(m):
    m.add("Body", laser_sight_shape())
    m.node("Beam", (-0.008, 0, 0.083), "Body")


@model("Guns/WeaponCrate")
def weapon_crate(m):
    """Long side towards -z; the lid is hinged at the back."""
    wood, frame = "#1f6f73", "#3a3640"
    for level in range(3):
        y = 0.07 + level * 0.115
        for z in (-0.25, 0.25):
            m.add("Body", box(1.4, 0.112, 0.04, bevel=0.01).at(0, y, z).paint(wood).mottled(0.1, level))
        m.add("Body", box(0.04, 0.112, 0.48).at(0.68, y, 0).both_sides().paint(wood).mottled(0.1, level))
    m.add("Body", box(1.34, 0.14, 0.48).at(0, 0.08, 0).paint("#8f1f2a"),
          box(1.3, 0.01, 0.44).at(0, 0.155, 0).paint("#ffc65a", GLOW))
    m.node("Lid", (0, 0.36, 0.27), "Body")
    for plank in range(4):
        m.add("Lid", box(1.42, 0.08, 0.136, bevel=0.014).at(0, 0.4, -0.207
                                                            + plank * 0.138).paint("#27858a").mottled(0.1, plank))
    for z in (-0.25, 0.25):
        m.add("Body", box(0.11, 0.36, 0.1, bevel=0.015).at(0.67, 0.18, z).both_sides().paint(frame, METAL),
              box(0.08, 0.35, 0.07).at(0.4, 0.18, z).both_sides().paint(*BRASS))
        m.add("Lid", box(0.13, 0.11, 0.13, bevel=0.02).at(0.67, 0.405, z * 0.96).both_sides().paint(*BRASS))
    m.add("Lid", box(0.08, 0.1, 0.575, bevel=0.01).at(0.4, 0.405, 0).both_sides().paint(*BRASS))
    for column in range(5):
        cushion = box(0.26, 0.05, 0.46, bevel=0.02).at(column * 0.256 - 0.512, 0.345, 0)
        m.add("Lid", cushion.gradient("#2a0a18", "#5e1428", axis=2))
    m.add("Body", box(1.32, 0.2, 0.02).at(0, 0.25, 0.205).gradient("#ffc65a", "#a8401c", GLOW))
    m.add("Body", tube([(0.7, 0.25, -0.1), (0.76, 0.2, -0.08), (0.76, 0.2, 0.08), (0.7, 0.25, 0.1)], 0.016, 4)
          .both_sides().paint(*BRASS))
    skull = sphere((0.095, 0.085, 0.04), 8, 4) + box(0.095, 0.07, 0.045, bevel=0.01).at(0, -0.085, 0)
    m.add("Lid", skull.at(0, 0.33, -0.29).paint(*BONE),
          cylinder(0.025, 0.02, 6).turned(x=90).at(0.038, 0.32, -0.322).both_sides().paint(*EMBER),
          extrude([(-0.012, 0), (0.012, 0), (0, 0.026)], 0.02).at(0, 0.272, -0.313).paint(*SOOT))
    m.node("GunRest", (0, 0.24, 0), "Body", turn=(0, 90, 0))
    bake_occlusion(m, reach=0.12, strength=0.6, nodes=["Body"])
