#pragma once
// The accuracy window: the scatter of the last run's leave-one-out estimates
// (across) against the observed values (up) for one parameter, both axes on
// the range of the two range boxes, Pearson's R, the parameter list and the
// plot's pop-up menu with "Save matrix" and "Copy".

#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "accuracy/scatter_plot.h"
#include "app/common_dialog.h"
#include "app/list_combo_box.h"
#include "app/text_box.h"
#include "model/session.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;

namespace kes {

class PictureBox;
class MapSurface;

class FrmCorrel : public QWidget {
  Q_OBJECT
 public:
  // What the window uses of the main window and its maps.
  struct MainWindowHooks {
    // "Save matrix" drives the main window's busy pointer and ProgressBar1.
    std::function<void(int max)> BeginBusy;
    std::function<void(int value)> SetProgressValue;
    std::function<void()> EndBusy;
    // The first steps of IdentifyStation: both maps cleared, the targets
    // redrawn; then a red disc on both maps at each station under the pointer.
    std::function<void()> ClearMaps;
    std::function<void(const std::vector<int>& stations)> MarkStations;
  };

  // Reads the session's reference and run result; made by the end of a run.
  FrmCorrel(const Session& session, MainWindowHooks hooks, QWidget* parent = nullptr);

  // --- controls (objectName = the name below; arrays as Name_index) ------
  ListComboBox* Combo1 = nullptr;
  PictureBox* Picture3 = nullptr;
  QLabel* Label1[2] = {nullptr, nullptr};
  TextBox* Text1[2] = {nullptr, nullptr};  // 0 minimum, 1 maximum of both axes
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  CommonDialog CommonDialog1;
  QMenu* RightButton = nullptr;  // the plot's pop-up menu, never in a menu bar
  QAction* mnuSave = nullptr;
  QAction* Break1 = nullptr;
  QAction* mnuCopyScatter = nullptr;

  MapSurface& Picture3Surface();
  std::int16_t SelectedCol() const { return selectedCol_; }
  // The view the last drawing set (the plot's width W of the identification).
  const PlotView& View() const { return view_; }

  // --- operations and handlers ---------------------------------------------
  void LoadAccuracyWindow();
  void AutoScale();
  void DrawScatter();
  void SelectParameter();
  void ApplyAxisRange();
  void ShowScatterMenu(std::int16_t button);
  void CopyScatter();
  void SaveMatrix();
  // x and y in the plot's own units, as the pointer gives them.
  void IdentifyStation(float x, float y);
  // A run ended while the window is open: the column shown is ranged and
  // drawn again with the new estimates.
  void RedrawForNewRun();

 private:
  void BuildControls();

  const Session& session_;
  MainWindowHooks hooks_;
  std::int16_t selectedCol_ = ColFirstParam;
  PlotView view_;
  std::int16_t rCol_ = 0;  // the column whose R the R label shows; 0 for none
};

}  // namespace kes
