#!/usr/bin/env python3
"""Draws the dialog's six button icons into src/images/.

Usage: tools/makeicons.py [OUTPUT_DIR]   (default: src/images next to this script's parent)

Only the Python standard library is used, and the PNG chunks are written here, so the same
script always yields the same bytes. The arrows are RGBA images (colour type 6); plus and minus
are palette images (colour type 3) with a tRNS chunk. All are bit depth 8, no interlace: 22x22,
and beside each a 44x44 "@2x" variant of the same drawing for screens of pixel ratio 2.
"""
import math
import os
import struct
import sys
import zlib

SIZE = 22


# --- PNG writing -------------------------------------------------------------------------------

def chunk(kind, body):
    return (struct.pack(">I", len(body)) + kind + body
            + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))


def png(colour_type, rows, palette=None, alphas=None):
    """rows: list of byte strings, one per scanline, without filter bytes."""
    header = struct.pack(">IIBBBBB", len(rows), len(rows), 8, colour_type, 0, 0, 0)
    data = b"".join(b"\x00" + row for row in rows)
    out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
    if palette is not None:
        out += chunk(b"PLTE", b"".join(bytes(c) for c in palette))
        out += chunk(b"tRNS", bytes(alphas))
    out += chunk(b"IDAT", zlib.compress(data, 9))
    return out + chunk(b"IEND", b"")


def write_rgba(path, pixels):
    rows = [b"".join(bytes(p) for p in row) for row in pixels]
    with open(path, "wb") as f:
        f.write(png(6, rows))


def write_palette(path, pixels):
    # Transparent-ish entries first, so tRNS can stop at the last one that is not opaque.
    colours = sorted({p for row in pixels for p in row}, key=lambda c: (c[3], c))
    if len(colours) > 256:
        raise SystemExit(f"{path}: {len(colours)} colours do not fit a palette")
    index = {c: i for i, c in enumerate(colours)}
    last = max((i for i, c in enumerate(colours) if c[3] < 255), default=0)
    rows = [bytes(index[p] for p in row) for row in pixels]
    with open(path, "wb") as f:
        f.write(png(3, rows, [c[:3] for c in colours], [c[3] for c in colours[:last + 1]]))


# --- geometry ----------------------------------------------------------------------------------

def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)
    t = max(0.0, min(1.0, t))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def inside(px, py, polygon):
    result = False
    n = len(polygon)
    for i in range(n):
        ax, ay = polygon[i]
        bx, by = polygon[(i + 1) % n]
        if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
            result = not result
    return result


def signed_distance(px, py, polygon):
    """Negative inside the polygon, positive outside."""
    n = len(polygon)
    d = min(segment_distance(px, py, *polygon[i], *polygon[(i + 1) % n]) for i in range(n))
    return -d if inside(px, py, polygon) else d


def clamp(v, low=0.0, high=1.0):
    return max(low, min(high, v))


def over(top, bottom):
    """Composites two straight-alpha colours given as floats (r, g, b, a) in 0..1."""
    ta, ba = top[3], bottom[3]
    a = ta + ba * (1 - ta)
    if a <= 0:
        return (0.0, 0.0, 0.0, 0.0)
    return tuple((top[i] * ta + bottom[i] * ba * (1 - ta)) / a for i in range(3)) + (a,)


def to_bytes(colour, step=1):
    r, g, b, a = colour
    if a <= 0:
        return (0, 0, 0, 0)

    def q(v):
        return clamp(round(v * 255 / step) * step, 0, 255)
    return (int(q(r)), int(q(g)), int(q(b)), int(q(a)))


def rotate(polygon, quarter_turns):
    c = (SIZE - 1) / 2 + 0.5
    out = polygon
    for _ in range(quarter_turns % 4):
        # A quarter turn clockwise in screen coordinates (y grows downwards).
        out = [(c - (y - c), x) for x, y in out]
    return out


# --- the arrows: a yellow-green block arrow with a black outline and a soft shadow ---------------

