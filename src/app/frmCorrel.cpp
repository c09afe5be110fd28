#include "app/frmCorrel.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "accuracy/auto_scale.h"
#include "accuracy/column_search.h"
#include "accuracy/correlation.h"
#include "accuracy/identification.h"
#include "accuracy/matrix_file.h"
#include "app/app_icon.h"
#include "app/guarded.h"
#include "app/picture_box.h"
#include "app/save_failure.h"
#include "app/twips.h"
#include "map/map_surface.h"
#include "model/numbers.h"

namespace kes {

namespace {

std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }

}  // namespace

FrmCorrel::FrmCorrel(const Session& session, MainWindowHooks hooks, QWidget* parent)
    : QWidget(parent), session_(session), hooks_(std::move(hooks)) {
  BuildControls();

  connect(Combo1, &ListComboBox::chosen, this, [this] { Guarded([this] { SelectParameter(); }); });
  for (QLineEdit* box : Text1) {
    connect(box, &QLineEdit::textChanged, this, [this] { Guarded([this] { ApplyAxisRange(); }); });
  }
  connect(Picture3, &PictureBox::mouseDown, this,
          [this](std::int16_t button, std::int16_t, double, double) {
            Guarded([&] { ShowScatterMenu(button); });
          });
  connect(Picture3, &PictureBox::mouseMove, this, [this](std::int16_t, std::int16_t, double x, double y) {
    Guarded([&] {
      const auto px = ToFloat(view_.ViewX(x));
      const auto py = ToFloat(y);
      if (px && py) IdentifyStation(*px, *py);
    });
  });
  connect(mnuSave, &QAction::triggered, this, [this] { Guarded([this] { SaveMatrix(); }); });
  connect(mnuCopyScatter, &QAction::triggered, this, [this] { Guarded([this] { CopyScatter(); }); });
}

void FrmCorrel::BuildControls() {
  setObjectName("frmCorrel");
  // A tool window has no taskbar entry; fixed size, close button only.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle("Accuracy (Est-Obs)");
  // The plot names the station under the pointer also while the main
  // window is the active one.
  setAttribute(Qt::WA_AlwaysShowToolTips);
  setWindowIcon(KestruneIcon());
  QFont windowFont("Arial");
  windowFont.setPointSizeF(8.25);
  setFont(windowFont);
  PlaceWindow(this, this, {8175, 5370, 3945, 4080});

  const QFont controlFont("Arial", 9);
  auto place = [&](QWidget* w, const char* name, double l, double t, double wd, double h) {
    w->setObjectName(name);
    w->setFont(controlFont);
    w->setGeometry(TwipsRect(this, l, t, wd, h));
  };

  // Only a choice from the list selects a parameter; a typed name waits for
  // the next redraw.
  Combo1 = new ListComboBox(this);
  Combo1->setEditText("Combo1");
  place(Combo1, "Combo1", 600, 3600, 1695, 345);

  Picture3 = new PictureBox(this);
  place(Picture3, "Picture3", 600, 240, 2895, 2895);
  // The window loads and draws before it is first shown, when no resize
  // event has arrived yet.
  Picture3->PlaceAt(Picture3->geometry());

  const char* labelNames[2] = {"Label1_0", "Label1_1"};
  const char* labelTexts[2] = {"Label1(0)", "Label1(1)"};
  const int labelTops[2] = {2880, 240};
  for (int i = 0; i < 2; ++i) {
    Label1[i] = new QLabel(labelTexts[i], this);
    Label1[i]->setTextFormat(Qt::PlainText);
    Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    place(Label1[i], labelNames[i], 0, labelTops[i], 495, 255);
  }

  const char* boxNames[2] = {"Text1_0", "Text1_1"};
  const char* boxTexts[2] = {"Text1", "Text1(1)"};
  const int boxLefts[2] = {360, 3240};
  for (int i = 0; i < 2; ++i) {
    Text1[i] = new TextBox(this);
    Text1[i]->setText(boxTexts[i]);
    Text1[i]->setAlignment(Qt::AlignCenter);
    place(Text1[i], boxNames[i], boxLefts[i], 3240, 495, 300);
  }

  Label2 = new QLabel("R=", this);
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  place(Label2, "Label2", 2520, 3600, 255, 255);
  Label3 = new QLabel("0.8888", this);
  Label3->setTextFormat(Qt::PlainText);
  Label3->setAlignment(Qt::AlignRight | Qt::AlignTop);
  place(Label3, "Label3", 2760, 3600, 615, 255);

  setTabOrder(Combo1, Picture3);
  setTabOrder(Picture3, Text1[0]);
  setTabOrder(Text1[0], Text1[1]);

  RightButton = new QMenu("RightButton", this);
  RightButton->setObjectName("RightButton");
  mnuSave = RightButton->addAction("Save matrix");
  mnuSave->setObjectName("mnuSave");
  Break1 = RightButton->addSeparator();
  Break1->setObjectName("Break1");
  mnuCopyScatter = RightButton->addAction("Copy");
  mnuCopyScatter->setObjectName("mnuCopyScatter");
}

