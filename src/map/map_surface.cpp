#include "map/map_surface.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace kes {

namespace {

bool Finite(double a) { return std::isfinite(a); }

// Liang-Barsky clipping of the segment (x1,y1)-(x2,y2) against
// [xmin, xmax] x [ymin, ymax]; false when nothing of it lies inside.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin,
                 double xmax, double ymax) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  double t0 = 0.0;
  double t1 = 1.0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
  }
  const double ox = x1;
  const double oy = y1;
  if (t1 < 1.0) {
    x2 = ox + t1 * dx;
    y2 = oy + t1 * dy;
  }
  if (t0 > 0.0) {
    x1 = ox + t0 * dx;
    y1 = oy + t0 * dy;
  }
  return true;
}

}  // namespace

namespace {

double UsableRatio(double ratio) { return std::isfinite(ratio) && ratio > 0.0 ? ratio : 1.0; }

// The layers' pixels for a logical size; sizes beyond any screen are held at
// a million pixels, so that narrowing to int is always defined.
QSize LayerPixels(QSize size, double ratio) {
  const auto pixels = [ratio](int n) {
    return static_cast<int>(std::clamp(std::round(std::max(n, 0) * ratio), 0.0, 1.0e6));
  };
  return QSize(pixels(size.width()), pixels(size.height()));
}

// One logical pixel in whole pixels of the layers: 2 at a ratio of 1.5 or 2,
// 1 at a ratio of 1 or 1.25.
int LineWidth(double ratio) { return std::max(1, static_cast<int>(std::lround(ratio))); }

}  // namespace

MapSurface::MapSurface(QSize size, double devicePixelRatio)
    : ratio_(UsableRatio(devicePixelRatio)), lineWidth_(LineWidth(ratio_)), rim_(lineWidth_) {
  canvas_ = QImage(LayerPixels(size, ratio_), QImage::Format_RGB32);
  canvas_.setDevicePixelRatio(ratio_);
  canvas_.fill(backColor_);
  UpdateMapping();
}

void MapSurface::SetPixelSize(QSize size, double devicePixelRatio) {
  const double ratio = UsableRatio(devicePixelRatio);
  const QSize pixels = LayerPixels(size, ratio);
  if (pixels == canvas_.size() && ratio == ratio_) return;
  auto resized = [&](const QImage& old) {
    QImage img(pixels, QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    img.fill(backColor_);
    if (!old.isNull() && !img.isNull()) {
      // In logical units: a picture made at another ratio is scaled to this one.
      QPainter p(&img);
      p.drawImage(0, 0, old);
    }
    return img;
  };
  ratio_ = ratio;
  lineWidth_ = LineWidth(ratio);
  rim_ = lineWidth_;
  canvas_ = resized(canvas_);
  if (background_) background_ = resized(*background_);
  UpdateMapping();
  dirty_ = false;
  Touch();
}

bool MapSurface::SetScale(const MapScale& scale) {
  if (!scale.IsUsable()) return false;
  scale_ = scale;
  UpdateMapping();
  return true;
}

void MapSurface::UpdateMapping() {
  // The stored scale is always usable, so Make cannot fail here.
  mapping_ = *ScaleMapping::Make(scale_, canvas_.size());
}

void MapSurface::Touch() {
  sameAsBackground_ = false;
  if (!dirty_) {
    dirty_ = true;
    if (Changed) Changed();
  }
}

namespace {

// Copies the pixels into the target's own memory where it has the same
// shape. An assignment would share the source's pixels, and the next drawing
// would then allocate and copy the whole picture again.
void CopyPixels(const QImage& from, QImage& to) {
  if (from.isNull() || to.isNull() || from.size() != to.size() || from.format() != to.format() ||
      from.bytesPerLine() != to.bytesPerLine()) {
    to = from.copy();
    return;
  }
  std::memcpy(to.bits(), from.constBits(), static_cast<std::size_t>(from.sizeInBytes()));
}

}  // namespace

void MapSurface::Clear() {
  if (!background_) {
    canvas_.fill(backColor_);
    Touch();
    return;
  }
  if (sameAsBackground_) return;
  CopyPixels(*background_, canvas_);
  Touch();
  sameAsBackground_ = true;
}

void MapSurface::Commit() {
  if (!background_) {
    // The first background shares the canvas's pixels until the canvas is
    // drawn on; a surface that is committed once and never drawn on again
    // costs no copy.
    background_ = canvas_;
  } else if (!sameAsBackground_) {
    CopyPixels(canvas_, *background_);
  }
  sameAsBackground_ = true;
}

bool MapSurface::Wipe() {
  // The scale rectangle covers exactly the whole picture.
  canvas_.fill(MapWhite);
  Touch();
  return true;
}

void MapSurface::SetPixel(int px, int py, QRgb color) {
  if (px < 0 || py < 0 || px >= canvas_.width() || py >= canvas_.height()) return;
  reinterpret_cast<QRgb*>(canvas_.scanLine(py))[px] = color | 0xff000000u;
}

void MapSurface::Dot(int px, int py, QRgb color) {
  if (lineWidth_ == 1) {
    SetPixel(px, py, color);
    return;
  }
  FillPixelRect(px, py, px + lineWidth_ - 1, py + lineWidth_ - 1, color);
}

void MapSurface::FillPixelRect(int x0, int y0, int x1, int y1, QRgb color) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, canvas_.width() - 1);
  y1 = std::min(y1, canvas_.height() - 1);
  if (x0 > x1 || y0 > y1) return;
  for (int y = y0; y <= y1; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(canvas_.scanLine(y));
    std::fill(row + x0, row + x1 + 1, color | 0xff000000u);
  }
}

