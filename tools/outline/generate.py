#!/usr/bin/env python3
"""Generate the world outline block sources (src/outline/blockNN_*.cpp).

Each block has a plan file plans/blockNN.json: its chains with their counts
and kinds, the stated vertices pinned at their positions, hand-drawn legs
where the coast is drawn differently from the source, and the block's rules.
Legs between pins are fitted from the source coastline (see README.md),
snapped to the grid and repaired locally until every rule holds. A block
without a plan file is emitted with no segments.

    python3 tools/outline/generate.py            # all blocks
    python3 tools/outline/generate.py --check    # compare with the tree
    python3 tools/outline/generate.py --report   # distance figures
"""

import argparse
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import outline_fit as of  # noqa: E402

BLOCKS = [
    (1, 'antarctica', 'Antarctica'),
    (2, 'americas_east', 'AmericasEast'),
    (3, 'americas_north_west', 'AmericasNorthWest'),
    (4, 'americas_lakes_islands', 'AmericasLakesIslands'),
    (5, 'arctic_canada', 'ArcticCanada'),
    (6, 'africa_south_asia', 'AfricaSouthAsia'),
    (7, 'east_asia_siberia', 'EastAsiaSiberia'),
    (8, 'europe', 'Europe'),
    (9, 'eurasia_lakes_islands', 'EurasiaLakesIslands'),
    (10, 'eurasia_islands', 'EurasiaIslands'),
    (11, 'australasia', 'Australasia'),
    (12, 'asia_pacific_islands', 'AsiaPacificIslands'),
]

SOURCE_DIR = os.path.join(HERE, 'sources')


# ---------------------------------------------------------------- sources


def load_lines(path):
    lines, cur = [], None
    with open(path) as f:
        for s in f:
            if s.startswith('L'):
                cur = []
                lines.append(cur)
            else:
                a, b = s.split()
                cur.append((float(a), float(b)))
    return lines


_sources = {}


def source_lines(name):
    if name not in _sources:
        path = os.path.join(SOURCE_DIR, name + '.txt')
        if not os.path.exists(path):
            sys.exit('missing source %s: run tools/outline/fetch_sources.sh' % path)
        _sources[name] = load_lines(path)
    return _sources[name]


def select_line(sel):
    """The source line a chain follows: the longest line of the named source
    whose bounding box contains the point 'near' (or that passes closest to
    it when none does)."""
    lines = source_lines(sel.get('source', 'coast50'))
    px, py = sel['near']
    best = None
    for pts in lines:
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        inside = min(xs) <= px <= max(xs) and min(ys) <= py <= max(ys)
        if not inside:
            continue
        d = min(of.dist_point_seg((px, py), a, b)[0] for a, b in zip(pts, pts[1:]))
        key = (d, -len(pts))
        if best is None or key < best[0]:
            best = (key, pts)
    if best is None:
        sys.exit('no source line near %r' % (sel['near'],))
    return list(best[1])


# ---------------------------------------------------------------- plan


def pin_minutes(p):
    return (of.minutes_of_text(p[0]), of.minutes_of_text(p[1]))


class Chain:
    def __init__(self, cfg, block_pos0):
        self.cfg = cfg
        self.name = cfg['name']
        self.kind = cfg['kind']            # ring | cut | stroke
        self.n = cfg['segments']
        self.pos0 = block_pos0              # block position of the first segment
        self.ring = self.kind == 'ring'
        self.nv = self.n if self.ring else self.n + 1
        self.v = [None] * self.nv           # minutes
        self.target = [None] * self.nv      # degrees, the source point aimed at
        self.fixed = [False] * self.nv
        self.hand = [False] * self.nv
        self.rng = None
        if 'range' in cfg:
            r = cfg['range']
            self.rng = ((of.minutes_of_text(r['lon'][0]), of.minutes_of_text(r['lon'][1])),
                        (of.minutes_of_text(r['lat'][0]), of.minutes_of_text(r['lat'][1])))

    def vert(self, k):
        return self.v[k % self.nv] if self.ring else self.v[k]

    def vidx(self, k):
        return k % self.nv if self.ring else k


