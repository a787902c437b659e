"""What every monster's model has in common: attachment nodes, collider hints, pieces, and the two-legged rig."""

import math
from dataclasses import replace

from kit import GLOW, LIT, Pose, Shape, Vector, bake_occlusion, blend, mirror_pose, shade
from kit.measures import figures
from kit.shapes import rotation

GONE = 0.01  # the scale of a thing that is out of sight
THROWN = ("Held", "Bomb", "FireL", "FireR")


def wave(time, period, phase=0):
    return math.sin(math.tau * (time / period + phase))


def other_side(point):
    return Vector((-point[0], point[1], point[2]))


def both(pose):
    """A pose of left limbs, on both sides."""
    return blend(pose, mirror_pose(pose))


def steadied(arm, lean=(0, 0, 0)):
    """The turn of a hand that keeps its load at `lean` while the arm is turned by `arm`."""
    return tuple(math.degrees(angle) for angle in (rotation(arm).inverted() @ rotation(lean)).to_euler("ZXY"))


def paired_joints(m, name, at, parent, shape=None):
    """Makes nameL and nameR, under the parent of their own side where it is paired too."""
    for side, place, part in (("L", at, shape), ("R", other_side(at), shape and shape.mirrored())):
        m.joint(name + side, place, parent + side if parent + side in m.nodes else parent, shape=part)


def collider(m, label, node, center, size):
    """Notes a hit box, given in the model's space, or a sphere if `size` is one figure: its radius."""
    form = f"sphere of radius {size:g}" if isinstance(size, (int, float)) else f"box {figures(size)}"
    local = m.nodes[node].rest.inverted() @ Vector(center)
    m.notes.append(f"Collider {label}: {form} at {figures(center)}, which is {figures(local)} within {node}")


def anchors(m, body, center, top):
    m.node("Center", center, body)
    m.node("HpBar", (0, top, 0))
    m.node("Ground")


def _add_pieces(m, groups):
    m.node("Pieces")
    m.nodes["Pieces"].hidden = True
    for number, triangles in enumerate(groups):
        low, high = Shape([point for t in triangles for point in t.points]).bounds()
        node = m.nodes[m.node(f"Piece{number}", (low + high) / 2, "Pieces")]
        m.triangles += [replace(t, node=node, material=LIT, colors=[shade(c, 0.25 if t.material == GLOW else 1)
                                                                    for c in t.colors]) for t in triangles]


def dismember(m, roots):
    """Copies the body into "Pieces", one for each named joint with what hangs on it.

    Their glow has gone out, and what the monster was about to throw is left out.
    """
    groups = {name: [] for name in (*roots, *THROWN)}
    for triangle in m.triangles:
        node = triangle.node
        while node and node.name not in groups:
            node = node.parent
        if node:
            groups[node.name].append(triangle)
    _add_pieces(m, [groups[name] for name in roots])


def shatter(m, count=5):
    """Copies what is shown into "Pieces" as shards with dark insides."""
    triangles = [t for t in m.triangles if t.node.is_shown()]
    centers = [sum(t.points, Vector()) / 3 for t in triangles]
    seeds = centers[:1]
    while len(seeds) < count:
        seeds.append(max(centers, key=lambda center: min((center - seed).length for seed in seeds)))
    groups = [[] for _ in seeds]
    for t, center in zip(triangles, centers):
        inside = replace(t, points=t.points[::-1], normals=[-n for n in t.normals[::-1]],
                         colors=[shade(c, 0.3) for c in t.colors[::-1]])
        groups[min(range(count), key=lambda i: (center - seeds[i]).length)] += [t, inside]
    _add_pieces(m, groups)


def action(m, name, length, strike, wind_up, blow):
    """Rises to `wind_up`, strains there long enough to be read, and lands `blow` at `strike`."""
    strain = {node: Pose(pose.turn * 0.08) for node, pose in blend(wind_up).items()}
    clip = m.clip(name, length).mark("strike", strike)
    clip.pose(0, {}).pose(strike * 0.55, wind_up).pose(strike - 0.13, blend(wind_up, strain))
    return clip.pose(strike, blow, "in").pose(strike + (length - strike) * 0.3, blow).pose(length, {})


def release(clip, node, swell=1, move=(0, 0, 0)):
    """What the node holds swells and moves during the wind-up and leaves at the strike; another is there by the end."""
    strike = clip.marks["strike"]
    clip.key(node, 0).key(node, strike * 0.6, move=move, scale=swell).key(node, strike - 0.03, move=move, scale=swell)
    clip.key(node, strike, move=move, scale=GONE)
    clip.key(node, clip.length - 0.25, scale=GONE).key(node, clip.length)


