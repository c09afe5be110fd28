#pragma once
// The picture control: the widget that shows a MapSurface and reports mouse
// presses and moves as its handlers take them, with the button and shift
// codes and the position in the surface's user units (degrees on the maps).
// The surface has the screen's pixels, so the picture is sharp on a screen
// scaled beyond 96 DPI.

#include <QFrame>
#include <cstdint>

#include "map/map_surface.h"

namespace kes {

class PictureBox : public QFrame {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);

  MapSurface& Surface() { return surface_; }
  const MapSurface& Surface() const { return surface_; }

  // Sets the geometry and sizes the surface at once, also while the window
  // is hidden (resize events of hidden widgets wait until they are shown).
  void PlaceAt(const QRect& geometry);

  // "Copy": the picture as shown, on the clipboard as a bitmap.
  void CopyPicture();

 signals:
  // Button codes: 1 left, 2 right, 4 middle (a move gives every button held);
  // shift codes: 1 Shift, 2 Ctrl, 4 Alt.
  void mouseDown(std::int16_t button, std::int16_t shift, double x, double y);
  void mouseMove(std::int16_t button, std::int16_t shift, double x, double y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  // The surface at the size of the content and the screen's pixel ratio.
  void FitSurface();
  QPointF ToUser(QPointF widgetPos) const;
  MapSurface surface_;
};

}  // namespace kes
