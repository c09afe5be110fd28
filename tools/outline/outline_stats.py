"""Statistics report of a fitted block: the figures that the block's facts
state, measured on the block as built, per block and per stated run.

Figures follow the validator (tests/outline): lengths are planar in degrees
from the stored 32-bit values, a stated length holds when the length rounded
to the stated decimals (halfway to even) equals it, a median is the middle
length (the mean of the two middle ones for an even count), values are
counted four per segment, and a vertex is named by the segment it ends
('end K') or, for the first vertex of an open chain, begins ('start K').
"""

import math

import outline_fit as of


class Seg:
    __slots__ = ('pos', 'a', 'b', 'ha', 'hb', 'length', 'chain')

    def __init__(self, pos, a, b, chain):
        self.pos, self.a, self.b, self.chain = pos, a, b, chain
        self.ha, self.hb = of.hpt(a), of.hpt(b)
        self.length = of.seg_length(a, b)


def block_segments(block):
    out = []
    for c, ch in enumerate(block.chains):
        for k in range(ch.n):
            out.append(Seg(ch.pos0 + k, ch.vert(k), ch.vert(k + 1), c))
    return out


def fmt_len(x):
    return '%.2f' % (of.rounded(x, 2) / 100.0)


def positions_text(ps, limit=40):
    ps = list(ps)
    if len(ps) > limit:
        return ', '.join(str(p) for p in ps[:limit]) + ', ... (%d more)' % (len(ps) - limit)
    return ', '.join(str(p) for p in ps)


def vertex_names(segs, want):
    """Vertices of a run (as 'end K' or 'start K') whose minutes pass the
    test want(minutes)."""
    out = []
    prev = None
    for s in segs:
        if (prev is None or prev.b != s.a) and want(s.a):
            # the first vertex of an open stretch, unless a ring's last
            # segment in the run ends on it
            closes = any(t.b == s.a and t.chain == s.chain for t in segs if t.pos > s.pos)
            if not closes:
                out.append('start %d' % s.pos)
        if want(s.b):
            out.append('end %d' % s.pos)
        prev = s
    return out


def vertex_positions(segs):
    """Vertex positions of a run: every segment's start, and the end of a
    segment that no segment of the run continues, unless it closes a ring
    begun in the run."""
    pts = []
    firsts = {}
    for i, s in enumerate(segs):
        if i == 0 or segs[i - 1].b != s.a:
            firsts[s.chain] = s.a
        pts.append(s.a)
        last = i == len(segs) - 1 or segs[i + 1].a != s.b
        if last and firsts.get(s.chain) != s.b:
            pts.append(s.b)
    return pts


def run_lines(segs, thresholds, decimals=2):
    lens = [s.length for s in segs]
    out = []
    lo = min(lens)
    hi = max(lens)
    lo_r, hi_r = of.rounded(lo, decimals), of.rounded(hi, decimals)
    at_lo = [s.pos for s in segs if of.rounded(s.length, decimals) == lo_r]
    at_hi = [s.pos for s in segs if of.rounded(s.length, decimals) == hi_r]
    m = of.median(lens)
    out.append('lengths: shortest %s at %s, longest %s at %s, median %.4f (%s)' % (
        of.stated_text(lo_r, decimals), positions_text(at_lo), of.stated_text(hi_r, decimals),
        positions_text(at_hi), m, of.stated_text(of.rounded(m, 2), 2)))
    for t in thresholds:
        u, d = of.decimal_of_text(t)
        longer = [s for s in segs if of.rounded(s.length, d) > u]
        order = sorted(longer, key=lambda s: -s.length)
        out.append('longer than %s: %d: %s' % (t, len(longer), positions_text(s.pos for s in order)))
    for axis, name in ((0, 'lon'), (1, 'lat')):
        values = sum(1 for s in segs for v in (s.a, s.b) if v[axis] % 5)
        names = vertex_names(segs, lambda v, axis=axis: v[axis] % 5 != 0)
        out.append('off the 5-minute grid, %s: %d values, %d vertices%s' % (
            name, values, len(names), (': ' + positions_text(names)) if names else ''))
    total = 4 * len(segs)
    on = sum(1 for s in segs for v in (s.a[0], s.a[1], s.b[0], s.b[1]) if v % 5 == 0)
    rems = sorted(set(abs(v) % 5 for s in segs for v in (s.a[0], s.a[1], s.b[0], s.b[1])))
    out.append('on the grid: %d of %d values (%.1f per cent); minute remainders %s' % (
        on, total, 100.0 * on / total, rems))
    ew = [s.pos for s in segs if s.a[1] == s.b[1]]
    ns = [s.pos for s in segs if s.a[0] == s.b[0]]
    out.append('due east or west: %d%s' % (len(ew), (': ' + positions_text(ew)) if len(ew) <= 40 else ''))
    out.append('due north or south: %d%s' % (len(ns), (': ' + positions_text(ns)) if len(ns) <= 40 else ''))
    pts = vertex_positions(segs)
    out.append('vertex positions %d, distinct points %d' % (len(pts), len(set(pts))))
    seen, twice = set(), []
    for p in pts:
        if p in seen and p not in twice:
            twice.append(p)
        seen.add(p)
    if twice:
        out.append('points reached more than once: %s' % ', '.join(point_text(p) for p in twice))
    out.extend(turn_lines(segs))
    return out


