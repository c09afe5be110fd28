#pragma once
// The numbers of the main window's boxes. Each handler reads a box once, from
// its text as it stands at the moment the handler needs it, with the one
// function below; the core takes the numbers.

#include <string_view>

#include "map/map_scale.h"

namespace kes {

// SearchRadius, the radius box Text3.
struct SearchRadius {
  // The lenient reading, for the run, the magnifier's view and every
  // highlight and mark: the leading number, 0 without one; NaN when the
  // number lies beyond a double, which no run, view or shape takes.
  double Lenient = 0.0;
  // The magnifier's hover square reads the text strictly. A text that is not
  // a well-formed number falls back to the lenient reading, with which the
  // magnifier was drawn.
  double Strict = 0.0;
};

SearchRadius ReadSearchRadius(std::string_view text);

// SetExtentScale's reading: the main map's scale from the four extent boxes
// (frmMain.Text1(0) south, Text1(1) north, Text2(0) west, Text2(1) east),
// each read leniently: top the north edge, left the west edge, height south
// minus north, width east minus west, as 32-bit values. A box beyond a double
// or an edge beyond a float gives a value that is not finite, and a scale no
// surface takes.
MapScale ReadExtentScale(std::string_view south, std::string_view north, std::string_view west,
                         std::string_view east);

}  // namespace kes
