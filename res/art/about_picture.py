"""Draws the About box's picture: a castle on a hill at dusk, reduced to 256 colours.

The About box shows the picture centred at its own size inside a frame of about
190 x 118 pixels, so nothing that matters lies within 5 pixels of its edges.
"""

import math

from canvas import Canvas, clamp, mix
from quantise import map_to_palette, median_cut

SIZE = (200, 125)
DITHER = 0.6  # strength of the ordered pattern that hides steps in the sky

# Dusk sky from the zenith down to the horizon: (height, colour).
SKY = [(0, (18, 22, 58)), (38, (58, 46, 104)), (62, (150, 78, 110)),
       (80, (238, 136, 82)), (96, (255, 200, 120))]
SUN = (60.0, 81.0, 9.0)
SUN_COLOUR = (255, 236, 170)
CASTLE = (44, 34, 60)
CASTLE_LIT = (214, 120, 84)  # the sunset on the castle's west faces
ROOF = (54, 30, 44)
WINDOW = (255, 206, 110)
GATE = (20, 14, 20)
FLAG = (200, 40, 40)
FLAG_POLE = (30, 24, 36)
ROAD = (122, 86, 80)
BIRD = (40, 26, 50)
STAR = (255, 244, 214)
HILL = (30, 26, 42)
GROUND = (16, 16, 24)
TREE = (10, 12, 18)


def sky_colour(x, y):
    """The sky's gradient, warmer towards the sun."""
    for (y0, c0), (y1, c1) in zip(SKY, SKY[1:]):
        if y <= y1:
            colour = mix(c0, c1, clamp((y - y0) / (y1 - y0)))
            break
    else:
        colour = SKY[-1][1]
    near_sun = clamp(1 - math.hypot(x - SUN[0], (y - SUN[1]) * 1.6) / 90)
    return mix(colour, (255, 170, 110), 0.35 * near_sun * near_sun)


def hash01(*values):
    """A fixed pseudo-random number in [0, 1) for the given integers."""
    h = 2166136261
    for v in values:
        h = ((h ^ (v & 0xFFFFFFFF)) * 16777619) & 0xFFFFFFFF
    h ^= h >> 15
    h = (h * 2246822519) & 0xFFFFFFFF
    h ^= h >> 13
    return h / 2 ** 32


def textured(colour, x, y):
    """The colour made a little lighter or darker per pixel, for grass and rock."""
    return tuple(c * (0.92 + 0.16 * hash01(int(x), int(y), 7)) for c in colour)


def draw_sky(canvas):
    """The gradient with stars in its dark upper part; a few of them bright enough to twinkle."""
    canvas.gradient(sky_colour)
    for i in range(40):
        x, y = int(hash01(i, 1) * SIZE[0]), int(hash01(i, 2) * 44)
        brightness = 0.35 + 0.65 * hash01(i, 3) * (1 - y / 50)
        canvas.blend(x, y, STAR, brightness)
        if hash01(i, 4) > 0.85:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                canvas.blend(x + dx, y + dy, STAR, brightness * 0.35)


def draw_clouds(canvas):
    """Long thin clouds lit from below by the sunken sun."""
    for cx, cy, rx, ry, alpha in ((40, 58, 34, 2.2, 0.55), (92, 64, 40, 1.8, 0.5),
                                  (22, 70, 20, 1.4, 0.45), (150, 52, 30, 1.6, 0.35),
                                  (120, 72, 26, 1.3, 0.4)):
        def inside(x, y, cx=cx, cy=cy, rx=rx, ry=ry):
            wobble = 0.6 * math.sin(x * 0.35 + cx)
            return ((x - cx) / rx) ** 2 + ((y - cy - wobble) / ry) ** 2 <= 1

        def lit(x, y, cy=cy, ry=ry):
            return mix((120, 60, 96), (255, 170, 130), clamp((y - cy + ry) / (2 * ry)))

        canvas.fill_shape(inside, (cx - rx, cy - ry - 1, cx + rx, cy + ry + 1), lit, alpha)


def draw_sun(canvas):
    x, y, r = SUN
    canvas.glow(x, y, 60, (255, 190, 120), 0.45)
    canvas.fill_circle(x, y, r, SUN_COLOUR)


