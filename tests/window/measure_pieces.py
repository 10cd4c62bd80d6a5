#!/usr/bin/env python3
"""Measures the pieces of a glyph_showcase screenshot (80 x 25 cells) as a person sees them.

   measure_pieces.py SCREENSHOT.png

For each of the twelve pieces on a light and on a dark square (rows 2 to 5 of the showcase) it
takes the pixels a quarter of the way or more from the square's colour to the piece's (its ink:
the blended edges of the glyphs count, as the eye joins them to the piece), fills the holes
the ink encloses (its silhouette), and prints how much of the square the silhouette covers, how far
the piece's colour stands from the square's (WCAG contrast), and, for each side and square colour,
the closest two kinds by the silhouette measure of the printed pieces (Jaccard distance,
1 - shared pixels / pixels of either). Exits 1 when a piece covers less than 30% of its square,
stands less than 3:1 from it, or two kinds are closer than 0.33.
"""
import collections
import itertools
import subprocess
import sys

LEAST_COVER, LEAST_CONTRAST, LEAST_DISTANCE = 0.30, 3.0, 0.33
KINDS = ["pawn", "knight", "bishop", "rook", "queen", "king"]


def read_image(name):
    data = subprocess.run(["convert", name, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    fields, at = [], 0
    while len(fields) < 4:  # magic, width, height, maximum, each after blanks
        while data[at:at + 1].isspace():
            at += 1
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    width, height = int(fields[1]), int(fields[2])
    pixels = data[at + 1:]
    return width, height, lambda x, y: tuple(pixels[3 * (y * width + x):3 * (y * width + x) + 3])


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


def distance(a, b):
    return sum((p - q) ** 2 for p, q in zip(a, b))


def silhouette(pixel, x0, y0, w, h, square):
    colours = collections.Counter(pixel(x0 + x, y0 + y) for y in range(h) for x in range(w))
    piece = next((c for c, _ in colours.most_common() if distance(c, square) > 3 * 255 ** 2 / 16), square)
    # A pixel a quarter of the way or more from the square's colour to the piece's: the blended
    # edges of block glyphs count, as the eye joins them to the piece.
    ink = {(x, y) for y in range(h) for x in range(w)
           if distance(pixel(x0 + x, y0 + y), square) * 16 >= distance(piece, square)}
    # The holes: what the ink leaves that no path from the square's edge reaches.
    outside, todo = set(), [(x, y) for x in range(w) for y in (0, h - 1)] + [(x, y) for y in range(h) for x in (0, w - 1)]
    while todo:
        x, y = todo.pop()
        if not (0 <= x < w and 0 <= y < h) or (x, y) in ink or (x, y) in outside:
            continue
        outside.add((x, y))
        todo += [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]
    shape = {(x, y) for y in range(h) for x in range(w)} - outside
    return piece, ink, shape


def main():
    width, height, pixel = read_image(sys.argv[1])
    cw, ch = width / 80, height / 25
    box = lambda col, row: (round(col * cw), round(row * ch), round((col + 5) * cw) - round(col * cw),
                            round((row + 2) * ch) - round(row * ch))
    # Empty squares of the start position below: a6 is light, b6 dark (the board from column 2, row 8).
    centre = lambda col, row: pixel(round((col + 2.5) * cw), round((row + 1) * ch))
    squares = {"light": centre(2, 12), "dark": centre(7, 12)}
    failed = False
    shapes = collections.defaultdict(dict)
    for row, light_first in ((2, True), (4, False)):
        for i in range(12):
            side = "White" if i < 6 else "Black"
            kind = KINDS[i % 6]
            square = "light" if (i % 2 == 0) == light_first else "dark"
            x0, y0, w, h = box(2 + 5 * i, row)
            piece, ink, shape = silhouette(pixel, x0, y0, w, h, squares[square])
            cover, ratio = len(shape) / (w * h), contrast(piece, squares[square])
            ok = cover >= LEAST_COVER and ratio >= LEAST_CONTRAST
            failed = failed or not ok
            shapes[(side, square)][kind] = shape
            print(f"{side} {kind:6} on {square:5}: covers {cover:4.0%} of the square (ink {len(ink) / (w * h):4.0%}),"
                  f" #{'%02x%02x%02x' % piece} on #{'%02x%02x%02x' % squares[square]} {ratio:5.2f}:1"
                  + ("" if ok else "   <- too little"))
    for (side, square), kinds in sorted(shapes.items()):
        pairs = [(1 - len(kinds[a] & kinds[b]) / len(kinds[a] | kinds[b]), a, b) for a, b in itertools.combinations(KINDS, 2)]
        closest = min(pairs)
        failed = failed or closest[0] < LEAST_DISTANCE
        print(f"{side} pieces on {square} squares: the closest two kinds are {closest[1]} and {closest[2]}, {closest[0]:.2f} apart"
              + ("" if closest[0] >= LEAST_DISTANCE else "   <- too close"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
