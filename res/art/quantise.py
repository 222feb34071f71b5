"""Reduces a true-colour picture to a 256-colour palette (median cut) and maps it onto it."""

import math

BAYER4 = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def median_cut(pixels, count):
    """Up to `count` colours that represent the picture's pixels well.

    Starts with one box holding every distinct colour, weighted by how often it
    occurs; repeatedly splits the box that spans the widest channel (weighted by
    its share of pixels) at its weighted median; each box then gives its mean.
    """
    histogram = {}
    for row in pixels:
        for colour in row:
            histogram[colour] = histogram.get(colour, 0) + 1
    boxes = [sorted(histogram)]
    while len(boxes) < count:
        splittable = [box for box in boxes if len(box) > 1]
        if not splittable:
            break
        box = max(splittable, key=lambda b: _spread(b, histogram))
        boxes.remove(box)
        channel = max(range(3), key=lambda c: _channel_range(box, c))
        box.sort(key=lambda colour: (colour[channel], colour))
        half, seen, middle = sum(histogram[c] for c in box) / 2, 0, 0
        while middle < len(box) - 1 and seen + histogram[box[middle]] <= half:
            seen += histogram[box[middle]]
            middle += 1
        middle = max(middle, 1)
        boxes += [box[:middle], box[middle:]]
    palette = [_mean(box, histogram) for box in boxes]
    return sorted(palette, key=_brightness)


def map_to_palette(pixels, palette, dither):
    """Rows of palette indices; `dither` spreads a small ordered pattern over flat gradients."""
    nearest = {}
    rows = []
    for y, row in enumerate(pixels):
        out = []
        for x, colour in enumerate(row):
            offset = (BAYER4[y % 4][x % 4] - 7.5) * dither
            key = tuple(min(255, max(0, round(c + offset))) for c in colour)
            if key not in nearest:
                nearest[key] = min(range(len(palette)), key=lambda i: _distance(key, palette[i]))
            out.append(nearest[key])
        rows.append(out)
    return rows


def _channel_range(box, channel):
    values = [c[channel] for c in box]
    return max(values) - min(values)


def _spread(box, histogram):
    widest = max(_channel_range(box, c) for c in range(3))
    return widest * math.sqrt(sum(histogram[c] for c in box))


def _mean(box, histogram):
    total = sum(histogram[c] for c in box)
    return tuple(round(sum(c[i] * histogram[c] for c in box) / total) for i in range(3))


def _distance(a, b):
    # Weights that follow the eye's sensitivity to red, green and blue.
    return 3 * (a[0] - b[0]) ** 2 + 4 * (a[1] - b[1]) ** 2 + 2 * (a[2] - b[2]) ** 2


def _brightness(colour):
    return (299 * colour[0] + 587 * colour[1] + 114 * colour[2], colour)
