"""Flat-shaded solids as SVG, seen from above and in front. x runs right, d away from the viewer and h up."""
import math

DEPTH, RISE = 0.56, 0.88
VIEW = (0, -RISE, DEPTH)
SUN = (-0.62, -0.3, 0.72)


def mix(a, b, share):
    channels = (round(int(a[i:i + 2], 16) * (1 - share) + int(b[i:i + 2], 16) * share) for i in (1, 3, 5))
    return "#" + "".join(f"{channel:02x}" for channel in channels)


def dot(a, b):
    return sum(p * q for p, q in zip(a, b))


def coordinates(points):
    return " ".join(f"{x:.0f},{y:.0f}" for x, y in points)


def polygon(points, color):
    """Its group strokes it in the same colour, which closes the hairlines between neighbours."""
    return f'<path d="M{coordinates(points)}z" fill="{color}" stroke="{color}"/>'


def project(point):
    return point[0], -point[1] * DEPTH - point[2] * RISE


def normal(face):
    total = [0, 0, 0]
    for a, b in zip(face, face[1:] + face[:1]):
        for axis in range(3):
            u, v = (axis + 1) % 3, (axis + 2) % 3
            total[axis] += (a[u] - b[u]) * (a[v] + b[v])
    length = math.hypot(*total) or 1
    return [part / length for part in total]


def hull(points):
    def half(ordered):
        chain = []
        for x, y in ordered:
            while len(chain) > 1:
                (ax, ay), (bx, by) = chain[-2:]
                if (bx - ax) * (y - ay) > (by - ay) * (x - ax):
                    break
                chain.pop()
            chain.append((x, y))
        return chain[:-1]

    return half(sorted(points)) + half(sorted(points, reverse=True))


class Prop:
    """Parts are painted in the order in which they are added: the far and the low ones first."""

    def __init__(self, light, shade, yaw=0):
        self.light, self.shade, self.yaw = light, shade, math.radians(yaw)
        self.shapes, self.shadows = [], []
        self.height = self.radius = 0

    def turned(self, point):
        x, d, h = point
        return x * math.cos(self.yaw) - d * math.sin(self.yaw), x * math.sin(self.yaw) + d * math.cos(self.yaw), h

    def solid(self, faces, color, glows=False):
        faces = [[self.turned(point) for point in face] for face in faces]
        for face in faces:
            facing = normal(face)
            if dot(facing, VIEW) <= 0:
                continue
            sun = dot(facing, SUN) - 0.5
            lit = mix(color, self.light, sun * 0.55) if sun > 0 else mix(color, self.shade, min(-sun * 0.58, 0.62))
            self.shapes.append(polygon(map(project, face), color if glows else lit))
        points = [point for face in faces for point in face]
        self.height = max(self.height, *(-project(point)[1] for point in points))
        self.radius = max(self.radius, *(abs(x) for x, _, _ in points))
        if not glows:
            self.shadows.append(hull([project((x + h * 0.6, d + h * 0.2, 0)) for x, d, h in points]))
        return self

    def stack(self, rings, color, glows=False):
        faces = []
        for low, high in zip(rings, rings[1:]):
            faces += [[low[i - 1], low[i], high[i], high[i - 1]] for i in range(len(low))]
        return self.solid(faces + [rings[-1]], color, glows)

    def lathe(self, color, profile, at=(0, 0, 0), sides=6, rough=None, glows=False):
        """`profile` lists (radius, height) or (radius, height, shift along x). `rough` is a source of chance."""
        spokes = [(math.tau * (i + 0.3) / sides, rough.uniform(0.8, 1.15) if rough else 1) for i in range(sides)]
        rings = [[(at[0] + sum(shift) + radius * reach * math.cos(angle), at[1] + radius * reach * math.sin(angle),
                   at[2] + h) for angle, reach in spokes] for radius, h, *shift in profile]
        return self.stack(rings, color, glows)

    def box(self, color, width, depth, height, at=(0, 0, 0), top=(1, 1), glows=False):
        """`top` scales the upper face: (0, 0) makes a pyramid and (0, 1) a gable."""
        corners = [(-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5)]
        rings = [[(at[0] + x * width * sx, at[1] + d * depth * sd, at[2] + h) for x, d in corners]
                 for (sx, sd), h in (((1, 1), 0), (top, height))]
        return self.stack(rings, color, glows)

    def flat(self, color, outline, at=(0, 0, 0)):
        """An unlit, upright shape of (x, h) points."""
        points = [project(self.turned((at[0] + x, at[1], at[2] + h))) for x, h in outline]
        self.shapes.append(polygon(points, color))
        return self

    def arch(self, color, width, height, at):
        half, spring = width / 2, height - width * 0.7
        return self.flat(color, [(-half, 0), (half, 0), (half, spring), (0, height), (-half, spring)], at)

    def glow(self, color, radius, at):
        x, y = project(self.turned(at))
        self.shapes += [f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{radius * step / 6:.0f}" fill="{color}" opacity=".06"/>'
                        for step in range(2, 7)]
        return self

    def svg(self):
        shadow = "".join(f"M{coordinates(outline)}z" for outline in self.shadows if outline)
        return f'<path d="{shadow}" fill="{self.shade}" opacity=".3"/>' + "".join(self.shapes)
