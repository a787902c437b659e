"""The player's arms, posed round the grip and the fore-end that all guns share."""

from kit import LIT, METAL, Vector, View, bake_occlusion, box, limb, model, sphere, tube

GLOVE, FINGERS, GUARD = "#4f4350", "#6a5a66", "#eadfc0"
WRAP, CLOTH, STRAP, STUD = "#d8c79c", "#1f6f73", "#3d2a22", "#d9a441"
FORE_END = (0, 0.07, 0.39)


def finger(path, radius=0.017):
    return tube(path, [radius * 1.1, radius, radius * 0.85], sides=5).paint(FINGERS).smooth(75)


def forearm(wrist, elbow):
    """A cuff, a bandage and a strapped sleeve that runs on out of the picture."""
    wrist, along = Vector(wrist), (Vector(elbow) - Vector(wrist)).normalized()

    def band(start, end, radii, color, material=LIT):
        return limb(wrist + along * start, wrist + along * end, radii, sides=8).paint(color, material).smooth(50)
    return (band(-0.01, 0.06, [0.042, 0.058], GLOVE) + band(0.055, 0.072, [0.062, 0.063], STUD, METAL) +
            band(0.07, 0.15, [0.05, 0.058], WRAP) + band(0.14, 0.19, [0.07, 0.076, 0.07], "#2f8f8e") +
            band(0.18, 0.9, [0.064, 0.085, 0.095, 0.1], CLOTH) + band(0.26, 0.3, [0.079, 0.082], STRAP))


def right_hand():
    hand = box(0.05, 0.125, 0.11, bevel=0.018).turned(x=14).at(0.04, -0.025, -0.035).paint(GLOVE)
    hand += sphere((0.052, 0.062, 0.045), 7, 4).at(0.012, -0.025, -0.075).paint(GLOVE).smooth()
    hand += box(0.014, 0.085, 0.065, bevel=0.006).turned(x=14).at(0.069, -0.02, -0.025).paint(GUARD)
    hand += finger([(0.045, 0.025, 0.01), (0.04, 0.032, 0.07), (0.015, 0.032, 0.088), (-0.012, 0.03, 0.08)], 0.015)
    for y, z in ((-0.018, 0.0), (-0.052, -0.01), (-0.085, -0.02)):
        hand += finger([(0.048, y, z), (0.028, y - 0.004, z + 0.04), (-0.026, y - 0.004, z + 0.036),
                        (-0.042, y, z - 0.008)])
    return hand + finger([(0, 0.005, -0.085), (-0.04, 0.025, -0.05), (-0.048, 0.03, -0.005), (-0.042, 0.018, 0.03)],
                         0.021)


def left_hand():
    hand = box(0.115, 0.048, 0.115, bevel=0.018).turned(z=-18).at(-0.02, -0.02, 0).paint(GLOVE)
    hand += sphere((0.04, 0.045, 0.055), 7, 4).at(-0.052, -0.012, -0.025).paint(GLOVE).smooth()
    hand += box(0.014, 0.05, 0.07, bevel=0.006).turned(z=12).at(-0.089, -0.012, -0.015).paint(GUARD)
    for z in (-0.03, 0.003, 0.036, 0.066):
        hand += finger([(0.02, -0.03, z), (0.062, -0.008, z + 0.008), (0.07, 0.035, z + 0.012),
                        (0.058, 0.065, z + 0.012)], 0.016)
    hand += finger([(-0.06, 0, -0.02), (-0.074, 0.035, 0.015), (-0.068, 0.055, 0.055), (-0.058, 0.06, 0.085)], 0.02)
    return hand.at(FORE_END)


@model("Guns/Arm")
def arm(m):
    m.node("RightArm", shape=forearm((0.025, -0.04, -0.095), (0.15, -0.27, -0.5)))
    m.node("Glove", parent="RightArm", shape=right_hand())
    m.node("LeftArm", FORE_END, shape=forearm((-0.058, 0.035, 0.345), (-0.26, -0.36, 0.05)))
    m.node("LeftGlove", FORE_END, "LeftArm", shape=left_hand())
    bake_occlusion(m, reach=0.06, strength=0.7)
    m.views = [View((-0.5, 0.55, -1.3), (0, 0, 0.1), 30), View((2, 0.2, 0), (0, 0, 0.1), 30)]
