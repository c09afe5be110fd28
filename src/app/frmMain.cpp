/*
 * Runs the program's main window: it builds the controls, sets up the map display and the child
 * windows, and turns button clicks into the import, run and save steps on the shared session. A
 * user works through three buttons in turn: loading the reference enables target import, and
 * loading the targets enables Run. A successful run enables the saves and opens the accuracy
 * window. Changing the method, exponent or radius discards the results again. Every signal handler
 * runs through Guarded, which takes EndBusy as its second callback. The help and accuracy windows
 * are created lazily through holders, and the accuracy window and the map display reach back into
 * this window only through hook structs.
 */
#include "app/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <exception>
#include <utility>

#include "app/app_icon.h"
#include "app/guarded.h"
#include "app/main_layout.h"
#include "app/map_window_fit.h"
#include "app/picture_box.h"
#include "app/save_failure.h"
#include "app/twips.h"
#include "estimation/estimation_run.h"
#include "estimation/result_file.h"
#include "map/map_surface.h"
#include "model/map_extent.h"

namespace kes {

namespace {

// Shorthand for converting the standard strings of the model into Qt text.
QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Gives kes::Guarded EndBusy as its second callback, so that every handler below is guarded
// together with the busy pointer and progress bar.
template <class F>
void FrmMain::Guarded(F&& body) noexcept {
  kes::Guarded(std::forward<F>(body), [this] { EndBusy(); });
}

// The order matters: maps_ needs Picture1 from BuildControls. LoadMainWindow calls
// maps_->DrawMapBackground, so it must come after maps_ exists.
FrmMain::FrmMain(QWidget* parent)
    : QMainWindow(parent),
      help_([] { return new FrmHelp(); }),
      correl_([this] { return MakeCorrelForm(); }, [this] { CloseAccuracyWindow(); }) {
  BuildControls();
  maps_ = std::make_unique<MapDisplay>(
      session_, *Picture1,
      MapDisplay::MainWindowHooks{
          .ReadExtent = [this] { return ExtentScale(); },
          .ReadRadius = [this] { return Radius(); },
          // "Copy" runs inside exec, before the menu returns.
          .ShowMapMenu = [this] { mnuRBTag->exec(QCursor::pos()); },
          .FocusTargetImport = [this] { Command2->setFocus(); },
      });
  LoadMainWindow();

  // Only a choice from the exponent list invalidates; editing its text does not.
  connect(Combo1, &ListComboBox::chosen, this, [this] { Guarded([this] { InvalidateResults(); }); });
  for (QRadioButton* option : Option1) {
    // Both buttons emit toggled on every switch; only the one turning on invalidates, so each
    // change of method clears the results once.
    connect(option, &QRadioButton::toggled, this, [this, option](bool on) {
      // Tab reaches the chosen method button only.
      option->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
      if (on) Guarded([this] { InvalidateResults(); });
    });
  }
  // Option1[1] was checked before this connection existed, so no toggled signal set the focus
  // policies; the unchecked button is set here by hand.
  Option1[0]->setFocusPolicy(Qt::ClickFocus);
  connect(Text3, &QLineEdit::textChanged, this, [this] {
    Guarded([this] {
      // Closing the accuracy window gives "Run" the focus; while the user
      // types in the radius box the focus stays here, with the cursor where
      // it was, so no keystroke is lost or misplaced and a Space cannot start
      // a run.
      const bool typing = focusWidget() == Text3;
      // Captured before InvalidateResults, because closing the accuracy window moves the focus to
      // Run.
      const int cursor = Text3->cursorPosition();
      InvalidateResults();
      if (typing) {
        Text3->setFocus();
        Text3->setCursorPosition(cursor);
      }
    });
  });
  connect(mnuCopyMap, &QAction::triggered, this, [this] { Guarded([this] { maps_->CopyMap(); }); });
  connect(mnuHelp, &QAction::triggered, this, [this] { Guarded([this] { ShowHelp(); }); });
  connect(Command0, &QPushButton::clicked, this, [this] { Guarded([this] { ImportReference(); }); });
  connect(Command2, &QPushButton::clicked, this, [this] { Guarded([this] { ImportTargets(); }); });
  connect(Command3, &QPushButton::clicked, this, [this] { Guarded([this] { RunEstimation(); }); });
  connect(Command4, &QPushButton::clicked, this, [this] { Guarded([this] { SaveResult(); }); });
  connect(Command5, &QPushButton::clicked, this, [this] { Guarded([this] { SaveAccuracy(); }); });
}

// Pops every override cursor that BeginBusy pushed and that no EndBusy has restored yet, so the
// application's cursor stack is left balanced.
FrmMain::~FrmMain() {
  while (busyDepth_ > 0) EndBusy();
}

// The accuracy window gets no parent; each of its hooks calls back into this window or its map
// display.
FrmCorrel* FrmMain::MakeCorrelForm() {
  return new FrmCorrel(
      session_,
      FrmCorrel::MainWindowHooks{
          .BeginBusy = [this](int max) { BeginBusy(max); },
          .SetProgressValue = [this](int value) { SetProgressValue(value); },
          .EndBusy = [this] { EndBusy(); },
          .ClearMaps = [this] { maps_->ClearForMarks(); },
          .MarkStations = [this](const std::vector<int>& stations) { maps_->MarkStations(stations); },
      });
}

// Twips converted with this window's logical DPI, horizontally and vertically.
int FrmMain::TwipsX(double twips) const { return TwipsToPixels(twips, logicalDpiX()); }
int FrmMain::TwipsY(double twips) const { return TwipsToPixels(twips, logicalDpiY()); }

MapSurface& FrmMain::Picture1Surface() { return Picture1->Surface(); }

void FrmMain::BuildControls() {
  setObjectName("frmMain");
  setWindowTitle("Kestrune 1.1");
  setWindowIcon(KestruneIcon());
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFont(QFont("Arial", 9));
  // Hovering the map names sites also while the magnifier or the accuracy
  // window is the active one.
  setAttribute(Qt::WA_AlwaysShowToolTips);

  client_ = new QWidget(this);
  client_->setObjectName("client");
  setCentralWidget(client_);
  // With a fixed size constraint the window's size follows the central widget; SetClientWidth
  // relies on this to resize the window.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  auto place = [this](QWidget* w, const TwipsBox& box) { w->setGeometry(TwipsRect(this, box)); };

  Frame1 = new QGroupBox(client_);
  Frame1->setObjectName("Frame1");
  place(Frame1, MainLayout::Frame1);

  Option1[0] = new QRadioButton("Minimum distance", Frame1);
  Option1[0]->setObjectName("Option1_0");
  place(Option1[0], MainLayout::Option1_0);
  Option1[1] = new QRadioButton("Interpolation", Frame1);
  Option1[1]->setObjectName("Option1_1");
  place(Option1[1], MainLayout::Option1_1);
  // Interpolation is the starting method; it is checked before any signal is connected, so nothing
  // is invalidated.
  Option1[1]->setChecked(true);

  Label1 = new QLabel("Weighting factor: ", Frame1);
  Label1->setObjectName("Label1");
  place(Label1, MainLayout::Label1);
  Label2 = new QLabel("w = d", Frame1);
  Label2->setObjectName("Label2");
  QFont big("Arial", 12);
  big.setBold(true);
  Label2->setFont(big);
  place(Label2, MainLayout::Label2);
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // Typing an exponent runs nothing; only a choice from the list does.
  Combo1 = new ListComboBox(Frame1);
  Combo1->setObjectName("Combo1");
  place(Combo1, MainLayout::Combo1);

  Label3 = new QLabel("Radius:", Frame1);
  Label3->setObjectName("Label3");
  place(Label3, MainLayout::Label3);
  Text3 = new TextBox(Frame1);
  Text3->setObjectName("Text3");
  place(Text3, MainLayout::Text3);
  Combo2 = new QComboBox(Frame1);
  Combo2->setObjectName("Combo2");
  place(Combo2, MainLayout::Combo2);

  auto button = [&](const char* name, const char* text, const TwipsBox& box) {
    auto* b = new QPushButton(text, client_);
    b->setObjectName(name);
    b->setAutoDefault(true);  // Enter presses the focused button, as Space does
    place(b, box);
    return b;
  };
  Command0 = button("Command0", "Import reference dataset", MainLayout::Command0);
  Command2 = button("Command2", "Import target cordinates", MainLayout::Command2);
  Command3 = button("Command3", "Run", MainLayout::Command3);
  Command4 = button("Command4", "Save result", MainLayout::Command4);
  Command5 = button("Command5", "Save accuracy", MainLayout::Command5);
  // Built hidden; the run and LoadMainWindow still switch it on and off together with "Save
  // result".
  Command5->setVisible(false);

  Picture1 = new PictureBox(client_);
  Picture1->setObjectName("Picture1");
  QFont small("Arial");
  small.setPointSizeF(8.25);
  Picture1->setFont(small);
  Picture1->PlaceAt(TwipsRect(this, MainLayout::Picture1));

  auto edgeBox = [&](const char* name, Qt::Alignment align, const TwipsBox& box) {
    auto* e = new TextBox(client_);
    e->setObjectName(name);
    e->setAlignment(align);
    // The edge boxes display the map extent and cannot be edited; ExtentScale parses their texts.
    e->setEnabled(false);
    e->setFrame(true);
    place(e, box);
    return e;
  };
  // Text1 holds the south and north edges, and Text2 the west and east edges, as LoadMainWindow's
  // -90/90 and -180/180 show.
  Text1[1] = edgeBox("Text1_1", Qt::AlignRight | Qt::AlignVCenter, MainLayout::Text1_1);
  Text1[0] = edgeBox("Text1_0", Qt::AlignRight | Qt::AlignVCenter, MainLayout::Text1_0);
  Text2[0] = edgeBox("Text2_0", Qt::AlignHCenter | Qt::AlignVCenter, MainLayout::Text2_0);
  Text2[1] = edgeBox("Text2_1", Qt::AlignHCenter | Qt::AlignVCenter, MainLayout::Text2_1);

  ProgressBar1 = new QProgressBar(client_);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setRange(0, 100);
  place(ProgressBar1, MainLayout::ProgressBar1);

  mnuHelpTag = menuBar()->addMenu("Help");
  mnuHelpTag->setObjectName("mnuHelpTag");
  mnuHelp = mnuHelpTag->addAction("Help");
  mnuHelp->setObjectName("mnuHelp");
  // Not added to the menu bar; the map display opens it at the pointer through the ShowMapMenu
  // hook.
  mnuRBTag = new QMenu("RightButton", this);
  mnuRBTag->setObjectName("mnuRBTag");
  mnuCopyMap = mnuRBTag->addAction("Copy");
  mnuCopyMap->setObjectName("mnuCopyMap");
  // Placed last: the window's size takes in the menu bar.
  PlaceWindow(this, client_,
              {MainLayout::WindowLeft, MainLayout::WindowTop, MainLayout::ClientWidth, MainLayout::ClientHeight});

  // The tab order of the layout; labels, the frame and the disabled boxes
  // never take the focus.
  QWidget* order[] = {Command0, Command2, Command3, Command4, Option1[0], Option1[1], Combo1,
                      Text3,    Picture1, Text1[0], Text1[1], Text2[0],   Text2[1],   Combo2,
                      Command5};
  // Links each neighbouring pair, so the 15 widgets take 14 setTabOrder calls.
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
  for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Label1),
                     static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3),
                     static_cast<QWidget*>(ProgressBar1)}) {
    w->setFocusPolicy(Qt::NoFocus);
  }
}

