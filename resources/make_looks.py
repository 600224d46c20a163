#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The FLOTIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the players' pictures into looks/ beside this script.

Each picture is drawn from a few shapes on a 96 x 96 grid and written as an RGBA PNG at every size a
name label or the picture dialog needs (24, 36, 48, 72 and 96 px: one, one and a half and two device
pixels to a window pixel at 24 px, and the dialog's 48 px tiles), each rendered at its own size with
4 x 4 samples per pixel, so every size is sharp rather than scaled from another. Only the standard
library is used; the list of resources (looks.qrc) is written too:

    python3 resources/make_looks.py
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "looks")
SIZES = (24, 36, 48, 72, 96)
SAMPLES = 4

NAVY = (27, 58, 87)
RED = (192, 57, 43)
WHITE = (250, 250, 250)
GOLD = (224, 176, 0)
BROWN = (142, 90, 43)
TEAL = (31, 138, 138)
ORANGE = (230, 126, 34)
SAIL = (244, 241, 225)
SKY = (174, 214, 241)
BEAM = (247, 220, 111)
DARK = (34, 34, 34)


# ---- Shapes: each answers whether a point of the 96 x 96 grid lies in it ----

def polygon(points, colour):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]

    def inside(x, y):
        hit = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit

    return (min(xs), min(ys), max(xs), max(ys)), inside, colour


def rect(x0, y0, x1, y1, colour):
    return polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], colour)


def ellipse(cx, cy, rx, ry, colour):
    return (cx - rx, cy - ry, cx + rx, cy + ry), \
        lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1, colour


def circle(cx, cy, r, colour):
    return ellipse(cx, cy, r, r, colour)


def ring(cx, cy, outer, inner, colour, a0=0.0, a1=360.0):
    """A ring, or the part of it between two angles (degrees, clockwise from east, y pointing down)."""
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        if d > outer or d < inner:
            return False
        a = math.degrees(math.atan2(y - cy, x - cx)) % 360
        return a0 <= a <= a1 if a0 <= a1 else (a >= a0 or a <= a1)

    return (cx - outer, cy - outer, cx + outer, cy + outer), inside, colour


def line(x1, y1, x2, y2, width, colour):
    """A stroke with round ends."""
    half = width / 2
    dx, dy = x2 - x1, y2 - y1
    length2 = dx * dx + dy * dy or 1

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / length2))
        return math.hypot(x - x1 - t * dx, y - y1 - t * dy) <= half

    return (min(x1, x2) - half, min(y1, y2) - half, max(x1, x2) + half, max(y1, y2) + half), inside, colour


def star(cx, cy, outer, inner, tips, colour):
    points = []
    for i in range(2 * tips):
        r = outer if i % 2 == 0 else inner
        a = math.pi * i / tips - math.pi / 2
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(points, colour)


# ---- The pictures: shapes in painting order, later ones over earlier ones ----

def lighthouse():
    def width_at(y):  # the tower narrows from 24 px at the foot (y 80) to 14 px under the lantern (y 28)
        return 7 + 5 * (y - 28) / 52

    shapes = [polygon([(56, 20), (92, 8), (92, 32)], BEAM), polygon([(40, 20), (4, 8), (4, 32)], BEAM),
              polygon([(36, 80), (60, 80), (55, 28), (41, 28)], RED)]
    for top, bottom in ((40, 50), (62, 72)):
        shapes.append(polygon([(48 - width_at(top), top), (48 + width_at(top), top),
                               (48 + width_at(bottom), bottom), (48 - width_at(bottom), bottom)], WHITE))
    shapes += [rect(40, 16, 56, 28, GOLD), polygon([(36, 17), (60, 17), (48, 5)], NAVY),
               rect(26, 80, 70, 89, NAVY)]
    return shapes


def wheel():
    shapes = []
    for k in range(8):
        a = math.pi * k / 4
        x, y = 48 + 40 * math.cos(a), 48 + 40 * math.sin(a)
        shapes += [line(48, 48, x, y, 5, BROWN), circle(x, y, 5.5, BROWN)]
    return shapes + [ring(48, 48, 31, 24, BROWN), circle(48, 48, 9, NAVY), circle(48, 48, 4, GOLD)]


def life_ring():
    shapes = [ring(48, 48, 40, 21, RED)]
    for a in (20, 110, 200, 290):
        shapes.append(ring(48, 48, 40, 21, WHITE, a, a + 50))
    return shapes + [ring(48, 48, 41, 39, NAVY), ring(48, 48, 22, 20, NAVY)]


