"""Writes the page's app icon as PNG files (for home screens that take no
SVG): the design of web/icon.svg, five blocks and a fuze on the game's
ground, drawn with plain rectangles and a disc. Debian's Python alone.

    python3 cmake/web_icon.py OUT_DIR SIZE...
"""
import struct
import sys
import zlib

GROUND = (0x1B, 0x1F, 0x2E)
# (x, y, w, h, colour) on a 96-unit square, as in icon.svg.
BLOCKS = [(14, 50, 22, 22, (0x3D, 0x8B, 0xFF)), (37, 50, 22, 22, (0x3D, 0x8B, 0xFF)),
          (60, 50, 22, 22, (0x3D, 0x8B, 0xFF)), (37, 27, 22, 22, (0xFF, 0x8A, 0x2B)),
          (60, 27, 22, 22, (0x3C, 0xCF, 0x6E))]
FUZE = (25, 34, 9, (0xFF, 0xC4, 0x3D))


def inside_rounded(px, py, x, y, w, h, r):
    if not (x <= px < x + w and y <= py < y + h):
        return False
    cx = min(max(px, x + r), x + w - r)
    cy = min(max(py, y + r), y + h - r)
    return (px - cx) ** 2 + (py - cy) ** 2 <= r * r


def colour_at(u, v):
    for x, y, w, h, c in BLOCKS:
        if inside_rounded(u, v, x + 1, y + 1, w - 2, h - 2, 5):
            return c
    cx, cy, r, c = FUZE
    if (u - cx) ** 2 + (v - cy) ** 2 <= r * r or (cx - 1.5 <= u <= cx + 1.5 and 18 <= v <= cy):
        return c
    return GROUND


def png(size):
    scale = 96.0 / size
    rows = bytearray()
    for j in range(size):
        rows.append(0)
        for i in range(size):
            rows.extend(colour_at((i + 0.5) * scale, (j + 0.5) * scale))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) +
            chunk(b"IEND", b""))


if __name__ == "__main__":
    out = sys.argv[1]
    for size in map(int, sys.argv[2:]):
        with open(f"{out}/icon-{size}.png", "wb") as f:
            f.write(png(size))
