#pragma once
// The map display: the main map Picture1 with its routines in the scale of
// the extent boxes, the magnifier window frmMag with its view, and the mouse
// on both maps: clicks that open and move the magnifier, hovering that names
// and highlights sites, the main map's "Copy", and the marks with which the
// accuracy window shows a station on both maps. The main window makes it and
// hands it the session and what it needs of the main window.

#include <cstdint>
#include <functional>
#include <vector>

#include "app/frmMag.h"
#include "app/setting_boxes.h"
#include "app/single_window.h"
#include "map/map_scale.h"
#include "model/session.h"

namespace kes {

class MapSurface;
class PictureBox;
struct HoverSquare;

class MapDisplay {
 public:
  // What the maps use of the main window. The boxes are read at the moment a
  // routine needs them, from their text as it stands.
  struct MainWindowHooks {
    std::function<MapScale()> ReadExtent;          // the four extent boxes
    std::function<SearchRadius()> ReadRadius;      // the radius box Text3
    std::function<void()> ShowMapMenu;             // the map's pop-up, at the pointer
    std::function<void()> FocusTargetImport;       // "Import target cordinates" takes the focus
  };

  // Handles Picture1's mouse from now on.
  MapDisplay(const Session& session, PictureBox& picture1, MainWindowHooks hooks);

  MapDisplay(const MapDisplay&) = delete;
  MapDisplay& operator=(const MapDisplay&) = delete;

  MapSurface& Picture1Surface();

  // --- the main map; false when a drawing step was refused ---------------------
  // The world outline in the scale the map has, committed.
  bool DrawMapBackground();
  // Rebuilt in the extent's scale: white, the outline, the stations, committed.
  bool DrawBaseMap();
  // Clear, then the targets on the canvas.
  bool DrawTargets();

  // --- the magnifier window ----------------------------------------------------
  FrmMag* MagFormIfExists() const { return magnifier_.IfExists(); }
  // Created hidden when it does not exist.
  FrmMag& MagForm() { return magnifier_.Get(); }
  // CloseMagnifier runs inside the close.
  void CloseMagForm() { magnifier_.Close(); }
  // The view centred on (x, y) for the radius, drawn and committed, then the
  // window shown. Nothing happens for a radius that gives no drawable view.
  void DrawMagnifier(float x, float y, float zoom, double radius);

  // --- the mouse (button codes 1 left, 2 right, 4 middle) ------------------------
  void ClickMap(std::int16_t button, std::int16_t shift, float x, float y);
  void ClickMagnifier(std::int16_t button, std::int16_t shift, float x, float y);
  void HoverMap(std::int16_t button, std::int16_t shift, float x, float y);
  void HoverMagnifier(std::int16_t button, std::int16_t shift, float x, float y);
  void CopyMap();

  // --- the accuracy window's station identification ------------------------------
  // Both maps back to their backgrounds (the magnifier made, hidden, when it
  // does not exist) and the targets drawn again.
  void ClearForMarks();
  // A red disc on both maps at each of the stations.
  void MarkStations(const std::vector<int>& stations);

 private:
  // The magnifier's close handler.
  void CloseMagnifier();
  void MagnifyAt(float x, float y);
  void HoverSites(const HoverSquare& square, MapSurface& named, double radius);
  FrmMag* MakeMagnifier();

  const Session& session_;
  PictureBox& picture1_;
  MainWindowHooks hooks_;
  SingleWindow<FrmMag> magnifier_;
};

}  // namespace kes
