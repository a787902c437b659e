"""Quick pictures of models from a small rasteriser that shades roughly as the game does."""

import math
import struct
import zlib

import numpy as np
from mathutils import Vector

from .colors import BAKED, GLOW, METAL, rgb
from .model import View

BACKDROP = "#b39468"
TO_SUN = np.array(Vector((-0.45, 0.7, -0.55)).normalized())
SUN, SKY, GROUND = np.array((0.85, 0.76, 0.62)), np.array((0.42, 0.45, 0.56)), np.array((0.32, 0.26, 0.23))
NEAR = 0.05
OVERSAMPLING = 2


def _shown(model):
    return [t for t in model.triangles if t.node.is_shown()]


def _posed(model, view):
    """Points and normals as [triangle, corner, axis]."""
    shown = _shown(model)
    matrices = model.posed(model.clips[view.clip].sample(view.time) if view.clip else {})
    moves = {name: np.array(matrices[name] @ node.rest.inverted()) for name, node in model.nodes.items()}
    move = np.array([moves[t.node.name] for t in shown])
    points, normals = (np.einsum("tij,tcj->tci", move[:, :3, :3], np.array(vectors)) for vectors in (
        [[p[:] for p in t.points] for t in shown], [[n[:] for n in t.normals] for t in shown]))
    return points + move[:, None, :3, 3], normals / (np.linalg.norm(normals, axis=2, keepdims=True) + 1e-12)


def _shaded(model, view, points, normals):
    colors = np.array([t.colors for t in _shown(model)])
    materials = np.array([t.material for t in _shown(model)])[:, None, None]
    light = GROUND + (SKY - GROUND) * (normals[..., 1:2] + 1) / 2 + SUN * np.maximum(normals @ TO_SUN, 0)[..., None]
    to_eye = np.array(view.eye) - points
    distance = np.linalg.norm(to_eye, axis=2, keepdims=True)
    halfway = to_eye / distance + TO_SUN
    gloss = np.maximum((normals * halfway).sum(axis=2) / np.linalg.norm(halfway, axis=2), 0)[..., None] ** 24
    colors = np.where(np.isin(materials, (GLOW, BAKED)), colors, colors * light + (materials == METAL) * gloss * 0.3)
    if view.fog:
        color, start, end = view.fog
        colors += (rgb(color) - colors) * np.clip((distance - start) / (end - start), 0, 1) * (materials != GLOW)
    return colors


def _in_front(corners):
    """Cuts a triangle of (x, y, z, r, g, b) rows at the near plane."""
    if corners[:, 2].min() >= NEAR:
        return [corners]
    kept = []
    for a, b in zip(corners, np.roll(corners, -1, axis=0)):
        if a[2] >= NEAR:
            kept.append(a)
        if (a[2] >= NEAR) != (b[2] >= NEAR):
            kept.append(a + (b - a) * (NEAR - a[2]) / (b[2] - a[2]))
    return [np.array((kept[0], b, c)) for b, c in zip(kept[1:], kept[2:])]


def _fill(image, nearness, corners, focal):
    height, width = nearness.shape
    inverse = 1 / corners[:, 2]
    x, y = width / 2 + corners[:, 0] * inverse * focal, height / 2 - corners[:, 1] * inverse * focal
    area = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0])
    left, right = max(int(x.min()), 0), min(int(x.max()) + 1, width)
    top, bottom = max(int(y.min()), 0), min(int(y.max()) + 1, height)
    if area <= 1e-9 or left >= right or top >= bottom:
        return
    px, py = np.arange(left, right) + 0.5, np.arange(top, bottom)[:, None] + 0.5
    weights = np.stack([(x[j] - px) * (y[k] - py) - (x[k] - px) * (y[j] - py) for j, k in ((1, 2), (2, 0), (0, 1))], 2)
    near = weights @ inverse / area
    seen = (weights >= 0).all(axis=2) & (near > nearness[top:bottom, left:right])
    nearness[top:bottom, left:right][seen] = near[seen]
    image[top:bottom, left:right][seen] = (weights[seen] * inverse / area / near[seen][:, None]) @ corners[:, 3:]