def flinch(m, pose, name="Hit"):
    m.clip(name, 0.4).pose(0, {}).pose(0.08, pose, "out").pose(0.4, {})


class Biped:
    """Joints from the left side's measures, and the clips that any two-legged figure can play.

    Turns: +x swings a hanging limb forwards and leans a trunk back; +z lifts a left limb outwards; +y draws the right
    shoulder back.
    """

    def __init__(self, m, *, waist, neck, head, head_radius, shoulder, elbow, hand, hip, knee=None, ankle=None):
        """Without a knee the figure has no legs, and floats."""
        self.m = m
        self.head, self.head_radius = Vector(head), head_radius
        self.shoulder, self.elbow, self.hand = shoulder, elbow, hand
        self.hip, self.knee, self.ankle = hip, knee, ankle
        self.right_hand = other_side(hand)
        self.waist, self.neck = waist, neck
        self.flourishes = []  # functions of a cycle's phase, 0 to 1, that move wings, tails and cloth in Idle and Walk

        m.joint("Root")
        m.joint("Hips", (0, hip[1], hip[2]), "Root")
        m.joint("Chest", waist, "Hips")
        m.joint("Head", neck, "Chest")
        chains = [("Chest", "Arm", shoulder), ("Arm", "Forearm", elbow), ("Forearm", "Hand", hand)]
        if knee:
            chains += [("Hips", "Thigh", hip), ("Thigh", "Shin", knee), ("Shin", "Foot", ankle)]
        for parent, name, at in chains:
            paired_joints(m, name, at, parent)

    def pair(self, name, *shapes):
        self.m.add(name + "L", *shapes)
        self.m.add(name + "R", Shape.join(shapes).mirrored())

    def on_head(self, shape):
        """Places a shape that was made around a head of radius 1."""
        return shape.scaled(self.head_radius).at(self.head)

    def add_jaw(self, shape):
        self.m.joint("Jaw", self.head + Vector((0, -0.6, 0.2)) * self.head_radius, "Head", shape=self.on_head(shape))

    def jaw(self, degrees):
        return {"Jaw": (-degrees, 0, 0)} if "Jaw" in self.m.nodes else {}

    def crouch(self, degrees):
        """Bends the knees and keeps the feet on the ground."""
        drop = (self.hip[1] - (self.ankle[1] if self.knee else 0)) * (1 - math.cos(math.radians(degrees)))
        legs = {"ThighL": (degrees, 0, 0), "ShinL": (-2 * degrees, 0, 0), "FootL": (degrees, 0, 0)} if self.knee else {}
        return blend(both(legs), {"Hips": Pose(move=(0, -drop, 0))})

    def _cycle(self, name, length, pose_at):
        self.m.clip(name, length).layer(lambda time: blend(pose_at(time / length),
                                                           *(extra(time / length) for extra in self.flourishes)))

    def idle(self, name="Idle", length=2):
        def pose_at(t):
            breath, late = wave(t, 1), wave(t, 1, -0.15)
            rise = self.crouch(9 + 6 * breath) if self.knee else {"Hips": Pose(move=(0, 0.3 * breath, 0))}
            return blend(rise, self.jaw(5 + 5 * late), both({"ArmL": (2 * late, 0, 3 * late)}),
                         {"Chest": (-2 * breath, 0, 0), "Head": (3 * late, 5 * wave(t, 1, 0.25), 0)})
        self._cycle(name, length, pose_at)

    def walk(self, name="Walk", length=0.9, stride=26, swing=16, roll=4, stance=None):
        """A high step, which also reads when the figure moves sideways."""
        def side(t):
            reach, lift = wave(t, 1), max(wave(t, 1, 0.25), 0)
            return {"ThighL": (stride * reach + 26 * lift, 0, 0), "ShinL": (-62 * lift, 0, 0),
                    "FootL": (-stride * reach * 0.7 + 22 * lift, 0, 0), "ArmL": (-swing * reach, 0, 0),
                    "ForearmL": (-swing * 0.4 * wave(t, 1, -0.12), 0, 0)}

        def stepping(t):
            drop = self.hip[1] * (1 - math.cos(math.radians(stride * wave(t, 1)))) * 0.85
            lean = roll * wave(t, 1, 0.25)
            return blend(side(t), mirror_pose(side(t + 0.5)), stance or {}, self.jaw(6 + 6 * wave(t, 0.5)),
                         {"Hips": Pose((0, 5 * wave(t, 1), 0), (0, -drop, 0)), "Chest": (-4, -10 * wave(t, 1), lean),
                          "Head": (3 + 2 * wave(t, 0.5, -0.1), 5 * wave(t, 1), -lean * 0.7)})

        def drifting(t):
            return blend(both({"ArmL": (-8, 0, 5 * wave(t, 1, -0.2))}),
                         {"Hips": Pose((-9, 0, roll * wave(t, 1, 0.25)), (0, 0.35 * wave(t, 1), 0)), "Head": (8, 0, 0)})
        self._cycle(name, length, stepping if self.knee else drifting)

    def recoil(self):
        return blend(self.crouch(14), self.jaw(25), both({"ArmL": (14, 0, 18)}),
                     {"Chest": (15, 8, 0), "Head": (16, 0, 9)})

    def death(self, name="Death", backwards=True):
        """On the ground within 0.8 s."""
        way, thickness = 1 if backwards else -1, self.shoulder[0] * 0.6
        fallen = blend(self.jaw(30), both({"ArmL": (-15 if backwards else 110, 0, 55), "ForearmL": (-40, 0, 0)}),
                       {"Root": Pose((86 * way, 0, 0), (0, thickness, 0)), "Head": (0, 35, 0)})
        clip = self.m.clip(name, 0.8).pose(0, {}).pose(0.12, self.recoil(), "out")
        clip.pose(0.28, blend(self.crouch(35), both({"ArmL": (50, 0, 40)}), {"Root": (14 * way, 0, 0)}))
        clip.pose(0.58, fallen, "in").pose(0.68, blend(fallen, {"Root": (-7 * way, 0, 0)}),
                                           "out").pose(0.8, fallen, "in")

    def basics(self, **gait):
        self.idle()
        self.walk(**gait)
        flinch(self.m, self.recoil())
        self.death()

    def throw(self, name="Attack", length=1.5, strike=0.9, lean=(0, 0, 0)):
        """Overarm, the right hand well clear of the head; `lean` is how it holds its load."""
        arm = (65, 0, -72)
        wind_up = blend(self.crouch(12), {"Chest": (10, 16, -10), "Head": (-8, -14, 8), "ArmR": arm,
                                          "HandR": steadied(arm, lean), "ArmL": (15, -25, 30)})
        blow = blend(self.crouch(24), self.jaw(28),
                     {"Chest": (-20, -26, 4), "Head": (18, 22, 0), "ArmR": (85, 0, -8), "ForearmR": (-40, 0, 0),
                      "HandR": (-90, 0, 0), "ArmL": (-25, 0, 22)})
        return action(self.m, name, length, strike, wind_up, blow)

    def slash(self, name="Attack", length=1.5, strike=0.9):
        wind_up = blend(self.crouch(10), {"Chest": (10, 16, -12), "Head": (-6, -14, 10), "ArmR": (135, 35, 0),
                                          "HandR": (-120, 0, 0), "ArmL": (10, -20, 25)})
        blow = blend(self.crouch(28), self.jaw(28),
                     {"Chest": (-22, -32, 8), "Head": (18, 26, 0), "ArmR": (50, -30, 5), "ForearmR": (-40, 0, 0),
                      "HandR": (-65, 0, -25), "ArmL": (-25, 0, 25)})
        return action(self.m, name, length, strike, wind_up, blow)

    def slam(self, name="Slam", length=1.8, strike=1.1):
        """Both arms overhead, and down."""
        wind_up = blend(self.jaw(22), both({"ArmL": (140, 0, 12)}), {"Chest": (18, 0, 0), "Head": (-6, 0, 0)})
        blow = blend(self.crouch(36), self.jaw(30), both({"ArmL": (62, 0, -8), "ForearmL": (-30, 0, 0)}),
                     {"Chest": (-32, 0, 0), "Head": (28, 0, 0)})
        return action(self.m, name, length, strike, wind_up, blow)

    def cast(self, name="Cast", length=1.6, strike=1):
        """Arms wide, then thrust at the player."""
        arm = (20, -35, 65)
        wind_up = blend(both({"ArmL": arm, "HandL": steadied(arm, (-10, 0, -15))}),
                        {"Chest": (14, 0, 0), "Head": (4, 0, 0)})
        blow = blend(self.crouch(20), self.jaw(28),
                     both({"ArmL": (75, 8, 0), "ForearmL": (-40, 0, 0), "HandL": (-45, 0, 0)}),
                     {"Chest": (-16, 0, 0), "Head": (14, 0, 0)})
        return action(self.m, name, length, strike, wind_up, blow)

    def call(self, name="Roar", length=1.8, strike=0.8):
        """Gathers itself, then flings its arms to the sky: a roar, a summons or a blessing."""
        wind_up = blend(self.crouch(30), both({"ArmL": (25, 35, -5), "ForearmL": (35, 0, 0)}),
                        {"Chest": (-20, 0, 0), "Head": (-12, 0, 0)})
        blow = blend(self.jaw(35), both({"ArmL": (0, 5, 100), "ForearmL": (-35, 0, 0), "HandL": (30, 0, -85)}),
                     {"Chest": (14, 0, 0), "Head": (18, 0, 0)})
        return action(self.m, name, length, strike, wind_up, blow)

    def spit(self, name="Spit", length=1.6, strike=1):
        wind_up = blend(both({"ArmL": (-20, 0, 28)}),
                        {"Chest": Pose((16, 0, 0), scale=(1.15, 1.05, 1.15)), "Head": (18, 0, 0)})
        blow = blend(self.crouch(22), self.jaw(38), both({"ArmL": (-30, 0, 20)}),
                     {"Chest": Pose((-22, 0, 0), scale=(0.94, 1, 0.94)), "Head": Pose((22, 0, 0), scale=1.12)})
        return action(self.m, name, length, strike, wind_up, blow)

    def guard(self, name="Guard", length=1.2, strike=0.5):
        wind_up = blend(both({"ArmL": (-10, 0, 35)}), {"Chest": (8, 0, 0)})
        blow = blend(self.crouch(26), both({"ArmL": (45, 40, 0), "ForearmL": (35, 0, 0), "HandL": (-60, 0, 0)}),
                     {"Chest": (-12, 0, 0)})
        return action(self.m, name, length, strike, wind_up, blow)

    def dodge(self):
        """Weaves from side to side; may loop."""
        aside = blend(self.crouch(30), both({"ArmL": (0, 0, 35)}),
                      {"Root": Pose(move=(1.5, 0, 0)), "Chest": (-8, 0, -20), "Head": (0, 0, 12)})
        over = {"Root": Pose(move=(0, 1, 0))}
        self.m.clip("Dodge", 1).pose(0, {}).pose(0.25, aside).pose(0.5, over).pose(0.75, mirror_pose(aside)).pose(1, {})

    def vanish(self):
        """"Vanish" ends, and "Appear" begins, with the figure out of sight."""
        gone, tall = {"Root": Pose((0, 360, 0), scale=GONE)}, {"Root": Pose((0, 140, 0), scale=(0.6, 1.2, 0.6))}
        self.m.clip("Vanish", 0.7).pose(0, {}).pose(0.2,
                                                    self.crouch(35)).pose(0.45, tall, "in").pose(0.7, gone, "linear")
        self.m.clip("Appear", 0.6).pose(0, gone).pose(0.25, tall, "linear").pose(0.6, {}, "out")

    def finish(self, top, muzzle, pieces=("Head", "Chest", "ArmL", "ArmR"), girth=None):
        """Adds the nodes and bakes; `muzzle` is (joint, point), where bullets are born."""
        m, size, width = self.m, self.head_radius, girth or self.shoulder[0] * 2
        center = Vector(self.waist).lerp(Vector(self.neck), 0.45)
        anchors(m, "Chest", center, top)
        m.node("Muzzle", muzzle[1], muzzle[0])
        m.node("Mouth", self.head + Vector((0, -0.6, -1.1)) * size, "Head")
        m.node("Shield", (0, center.y - 0.3, -width * 0.5 - 1.6))
        chin = self.head.y - size * 1.1
        bottom = self.knee[1] + 0.3 if "LimbLegL" in m.nodes else 0.4  # shins that come off have colliders of their own
        collider(m, "chest", "Chest", (0, (chin + bottom) / 2, 0), (width + 0.5, chin - bottom, width * 0.6))
        collider(m, "head", "Head", self.head, round(size * 1.2, 1))
        bake_occlusion(m, reach=top / 7, strength=0.6)
        if pieces:
            dismember(m, (*pieces, *(("ThighL", "ThighR") if self.knee else ()), "Hips"))