void FrmMain::LoadMainWindow() {
  session_.RefLoaded = false;
  session_.TargetLoaded = false;
  // The text first, then the list: setting either is no choice from the list.
  Combo1->addItems({"-1", "-2"});
  // No list item is current, so the exponent comes only from the text "-2".
  Combo1->setCurrentIndex(-1);
  Combo1->setEditText("-2");
  Text3->setText("3");
  Combo2->addItems({"Degree", "km"});
  Combo2->setCurrentIndex(0);
  Text3->setEnabled(true);
  Combo2->setEnabled(false);
  Command0->setEnabled(true);
  Command2->setEnabled(false);
  Command3->setEnabled(false);
  Command4->setEnabled(false);
  Command5->setEnabled(false);
  ProgressBar1->setVisible(false);
  // The world scale matches the whole-globe edge texts set just below, until a reference import
  // replaces both.
  Picture1Surface().SetScale(WorldScale);
  Text1[0]->setText("-90");
  Text1[1]->setText("90");
  Text2[0]->setText("-180");
  Text2[1]->setText("180");
  maps_->DrawMapBackground();
  Command0->setFocus();
}

MapScale FrmMain::ExtentScale() const {
  return ReadExtentScale(Text1[0]->text().toStdString(), Text1[1]->text().toStdString(),
                         Text2[0]->text().toStdString(), Text2[1]->text().toStdString());
}

