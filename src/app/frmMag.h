#pragma once
// The magnifier window and the mouse handling of both maps: clicks that open
// and move the magnifier, hovering that names and highlights sites, and the
// main map's "Copy".

#include <QWidget>
#include <cstdint>
#include <functional>

namespace kes {

class FrmMain;
class MapSurface;
class PictureBox;

class FrmMag : public QWidget {
  Q_OBJECT
 public:
  explicit FrmMag(QWidget* parent = nullptr);

  PictureBox* Picture2 = nullptr;
  MapSurface& Picture2Surface();

  // Runs first inside the close (the window registry forgets the window), then
  // CloseMagnifier runs. Both run once, whether the window was ever shown.
  std::function<void()> Closed;
  // For a close that Qt does not deliver as an event.
  void RunCloseHandler();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  bool closed_ = false;
};

// Button codes of the handlers: 1 left, 2 right, 4 middle; shift codes: 1
// Shift, 2 Ctrl, 4 Alt.
std::int16_t ButtonCode(Qt::MouseButtons buttons);
std::int16_t ShiftCode(Qt::KeyboardModifiers modifiers);

// The magnifier's view centred on (x, y) for the radius, drawn and committed,
// then the window shown. Nothing happens for a radius that gives no drawable
// view.
void DrawMagnifier(float x, float y, float zoom, double radius);

void ClickMap(std::int16_t button, std::int16_t shift, float x, float y);
void ClickMagnifier(std::int16_t button, std::int16_t shift, float x, float y);
void HoverMap(std::int16_t button, std::int16_t shift, float x, float y);
void HoverMagnifier(std::int16_t button, std::int16_t shift, float x, float y);
void CloseMagnifier();
void CopyMap();

// Connects Picture1's mouse press and move and the pop-up's "Copy" of the
// main window to ClickMap, HoverMap and CopyMap.
void ConnectMainMapHandlers(FrmMain& form);

}  // namespace kes