def ridge(x, base, waves):
    """A skyline: the base height less a sum of (amplitude, frequency, phase) sine waves."""
    return base - sum(a * math.sin(x * f + p) for a, f, p in waves)


def draw_land(canvas):
    far = [(7, 0.035, 1.0), (4, 0.09, 2.0), (2, 0.23, 0.5)]
    canvas.fill_below(lambda x: ridge(x, 84, far),
                      lambda x, y: mix((150, 84, 120), (196, 112, 110), clamp((y - 74) / 20)))
    near = [(3, 0.05, 3.0), (2, 0.13, 1.0), (0.8, 0.4, 0.0)]
    canvas.fill_below(lambda x: ridge(x, 95, near),
                      lambda x, y: mix((80, 50, 86), (110, 66, 96), clamp((y - 88) / 14)))
    draw_lake(canvas)
    # The west slope catches the last light on its crest; the east slope is in shadow.
    canvas.fill_below(castle_hill, (150, 84, 86))
    canvas.fill_below(lambda x: castle_hill(x) + (1.6 if x < 128 else 0.6),
                      lambda x, y: textured(mix((58, 40, 62), HILL, clamp((y - 72) / 30)), x, y))
    ground = [(2.5, 0.06, 0.3), (1.2, 0.21, 2.0)]
    canvas.fill_below(lambda x: ridge(x, 114, ground), GROUND)


def castle_hill(x):
    """The hill's crest: broad and flat enough on top to carry the castle."""
    return 122 - 47 * math.exp(-(abs(x - 141) / 46) ** 3) - 1.2 * math.sin(x * 0.3)


def draw_lake(canvas):
    """A still lake in the valley that mirrors the sunset and the sun."""
    def inside(x, y):
        return ((x - 52) / 46) ** 2 + ((y - 101) / 4.5) ** 2 <= 1

    def mirrored(x, y):
        colour = mix(sky_colour(x, 2 * 96 - y), (120, 70, 90), 0.25)
        streak = clamp(1 - abs(x - SUN[0]) / 9) * (0.5 + 0.5 * math.sin(y * 2.1))
        return mix(colour, SUN_COLOUR, 0.8 * streak)

    canvas.fill_shape(inside, (4, 96, 100, 106), mirrored)


class CastlePlan:
    """Castle coordinates given relative to the gate, in castle units, placed on the hill."""

    def __init__(self, centre, base, scale):
        self.centre, self.base, self.scale = centre, base, scale

    def at(self, dx, dy):
        return self.centre + dx * self.scale, self.base + dy * self.scale


# Bodies (x0, y0, x1) rising from the hill, and roofs (x0, x1, eave, height), in castle units.
CASTLE_BODIES = [(-24, -24, 25), (-33, -38, -20), (19, -32, 32), (-10, -46, 10), (-4, -57, 4)]
CASTLE_BATTLEMENTS = [(-24, 25, -24), (-10, 10, -46)]
CASTLE_ROOFS = [(-35, -18, -38, 17), (17, 34, -32, 17), (-6, 6, -57, 13)]
CASTLE_WINDOWS = [(-28, -30), (-28, -17), (25, -24), (-6, -36), (3, -36), (-1, -52),
                  (-17, -12), (15, -12)]


def draw_castle(canvas):
    """Walls, towers and keep lit from the west by the sunset; roofs, flag, gate and windows."""
    plan = CastlePlan(141, 76, 0.82)
    for x0, y0, x1 in CASTLE_BODIES:
        (left, top), (right, _) = plan.at(x0, y0), plan.at(x1, 0)
        bottom = max(castle_hill(left), castle_hill(right)) + 2
        canvas.fill_rect(left, top, right, bottom, CASTLE)
        canvas.fill_rect(left, top, left + (right - left) * 0.4, bottom, CASTLE_LIT, 0.12)
        canvas.fill_rect(left, top, left + 1.2, bottom, CASTLE_LIT, 0.5)
    for x0, x1, top in CASTLE_BATTLEMENTS:
        battlements(canvas, plan, x0, x1, top)
    for x0, x1, eave, height in CASTLE_ROOFS:
        apex = (x0 + x1) / 2
        corners = [plan.at(x0, eave), plan.at(apex, eave - height), plan.at(x1, eave)]
        canvas.fill_polygon(corners, ROOF)
        canvas.fill_polygon(corners[:2] + [plan.at(apex - 1, eave)], CASTLE_LIT, 0.3)
    flag(canvas, plan, CASTLE_ROOFS[-1])
    gate(canvas, plan)
    for x, y in CASTLE_WINDOWS:
        window(canvas, *plan.at(x, y), plan.scale)