SearchRadius FrmMain::Radius() const { return ReadSearchRadius(Text3->text().toStdString()); }

// Any change to the run's inputs drops the results. It clears the map, redraws the targets if they
// are loaded, and closes the magnifier and accuracy window. Closing the accuracy window also runs
// CloseAccuracyWindow, which disables the saves as well.
void FrmMain::InvalidateResults() {
  Picture1Surface().Clear();
  if (session_.TargetLoaded) maps_->DrawTargets();
  maps_->CloseMagForm();
  correl_.Close();
  Command4->setEnabled(false);
  Command5->setEnabled(false);
}

// The close is accepted even if ExitProgram fails, because Guarded catches the failure.
void FrmMain::closeEvent(QCloseEvent* event) {
  Guarded([this] { ExitProgram(); });
  event->accept();
}

void FrmMain::ExitProgram() {
  UnloadAll();
  // Closing the last window ends the program's event loop.
}

// Closes the three secondary windows; the magnifier is closed through the map display that owns
// it.
void FrmMain::UnloadAll() {
  maps_->CloseMagForm();
  correl_.Close();
  help_.Close();
}

void FrmMain::ShowHelp() { help_.Show(); }

// An open window keeps its parameter and is ranged and drawn again, while a new window starts at
// the first parameter column. The second check returns nullptr if the window is gone once loading
// or redrawing ends.
FrmCorrel* FrmMain::ShowCorrelForm() {
  if (FrmCorrel* open = correl_.IfExists()) {
    open->RedrawForNewRun();
  } else {
    correl_.Get().LoadAccuracyWindow();
  }
  if (!correl_.IfExists()) return nullptr;
  return &correl_.Show();
}

