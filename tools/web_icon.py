#!/usr/bin/env python3
"""Draws the browser build's home-screen icon: a white shopping cart on the
game's green, in a square that survives a phone's round mask (the cart keeps
to the middle 60 %). Writes a PNG of the given size.

    tools/web_icon.py 192 build/web/page/icon-192.png
"""
import math
import struct
import sys
import zlib

GREEN = (31, 111, 92)
DARK = (16, 32, 28)
WHITE = (244, 248, 246)
YELLOW = (247, 196, 70)


def inside_polygon(x, y, points):
    inside = False
    j = len(points) - 1
    for i, (xi, yi) in enumerate(points):
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def near_segment(x, y, a, b, width):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy) <= width / 2


def colour_at(u, v):
    """The icon's colour at (u, v) in [0, 1], v down."""
    # The cart: a handle, a basket (a trapezoid with a yellow product in it) and two wheels.
    if math.hypot(u - 0.42, v - 0.74) < 0.055 or math.hypot(u - 0.68, v - 0.74) < 0.055:
        return WHITE
    if near_segment(u, v, (0.20, 0.30), (0.29, 0.30), 0.05) or near_segment(u, v, (0.29, 0.30), (0.36, 0.62), 0.05):
        return WHITE
    if near_segment(u, v, (0.36, 0.62), (0.74, 0.62), 0.05):
        return WHITE
    basket = [(0.31, 0.38), (0.80, 0.38), (0.74, 0.58), (0.36, 0.58)]
    if inside_polygon(u, v, basket):
        if math.hypot(u - 0.55, v - 0.36) < 0.11 and v < 0.40:
            return YELLOW
        return WHITE
    if math.hypot(u - 0.55, v - 0.36) < 0.11:
        return YELLOW
    return GREEN


def draw(size):
    rows = []
    samples = ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75))
    for y in range(size):
        row = bytearray([0])  # no filter
        for x in range(size):
            total = [0, 0, 0]
            for sx, sy in samples:
                colour = colour_at((x + sx) / size, (y + sy) / size)
                for c in range(3):
                    total[c] += colour[c]
            row += bytes(t // len(samples) for t in total) + b"\xff"
        rows.append(bytes(row))
    return b"".join(rows)


def png(size, pixels):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b"")


def main():
    if len(sys.argv) != 3 or not sys.argv[1].isdigit() or not 16 <= int(sys.argv[1]) <= 1024:
        sys.exit("usage: web_icon.py SIZE(16..1024) OUT.png")
    size = int(sys.argv[1])
    with open(sys.argv[2], "wb") as out:
        out.write(png(size, draw(size)))


if __name__ == "__main__":
    main()
