/*
 * Computes in twips how a reference import sizes the main window and map to the extent, and clamps
 * a window frame onto the screen in pixels. AskedMapWindowWidth gives the width to request; the
 * two-argument FitMapWindow limits it to the screen; the three-argument one lays out the map at
 * full height and shrinks it only when the granted width falls short.
 */
#include "app/map_window_fit.h"

#include <algorithm>

#include "app/main_layout.h"
#include "model/numbers.h"

namespace kes {

namespace {

// The map's width at the extent's proportions for a given height.
double ProportionalWidth(const MapExtent& extent, double height) {
  // Example: longitudes 0 to 90 and latitudes 0 to 45 at height 4695 give width 9390.
  return (static_cast<double>(extent.MaxLon) - extent.MinLon) * height /
         (static_cast<double>(extent.MaxLat) - extent.MinLat);
}

}  // namespace

double AskedMapWindowWidth(const MapExtent& extent) {
  return ProportionalWidth(extent, MainLayout::Picture1.Height) + MainLayout::WidthBeyondMap;
}

MapWindowFit FitMapWindow(const MapExtent& extent, double grantedWidth, double screenWidth) {
  using namespace MainLayout;
  const TwipsBox& map = Picture1;
  MapWindowFit fit;
  fit.Picture1Height = map.Height;
  fit.Picture1Width = ProportionalWidth(extent, fit.Picture1Height);
  fit.Text2_1Left = map.Left + fit.Picture1Width - Text2_1.Width / 2;
  fit.Text2Top = Text2_0.Top;
  fit.Text1_0Top = Text1_0.Top;
  fit.WindowWidth = fit.Picture1Width + WidthBeyondMap;
  // Taken before any narrowing; when ToFloat fails it is 0, and a narrowed map keeps its laid-out
  // height.
  const float ratio = ToFloat(fit.Picture1Width / fit.Picture1Height).value_or(0.0f);

  if (fit.WindowWidth > screenWidth || grantedWidth < fit.WindowWidth) {
    fit.Narrowed = true;
    fit.Picture1Width = std::max(0.0, grantedWidth - WidthBeyondMap);
    if (ratio > 0) fit.Picture1Height = fit.Picture1Width / ratio;
    fit.Text2_1Left = map.Left + fit.Picture1Width - Text2_1.Width / 2;
    fit.Text2Top = map.Top + fit.Picture1Height + BoxGapBelowMap;
    fit.Text1_0Top = map.Top + fit.Picture1Height - Text1_0.Height;
  }
  return fit;
}

MapWindowFit FitMapWindow(const MapExtent& extent, double screenWidth) {
  return FitMapWindow(extent, std::min(AskedMapWindowWidth(extent), screenWidth), screenWidth);
}

int FrameLeftOnScreen(int frameLeft, int frameWidth, int availableLeft, int availableWidth) {
  // Summed in long long so the sum cannot overflow int.
  const long long rightmost = static_cast<long long>(availableLeft) + availableWidth - frameWidth;
  // Example: left 900, width 400, area 0 to 1024 gives rightmost 624, so 624.
  const long long left = std::max<long long>(std::min<long long>(frameLeft, rightmost), availableLeft);
  return static_cast<int>(left);
}

}  // namespace kes
