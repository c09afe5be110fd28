#pragma once
// The main window: the settings of a run, the command buttons that lead
// through the work, the main map Picture1 with its four extent boxes, the
// progress bar, the "Help" menu and the map's pop-up menu. It owns the
// session and the other windows, and hands each of them the session and the
// few operations of its own that they use.

#include <QMainWindow>
#include <memory>

#include "app/common_dialog.h"
#include "app/frmCorrel.h"
#include "app/frmHelp.h"
#include "app/list_combo_box.h"
#include "app/map_display.h"
#include "app/setting_boxes.h"
#include "app/single_window.h"
#include "app/text_box.h"
#include "import/reader.h"
#include "model/session.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace kes {

class PictureBox;
class MapSurface;

class FrmMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit FrmMain(QWidget* parent = nullptr);
  ~FrmMain() override;

  // The datasets, the extent and the run's result the windows show; tests
  // and benchmarks may fill it directly.
  Session& CurrentSession() { return session_; }
  const Session& CurrentSession() const { return session_; }

  // --- controls (objectName = the name below; arrays as Name_index) ------
  QGroupBox* Frame1 = nullptr;
  QRadioButton* Option1[2] = {nullptr, nullptr};
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  ListComboBox* Combo1 = nullptr;
  QLabel* Label3 = nullptr;
  TextBox* Text3 = nullptr;
  QComboBox* Combo2 = nullptr;
  QPushButton* Command0 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command4 = nullptr;
  QPushButton* Command5 = nullptr;
  PictureBox* Picture1 = nullptr;
  TextBox* Text1[2] = {nullptr, nullptr};  // 0 south, 1 north
  TextBox* Text2[2] = {nullptr, nullptr};  // 0 west, 1 east
  QProgressBar* ProgressBar1 = nullptr;
  QMenu* mnuHelpTag = nullptr;
  QAction* mnuHelp = nullptr;
  QMenu* mnuRBTag = nullptr;  // the map's pop-up menu, never in the menu bar
  QAction* mnuCopyMap = nullptr;
  CommonDialog CommonDialog1;

  MapSurface& Picture1Surface();
  // The main map's routines, the magnifier and the mouse on both maps.
  MapDisplay& Maps() { return *maps_; }

  // --- the other windows: nullptr when they do not exist -------------------
  FrmHelp* HelpFormIfExists() const { return help_.IfExists(); }
  FrmMag* MagFormIfExists() const { return maps_->MagFormIfExists(); }
  FrmCorrel* CorrelFormIfExists() const { return correl_.IfExists(); }
  // The run's show of the accuracy window: a new window loads (the first
  // parameter, a fresh range); an open one is ranged and drawn again, so
  // that plot, R, matrix file and identification all show the run just made.
  FrmCorrel* ShowCorrelForm();
  // Its close handler CloseAccuracyWindow runs inside the close.
  void CloseCorrelForm() { correl_.Close(); }

  // --- operations -----------------------------------------------------------
  void UnloadAll();
  void ShowHelp();
  void ImportReference();
  void ImportTargets();
  void RunEstimation();
  void SaveAccuracy();

  // A vertical length of the layout (1/1440 inch) in pixels at the screen's
  // logical DPI.
  int TwipsY(double twips) const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void InvalidateResults();
  void ImportData(DataKind kind);
  void SaveResult();

  // Busy state of a long operation: the busy pointer over every window and
  // ProgressBar1 shown with the given Max; EndBusy hides the bar with Value 0
  // and restores the normal pointer. SetProgressValue paints the bar at once,
  // without handling any other event.
  void BeginBusy(int max);
  void SetProgressValue(int value);
  void EndBusy();

  // A handler's body; one that fails leaves the window usable: the normal
  // pointer back, the progress bar hidden.
  template <class F>
  void Guarded(F&& body) noexcept;

  // A horizontal length of the layout, as TwipsY.
  int TwipsX(double twips) const;

  void BuildControls();
  void LoadMainWindow();
  void ExitProgram();
  // The accuracy window's close handler.
  void CloseAccuracyWindow();
  FrmCorrel* MakeCorrelForm();
  void ApplyMapWindowFit(const MapExtent& extent);
  void SetClientWidth(int pixels);
  // The boxes' numbers as they stand now.
  MapScale ExtentScale() const;
  SearchRadius Radius() const;

  Session session_;
  QWidget* client_ = nullptr;
  int busyDepth_ = 0;
  std::unique_ptr<MapDisplay> maps_;
  SingleWindow<FrmHelp> help_;
  SingleWindow<FrmCorrel> correl_;
};

}  // namespace kes
