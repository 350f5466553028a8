#!/usr/bin/env python3
"""Writes an XPM picture as a Windows icon.

Every colour of the picture must be one of the 16 of the standard Windows
palette. The icon holds the picture at its own size in those 16 colours (4
bits per pixel), so that it shows exactly the picture; SIZE arguments ask for
an image of each size instead, where every size but the picture's own is the
picture resampled into 32-bit colour, and the 256-pixel image is a PNG, as
Windows stores that size. Usage:
ico_from_xpm.py ICON.xpm ICON.ico [SIZE]...
"""
import re
import struct
import sys
import zlib

# The standard 16-colour palette, in the order of its indices.
PALETTE = [
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
]
PNG_SIZE = 256


def read_xpm(path):
    """The picture as rows of palette indices."""
    with open(path, encoding="ascii") as xpm:
        strings = re.findall(r'"((?:[^"\\]|\\.)*)"', xpm.read())
    width, height, colours, chars = (int(field) for field in strings[0].split()[:4])
    index_of = {}
    for line in strings[1:1 + colours]:
        key, value = line[:chars], line[chars:].split()
        colour = int(value[value.index("c") + 1].lstrip("#"), 16)
        if colour not in PALETTE:
            sys.exit(f"{path}: colour #{colour:06X} is not in the 16-colour palette")
        index_of[key] = PALETTE.index(colour)
    rows = strings[1 + colours:1 + colours + height]
    if len(rows) != height or any(len(row) != width * chars for row in rows):
        sys.exit(f"{path}: the rows do not match the size {width} x {height}")
    if width != height:
        sys.exit(f"{path}: an icon is square, not {width} x {height}")
    return [[index_of[row[x:x + chars]] for x in range(0, len(row), chars)] for row in rows]


def padded_row(data):
    """A bitmap row is a whole number of 32-bit words."""
    return data + bytes(-len(data) % 4)


def bitmap_image(size, bit_count, colours, pixels):
    """A DIB icon image: its header, palette, pixels bottom-up and AND mask."""
    # Every pixel opaque; a 32-bit image's alpha says so as well.
    mask = padded_row(bytes((size + 7) // 8)) * size
    # The header's height counts the pixels and the mask.
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, bit_count, 0, len(pixels) + len(mask), 0, 0,
                         len(colours) // 4, 0)
    return header + colours + pixels + mask


def indexed_image(rows):
    """The picture itself in the 16 colours, two pixels to a byte, the high nibble first."""
    size = len(rows)
    pixels = b"".join(
        padded_row(bytes((row[x] << 4) | (row[x + 1] if x + 1 < size else 0) for x in range(0, size, 2)))
        for row in reversed(rows))
    colours = b"".join(struct.pack("<BBBB", c & 0xFF, (c >> 8) & 0xFF, c >> 16, 0) for c in PALETTE)
    return bitmap_image(size, 4, colours, pixels)


def resampled(rows, size):
    """The picture at SIZE × SIZE as rows of 0xRRGGBB: each pixel the average of the
    picture's pixels under it, weighted by how much of each it covers."""
    source = len(rows)
    scale = source / size

    def coverage(i):
        """The source pixels that output pixel I covers, with the part of each."""
        start, end = i * scale, (i + 1) * scale
        return [(s, min(end, s + 1) - max(start, s)) for s in range(int(start), min(source, int(-(-end // 1))))]

    spans = [coverage(i) for i in range(size)]
    result = []
    for y_span in spans:
        row = []
        for x_span in spans:
            totals = [0.0, 0.0, 0.0]
            for sy, wy in y_span:
                for sx, wx in x_span:
                    colour = PALETTE[rows[sy][sx]]
                    for channel, shift in enumerate((16, 8, 0)):
                        totals[channel] += ((colour >> shift) & 0xFF) * wx * wy
            red, green, blue = (round(total / (scale * scale)) for total in totals)
            row.append(red << 16 | green << 8 | blue)
        result.append(row)
    return result


def true_colour_image(rows, size):
    pixels = b"".join(struct.pack("<BBBB", c & 0xFF, (c >> 8) & 0xFF, c >> 16, 0xFF)
                      for row in reversed(resampled(rows, size)) for c in row)
    return bitmap_image(size, 32, b"", pixels)


def png_image(rows, size):
    """The picture at SIZE × SIZE as a PNG."""
    return png_file(resampled(rows, size))


def png_file(pixels):
    """Rows of 0xRRGGBB as a PNG of 8-bit RGBA, opaque, as Windows' own icons have them; each row with filter
    type 0."""
    raw = b"".join(b"\0" + b"".join(struct.pack(">IB", c, 0xFF)[1:] for c in row) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", len(pixels[0]), len(pixels), 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def image(rows, size):
    """One image and its directory entry's colour count and bits per pixel."""
    if size == len(rows):
        return indexed_image(rows), 16, 4
    if size == PNG_SIZE:
        return png_image(rows, size), 0, 32
    return true_colour_image(rows, size), 0, 32


def icon(rows, sizes):
    images = [(size, *image(rows, size)) for size in sizes]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    for size, data, colour_count, bit_count in images:
        # A size of 256 is written as 0.
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, colour_count, 0, 1, bit_count, len(data), offset)
        offset += len(data)
    return directory + b"".join(data for _, data, _, _ in images)


def main():
    if len(sys.argv) < 3:
        sys.exit(f"usage: {sys.argv[0]} ICON.xpm ICON.ico [SIZE]...")
    rows = read_xpm(sys.argv[1])
    sizes = [int(size) for size in sys.argv[3:]] or [len(rows)]
    with open(sys.argv[2], "wb") as ico:
        ico.write(icon(rows, sizes))


if __name__ == "__main__":
    main()
