#pragma once
// The widget that shows a MapSurface and reports mouse presses and moves in
// the surface's user units (degrees on the maps).

#include <QFrame>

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

 signals:
  void mouseDown(Qt::MouseButton button, double x, double y);
  void mouseMove(Qt::MouseButtons buttons, double x, double y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QPointF ToUser(QPointF widgetPos) const;
  MapSurface surface_;
};

}  // namespace kes
