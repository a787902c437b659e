"""Clips. A pose is a dict from node name to Pose; every Pose is an offset from the node's rest."""

import math
from typing import NamedTuple

from mathutils import Vector

from .shapes import triple

EASES = {
    "linear": lambda t: t,
    "smooth": lambda t: t * t * (3 - 2 * t),
    "in": lambda t: t * t,
    "out": lambda t: 1 - (1 - t) ** 3,
    "back": lambda t: 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2,
    "step": math.floor,
}


class Pose(NamedTuple):
    """Euler degrees about the node's own axes, a move in its parent's axes, and one scale or three.

    In a pose, a plain (x, y, z) stands for Pose(turn=(x, y, z)).
    """
    turn: tuple = (0, 0, 0)
    move: tuple = (0, 0, 0)
    scale: object = 1


def as_pose(value):
    turn, move, scale = value if isinstance(value, Pose) else Pose(value)
    return Pose(Vector(turn), Vector(move), triple(scale))


def _between(first, second, amount):
    return Pose(*(a + (b - a) * amount for a, b in zip(as_pose(first), as_pose(second))))


def blend(*poses):
    """Lays poses on top of each other: turns and moves add, scales multiply."""
    result = {}
    for pose in poses:
        for name, value in pose.items():
            a, b = result.get(name, as_pose(Pose())), as_pose(value)
            result[name] = Pose(a.turn + b.turn, a.move + b.move, a.scale * b.scale)
    return result


def mirror_pose(pose):
    """The same pose on the other side; names that end in L and R change places."""
    result = {}
    for name, value in pose.items():
        turn, move, scale = as_pose(value)
        other = name[:-1] + {"L": "R", "R": "L"}.get(name[-1], name[-1])
        result[other] = Pose((turn.x, -turn.y, -turn.z), (-move.x, move.y, move.z), scale)
    return result


class Clip:
    """Whole poses, keys of single nodes and functions of time, all laid on top of each other."""

    def __init__(self, name, length):
        self.name = name
        self.length = length
        self.marks = {}  # moments worth telling whoever uses the clip, by name
        self._poses = []
        self._keys = {}
        self._layers = []

    def pose(self, time, pose, ease="smooth"):
        """A whole pose, reached by `ease`; nodes that it leaves out are at rest."""
        self._poses.append((time, pose, ease))
        return self

    def key(self, node, time, turn=(0, 0, 0), move=(0, 0, 0), scale=1, ease="smooth"):
        """A key of one node alone."""
        self._keys.setdefault(node, []).append((time, {node: Pose(turn, move, scale)}, ease))
        return self

    def layer(self, pose_at):
        """Adds `pose_at(seconds)`."""
        self._layers.append(pose_at)
        return self

    def mark(self, name, time):
        self.marks[name] = time
        return self

    def key_times(self):
        return {key[0] for keys in (self._poses, *self._keys.values()) for key in keys}

    def sample(self, time):
        tracks = [_sample(keys, time) for keys in (self._poses, *self._keys.values()) if keys]
        return blend(*tracks, *(pose_at(time) for pose_at in self._layers))


def _sample(keys, time):
    keys = sorted(keys, key=lambda key: key[0])
    if time <= keys[0][0]:
        return keys[0][1]
    for (start, first, _), (end, second, ease) in zip(keys, keys[1:]):
        if time < end:
            amount = EASES[ease]((time - start) / (end - start))
            return {n: _between(first.get(n, Pose()), second.get(n, Pose()), amount) for n in {**first, **second}}
    return keys[-1][1]