bool MapSurface::Line(double x1, double y1, double x2, double y2, QRgb color) {
  if (!Finite(x1) || !Finite(y1) || !Finite(x2) || !Finite(y2)) return false;
  const ScaleMapping& m = mapping_;
  double px1 = m.PixelX(x1);
  double py1 = m.PixelY(y1);
  double px2 = m.PixelX(x2);
  double py2 = m.PixelY(y2);
  if (!Finite(px1) || !Finite(py1) || !Finite(px2) || !Finite(py2)) return false;
  Touch();
  const int w = canvas_.width();
  const int h = canvas_.height();
  if (w == 0 || h == 0) return true;
  // Clip to one pixel beyond the picture: the remaining coordinates are small
  // enough for integer arithmetic.
  if (!ClipSegment(px1, py1, px2, py2, -1.0, -1.0, w + 1.0, h + 1.0)) return true;
  // Endpoints of astronomic size lose the clipped point to rounding; keep
  // it inside the clip box all the same.
  px1 = std::clamp(px1, -1.0, w + 1.0);
  px2 = std::clamp(px2, -1.0, w + 1.0);
  py1 = std::clamp(py1, -1.0, h + 1.0);
  py2 = std::clamp(py2, -1.0, h + 1.0);
  int ix = static_cast<int>(std::floor(px1));
  int iy = static_cast<int>(std::floor(py1));
  const int ex = static_cast<int>(std::floor(px2));
  const int ey = static_cast<int>(std::floor(py2));
  const int dx = std::abs(ex - ix);
  const int dy = -std::abs(ey - iy);
  const int sx = ix < ex ? 1 : -1;
  const int sy = iy < ey ? 1 : -1;
  int err = dx + dy;
  uchar* bits = canvas_.bits();
  const qsizetype bpl = canvas_.bytesPerLine();
  const QRgb c = color | 0xff000000u;
  const bool wide = lineWidth_ > 1;
  for (;;) {
    if (wide) {
      Dot(ix, iy, c);
    } else if (ix >= 0 && iy >= 0 && ix < w && iy < h) {
      reinterpret_cast<QRgb*>(bits + iy * bpl)[ix] = c;
    }
    if (ix == ex && iy == ey) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      ix += sx;
    }
    if (e2 <= dx) {
      err += dx;
      iy += sy;
    }
  }
  return true;
}

bool MapSurface::Box(double x1, double y1, double x2, double y2, QRgb color) {
  return Line(x1, y1, x2, y1, color) && Line(x2, y1, x2, y2, color) &&
         Line(x2, y2, x1, y2, color) && Line(x1, y2, x1, y1, color);
}

bool MapSurface::FilledBox(double x1, double y1, double x2, double y2, QRgb color) {
  if (!Finite(x1) || !Finite(y1) || !Finite(x2) || !Finite(y2)) return false;
  const ScaleMapping& m = mapping_;
  const double w = canvas_.width();
  const double h = canvas_.height();
  auto clampPx = [](double v, double hi) { return std::clamp(v, -1.0, hi + 1.0); };
  double ax = m.PixelX(x1), bx = m.PixelX(x2);
  double ay = m.PixelY(y1), by = m.PixelY(y2);
  if (std::isnan(ax) || std::isnan(bx) || std::isnan(ay) || std::isnan(by)) return false;
  ax = clampPx(ax, w);
  bx = clampPx(bx, w);
  ay = clampPx(ay, h);
  by = clampPx(by, h);
  Touch();
  FillPixelRect(static_cast<int>(std::floor(std::min(ax, bx))),
                static_cast<int>(std::floor(std::min(ay, by))),
                static_cast<int>(std::floor(std::max(ax, bx))),
                static_cast<int>(std::floor(std::max(ay, by))), color);
  return true;
}

