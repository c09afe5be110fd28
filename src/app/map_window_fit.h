#pragma once
// How a reference import fits the main window to the map extent: the map
// takes the extent's proportions at its laid-out height, the east box follows
// the map's right edge and the window's width the map's; a window wider than
// the screen narrows the map, which keeps its proportions, and the lower
// boxes follow its bottom edge. Lengths in twips (1/1440 inch), kept with
// their fractions; the window converts them to pixels when it applies them.

#include "model/map_extent.h"

namespace kes {

// Everything FitMapWindow sets, in twips.
struct MapWindowFit {
  double WindowWidth = 0;  // the outer width the window asks for (set once)
  bool Narrowed = false;   // the window got less than it asked for: the map shrank
  double Picture1Width = 0;
  double Picture1Height = 0;
  double Text2_1Left = 0;  // the east box, centred under the map's right edge
  double Text2Top = 0;     // Text2(0) and Text2(1)
  double Text1_0Top = 0;   // the south box
};

// The outer window width the fit asks for: the map at the extent's
// proportions and laid-out height, plus the rest of the window.
double AskedMapWindowWidth(const MapExtent& extent);

// The fit once the window system has granted `grantedWidth` for the asked
// width on a screen `screenWidth` wide (both outer widths in twips). When
// the asked width exceeds the screen, or the window got less than it asked,
// the map is narrowed to the granted width less the rest of the window,
// keeps its proportions, and the lower boxes follow its bottom edge.
MapWindowFit FitMapWindow(const MapExtent& extent, double grantedWidth, double screenWidth);

// The same with the window's width limited to the screen's width.
MapWindowFit FitMapWindow(const MapExtent& extent, double screenWidth);

// Where the left edge of a window frame `frameWidth` wide goes so that the
// whole frame, border included, lies on the screen's available area from
// `availableLeft`, `availableWidth` wide: where it is when it fits there,
// otherwise moved left as far as needed, and never left of the area (a frame
// wider than the area starts at its left edge). In pixels.
int FrameLeftOnScreen(int frameLeft, int frameWidth, int availableLeft, int availableWidth);

}  // namespace kes
