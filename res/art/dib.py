"""Writes and checks the program's uncompressed Windows bitmaps (.bmp) and icons (.ico)."""

import struct

FILE_HEADER_SIZE = 14
INFO_HEADER_SIZE = 40
ICON_DIR_SIZE = 6
ICON_ENTRY_SIZE = 16
BI_RGB = 0

# The 16 colours that a 4-bit Windows bitmap uses by default, in their usual order.
VGA16 = [
    ("black", (0, 0, 0)), ("maroon", (128, 0, 0)), ("green", (0, 128, 0)),
    ("olive", (128, 128, 0)), ("navy", (0, 0, 128)), ("purple", (128, 0, 128)),
    ("teal", (0, 128, 128)), ("silver", (192, 192, 192)), ("gray", (128, 128, 128)),
    ("red", (255, 0, 0)), ("lime", (0, 255, 0)), ("yellow", (255, 255, 0)),
    ("blue", (0, 0, 255)), ("fuchsia", (255, 0, 255)), ("aqua", (0, 255, 255)),
    ("white", (255, 255, 255)),
]


class FormatError(Exception):
    """A generated file does not have the layout that the program expects."""


def row_stride(width, bits):
    """Bytes per stored row: rows are padded to a multiple of four bytes."""
    return (width * bits + 31) // 32 * 4


def pack_rows(rows, bits):
    """Packs rows of palette indices (top row first) bottom-up, as a DIB stores them."""
    width = len(rows[0])
    stride = row_stride(width, bits)
    per_byte = 8 // bits
    out = bytearray()
    for row in reversed(rows):
        packed = bytearray(stride)
        for x, value in enumerate(row):
            shift = 8 - bits * (x % per_byte + 1)
            packed[x // per_byte] |= value << shift
        out += packed
    return bytes(out)


def info_header(width, height, bits, image_size):
    return struct.pack("<IiiHHIIiiII", INFO_HEADER_SIZE, width, height, 1, bits,
                       BI_RGB, image_size, 0, 0, 0, 0)


def palette_bytes(palette, bits):
    """The colour table in the file's B, G, R, 0 order, always with all 2^bits entries."""
    entries = list(palette) + [(0, 0, 0)] * ((1 << bits) - len(palette))
    if len(entries) != 1 << bits:
        raise ValueError(f"{len(palette)} colours do not fit {bits} bits per pixel")
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in entries)


def bitmap_file(rows, palette, bits):
    """A .bmp file: file header, info header, full palette, uncompressed pixels."""
    height, width = len(rows), len(rows[0])
    pixels = pack_rows(rows, bits)
    colours = palette_bytes(palette, bits)
    offset = FILE_HEADER_SIZE + INFO_HEADER_SIZE + len(colours)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return header + info_header(width, height, bits, len(pixels)) \
        + colours + pixels


def icon_file(rows, palette, transparent):
    """A .ico file with one 8-bit image: its XOR image and its AND (transparency) mask.

    `transparent` holds one flag per pixel; such pixels are index 0 (black) in the
    XOR image, so they vanish wherever the mask is applied.
    """
    height, width = len(rows), len(rows[0])
    xor_rows = [[0 if clear else value for value, clear in zip(row, mask)]
                for row, mask in zip(rows, transparent)]
    and_rows = [[1 if clear else 0 for clear in mask] for mask in transparent]
    pixels = pack_rows(xor_rows, 8) + pack_rows(and_rows, 1)
    image = info_header(width, 2 * height, 8, len(pixels)) + palette_bytes(palette, 8) + pixels
    offset = ICON_DIR_SIZE + ICON_ENTRY_SIZE
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 8, len(image), offset)
    return directory + entry + image


def _expect(condition, message):
    if not condition:
        raise FormatError(message)


def _check_info_header(data, at, width, height, bits, what):
    _expect(len(data) >= at + INFO_HEADER_SIZE, f"{what}: file too short for its header")
    (size, w, h, planes, bpp, compression, image_size,
     _, _, used, _) = struct.unpack_from("<IiiHHIIiiII", data, at)
    _expect(size == INFO_HEADER_SIZE, f"{what}: header size {size}, not {INFO_HEADER_SIZE}")
    _expect((w, h) == (width, height), f"{what}: {w} x {h}, not {width} x {height}")
    _expect(planes == 1, f"{what}: {planes} planes")
    _expect(bpp == bits, f"{what}: {bpp} bits per pixel, not {bits}")
    _expect(compression == BI_RGB, f"{what}: compression {compression}, not uncompressed")
    _expect(used in (0, 1 << bits), f"{what}: palette of {used} colours, not full")
    return image_size


def check_bitmap(data, width, height, bits, what):
    """Raises FormatError unless `data` is an uncompressed bottom-up DIB of that shape."""
    _expect(len(data) >= FILE_HEADER_SIZE and data[:2] == b"BM", f"{what}: not a bitmap file")
    _, file_size, _, _, offset = struct.unpack_from("<2sIHHI", data)
    _expect(file_size == len(data), f"{what}: header says {file_size} bytes, file has {len(data)}")
    image_size = _check_info_header(data, FILE_HEADER_SIZE, width, height, bits, what)
    colours = 4 << bits
    _expect(offset == FILE_HEADER_SIZE + INFO_HEADER_SIZE + colours,
            f"{what}: pixels at {offset}, not right after the {1 << bits}-colour palette")
    pixels = row_stride(width, bits) * height
    _expect(image_size == pixels, f"{what}: image size {image_size}, not {pixels}")
    _expect(len(data) == offset + pixels, f"{what}: {len(data) - offset} pixel bytes, not {pixels}")


def check_icon(data, size, what):
    """Raises FormatError unless `data` is an icon with one 8-bit square image and its mask."""
    _expect(len(data) >= ICON_DIR_SIZE + ICON_ENTRY_SIZE, f"{what}: not an icon file")
    reserved, kind, count = struct.unpack_from("<HHH", data)
    _expect((reserved, kind, count) == (0, 1, 1), f"{what}: not an icon with one image")
    w, h, colours, _, planes, bpp, length, offset = struct.unpack_from("<BBBBHHII", data, 6)
    _expect((w, h) == (size % 256, size % 256), f"{what}: entry says {w} x {h}")
    _expect((colours, planes, bpp) == (0, 1, 8), f"{what}: entry is not 256 colours")
    _expect(offset == ICON_DIR_SIZE + ICON_ENTRY_SIZE and offset + length == len(data),
            f"{what}: image at {offset} with {length} bytes does not fill the file")
    image_size = _check_info_header(data, offset, size, 2 * size, 8, what)
    pixels = row_stride(size, 8) * size + row_stride(size, 1) * size
    _expect(image_size == pixels, f"{what}: image size {image_size}, not {pixels}")
    _expect(length == INFO_HEADER_SIZE + 1024 + pixels,
            f"{what}: image of {length} bytes, not header, palette, XOR image and mask")
