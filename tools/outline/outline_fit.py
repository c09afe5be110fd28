"""Geometry, value form and fitting for the world outline generator.

Coordinates inside the generator are whole arc minutes (int). A value is
written as the two-decimal number nearest to minutes / 60, and the program
stores the 32-bit float nearest to that number. Geometric tests run on the
two-decimal numbers as integer hundredths, so they are exact and agree with
the validator in tests/outline.
"""

import math

# ---------------------------------------------------------------- values


def hundredths(minutes):
    """Two-decimal value of a whole number of minutes, in hundredths."""
    # 5 * m / 3 is never halfway between two integers, so plain rounding of
    # the exact fraction is unambiguous.
    q, r = divmod(5 * minutes, 3)
    return q + (1 if r == 2 else 0)


def minutes_of_text(text):
    """Minutes of a two-decimal text such as '-83.83'; raises if the text is
    not a whole number of minutes."""
    neg = text.startswith('-')
    t = text.lstrip('-')
    whole, _, frac = t.partition('.')
    frac = (frac + '00')[:2]
    h = int(whole) * 100 + int(frac)
    if neg:
        h = -h
    m = round(3 * h / 5)
    if hundredths(m) != h:
        raise ValueError('not a whole number of minutes: ' + text)
    return m


def value_text(minutes):
    h = hundredths(minutes)
    sign = '-' if h < 0 else ''
    a = abs(h)
    return '%s%d.%02d' % (sign, a // 100, a % 100)


def deg(minutes):
    return hundredths(minutes) / 100.0


# ---------------------------------------------------------------- geometry on hundredths


def hpt(v):
    return (hundredths(v[0]), hundredths(v[1]))


def orient(a, b, c):
    d = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
    return (d > 0) - (d < 0)


def on_segment(a, b, p):
    return (min(a[0], b[0]) <= p[0] <= max(a[0], b[0]) and
            min(a[1], b[1]) <= p[1] <= max(a[1], b[1]))


def segments_meet(a, b, c, d):
    """True when the closed segments ab and cd share at least one point."""
    o1, o2, o3, o4 = orient(a, b, c), orient(a, b, d), orient(c, d, a), orient(c, d, b)
    if o1 != o2 and o3 != o4:
        return True
    if o1 == 0 and on_segment(a, b, c):
        return True
    if o2 == 0 and on_segment(a, b, d):
        return True
    if o3 == 0 and on_segment(c, d, a):
        return True
    if o4 == 0 and on_segment(c, d, b):
        return True
    return False


def only_touch_at(a, b, c, d, p):
    """True when ab and cd share exactly the point p (an end of both) and no
    other point: they are not collinear overlapping."""
    if p not in (a, b) or p not in (c, d):
        return False
    a2 = b if a == p else a
    c2 = d if c == p else c
    if orient(p, a2, c2) != 0:
        return True
    # collinear: they only touch if they leave p in opposite directions
    return (a2[0] - p[0]) * (c2[0] - p[0]) + (a2[1] - p[1]) * (c2[1] - p[1]) < 0


def point_seg_dist(p, a, b):
    """Distance from p to the segment ab, all in hundredths (ints)."""
    return dist_point_seg(p, a, b)[0]


def seg_seg_dist(a, b, c, d):
    """Planar distance between the closed segments ab and cd, in hundredths."""
    if segments_meet(a, b, c, d):
        return 0.0
    return min(point_seg_dist(a, c, d), point_seg_dist(b, c, d),
               point_seg_dist(c, a, b), point_seg_dist(d, a, b))


def turn_degrees(a, b, c):
    """Signed turn at b from the direction a->b to b->c, in degrees: positive
    to the left (counter-clockwise), negative to the right."""
    ux, uy = b[0] - a[0], b[1] - a[1]
    vx, vy = c[0] - b[0], c[1] - b[1]
    return math.degrees(math.atan2(ux * vy - uy * vx, ux * vx + uy * vy))


def signed_area2(pts):
    s = 0
    n = len(pts)
    for i in range(n):
        x1, y1 = pts[i]
        x2, y2 = pts[(i + 1) % n]
        s += x1 * y2 - x2 * y1
    return s


def lobes(pts):
    """A ring's vertices split into lobes at every vertex met again."""
    stack, out = [], []
    for v in pts:
        if v in stack:
            i = stack.index(v)
            out.append(stack[i:])
            del stack[i + 1:]
        else:
            stack.append(v)
    out.append(stack)
    return out


def seg_length(v1, v2):
    """Planar length in degrees of the segment as stored (32-bit values)."""
    x1, y1, x2, y2 = (f32(deg(v1[0])), f32(deg(v1[1])), f32(deg(v2[0])), f32(deg(v2[1])))
    return math.hypot(x2 - x1, y2 - y1)


def f32(x):
    import struct
    return struct.unpack('<f', struct.pack('<f', x))[0]


def round2(x):
    """Two decimals, halfway to even, as the validator rounds lengths."""
    return round(x * 100) / 100.0


def decimal_of_text(text):
    """A stated number such as '0.192': its value in units of its last
    decimal, and the number of decimals."""
    neg = text.startswith('-')
    whole, _, frac = text.lstrip('-').partition('.')
    units = int(whole) * 10 ** len(frac) + (int(frac) if frac else 0)
    return (-units if neg else units), len(frac)


def rounded(x, decimals):
    """x in units of its last stated decimal, halfway to even (as the
    validator's nearbyint)."""
    return round(x * 10 ** decimals)


def stated_text(units, decimals):
    sign = '-' if units < 0 else ''
    a = abs(units)
    if decimals == 0:
        return '%s%d' % (sign, a)
    return '%s%d.%0*d' % (sign, a // 10 ** decimals, decimals, a % 10 ** decimals)


def median(values):
    v = sorted(values)
    n = len(v)
    if n == 0:
        return 0.0
    return v[n // 2] if n % 2 else (v[n // 2 - 1] + v[n // 2]) / 2.0


# ---------------------------------------------------------------- polylines in degrees


def dist_point_seg(p, a, b):
    ax, ay = a
    bx, by = b
    px, py = p
    dx, dy = bx - ax, by - ay
    L2 = dx * dx + dy * dy
    if L2 == 0:
        return math.hypot(px - ax, py - ay), 0.0
    t = ((px - ax) * dx + (py - ay) * dy) / L2
    t = max(0.0, min(1.0, t))
    qx, qy = ax + t * dx, ay + t * dy
    return math.hypot(px - qx, py - qy), t


def simplify(pts, tol):
    """Douglas-Peucker, keeping both ends."""
    if len(pts) < 3:
        return list(pts)
    keep = [False] * len(pts)
    keep[0] = keep[-1] = True
    stack = [(0, len(pts) - 1)]
    while stack:
        i, j = stack.pop()
        best, bi = -1.0, -1
        for k in range(i + 1, j):
            d, _ = dist_point_seg(pts[k], pts[i], pts[j])
            if d > best:
                best, bi = d, k
        if best > tol:
            keep[bi] = True
            stack.append((i, bi))
            stack.append((bi, j))
    return [p for p, k in zip(pts, keep) if k]


def metric_step(a, b):
    """Length used to spread vertices: close to true distance, so that
    east-west runs near the pole take fewer vertices per degree of
    longitude, with a floor so no step grows without bound."""
    lat = math.radians((a[1] + b[1]) / 2)
    c = max(math.cos(lat), 0.12)
    return math.hypot((b[0] - a[0]) * c, b[1] - a[1])


def plane_step(a, b):
    """Length in plain degrees, as the block facts measure segments."""
    return math.hypot(b[0] - a[0], b[1] - a[1])


class Path:
    """A source polyline with cumulative metric length."""

    def __init__(self, pts, closed=False, plane=False):
        if closed and pts[0] != pts[-1]:
            pts = list(pts) + [pts[0]]
        self.pts = list(pts)
        self.closed = closed
        self.cum = [0.0]
        step = plane_step if plane else metric_step
        for a, b in zip(self.pts, self.pts[1:]):
            self.cum.append(self.cum[-1] + step(a, b))
        self.total = self.cum[-1]

    def locate(self, p, lo=0.0, hi=None):
        """Parameter of the point of the path nearest to p, searching the
        parameter window [lo, hi]."""
        if hi is None:
            hi = self.total
        best = (1e18, lo)
        for i in range(len(self.pts) - 1):
            if self.cum[i + 1] < lo or self.cum[i] > hi:
                continue
            d, t = dist_point_seg(p, self.pts[i], self.pts[i + 1])
            s = self.cum[i] + t * (self.cum[i + 1] - self.cum[i])
            if s < lo or s > hi:
                continue
            if d < best[0] - 1e-12:
                best = (d, s)
        return best[1]

    def at(self, s):
        if self.closed:
            s = s % self.total
        s = max(0.0, min(self.total, s))
        lo, hi = 0, len(self.cum) - 1
        while hi - lo > 1:
            mid = (lo + hi) // 2
            if self.cum[mid] <= s:
                lo = mid
            else:
                hi = mid
        a, b = self.pts[lo], self.pts[hi]
        span = self.cum[hi] - self.cum[lo]
        t = 0.0 if span == 0 else (s - self.cum[lo]) / span
        return (a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]))


def dist_to_polylines(p, grid):
    """Distance in degrees from p to the nearest source segment, using a
    1-degree bucket grid of segments."""
    best = 1e18
    cx, cy = int(math.floor(p[0])), int(math.floor(p[1]))
    for r in range(0, 6):
        for gx in range(cx - r, cx + r + 1):
            for gy in range(cy - r, cy + r + 1):
                if max(abs(gx - cx), abs(gy - cy)) != r:
                    continue
                for a, b in grid.get((gx, gy), ()):
                    d, _ = dist_point_seg(p, a, b)
                    best = min(best, d)
        if best <= r:
            break
    return best


def bucket_polylines(lines):
    grid = {}
    for pts in lines:
        for a, b in zip(pts, pts[1:]):
            x0, x1 = sorted((a[0], b[0]))
            y0, y1 = sorted((a[1], b[1]))
            for gx in range(int(math.floor(x0)), int(math.floor(x1)) + 1):
                for gy in range(int(math.floor(y0)), int(math.floor(y1)) + 1):
                    grid.setdefault((gx, gy), []).append((a, b))
    return grid
