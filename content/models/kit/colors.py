"""Colours are linear (r, g, b) tuples; wherever one is wanted, "#rrggbb" in sRGB will do."""

LIT = "Lit"  # matte
METAL = "Metal"  # lit, with a highlight
GLOW = "Glow"  # unlit, full colour
BAKED = "Baked"  # unlit but fogged: the light is in the colours


def rgb(color):
    if not isinstance(color, str):
        return tuple(color)
    channels = [int(color[i:i + 2], 16) / 255 for i in (1, 3, 5)]
    return tuple(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels)


def mix(first, second, amount):
    amount = min(max(amount, 0), 1)
    return tuple(a + (b - a) * amount for a, b in zip(rgb(first), rgb(second)))


def shade(color, factor):
    return tuple(min(c * factor, 1) for c in rgb(color))
