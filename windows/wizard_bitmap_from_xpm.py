#!/usr/bin/env python3
"""Writes the pictures of the installer's welcome and finish pages, one for
each screen DENSITY (in dots per inch, a multiple of 24): FOLDER/wizard-DENSITY.bmp,
a 24-bit BMP of the size that the pages' left-hand panel has at that density,
164 × 314 pixels at 96 dots per inch and grown with the density. Each holds
the XPM picture (an icon's, of the 16 standard colours) enlarged as many
times as the density is 24 dots per inch, so four times at 96, on white,
centred across and as far from the top. Usage:
wizard_bitmap_from_xpm.py ICON.xpm FOLDER DENSITY...
"""
import os
import struct
import sys

from ico_from_xpm import PALETTE, padded_row, read_xpm

WIDTH, HEIGHT = 164, 314
BASE_DENSITY = 96
BACKGROUND = 0xFFFFFF


def panel(rows, density):
    """The panel as rows of 0xRRGGBB, top row first."""
    width, height = (int(length * density / BASE_DENSITY + 0.5) for length in (WIDTH, HEIGHT))
    scale = density // 24
    size = len(rows) * scale
    margin = (width - size) // 2
    panel_rows = []
    for y in range(height):
        row = [BACKGROUND] * width
        if margin <= y < margin + size:
            source = rows[(y - margin) // scale]
            row[margin:margin + size] = [PALETTE[source[x // scale]] for x in range(size)]
        panel_rows.append(row)
    return panel_rows


def bmp(rows):
    width, height = len(rows[0]), len(rows)
    pixels = b"".join(padded_row(b"".join(struct.pack("<I", c)[:3] for c in row)) for row in reversed(rows))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return header + info + pixels


def main():
    if len(sys.argv) < 4 or any(int(density) % 24 for density in sys.argv[3:]):
        sys.exit(f"usage: {sys.argv[0]} ICON.xpm FOLDER DENSITY... (each a multiple of 24)")
    rows = read_xpm(sys.argv[1])
    for density in sys.argv[3:]:
        with open(os.path.join(sys.argv[2], f"wizard-{density}.bmp"), "wb") as out:
            out.write(bmp(panel(rows, int(density))))


if __name__ == "__main__":
    main()
