#include "app/frmMag.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "app/forms.h"
#include "app/guarded.h"
#include "app/frmMain.h"
#include "app/picture_box.h"
#include "app/twips.h"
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

// A left click on either map: the main map rebuilt with the footprint box,
// the magnifier redrawn around (x, y). A radius without a drawable view
// ignores the click before anything is wiped.
void MagnifyAt(FrmMain& main, float x, float y) {
  const double r = main.Radius().Lenient;
  if (!MagnifierScale(x, y, MagnifierZoom, r)) return;
  MapSurface& map = main.Picture1Surface();
  if (!map.Wipe()) return;
  if (!main.DrawBaseMap()) return;
  if (!DrawFootprint(map, x, y, r)) return;
  // Created here if need be, but shown only once its view is drawn.
  MagForm();
  DrawMagnifier(x, y, MagnifierZoom, r);
}

// One pointer move over either map: naming in `named`'s tooltip, both maps
// cleared, the targets redrawn and every hovered target highlighted.
void HoverSites(FrmMain& main, const HoverSquare& square, MapSurface& named, double radius) {
  const int station = StationUnder(main.Reference, square);
  if (station > 0) named.SetToolTipText(SiteName(main.Reference.RefName, station));
  main.Picture1Surface().Clear();
  FrmMag* mag = MagForm();
  if (!mag) return;
  mag->Picture2Surface().Clear();
  if (!main.TargetLoaded) return;
  if (!main.DrawTargets()) return;
  for (int i : TargetsUnder(main.Targets, square)) {
    named.SetToolTipText(SiteName(main.Targets.TargetName, i));
    if (!DrawTargetHighlight(main.Picture1Surface(), mag->Picture2Surface(),
                             main.Targets.TargetLon[i], main.Targets.TargetLat[i], radius))
      return;
  }
}

// Mouse positions arrive as doubles; the handlers take 32-bit degrees.
std::optional<std::pair<float, float>> Degrees(double x, double y) {
  const auto fx = ToFloat(x);
  const auto fy = ToFloat(y);
  if (!fx || !fy) return std::nullopt;
  return std::pair{*fx, *fy};
}

}  // namespace

std::int16_t ButtonCode(Qt::MouseButtons buttons) {
  std::int16_t code = 0;
  if (buttons & Qt::LeftButton) code |= 1;
  if (buttons & Qt::RightButton) code |= 2;
  if (buttons & Qt::MiddleButton) code |= 4;
  return code;
}

std::int16_t ShiftCode(Qt::KeyboardModifiers modifiers) {
  std::int16_t code = 0;
  if (modifiers & Qt::ShiftModifier) code |= 1;
  if (modifiers & Qt::ControlModifier) code |= 2;
  if (modifiers & Qt::AltModifier) code |= 4;
  return code;
}

// ---------------------------------------------------------------------------
// The window
// ---------------------------------------------------------------------------

FrmMag::FrmMag(QWidget* parent) : QWidget(parent) {
  setObjectName("frmMag");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle("Magnifier");
  // The magnifier sits beside the main window, which is usually the active
  // one (every click on the main map activates it): the names under the
  // pointer must show all the same.
  setAttribute(Qt::WA_AlwaysShowToolTips);
  setFont(QFont("Arial", 9));
  setFixedSize(TwipsRect(this, 0, 0, 2790, 2775).size());
  move(TwipsRect(this, 10890, 2445, 0, 0).topLeft());

  Picture2 = new PictureBox(this);
  Picture2->setObjectName("Picture2");
  // Sized at once: a hidden window gets its resize events only when shown,
  // and the view is drawn before that.
  Picture2->PlaceAt(TwipsRect(this, 0, 0, 2775, 2775));

  connect(Picture2, &PictureBox::mouseDown, this, [](Qt::MouseButton button, double x, double y) {
    Guarded([&] {
      if (const auto p = Degrees(x, y))
        ClickMagnifier(ButtonCode(button), ShiftCode(QGuiApplication::keyboardModifiers()),
                       p->first, p->second);
    });
  });
  connect(Picture2, &PictureBox::mouseMove, this, [](Qt::MouseButtons buttons, double x, double y) {
    Guarded([&] {
      if (const auto p = Degrees(x, y))
        HoverMagnifier(ButtonCode(buttons), ShiftCode(QGuiApplication::keyboardModifiers()),
                       p->first, p->second);
    });
  });
}

