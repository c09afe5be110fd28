#!/usr/bin/env python3
"""Generate the world outline block sources (src/outline/blockNN_*.cpp).

Each block has a plan file plans/blockNN.json: its chains with their counts
and kinds, the stated vertices pinned at their positions, hand-drawn legs
where the coast is drawn differently from the source, and the block's rules.
Legs between pins are fitted from the source coastline (see README.md),
snapped to the grid and repaired locally until every rule holds. A block
without a plan file is emitted with no segments.

    python3 tools/outline/generate.py               # all blocks
    python3 tools/outline/generate.py --check       # compare with the tree
    python3 tools/outline/generate.py --block 5     # one block, against the committed others
    python3 tools/outline/generate.py --block 5 --stats   # its statistics report
    python3 tools/outline/generate.py --trial tools/outline/trials/greenland_start.json
"""

import argparse
import bisect
import glob
import json
import math
import os
import re
import signal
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


class PlanError(Exception):
    pass


def fail(msg):
    raise PlanError(msg)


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
    """The source line a chain follows: the line numbered 'line' of the named
    source, or the line whose bounding box contains the point 'near' and that
    passes closest to it (the longest of equally close ones)."""
    lines = source_lines(sel.get('source', 'coast50'))
    if 'line' in sel:
        return list(lines[sel['line']])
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
        fail('no source line near %r' % (sel['near'],))
    return list(best[1])


def ring_area(pts):
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(pts, pts[1:] + pts[:1]))


def leg_points(leg, default_from=None):
    """The stretch of one source line that a leg follows, as a polyline in
    degrees. A closed source line is walked counter-clockwise (land or, for
    a lake, water on the left; "direction": "cw" walks it the other way)
    from 'from' to 'to', never the other way round; without 'to' the whole
    ring from 'from'. An open line is walked from 'from' to 'to', reversed
    where 'to' comes first."""
    line = select_line(leg)
    frm = leg.get('from', default_from)
    to = leg.get('to')
    if line[0] == line[-1]:
        ring = line[:-1]
        if ring_area(ring) < 0:
            ring.reverse()
        if leg.get('direction', 'ccw') == 'cw':
            ring.reverse()
        path = of.Path(ring, closed=True)
        s0 = path.locate(tuple(frm)) if frm is not None else 0.0
        s1 = path.locate(tuple(to)) if to is not None else s0
        if s1 <= s0:
            s1 += path.total
        n = len(path.pts) - 1
        pts = [path.at(s0)]
        for lap in (0, 1):
            for i in range(n):
                c = path.cum[i] + lap * path.total
                if s0 < c < s1:
                    pts.append(path.pts[i])
        pts.append(path.at(s1))
        return pts
    path = of.Path(line)
    a = path.locate(tuple(frm)) if frm is not None else 0.0
    b = path.locate(tuple(to)) if to is not None else path.total
    if a > b:
        path = of.Path(line[::-1])
        a = path.locate(tuple(frm)) if frm is not None else 0.0
        b = path.locate(tuple(to)) if to is not None else path.total
    return [path.at(a)] + [p for p, c in zip(path.pts, path.cum) if a < c < b] + [path.at(b)]


def cut_out(pts, cuts):
    """Removes from a polyline the stretches between each pair of points
    (in travel order); the polyline then runs straight across."""
    for p, q in cuts:
        path = of.Path(pts)
        a = path.locate(tuple(p))
        b = path.locate(tuple(q), a)
        if b <= a:
            fail('cut %r to %r: the second point does not follow the first' % (p, q))
        pts = ([pt for pt, c in zip(path.pts, path.cum) if c < a] + [path.at(a), path.at(b)] +
               [pt for pt, c in zip(path.pts, path.cum) if c > b])
    return pts


def assemble_path(follow, first_pin, last_pin=None):
    """A chain's source path made of legs ('path'), with stretches cut out
    ('cut'). Consecutive legs are joined straight. Without 'path' the one
    leg runs from the first pin to the last (round the whole ring for a
    ring)."""
    legs = follow.get('path')
    if legs is None:
        legs = [dict(follow)]
        legs[0].pop('cut', None)
        if last_pin is not None:
            legs[0].setdefault('to', last_pin)
    pts = []
    for i, leg in enumerate(legs):
        merged = dict(leg)
        if 'source' not in merged and 'source' in follow:
            merged['source'] = follow['source']
        lp = leg_points(merged, default_from=first_pin if i == 0 and 'path' not in follow else None)
        if 'path' in follow and leg.get('cut'):
            lp = cut_out(lp, leg['cut'])
        if 'simplify' in leg:
            lp = of.simplify(lp, leg['simplify'])
        if pts and lp and pts[-1] == lp[0]:
            lp = lp[1:]
        pts.extend(lp)
    if follow.get('cut'):
        pts = cut_out(pts, follow['cut'])
    return pts


# ---------------------------------------------------------------- committed blocks


NUM = r'(-?\d+\.\d+)f'
ROW = re.compile(r'\{' + r',\s*'.join([NUM] * 4) + r'\}')


def block_source_path(no):
    stem = next(s for n, s, _ in BLOCKS if n == no)
    return os.path.join(ROOT, 'src', 'outline', 'block%02d_%s.cpp' % (no, stem))


_committed = {}


def committed_segments(no):
    """The segments of a block as committed in src/outline, in minutes."""
    if no not in _committed:
        path = block_source_path(no)
        segs = []
        if os.path.exists(path):
            for m in ROW.finditer(open(path).read()):
                v = [of.minutes_of_text(t) for t in m.groups()]
                segs.append(((v[0], v[1]), (v[2], v[3])))
        _committed[no] = segs
    return _committed[no]


def load_plan(no):
    path = os.path.join(HERE, 'plans', 'block%02d.json' % no)
    if not os.path.exists(path):
        return None
    with open(path) as f:
        return json.load(f)


# ---------------------------------------------------------------- plan


def pin_minutes(p):
    return (of.minutes_of_text(p[0]), of.minutes_of_text(p[1]))


