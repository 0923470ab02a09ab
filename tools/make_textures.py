#!/usr/bin/env python3
"""Draws the seamless texture pictures shipped in resources/bmbrush as 24-bit BMP files.

Every picture is computed from functions that repeat over the tile, so copies laid side by side
meet without a seam. Run from anywhere: python3 tools/make_textures.py
"""
import math
import os
import random
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "resources", "bmbrush")


def write_bmp(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b); rows are written bottom-up, padded to 4 bytes."""
    row_bytes = (width * 3 + 3) & ~3
    body = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b = (max(0, min(255, int(round(c)))) for c in pixel(x, y))
            row += bytes((b, g, r))
        row += b"\0" * (row_bytes - len(row))
        body += row
    header = struct.pack("<2sIHHI", b"BM", 54 + len(body), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + body)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def periodic_noise(size, cells, seed):
    """Smooth value noise that repeats every `size` pixels (a lattice of cells x cells)."""
    rng = random.Random(seed)
    grid = [[rng.random() for _ in range(cells)] for _ in range(cells)]

    def at(x, y):
        fx, fy = x * cells / size, y * cells / size
        x0, y0 = int(fx) % cells, int(fy) % cells
        x1, y1 = (x0 + 1) % cells, (y0 + 1) % cells
        tx, ty = fx - int(fx), fy - int(fy)
        sx, sy = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
        top = grid[y0][x0] + (grid[y0][x1] - grid[y0][x0]) * sx
        bottom = grid[y1][x0] + (grid[y1][x1] - grid[y1][x0]) * sx
        return top + (bottom - top) * sy

    return at


def fractal(size, seed, octaves=4):
    layers = [periodic_noise(size, 4 << i, seed + i) for i in range(octaves)]

    def at(x, y):
        total, weight, amp = 0.0, 0.0, 1.0
        for layer in layers:
            total += layer(x, y) * amp
            weight += amp
            amp *= 0.5
        return total / weight

    return at


def bricks(x, y):
    row = y // 16
    shift = 16 if row % 2 else 0
    mortar = y % 16 == 15 or (x + shift) % 32 == 31
    if mortar:
        return (200, 196, 188)
    shade = ((x + shift) // 32 * 7 + row * 13) % 5 * 6
    return (150 + shade, 60 + shade // 2, 45)


def checker(x, y):
    return (235, 235, 235) if (x // 8 + y // 8) % 2 else (70, 90, 140)


def stripes(x, y):
    return (250, 200, 60) if (x + y) % 16 < 8 else (60, 60, 60)


def dots(x, y):
    dx, dy = (x % 16) - 7.5, (y % 16) - 7.5
    return (200, 40, 60) if dx * dx + dy * dy < 20 else (255, 240, 240)


def weave(x, y):
    cell_x, cell_y = x // 8, y // 8
    horizontal = (cell_x + cell_y) % 2 == 0
    t = (y % 8) if horizontal else (x % 8)
    edge = math.sin(math.pi * (t + 0.5) / 8)
    base = (170, 130, 80) if horizontal else (120, 90, 50)
    return tuple(c * (0.6 + 0.4 * edge) for c in base)


def waves(x, y):
    v = math.sin(2 * math.pi * (y / 32 + 0.15 * math.sin(2 * math.pi * x / 32)))
    return mix((20, 80, 160), (140, 200, 240), (v + 1) / 2)


def grid_paper(x, y):
    if x % 16 == 0 or y % 16 == 0:
        return (120, 170, 220)
    if x % 4 == 0 or y % 4 == 0:
        return (210, 230, 245)
    return (250, 252, 255)


def tiles(x, y):
    if x % 32 in (0, 31) or y % 32 in (0, 31):
        return (90, 90, 90)
    t = ((x % 32) + (y % 32)) / 62
    return mix((240, 240, 225), (200, 215, 210), t)


def herringbone(x, y):
    block = (x // 8 + y // 8) % 4
    lines = (x + (y if block < 2 else -y)) % 8
    return (160, 110, 60) if lines < 6 else (110, 70, 35)


def scales(x, y):
    row = y // 8
    ox = 8 if row % 2 else 0
    dx = ((x + ox) % 16) - 8
    dy = y % 8
    inside = dx * dx + (dy + 2) ** 2 < 64
    t = (dy + 2) / 10
    return mix((40, 150, 110), (10, 70, 50), t) if inside else (10, 60, 45)


def crosshatch(x, y):
    on = (x + y) % 8 == 0 or (x - y) % 8 == 0
    return (40, 40, 90) if on else (230, 230, 250)


def diamonds(x, y):
    dx, dy = abs((x % 16) - 8), abs((y % 16) - 8)
    return (120, 40, 130) if dx + dy < 7 else (245, 220, 120)


def noise_texture(size, seed, low, high, octaves=4, warp=None):
    at = fractal(size, seed, octaves)

    def pixel(x, y):
        v = at(x, y)
        if warp:
            v = warp(v, x, y)
        return mix(low, high, max(0.0, min(1.0, v)))

    return pixel


def main():
    os.makedirs(OUT, exist_ok=True)
    simple = {
        "bricks": (bricks, 64),
        "checker": (checker, 32),
        "stripes": (stripes, 32),
        "dots": (dots, 32),
        "weave": (weave, 32),
        "waves": (waves, 32),
        "gridpaper": (grid_paper, 32),
        "tiles": (tiles, 64),
        "herringbone": (herringbone, 32),
        "scales": (scales, 32),
        "crosshatch": (crosshatch, 32),
        "diamonds": (diamonds, 32),
    }
    for name, (pixel, size) in simple.items():
        write_bmp(os.path.join(OUT, name + ".bmp"), size, size, pixel)
    marble = noise_texture(
        64, 3, (90, 90, 100), (245, 245, 240),
        warp=lambda v, x, y: (math.sin(2 * math.pi * (x / 64 + 2 * v)) + 1) / 2)
    wood = noise_texture(
        64, 11, (120, 70, 30), (200, 140, 80),
        warp=lambda v, x, y: (math.sin(2 * math.pi * (4 * y / 64 + 1.5 * v)) + 1) / 2)
    write_bmp(os.path.join(OUT, "marble.bmp"), 64, 64, marble)
    write_bmp(os.path.join(OUT, "wood.bmp"), 64, 64, wood)
    write_bmp(os.path.join(OUT, "clouds.bmp"), 64, 64, noise_texture(64, 5, (60, 120, 220), (250, 250, 255)))
    write_bmp(os.path.join(OUT, "sand.bmp"), 32, 32, noise_texture(32, 7, (190, 160, 110), (240, 220, 170), 3))


if __name__ == "__main__":
    main()
