"""A model: a tree of named nodes, the shapes on them, and clips."""

from dataclasses import dataclass
from typing import NamedTuple

from mathutils import Matrix, Vector, geometry

from .animation import Clip, Pose, as_pose
from .shapes import Shape, rotation

RECIPES = {}


def model(path):
    """Marks a function that fills a Model; "Monsters/Imp" is written to content/models/Monsters/Imp.glb."""
    def register(build):
        if path in RECIPES:
            raise ValueError(f"two recipes for {path}")
        RECIPES[path] = build
        return build
    return register


class View(NamedTuple):
    """A picture in the model's preview; `fov` is vertical."""
    eye: tuple
    target: tuple
    fov: float = 30
    size: tuple = (360, 480)
    clip: str = None
    time: float = 0
    fog: tuple = None  # (colour, start, end)


@dataclass
class Node:
    name: str
    parent: "Node"
    rest: Matrix  # in the model's space
    is_joint: bool
    hidden: bool = False  # starts switched off, with all below it

    def is_shown(self):
        return not self.hidden and (not self.parent or self.parent.is_shown())

    def local(self, pose=Pose()):
        """Position, rotation and scale within the parent."""
        position, turned, _ = (self.parent.rest.inverted() @ self.rest if self.parent else self.rest).decompose()
        turn, move, scale = as_pose(pose)
        return position + move, turned @ rotation(turn), scale


@dataclass
class Triangle:
    """In the model's space, at rest."""
    node: Node
    material: str
    points: list
    normals: list
    colors: list


class Model:
    """Every position given to a model is in the model's space, whichever node it is for."""

    def __init__(self, name):
        self.name = name
        self.nodes = {}
        self.triangles = []
        self.clips = {}
        self.notes = []  # lines for the folder's MEASURES.md
        self.views = []  # of the preview; when empty it shows the model from four sides
        self.sprites = {}  # Views by path below content/sprites, drawn on a clear ground at each export

    def node(self, name, at=(0, 0, 0), parent=None, turn=(0, 0, 0), shape=None):
        """A named node with its pivot at `at`: an empty, or a rigid mesh of its own once it has shapes."""
        return self._attach(name, at, parent, turn, shape, is_joint=False)

    def joint(self, name, at=(0, 0, 0), parent=None, turn=(0, 0, 0), shape=None):
        """The shapes of all joints make up the one skinned mesh, "Skin". Joints descend from a single joint."""
        return self._attach(name, at, parent, turn, shape, is_joint=True)

    def _attach(self, name, at, parent, turn, shape, is_joint):
        if name in self.nodes:
            raise ValueError(f"{self.name} has two nodes named {name}")
        rest = Matrix.LocRotScale(Vector(at), rotation(turn), None)
        self.nodes[name] = Node(name, self.nodes[parent] if parent else None, rest, is_joint)
        if shape:
            self.add(name, shape)
        return name

    def add(self, node, *shapes):
        """Puts shapes on a node or joint; an unknown name makes a node at the origin."""
        if node not in self.nodes:
            self.node(node)
        self.triangles += _triangulate(Shape.join(shapes), self.nodes[node])

    def clip(self, name, length):
        self.clips[name] = Clip(name, length)
        return self.clips[name]

    def posed(self, pose):
        """Each node's matrix in the model's space."""
        matrices = {}
        for name, node in self.nodes.items():
            local = Matrix.LocRotScale(*node.local(pose.get(name, Pose())))
            matrices[name] = matrices[node.parent.name] @ local if node.parent else local
        return matrices


def _triangulate(shape, node):
    normals = [shape.normal_of(face) for face in shape.faces]
    touching = {}
    for face, normal in zip(shape.faces, normals):
        for index in face.corners:
            touching.setdefault(index, []).append(normal)

    for face, normal in zip(shape.faces, normals):
        if normal.length < 0.5:
            continue
        points = [shape.points[index] for index in face.corners]
        corner_normals = [normal] * len(points)
        if face.smooth_angle:
            limit = face.smooth_angle / 57.2958
            corner_normals = [sum((n for n in touching[index] if n.angle(normal, 4) <= limit), Vector()).normalized()
                              for index in face.corners]
        for corners in geometry.tessellate_polygon([points]):
            a, b, c = (points[i] for i in corners)
            facing = (b - a).cross(c - a).dot(normal)
            if abs(facing) > 1e-10:
                order = corners if facing > 0 else corners[::-1]
                yield Triangle(node, face.material, *([values[i] for i in order]
                                                      for values in (points, corner_normals, face.colors)))