def point_text(v):
    return '(%s, %s)' % (of.value_text(v[0]), of.value_text(v[1]))


def turn_lines(segs, above=140):
    turns = []
    for s, t in zip(segs, segs[1:]):
        if s.b == t.a and s.chain == t.chain:
            turns.append((s.pos, of.turn_degrees(s.ha, s.hb, t.hb)))
    # ring closures
    firsts = {}
    for s in segs:
        firsts.setdefault(s.chain, s)
    lasts = {}
    for s in segs:
        lasts[s.chain] = s
    for c, f in firsts.items():
        last = lasts[c]
        if last.b == f.a and last is not f:
            turns.append((last.pos, of.turn_degrees(last.ha, last.hb, f.hb)))
    if not turns:
        return []
    right = [(p, -d) for p, d in turns if d < 0]
    left = [(p, d) for p, d in turns if d > 0]
    out = []
    for name, ts in (('right', right), ('left', left)):
        if not ts:
            continue
        p, d = max(ts, key=lambda t: (t[1], -t[0]))
        n = sum(1 for _, x in ts if x > above)
        out.append('sharpest turn to the %s: %d degrees at the end of %d; %d turns to the %s above %d degrees' % (
            name, round(d), p, n, name, above))
    return out


def nearest(segs_a, segs_b, skip):
    """The nearest pair of segments of two sets (a pair is left out when
    skip(a, b)), as (distance in degrees, a, b)."""
    grid = {}
    for s in segs_b:
        for cell in cells(s):
            grid.setdefault(cell, []).append(s)
    best = None
    for s in segs_a:
        seen = set()
        for cx, cy in cells(s):
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    for t in grid.get((cx + dx, cy + dy), ()):
                        if id(t) in seen or skip(s, t):
                            continue
                        seen.add(id(t))
                        d = of.seg_seg_dist(s.ha, s.hb, t.ha, t.hb) / 100.0
                        if best is None or d < best[0]:
                            best = (d, s, t)
    return best


