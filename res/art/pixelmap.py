"""Reads the text pixel maps: a legend of characters and colours, then one character per pixel."""

import re

HEX_COLOUR = re.compile(r"#([0-9a-fA-F]{6})$")


class MapError(Exception):
    """A pixel map cannot be read; the message names the file and line."""


class PixelMap:
    """The rows of characters of one map and what each character stands for."""

    def __init__(self, name, legend, rows):
        self.name = name
        self.legend = legend  # character -> colour word as written ("silver", "#c02020", "none")
        self.rows = rows

    @property
    def size(self):
        return len(self.rows[0]), len(self.rows)


def read_map(path):
    """Parses a map file.

    Lines starting with '#' are comments. After a line "legend" each line reads
    "<char> <colour> [words on what it is]"; after a line "pixels" each line is one
    row of the image, one character per pixel.
    """
    with open(path, encoding="ascii") as f:
        lines = f.read().splitlines()
    legend, rows, section = {}, [], None
    for number, line in enumerate(lines, 1):
        where = f"{path}:{number}"
        if line.startswith("#") or (section != "pixels" and not line.strip()):
            continue
        if line in ("legend", "pixels"):
            section = line
        elif section == "legend":
            _read_legend_line(line, legend, where)
        elif section == "pixels":
            _read_row(line.rstrip(), legend, rows, where)
        else:
            raise MapError(f"{where}: expected 'legend' before anything else")
    if not rows:
        raise MapError(f"{path}: no pixel rows")
    return PixelMap(path, legend, rows)


def _read_legend_line(line, legend, where):
    parts = line.split()
    if len(parts) < 2 or len(parts[0]) != 1:
        raise MapError(f"{where}: a legend line is '<char> <colour> [description]'")
    char, colour = parts[0], parts[1]
    if char == "#":
        raise MapError(f"{where}: '#' starts a comment and cannot stand for a colour")
    if char in legend:
        raise MapError(f"{where}: '{char}' is in the legend twice")
    legend[char] = colour


def _read_row(row, legend, rows, where):
    unknown = sorted(set(row) - set(legend))
    if unknown:
        raise MapError(f"{where}: characters not in the legend: {''.join(unknown)!r}")
    if rows and len(row) != len(rows[0]):
        raise MapError(f"{where}: row of {len(row)} pixels, the first has {len(rows[0])}")
    rows.append(row)


def parse_hex(word):
    """'#rrggbb' as an (r, g, b) tuple, or None if the word is no such colour."""
    match = HEX_COLOUR.match(word)
    if not match:
        return None
    value = int(match.group(1), 16)
    return (value >> 16, (value >> 8) & 0xFF, value & 0xFF)
