"""Reads 8-bit RGB/RGBA PNG files (what the game and the browser write) with
the standard library only, and compares two pictures."""
import struct
import zlib


def read_png(data):
    """(width, height, rows of RGB bytes) of a PNG's bytes; ValueError on anything else."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    at, idat, header = 8, b"", None
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
    if header is None:
        raise ValueError("PNG without a header")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError("only 8-bit RGB/RGBA PNGs without interlacing are read")
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        previous = line
        rgb = bytearray(width * 3)
        for x in range(width):
            rgb[x * 3:x * 3 + 3] = line[x * channels:x * channels + 3]
        rows.append(bytes(rgb))
    return width, height, rows


def colour_count(rows, step=4):
    """Distinct colours among every `step`-th pixel of every `step`-th row."""
    seen = set()
    for row in rows[::step]:
        for x in range(0, len(row) - 2, 3 * step):
            seen.add(row[x:x + 3])
    return len(seen)


def mean_difference(a_rows, b_rows):
    """The mean absolute difference of two same-sized pictures, per channel, 0..255."""
    total = count = 0
    for a, b in zip(a_rows, b_rows):
        total += sum(abs(x - y) for x, y in zip(a, b))
        count += len(a)
    return total / max(count, 1)