def fit_chain(ch):
    cfg = ch.cfg
    if 'vertices' in cfg:
        vs = [pin_minutes(p) for p in cfg['vertices']]
        if len(vs) != ch.nv:
            sys.exit('%s: %d vertices for %d segments' % (ch.name, len(vs), ch.n))
        for k, m in enumerate(vs):
            ch.v[k] = m
            ch.fixed[k] = True
            ch.hand[k] = True
            ch.target[k] = (of.deg(m[0]), of.deg(m[1]))
        return

    pts = select_line(cfg['follow'])
    closed = pts[0] == pts[-1]
    if closed:
        pts = pts[:-1]
        area = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(pts, pts[1:] + pts[:1]))
        if area < 0:
            pts.reverse()
    if cfg['follow'].get('bbox_fit') and ch.rng:
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        (lo0, lo1), (la0, la1) = ch.rng
        X0, X1, Y0, Y1 = of.deg(lo0), of.deg(lo1), of.deg(la0), of.deg(la1)
        sx = (X1 - X0) / (max(xs) - min(xs))
        sy = (Y1 - Y0) / (max(ys) - min(ys))
        pts = [(X0 + (x - min(xs)) * sx, Y0 + (y - min(ys)) * sy) for x, y in pts]
    tol = cfg['follow'].get('simplify', 0.02)

    pins = []
    for p in cfg['pins']:
        pins.append([p[0], pin_minutes(p[1:3])])

    first = (of.deg(pins[0][1][0]), of.deg(pins[0][1][1]))
    if closed:
        path0 = of.Path(pts, closed=True)
        s0 = path0.locate(first)
        start = path0.at(s0)
        # reopen the ring at the first pin
        i0 = max(i for i in range(len(path0.cum)) if path0.cum[i] <= s0)
        ring = pts[i0 + 1:] + pts[:i0 + 1]
        opened = [start] + ring + [start]
        path = of.Path(of.simplify(opened, tol))
        if pins[-1][0] != ch.n:
            pins.append([ch.n, pins[0][1]])
    else:
        last = (of.deg(pins[-1][1][0]), of.deg(pins[-1][1][1]))
        whole = of.Path(pts)
        if whole.locate(first) > whole.locate(last):
            pts = pts[::-1]
            whole = of.Path(pts)
        a, b = whole.locate(first), whole.locate(last)
        # cut the source to the run between the end pins
        cut = [whole.at(a)] + [p for p, c in zip(whole.pts, whole.cum) if a < c < b] + [whole.at(b)]
        path = of.Path(of.simplify(cut, tol))

    # parameters of the pins, each searched forward from the one before
    params = []
    lo = 0.0
    for idx, m in pins:
        p = (of.deg(m[0]), of.deg(m[1]))
        if not params:
            s = 0.0
        elif idx == ch.n:
            s = path.total
        else:
            # nearest point a little way on; else anywhere further on; a pin
            # that lies off the source (the end of a hand-drawn leg) keeps the
            # place of the pin before it
            s = path.locate(p, lo, lo + cfg['follow'].get('window', 15.0))
            if math.dist(p, path.at(s)) > 1.0:
                s = path.locate(p, lo)
                if math.dist(p, path.at(s)) > 1.0:
                    s = lo
        params.append(s)
        lo = s

    # stated extremes that no pin gives: pin the source's extreme point,
    # moved onto the stated bound
    if cfg['follow'].get('extremes') and ch.rng:
        gm = cfg.get('grid', 5)
        (lo0, lo1), (la0, la1) = ch.rng
        for axis, bound, pick in ((0, lo0, min), (0, lo1, max), (1, la0, min), (1, la1, max)):
            if any(p[1][axis] == bound for p in pins):
                continue
            i = pick(range(1, len(path.pts) - 1), key=lambda i: path.pts[i][axis])
            q = path.pts[i]
            other = int(round(q[1 - axis] * 60 / gm)) * gm
            m = (bound, other) if axis == 0 else (other, bound)
            s = path.cum[i]
            at = next(j for j in range(1, len(params)) if params[j] > s)
            pins.insert(at, [None, m])
            params.insert(at, s)

    # positions of pins given as null (spread by length between their
    # neighbours) or as "+k" (k after the pin before)
    idxs = [p[0] for p in pins]
    out = []
    for i, v in enumerate(idxs):
        if isinstance(v, int):
            out.append(v)
        elif isinstance(v, str):
            out.append(out[-1] + int(v[1:]))
        else:
            j = i + 1
            while not isinstance(idxs[j], int):
                j += 1
            base = out[-1]
            span_s = params[j] - params[i - 1]
            t = (params[i] - params[i - 1]) / span_s if span_s > 0 else 0.0
            k = base + max(1, round((idxs[j] - base) * t))
            out.append(min(k, idxs[j] - (j - i)))
    for a, b in zip(out, out[1:]):
        if b <= a:
            sys.exit('%s: pin positions not increasing: %r' % (ch.name, out))
    if out[0] != 0 or out[-1] != ch.n:
        sys.exit('%s: the pins must begin at position 0 and end at %d' % (ch.name, ch.n))

    hands = {h[0]: [pin_minutes(p) for p in h[1]] for h in cfg.get('hand', [])}
    gm = cfg.get('grid', 5)
    for (ia, ma), (ib, mb), sa, sb in zip(zip(out, [p[1] for p in pins]),
                                          zip(out[1:], [p[1] for p in pins[1:]]),
                                          params, params[1:]):
        ch.v[ch.vidx(ia)] = ma
        ch.fixed[ch.vidx(ia)] = True
        ch.target[ch.vidx(ia)] = (of.deg(ma[0]), of.deg(ma[1]))
        if ia in hands:
            hv = hands[ia]
            if len(hv) != ib - ia - 1:
                sys.exit('%s: hand leg at %d has %d vertices, needs %d' % (ch.name, ia, len(hv), ib - ia - 1))
            for k, m in enumerate(hv):
                ch.v[ia + 1 + k] = m
                ch.fixed[ia + 1 + k] = True
                ch.hand[ia + 1 + k] = True
                ch.target[ia + 1 + k] = (of.deg(m[0]), of.deg(m[1]))
            continue
        for k in range(1, ib - ia):
            p = path.at(sa + (sb - sa) * k / (ib - ia))
            ch.target[ia + k] = p
            ch.v[ia + k] = snap(p, gm)
    ch.v[ch.vidx(out[-1])] = pins[-1][1]
    ch.fixed[ch.vidx(out[-1])] = True
    if ch.target[ch.vidx(out[-1])] is None:
        m = pins[-1][1]
        ch.target[ch.vidx(out[-1])] = (of.deg(m[0]), of.deg(m[1]))
    ch.pin_positions = out


