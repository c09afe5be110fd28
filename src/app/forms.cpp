#include "app/forms.h"

#include <QPointer>

#include "app/frmCorrel.h"
#include "app/frmHelp.h"
#include "app/frmMain.h"
#include "app/frmMag.h"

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
// Accuracy window
// ---------------------------------------------------------------------------
namespace {
// Cleared inside the close, before CloseAccuracyWindow runs.
FrmCorrel* g_correl = nullptr;
}  // namespace

FrmCorrel* CorrelFormIfExists() { return g_correl; }

// Shown by the end of a run. A new window loads (first parameter, fresh
// range); an open one is ranged and drawn again, so that plot, R, matrix file
// and identification all show the run just made.
FrmCorrel* ShowCorrelForm() {
  if (!g_correl) {
    g_correl = new FrmCorrel();
    FrmCorrel* created = g_correl;
    created->Closed = [created] {
      if (g_correl == created) g_correl = nullptr;
    };
    created->LoadAccuracyWindow();
  } else {
    g_correl->RedrawForNewRun();
  }
  if (!g_correl) return nullptr;
  g_correl->show();
  g_correl->raise();
  g_correl->activateWindow();
  return g_correl;
}

void CloseCorrelForm() {
  if (!g_correl) return;
  FrmCorrel* correl = g_correl;
  correl->close();
  if (g_correl == correl) {
    // The close was not delivered: its handler must run all the same.
    correl->RunCloseHandler();
    correl->deleteLater();
  }
}

}  // namespace kes
