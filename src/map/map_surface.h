#pragma once
// A drawing surface in user units (degrees on the maps): a committed
// background image and a canvas above it. Everything is drawn on the canvas;
// Clear returns the canvas to the background, Commit makes the canvas the
// background. The surface rasterises its own one-pixel lines, boxes and
// circles, so results do not depend on a paint engine.

#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "map/map_scale.h"

namespace kes {

constexpr QRgb MapWhite = qRgb(255, 255, 255);

class MapSurface {
 public:
  // `size` in logical pixels; the layers have `devicePixelRatio` times as
  // many pixels each way (the screen's ratio), so that the picture is sharp
  // on a screen with more pixels than logical ones. Every size in the
  // drawing rules is in logical pixels: at a ratio of 2 a one-pixel line is
  // two pixels wide.
  explicit MapSurface(QSize size = QSize(1, 1), double devicePixelRatio = 1.0);

  // --- size and scale -----------------------------------------------------
  // The logical size and the ratio of both layers. Existing pictures keep
  // their top-left part, scaled to a new ratio; new area takes the background
  // colour. Negative sizes count as 0, a ratio that is not positive as 1.
  void SetPixelSize(QSize size, double devicePixelRatio = 1.0);
  // The layers' pixels, the ratio included.
  QSize PixelSize() const { return canvas_.size(); }
  double DevicePixelRatio() const { return ratio_; }

  // Refuses (returns false, keeps the previous scale) a scale that is not
  // usable: zero or negative width, zero height, or a value not finite.
  bool SetScale(const MapScale& scale);
  const MapScale& Scale() const { return scale_; }
  const ScaleMapping& Mapping() const { return mapping_; }

  // Pixel position of the layers (continuous; pixel i covers [i, i + 1)) to
  // user units and back, with the current scale and size.
  QPointF ToUser(QPointF pixel) const { return Mapping().ToUser(pixel); }
  QPointF ToPixel(double x, double y) const { return Mapping().ToPixel(x, y); }

  // --- layers -------------------------------------------------------------
  void SetBackColor(QRgb color) { backColor_ = color; }
  QRgb BackColor() const { return backColor_; }
  // The canvas becomes the background image, or the background colour where
  // nothing has been committed yet.
  void Clear();
  // The background image becomes the canvas as shown.
  void Commit();
  // A white filled box over the whole scale rectangle, on the canvas only.
  bool Wipe();
  bool HasBackground() const { return background_.has_value(); }

  const QImage& Canvas() const { return canvas_; }
  // The committed picture; a null image before the first Commit.
  QImage Background() const { return background_ ? *background_ : QImage(); }

  // --- drawing, in user units ---------------------------------------------
  // Each returns false when it cannot draw (a coordinate or radius that is
  // not finite, a negative radius); a caller stops at the first failure.
  // Lines are clipped in double precision, so endpoints far outside the view
  // are fine.
  bool Line(double x1, double y1, double x2, double y2, QRgb color);
  // Outline of the rectangle with opposite corners (x1, y1) and (x2, y2).
  bool Box(double x1, double y1, double x2, double y2, QRgb color);
  // The same rectangle filled with the colour.
  bool FilledBox(double x1, double y1, double x2, double y2, QRgb color);
  // A circle with the radius in units of the x scale (round on the screen),
  // outlined one pixel wide and filled when a fill colour is given. A circle
  // smaller than a pixel still marks the pixel under its centre.
  bool Circle(double x, double y, double r, QRgb outline, std::optional<QRgb> fill);

  // --- tooltip --------------------------------------------------------------
  void SetToolTipText(const QString& text);
  const QString& ToolTipText() const { return toolTip_; }

  // --- notification for the widget that shows the surface ------------------
  // Changed runs once when the canvas becomes different from what was last
  // shown; MarkShown re-arms it. ToolTipChanged runs at every SetToolTipText.
  std::function<void()> Changed;
  std::function<void(const QString&)> ToolTipChanged;
  void MarkShown() { dirty_ = false; }

 private:
  void Touch();
  void SetPixel(int px, int py, QRgb color);
  void FillPixelRect(int x0, int y0, int x1, int y1, QRgb color);
  // A line's or a rim's pixel: one logical pixel, lineWidth_ square.
  void Dot(int px, int py, QRgb color);

  void UpdateMapping();

  MapScale scale_ = WorldScale;
  ScaleMapping mapping_;  // of scale_ and the pixel size
  QImage canvas_;
  std::optional<QImage> background_;
  QRgb backColor_ = MapWhite;
  double ratio_ = 1.0;
  int lineWidth_ = 1;  // one logical pixel, in the layers' pixels
  double rim_ = 1.0;   // the same, for the depth of a circle's rim
  QString toolTip_;
  bool dirty_ = false;
  // Nothing has been drawn since the last Commit or Clear: the canvas holds
  // the background image, and neither needs copying.
  bool sameAsBackground_ = false;
  std::vector<double> dx2_;  // scratch of Circle
};

}  // namespace kes