// Runs as the close handler of correl_, nested inside its close. The saves go with the window, and
// Run gets the focus.
void FrmMain::CloseAccuracyWindow() {
  Command4->setEnabled(false);
  Command5->setEnabled(false);
  Command3->setFocus();
}

// --- imports -----------------------------------------------------------------

void FrmMain::ImportReference() { ImportData(DataKind::Reference); }

void FrmMain::ImportTargets() {
  ImportData(DataKind::Target);
  maps_->DrawTargets();
}

// Shared by both imports; only the button of the kind being imported is touched on failure.
void FrmMain::ImportData(DataKind kind) {
  QPushButton* own = kind == DataKind::Reference ? Command0 : Command2;
  // Every failure leaves the import's own button usable for another try.
  own->setEnabled(true);
  if (!CommonDialog1.ShowOpen(this)) return;
  const std::optional<ImportError> error =
      ApplyImportFile(session_, kind, CommonDialog1.FileName().toStdString());
  if (error) {
    // Only a blank cell is reported here; any other error or a cancelled dialog just returns with
    // the button still enabled.
    if (*error == ImportError::BlankCell) {
      ShowMessage(this, "Blanc cell detected.", "Error", MessageIcon::Warning);
    }
    return;
  }
  if (kind == DataKind::Reference) {
    // The edge boxes take the new extent before the fit, so ExtentScale reads it when the base map
    // is drawn.
    const MapExtent& extent = session_.Extent;
    Text1[0]->setText(Q(extent.SouthText()));
    Text1[1]->setText(Q(extent.NorthText()));
    Text2[0]->setText(Q(extent.WestText()));
    Text2[1]->setText(Q(extent.EastText()));
    ApplyMapWindowFit(extent);
    Picture1Surface().SetBackColor(MapWhite);
    Picture1Surface().Clear();
    // A base map that cannot be drawn marks the reference as not loaded, and Command0 stays
    // enabled for another try.
    if (!maps_->DrawBaseMap()) {
      session_.RefLoaded = false;
      return;
    }
    Command0->setEnabled(false);
    Command2->setEnabled(true);
    Command2->setFocus();
  } else {
    Command2->setEnabled(false);
    Command3->setEnabled(true);
    Command3->setFocus();
  }
}