def snap(p, gm):
    return (int(round(p[0] * 60 / gm)) * gm, int(round(p[1] * 60 / gm)) * gm)


# ---------------------------------------------------------------- block rules and repair


class Block:
    def __init__(self, plan, context=()):
        self.plan = plan
        # segments of the blocks built before, which this block may not
        # cross: (start, end) in minutes
        self.context = list(context)
        self.no = plan['block']
        self.chains = []
        pos = 1
        for cs in plan['chains']:
            ch = Chain(cs, pos)
            self.chains.append(ch)
            pos += ch.n
        if pos - 1 != plan['segments']:
            sys.exit('block %d: chains hold %d segments, plan says %d' % (self.no, pos - 1, plan['segments']))
        self.touches = set((of.hundredths(of.minutes_of_text(a)), of.hundredths(of.minutes_of_text(b)))
                           for a, b in plan.get('touches', []))
        # pairs of block positions that may overlap (a line drawn out and
        # back) and that may repeat one another
        self.overlaps = set(tuple(sorted(p)) for p in plan.get('overlaps', []))
        L = plan['lengths']
        self.min_len, self.min_at = float(L['min']), L['min_at']
        self.max_len, self.max_at = float(L['max']), L['max_at']
        self.max_dlon = of.minutes_of_text(plan['max_dlon'])
        self.max_dlat = of.minutes_of_text(plan['max_dlat'])

    # segments as (chain, k): from vertex k to vertex k + 1
    def segs(self):
        for c, ch in enumerate(self.chains):
            for k in range(ch.n):
                yield c, k

    def seg_pts(self, c, k):
        if c == 'ctx':
            return self.context[k]
        ch = self.chains[c]
        return ch.vert(k), ch.vert(k + 1)

    def seg_pos(self, c, k):
        return self.chains[c].pos0 + k

    def neighbours(self, s1, s2):
        (c1, k1), (c2, k2) = s1, s2
        if c1 != c2:
            return None
        ch = self.chains[c1]
        if abs(k1 - k2) == 1:
            return ch.vert(max(k1, k2))
        if ch.ring and {k1, k2} == {0, ch.n - 1}:
            return ch.vert(0)
        return None

    def seg_faults(self, c, k):
        """Rules one segment breaks on its own."""
        a, b = self.seg_pts(c, k)
        faults = 0
        if a == b:
            return 10
        if abs(a[0] - b[0]) > self.max_dlon:
            faults += 1
        if abs(a[1] - b[1]) > self.max_dlat:
            faults += 1
        L = of.round2(of.seg_length(a, b))
        pos = self.seg_pos(c, k)
        if pos == self.min_at:
            faults += L != self.min_len
        elif L <= self.min_len:
            faults += 1
        if pos == self.max_at:
            faults += L != self.max_len
        elif L >= self.max_len:
            faults += 1
        return faults

    def vert_faults(self, c, k):
        ch = self.chains[c]
        if ch.rng is None or ch.fixed[ch.vidx(k)]:
            return 0
        (x0, x1), (y0, y1) = ch.rng
        x, y = ch.vert(k)
        # vertices that are not pinned stay strictly inside, so the stated
        # extremes are the pinned ones
        return int(not (x0 < x < x1)) + int(not (y0 < y < y1))

    def open_ends(self):
        """Ends of this block's open chains: where a chain may run on from or
        into another block, or close a ring begun there."""
        out = set()
        for ch in self.chains:
            if not ch.ring:
                out.add(of.hpt(ch.v[0]))
                out.add(of.hpt(ch.v[-1]))
        return out

    def pair_fault(self, s1, s2):
        a, b = [of.hpt(v) for v in self.seg_pts(*s1)]
        c, d = [of.hpt(v) for v in self.seg_pts(*s2)]
        if not of.segments_meet(a, b, c, d):
            return 0
        if 'ctx' in (s1[0], s2[0]):
            ends = self.touches | self.ends
            return 0 if any(of.only_touch_at(a, b, c, d, p) for p in ends) else 1
        if tuple(sorted((self.seg_pos(*s1), self.seg_pos(*s2)))) in self.overlaps:
            return 0
        nb = self.neighbours(s1, s2)
        if nb is not None and of.only_touch_at(a, b, c, d, of.hpt(nb)):
            return 0
        for p in self.touches:
            if of.only_touch_at(a, b, c, d, p):
                return 0
        return 1

    # -------------------------------------------------- spatial index
    def cells(self, s):
        a, b = self.seg_pts(*s)
        x0, x1 = sorted((a[0], b[0]))
        y0, y1 = sorted((a[1], b[1]))
        return [(gx, gy) for gx in range(x0 // 60, x1 // 60 + 1) for gy in range(y0 // 60, y1 // 60 + 1)]

    def build_index(self):
        self.index = {}
        self.seg_cells = {}
        self.ends = self.open_ends()
        for s in self.segs():
            self.add(s)
        for i in range(len(self.context)):
            self.add(('ctx', i))

    def add(self, s):
        cs = self.cells(s)
        self.seg_cells[s] = cs
        for cell in cs:
            self.index.setdefault(cell, set()).add(s)

    def remove(self, s):
        for cell in self.seg_cells.pop(s):
            self.index[cell].discard(s)

    def crossings_of(self, s):
        others = set()
        for cell in self.cells(s):
            others |= self.index.get(cell, set())
        others.discard(s)
        return sum(self.pair_fault(s, o) for o in others)

    def adjacent(self, c, k):
        ch = self.chains[c]
        out = []
        if ch.ring:
            out = [(c, (k - 1) % ch.n), (c, k % ch.n)]
        else:
            if k > 0:
                out.append((c, k - 1))
            if k < ch.n:
                out.append((c, k))
        return out

    def local_faults(self, c, k):
        f = self.vert_faults(c, k)
        for s in self.adjacent(c, k):
            f += self.seg_faults(*s) + self.crossings_of(s)
        return f

    def repair(self, passes=40):
        self.build_index()
        for _ in range(passes):
            bad = []
            for c, ch in enumerate(self.chains):
                for k in range(ch.nv):
                    if ch.fixed[k]:
                        continue
                    if self.local_faults(c, k):
                        bad.append((c, k))
            # vertices next to a faulty pinned segment are movable too
            for c, ch in enumerate(self.chains):
                for k in range(ch.n):
                    if self.seg_faults(c, k) or self.crossings_of((c, k)):
                        for kk in (k, k + 1):
                            kk = ch.vidx(kk)
                            if not ch.fixed[kk] and (c, kk) not in bad:
                                bad.append((c, kk))
            if not bad:
                return True
            for c, k in bad:
                self.move_best(c, k)
        return False

    def move_best(self, c, k):
        ch = self.chains[c]
        gm = ch.cfg.get('grid', 5)
        orig = ch.v[k]
        tx, ty = ch.target[k]
        adj = self.adjacent(c, k)
        best = None
        for r in range(0, 5):
            for dx in range(-r, r + 1):
                for dy in range(-r, r + 1):
                    if max(abs(dx), abs(dy)) != r:
                        continue
                    cand = (orig[0] + dx * gm, orig[1] + dy * gm)
                    for s in adj:
                        self.remove(s)
                    ch.v[k] = cand
                    for s in adj:
                        self.add(s)
                    f = self.local_faults(c, k)
                    d = math.hypot(of.deg(cand[0]) - tx, of.deg(cand[1]) - ty)
                    key = (f, d)
                    if best is None or key < best[0]:
                        best = (key, cand)
            if best is not None and best[0][0] == 0 and r >= 1:
                break
        for s in adj:
            self.remove(s)
        ch.v[k] = best[1]
        for s in adj:
            self.add(s)

    def all_faults(self):
        self.build_index()
        out = []
        for c, ch in enumerate(self.chains):
            for k in range(ch.n):
                pos = self.seg_pos(c, k)
                if self.seg_faults(c, k):
                    a, b = self.seg_pts(c, k)
                    out.append('segment %d breaks a length or step rule: %s %s to %s %s, length %.4f' % (
                        pos, of.value_text(a[0]), of.value_text(a[1]), of.value_text(b[0]),
                        of.value_text(b[1]), of.seg_length(a, b)))
                if self.crossings_of((c, k)):
                    out.append('segment %d meets a segment it may not meet' % pos)
            for k in range(ch.nv):
                if self.vert_faults(c, k):
                    out.append('chain %s vertex %d leaves the range' % (ch.name, k))
            if ch.ring:
                for lobe in of.lobes([of.hpt(v) for v in ch.v]):
                    if len(lobe) >= 3 and of.signed_area2(lobe) <= 0:
                        out.append('ring %s runs clockwise (a lobe from %r)' % (ch.name, lobe[0]))
        return out + self.repeats()

    def minute_segments(self):
        return [self.seg_pts(c, k) for c, k in self.segs()]

    def repeats(self):
        seen, out = {}, []
        for c, k in self.segs():
            a, b = self.seg_pts(c, k)
            key = tuple(sorted((a, b)))
            pos = self.seg_pos(c, k)
            if key in seen and (seen[key], pos) not in self.overlaps:
                out.append('segment %d repeats segment %d' % (pos, seen[key]))
            seen.setdefault(key, pos)
        return out

    def segments(self):
        out = []
        for c, ch in enumerate(self.chains):
            for k in range(ch.n):
                a, b = ch.vert(k), ch.vert(k + 1)
                out.append((a, b, c if k == 0 else None))
        return out


# ---------------------------------------------------------------- emission


def emit(no, stem, camel, block):
    name = 'block%02d_%s.cpp' % (no, stem)
    lines = []
    lines.append('// Generated by tools/outline/generate.py from tools/outline/plans/block%02d.json;' % no)
    lines.append('// do not edit. Regenerate with: python3 tools/outline/generate.py')
    lines.append('#include "outline/outline_blocks.h"')
    lines.append('')
    lines.append('namespace kes {')
    lines.append('')
    if block is None:
        lines.append('// This block holds no segments yet.')
        lines.append('std::span<const OutlineSegment> OutlineBlock%s() { return {}; }' % camel)
    else:
        lines.append('namespace {')
        lines.append('')
        lines.append('constexpr OutlineSegment kSegments[] = {')
        for c, ch in enumerate(block.chains):
            lines.append('    // %s: %d segments from position %d' % (ch.name, ch.n, ch.pos0))
            for k in range(ch.n):
                a, b = ch.vert(k), ch.vert(k + 1)
                vals = [of.value_text(x) + 'f' for x in (a[0], a[1], b[0], b[1])]
                lines.append('    {%s},' % ', '.join(vals))
        lines.append('};')
        lines.append('')
        lines.append('}  // namespace')
        lines.append('')
        lines.append('std::span<const OutlineSegment> OutlineBlock%s() { return kSegments; }' % camel)
    lines.append('')
    lines.append('bool DrawOutline%s(LineSurface& surface) {' % camel)
    lines.append('  return DrawOutlineSegments(surface, OutlineBlock%s());' % camel)
    lines.append('}')
    lines.append('')
    lines.append('}  // namespace kes')
    return name, '\n'.join(lines) + '\n'


def build_block(no, context=()):
    path = os.path.join(HERE, 'plans', 'block%02d.json' % no)
    if not os.path.exists(path):
        return None
    with open(path) as f:
        plan = json.load(f)
    block = Block(plan, context)
    for ch in block.chains:
        fit_chain(ch)
    ok = block.repair()
    faults = block.all_faults()
    if faults:
        for f in faults[:40]:
            print('block %d: %s' % (no, f), file=sys.stderr)
        sys.exit('block %d: %d faults left after repair' % (no, len(faults)))
    return block


def report(no, block):
    """Distance of the generated vertices from the source coastline each chain
    follows (the Natural Earth coast for chains drawn by hand). Vertices
    fitted from the source are reported apart from islands stretched onto
    their stated extent, from the stated vertices (which the block's facts
    fix wherever they lie) and from hand-drawn ones."""
    grids = {}
    groups = {'fitted': [], 'stretched': [], 'stated': [], 'hand': []}
    for ch in block.chains:
        follow = ch.cfg.get('follow', {})
        name = follow.get('source', 'coast50')
        if name not in grids:
            grids[name] = of.bucket_polylines(source_lines(name))
        for k in range(ch.nv):
            p = (of.deg(ch.v[k][0]), of.deg(ch.v[k][1]))
            if ch.hand[k]:
                kind = 'hand'
            elif ch.fixed[k]:
                kind = 'stated'
            else:
                kind = 'stretched' if follow.get('bbox_fit') else 'fitted'
            groups[kind].append(of.dist_to_polylines(p, grids[name]))
    for kind, ds in groups.items():
        if ds:
            print('block %d: %d %s vertices, mean distance from the source coastline %.3f deg, max %.3f' %
                  (no, len(ds), kind, sum(ds) / len(ds), max(ds)))


def check_table(blocks):
    """The whole table across block boundaries: chains that run on from one
    block into the next, and segments of different blocks that cross or
    touch where no plan lists a contact."""
    segs, touches, overlaps = [], set(), set()
    for block in blocks:
        touches |= block.touches
        base = len(segs)
        overlaps |= set((i + base, j + base) for i, j in block.overlaps)
        for ch in block.chains:
            for k in range(ch.n):
                segs.append((of.hpt(ch.vert(k)), of.hpt(ch.vert(k + 1))))
    n = len(segs)
    # chains over the whole table, for neighbours and ring closures
    partner = {}
    start = 0
    for i in range(1, n + 1):
        if i == n or segs[i][0] != segs[i - 1][1]:
            if segs[i - 1][1] == segs[start][0] and i - 1 > start:
                partner[start], partner[i - 1] = i - 1, start
            start = i
    grid = {}
    for i, (a, b) in enumerate(segs):
        for gx in range(min(a[0], b[0]) // 100, max(a[0], b[0]) // 100 + 1):
            for gy in range(min(a[1], b[1]) // 100, max(a[1], b[1]) // 100 + 1):
                grid.setdefault((gx, gy), []).append(i)
    faults = set()
    for ids in grid.values():
        for x in range(len(ids)):
            for y in range(x + 1, len(ids)):
                i, j = ids[x], ids[y]
                (a, b), (c, d) = segs[i], segs[j]
                if not of.segments_meet(a, b, c, d):
                    continue
                if j == i + 1 and b == c and of.only_touch_at(a, b, c, d, b):
                    continue
                if partner.get(i) == j and of.only_touch_at(a, b, c, d, a):
                    continue
                if any(of.only_touch_at(a, b, c, d, p) for p in touches):
                    continue
                if (i + 1, j + 1) in overlaps:
                    continue
                faults.add((i + 1, j + 1))
    return sorted(faults)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--check', action='store_true', help='compare with the committed sources')
    ap.add_argument('--report', action='store_true', help='print distance figures')
    ap.add_argument('--block', type=int, action='append')
    args = ap.parse_args()
    differ = False
    built = []
    for no, stem, camel in BLOCKS:
        context = [seg for b in built for seg in b.minute_segments()]
        block = build_block(no, context)
        if block is not None:
            built.append(block)
        if args.block and no not in args.block:
            continue  # built only as the context of the blocks after it
        name, text = emit(no, stem, camel, block)
        out = os.path.join(ROOT, 'src', 'outline', name)
        if args.check:
            old = open(out).read() if os.path.exists(out) else None
            if old != text:
                print('differs: ' + out)
                differ = True
        else:
            with open(out, 'w') as f:
                f.write(text)
        if args.report and block is not None:
            report(no, block)
    crossings = check_table(built)
    for i, j in crossings[:20]:
        print('table positions %d and %d cross or touch' % (i, j), file=sys.stderr)
    if crossings:
        return 2
    return 1 if differ else 0


if __name__ == '__main__':
    sys.exit(main())