def stated(text):
    """A stated length or distance ('0.192'): (units, decimals)."""
    return of.decimal_of_text(text)


# Grid modes of one coordinate of one vertex: ('on', g) keeps it a multiple of
# g minutes (g = 1: any whole minute); ('off',) keeps it a whole minute off
# the 5-minute grid.


def snap_axis(x, mode):
    if mode[0] == 'on':
        g = mode[1]
        return int(round(x * 60 / g)) * g
    m = x * 60
    c = int(round(m))
    if c % 5:
        return c
    lo, hi = c - 1, c + 1
    return lo if abs(m - lo) <= abs(hi - m) else hi


def axis_offsets(v, mode, reach):
    """Values of one coordinate reachable in 'reach' steps either way, as a
    list indexed by step + reach."""
    if mode[0] == 'on':
        return [v + k * mode[1] for k in range(-reach, reach + 1)]
    down, up, x = [], [], v
    while len(down) < reach:
        x -= 1
        if x % 5:
            down.append(x)
    x = v
    while len(up) < reach:
        x += 1
        if x % 5:
            up.append(x)
    return down[::-1] + [v] + up


class Chain:
    def __init__(self, cfg, block_pos0):
        self.cfg = cfg
        self.name = cfg['name']
        self.kind = cfg['kind']            # ring | cut | stroke | open
        if self.kind not in ('ring', 'cut', 'stroke', 'open'):
            fail('%s: unknown kind %r' % (self.name, self.kind))
        self.n = cfg['segments']
        self.pos0 = block_pos0              # block position of the first segment
        self.ring = self.kind == 'ring'
        self.nv = self.n if self.ring else self.n + 1
        self.v = [None] * self.nv           # minutes
        self.target = [None] * self.nv      # degrees, the source point aimed at
        self.fixed = [False] * self.nv
        self.hand = [False] * self.nv
        self.path = None                    # the fitted source path (degrees)
        grid = cfg.get('grid', 5)
        if isinstance(grid, dict):
            gx, gy = grid.get('lon', 5), grid.get('lat', 5)
        else:
            gx = gy = grid
        self.grid = (gx, gy)
        self.mode = [[('on', gx), ('on', gy)] for _ in range(self.nv)]
        self.rng = None
        if 'range' in cfg:
            r = cfg['range']
            self.rng = ((of.minutes_of_text(r['lon'][0]), of.minutes_of_text(r['lon'][1])),
                        (of.minutes_of_text(r['lat'][0]), of.minutes_of_text(r['lat'][1])))

    def vert(self, k):
        return self.v[k % self.nv] if self.ring else self.v[k]

    def vidx(self, k):
        return k % self.nv if self.ring else k

    def index_of(self, pos):
        """A chain vertex index from a plan position: an index counted from 0,
        or 'start K' / 'end K' for the vertex where block segment K starts or
        ends."""
        if isinstance(pos, str):
            word, _, num = pos.partition(' ')
            if word in ('start', 'end') and num.strip().isdigit():
                k = int(num) - self.pos0 + (1 if word == 'end' else 0)
                if not 0 <= k <= self.n:
                    fail('%s: %r lies outside the chain' % (self.name, pos))
                return k
        return pos

    def snap_vertex(self, k, p):
        mx, my = self.mode[k]
        return (snap_axis(p[0], mx), snap_axis(p[1], my))


