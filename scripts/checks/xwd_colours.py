#!/usr/bin/env python3
"""Counts the colours of an X window dump (xwd, 24- or 32-bit TrueColor).

Prints "black=N grey=N other=N dimmest=L top=RRGGBB:N" where grey counts
the pixels with equal red, green and blue above zero, dimmest is the lowest
such level (0 without any) and top is the commonest colour that is not black. Standard library only, so the check needs no image tools.
"""
import collections
import struct
import sys


def main(path):
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header_size, version = fields[0], fields[1]
    if version != 7:
        sys.exit(f"{path}: not an xwd file")
    width, height = fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    red_mask, green_mask, blue_mask = fields[14], fields[15], fields[16]
    ncolors = fields[19]
    if bits_per_pixel not in (24, 32):
        sys.exit(f"{path}: {bits_per_pixel} bits a pixel, expected 24 or 32")
    step = bits_per_pixel // 8
    offset = header_size + ncolors * 12
    order = "little" if byte_order == 0 else "big"

    def channel(v, mask):
        shift = (mask & -mask).bit_length() - 1
        return (v & mask) >> shift

    counts = collections.Counter()
    for y in range(height):
        start = offset + y * bytes_per_line
        row = data[start:start + width * step]
        counts.update(int.from_bytes(row[i:i + step], order) for i in range(0, len(row), step))
    black = grey = other = 0
    dimmest = 256
    top = collections.Counter()
    for v, n in counts.items():
        r, g, b = channel(v, red_mask), channel(v, green_mask), channel(v, blue_mask)
        if r == g == b == 0:
            black += n
            continue
        top[(r, g, b)] += n
        if r == g == b:
            grey += n
            dimmest = min(dimmest, r)
        else:
            other += n
    (tr, tg, tb), tn = top.most_common(1)[0] if top else ((0, 0, 0), 0)
    dimmest = dimmest if grey else 0
    print(f"black={black} grey={grey} other={other} dimmest={dimmest} "
          f"top={tr:02x}{tg:02x}{tb:02x}:{tn}")


if __name__ == "__main__":
    main(sys.argv[1])
