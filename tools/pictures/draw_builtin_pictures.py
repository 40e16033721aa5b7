#!/usr/bin/env python3
"""Draws the client's two built-in pictures into data/embed/ui/builtin/.

They are placeholders of our own, plain shapes drawn here:
  general_window_base.png  64 x 64: a dark translucent panel with a light
                           two-pixel border and cut corners, the base of a
                           general window (stretched by its user).
  positive_button.png     160 x 56: a green button with a lighter top half,
                           a dark one-pixel outline and cut corners.
Run it again after changing a shape; the output is deterministic.
"""
import os
import struct
import sys
import zlib


def png(width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        for x in range(width):
            rows.extend(pixel(x, y))
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")


def cut(x, y, w, h, r):
    """Whether (x, y) lies outside the rectangle with corners cut by r."""
    dx = min(x, w - 1 - x)
    dy = min(y, h - 1 - y)
    return dx + dy < r


def window_base(x, y):
    w = h = 64
    if cut(x, y, w, h, 6):
        return (0, 0, 0, 0)
    if min(x, y, w - 1 - x, h - 1 - y) < 2 or cut(x, y, w, h, 8):
        return (224, 228, 236, 255)
    return (24, 28, 40, 216)


def positive_button(x, y):
    w, h = 160, 56
    if cut(x, y, w, h, 8):
        return (0, 0, 0, 0)
    if min(x, y, w - 1 - x, h - 1 - y) < 1 or cut(x, y, w, h, 9):
        return (16, 64, 24, 255)
    return (96, 200, 104, 255) if y < h // 2 else (48, 160, 64, 255)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data", "embed",
                                                            "ui", "builtin")
    os.makedirs(out, exist_ok=True)
    for name, size, pixel in (("general_window_base.png", (64, 64), window_base),
                              ("positive_button.png", (160, 56), positive_button)):
        with open(os.path.join(out, name), "wb") as f:
            f.write(png(size[0], size[1], pixel))


if __name__ == "__main__":
    main()
