#pragma once
// The main window's layout in units of 1/1440 inch: the window, its controls
// as they lie at start, and the figures with which a reference import fits
// the window to the map (map_window_fit.h). Everything that places a control
// of the main window takes its figures from here.

#include "app/twips.h"

namespace kes::MainLayout {

// Where the window's frame stands on the screen, and the size of its client
// area (below the caption and the menu bar).
constexpr double WindowLeft = 405;
constexpr double WindowTop = 1155;
constexpr double ClientWidth = 13590;
constexpr double ClientHeight = 5460;

// The controls, relative to the client area; the eight inside Frame1
// relative to the frame.
constexpr TwipsBox Frame1{240, 0, 2655, 2775};
constexpr TwipsBox Option1_0{240, 360, 2175, 255};
constexpr TwipsBox Option1_1{240, 720, 2175, 255};
constexpr TwipsBox Label1{600, 1080, 1455, 255};
constexpr TwipsBox Label2{600, 1560, 1095, 375};
// Right of the "d" and 120 higher than the label: the exponent of d.
constexpr TwipsBox Combo1{1320, 1440, 615, 345};
constexpr TwipsBox Label3{240, 2160, 1695, 255};
constexpr TwipsBox Text3{960, 2160, 495, 345};
constexpr TwipsBox Combo2{1440, 2160, 975, 345};
constexpr TwipsBox Command0{240, 3000, 2655, 375};
constexpr TwipsBox Command2{240, 3480, 2655, 375};
constexpr TwipsBox Command3{240, 3960, 2655, 375};
constexpr TwipsBox Command4{240, 4440, 2655, 375};
constexpr TwipsBox Command5{1440, 4440, 1455, 375};  // never visible, over Command4
constexpr TwipsBox Picture1{3840, 120, 9375, 4695};
constexpr TwipsBox Text1_1{3240, 120, 495, 315};    // north, left of the map's top
constexpr TwipsBox Text1_0{3240, 4530, 495, 315};   // south, left of the map's bottom
constexpr TwipsBox Text2_0{3600, 4920, 495, 315};   // west, below the map's left edge
constexpr TwipsBox Text2_1{12960, 4920, 495, 315};  // east, below the map's right edge
constexpr TwipsBox ProgressBar1{0, 5265, 13590, 195};  // docked along the bottom

// The window fit: the window's outer width beyond the map's width, and the
// gap between the map's bottom edge and the two lower edge boxes.
constexpr double WidthBeyondMap = 4450;
constexpr double BoxGapBelowMap = 105;

}  // namespace kes::MainLayout
