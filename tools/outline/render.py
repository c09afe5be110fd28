#!/usr/bin/env python3
"""Draw the outline as it is in src/outline (and, with --source, the source
coastline and lakes beneath it in light blue) to a PNG, in plate carree
degrees.

    python3 tools/outline/render.py out.png                      # the world
    python3 tools/outline/render.py out.png --view -80 -60 -50 -70 --source
        (--view left top right bottom, in degrees)
    python3 tools/outline/render.py out.png --around -54 70 --source --vertices
        (the square the magnifier shows round a point: 2.4 times --radius
        wide, radius 3 by default)
    python3 tools/outline/render.py out.png --segments /tmp/trial.txt --around -54 70 --source
        (a trial dumped by generate.py --trial ... --dump, drawn in red over
        the committed outline)
"""

import argparse
import glob
import os
import re
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

NUM = r'(-?\d+\.\d+)f'
ROW = re.compile(r'\{' + r',\s*'.join([NUM] * 4) + r'\}')


def outline_segments(blocks=None):
    segs = []
    for path in sorted(glob.glob(os.path.join(ROOT, 'src', 'outline', 'block*.cpp'))):
        no = int(os.path.basename(path)[5:7])
        if blocks and no not in blocks:
            continue
        for m in ROW.finditer(open(path).read()):
            segs.append(tuple(float(x) for x in m.groups()))
    return segs


class Canvas:
    def __init__(self, w, h, view):
        self.w, self.h = w, h
        self.px = bytearray(b'\xff' * (w * h * 3))
        self.l, self.t, self.r, self.b = view

    def to_px(self, x, y):
        return ((x - self.l) / (self.r - self.l) * self.w, (self.t - y) / (self.t - self.b) * self.h)

    def dot(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 3
            self.px[i:i + 3] = bytes(c)

    def line(self, x1, y1, x2, y2, c):
        a, b = self.to_px(x1, y1)
        d, e = self.to_px(x2, y2)
        n = int(max(abs(d - a), abs(e - b))) + 1
        if n > 20000:  # far outside: clip coarsely by sampling the visible part only
            n = 20000
        for i in range(n + 1):
            t = i / n
            self.dot(int(a + (d - a) * t), int(b + (e - b) * t), c)

    def save(self, path):
        raw = b''.join(b'\x00' + bytes(self.px[y * self.w * 3:(y + 1) * self.w * 3]) for y in range(self.h))

        def chunk(tag, data):
            return struct.pack('>I', len(data)) + tag + data + struct.pack('>I', zlib.crc32(tag + data) & 0xffffffff)
        png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', self.w, self.h, 8, 2, 0, 0, 0))
        png += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
        with open(path, 'wb') as f:
            f.write(png)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('png')
    ap.add_argument('--view', nargs=4, type=float, default=[-180, 90, 180, -90],
                    metavar=('LEFT', 'TOP', 'RIGHT', 'BOTTOM'))
    ap.add_argument('--width', type=int, default=1440)
    ap.add_argument('--source', action='store_true', help='draw the source coastline beneath')
    ap.add_argument('--block', type=int, action='append')
    ap.add_argument('--vertices', action='store_true', help='mark the vertices')
    ap.add_argument('--around', nargs=2, type=float, metavar=('LON', 'LAT'),
                    help='the magnifier square round a point instead of --view')
    ap.add_argument('--radius', type=float, default=3.0, help='search radius for --around')
    ap.add_argument('--segments', help='a file of "lon1 lat1 lon2 lat2" lines drawn in red on top')
    args = ap.parse_args()
    if args.around:
        half = 1.2 * args.radius
        x, y = args.around
        args.view = [x - half, y + half, x + half, y - half]
    l, t, r, b = args.view
    h = max(1, int(round(args.width * (t - b) / (r - l))))
    cv = Canvas(args.width, h, (l, t, r, b))
    if args.source:
        import generate
        for name in ('coast50', 'lakes'):
            for pts in generate.source_lines(name):
                for p, q in zip(pts, pts[1:]):
                    if (min(p[0], q[0]) <= r and max(p[0], q[0]) >= l and min(p[1], q[1]) <= t and
                            max(p[1], q[1]) >= b):
                        cv.line(p[0], p[1], q[0], q[1], (150, 190, 255))
    layers = [(outline_segments(args.block), (126, 126, 126), (200, 0, 0))]
    if args.segments:
        with open(args.segments) as f:
            extra = [tuple(float(x) for x in line.split()) for line in f if line.strip()]
        layers.append((extra, (220, 0, 0), (0, 0, 0)))
    for segs, colour, mark in layers:
        for x1, y1, x2, y2 in segs:
            if not (min(x1, x2) <= r and max(x1, x2) >= l and min(y1, y2) <= t and max(y1, y2) >= b):
                continue
            cv.line(x1, y1, x2, y2, colour)
            if args.vertices:
                for x, y in ((x1, y1), (x2, y2)):
                    a, c = cv.to_px(x, y)
                    for dx in (-1, 0, 1):
                        for dy in (-1, 0, 1):
                            cv.dot(int(a) + dx, int(c) + dy, mark)
    cv.save(args.png)


if __name__ == '__main__':
    main()
