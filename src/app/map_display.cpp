#include "app/map_display.h"

#include <optional>
#include <string>
#include <utility>

#include "accuracy/identification.h"
#include "app/guarded.h"
#include "app/picture_box.h"
#include "map/base_map.h"
#include "map/hover.h"
#include "map/magnifier.h"
#include "map/map_surface.h"
#include "model/numbers.h"

namespace kes {

namespace {

QString SiteName(const std::vector<std::string>& names, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < names.size()
             ? QString::fromStdString(names[static_cast<std::size_t>(i)])
             : QString();
}

// Mouse positions arrive as doubles; the handlers take 32-bit degrees.
std::optional<std::pair<float, float>> Degrees(double x, double y) {
  const auto fx = ToFloat(x);
  const auto fy = ToFloat(y);
  if (!fx || !fy) return std::nullopt;
  return std::pair{*fx, *fy};
}

using Handler = void (MapDisplay::*)(std::int16_t, std::int16_t, float, float);

// A picture's mouse event to one of the handlers, which no exception leaves.
void Connect(PictureBox& picture, void (PictureBox::*event)(std::int16_t, std::int16_t, double, double),
             MapDisplay* display, Handler handler) {
  QObject::connect(&picture, event, &picture,
                   [display, handler](std::int16_t button, std::int16_t shift, double x, double y) {
                     Guarded([&] {
                       if (const auto p = Degrees(x, y))
                         (display->*handler)(button, shift, p->first, p->second);
                     });
                   });
}

}  // namespace

MapDisplay::MapDisplay(const Session& session, PictureBox& picture1, MainWindowHooks hooks)
    : session_(session),
      picture1_(picture1),
      hooks_(std::move(hooks)),
      magnifier_([this] { return MakeMagnifier(); }, [this] { CloseMagnifier(); }) {
  Connect(picture1_, &PictureBox::mouseDown, this, &MapDisplay::ClickMap);
  Connect(picture1_, &PictureBox::mouseMove, this, &MapDisplay::HoverMap);
}

FrmMag* MapDisplay::MakeMagnifier() {
  auto* mag = new FrmMag();
  Connect(*mag->Picture2, &PictureBox::mouseDown, this, &MapDisplay::ClickMagnifier);
  Connect(*mag->Picture2, &PictureBox::mouseMove, this, &MapDisplay::HoverMagnifier);
  return mag;
}

MapSurface& MapDisplay::Picture1Surface() { return picture1_.Surface(); }

// ---------------------------------------------------------------------------
// The main map
// ---------------------------------------------------------------------------

bool MapDisplay::DrawMapBackground() { return kes::DrawMapBackground(Picture1Surface()); }

bool MapDisplay::DrawBaseMap() {
  return kes::DrawBaseMap(Picture1Surface(), hooks_.ReadExtent(), session_.Reference);
}

bool MapDisplay::DrawTargets() {
  return kes::DrawTargets(Picture1Surface(), hooks_.ReadExtent(), session_.Targets);
}

// ---------------------------------------------------------------------------
// The magnifier
// ---------------------------------------------------------------------------

void MapDisplay::DrawMagnifier(float x, float y, float zoom, double radius) {
  const std::optional<MapScale> view = MagnifierScale(x, y, zoom, radius);
  if (!view) return;
  FrmMag& mag = MagForm();
  MagnifierSites sites;
  if (session_.RefLoaded) sites.Stations = &session_.Reference;
  if (session_.TargetLoaded) sites.Targets = &session_.Targets;
  if (!DrawMagnifierView(mag.Picture2Surface(), *view, radius, sites)) return;
  if (!session_.TargetLoaded) hooks_.FocusTargetImport();
  mag.show();
  mag.raise();
}

void MapDisplay::CloseMagnifier() {
  if (!Picture1Surface().Wipe()) return;
  if (!DrawBaseMap()) return;
  DrawTargets();
}

// A left click on either map: the main map rebuilt with the footprint box,
// the magnifier redrawn around (x, y). A radius without a drawable view
// ignores the click before anything is wiped.
void MapDisplay::MagnifyAt(float x, float y) {
  const double r = hooks_.ReadRadius().Lenient;
  if (!MagnifierScale(x, y, MagnifierZoom, r)) return;
  MapSurface& map = Picture1Surface();
  if (!map.Wipe()) return;
  if (!DrawBaseMap()) return;
  if (!DrawFootprint(map, x, y, r)) return;
  // Created here if need be, but shown only once its view is drawn.
  MagForm();
  DrawMagnifier(x, y, MagnifierZoom, r);
}

// ---------------------------------------------------------------------------
// The mouse
// ---------------------------------------------------------------------------

void MapDisplay::ClickMap(std::int16_t button, std::int16_t /*shift*/, float x, float y) {
  if (button == 1 && session_.RefLoaded) {
    MagnifyAt(x, y);
  } else if (button == 2) {
    // "Copy" runs inside the menu, before it returns.
    hooks_.ShowMapMenu();
  }
}

void MapDisplay::ClickMagnifier(std::int16_t button, std::int16_t /*shift*/, float x, float y) {
  if (button == 1) MagnifyAt(x, y);
}

// One pointer move over either map: naming in `named`'s tooltip, both maps
// cleared, the targets redrawn and every hovered target highlighted.
void MapDisplay::HoverSites(const HoverSquare& square, MapSurface& named, double radius) {
  const int station = StationUnder(session_.Reference, square);
  if (station > 0) named.SetToolTipText(SiteName(session_.Reference.RefName, station));
  Picture1Surface().Clear();
  MapSurface& magnifier = MagForm().Picture2Surface();
  magnifier.Clear();
  if (!session_.TargetLoaded) return;
  if (!DrawTargets()) return;
  const TargetDataset& targets = session_.Targets;
  for (int i : TargetsUnder(targets, square)) {
    named.SetToolTipText(SiteName(targets.TargetName, i));
    if (!DrawTargetHighlight(Picture1Surface(), magnifier, targets.TargetLon[i],
                             targets.TargetLat[i], radius))
      return;
  }
}

void MapDisplay::HoverMap(std::int16_t /*button*/, std::int16_t /*shift*/, float x, float y) {
  HoverSites(HoverSquare::OnMap(x, y), Picture1Surface(), hooks_.ReadRadius().Lenient);
}

void MapDisplay::HoverMagnifier(std::int16_t /*button*/, std::int16_t /*shift*/, float x, float y) {
  // The square's size comes first, before anything else of the move.
  const SearchRadius r = hooks_.ReadRadius();
  const float h = MagnifierHoverHalfSize(r.Strict);
  HoverSites(HoverSquare::OnMagnifier(x, y, h), MagForm().Picture2Surface(), r.Lenient);
}

void MapDisplay::CopyMap() { picture1_.CopyPicture(); }

// ---------------------------------------------------------------------------
// Marks of the accuracy window
// ---------------------------------------------------------------------------

void MapDisplay::ClearForMarks() {
  Picture1Surface().Clear();
  MagForm().Picture2Surface().Clear();
  DrawTargets();
}

void MapDisplay::MarkStations(const std::vector<int>& stations) {
  if (stations.empty()) return;
  MarkIdentifiedStations(Picture1Surface(), &MagForm().Picture2Surface(), session_.Reference,
                         stations, hooks_.ReadRadius().Lenient);
}

}  // namespace kes
