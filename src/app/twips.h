#pragma once
// The layouts are given in units of 1/1440 inch; windows convert them with the
// screen's logical DPI (at 96 DPI every length is a whole pixel).

#include <QLayout>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace kes {

// Lengths beyond any screen are held at a million pixels, so that narrowing
// to int is always defined.
inline int TwipsToPixels(double twips, double dpi) {
  const double px = std::nearbyint(twips * dpi / 1440.0);
  if (!(px == px)) return 0;
  return static_cast<int>(std::clamp(px, -1.0e6, 1.0e6));
}

inline double PixelsToTwips(double pixels, double dpi) { return pixels * 1440.0 / dpi; }

// A place and size from a window's layout table.
struct TwipsBox {
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
};

// A control's rectangle from the layout table of its window.
inline QRect TwipsRect(const QWidget* w, double left, double top, double width, double height) {
  const double dx = w->logicalDpiX();
  const double dy = w->logicalDpiY();
  return QRect(TwipsToPixels(left, dx), TwipsToPixels(top, dy), TwipsToPixels(width, dx),
               TwipsToPixels(height, dy));
}

inline QRect TwipsRect(const QWidget* w, const TwipsBox& box) {
  return TwipsRect(w, box.Left, box.Top, box.Width, box.Height);
}

// Places a window as its layout table gives it, the one rule for every
// window: its frame's top-left corner at (Left, Top) from the screen's
// top-left corner, its client area (below the caption and any menu bar)
// Width by Height. Called once the window's menu bar exists and before it is
// first shown: the window takes its final size here, for Qt puts the frame
// at the place only when the window has its size before it is shown; a
// window that Qt sizes as it shows it gets its client area there instead,
// a caption's height lower.
inline void PlaceWindow(QWidget* window, QWidget* clientArea, const TwipsBox& box) {
  const QRect place = TwipsRect(window, box);
  clientArea->setFixedSize(place.size());
  if (QLayout* layout = window->layout()) layout->activate();
  window->move(place.topLeft());
}

}  // namespace kes
