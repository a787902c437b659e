#!/usr/bin/env python3
"""Paints the textures beside this script. Each painter maps x, y in -1..1 to (grey, alpha) or (r, g, b, alpha)."""

import math
import random
import struct
import zlib
from pathlib import Path


def smoothstep(low, high, value):
    t = min(max((value - low) / (high - low), 0.0), 1.0)
    return t * t * (3 - 2 * t)


def falloff(distance, power):
    return max(1 - distance, 0.0) ** power


def tiling_noise(cells, seed):
    """Smooth noise in 0..1 that repeats over -1..1."""
    source = random.Random(seed)
    grid = [[source.random() for _ in range(cells)] for _ in range(cells)]

    def sample(x, y):
        (column, u), (row, v) = divmod((x + 1) / 2 * cells, 1), divmod((y + 1) / 2 * cells, 1)
        u, v = smoothstep(0, 1, u), smoothstep(0, 1, v)
        corners = ((0, 0, (1 - u) * (1 - v)), (1, 0, u * (1 - v)), (0, 1, (1 - u) * v), (1, 1, u * v))
        return sum(grid[(int(row) + j) % cells][(int(column) + i) % cells] * weight for i, j, weight in corners)

    return sample


def spark(x, y):
    r = math.hypot(x, y)
    return 1, smoothstep(0.5, 0.2, r) + 0.8 * falloff(r, 1.5)


def glow(x, y):
    return 1, smoothstep(1, 0, math.hypot(x, y)) ** 1.6


FLASH_RAYS = [1.0, 0.6, 0.86, 0.55, 0.97, 0.68, 0.8, 0.52, 0.92]


def flash(x, y):
    r = math.hypot(x, y)
    ray, within = divmod((math.atan2(y, x) / math.tau + 0.5) * len(FLASH_RAYS), 1)
    reach = 0.36 + (FLASH_RAYS[int(ray) % len(FLASH_RAYS)] - 0.36) * (1 - abs(within * 2 - 1)) ** 1.6
    return 1, smoothstep(reach, reach * 0.55, r) + 0.6 * falloff(r, 2)


def star(x, y):
    return 1, smoothstep(1, 0.6, abs(x) ** 0.55 + abs(y) ** 0.55) + 0.5 * falloff(math.hypot(x, y), 3)


def ring(x, y):
    r = math.hypot(x, y)
    return 1, smoothstep(0.97, 0.88, r) * smoothstep(0.45, 0.92, r) ** 2.5


SMOKE_LOBES = [(0.0, 0.36, 0.52), (-0.42, 0.14, 0.48), (0.44, 0.16, 0.46), (0.24, -0.36, 0.5), (-0.27, -0.33, 0.46),
               (0.0, -0.02, 0.55)]


def smoke(x, y):
    grey, alpha = 0.92, 0.0
    for cx, cy, radius in SMOKE_LOBES:
        cover = smoothstep(1.05, 0.55, math.hypot(x - cx, y - cy) / radius)
        lobe = 0.84 + 0.16 * smoothstep(0.8, -0.7, (y - cy + 0.4 * (x - cx)) / radius)
        grey += (lobe - grey) * cover
        alpha += (1 - alpha) * cover
    return grey, alpha


def dot(x, y):
    return 1, smoothstep(0.92, 0.76, math.hypot(x, y))


def beam(_, y):
    return 1, smoothstep(0.35, 0.1, abs(y)) + 0.7 * falloff(abs(y), 1.6)


CLOUD_OCTAVES = [(tiling_noise(5 << octave, octave + 3), 0.53 / 2**octave) for octave in range(4)]


def clouds(x, y):
    density = sum(noise(x, y) * weight for noise, weight in CLOUD_OCTAVES)
    return 1 - 0.05 * smoothstep(0.6, 0.8, density), smoothstep(0.55, 0.65, density)


def weave(x, y):
    """Hexagonal cells with bright seams, repeating over -1..1: the shield's pattern."""
    cells = 4
    u, v = (x + 1) / 2 * cells, (y + 1) / 2 * cells * 2 / math.sqrt(3)
    best, second = 9.0, 9.0
    for row in range(-1, int(v) + 3):
        for column in range(-1, cells + 2):
            cx, cy = column + (0.5 if row % 2 else 0), row
            d = math.hypot(u - cx, (v - cy) * math.sqrt(3) / 2)
            if d < best:
                best, second = d, best
            elif d < second:
                second = d
    seam = smoothstep(0.12, 0.0, second - best)
    return 1, 0.25 + 0.75 * seam


def write_png(name, size, paint):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    rows = bytearray()
    for row in range(size):
        rows.append(0)
        for column in range(size):
            pixel = paint((column + 0.5) / size * 2 - 1, (row + 0.5) / size * 2 - 1)
            rows.extend(round(min(max(channel, 0), 1) * 255) for channel in pixel)
    color_type = 4 if len(pixel) == 2 else 6
    header = struct.pack(">IIBBBBB", size, size, 8, color_type, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    file = Path(__file__).parent / f"{name}.png"
    file.parent.mkdir(exist_ok=True)
    file.write_bytes(png)


if __name__ == "__main__":
    for painter, side in ((spark, 32), (glow, 64), (flash, 128), (star, 64), (ring, 128), (smoke, 96), (dot, 32),
                          (beam, 32)):
        write_png(f"Particles/{painter.__name__.capitalize()}", side, painter)
    write_png("Sky/Clouds", 256, clouds)
    write_png("Effects/ShieldWeave", 128, weave)
    # Gloves have no texture coordinates: their texture is a dye.
    write_png("ScenesTextures/EmberGlove", 4, lambda x, y: (1, 0.42, 0.3, 1))