bool MapSurface::Circle(double x, double y, double r, QRgb outline, std::optional<QRgb> fill) {
  if (!Finite(x) || !Finite(y) || !Finite(r) || r < 0.0) return false;
  const ScaleMapping& m = mapping_;
  const double cx = m.PixelX(x);
  const double cy = m.PixelY(y);
  const double pr = r * m.XFactor();
  if (!Finite(cx) || !Finite(cy) || !Finite(pr)) return false;
  Touch();
  const int w = canvas_.width();
  const int h = canvas_.height();
  // Bounding box of the ring, clamped to the picture before narrowing to int.
  const double bx0 = std::max(std::floor(cx - pr - 0.5), 0.0);
  const double by0 = std::max(std::floor(cy - pr - 0.5), 0.0);
  const double bx1 = std::min(std::ceil(cx + pr - 0.5), w - 1.0);
  const double by1 = std::min(std::ceil(cy + pr - 0.5), h - 1.0);
  if (bx0 > bx1 || by0 > by1) return true;
  const QRgb oc = outline | 0xff000000u;
  const QRgb fc = fill ? (*fill | 0xff000000u) : 0u;
  // A pixel belongs to the circle when its centre lies strictly inside; the
  // outline is the ring of those within one logical pixel of the edge.
  const double outer = pr * pr;
  const double inner = pr > rim_ ? (pr - rim_) * (pr - rim_) : -1.0;
  const int x0 = static_cast<int>(bx0);
  const int n = static_cast<int>(bx1) - x0 + 1;
  // Squared x distances of the columns' pixel centres, once per circle.
  dx2_.resize(static_cast<std::size_t>(n));
  double* dx2 = dx2_.data();
  for (int k = 0; k < n; ++k) {
    const double dx = (x0 + k) + 0.5 - cx;
    dx2[k] = dx * dx;
  }
  // They only grow with a column's distance from the column nearest the
  // centre (mid), so in every row the pixels inside the circle, and those
  // inside the ring, form one span around mid. In a wide box the span ends
  // are found by the very test of each pixel, walking from the ends of the
  // row before, and the spans are filled whole. A narrow row is quicker
  // done pixel by pixel without branches, which the compiler vectorises.
  const bool narrow = n <= 16;
  const int mid = static_cast<int>(std::clamp(std::floor(cx), bx0, bx1)) - x0;
  int a = mid, b = mid;  // the circle's span in the row before
  int c = mid, d = mid;  // the ring's inside in the row before
  uchar* bits = canvas_.bits();
  const qsizetype bpl = canvas_.bytesPerLine();
  bool any = false;
  for (int j = static_cast<int>(by0); j <= static_cast<int>(by1); ++j) {
    const double dy = j + 0.5 - cy;
    const double dy2 = dy * dy;
    if (!(dx2[mid] + dy2 < outer)) continue;
    any = true;
    QRgb* row = reinterpret_cast<QRgb*>(bits + j * bpl) + x0;
    if (narrow) {
      // Without a fill the inside keeps what it shows.
      if (fill) {
        for (int k = 0; k < n; ++k) {
          const double d2 = dx2[k] + dy2;
          const QRgb inside = d2 <= inner ? fc : oc;
          row[k] = d2 < outer ? inside : row[k];
        }
      } else {
        for (int k = 0; k < n; ++k) {
          const double d2 = dx2[k] + dy2;
          row[k] = d2 < outer && d2 > inner ? oc : row[k];
        }
      }
      continue;
    }
    if (dx2[a] + dy2 < outer) {
      while (a > 0 && dx2[a - 1] + dy2 < outer) --a;
    } else {
      while (!(dx2[a] + dy2 < outer)) ++a;
    }
    if (dx2[b] + dy2 < outer) {
      while (b < n - 1 && dx2[b + 1] + dy2 < outer) ++b;
    } else {
      while (!(dx2[b] + dy2 < outer)) --b;
    }
    if (!(dx2[mid] + dy2 <= inner)) {
      std::fill(row + a, row + b + 1, oc);
      continue;
    }
    // The ring's inside lies within the circle's span.
    c = std::clamp(c, a, mid);
    d = std::clamp(d, mid, b);
    if (dx2[c] + dy2 <= inner) {
      while (c > a && dx2[c - 1] + dy2 <= inner) --c;
    } else {
      while (!(dx2[c] + dy2 <= inner)) ++c;
    }
    if (dx2[d] + dy2 <= inner) {
      while (d < b && dx2[d + 1] + dy2 <= inner) ++d;
    } else {
      while (!(dx2[d] + dy2 <= inner)) --d;
    }
    std::fill(row + a, row + c, oc);
    // Without a fill the inside keeps what it shows.
    if (fill) std::fill(row + c, row + d + 1, fc);
    std::fill(row + d + 1, row + b + 1, oc);
  }
  if (!any) {
    // Smaller than a pixel: the pixel under the centre still shows the dot.
    const double fx = std::floor(cx);
    const double fy = std::floor(cy);
    if (fx >= 0.0 && fy >= 0.0 && fx < w && fy < h) {
      Dot(static_cast<int>(fx), static_cast<int>(fy), outline);
    }
  }
  return true;
}

void MapSurface::SetToolTipText(const QString& text) {
  toolTip_ = text;
  if (ToolTipChanged) ToolTipChanged(toolTip_);
}

}  // namespace kes
