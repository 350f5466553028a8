#!/usr/bin/env python3
"""Writes the picture of the installer's welcome and finish pages: the XPM
picture (an icon's, of the 16 standard colours) enlarged four times on white,
as a 24-bit BMP of the 164 × 314 pixels that the pages' left-hand panel
shows. Usage:
wizard_bitmap_from_xpm.py ICON.xpm WIZARD.bmp
"""
import struct
import sys

from ico_from_xpm import PALETTE, padded_row, read_xpm

WIDTH, HEIGHT = 164, 314
SCALE = 4
BACKGROUND = 0xFFFFFF


def panel(rows):
    """The panel as rows of 0xRRGGBB, top row first: the picture centred across, as far from the top."""
    size = len(rows) * SCALE
    margin = (WIDTH - size) // 2
    panel_rows = []
    for y in range(HEIGHT):
        row = [BACKGROUND] * WIDTH
        if margin <= y < margin + size:
            source = rows[(y - margin) // SCALE]
            row[margin:margin + size] = [PALETTE[source[x // SCALE]] for x in range(size)]
        panel_rows.append(row)
    return panel_rows


def bmp(rows):
    pixels = b"".join(padded_row(b"".join(struct.pack("<I", c)[:3] for c in row)) for row in reversed(rows))
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return header + info + pixels


def main():
    if len(sys.argv) != 3:
        sys.exit(f"usage: {sys.argv[0]} ICON.xpm WIZARD.bmp")
    with open(sys.argv[2], "wb") as out:
        out.write(bmp(panel(read_xpm(sys.argv[1]))))


if __name__ == "__main__":
    main()
