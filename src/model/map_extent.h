#pragma once
// The main map's box in degrees and how the main window is fitted to it.
// Lengths of the window fit are in twips (1/1440 inch) and are kept with
// their fractions; the window converts them to pixels when it applies them.

#include <string>

#include "model/datasets.h"

namespace kes {

struct MapExtent {
  float MinLon = -180.0f;  // west edge
  float MaxLon = 180.0f;   // east edge
  float MinLat = -90.0f;   // south edge
  float MaxLat = 90.0f;    // north edge

  // The texts of the four edge boxes: frmMain.Text1(0), Text1(1), Text2(0), Text2(1).
  std::string SouthText() const;
  std::string NorthText() const;
  std::string WestText() const;
  std::string EastText() const;

  // True when the box cannot be drawn: no width, no height, or an edge
  // beyond the 32-bit range.
  bool IsDegenerate() const;

  friend bool operator==(const MapExtent&, const MapExtent&) = default;
};

// The whole world, as the map starts.
MapExtent WorldMapExtent();

// The stations' bounding box with each edge moved outward to a multiple of
// 5 degrees; an edge on an odd multiple of 5 moves one more step out (the
// halfway value rounds to even). The result may be degenerate: check it.
MapExtent SetMapExtent(const ReferenceDataset& reference);

// The laid-out sizes and places that the fit starts from.
namespace MapWindowLayout {
constexpr double Picture1Left = 3840;
constexpr double Picture1Top = 120;
constexpr double Picture1Height = 4695;
constexpr double EdgeBoxWidth = 495;
constexpr double EdgeBoxHeight = 315;
constexpr double Text2Top = 4920;     // Text2(0) and Text2(1)
constexpr double Text1_0Top = 4530;   // frmMain.Text1(0)
constexpr double WidthBeyondMap = 4450;
constexpr double BoxGapBelowMap = 105;
}  // namespace MapWindowLayout

// Everything FitMapWindow sets, in twips.
struct MapWindowFit {
  double WindowWidth = 0;     // the outer width the window asks for (set once)
  bool Narrowed = false;      // the window got less than it asked for: the map shrank
  double Picture1Width = 0;
  double Picture1Height = MapWindowLayout::Picture1Height;
  double Text2_1Left = 0;     // the east box, centred under the map's right edge
  double Text2Top = MapWindowLayout::Text2Top;      // Text2(0) and Text2(1)
  double Text1_0Top = MapWindowLayout::Text1_0Top;  // the south box
};

// The outer window width the fit asks for: the map at the extent's
// proportions and laid-out height, plus the rest of the window.
double AskedMapWindowWidth(const MapExtent& extent);

// The fit once the window system has granted `granted_width` for the asked
// width on a screen `screen_width` wide (both outer widths in twips). When
// the asked width exceeds the screen, or the window got less than it asked,
// the map is narrowed to the granted width less the rest of the window,
// keeps its proportions, and the lower boxes follow its bottom edge.
MapWindowFit FitMapWindow(const MapExtent& extent, double granted_width, double screen_width);

// The same with the window's width limited to the screen's width.
MapWindowFit FitMapWindow(const MapExtent& extent, double screen_width);

}  // namespace kes
