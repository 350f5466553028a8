#!/usr/bin/env python3
"""Writes the program's XPM picture as a Windows icon, one image for each SIZE.

Every colour of the picture must be one of the 16 of the standard Windows
palette. The picture is art of a kind that can be drawn afresh at any size: a
frame of one pixel, a background, and lines one pixel wide along the columns
and rows of a regular lattice. Each image is that art drawn at its own size,
its lines and frame whole pixels, grown with the size: at the picture's own
size, the picture itself; never a rescale of another image. Every image is
32-bit colour with alpha, opaque; the 256-pixel one is a PNG, as Windows
stores that size. Usage:
ico_from_xpm.py ICON.xpm ICON.ico SIZE...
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


class Art:
    """The picture as what it is drawn of: the frame's, the background's and the lines' colours (0xRRGGBB), the
    lattice's columns and rows (as the picture has them), and the lattice's joins, each a pair of points
    (column index, row index) that a line joins."""

    def __init__(self, rows):
        size = len(rows)
        self.frame = PALETTE[rows[0][0]]
        self.background = PALETTE[rows[1][1]]
        ring = rows[0] + rows[-1] + [row[0] for row in rows] + [row[-1] for row in rows]
        inside = {PALETTE[colour] for row in rows[1:-1] for colour in row[1:-1]}
        lines = inside - {self.background}
        if any(PALETTE[colour] != self.frame for colour in ring) or len(lines) != 1:
            sys.exit("the icon is not a frame around lines of one colour on a background")
        self.lines = lines.pop()

        def ink(x, y):
            return 0 < x < size - 1 and 0 < y < size - 1 and PALETTE[rows[y][x]] == self.lines

        # A line's pixels lie beside others of it along the line, and only there.
        self.columns = sorted({x for y in range(size) for x in range(size) if ink(x, y) and ink(x, y + 1)})
        self.rows = sorted({y for y in range(size) for x in range(size) if ink(x, y) and ink(x + 1, y)})
        if self.columns != self.rows or not regular(self.columns):
            sys.exit("the icon's lines do not lie on a square, regular lattice")
        self.joins = []
        for j, y in enumerate(self.rows):
            for i, x in enumerate(self.columns):
                if i + 1 < len(self.columns) and all(ink(across, y) for across in range(x, self.columns[i + 1] + 1)):
                    self.joins.append(((i, j), (i + 1, j)))
                if j + 1 < len(self.rows) and all(ink(x, down) for down in range(y, self.rows[j + 1] + 1)):
                    self.joins.append(((i, j), (i, j + 1)))


def regular(lines):
    return len(lines) > 1 and len({b - a for a, b in zip(lines, lines[1:])}) == 1


def drawn(art, size):
    """The art at SIZE × SIZE as rows of 0xRRGGBB. The lines and the frame grow with the size, a pixel for each 32
    and each 48 pixels of it, and the lattice takes whole pixels, as wide as fits, an equal gap between every two
    lines; what is left over goes as a margin on either side, its odd pixel before. Where the lines would touch,
    the frame gives way to them."""
    line = max(1, int(size / 32 + 0.5))
    frame = max(1, int(size / 48 + 0.5))
    spans = len(art.columns) - 1
    if (size - 2 * frame - line) // spans < 2 * line:
        frame = 0
    spacing = (size - 2 * frame - line) // spans
    leftover = size - 2 * frame - (spans * spacing + line)
    first = frame + (leftover + 1) // 2
    pixels = [[art.frame if min(x, y, size - 1 - x, size - 1 - y) < frame else art.background for x in range(size)]
              for y in range(size)]
    for (i, j), (k, m) in art.joins:
        for y in range(first + j * spacing, first + m * spacing + line):
            for x in range(first + i * spacing, first + k * spacing + line):
                pixels[y][x] = art.lines
    return pixels


def padded_row(data):
    """A bitmap row is a whole number of 32-bit words."""
    return data + bytes(-len(data) % 4)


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


def bitmap_image(pixels):
    """A 32-bit DIB icon image of rows of 0xRRGGBB: its header, its pixels bottom-up, opaque, and its AND mask."""
    size = len(pixels)
    data = b"".join(struct.pack("<I", 0xFF000000 | c) for row in reversed(pixels) for c in row)
    # Every pixel opaque: the mask is clear.
    mask = padded_row(bytes((size + 7) // 8)) * size
    # The header's height counts the pixels and the mask.
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, len(data) + len(mask), 0, 0, 0, 0)
    return header + data + mask


def icon(rows, sizes):
    art = Art(rows)
    if drawn(art, len(rows)) != [[PALETTE[colour] for colour in row] for row in rows]:
        sys.exit("the icon drawn at its own size is not the picture")
    images = []
    for size in sizes:
        pixels = drawn(art, size)
        images.append((size, png_file(pixels) if size == PNG_SIZE else bitmap_image(pixels)))
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    for size, data in images:
        # A size of 256 is written as 0.
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return directory + b"".join(data for _, data in images)


def main():
    if len(sys.argv) < 4:
        sys.exit(f"usage: {sys.argv[0]} ICON.xpm ICON.ico SIZE...")
    with open(sys.argv[2], "wb") as ico:
        ico.write(icon(read_xpm(sys.argv[1]), [int(size) for size in sys.argv[3:]]))


if __name__ == "__main__":
    main()
