#!/usr/bin/env python3
"""Makes the program's tool-bar bitmaps, About picture and icons in res/images/ from res/art/.

Run without arguments to write the files; with --check to verify that the files in
res/images/ have the expected layout and are exactly what the sources make.
"""

import pathlib
import sys

sys.dont_write_bytecode = True  # keep the source folder free of compiled files

import about_picture  # noqa: E402
import dib  # noqa: E402
from pixelmap import MapError, parse_hex, read_map  # noqa: E402

ART = pathlib.Path(__file__).resolve().parent
IMAGES = ART.parent / "images"

GLYPH_SIZE = 20
GLYPHS = [  # tool-bar button bitmaps: (source map, output file)
    ("201-reload.txt", "201.bmp"),
    ("202-open.txt", "202.bmp"),
    ("203-save-as.txt", "203.bmp"),
    ("204-sort.txt", "204.bmp"),
    ("205-about.txt", "205.bmp"),
]
ICONS = [  # (source map, output file, edge in pixels)
    ("214-icon-large.txt", "214.ico", 32),
    ("215-icon-small.txt", "215.ico", 16),
]
PICTURE = "IDB_BITMAP1.bmp"
BUTTON_FACE = "silver"
VGA_INDEX = {name: index for index, (name, _) in enumerate(dib.VGA16)}


def glyph_file(source):
    """A 16-colour tool-bar bitmap; its legend names colours of the standard palette."""
    pixel_map = read_map(ART / source)
    _expect_size(pixel_map, GLYPH_SIZE)
    for char, word in pixel_map.legend.items():
        if word not in VGA_INDEX:
            raise MapError(f"{pixel_map.name}: '{char}' is {word!r}, "
                           "not one of the 16 standard colours")
    corners = {pixel_map.rows[y][x] for y in (0, -1) for x in (0, -1)}
    if {pixel_map.legend[c] for c in corners} != {BUTTON_FACE}:
        raise MapError(f"{pixel_map.name}: the corners must show the button face ({BUTTON_FACE})")
    rows = [[VGA_INDEX[pixel_map.legend[c]] for c in row] for row in pixel_map.rows]
    return dib.bitmap_file(rows, [rgb for _, rgb in dib.VGA16], 4)


def icon_file(source, edge):
    """A 256-colour icon; its legend gives '#rrggbb' colours or 'none' for transparent."""
    pixel_map = read_map(ART / source)
    _expect_size(pixel_map, edge)
    palette = [(0, 0, 0)]  # index 0 lies under every transparent pixel
    index = {}
    for char, word in pixel_map.legend.items():
        if word == "none":
            continue
        rgb = parse_hex(word)
        if rgb is None:
            raise MapError(f"{pixel_map.name}: '{char}' is {word!r}, not '#rrggbb' or 'none'")
        if rgb not in palette[1:]:
            palette.append(rgb)
        index[char] = palette.index(rgb, 1)
    rows = [[index.get(c, 0) for c in row] for row in pixel_map.rows]
    clear = [[pixel_map.legend[c] == "none" for c in row] for row in pixel_map.rows]
    return dib.icon_file(rows, palette, clear)


def picture_file():
    rows, palette = about_picture.render()
    return dib.bitmap_file(rows, palette, 8)


def _expect_size(pixel_map, edge):
    if pixel_map.size != (edge, edge):
        width, height = pixel_map.size
        raise MapError(f"{pixel_map.name}: {width} x {height} pixels, not {edge} x {edge}")


def build_all():
    """Every output file name with its bytes and a check of its layout."""
    files = []
    for source, name in GLYPHS:
        files.append((name, glyph_file(source),
                      lambda data, n: dib.check_bitmap(data, GLYPH_SIZE, GLYPH_SIZE, 4, n)))
    for source, name, edge in ICONS:
        files.append((name, icon_file(source, edge),
                      lambda data, n, e=edge: dib.check_icon(data, e, n)))
    width, height = about_picture.SIZE
    files.append((PICTURE, picture_file(),
                  lambda data, n: dib.check_bitmap(data, width, height, 8, n)))
    return files


def write(files):
    IMAGES.mkdir(exist_ok=True)
    for name, data, check_layout in files:
        check_layout(data, name)
        (IMAGES / name).write_bytes(data)
        print(f"wrote {IMAGES / name} ({len(data)} bytes)")


def check(files):
    """Checks the committed files; returns the list of problems found."""
    problems = []
    for name, data, check_layout in files:
        path = IMAGES / name
        if not path.is_file():
            problems.append(f"{name}: missing")
            continue
        on_disk = path.read_bytes()
        try:
            check_layout(on_disk, name)
        except dib.FormatError as error:
            problems.append(str(error))
        if on_disk != data:
            problems.append(f"{name}: differs from what the sources make; run make_art.py")
    return problems


def main(argv):
    if argv not in ([], ["--check"]):
        print("usage: make_art.py [--check]", file=sys.stderr)
        return 2
    try:
        files = build_all()
        if not argv:
            write(files)
            return 0
        problems = check(files)
    except (MapError, dib.FormatError, ValueError, OSError) as error:
        print(f"make_art.py: {error}", file=sys.stderr)
        return 1
    for problem in problems:
        print(f"make_art.py: {problem}", file=sys.stderr)
    if not problems:
        print(f"all {len(files)} images in {IMAGES} are as the sources make them")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
