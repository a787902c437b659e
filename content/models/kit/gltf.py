"""Writes a model as binary glTF, whose x is the game's -x."""

import json
import struct

import numpy as np
from mathutils import Matrix

from .animation import Pose
from .colors import METAL

FRAMES_PER_SECOND = 30
KEY_TOLERANCE = 0.003
COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
ELEMENT_TYPES = {1: "SCALAR", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
VERTICES, INDICES = 34962, 34963
PATHS = ("translation", "rotation", "scale")
MIRROR = Matrix.Diagonal((-1, 1, 1, 1))


def _mirrored(position, turn, scale):
    return (-position.x, position.y, position.z), (turn.x, -turn.y, -turn.z, turn.w), tuple(scale)


def _needed_keys(times, values):
    """The indices of the keys without which straight lines would stray from the values."""
    def between(first, last):
        amounts = (times[first:last] - times[first]) / (times[last] - times[first])
        line = values[first] + np.outer(amounts, values[last] - values[first])
        errors = np.abs(line - values[first:last]).max(axis=1)
        worst = first + int(errors.argmax())
        return between(first, worst) + between(worst, last) if errors.max() > KEY_TOLERANCE else [first]
    return between(0, len(times) - 1) + [len(times) - 1]


class _Writer:
    def __init__(self, model):
        self.model = model
        self.data = bytearray()
        self.document = {"asset": {"version": "2.0", "generator": "Marrowvane model kit"}, "scene": 0}
        self.known_accessors = {}
        self.index_of = {name: i for i, name in enumerate(model.nodes)}
        self.joints = [name for name, node in model.nodes.items() if node.is_joint]
        self.materials = sorted({triangle.material for triangle in model.triangles})

    def append(self, kind, entry):
        self.document.setdefault(kind, []).append(entry)
        return len(self.document[kind]) - 1

    def accessor(self, values, dtype, target=None, normalized=False, bounded=False):
        array = np.array(values, dtype).reshape(len(values), -1)
        key = (array.tobytes(), array.shape, dtype, target, normalized, bounded)
        if key not in self.known_accessors:
            view = {"buffer": 0, "byteOffset": len(self.data), "byteLength": array.nbytes}
            if target:
                view["target"] = target
            self.data += array.tobytes() + bytes(-array.nbytes % 4)
            entry = {"bufferView": self.append("bufferViews", view), "componentType": COMPONENT_TYPES[dtype],
                     "count": len(array), "type": ELEMENT_TYPES[array.shape[1]]}
            if normalized:
                entry["normalized"] = True
            if bounded:
                entry.update(min=array.min(axis=0).tolist(), max=array.max(axis=0).tolist())
            self.known_accessors[key] = self.append("accessors", entry)
        return self.known_accessors[key]

    def primitive(self, triangles, material, space):
        vertices, indices = {}, []
        turn = space.to_3x3()
        for t in triangles:
            joint = self.joints.index(t.node.name) if t.node.is_joint else 0
            for i in (0, 2, 1):
                vertex = (tuple(round(c, 4) for c in space @ t.points[i]),
                          tuple(round(c, 4) for c in turn @ t.normals[i]),
                          tuple(round(c * 65535) for c in (*t.colors[i], 1)), (joint, 0, 0, 0))
                indices.append(vertices.setdefault(vertex, len(vertices)))
        points, normals, colors, joints = zip(*vertices)
        attributes = {"POSITION": self.accessor(points, "float32", VERTICES, bounded=True),
                      "NORMAL": self.accessor(normals, "float32", VERTICES),
                      "COLOR_0": self.accessor(colors, "uint16", VERTICES, normalized=True)}
        if triangles[0].node.is_joint:
            attributes["JOINTS_0"] = self.accessor(joints, "uint8", VERTICES)
            attributes["WEIGHTS_0"] = self.accessor([(255, 0, 0, 0)] * len(joints), "uint8", VERTICES, normalized=True)
        return {"attributes": attributes, "material": self.materials.index(material),
                "indices": self.accessor(indices, "uint16" if len(points) < 65535 else "uint32", INDICES)}

    def mesh(self, name, triangles, space):
        groups = {material: [t for t in triangles if t.material == material] for material in self.materials}
        primitives = [self.primitive(group, material, space) for material, group in groups.items() if group]
        return self.append("meshes", {"name": name, "primitives": primitives})

    def write_nodes(self):
        nodes = self.model.nodes
        for name, node in nodes.items():
            entry = {"name": name}
            for path, value, default in zip(PATHS, _mirrored(*node.local()), ([0, 0, 0], [0, 0, 0, 1], [1, 1, 1])):
                if (rounded := [round(c, 6) for c in value]) != default:
                    entry[path] = rounded
            if node.hidden:
                entry["extras"] = {"active": False}
            if children := [self.index_of[child.name] for child in nodes.values() if child.parent is node]:
                entry["children"] = children
            if triangles := [t for t in self.model.triangles if t.node is node and not node.is_joint]:
                entry["mesh"] = self.mesh(name, triangles, MIRROR @ node.rest.inverted())
            self.append("nodes", entry)
        roots = [self.index_of[name] for name, node in nodes.items() if not node.parent]
        if self.joints:
            binds = [np.array(MIRROR @ nodes[name].rest.inverted() @ MIRROR).T.flatten() for name in self.joints]
            skin = {"joints": [self.index_of[name] for name in self.joints],
                    "inverseBindMatrices": self.accessor(binds, "float32")}
            mesh = self.mesh("Skin", [t for t in self.model.triangles if t.node.is_joint], MIRROR)
            roots.append(self.append("nodes", {"name": "Skin", "mesh": mesh, "skin": self.append("skins", skin)}))
        self.append("scenes", {"name": self.model.name, "nodes": roots})

    def tracks(self, clip):
        """The clip's sample times, and its values by (node, path)."""
        frames = max(round(clip.length * FRAMES_PER_SECOND), 1)
        times = {clip.length * i / frames for i in range(frames + 1)} | clip.key_times()
        times = sorted({round(time, 4) for time in times if time <= clip.length + 1e-6})
        poses = [clip.sample(time) for time in times]
        if unknown := {name for pose in poses for name in pose} - set(self.model.nodes):
            raise ValueError(f"clip {clip.name} of {self.model.name} moves unknown nodes: {sorted(unknown)}")
        tracks = {}
        for name, node in self.model.nodes.items():
            samples = zip(*(_mirrored(*node.local(pose.get(name, Pose()))) for pose in poses))
            tracks.update({(name, path): np.array(values) for path, values in zip(PATHS, samples)})
            turns = tracks[name, "rotation"]
            for i in range(1, len(turns)):
                if turns[i] @ turns[i - 1] < 0:
                    turns[i] *= -1
        return np.array(times), tracks

    def write_clips(self):
        """Each clip sets whatever any clip moves, so that none inherits a pose from the one before."""
        sampled = {name: self.tracks(clip) for name, clip in self.model.clips.items()}
        moved = [(name, path) for name, node in self.model.nodes.items()
                 for path, rest in zip(PATHS, _mirrored(*node.local()))
                 if any(np.abs(tracks[name, path] - rest).max() > 1e-4 for _, tracks in sampled.values())]
        for clip_name, (times, tracks) in sampled.items():
            samplers, channels = [], []
            for name, path in moved:
                keys = _needed_keys(times, tracks[name, path])
                channels.append({"sampler": len(samplers), "target": {"node": self.index_of[name], "path": path}})
                samplers.append({"input": self.accessor(times[keys], "float32", bounded=True),
                                 "output": self.accessor(tracks[name, path][keys].round(5), "float32")})
            self.append("animations", {"name": clip_name, "samplers": samplers, "channels": channels})

    def write(self):
        for name in self.materials:
            finish = {"metallicFactor": 0.4, "roughnessFactor": 0.4} if name == METAL else {"metallicFactor": 0}
            self.append("materials", {"name": name, "pbrMetallicRoughness": finish})
        self.write_nodes()
        self.write_clips()
        self.append("buffers", {"byteLength": len(self.data)})
        text = json.dumps(self.document, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self.data), b"BIN") + self.data
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks


def encode(model):
    return _Writer(model).write()
