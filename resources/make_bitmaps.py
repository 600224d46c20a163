#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The FLOTIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the legend bitmaps and the application icon into this folder.

The legend bitmaps are 37 x 37, 16 colours (4 bits per pixel), black ship silhouettes on silver.
The icon is a small ship on a sea-blue tile, written as 64 x 64 RGBA PNG; the same drawing at the
sizes of the desktop's icon theme goes to icons/ (flotix-16.png ... flotix-256.png).
Only the standard library is used, so the pictures can be remade on any machine:

    python3 resources/make_bitmaps.py
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# The standard 16-colour palette; index 0 is black, 7 silver (192, 192, 192).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK = 0
SILVER = 7
LEGEND_SIZE = 37

# Black areas of each silhouette: (x from, x to, y from, y to), all inclusive.
SILHOUETTES = {
    "VELKA": [(8, 16, 10, 17), (21, 29, 10, 17), (2, 34, 18, 28)],
    "KRIZKOVA": [(12, 24, 2, 12), (12, 24, 25, 34), (2, 34, 13, 24)],
    "TECKOVA": [(12, 24, 8, 17), (3, 33, 18, 30)],
    "PONORKA": [(12, 26, 11, 24)],
}


def silhouette(areas):
    pixels = [[SILVER] * LEGEND_SIZE for _ in range(LEGEND_SIZE)]
    for x0, x1, y0, y1 in areas:
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                pixels[y][x] = BLACK
    return pixels


def bmp_4bit(pixels):
    """A bottom-up 4-bit BMP with the 16-colour palette."""
    height = len(pixels)
    width = len(pixels[0])
    row_bytes = ((width + 1) // 2 + 3) // 4 * 4
    body = bytearray()
    for row in reversed(pixels):
        line = bytearray()
        for x in range(0, width, 2):
            high = row[x]
            low = row[x + 1] if x + 1 < width else 0
            line.append(high << 4 | low)
        line.extend(b"\0" * (row_bytes - len(line)))
        body += line
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, len(body), 3780, 3780, 16, 16)
    header = struct.pack("<2sIHHI", b"BM", offset + len(body), 0, 0, offset)
    return header + info + palette + bytes(body)


# ---- Icon ----

ICON_SIZE = 64
SUPERSAMPLE = 4
THEME_SIZES = (16, 32, 48, 64, 128, 256)


def inside_polygon(x, y, points):
    crossings = False
    n = len(points)
    for i in range(n):
        ax, ay = points[i]
        bx, by = points[(i + 1) % n]
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            crossings = not crossings
    return crossings


def inside_rounded_rect(x, y, x0, y0, x1, y1, radius):
    cx = min(max(x, x0 + radius), x1 - radius)
    cy = min(max(y, y0 + radius), y1 - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius and x0 <= x <= x1 and y0 <= y <= y1


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def icon_colour(x, y):
    """Colour (r, g, b, a) of the icon at a point of the 64 x 64 plane; later shapes lie on top."""
    if not inside_rounded_rect(x, y, 1, 1, 63, 63, 11):
        return (0, 0, 0, 0)
    # Sky over sea, both darker towards the bottom.
    horizon = 40 + 1.6 * math.sin(x / 5.0)
    if y < horizon:
        colour = mix((120, 190, 240), (200, 230, 250), y / horizon)
    else:
        colour = mix((30, 110, 190), (10, 50, 120), (y - horizon) / (63 - horizon))
        # Light wave crests.
        for base in (48, 56):
            crest = base + 1.5 * math.sin((x + base) / 3.5)
            if abs(y - crest) < 0.7:
                colour = (170, 210, 240)
    hull = [(6, 36), (58, 36), (50, 47), (13, 47)]
    cabin = [(20, 26), (40, 26), (40, 36), (20, 36)]
    mast = [(30, 7), (32, 7), (32, 26), (30, 26)]
    flag = [(32, 8), (44, 11.5), (32, 15)]
    funnel = [(43, 29), (48, 29), (47, 36), (43, 36)]
    if inside_polygon(x, y, flag):
        colour = (220, 40, 40)
    if inside_polygon(x, y, mast):
        colour = (90, 60, 40)
    if inside_polygon(x, y, funnel):
        colour = (220, 40, 40) if y > 31 else (40, 40, 40)
    if inside_polygon(x, y, cabin):
        colour = (245, 245, 245)
        for wx in (23, 28, 33):
            if wx <= x <= wx + 3 and 29 <= y <= 32:
                colour = (40, 90, 160)
    if inside_polygon(x, y, hull):
        colour = (60, 60, 70) if y < 42 else (170, 30, 30)
        if 38 <= y < 39.5:
            colour = (240, 240, 240)
    return colour + (255,) if len(colour) == 3 else colour


def render_icon(size=ICON_SIZE):
    """The icon drawn at size x size pixels (the drawing is made on the 64 x 64 plane)."""
    rows = []
    step = 1.0 / SUPERSAMPLE
    scale = ICON_SIZE / size
    for py in range(size):
        row = bytearray()
        for px in range(size):
            total = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SUPERSAMPLE):
                for sx in range(SUPERSAMPLE):
                    r, g, b, a = icon_colour((px + (sx + 0.5) * step) * scale,
                                             (py + (sy + 0.5) * step) * scale)
                    total[0] += r * a
                    total[1] += g * a
                    total[2] += b * a
                    total[3] += a
            alpha = total[3] / SUPERSAMPLE ** 2
            if total[3] > 0:
                rgb = [round(total[i] / total[3]) for i in range(3)]
            else:
                rgb = [0, 0, 0]
            row += bytes(rgb + [round(alpha)])
        rows.append(bytes(row))
    return rows


def png_rgba(rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    height = len(rows)
    width = len(rows[0]) // 4
    raw = b"".join(b"\0" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def main():
    for name, areas in SILHOUETTES.items():
        with open(os.path.join(HERE, name + ".bmp"), "wb") as f:
            f.write(bmp_4bit(silhouette(areas)))
    with open(os.path.join(HERE, "flotix.png"), "wb") as f:
        f.write(png_rgba(render_icon()))
    os.makedirs(os.path.join(HERE, "icons"), exist_ok=True)
    for size in THEME_SIZES:
        with open(os.path.join(HERE, "icons", "flotix-%d.png" % size), "wb") as f:
            f.write(png_rgba(render_icon(size)))


if __name__ == "__main__":
    main()