def cells(s):
    x0, x1 = sorted((s.ha[0], s.hb[0]))
    y0, y1 = sorted((s.ha[1], s.hb[1]))
    return [(gx, gy) for gx in range(x0 // 100, x1 // 100 + 1) for gy in range(y0 // 100, y1 // 100 + 1)]


def clearance_lines(block, segs):
    out = []
    if len(block.chains) > 1:
        best = nearest(segs, segs, lambda s, t: s.chain == t.chain or s.pos >= t.pos)
        if best:
            d, s, t = best
            out.append('nearest two chains of the block: %.3f (%s), segments %d and %d' % (
                d, fmt_len(d), s.pos, t.pos))
    # another block's piece of a chain that runs on into this block belongs
    # to that chain, not to a neighbour
    block.context_chains()
    ctx = [Seg(-(i + 1), a, b, -1 if block.ctx_of[i] is None else block.ctx_of[i])
           for i, (a, b) in enumerate(block.context)]
    if ctx:
        best = nearest(segs, ctx, lambda s, t: s.chain == t.chain)
        if best:
            d, s, t = best
            out.append('nearest segment of another block: %.3f (%s), segment %d and %s to %s' % (
                d, fmt_len(d), s.pos, point_text(t.a), point_text(t.b)))
        else:
            out.append('no segment of another block within a degree')
    for rule in block.clearances:
        a0, a1 = rule['a']
        sa = [s for s in segs if a0 <= s.pos <= a1]
        b = rule['b']
        if b == 'other blocks':
            sb, skip = ctx, (lambda s, t: s.chain == t.chain)
        elif b == 'other chains':
            sb, skip = segs + ctx, (lambda s, t: s.chain == t.chain)
        else:
            sb, skip = [s for s in segs if b[0] <= s.pos <= b[1]], (lambda s, t: False)
        best = nearest(sa, sb, skip)
        u, dd = rule['min']
        if not best:
            out.append('clearance of %d-%d against %s: nothing within a degree' % (
                a0, a1, b if isinstance(b, str) else '%d-%d' % b))
        if best:
            d, s, t = best
            where = str(t.pos) if t.pos > 0 else '%s to %s' % (point_text(t.a), point_text(t.b))
            out.append('clearance of %d-%d against %s: %.3f (stated at least %s), segment %d and %s' % (
                a0, a1, b if isinstance(b, str) else '%d-%d' % b, d, of.stated_text(u, dd), s.pos, where))
    return out


def chain_lines(block):
    out = ['chains: first-last, kind, start, extent, start rule']
    for c, ch in enumerate(block.chains):
        vs = [ch.vert(k) for k in range(ch.nv)]
        xs = [v[0] for v in vs]
        ys = [v[1] for v in vs]
        start = vs[0]
        west = [v for v in vs if v[0] == min(xs)]
        if start[0] == min(xs):
            rule = 'westernmost' if len(west) == 1 else 'westernmost, tied with %d' % (len(west) - 1)
        else:
            rule = 'not westernmost'
        closed = ch.ring
        kind = 'ring' if closed else ch.kind
        out.append('  %d: %d-%d %s %s, lon %s to %s, lat %s to %s, %s  (%s)' % (
            c + 1, ch.pos0, ch.pos0 + ch.n - 1, kind, point_text(start), of.value_text(min(xs)),
            of.value_text(max(xs)), of.value_text(min(ys)), of.value_text(max(ys)), rule, ch.name))
    return out


def report_lines(block, source_distances=()):
    segs = block_segments(block)
    plan = block.plan
    rep = plan.get('report', {})
    thresholds = list(rep.get('thresholds', ['1.00']))
    for r in plan.get('longer', []):
        if r['than'] not in thresholds:
            thresholds.append(r['than'])
    rings = sum(1 for ch in block.chains if ch.ring)
    out = ['block %d: %d segments in %d chains (%d rings, %d open)' % (
        block.no, len(segs), len(block.chains), rings, len(block.chains) - rings)]
    xs = [v[0] for s in segs for v in (s.a, s.b)]
    ys = [v[1] for s in segs for v in (s.a, s.b)]
    out.append('  extent: lon %s to %s, lat %s to %s' % (
        of.value_text(min(xs)), of.value_text(max(xs)), of.value_text(min(ys)), of.value_text(max(ys))))
    out.extend('  ' + line for line in run_lines(segs, thresholds))
    out.extend('  ' + line for line in clearance_lines(block, segs))
    out.extend('  ' + line for line in chain_lines(block))
    out.extend('  distance from the source: ' + line for line in source_distances)
    runs = []
    for r in rep.get('runs', []):
        runs.append((r.get('name', ''), r['from'], r['to'], r.get('thresholds', thresholds)))
    for r in plan.get('medians', []):
        runs.append(('median %s' % r['value'], r.get('from', block.first), r.get('to', block.last), thresholds))
    for r in plan.get('axis_parallel', []) + plan.get('axis_parallel_at', []):
        runs.append(('due counts', r.get('from', block.first), r.get('to', block.last), thresholds))
    for r in plan.get('length_rules', []):
        runs.append(('lengths', r.get('from', block.first), r.get('to', block.last), thresholds))
    seen = set()
    for name, a, b, th in runs:
        if (a, b) in seen:
            continue
        seen.add((a, b))
        sub = [s for s in segs if a <= s.pos <= b]
        out.append('run %d-%d %s: %d segments' % (a, b, name, len(sub)))
        out.extend('  ' + line for line in run_lines(sub, th))
    return out


def print_report(block, source_distances=()):
    for line in report_lines(block, source_distances):
        print(line)