// Sizes the map picture and the window to the extent, and moves the edge boxes that follow the
// picture's size.
void FrmMain::ApplyMapWindowFit(const MapExtent& extent) {
  const double dpiX = logicalDpiX();
  const double dpiY = logicalDpiY();
  // The outer width may not exceed the screen's available width; the fit
  // then narrows the map and keeps its proportions.
  const QScreen* scr = screen() ? screen() : QGuiApplication::primaryScreen();
  // Without any screen a very large rectangle is used, so the screen width never limits the fit.
  const QRect available = scr ? scr->availableGeometry() : QRect(0, 0, 1000000, 1000000);
  const double screenWidth = PixelsToTwips(available.width(), dpiX);
  const MapWindowFit fit = kes::FitMapWindow(extent, screenWidth);
  // The frame's decoration width, which is the outer width minus the client width.
  const int border = std::max(0, frameGeometry().width() - width());
  // WindowWidth is what the fit asked for; the window gets at most the screen.
  const double granted = std::min(fit.WindowWidth, screenWidth);
  // For example, 15000 twips at 96 DPI is 1000 pixels (15 twips a pixel); with a 16-pixel border
  // the client gets 984 pixels.
  const int clientWidth = std::max(1, TwipsToPixels(granted, dpiX) - border);
  Picture1->PlaceAt(QRect(TwipsX(MainLayout::Picture1.Left), TwipsY(MainLayout::Picture1.Top),
                          TwipsToPixels(fit.Picture1Width, dpiX),
                          TwipsToPixels(fit.Picture1Height, dpiY)));
  Text2[1]->move(TwipsToPixels(fit.Text2_1Left, dpiX), TwipsToPixels(fit.Text2Top, dpiY));
  Text2[0]->move(Text2[0]->x(), TwipsToPixels(fit.Text2Top, dpiY));
  Text1[0]->move(Text1[0]->x(), TwipsToPixels(fit.Text1_0Top, dpiY));
  SetClientWidth(clientWidth);
  // The whole frame stays on the screen: a window that now reaches beyond
  // its right edge moves left as far as needed.
  const QRect frame = frameGeometry();
  move(FrameLeftOnScreen(frame.x(), frame.width(), available.x(), available.width()), y());
}

// The progress bar spans the whole new width. activate() resizes the window now, so frameGeometry
// read afterwards in ApplyMapWindowFit is current.
void FrmMain::SetClientWidth(int pixels) {
  client_->setFixedWidth(pixels);
  ProgressBar1->setGeometry(0, ProgressBar1->y(), pixels, ProgressBar1->height());
  layout()->activate();
}

// --- run and saves -------------------------------------------------------------

