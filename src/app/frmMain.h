#pragma once
// The main window: the settings of a run, the command buttons that lead
// through the work, the main map Picture1 with its four extent boxes, the
// progress bar, the "Help" menu and the map's pop-up menu.

#include <QMainWindow>
#include <cstdint>

#include "app/common_dialog.h"
#include "app/setting_boxes.h"
#include "map/base_map.h"
#include "model/map_extent.h"
#include "model/datasets.h"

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

  // --- data ---------------------------------------------------------------
  ReferenceDataset Reference;
  TargetDataset Targets;
  RunResult Result;
  bool RefLoaded = false;
  bool TargetLoaded = false;

  // --- controls (objectName = the name below; arrays as Name_index) ------
  QGroupBox* Frame1 = nullptr;
  QRadioButton* Option1[2] = {nullptr, nullptr};
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QComboBox* Combo1 = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* Text3 = nullptr;
  QComboBox* Combo2 = nullptr;
  QPushButton* Command0 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command4 = nullptr;
  QPushButton* Command5 = nullptr;
  PictureBox* Picture1 = nullptr;
  QLineEdit* Text1[2] = {nullptr, nullptr};  // 0 south, 1 north
  QLineEdit* Text2[2] = {nullptr, nullptr};  // 0 west, 1 east
  QProgressBar* ProgressBar1 = nullptr;
  QMenu* mnuHelpTag = nullptr;
  QAction* mnuHelp = nullptr;
  QMenu* mnuRBTag = nullptr;  // the map's pop-up menu, never in the menu bar
  QAction* mnuCopyMap = nullptr;
  CommonDialog CommonDialog1;

  MapSurface& Picture1Surface();

  // --- operations -----------------------------------------------------------
  void InvalidateResults();
  void UnloadAll();
  void ShowHelp();
  void ImportReference();
  void ImportTargets();
  void ImportData(std::int16_t DataKind);
  void RunEstimation();
  void SaveResult();
  void SaveAccuracy();

  // The boxes' numbers as they stand now.
  MapScale ExtentScale() const;
  SearchRadius Radius() const;

  // The map routines on Picture1, with the scale read back from the extent
  // boxes; false when a drawing step was refused.
  bool DrawMapBackground();
  bool DrawBaseMap();
  bool DrawTargets();

  // Busy state of a long operation: the busy pointer over every window and
  // ProgressBar1 shown with the given Max; EndBusy hides the bar with Value 0
  // and restores the normal pointer. SetProgressValue paints the bar at once,
  // without handling any other event.
  void BeginBusy(int max);
  void SetProgressValue(int value);
  void EndBusy();

  // Lengths of the layout (1/1440 inch) in pixels at the screen's logical DPI.
  int TwipsX(double twips) const;
  int TwipsY(double twips) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void LoadMainWindow();
  void ExitProgram();
  void ApplyMapWindowFit(const MapExtent& extent);
  void SetClientWidth(int pixels);

  QWidget* client_ = nullptr;
  int busyDepth_ = 0;
};

}  // namespace kes