MapSurface& FrmMag::Picture2Surface() { return Picture2->Surface(); }

void FrmMag::RunCloseHandler() {
  if (closed_) return;
  closed_ = true;
  if (Closed) Closed();
  Guarded([] { CloseMagnifier(); });
}

void FrmMag::closeEvent(QCloseEvent* event) {
  RunCloseHandler();
  event->accept();
}

// ---------------------------------------------------------------------------
// The handlers
// ---------------------------------------------------------------------------

void DrawMagnifier(float x, float y, float zoom, double r) {
  FrmMain* main = MainForm();
  if (!main) return;
  const std::optional<MapScale> view = MagnifierScale(x, y, zoom, r);
  if (!view) return;
  FrmMag* mag = MagForm();
  if (!mag) return;
  MagnifierSites sites;
  if (main->RefLoaded) sites.Stations = &main->Reference;
  if (main->TargetLoaded) sites.Targets = &main->Targets;
  if (!DrawMagnifierView(mag->Picture2Surface(), *view, r, sites)) return;
  if (!main->TargetLoaded) main->Command2->setFocus();
  mag->show();
  mag->raise();
}

void ClickMap(std::int16_t button, std::int16_t /*shift*/, float x, float y) {
  FrmMain* main = MainForm();
  if (!main) return;
  if (button == 1 && main->RefLoaded) {
    MagnifyAt(*main, x, y);
  } else if (button == 2) {
    // "Copy" runs inside exec, before the menu returns.
    main->mnuRBTag->exec(QCursor::pos());
  }
}

void ClickMagnifier(std::int16_t button, std::int16_t /*shift*/, float x, float y) {
  if (button != 1) return;
  if (FrmMain* main = MainForm()) MagnifyAt(*main, x, y);
}

void HoverMap(std::int16_t /*button*/, std::int16_t /*shift*/, float x, float y) {
  FrmMain* main = MainForm();
  if (!main) return;
  HoverSites(*main, HoverSquare::OnMap(x, y), main->Picture1Surface(), main->Radius().Lenient);
}

void HoverMagnifier(std::int16_t /*button*/, std::int16_t /*shift*/, float x, float y) {
  FrmMain* main = MainForm();
  if (!main) return;
  const SearchRadius r = main->Radius();
  const float h = MagnifierHoverHalfSize(r.Strict);
  FrmMag* mag = MagForm();
  if (!mag) return;
  HoverSites(*main, HoverSquare::OnMagnifier(x, y, h), mag->Picture2Surface(), r.Lenient);
}

void CloseMagnifier() {
  FrmMain* main = MainForm();
  if (!main) return;
  if (!main->Picture1Surface().Wipe()) return;
  if (!main->DrawBaseMap()) return;
  main->DrawTargets();
}

void CopyMap() {
  FrmMain* main = MainForm();
  if (!main) return;
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setImage(main->Picture1Surface().Canvas());
}

void ConnectMainMapHandlers(FrmMain& form) {
  QObject::connect(form.Picture1, &PictureBox::mouseDown, &form,
                   [](Qt::MouseButton button, double x, double y) {
                     Guarded([&] {
                       if (const auto p = Degrees(x, y))
                         ClickMap(ButtonCode(button),
                                  ShiftCode(QGuiApplication::keyboardModifiers()), p->first,
                                  p->second);
                     });
                   });
  QObject::connect(form.Picture1, &PictureBox::mouseMove, &form,
                   [](Qt::MouseButtons buttons, double x, double y) {
                     Guarded([&] {
                       if (const auto p = Degrees(x, y))
                         HoverMap(ButtonCode(buttons),
                                  ShiftCode(QGuiApplication::keyboardModifiers()), p->first,
                                  p->second);
                     });
                   });
  QObject::connect(form.mnuCopyMap, &QAction::triggered, &form,
                   [] { Guarded([] { CopyMap(); }); });
}

}  // namespace kes