def fit_chain(ch):
    cfg = ch.cfg
    if 'vertices' in cfg:
        vs = [pin_minutes(p) for p in cfg['vertices']]
        if len(vs) != ch.nv:
            fail('%s: %d vertices for %d segments' % (ch.name, len(vs), ch.n))
        for k, m in enumerate(vs):
            ch.v[k] = m
            ch.fixed[k] = True
            ch.hand[k] = True
            ch.target[k] = (of.deg(m[0]), of.deg(m[1]))
        return

    follow = cfg['follow']
    pins = []
    for p in cfg['pins']:
        pins.append([ch.index_of(p[0]), pin_minutes(p[1:3])])
    first = (of.deg(pins[0][1][0]), of.deg(pins[0][1][1]))

    if 'path' in follow or 'cut' in follow:
        last_pin = None if ch.ring else (of.deg(pins[-1][1][0]), of.deg(pins[-1][1][1]))
        pts = assemble_path(follow, first, last_pin)
        closed = ch.ring
        if closed and pts[0] != pts[-1]:
            pts.append(pts[0])
        directed = True
    else:
        pts = select_line(follow)
        closed = pts[0] == pts[-1]
        directed = False
    partial = closed and not ch.ring
    if closed:
        pts = pts[:-1]
        area = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(pts, pts[1:] + pts[:1]))
        if area < 0:
            pts.reverse()
        if partial and follow.get('direction', 'ccw') == 'cw':
            pts.reverse()
    if follow.get('bbox_fit') and ch.rng:
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        (lo0, lo1), (la0, la1) = ch.rng
        X0, X1, Y0, Y1 = of.deg(lo0), of.deg(lo1), of.deg(la0), of.deg(la1)
        sx = (X1 - X0) / (max(xs) - min(xs))
        sy = (Y1 - Y0) / (max(ys) - min(ys))
        pts = [(X0 + (x - min(xs)) * sx, Y0 + (y - min(ys)) * sy) for x, y in pts]
    tol = follow.get('simplify', 0.02)
    # vertices are spread by a length in which a degree of longitude counts
    # as cos(latitude), or with "metric": "plane" by plain degrees, as the
    # facts measure segments
    metric = follow.get('metric', 'cos')
    if metric not in ('cos', 'plane', 'chord'):
        fail('%s: metric %r' % (ch.name, metric))
    plane = metric in ('plane', 'chord')
    # "chord": the vertices of each leg are spread so that its segments are
    # of one length in plain degrees, however the source winds between them
    chord = metric == 'chord'

    if closed and not partial:
        path0 = of.Path(pts, closed=True)
        s0 = path0.locate(first)
        start = path0.at(s0)
        # reopen the ring at the first pin
        i0 = max(i for i in range(len(path0.cum)) if path0.cum[i] <= s0)
        ring = pts[i0 + 1:] + pts[:i0 + 1]
        opened = [start] + ring + [start]
        path = of.Path(of.simplify(opened, tol), plane=plane)
        if pins[-1][0] != ch.n:
            pins.append([ch.n, pins[0][1]])
    else:
        last = (of.deg(pins[-1][1][0]), of.deg(pins[-1][1][1]))
        if partial:
            # a stretch of a source ring: open the ring at the first pin and
            # follow it forward to the last pin, never round the other way
            path0 = of.Path(pts, closed=True)
            s0 = path0.locate(first)
            i0 = max(i for i in range(len(path0.cum)) if path0.cum[i] <= s0)
            start = path0.at(s0)
            pts = [start] + pts[i0 + 1:] + pts[:i0 + 1] + [start]
        whole = of.Path(pts)
        if not (partial or directed) and whole.locate(first) > whole.locate(last):
            pts = pts[::-1]
            whole = of.Path(pts)
        a = whole.locate(first)
        b = whole.locate(last, a + 1e-9) if (partial or directed) else whole.locate(last)
        if b <= a:
            fail('%s: the last pin does not follow the first along the source' % ch.name)
        # cut the source to the run between the end pins
        cut = [whole.at(a)] + [p for p, c in zip(whole.pts, whole.cum) if a < c < b] + [whole.at(b)]
        path = of.Path(of.simplify(cut, tol), plane=plane)
    ch.path = path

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
            s = path.locate(p, lo, lo + follow.get('window', 15.0))
            if math.dist(p, path.at(s)) > 1.0:
                s = path.locate(p, lo)
                if math.dist(p, path.at(s)) > 1.0:
                    s = lo
        params.append(s)
        lo = s

    # stated extremes that no pin gives: pin the source's extreme point,
    # moved onto the stated bound
    if follow.get('extremes') and ch.rng:
        (lo0, lo1), (la0, la1) = ch.rng
        for axis, bound, pick in ((0, lo0, min), (0, lo1, max), (1, la0, min), (1, la1, max)):
            if any(p[1][axis] == bound for p in pins):
                continue
            gm = ch.grid[1 - axis]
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
            if not v.startswith('+'):
                fail('%s: pin position %r' % (ch.name, v))
            out.append(out[-1] + int(v[1:]))
        else:
            j = i + 1
            while not isinstance(idxs[j], int):
                j += 1
            base = out[-1]
            span_s = params[j] - params[i - 1]
            t = (params[i] - params[i - 1]) / span_s if span_s > 0 else 0.0
            k = base + max(1, round((idxs[j] - base) * t))
            k = min(k, idxs[j] - (j - i))
            out.append(grid_fit_position(ch, pins[i][1], k, base + 1, idxs[j] - (j - i)))
    for a, b in zip(out, out[1:]):
        if b <= a:
            fail('%s: pin positions not increasing: %r' % (ch.name, out))
    if out[0] != 0 or out[-1] != ch.n:
        fail('%s: the pins must begin at position 0 and end at %d' % (ch.name, ch.n))

    hands = {ch.index_of(h[0]): [pin_minutes(p) for p in h[1]] for h in cfg.get('hand', [])}
    for (ia, ma), (ib, mb), sa, sb in zip(zip(out, [p[1] for p in pins]),
                                          zip(out[1:], [p[1] for p in pins[1:]]),
                                          params, params[1:]):
        ch.v[ch.vidx(ia)] = ma
        ch.fixed[ch.vidx(ia)] = True
        ch.target[ch.vidx(ia)] = (of.deg(ma[0]), of.deg(ma[1]))
        if ia in hands:
            hv = hands[ia]
            if len(hv) != ib - ia - 1:
                fail('%s: hand leg at %d has %d vertices, needs %d' % (ch.name, ia, len(hv), ib - ia - 1))
            for k, m in enumerate(hv):
                ch.v[ia + 1 + k] = m
                ch.fixed[ia + 1 + k] = True
                ch.hand[ia + 1 + k] = True
                ch.target[ia + 1 + k] = (of.deg(m[0]), of.deg(m[1]))
            continue
        spacing = spacing_of(cfg, ch, ia, ib)
        chords = divide_by_chords(path, sa, sb, ib - ia) if chord else None
        for k in range(1, ib - ia):
            if chords is not None:
                p = path.at(chords[k])
            else:
                t = (sb - sa) * k / (ib - ia) if spacing is None else (sb - sa) * spacing[k]
                p = path.at(sa + t)
            ch.target[ia + k] = p
            ch.v[ia + k] = ch.snap_vertex(ia + k, p)
    ch.v[ch.vidx(out[-1])] = pins[-1][1]
    ch.fixed[ch.vidx(out[-1])] = True
    if ch.target[ch.vidx(out[-1])] is None:
        m = pins[-1][1]
        ch.target[ch.vidx(out[-1])] = (of.deg(m[0]), of.deg(m[1]))
    ch.pin_positions = out
    assign_off_grid(ch)


def named_off_grid(ch):
    """Per axis, the chain vertices named off the grid, and whether the
    named ones are all there are."""
    out = {}
    for axis_name, rule in (ch.cfg.get('offgrid') or {}).items():
        axis = {'lon': 0, 'lat': 1}[axis_name]
        named = set(ch.vidx(ch.index_of('end %d' % k)) for k in rule.get('ends', []))
        out[axis] = (named, rule.get('count') == len(named))
    return out


def grid_fit_position(ch, m, k, lo, hi):
    """The position nearest to k, within lo..hi, at which a stated vertex
    spread by length agrees with the vertices named off the grid: a value on
    the grid not at a named one, a value off it at a named one where the
    names are complete."""
    named = named_off_grid(ch)

    def fits(i):
        for axis, (names, complete) in named.items():
            off = m[axis] % 5 != 0
            if not off and ch.vidx(i) in names:
                return False
            if off and complete and ch.vidx(i) not in names:
                return False
        return True

    for d in range(0, hi - lo + 1):
        for i in (k - d, k + d):
            if lo <= i <= hi and fits(i):
                return i
    return k


