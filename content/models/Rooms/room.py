"""A room under construction, and the measures that all rooms share."""

from kit import Lamp, Lighting, Shape, Vector, View, rgb

from Rooms import masonry

MOST_TRIANGLES = 11000
EYE_HEIGHT = 8.5
BACK_WALL, SIDE_WALL, ENTRANCE = 74, 44, -16
PASSAGE_DEPTH = 22
DOORS = {"Exit": (0, 15, 23), "DoorLeft": (-22, 11, 19.5), "DoorRight": (22, 11, 19.5)}  # x, width, height
LEAF_OPEN_DEGREES = 78

# Wherever the camera may be: the lane, the field's rampart, and out among the monsters after a projectile.
EYES = [(0, EYE_HEIGHT, -40), (0, EYE_HEIGHT, 0), (0, EYE_HEIGHT, 72), (0, 15.67, -18.47), (-15, 9, 45), (15, 9, 45)]


def is_open_ground(x, z):
    """Where monsters walk and the player glides; nothing that stands up may be put there."""
    if z < 14:
        return abs(x) < 6
    if z < 62:
        return abs(x) < 12 + 0.3 * (z - 14)
    return z < BACK_WALL - 3 and (abs(x) < 8 or 18 < abs(x) < 27)


class Room:
    def __init__(self, m, setting, mood):
        self.model, self.setting, self.palette, self.mood = m, setting, setting.palette, mood
        self.floor, self.solids, self.distance, self.lamps = [], [], [], []
        self.leaves, self.fires = [], 0
        m.node("Fires")

    def lay(self, shape, x=0, z=0, turn=0):
        """Puts down something flat, which takes shadows but casts none."""
        self.floor.append(shape.turned(y=turn).at(x, 0, z))

    def put(self, shape, x, z, turn=0, scale=1, y=0):
        if y == 0 and is_open_ground(x, z) and shape.bounds()[1].y * scale > 1:
            raise ValueError(f"{self.model.name}: something stands in the way at x {x}, z {z}")
        self.solids.append(shape.scaled(scale).turned(y=turn).at(x, y, z))

    def pair(self, shape, x, z, turn=0, scale=1, y=0):
        """At x and, mirrored, at -x."""
        self.put(shape, x, z, turn, scale, y)
        self.put(shape.mirrored(), -x, z, -turn, scale, y)

    def hang(self, shape, x, y, z, turn=0):
        """Something overhead, which may be above the open ground."""
        self.solids.append(shape.turned(y=turn).at(x, y, z))

    def afar(self, shape, x, z, turn=0, scale=1, y=0):
        """Scenery beyond the walls, lit more cheaply."""
        self.distance.append(shape.scaled(scale).turned(y=turn).at(x, y, z))

    def lamp(self, at, color, strength, reach):
        self.lamps.append(Lamp(Vector(at), Vector(rgb(color)) * strength, reach))

    def braziers(self, x, z, scale=1, y=0):
        self.pair(self.setting.brazier(), x, z, scale=scale, y=y)
        for side in (-1, 1):
            self.lamp((side * x, y + 6.5 * scale, z - 1), self.palette.fire, 2.2, 15 * scale)
            self.fires += 1
            self.model.node(f"Fire{self.fires}", (side * x, y + 5.5 * scale, z), "Fires")

    def doors(self, exit_glow, ruined):
        for name, (x, width, height) in DOORS.items():
            glow = (exit_glow or self.palette.exit_glow) if name == "Exit" else self.palette.fire
            self.put(self.setting.doorway(width, height, ruined), x, BACK_WALL)
            self.put(masonry.passage(self.palette, width, height, PASSAGE_DEPTH, glow), x, BACK_WALL)
            self.lamp((x, 3, BACK_WALL + PASSAGE_DEPTH - 3), glow, 2.2, 23)
            self.model.node(name, (x, 0, BACK_WALL))
            leaf = masonry.door_leaf(self.palette, width / 2, height - 0.3).turned(y=-LEAF_OPEN_DEGREES)
            for side, label, shape in ((-1, "L", leaf), (1, "R", leaf.mirrored())):
                hinge = (x + side * width / 2, 0, BACK_WALL + 0.5)
                self.leaves.append((f"{name}Leaf{label}", name, hinge, shape.at(hinge)))

    def finish(self, eye=(0, EYE_HEIGHT, 0), drop=0.0875):
        m, floor, solids, distance = self.model, *map(Shape.join, (self.floor, self.solids, self.distance))
        ground = masonry.level([(-600, -60), (600, -60), (600, 620), (-600, 620)], -0.05)
        near = Lighting(solids + ground, self.mood.daylight, self.lamps, EYES)
        m.add("Floor", near.baked(floor, cuts=2))
        m.add("Walls", near.baked(solids, cuts=0))
        m.add("Distance", Lighting(ground, self.mood.daylight, [], EYES).baked(distance, cuts=0))
        for name, door, hinge, shape in self.leaves:
            m.node(name, hinge, door, shape=near.baked(shape, cuts=0))
        if len(m.triangles) > MOST_TRIANGLES:
            raise ValueError(f"{m.name} has {len(m.triangles)} triangles")

        def look(across):
            return View(eye, Vector(eye) + Vector((across, -drop, 1)), 60, (360, 640), fog=self.mood.fog)
        m.views = [look(-0.7), look(0), look(0.7)]