def render(model, view, backdrop=BACKDROP):
    """Linear colours as [row, column, channel]."""
    points, normals = _posed(model, view)
    colors = _shaded(model, view, points, normals)
    forward = (Vector(view.target) - Vector(view.eye)).normalized()
    right = Vector((0, 1, 0)).cross(forward).normalized()
    facing = (np.cross(points[:, 1] - points[:, 0], points[:, 2] - points[:, 0]) * (view.eye - points[:, 0])).sum(1) > 0
    points = (points - view.eye) @ np.array((right, forward.cross(right), forward)).T

    width, height = (side * OVERSAMPLING for side in view.size)
    image = np.full((height, width, 3), rgb(view.fog[0] if view.fog else backdrop), np.float32)
    nearness = np.zeros((height, width), np.float32)
    focal = height / 2 / math.tan(math.radians(view.fov) / 2)
    for triangle in np.concatenate((points, colors), axis=2)[facing]:
        for corners in _in_front(triangle):
            _fill(image, nearness, corners, focal)
    return image.clip(0, 1).reshape(view.size[1], OVERSAMPLING, view.size[0], OVERSAMPLING, 3).mean(axis=(1, 3))


def cutout(model, view):
    """As `render`, with a fourth channel that tells how much of each pixel the model covers."""
    on_black, on_white = (render(model, view, backdrop) for backdrop in ("#000000", "#ffffff"))
    cover = (1 - (on_white - on_black)[..., :1]).clip(0, 1)
    return np.concatenate(((on_black / np.maximum(cover, 0.01)).clip(0, 1), cover), axis=2)


def framing(model, yaw, pitch=10, size=(360, 420), margin=1.08, clip=None):
    """A view of the whole model; yaw 0 looks at it from -z."""
    points = _posed(model, View(None, None, clip=clip))[0].reshape(-1, 3)
    low, high = points.min(axis=0), points.max(axis=0)
    center, extent = (low + high) / 2, high - low
    half = max(extent[1], max(extent[0], extent[2]) * size[1] / size[0]) / 2
    distance = half * margin / math.tan(math.radians(10)) + max(extent[0], extent[2]) / 3
    yaw, pitch = math.radians(yaw), math.radians(pitch)
    away = np.array((math.sin(yaw) * math.cos(pitch), math.sin(pitch), -math.cos(yaw) * math.cos(pitch)))
    return View(tuple(center + away * distance), tuple(center), 20, size, clip)


def sheet(rows, backdrop=BACKDROP):
    """Lays out rows of pictures."""
    width = max(sum(picture.shape[1] for picture in row) for row in rows)
    strips = []
    for row in rows:
        strip, left = np.full((max(picture.shape[0] for picture in row), width, 3), rgb(backdrop)), 0
        for picture in row:
            strip[:picture.shape[0], left:left + picture.shape[1]] = picture
            left += picture.shape[1]
        strips.append(strip)
    return np.concatenate(strips)


def overview(model):
    views = model.views or [framing(model, yaw) for yaw in (0, 35, 90, 200)]
    return sheet([[render(model, view) for view in views[i:i + 4]] for i in range(0, len(views), 4)])


def film(model, frames=7):
    """A row for each clip."""
    view = model.views[0] if model.views else framing(model, 10, size=(200, 200), margin=1.45)
    view = view._replace(size=(200, 200 * view.size[1] // view.size[0]))
    return sheet([[render(model, view._replace(clip=name, time=clip.length * i / (frames - 1))) for i in range(frames)]
                  for name, clip in model.clips.items()])


def contact_sheet(models, columns=9):
    """The tallest first."""
    models = sorted(models, key=lambda model: -max(point.y for t in _shown(model) for point in t.points))
    pictures = [render(model, framing(model, 20, size=(250, 290))) for model in models]
    return sheet([pictures[i:i + columns] for i in range(0, len(pictures), columns)])


def save_png(image, path):
    encoded = np.where(image <= 0.0031308, image * 12.92, 1.055 * image ** (1 / 2.4) - 0.055)
    encoded[..., 3:] = image[..., 3:]
    rows = b"".join(b"\0" + row.tobytes() for row in (encoded * 255).round().astype(np.uint8))
    header = struct.pack(">IIBBBBB", image.shape[1], image.shape[0], 8, 6 if image.shape[2] == 4 else 2, 0, 0, 0)
    chunks = (b"IHDR" + header, b"IDAT" + zlib.compress(rows), b"IEND")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + b"".join(
        struct.pack(">I", len(chunk) - 4) + chunk + struct.pack(">I", zlib.crc32(chunk)) for chunk in chunks))
