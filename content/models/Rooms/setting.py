"""What a setting gives to the layouts: colours, light and props."""

from typing import NamedTuple

from kit import Daylight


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


class Mood(NamedTuple):
    """The light that is baked, and the sky and fog that it was chosen to go with."""
    daylight: Daylight
    zenith: str
    fog: tuple  # (colour, start, end)
    cloud: str


class Setting:
    """A subclass sets the four attributes and makes the props. Each stands on the origin and faces -z.

    column(height), broken_column(height, seed), guardian(), brazier(), banner(length), emblem(), spire(height),
    arch(height, reach), tree(seed), shrub(seed), rubble(seed), litter(seed), tomb(), hoard(radius, seed), barricade(),
    trophy(burning), monument(), mountain(width, height, seed)
    """
    name: str
    palette: Palette
    day: Mood
    dusk: Mood
