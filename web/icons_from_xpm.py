#!/usr/bin/env python3
"""Writes the program's bitmap icon as the PNG icons of the web app's manifest:
icon-192.png and icon-512.png, the picture filling them, and
icon-maskable-512.png, the picture inside the circle that every mask shape
keeps (80 % of the icon across), on the form's colour. Usage:
icons_from_xpm.py ICON.xpm FOLDER
"""
import os
import sys

# The Windows icon's converter reads the XPM and scales it the same way.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "windows"))
from ico_from_xpm import png_file, png_image, read_xpm, resampled  # noqa: E402

FORM_COLOUR = 0xF0F0F0
MASKABLE_SIZE = 512


def maskable(rows):
    """The picture at a whole multiple of its size whose corners still lie inside the safe circle."""
    safe_side = int(MASKABLE_SIZE * 0.8 / 2 ** 0.5)
    picture = resampled(rows, safe_side // len(rows) * len(rows))
    margin = (MASKABLE_SIZE - len(picture)) // 2
    blank = [FORM_COLOUR] * MASKABLE_SIZE
    return ([blank] * margin
            + [[FORM_COLOUR] * margin + row + [FORM_COLOUR] * (MASKABLE_SIZE - margin - len(row)) for row in picture]
            + [blank] * (MASKABLE_SIZE - margin - len(picture)))


def main():
    if len(sys.argv) != 3:
        sys.exit(f"usage: {sys.argv[0]} ICON.xpm FOLDER")
    rows = read_xpm(sys.argv[1])
    icons = {f"icon-{size}.png": png_image(rows, size) for size in (192, 512)}
    icons[f"icon-maskable-{MASKABLE_SIZE}.png"] = png_file(maskable(rows))
    for name, data in icons.items():
        with open(os.path.join(sys.argv[2], name), "wb") as png:
            png.write(data)


if __name__ == "__main__":
    main()
