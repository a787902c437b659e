"""The parts from which every model is made; README.md beside this file is the guide."""

from mathutils import Vector

from .animation import Pose, blend, mirror_pose
from .baking import bake_occlusion
from .colors import BAKED, GLOW, LIT, METAL, mix, rgb, shade
from .lighting import Daylight, Lamp, Lighting
from .model import Model, View, model
from .shapes import (Shape, box, cone, cylinder, decal, extrude, grid, hull, lathe, limb, loft, oval, polygon, ring,
                     sphere, spline, tube)
