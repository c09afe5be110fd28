#pragma once
// The magnifier window frmMag: a small tool window that holds the magnifier's
// map surface Picture2. What it shows and how its mouse events are handled
// belong to the map display (map_display.h), which makes the window.

#include <QWidget>

namespace kes {

class MapSurface;
class PictureBox;

class FrmMag : public QWidget {
  Q_OBJECT
 public:
  explicit FrmMag(QWidget* parent = nullptr);

  PictureBox* Picture2 = nullptr;
  MapSurface& Picture2Surface();
};

}  // namespace kes