RIGHT_ARROW = [(3.0, 8.0), (11.0, 8.0), (11.0, 3.5), (19.0, 11.0),
               (11.0, 18.5), (11.0, 14.0), (3.0, 14.0)]

FILL_TOP = (0.78, 0.92, 0.35)
FILL_BOTTOM = (0.48, 0.72, 0.10)


# Drawings are made in the 22-pixel grid; at scale 2 each pixel samples half a grid unit, and the
# edges stay one device pixel soft.
def arrow_pixel(x, y, polygon, scale=1):
    px, py = (x + 0.5) / scale, (y + 0.5) / scale
    shadow_d = signed_distance(px - 1.3, py - 1.3, polygon)
    shadow = (0.0, 0.0, 0.0, 0.38 * clamp(1.0 - (shadow_d + 0.6) / 2.4))
    d = signed_distance(px, py, polygon)
    cover = clamp(0.6 - d * scale)
    if cover <= 0:
        return shadow
    t = clamp((py - 3.0) / 16.0)
    fill = tuple(FILL_TOP[i] * (1 - t) + FILL_BOTTOM[i] * t for i in range(3))
    # the outline is about one grid unit wide, inside the shape's edge
    ink = clamp(d + 1.6) if scale == 1 else clamp((d + 1.6) * scale)
    colour = tuple(fill[i] * (1 - ink) for i in range(3)) + (cover,)
    return over(colour, shadow)


def draw_arrow(quarter_turns, scale=1):
    polygon = rotate(RIGHT_ARROW, quarter_turns)
    n = SIZE * scale
    return [[to_bytes(arrow_pixel(x, y, polygon, scale)) for x in range(n)] for y in range(n)]


# --- plus and minus: light-blue bevelled shapes with a shadow to the lower right ----------------

BLUE = (0.45, 0.68, 0.95)
BLUE_LIGHT = (0.80, 0.90, 1.00)
BLUE_DARK = (0.18, 0.38, 0.72)

MINUS = [[(3.5, 8.5), (18.5, 8.5), (18.5, 13.5), (3.5, 13.5)]]
PLUS = MINUS + [[(8.5, 3.5), (13.5, 3.5), (13.5, 18.5), (8.5, 18.5)]]


def union_distance(px, py, shapes):
    return min(signed_distance(px, py, shape) for shape in shapes)


def sign_pixel(x, y, shapes, scale=1):
    px, py = (x + 0.5) / scale, (y + 0.5) / scale
    shadow_d = union_distance(px - 1.5, py - 1.5, shapes)
    shadow = (0.0, 0.0, 0.2, 0.40 * clamp(1.0 - (shadow_d + 0.5) / 2.0))
    d = union_distance(px, py, shapes)
    cover = clamp(0.5 - d * scale)
    if cover <= 0:
        return shadow
    # Which edge is near decides the bevel: the upper-left ones catch the light.
    upper_left = union_distance(px - 1.6, py - 1.6, shapes) > 0
    lower_right = union_distance(px + 1.6, py + 1.6, shapes) > 0
    if lower_right:
        colour = BLUE_DARK
    elif upper_left:
        colour = BLUE_LIGHT
    else:
        colour = BLUE
    return over(colour + (cover,), shadow)


def draw_sign(shapes, scale=1):
    n = SIZE * scale
    return [[to_bytes(sign_pixel(x, y, shapes, scale), step=17) for x in range(n)]
            for y in range(n)]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, os.pardir, "src", "images")
    os.makedirs(out, exist_ok=True)
    for scale, suffix in ((1, ""), (2, "@2x")):
        for name, turns in (("forward", 0), ("down", 1), ("back", 2), ("up", 3)):
            write_rgba(os.path.join(out, name + suffix + ".png"), draw_arrow(turns, scale))
        write_palette(os.path.join(out, "plus" + suffix + ".png"), draw_sign(PLUS, scale))
        write_palette(os.path.join(out, "minus" + suffix + ".png"), draw_sign(MINUS, scale))


if __name__ == "__main__":
    main()