def battlements(canvas, plan, x0, x1, top):
    """Merlons three units wide with gaps of two along a wall top."""
    x = x0
    while x + 3 <= x1:
        left, upper = plan.at(x, top - 3)
        right, lower = plan.at(x + 3, top)
        canvas.fill_rect(left, upper, right, lower, CASTLE)
        x += 5


def flag(canvas, plan, roof):
    """A red pennant on a pole above the apex of the given roof."""
    x0, x1, eave, height = roof
    apex = (x0 + x1) / 2
    pole_x, pole_bottom = plan.at(apex, eave - height)
    pole_top = pole_bottom - 8 * plan.scale
    canvas.fill_rect(pole_x - 0.4, pole_top, pole_x + 0.4, pole_bottom, FLAG_POLE)
    tip = pole_x + 8 * plan.scale
    edge = pole_x + 0.4
    canvas.fill_polygon([(edge, pole_top), (tip, pole_top + 2), (edge, pole_top + 4)], FLAG)


def gate(canvas, plan):
    """The arched gateway where the road arrives."""
    cx, base = plan.at(0, 0)
    half = 3.5 * plan.scale
    spring = base - 7 * plan.scale

    def inside(x, y):
        return abs(x - cx) <= half and (y >= spring or math.hypot(x - cx, y - spring) <= half)
    canvas.fill_shape(inside, (cx - half - 1, spring - half - 1, cx + half + 1, base + 1), GATE)


def window(canvas, x, y, scale):
    """A lit window with a faint glow around it."""
    width, height = 1.8 * scale, 3 * scale
    canvas.glow(x + width / 2, y + height / 2, 5, WINDOW, 0.25)
    canvas.fill_rect(x, y, x + width, y + height, WINDOW)


def draw_road(canvas):
    """A path winding from the foreground up to the castle gate, narrower with distance."""
    path = [(70, 126), (84, 118), (112, 112), (118, 104), (104, 96), (118, 88), (134, 82),
            (141, 76)]
    for (a, b), width in zip(zip(path, path[1:]), (6, 5, 4, 3.2, 2.6, 2, 1.6)):
        canvas.stroke([a, b], width, ROAD, 0.8)


def draw_trees(canvas):
    for x, ground, height in ((6, 118, 34), (16, 120, 26), (27, 121, 20), (186, 117, 36),
                              (196, 119, 28), (176, 121, 22), (96, 121, 10), (104, 122, 8)):
        fir(canvas, x, ground, height)


def fir(canvas, x, ground, height):
    """A fir of four stacked tiers on a short trunk."""
    width = height * 0.42
    canvas.fill_rect(x - 0.8, ground - 3, x + 0.8, ground + 6, TREE)
    tiers = 4
    for i in range(tiers):
        bottom = ground - 2 - i * height * 0.2
        spread = width * (1 - i / (tiers + 0.5)) / 2
        top = bottom - height * 0.42
        canvas.fill_polygon([(x - spread, bottom), (x, top), (x + spread, bottom)], TREE)


def draw_birds(canvas):
    for x, y, s in ((84, 40, 2.2), (91, 36, 1.8), (78, 34, 1.5)):
        canvas.stroke([(x - s, y - s * 0.6), (x, y), (x + s, y - s * 0.6)], 0.8, BIRD, 0.9)


def render():
    """The picture as rows of palette indices and its palette of 256 colours."""
    canvas = Canvas(*SIZE)
    draw_sky(canvas)
    draw_clouds(canvas)
    draw_sun(canvas)
    draw_birds(canvas)
    draw_land(canvas)
    draw_road(canvas)
    draw_castle(canvas)
    draw_trees(canvas)
    pixels = canvas.rounded()
    palette = median_cut(pixels, 256)
    return map_to_palette(pixels, palette, DITHER), palette
