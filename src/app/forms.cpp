#include "app/forms.h"

#include <QPointer>

#include "app/frmHelp.h"
#include "app/frmMain.h"
#include "map/frmMag.h"

namespace kes {

// ---------------------------------------------------------------------------
// Main window
// ---------------------------------------------------------------------------
namespace {
FrmMain* g_main = nullptr;
}  // namespace

FrmMain* MainForm() { return g_main; }

void detail::SetMainForm(FrmMain* form) { g_main = form; }

// ---------------------------------------------------------------------------
// Help window
// ---------------------------------------------------------------------------
namespace {
// Cleared inside the close, so the window counts as gone before its deferred
// deletion runs.
FrmHelp* g_help = nullptr;
}  // namespace

FrmHelp* HelpFormIfExists() { return g_help; }

FrmHelp* ShowHelpForm() {
  if (!g_help) {
    g_help = new FrmHelp();
    FrmHelp* created = g_help;
    created->Closed = [created] {
      if (g_help == created) g_help = nullptr;
    };
  }
  g_help->show();
  g_help->raise();
  g_help->activateWindow();
  return g_help;
}

void CloseHelpForm() {
  if (!g_help) return;
  FrmHelp* help = g_help;
  help->close();
  if (g_help == help) {
    // The close was not delivered (never shown): forget and delete it anyway.
    g_help = nullptr;
    help->deleteLater();
  }
}

// ---------------------------------------------------------------------------
// Magnifier window
// ---------------------------------------------------------------------------
namespace {
// Cleared inside the close, before CloseMagnifier runs.
FrmMag* g_mag = nullptr;
}  // namespace

FrmMag* MagFormIfExists() { return g_mag; }

FrmMag* MagForm() {
  if (!g_mag) {
    g_mag = new FrmMag();
    FrmMag* created = g_mag;
    created->Closed = [created] {
      if (g_mag == created) g_mag = nullptr;
    };
  }
  return g_mag;
}

void CloseMagForm() {
  if (!g_mag) return;
  FrmMag* mag = g_mag;
  mag->close();
  if (g_mag == mag) {
    // The close was not delivered: its handler must run all the same.
    mag->RunCloseHandler();
    mag->deleteLater();
  }
}

// ---------------------------------------------------------------------------
// Accuracy window (placeholder: the accuracy window replaces this section)
// ---------------------------------------------------------------------------
FrmCorrel* CorrelFormIfExists() { return nullptr; }
FrmCorrel* ShowCorrelForm() { return nullptr; }
void CloseCorrelForm() {}

}  // namespace kes
