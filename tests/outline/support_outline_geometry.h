#pragma once
// Exact geometry on outline values for the checks: coordinates as integer
// hundredths of a degree, the numbers the table is written in.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "outline/world_outline.h"

namespace kes::outline_check::geo {

struct P {
  std::int64_t x, y;
  bool operator==(const P&) const = default;
  bool operator<(const P& o) const { return std::tie(x, y) < std::tie(o.x, o.y); }
};

// A value that is not finite or lies far off the map (which the value check
// reports) is taken as 0 here, so the geometry never converts it.
inline std::int64_t H(float v) {
  if (!std::isfinite(v) || std::fabs(v) > 1.0e6f) return 0;
  return static_cast<std::int64_t>(std::nearbyint(static_cast<double>(v) * 100.0));
}
inline P Start(const OutlineSegment& s) { return {H(s.Lon1), H(s.Lat1)}; }
inline P End(const OutlineSegment& s) { return {H(s.Lon2), H(s.Lat2)}; }

inline int Orient(P a, P b, P c) {
  const std::int64_t d = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  return (d > 0) - (d < 0);
}

inline bool Within(P a, P b, P p) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

// The closed segments ab and cd share at least one point.
inline bool Meet(P a, P b, P c, P d) {
  const int o1 = Orient(a, b, c), o2 = Orient(a, b, d), o3 = Orient(c, d, a), o4 = Orient(c, d, b);
  if (o1 != o2 && o3 != o4) return true;
  if (o1 == 0 && Within(a, b, c)) return true;
  if (o2 == 0 && Within(a, b, d)) return true;
  if (o3 == 0 && Within(c, d, a)) return true;
  if (o4 == 0 && Within(c, d, b)) return true;
  return false;
}

// ab and cd share the point p, an end of both, and no other point.
inline bool OnlyTouchAt(P a, P b, P c, P d, P p) {
  if (!(a == p || b == p) || !(c == p || d == p)) return false;
  const P a2 = a == p ? b : a;
  const P c2 = c == p ? d : c;
  if (Orient(p, a2, c2) != 0) return true;
  return (a2.x - p.x) * (c2.x - p.x) + (a2.y - p.y) * (c2.y - p.y) < 0;
}

inline std::int64_t Area2(const std::vector<P>& pts) {
  std::int64_t s = 0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const P& a = pts[i];
    const P& b = pts[(i + 1) % pts.size()];
    s += a.x * b.y - b.x * a.y;
  }
  return s;
}

// Distance from p to the segment ab, in hundredths.
inline double PointSegment(P p, P a, P b) {
  const double dx = static_cast<double>(b.x - a.x), dy = static_cast<double>(b.y - a.y);
  const double px = static_cast<double>(p.x - a.x), py = static_cast<double>(p.y - a.y);
  const double l2 = dx * dx + dy * dy;
  double t = l2 == 0 ? 0.0 : (px * dx + py * dy) / l2;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - t * dx, py - t * dy);
}

// Planar distance between the closed segments ab and cd, in hundredths.
inline double SegmentSegment(P a, P b, P c, P d) {
  if (Meet(a, b, c, d)) return 0.0;
  return std::min({PointSegment(a, c, d), PointSegment(b, c, d), PointSegment(c, a, b), PointSegment(d, a, b)});
}

// Planar length of a segment as stored, in degrees.
inline double Length(const OutlineSegment& s) {
  const double dx = static_cast<double>(s.Lon2) - static_cast<double>(s.Lon1);
  const double dy = static_cast<double>(s.Lat2) - static_cast<double>(s.Lat1);
  const double len = std::hypot(dx, dy);
  return std::isfinite(len) && len < 1.0e6 ? len : 1.0e6;
}

inline std::string Fmt(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  return buf;
}

inline std::string Fmt(P p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", static_cast<double>(p.x) / 100.0, static_cast<double>(p.y) / 100.0);
  return buf;
}

inline std::string Pos(int i) { return "position " + std::to_string(i + 1); }

}  // namespace kes::outline_check::geo
