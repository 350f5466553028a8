#!/usr/bin/env python3
"""Writes an XPM picture as a Windows icon of 16 colours (4 bits per pixel).

Every colour of the picture must be one of the 16 of the standard Windows
palette, so that the icon shows exactly the picture. Usage:
ico_from_xpm.py ICON.xpm ICON.ico
"""
import re
import struct
import sys

# The standard 16-colour palette, in the order of its indices.
PALETTE = [
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
]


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
    return width, [[index_of[row[x:x + chars]] for x in range(0, len(row), chars)] for row in rows]


def padded_row(data):
    """A bitmap row is a whole number of 32-bit words."""
    return data + bytes(-len(data) % 4)


def icon(width, rows):
    height = len(rows)
    # The pixels bottom-up, two to a byte, the high nibble first.
    pixels = b"".join(
        padded_row(bytes((row[x] << 4) | (row[x + 1] if x + 1 < width else 0) for x in range(0, width, 2)))
        for row in reversed(rows))
    # The AND mask: every pixel opaque.
    mask = padded_row(bytes((width + 7) // 8)) * height
    colours = b"".join(struct.pack("<BBBB", c & 0xFF, (c >> 8) & 0xFF, c >> 16, 0) for c in PALETTE)
    # The header's height counts the pixels and the mask.
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 4, 0, len(pixels) + len(mask), 0, 0, 16, 0)
    image = header + colours + pixels + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", width % 256, height % 256, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def main():
    if len(sys.argv) != 3:
        sys.exit(f"usage: {sys.argv[0]} ICON.xpm ICON.ico")
    width, rows = read_xpm(sys.argv[1])
    with open(sys.argv[2], "wb") as ico:
        ico.write(icon(width, rows))


if __name__ == "__main__":
    main()
