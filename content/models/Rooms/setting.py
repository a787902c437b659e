"""What a setting gives to the layouts: colours, light and props."""

import math
import random
from typing import NamedTuple

from kit import GLOW, Daylight, Shape, box, lathe, polygon, shade, sphere

from Rooms import masonry
from Rooms.parts import rock


class Palette(NamedTuple):
    stone: str
    pale_stone: str
    dark_stone: str
    paving: str
    joint: str
    ground: str
    accent: str
    dark_accent: str
    trim: str
    cloth: str
    door: str
    fire: str
    exit_glow: str
    water: str
    rift: str  # the light in the cracks of the boss's floor
    rift_core: str


class Mood(NamedTuple):
    """The light that is baked, and the sky and fog that it was chosen to go with."""
    daylight: Daylight
    zenith: str
    fog: tuple  # (colour, start, end)
    cloud: str = None


class Setting:
    """A subclass sets the four attributes, and makes the architecture and the props.

    Architecture: floor(seed, runner), inlay(radius, heart), wall(length, height_at, seed, brick) and
    doorway(width, height, ruined), placed as their namesakes in masonry.py are.

    Props, each standing on the origin and facing -z: column(height), broken_column(height, seed), guardian(),
    brazier(), emblem(), spire(height), arch(height, reach), tree(seed), shrub(seed), litter(seed), tomb(), barricade(),
    trophy(burning), monument(), mountain(width, height, seed). Keep each near the size of its layout's collider.
    """
    name: str
    palette: Palette
    day: Mood
    dusk: Mood

    def dress(self, room, name):
        """Adds to the laid-out room of that name what only this setting has. None of it stops a shot."""

    def arena(self, radius):
        """The inlay on which the boss stands."""
        return self.inlay(radius, self.palette.door)

    def patch(self, width, depth, seed):
        """Something flat that has spread over the floor."""
        return masonry.drift(self.palette.ground, width, depth, 0.13, seed)

    def banner(self, length):
        """Hangs down from the origin."""
        cloth = Shape()
        for left, right, depths, ends in ((-1.8, -0.6, (0, -0.3), (1, 0.86)), (-0.6, 0.6, (-0.3, -0.3), (0.86, 0.8)),
                                          (0.6, 1.8, (-0.3, 0), (0.8, 0.96))):
            cloth += polygon([(left, -length * ends[0], depths[0]), (left, 0, depths[0]), (right, 0, depths[1]),
                              (right, -length * ends[1], depths[1])])
        shape = cloth.two_sided().gradient(shade(self.palette.cloth, 0.7), self.palette.cloth)
        sun = polygon([(math.sin(i * math.tau / 8) * r, math.cos(i * math.tau / 8) * r * 1.4, -0.4)
                       for i, r in enumerate((1.35, 0.5) * 4)])
        return shape + (sun.at(0, -length * 0.36, 0) + box(4.6, 0.5, 0.9)).paint(self.palette.trim)

    def rubble(self, seed):
        palette = self.palette
        return (rock((4.5, 3, 3.2), seed).paint(palette.stone) +
                rock((2.6, 1.8, 2), seed + 1).at(3, 0, -1.6).paint(palette.pale_stone) +
                rock((1.6, 1.1, 1.4), seed + 2).at(-2.6, 0, -1.8).paint(palette.accent))

    def hoard(self, radius, seed):
        dice, height = random.Random(seed), radius * 0.8
        heap = lathe([(radius, 0), (radius * 0.62, height * 0.36), (radius * 0.3, height * 0.8), (0, height)], 9,
                     caps=False)
        shape = heap.jittered((0.5, 0.25, 0.5), seed).gradient("#f09a18", "#ffd84a").mottled(0.16, seed)
        for index in range(14):
            out, angle = dice.uniform(0.2, 0.95), dice.uniform(1.6, 4.7)
            at = (math.sin(angle) * radius * out, height * (1 - out) * 1.03 + 0.45, math.cos(angle) * radius * out)
            if index % 5 == 0:
                gem = sphere((0.6, 0.85, 0.6), 4, 2).paint(dice.choice(("#ff3d5a", "#3fe0cc", "#8a7dff")), GLOW)
                shape += gem.mottled(0.45, index).at(at)
            else:
                coin = polygon([(math.sin(i * math.tau / 5) * 0.45, math.cos(i * math.tau / 5) * 0.45, 0)
                                for i in range(5)])
                shape += coin.turned(x=dice.uniform(20, 60), y=dice.uniform(-40, 40)).at(at).paint("#ffe680", GLOW)
        return shape