void FrmMain::BeginBusy(int max) {
  // Override cursors stack; busyDepth_ counts the pushes so EndBusy never restores more cursors
  // than BeginBusy set.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ++busyDepth_;
  // A negative maximum becomes 0, and a 0..0 range makes QProgressBar show its busy indicator
  // instead of a fraction.
  ProgressBar1->setRange(0, std::max(max, 0));
  ProgressBar1->setValue(0);
  ProgressBar1->setVisible(true);
  // The work that follows runs without returning to the event loop, so the bar is painted at once.
  ProgressBar1->repaint();
}

// Out-of-range values are clamped to the bar's range.
void FrmMain::SetProgressValue(int value) {
  const int old = ProgressBar1->value();
  ProgressBar1->setValue(std::clamp(value, ProgressBar1->minimum(), ProgressBar1->maximum()));
  // Paint at once (no event is handled meanwhile), but only when the bar
  // visibly moves.
  const int max = std::max(ProgressBar1->maximum(), 1);
  // Repaints only when the filled pixel width changes. For example, with a maximum of 200 and a
  // width of 100 pixels, going from 3 to 4 moves from 1 to 2 pixels and repaints, while going from
  // 4 to 5 stays at 2 and does not.
  const int w = ProgressBar1->width();
  if (static_cast<long long>(old) * w / max != static_cast<long long>(ProgressBar1->value()) * w / max &&
      ProgressBar1->isVisible()) {
    ProgressBar1->repaint();
  }
}

// Safe to call more often than BeginBusy: the bar is always hidden and reset, but a cursor is
// restored only while a push is outstanding.
void FrmMain::EndBusy() {
  ProgressBar1->setVisible(false);
  ProgressBar1->setValue(0);
  if (busyDepth_ > 0) {
    --busyDepth_;
    QApplication::restoreOverrideCursor();
  }
}

// The progress maximum is the reference count plus the target count.
void FrmMain::RunEstimation() {
  BeginBusy(static_cast<int>(session_.Reference.RefCount) +
            static_cast<int>(session_.Targets.TargetCount));
  const EstimationMethod method =
      Option1[1]->isChecked() ? EstimationMethod::Interpolation : EstimationMethod::MinimumDistance;
  const auto settings =
      ReadRunSettings(method, Combo1->currentText().toStdString(), Radius().Lenient);
  std::optional<RunResult> result;
  if (settings) {
    result = ComputeRunResult(session_.Reference, session_.Targets, *settings,
                              [this](int done) { SetProgressValue(done); });
  }
  // The saves are enabled before the accuracy window opens; if that window closes, its close
  // handler disables them again.
  if (result) {
    session_.Result = std::move(*result);
    Command5->setEnabled(true);
    Command4->setEnabled(true);
    Command4->setFocus();
    ShowCorrelForm();
  }
  EndBusy();
}

// A failed save says so once the bar is hidden and the pointer normal; a
// cancelled dialog says nothing.
void FrmMain::SaveResult() {
  // The progress counts result rows up to the number of targets.
  if (!CommonDialog1.ShowSave(this)) return;
  BeginBusy(session_.Targets.TargetCount);
  const SaveOutcome saved =
      SaveResultFile(CommonDialog1.FileName(), session_.Reference, session_.Targets, session_.Result,
                     [this](int row, int) { SetProgressValue(row); });
  EndBusy();
  if (!saved) ShowSaveFailure(this, CommonDialog1.FileName(), saved);
}

void FrmMain::SaveAccuracy() {
  if (!CommonDialog1.ShowSave(this)) return;
  // The progress counts rows up to the number of reference stations.
  BeginBusy(session_.Reference.RefCount);
  const SaveOutcome saved =
      SaveStationEstimateFile(CommonDialog1.FileName(), session_.Reference, session_.Result,
                              [this](int row, int) { SetProgressValue(row); });
  EndBusy();
  if (!saved) ShowSaveFailure(this, CommonDialog1.FileName(), saved);
}

}  // namespace kes