def divide_by_chords(path, sa, sb, n):
    """Parameters sa = t0 < t1 < ... < tn = sb of the path at which the n
    straight segments between consecutive points are of one length (the last
    one within a hair), found by walking a pair of dividers along the path
    and adjusting their opening."""
    end = path.at(sb)

    def step(s, c):
        # the first parameter after s at which the path lies c from at(s)
        p = path.at(s)
        i = bisect.bisect_right(path.cum, s)
        prev = s
        while i < len(path.cum) and path.cum[i] < sb:
            if math.dist(p, path.pts[i]) >= c:
                break
            prev = path.cum[i]
            i += 1
        hi = path.cum[i] if i < len(path.cum) and path.cum[i] < sb else sb
        if math.dist(p, path.at(hi)) < c:
            return sb
        lo = prev
        for _ in range(50):
            mid = (lo + hi) / 2
            if math.dist(p, path.at(mid)) >= c:
                hi = mid
            else:
                lo = mid
        return hi

    def walk(c):
        ts = [sa]
        for _ in range(n - 1):
            ts.append(step(ts[-1], c))
        return ts, math.dist(path.at(ts[-1]), end)

    lo, hi = 0.0, sb - sa
    best = None
    for _ in range(60):
        c = (lo + hi) / 2
        ts, rest = walk(c)
        if best is None or abs(rest - c) < best[0]:
            best = (abs(rest - c), ts)
        if rest > c:
            lo = c
        else:
            hi = c
    ts = best[1] + [sb]
    return ts if all(a < b for a, b in zip(ts, ts[1:])) else None


def spacing_of(cfg, ch, ia, ib):
    """Fractions of the leg from pin ia to pin ib at which its vertices lie:
    None for even spacing, or weighted by the chain's 'spacing' (a list of relative step
    lengths repeated along the leg), which makes the segments of a leg
    uneven without moving them off the source."""
    n = ib - ia
    w = cfg.get('spacing')
    if not w:
        return None
    steps = [w[(ia + k) % len(w)] for k in range(n)]
    total = float(sum(steps))
    out, acc = [0.0], 0.0
    for s in steps:
        acc += s
        out.append(acc / total)
    return out


def assign_off_grid(ch):
    """Vertices kept off the 5-minute grid on one axis: those named ('ends':
    the vertex where block segment K ends) and, up to 'count' off-grid
    vertices in the chain, those whose source point lies farthest from the
    grid (within 'between')."""
    rules = ch.cfg.get('offgrid')
    if not rules:
        return
    for axis_name, rule in sorted(rules.items()):
        axis = {'lon': 0, 'lat': 1}[axis_name]
        named = set()
        for k in rule.get('ends', []):
            i = ch.vidx(ch.index_of('end %d' % k))
            if ch.fixed[i]:
                if ch.v[i][axis] % 5 == 0:
                    fail('%s: the stated vertex ending segment %d lies on the grid' % (ch.name, k))
            named.add(i)
        lo, hi = 0, ch.nv - 1
        if 'between' in rule:
            lo, hi = (ch.index_of(x) for x in rule['between'])
        fixed_off = sum(1 for i in range(ch.nv) if ch.fixed[i] and ch.v[i][axis] % 5)
        want = rule.get('count')
        extra = 0
        if want is not None:
            extra = want - fixed_off - sum(1 for i in named if not ch.fixed[i])
            if extra < 0:
                fail('%s: more than %d off-grid vertices are named or pinned' % (ch.name, want))
        gains = []
        for i in range(lo, hi + 1):
            i = ch.vidx(i)
            if ch.fixed[i] or i in named or ch.target[i] is None:
                continue
            x = ch.target[i][axis] * 60
            on = snap_axis(ch.target[i][axis], ch.mode[i][axis])
            off = snap_axis(ch.target[i][axis], ('off',))
            gains.append((abs(x - on) - abs(x - off), -i, i))
        gains.sort(reverse=True)
        chosen = [i for _, _, i in gains[:extra]] if extra else []
        if len(chosen) < extra:
            fail('%s: no room for %d more off-grid vertices' % (ch.name, extra))
        for i in list(named) + chosen:
            ch.mode[i][axis] = ('off',)
            if not ch.fixed[i]:
                ch.v[i] = ch.snap_vertex(i, ch.target[i])


# ---------------------------------------------------------------- block rules and repair


def span_of(rule, block):
    a = rule.get('from', block.first)
    b = rule.get('to', block.last)
    if not block.first <= a <= b <= block.last:
        fail('block %d: span %d to %d' % (block.no, a, b))
    return a, b


