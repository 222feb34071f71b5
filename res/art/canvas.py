"""A true-colour drawing surface with anti-aliased shapes, for drawing the About picture."""

import math


def mix(a, b, t):
    """The colour a fraction t of the way from a to b."""
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def clamp(value, low=0.0, high=1.0):
    return max(low, min(high, value))


def _solid(colour):
    return colour if callable(colour) else (lambda x, y: colour)


class Canvas:
    """Pixels as (r, g, b) floats in 0..255; pixel (x, y) covers [x, x+1) x [y, y+1)."""

    SUBSAMPLES = 4  # per axis, for shapes without an exact coverage formula

    def __init__(self, width, height, colour=(0, 0, 0)):
        self.width, self.height = width, height
        self.pixels = [[colour] * width for _ in range(height)]

    def blend(self, x, y, colour, alpha):
        if 0 <= x < self.width and 0 <= y < self.height and alpha > 0:
            row = self.pixels[y]
            row[x] = mix(row[x], colour, min(alpha, 1.0))

    def pixels_in(self, x0, y0, x1, y1):
        """The (x, y) of every pixel that the box touches, clipped to the canvas."""
        for y in range(max(0, math.floor(y0)), min(self.height, math.ceil(y1))):
            for x in range(max(0, math.floor(x0)), min(self.width, math.ceil(x1))):
                yield x, y

    def gradient(self, colour_at):
        """Paints every pixel with colour_at(x, y), taken at the pixel's centre."""
        for y in range(self.height):
            self.pixels[y] = [colour_at(x + 0.5, y + 0.5) for x in range(self.width)]

    def fill_below(self, ridge, colour, alpha=1.0):
        """Fills everything below the curve y = ridge(x), from several curve samples per column."""
        paint = _solid(colour)
        n = self.SUBSAMPLES
        for x in range(self.width):
            tops = [ridge(x + (i + 0.5) / n) for i in range(n)]
            for y in range(max(0, int(min(tops))), self.height):
                cover = sum(clamp(y + 1 - top) for top in tops) / n
                self.blend(x, y, paint(x + 0.5, y + 0.5), cover * alpha)

    def fill_rect(self, x0, y0, x1, y1, colour, alpha=1.0):
        """Fills the rectangle [x0, x1) x [y0, y1) with exact edge coverage."""
        paint = _solid(colour)
        for x, y in self.pixels_in(x0, y0, x1, y1):
            cover = (min(y + 1, y1) - max(y, y0)) * (min(x + 1, x1) - max(x, x0))
            self.blend(x, y, paint(x + 0.5, y + 0.5), cover * alpha)

    def fill_shape(self, inside, box, colour, alpha=1.0):
        """Fills the points of box (x0, y0, x1, y1) where inside(x, y) holds, by subsampling."""
        paint = _solid(colour)
        n = self.SUBSAMPLES
        for x, y in self.pixels_in(*box):
            hits = sum(inside(x + (i + 0.5) / n, y + (j + 0.5) / n)
                       for j in range(n) for i in range(n))
            self.blend(x, y, paint(x + 0.5, y + 0.5), hits / (n * n) * alpha)

    def fill_polygon(self, points, colour, alpha=1.0):
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        self.fill_shape(lambda x, y: inside_polygon(points, x, y),
                        (min(xs), min(ys), max(xs), max(ys)), colour, alpha)

    def fill_circle(self, cx, cy, radius, colour, alpha=1.0):
        """A disc whose rim is smoothed over one pixel."""
        paint = _solid(colour)
        reach = radius + 1
        for x, y in self.pixels_in(cx - reach, cy - reach, cx + reach, cy + reach):
            distance = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            self.blend(x, y, paint(x + 0.5, y + 0.5), clamp(radius - distance + 0.5) * alpha)

    def stroke(self, points, width, colour, alpha=1.0):
        """A line along the points, `width` pixels wide, with round joints."""
        paint = _solid(colour)
        reach = width / 2 + 1
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        segments = list(zip(points, points[1:]))
        box = (min(xs) - reach, min(ys) - reach, max(xs) + reach, max(ys) + reach)
        for x, y in self.pixels_in(*box):
            distance = min(_segment_distance(x + 0.5, y + 0.5, a, b) for a, b in segments)
            self.blend(x, y, paint(x + 0.5, y + 0.5), clamp(width / 2 - distance + 0.5) * alpha)

    def glow(self, cx, cy, radius, colour, strength):
        """Lightens towards colour, strongest at the centre and fading out at radius."""
        for x, y in self.pixels_in(cx - radius, cy - radius, cx + radius, cy + radius):
            t = 1 - math.hypot(x + 0.5 - cx, y + 0.5 - cy) / radius
            if t > 0:
                self.blend(x, y, colour, strength * t * t)

    def rounded(self):
        """The pixels as (r, g, b) tuples of integers."""
        return [[tuple(int(clamp(c, 0, 255) + 0.5) for c in p) for p in row]
                for row in self.pixels]


def inside_polygon(points, x, y):
    """Even-odd rule: does the point lie inside the closed polygon?"""
    inside = False
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return inside


def _segment_distance(px, py, a, b):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else clamp(((px - ax) * dx + (py - ay) * dy) / length)
    return math.hypot(px - ax - t * dx, py - ay - t * dy)
