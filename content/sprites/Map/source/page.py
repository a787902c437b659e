"""One page of the map: its ground, its road and what stands beside it. x counts from the middle and y from the bottom."""
import math
import random

from facets import Prop, coordinates, mix, polygon

WIDTH, HEIGHT = 1080, 2160


def on_page(points):
    return [(x + WIDTH / 2, HEIGHT - y) for x, y in points]


def spline(points, steps=10):
    padded = [points[0], *points, points[-1]]
    return [tuple(b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                  for a, b, c, d in zip(*padded[i:i + 4]))
            for i in range(len(points) - 1) for t in (step / steps for step in range(steps))] + [points[-1]]


class Page:
    def __init__(self, name, stages, ground, light, shade, cliff, gap=None):
        """It begins with a cliff with stairs, or with a gap of that colour, which the bridge spans."""
        self.name, self.stages = name, stages
        self.ground, self.light, self.shade = ground, light, shade
        self.cliff, self.gap = cliff, gap
        self.brink = 270 if gap else 130
        self.chance = random.Random(name)
        self.route = spline([(0, -40), (0, self.brink), *stages, (0, HEIGHT - 50), (0, HEIGHT + 40)])
        self.layers, self.props, self.placed, self.haze = [], [], [], []
        # Circles on which nothing more may stand, and those that nothing may hide.
        self.taken = []
        self.clear = [(x, y, 44) for x, y in self.route] + [(x, y + 10, 104) for x, y in stages]
        self.lay_ground()

    def fill(self, points, color):
        self.layers.append(polygon(on_page(points), color))

    def stroke(self, points, color, width, more=""):
        self.layers.append(f'<path d="M{coordinates(on_page(points))}" fill="none" stroke="{color}" stroke-width="{width}" {more}/>')

    def lay_ground(self):
        def jitter():
            return self.chance.uniform(-34, 34)

        self.fill([(-540, 0), (540, 0), (540, HEIGHT), (-540, HEIGHT)], self.ground)
        grid = [[(x + jitter(), y + jitter()) for x in range(-600, 601, 120)] for y in range(0, HEIGHT - 50, 95)]
        for low, high in zip(grid, grid[1:]):
            for i in range(len(low) - 1):
                for face in ([low[i], low[i + 1], high[i]], [low[i + 1], high[i + 1], high[i]]):
                    x, y = face[0]
                    # The relief dies away towards the top, where the next page goes on in the plain colour.
                    slope = (math.sin(x / 170 + y / 130) * 0.07 + self.chance.uniform(-0.04, 0.04)) * min((HEIGHT - y) / 500, 1)
                    self.fill(face, mix(self.ground, self.light if slope > 0 else self.shade, abs(slope)))

    def ragged(self, y, amount=20):
        return [(x, y + (self.chance.uniform(-amount, amount) if abs(x) > 70 else 0)) for x in range(-540, 541, 60)]

    def wall(self, edge, drop, color):
        for (ax, ay), (bx, by) in zip(edge, edge[1:]):
            tone = mix(color, self.shade, min(max(0.25 + (by - ay) / 90, 0), 0.6))
            self.fill([(ax, ay), (bx, by), (bx, by - drop), (ax, ay - drop)], tone)
            self.fill([(ax, ay - drop), (bx, by - drop * 0.45), (bx, by - drop)], mix(tone, self.shade, 0.18))
        self.stroke(edge, mix(self.ground, self.light, 0.35), 7)

    def border(self, below):
        """The step up from the page below."""
        edge = self.ragged(self.brink)
        self.fill([(-540, -2), *edge, (540, -2)], self.gap or below.ground)
        self.wall(edge, 84, self.cliff)
        if self.gap:
            self.fill([(-540, -2), *self.ragged(40), (540, -2)], below.ground)
        self.stroke([(0, -60), (0, 10)], below.road_edge, 78)
        self.stroke([(0, -60), (0, 10)], below.road_color, 62)
        if not self.gap:
            for y in range(132, 40, -20):
                self.fill([(-56, y), (56, y), (56, y - 20), (-56, y - 20)], mix(self.road_color, self.shade, 0.4))
                self.fill([(-56, y), (56, y), (56, y - 10), (-56, y - 10)], mix(self.road_color, self.light, 0.2))

    def blob(self, x, y, width, height):
        reaches = [self.chance.uniform(0.84, 1.1) for _ in range(14)]
        return lambda scale, lift=0: [(x + width * scale * reach * math.cos(i * math.tau / 14),
                                       y + lift + height * scale * reach * math.sin(i * math.tau / 14))
                                      for i, reach in enumerate(reaches)]

    def pool(self, x, y, width, height, bank, water, glint):
        outline = self.blob(x, y, width, height)
        self.fill(outline(1.18), mix(self.ground, bank, 0.45))
        self.fill(outline(1), mix(bank, self.shade, 0.4))
        self.fill(outline(0.95, -8), water)
        self.fill(outline(0.62, -12), mix(water, glint, 0.3))
        for _ in range(6):
            gx, gy = x + self.chance.uniform(-0.55, 0.35) * width, y + self.chance.uniform(-0.55, 0.4) * height
            self.stroke([(gx, gy), (gx + self.chance.uniform(14, 38), gy)], glint, 5)
        self.taken += [(x + share * (width - height), y, height) for share in (-1, 0, 1)]

    def cracks(self, color, count):
        for _ in range(count):
            points = [(self.chance.uniform(-540, 420), self.chance.uniform(220, HEIGHT - 200))]
            for _ in range(4):
                points.append((points[-1][0] + self.chance.uniform(16, 44), points[-1][1] + self.chance.uniform(-26, 26)))
            self.stroke(points, color, 16, 'opacity=".16"')
            self.stroke(points, color, 4)

    def road(self, color):
        self.road_color, self.road_edge = color, mix(self.ground, self.shade, 0.28)
        self.stroke(self.route, self.road_edge, 78)
        self.stroke(self.route, color, 62)
        for x, y in self.route[12:-12]:
            stone = self.blob(x + self.chance.uniform(-14, 14), y + self.chance.uniform(-10, 10), 12, 8)
            self.fill(stone(1)[::3], mix(color, self.chance.choice((self.light, self.shade)), 0.14))

    def mist(self, color, count):
        for _ in range(count):
            x, y = self.chance.uniform(0, WIDTH), self.chance.uniform(160, HEIGHT - 240)
            self.haze += [f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{60 * step}" ry="{13 * step}" fill="{color}" opacity=".035"/>'
                          for step in range(2, 6)]

    def specks(self, color, count):
        for _ in range(count):
            x, y = self.chance.uniform(0, WIDTH), self.chance.uniform(20, HEIGHT - 160)
            self.haze.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{self.chance.uniform(2, 4):.1f}" fill="{color}" '
                             f'stroke="{color}" stroke-width="9" stroke-opacity=".2"/>')

    def prop(self, yaw=0):
        self.props.append(Prop(self.light, self.shade, yaw))
        return self.props[-1]

    def put(self, prop, x, y, scale=1):
        self.placed.append((y, x, scale, self.props.index(prop)))
        self.taken.append((x, y, prop.radius * scale * 0.8))
        if prop.height * scale > 230:
            self.clear.append((x, y + prop.height * scale * 0.25, prop.radius * scale * 0.7))

    def scatter(self, prop, count, scales=(0.8, 1.15)):
        """Puts up to so many where they hide neither the road nor a landmark."""
        for _ in range(count * 60):
            x, y, scale = self.chance.uniform(-550, 550), self.chance.uniform(self.brink + 44, HEIGHT), self.chance.uniform(*scales)
            radius, height = prop.radius * scale * 0.75, prop.height * scale
            if count == 0 or y + height > HEIGHT - 8:
                continue
            if any(math.hypot(x - cx, y - cy) < reach + radius * 0.7 for cx, cy, reach in self.taken):
                continue
            if any(math.hypot(x - cx, y + lift - cy) < reach + radius for cx, cy, reach in self.clear for lift in (0, height * 0.7)):
                continue
            self.put(prop, x, y, scale)
            count -= 1

    def svg(self):
        symbols = [f'<g id="p{index}">{prop.svg()}</g>' for index, prop in enumerate(self.props)]
        uses = [f'<use href="#p{index}" transform="translate({x + WIDTH / 2:.0f} {HEIGHT - y:.0f}) scale({scale:.2f})"/>'
                for y, x, scale, index in sorted(self.placed, reverse=True)]
        return "\n".join([f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
                          f'viewBox="0 0 {WIDTH} {HEIGHT}" stroke-linejoin="round" stroke-linecap="round">',
                          "<defs>", *symbols, "</defs>", "".join(self.layers), *uses, "".join(self.haze), "</svg>\n"])