PICTURES = {
    "lod": [polygon([(8, 56), (88, 56), (76, 78), (20, 78)], NAVY), rect(28, 40, 64, 56, NAVY),
            rect(44, 22, 56, 40, RED), circle(38, 48, 3.5, WHITE), circle(52, 48, 3.5, WHITE),
            rect(20, 64, 76, 67, WHITE)],
    "kotva": [ring(48, 16, 10, 5, NAVY), line(48, 26, 48, 82, 7, NAVY), line(30, 34, 66, 34, 7, NAVY),
              ring(48, 54, 32, 25, NAVY, 15, 165), polygon([(12, 54), (24, 46), (26, 60)], NAVY),
              polygon([(84, 54), (72, 46), (70, 60)], NAVY)],
    "cepice": [ellipse(48, 36, 38, 20, NAVY), ellipse(48, 36, 34, 16, WHITE), rect(16, 44, 80, 60, NAVY),
               polygon([(16, 60), (80, 60), (70, 76), (26, 76)], DARK), circle(48, 52, 6, GOLD),
               line(24, 64, 72, 64, 2, GOLD)],
    "majak": lighthouse(),
    "kompas": [circle(48, 48, 42, NAVY), circle(48, 48, 36, WHITE),
               polygon([(48, 12), (57, 48), (39, 48)], RED), polygon([(48, 84), (57, 48), (39, 48)], NAVY),
               polygon([(12, 48), (48, 42), (48, 54)], SKY), polygon([(84, 48), (48, 42), (48, 54)], SKY),
               circle(48, 48, 5, GOLD)],
    "racek": [line(8, 42, 28, 28, 7, NAVY), line(28, 28, 48, 44, 7, NAVY), line(48, 44, 68, 28, 7, NAVY),
              line(68, 28, 88, 42, 7, NAVY), line(22, 72, 34, 64, 5, NAVY), line(34, 64, 46, 72, 5, NAVY),
              line(46, 72, 58, 64, 5, NAVY), line(58, 64, 70, 72, 5, NAVY)],
    "kormidlo": wheel(),
    "zachranny-kruh": life_ring(),
    "ryba": [polygon([(66, 48), (92, 26), (86, 48), (92, 70)], TEAL), ellipse(42, 48, 32, 20, TEAL),
             polygon([(34, 30), (50, 16), (56, 30)], TEAL), circle(24, 44, 5, WHITE), circle(23, 44, 2.5, NAVY),
             line(46, 36, 46, 60, 2.5, WHITE)],
    "vlajka": [line(20, 8, 20, 90, 6, NAVY), circle(20, 8, 5, GOLD), polygon([(23, 14), (84, 28), (23, 44)], RED),
               polygon([(23, 29), (84, 28), (23, 44)], WHITE), rect(8, 86, 32, 92, NAVY)],
    "plachetnice": [polygon([(12, 66), (84, 66), (72, 82), (24, 82)], BROWN), line(48, 8, 48, 68, 4, NAVY),
                    polygon([(52, 12), (52, 62), (84, 62)], NAVY), polygon([(55, 22), (55, 59), (78, 59)], SAIL),
                    polygon([(44, 18), (44, 62), (14, 62)], SKY)],
    "hvezdice": [star(48, 50, 44, 18, 5, ORANGE), circle(48, 50, 6, GOLD), circle(48, 28, 2.5, WHITE),
                 circle(68, 43, 2.5, WHITE), circle(61, 67, 2.5, WHITE), circle(35, 67, 2.5, WHITE),
                 circle(28, 43, 2.5, WHITE)],
    "velryba": [polygon([(70, 52), (94, 30), (90, 52), (94, 70)], NAVY), ellipse(42, 56, 36, 22, NAVY),
                ellipse(40, 66, 28, 10, SKY), circle(22, 50, 3, WHITE), line(40, 32, 40, 20, 3, SKY),
                line(40, 22, 32, 12, 3, SKY), line(40, 22, 48, 12, 3, SKY)],
}


def render(shapes, size):
    """RGBA rows: each pixel averages SAMPLES x SAMPLES points; a point takes the topmost shape's colour."""
    scale = 96 / size
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            r = g = b = hits = 0
            for sy in range(SAMPLES):
                y = (py + (sy + 0.5) / SAMPLES) * scale
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) * scale
                    for (x0, y0, x1, y1), inside, colour in reversed(shapes):
                        if x0 <= x <= x1 and y0 <= y <= y1 and inside(x, y):
                            r, g, b, hits = r + colour[0], g + colour[1], b + colour[2], hits + 1
                            break
            if hits:
                row += bytes((round(r / hits), round(g / hits), round(b / hits),
                              round(255 * hits / SAMPLES ** 2)))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return rows


def png_rgba(rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    height, width = len(rows), len(rows[0]) // 4
    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def write_qrc():
    lines = ["<!--", "SPDX-FileCopyrightText: 2026 The FLOTIX developers",
             "SPDX-License-Identifier: GPL-3.0-or-later", "-->", "<RCC>", '    <qresource prefix="/looks">']
    for name in PICTURES:
        for size in SIZES:
            lines.append('        <file alias="%s-%d.png">looks/%s-%d.png</file>' % (name, size, name, size))
    lines += ["    </qresource>", "</RCC>", ""]
    with open(os.path.join(HERE, "looks.qrc"), "w") as f:
        f.write("\n".join(lines))


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, shapes in PICTURES.items():
        for size in SIZES:
            with open(os.path.join(OUT, "%s-%d.png" % (name, size)), "wb") as f:
                f.write(png_rgba(render(shapes, size)))
    write_qrc()


if __name__ == "__main__":
    main()