MapSurface& FrmCorrel::Picture3Surface() { return Picture3->Surface(); }

void FrmCorrel::LoadAccuracyWindow() {
  Picture3Surface().SetBackColor(MapWhite);
  Picture3Surface().Clear();
  const ReferenceDataset& ref = session_.Reference;
  const int last = std::min<int>(ref.ColCount, static_cast<int>(ref.ColName.size()) - 1);
  for (int i = ColFirstParam; i <= last; ++i) {
    Combo1->addItem(QString::fromStdString(ref.ColName[static_cast<std::size_t>(i)]));
  }
  // Without parameter columns the list and its text stay empty.
  Combo1->setEditText(last >= ColFirstParam ? QString::fromStdString(ref.ColName[ColFirstParam])
                                            : QString());
  selectedCol_ = ColFirstParam;
  Label3->clear();
  rCol_ = 0;
  AutoScale();
  DrawScatter();
}

void FrmCorrel::AutoScale() {
  selectedCol_ = SearchColumn(session_.Reference, Combo1->currentText().toStdString(), selectedCol_);
  const auto range = ComputeAutoRange(session_.Reference, session_.Result, selectedCol_);
  // Each write redraws at once, the first with the maximum box's old text.
  Text1[0]->setText(range ? QString::fromStdString(range->LowText()) : QString());
  Text1[1]->setText(range ? QString::fromStdString(range->HighText()) : QString());
  Label1[0]->setText(Text1[0]->text());
  Label1[1]->setText(Text1[1]->text());
}

void FrmCorrel::DrawScatter() {
  const std::string list = Combo1->currentText().toStdString();
  const std::string low = Text(Text1[0]);
  const std::string high = Text(Text1[1]);
  const ScatterDrawing drawing =
      DrawScatterPlot(Picture3Surface(), session_.Reference, session_.Result,
                      {list, low, high, selectedCol_});
  selectedCol_ = drawing.SelectedCol;
  if (drawing.View) view_ = *drawing.View;
  // The label speaks only of the column drawn: its R, or nothing when it has
  // none. A drawing that ended before R (a range the plot cannot show) leaves
  // that column's R in place.
  if (drawing.ReachedR || drawing.SelectedCol != rCol_) {
    Label3->setText(QString::fromStdString(RText(drawing.R)));
    rCol_ = drawing.R ? drawing.SelectedCol : std::int16_t{0};
  }
}

void FrmCorrel::SelectParameter() {
  AutoScale();
  DrawScatter();
}

void FrmCorrel::ApplyAxisRange() {
  DrawScatter();
  Label1[0]->setText(Text1[0]->text());
  Label1[1]->setText(Text1[1]->text());
}

void FrmCorrel::RedrawForNewRun() {
  rCol_ = 0;  // the R shown is the run before's
  AutoScale();
  DrawScatter();
}

void FrmCorrel::ShowScatterMenu(std::int16_t button) {
  if (button != 2) return;
  RightButton->exec(QCursor::pos());
}

void FrmCorrel::CopyScatter() { Picture3->CopyPicture(); }

// A failed save says so once the bar is hidden and the pointer normal; a
// cancelled dialog says nothing.
void FrmCorrel::SaveMatrix() {
  if (!CommonDialog1.ShowSave(this)) return;
  hooks_.BeginBusy(session_.Reference.RefCount);
  SaveOutcome saved(SaveError::Other);
  Guarded([&] {
    saved = SaveMatrixFile(CommonDialog1.FileName(), session_.Reference, session_.Result, selectedCol_,
                           [this](int row, int) { hooks_.SetProgressValue(row); });
  });
  hooks_.EndBusy();
  if (!saved) ShowSaveFailure(this, CommonDialog1.FileName(), saved);
}

void FrmCorrel::IdentifyStation(float x, float y) {
  hooks_.ClearMaps();
  const std::vector<int> found =
      StationsUnderPointer(session_.Reference, session_.Result, selectedCol_, view_.Width, x, y);
  if (found.empty()) return;
  Picture3Surface().SetToolTipText(QString::fromStdString(
      IdentificationTooltip(session_.Reference, found.back(), selectedCol_)));
  hooks_.MarkStations(found);
}

}  // namespace kes