class Block:
    def __init__(self, plan, context=()):
        self.plan = plan
        # segments of the other blocks, which this block may not cross:
        # (start, end) in minutes
        self.context = list(context)
        self.no = plan['block']
        self.count = plan['segments']
        # a trial plan may hold a stretch of its block only, numbered as in
        # the block
        self.first = plan.get('first_position', 1)
        self.last = self.first + self.count - 1
        self.chains = []
        pos = self.first
        for cs in plan['chains']:
            ch = Chain(cs, pos)
            self.chains.append(ch)
            pos += ch.n
        if pos - self.first != plan['segments']:
            fail('block %d: chains hold %d segments, plan says %d' % (self.no, pos - self.first, plan['segments']))
        self.touches = set((of.hundredths(of.minutes_of_text(a)), of.hundredths(of.minutes_of_text(b)))
                           for a, b in plan.get('touches', []))
        # pairs of block positions that may overlap (a line drawn out and
        # back) and that may repeat one another
        self.overlaps = set(tuple(sorted(p)) for p in plan.get('overlaps', []))
        L = plan.get('lengths')
        self.has_lengths = L is not None
        if L:
            self.min_len, self.min_at = float(L['min']), L['min_at']
            self.max_len, self.max_at = float(L['max']), L['max_at']
        self.max_dlon = of.minutes_of_text(plan['max_dlon']) if 'max_dlon' in plan else None
        self.max_dlat = of.minutes_of_text(plan['max_dlat']) if 'max_dlat' in plan else None
        self.read_rules(plan)

    def read_rules(self, plan):
        # rules by block position: lists of rules that apply there
        self.pos_rules = {}

        def attach(rule):
            for p in range(rule['from'], rule['to'] + 1):
                self.pos_rules.setdefault(p, []).append(rule)

        for r in plan.get('length_rules', []):
            a, b = span_of(r, self)
            rule = {'kind': 'length', 'from': a, 'to': b}
            if 'min' in r:
                rule['min'] = stated(r['min'])
                rule['min_at'] = set(r['min_at']) if 'min_at' in r else None
            if 'max' in r:
                rule['max'] = stated(r['max'])
                rule['max_at'] = set(r['max_at']) if 'max_at' in r else None
            attach(rule)
        for r in plan.get('longer', []):
            a, b = span_of(r, self)
            if 'at' in r:
                attach({'kind': 'longer', 'from': a, 'to': b, 'than': stated(r['than']),
                        'at': set(r['at']), 'or_equal': r.get('or_equal', False)})
        for r in plan.get('steps', []):
            a, b = span_of(r, self)
            attach({'kind': 'step', 'from': a, 'to': b,
                    'dlon': of.minutes_of_text(r['max_dlon']) if 'max_dlon' in r else None,
                    'dlat': of.minutes_of_text(r['max_dlat']) if 'max_dlat' in r else None})
        for r in plan.get('axis_parallel_at', []):
            a, b = span_of(r, self)
            attach({'kind': 'axis', 'from': a, 'to': b,
                    'ns': set(r['north_south']) if 'north_south' in r else None,
                    'ew': set(r['east_west']) if 'east_west' in r else None})
        self.clearances = []
        for r in plan.get('clearances', []):
            a = tuple(r['a']) if 'a' in r else (self.first, self.last)
            b = r.get('b', 'other chains')
            if isinstance(b, list):
                b = tuple(b)
            elif b not in ('other chains', 'other blocks'):
                fail('block %d: clearance against %r' % (self.no, b))
            self.clearances.append({'a': a, 'b': b, 'min': stated(r['min'])})
        self.medians = []
        for r in plan.get('medians', []):
            a, b = span_of(r, self)
            self.medians.append({'from': a, 'to': b, 'value': stated(r['value']),
                                 'within': stated(r['within']) if 'within' in r else None,
                                 'slack': float(r.get('slack', 0.06))})
        # how many segments of a run lie due east or west, due north or
        # south, or either
        self.axis_rules = []
        for r in plan.get('axis_parallel', []):
            a, b = span_of(r, self)
            want = {k: r[k] for k in ('east_west', 'north_south', 'either') if k in r}
            if not want:
                fail('block %d: axis rule %d to %d states no count' % (self.no, a, b))
            self.axis_rules.append({'from': a, 'to': b, 'want': want, 'slack': float(r.get('slack', 0.06))})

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
        if self.max_dlon is not None and abs(a[0] - b[0]) > self.max_dlon:
            faults += 1
        if self.max_dlat is not None and abs(a[1] - b[1]) > self.max_dlat:
            faults += 1
        length = of.seg_length(a, b)
        L = of.round2(length)
        pos = self.seg_pos(c, k)
        if self.has_lengths:
            if pos == self.min_at:
                faults += L != self.min_len
            elif L <= self.min_len:
                faults += 1
            if pos == self.max_at:
                faults += L != self.max_len
            elif L >= self.max_len:
                faults += 1
        for rule in self.pos_rules.get(pos, ()):
            faults += self.rule_fault(rule, pos, a, b, length)
        return faults

    @staticmethod
    def rule_fault(rule, pos, a, b, length):
        kind = rule['kind']
        if kind == 'length':
            f = 0
            if 'min' in rule:
                u, d = rule['min']
                r = of.rounded(length, d)
                if rule['min_at'] is not None:
                    f += (r != u) if pos in rule['min_at'] else (r <= u)
                else:
                    f += r < u
            if 'max' in rule:
                u, d = rule['max']
                r = of.rounded(length, d)
                if rule['max_at'] is not None:
                    f += (r != u) if pos in rule['max_at'] else (r >= u)
                else:
                    f += r > u
            return f
        if kind == 'longer':
            u, d = rule['than']
            r = of.rounded(length, d)
            long_ = r >= u if rule['or_equal'] else r > u
            return int(long_ != (pos in rule['at']))
        if kind == 'axis':
            # exactly the listed segments of the run lie along a meridian
            # (along a parallel), the others not
            f = 0
            if rule['ns'] is not None:
                f += int((a[0] == b[0]) != (pos in rule['ns']))
            if rule['ew'] is not None:
                f += int((a[1] == b[1]) != (pos in rule['ew']))
            return f
        if kind == 'step':
            f = 0
            if rule['dlon'] is not None and abs(a[0] - b[0]) > rule['dlon']:
                f += 1
            if rule['dlat'] is not None and abs(a[1] - b[1]) > rule['dlat']:
                f += 1
            return f
        return 0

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

    def context_chains(self):
        """For each context segment, the chain of this block that it belongs
        to (a chain running on across a block boundary), or None."""
        if getattr(self, 'ctx_of', None) is not None and len(self.ctx_of) == len(self.context):
            return
        ids, cur = [], -1
        for i, (a, b) in enumerate(self.context):
            if i == 0 or self.context[i - 1][1] != a:
                cur += 1
            ids.append(cur)
        first, last = {}, {}
        for i, cid in enumerate(ids):
            first.setdefault(cid, self.context[i][0])
            last[cid] = self.context[i][1]
        joins = {}
        for c, ch in enumerate(self.chains):
            if ch.ring:
                continue
            for cid in first:
                if ch.v[0] in (first[cid], last[cid]) or ch.v[-1] in (first[cid], last[cid]):
                    joins[cid] = c
        self.ctx_of = [joins.get(cid) for cid in ids]

    def build_index(self):
        self.index = {}
        self.seg_cells = {}
        self.ends = self.open_ends()
        self.ctx_of = None
        self.context_chains()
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

    def near(self, s, reach):
        """Segments whose cells lie within 'reach' minutes of segment s."""
        a, b = self.seg_pts(*s)
        x0, x1 = min(a[0], b[0]) - reach, max(a[0], b[0]) + reach
        y0, y1 = min(a[1], b[1]) - reach, max(a[1], b[1]) + reach
        out = set()
        for gx in range(x0 // 60, x1 // 60 + 1):
            for gy in range(y0 // 60, y1 // 60 + 1):
                out |= self.index.get((gx, gy), set())
        out.discard(s)
        return out

    def in_b(self, rule, s, o):
        """Whether segment o lies on the far side of a clearance rule whose
        near side holds segment s."""
        b = rule['b']
        if o[0] == 'ctx':
            # another block's piece of this very chain is no neighbour
            return b in ('other chains', 'other blocks') and self.ctx_of[o[1]] != s[0]
        if b == 'other blocks':
            return False
        if b == 'other chains':
            return o[0] != s[0]
        return b[0] <= self.seg_pos(*o) <= b[1]

    def clearance_faults(self, s):
        if not self.clearances or s[0] == 'ctx':
            return 0
        pos = self.seg_pos(*s)
        f = 0
        for rule in self.clearances:
            u, d = rule['min']
            reach = int(math.ceil(u * 60 / 10 ** d)) + 1
            sides = []
            if rule['a'][0] <= pos <= rule['a'][1]:
                sides.append(lambda o, rule=rule: self.in_b(rule, s, o))
            b = rule['b']
            if isinstance(b, tuple) and b[0] <= pos <= b[1]:
                sides.append(lambda o, rule=rule: o[0] != 'ctx' and
                             rule['a'][0] <= self.seg_pos(*o) <= rule['a'][1])
            if not sides:
                continue
            p, q = [of.hpt(v) for v in self.seg_pts(*s)]
            for o in self.near(s, reach):
                if not any(side(o) for side in sides):
                    continue
                r, t = [of.hpt(v) for v in self.seg_pts(*o)]
                dist = of.seg_seg_dist(p, q, r, t)
                if of.rounded(dist / 100.0, d) < u:
                    f += 1
        return f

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
            f += self.seg_faults(*s) + self.crossings_of(s) + self.clearance_faults(s)
        return f

    def seg_all_faults(self, s):
        return self.seg_faults(*s) + self.crossings_of(s) + self.clearance_faults(s)

    def repair(self, passes=40):
        """Moves the vertices that break a rule, nearest the source first,
        until no rule is broken; vertices that four grid steps cannot mend
        are then tried up to eight steps away."""
        self.build_index()
        if self.repair_passes(passes, 4):
            return True
        return self.repair_passes(passes // 2, 8)

    def repair_passes(self, passes, reach):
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
                    if self.seg_all_faults((c, k)):
                        for kk in (k, k + 1):
                            kk = ch.vidx(kk)
                            if not ch.fixed[kk] and (c, kk) not in bad:
                                bad.append((c, kk))
            if not bad:
                return True
            for c, k in bad:
                self.move_best(c, k, reach)
        return False

    def place(self, c, k, cand):
        ch = self.chains[c]
        adj = self.adjacent(c, k)
        for s in adj:
            self.remove(s)
        ch.v[k] = cand
        for s in adj:
            self.add(s)

    def candidates(self, c, k, reach=4):
        """Grid moves of vertex k, ring by ring (ring r: r steps away on
        either axis), each as (r, value)."""
        ch = self.chains[c]
        orig = ch.v[k]
        xs = axis_offsets(orig[0], ch.mode[k][0], reach)
        ys = axis_offsets(orig[1], ch.mode[k][1], reach)
        for r in range(0, reach + 1):
            for dx in range(-r, r + 1):
                for dy in range(-r, r + 1):
                    if max(abs(dx), abs(dy)) != r:
                        continue
                    yield r, (xs[dx + reach], ys[dy + reach])

    def move_best(self, c, k, reach=4):
        ch = self.chains[c]
        tx, ty = ch.target[k]
        best = None
        last_r = 0
        for r, cand in self.candidates(c, k, reach):
            if r != last_r:
                if best is not None and best[0][0] == 0 and last_r >= 1:
                    break
                last_r = r
            self.place(c, k, cand)
            f = self.local_faults(c, k)
            d = math.hypot(of.deg(cand[0]) - tx, of.deg(cand[1]) - ty)
            key = (f, d)
            if best is None or key < best[0]:
                best = (key, cand)
        self.place(c, k, best[1])

    # -------------------------------------------------- medians
    def lengths_by_pos(self):
        out = {}
        for c, k in self.segs():
            a, b = self.seg_pts(c, k)
            out[self.seg_pos(c, k)] = of.seg_length(a, b)
        return out

    @staticmethod
    def median_miss(rule, values):
        """How far a sorted run's median lies from rounding to the stated
        value (0 when it does), and how many lengths keep the two middle ones
        out of the stated window."""
        u, d = rule['value']
        m = of.median(values)
        if of.rounded(m, d) == u:
            return 0.0, 0
        target = u / 10 ** d
        half = 0.5 / 10 ** d
        miss = max(abs(m - target) - half, 1e-12)
        lo = bisect.bisect_left(values, target - half)
        hi = len(values) - bisect.bisect_left(values, target + half)
        allowed = (len(values) - 1) // 2
        return miss, max(0, lo - allowed) + max(0, hi - allowed)

    @staticmethod
    def axis_kind(a, b):
        """Whether a segment runs due east or west, and due north or south."""
        return a[1] == b[1], a[0] == b[0]

    def axis_counts(self, rule, kinds):
        ew = ns = either = 0
        for p in range(rule['from'], rule['to'] + 1):
            e, n = kinds[p]
            ew += e
            ns += n
            either += e or n
        return {'east_west': ew, 'north_south': ns, 'either': either}

    def axis_kinds(self):
        return {self.seg_pos(c, k): self.axis_kind(*self.seg_pts(c, k)) for c, k in self.segs()}

    def steer_medians(self, passes=12):
        """Moves fitted vertices along the source, one grid step at a time,
        until every stated count of segments due east or west and due north
        or south holds and every stated median rounds to its value: a move
        is taken when it breaks no rule, keeps the vertex near the source
        and brings a count (first) or a median nearer."""
        if not self.medians and not self.axis_rules:
            return
        lens = self.lengths_by_pos()
        runs = [sorted(lens[p] for p in range(r['from'], r['to'] + 1)) for r in self.medians]
        kinds = self.axis_kinds()
        counts = [self.axis_counts(r, kinds) for r in self.axis_rules]
        grids = {}

        def axis_miss():
            return sum(abs(cnt[k] - w) for r, cnt in zip(self.axis_rules, counts) for k, w in r['want'].items())

        def score():
            parts = [self.median_miss(r, v) for r, v in zip(self.medians, runs)]
            return (axis_miss(), sum(p[0] for p in parts), sum(p[1] for p in parts))

        def recount(old, new, positions):
            for r, cnt in zip(self.axis_rules, counts):
                for p, ko, kn in zip(positions, old, new):
                    if r['from'] <= p <= r['to']:
                        cnt['east_west'] += kn[0] - ko[0]
                        cnt['north_south'] += kn[1] - ko[1]
                        cnt['either'] += (kn[0] or kn[1]) - (ko[0] or ko[1])

        def swap(old, new, positions):
            for i, r in enumerate(self.medians):
                for p, lo_, hi_ in zip(positions, old, new):
                    if r['from'] <= p <= r['to']:
                        del runs[i][bisect.bisect_left(runs[i], lo_)]
                        bisect.insort(runs[i], hi_)

        current = score()
        for _ in range(passes):
            if current[0] == 0 and current[1] == 0:
                return
            moved = False
            for c, ch in enumerate(self.chains):
                if ch.path is None:
                    continue
                if id(ch) not in grids:
                    grids[id(ch)] = of.bucket_polylines([ch.path.pts])
                grid = grids[id(ch)]
                for k in range(ch.nv):
                    if ch.fixed[k]:
                        continue
                    adj = self.adjacent(c, k)
                    positions = [self.seg_pos(*s) for s in adj]
                    rules = [r for r in self.medians + self.axis_rules
                             if any(r['from'] <= p <= r['to'] for p in positions)]
                    if not rules:
                        continue
                    slack = min(r['slack'] for r in rules)
                    orig = ch.v[k]
                    d0 = of.dist_to_polylines((of.deg(orig[0]), of.deg(orig[1])), grid)
                    old = [lens[p] for p in positions]
                    old_kinds = [kinds[p] for p in positions]
                    best = None
                    for r, cand in self.candidates(c, k, reach=1):
                        if r == 0:
                            continue
                        d = of.dist_to_polylines((of.deg(cand[0]), of.deg(cand[1])), grid)
                        if d > max(slack, d0):
                            continue
                        self.place(c, k, cand)
                        if self.local_faults(c, k):
                            continue
                        new = [of.seg_length(*self.seg_pts(*s)) for s in adj]
                        new_kinds = [self.axis_kind(*self.seg_pts(*s)) for s in adj]
                        swap(old, new, positions)
                        recount(old_kinds, new_kinds, positions)
                        sc = score()
                        swap(new, old, positions)
                        recount(new_kinds, old_kinds, positions)
                        if sc < current and (best is None or (sc, d) < best[0]):
                            best = ((sc, d), cand, new, new_kinds)
                    self.place(c, k, orig)
                    if best is not None:
                        (sc, _), cand, new, new_kinds = best
                        self.place(c, k, cand)
                        swap(old, new, positions)
                        recount(old_kinds, new_kinds, positions)
                        for p, L, kd in zip(positions, new, new_kinds):
                            lens[p] = L
                            kinds[p] = kd
                        current = sc
                        moved = True
                        if current[0] == 0 and current[1] == 0:
                            return
            if not moved:
                return

    def median_faults(self):
        out = []
        lens = self.lengths_by_pos()
        for r in self.medians:
            m = of.median([lens[p] for p in range(r['from'], r['to'] + 1)])
            u, d = r['value']
            got = of.rounded(m, d)
            if r['within'] is not None:
                wu, wd = r['within']
                ok = abs(m - u / 10 ** d) <= wu / 10 ** wd + 1e-12
            else:
                ok = got == u
            if not ok:
                out.append('median of segments %d to %d is %.4f, not %s' % (
                    r['from'], r['to'], m, of.stated_text(u, d)))
        return out

    def axis_faults(self):
        out = []
        kinds = self.axis_kinds()
        names = {'east_west': 'due east or west', 'north_south': 'due north or south',
                 'either': 'due east, west, north or south'}
        for r in self.axis_rules:
            cnt = self.axis_counts(r, kinds)
            for k, w in r['want'].items():
                if cnt[k] != w:
                    out.append('segments %d to %d: %d run %s, not %d' % (r['from'], r['to'], cnt[k], names[k], w))
        return out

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
                if self.clearance_faults((c, k)):
                    out.append('segment %d comes nearer another than a clearance allows' % pos)
            for k in range(ch.nv):
                if self.vert_faults(c, k):
                    out.append('chain %s vertex %d leaves the range' % (ch.name, k))
            if ch.ring:
                for lobe in of.lobes([of.hpt(v) for v in ch.v]):
                    if len(lobe) >= 3 and of.signed_area2(lobe) <= 0:
                        out.append('ring %s runs clockwise (a lobe from %r)' % (ch.name, lobe[0]))
        return out + self.repeats() + self.median_faults() + self.axis_faults()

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


def build_plan(plan, context=()):
    """Fits a plan and returns the block and the faults left after repair."""
    block = Block(plan, context)
    for ch in block.chains:
        fit_chain(ch)
    block.repair()
    block.steer_medians()
    return block, block.all_faults()


def obstacles_of(plan, extra=()):
    """Segments of later blocks, as committed, that the plan names as
    obstacles (blocks fitted at nearly the same time by someone else)."""
    out = []
    for no in sorted(set(plan.get('obstacle_blocks', [])) | set(extra)):
        out.extend(committed_segments(no))
    return out


def build_block(no, context=(), extra_obstacles=()):
    plan = load_plan(no)
    if plan is None:
        return None
    block, faults = build_plan(plan, list(context) + obstacles_of(plan, extra_obstacles))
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
    for line in distance_lines(block):
        print('block %d: %s' % (no, line))


def distance_groups(block):
    grids = {}
    groups = {'fitted': [], 'stretched': [], 'stated': [], 'hand': []}
    for ch in block.chains:
        follow = ch.cfg.get('follow', {})
        # a chain drawn whole by hand names the source it is measured
        # against itself (a lake drawn by hand against the lakes)
        name = follow.get('source', ch.cfg.get('source', 'coast50'))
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
    return groups


def distance_lines(block):
    out = []
    for kind, ds in distance_groups(block).items():
        if ds:
            out.append('%d %s vertices, mean distance from the source coastline %.3f deg, max %.3f' %
                       (len(ds), kind, sum(ds) / len(ds), max(ds)))
    return out


def check_table(parts):
    """The whole table across block boundaries: chains that run on from one
    block into the next, and segments of different blocks that cross or
    touch where no plan lists a contact. parts: per block, in table order,
    (segments in minutes, touches, overlaps in block positions)."""
    segs, touches, overlaps = [], set(), set()
    for bsegs, btouches, boverlaps in parts:
        touches |= btouches
        base = len(segs)
        overlaps |= set((i + base, j + base) for i, j in boverlaps)
        for a, b in bsegs:
            segs.append((of.hpt(a), of.hpt(b)))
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


def table_part(block):
    return (block.minute_segments(), block.touches, block.overlaps)


def committed_part(no):
    plan = load_plan(no) or {}
    touches = set((of.hundredths(of.minutes_of_text(a)), of.hundredths(of.minutes_of_text(b)))
                  for a, b in plan.get('touches', []))
    overlaps = set(tuple(sorted(p)) for p in plan.get('overlaps', []))
    return (committed_segments(no), touches, overlaps)


def write_or_check(no, stem, camel, block, check):
    name, text = emit(no, stem, camel, block)
    out = os.path.join(ROOT, 'src', 'outline', name)
    if check:
        old = open(out).read() if os.path.exists(out) else None
        if old != text:
            print('differs: ' + out)
            return True
        return False
    with open(out, 'w') as f:
        f.write(text)
    return False


def run_trial(path, args):
    """Fits a plan that is not a block plan (tools/outline/trials) against
    the committed blocks before it and reports; writes nothing but the
    optional dump."""
    import outline_stats
    with open(path) as f:
        plan = json.load(f)
    no = plan['block']
    context = [s for b in range(1, no) for s in committed_segments(b)]
    block, faults = build_plan(plan, context + obstacles_of(plan, args.obstacles or ()))
    outline_stats.print_report(block, source_distances=distance_lines(block))
    for f in faults:
        print('fault: ' + f)
    if args.dump:
        dump_segments(block, args.dump)
    print('%s: %d faults' % (os.path.basename(path), len(faults)))
    return 1 if faults else 0


def dump_segments(block, path):
    with open(path, 'w') as f:
        for a, b in block.minute_segments():
            f.write('%s %s %s %s\n' % tuple(of.value_text(x) for x in (a[0], a[1], b[0], b[1])))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--check', action='store_true', help='compare with the committed sources')
    ap.add_argument('--report', action='store_true', help='print distance figures')
    ap.add_argument('--stats', action='store_true', help='print the statistics report of the blocks built')
    ap.add_argument('--block', type=int, action='append',
                    help='build only this block, against the committed sources of the others')
    ap.add_argument('--obstacles', type=lambda s: [int(x) for x in s.split(',')],
                    help='later blocks whose committed segments the block must not meet, e.g. 7,8')
    ap.add_argument('--trial', help='fit a trial plan and report; writes no source')
    ap.add_argument('--dump', help='with --trial or one --block: write the segments as text')
    args = ap.parse_args()
    # a report piped into head ends quietly
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)
    try:
        return run(args)
    except PlanError as e:
        sys.exit('plan error: %s' % e)


def run(args):
    if args.trial:
        return run_trial(args.trial, args)
    differ = False
    built = {}
    if args.block:
        # one block at a time: the others as committed
        for no, stem, camel in BLOCKS:
            if no not in args.block:
                continue
            context = [s for b in range(1, no) for s in committed_segments(b)]
            block = build_block(no, context, args.obstacles or ())
            built[no] = block
            differ |= write_or_check(no, stem, camel, block, args.check)
        parts = [table_part(built[no]) if no in built and built[no] else committed_part(no)
                 for no, _, _ in BLOCKS]
    else:
        for no, stem, camel in BLOCKS:
            context = [seg for b in built.values() if b for seg in b.minute_segments()]
            block = build_block(no, context, args.obstacles or ())
            built[no] = block
            differ |= write_or_check(no, stem, camel, block, args.check)
        parts = [table_part(b) for b in built.values() if b is not None]
    if args.report or args.stats:
        import outline_stats
        for no, block in built.items():
            if block is None:
                continue
            if args.stats:
                outline_stats.print_report(block, source_distances=distance_lines(block))
            else:
                report(no, block)
    crossings = check_table(parts)
    for i, j in crossings[:20]:
        print('table positions %d and %d cross or touch' % (i, j), file=sys.stderr)
    if crossings:
        return 2
    return 1 if differ else 0


if __name__ == '__main__':
    sys.exit(main())
