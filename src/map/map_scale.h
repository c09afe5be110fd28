#pragma once
// The user scale of a drawing surface: the coordinates of its left and top
// edges and its extent, in the surface's own units (degrees on the maps).
// A negative height makes y grow upward.

#include <QPointF>
#include <QSize>
#include <cmath>
#include <optional>

namespace kes {

struct MapScale {
  float Left = 0.0f;
  float Top = 0.0f;
  float Width = 1.0f;
  float Height = -1.0f;

  // A scale is usable when all four values are finite, the width is positive
  // and the height is not zero. A surface refuses any other scale.
  bool IsUsable() const {
    return std::isfinite(Left) && std::isfinite(Top) && std::isfinite(Width) &&
           std::isfinite(Height) && Width > 0.0f && Height != 0.0f;
  }

  friend bool operator==(const MapScale&, const MapScale&) = default;
};

// The world as the main map starts: left -180, top 90, width 360, height -180.
constexpr MapScale WorldScale{-180.0f, 90.0f, 360.0f, -180.0f};

// Maps user units to pixel positions of an image of a given size and back,
// in double precision with separate x and y factors. Pixel i covers the
// continuous range [i, i + 1).
class ScaleMapping {
 public:
  // Empty when the scale is not usable; an empty pixel size maps everything
  // to pixel 0.
  static std::optional<ScaleMapping> Make(const MapScale& scale, QSize pixels) {
    if (!scale.IsUsable()) return std::nullopt;
    ScaleMapping m;
    m.left_ = scale.Left;
    m.top_ = scale.Top;
    m.fx_ = static_cast<double>(pixels.width() > 0 ? pixels.width() : 0) / scale.Width;
    m.fy_ = static_cast<double>(pixels.height() > 0 ? pixels.height() : 0) / scale.Height;
    return m;
  }

  double PixelX(double x) const { return (x - left_) * fx_; }
  double PixelY(double y) const { return (y - top_) * fy_; }
  QPointF ToPixel(double x, double y) const { return {PixelX(x), PixelY(y)}; }

  double UserX(double px) const { return fx_ != 0.0 ? left_ + px / fx_ : left_; }
  double UserY(double py) const { return fy_ != 0.0 ? top_ + py / fy_ : top_; }
  QPointF ToUser(QPointF pixel) const { return {UserX(pixel.x()), UserY(pixel.y())}; }

  // Pixels per user unit: the x factor is positive, the y factor carries the
  // sign of the scale's height.
  double XFactor() const { return fx_; }
  double YFactor() const { return fy_; }

 private:
  double left_ = 0.0;
  double top_ = 0.0;
  double fx_ = 0.0;
  double fy_ = 0.0;
};

}  // namespace kes
