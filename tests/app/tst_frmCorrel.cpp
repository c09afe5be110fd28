// The accuracy window as a user meets it: opened by a run on the reference
// fixture, a parameter chosen, range boxes typed into, dots hovered, the
// matrix saved and the plot copied, the window closed.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "accuracy/correlation.h"
#include "app/frmCorrel.h"
#include "app/common_dialog.h"
#include "app/frmMain.h"
#include "app/picture_box.h"
#include "app/twips.h"
#include "app/frmMag.h"
#include "saving/file_save.h"
#include "app/map_display.h"
#include "map/map_surface.h"
#include "progress_record.h"
#include "text_box_view.h"
// The Qt Test binaries are built from one source each: the in-memory
// datasets of the logic tests come in with it.
#include "accuracy/support_fixture.cpp"

using namespace kes;

namespace {

constexpr QRgb Blue = 0x0000ff;
constexpr QRgb Red = 0xff0000;

QRgb PixelAt(const MapSurface& s, double x, double y) {
  const QPointF p = s.ToPixel(x, y);
  const int px = static_cast<int>(std::floor(p.x())), py = static_cast<int>(std::floor(p.y()));
  if (!s.Canvas().rect().contains(px, py)) return 0xffffffffu;
  return s.Canvas().pixel(px, py) & 0xffffffu;
}

int CountColor(const QImage& img, QRgb color) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if ((img.pixel(x, y) & 0xffffffu) == color) ++n;
  return n;
}

}  // namespace

class TstFrmCorrel : public QObject {
  Q_OBJECT

 private:
  FrmMain* main_ = nullptr;
  QTemporaryDir dir_;
  std::optional<QString> nextFile_;
  QStringList messages_;
  // Whether the progress bar or the busy pointer showed with a message.
  bool busyAtMessage_ = false;

  FrmCorrel* Correl() { return main_->CorrelFormIfExists(); }
  Session& State() { return main_->CurrentSession(); }
  void Choose(int index) {
    Correl()->Combo1->setCurrentIndex(index);
    emit Correl()->Combo1->activated(index);
  }
  // The main window with a given dataset and run, then the run's show.
  void OpenWith(const testing::PlotData& d) {
    State().Reference = d.Ref;
    State().Result = d.Run;
    State().RefLoaded = State().TargetLoaded = true;
    main_->ShowCorrelForm();
  }
  void ImportFixtureAndRun() {
    nextFile_ = KES_ACCURACY_DATA "/ref.csv";
    main_->ImportReference();
    nextFile_ = KES_ACCURACY_DATA "/targets.csv";
    main_->ImportTargets();
    main_->Text3->setText("2");
    main_->RunEstimation();
  }

 private slots:
  void init() {
    SetFileChooser([this](QWidget*, const FileDialogRequest&) { return nextFile_; });
    messages_.clear();
    busyAtMessage_ = false;
    SetMessageSink([this](QWidget* parent, const QString& text, const QString& title, MessageIcon) {
      messages_.append(title + ": " + text);
      busyAtMessage_ = busyAtMessage_ || main_->ProgressBar1->isVisible() || QApplication::overrideCursor();
      QCOMPARE(parent, Correl());
    });
    main_ = new FrmMain();
    main_->show();
  }

  void cleanup() {
    main_->UnloadAll();
    delete main_;
    main_ = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetFileChooser({});
    SetMessageSink({});
    SetSaveStepHook({});
  }

  void layout() {
    ImportFixtureAndRun();
    FrmCorrel* w = Correl();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), QString("Accuracy (Est-Obs)"));
    QCOMPARE(w->font().family(), QString("Arial"));
    QCOMPARE(w->font().pointSizeF(), 8.25);
    QCOMPARE(w->size(), TwipsRect(w, 0, 0, 3945, 4080).size());
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    const struct {
      const char* name;
      int l, t, wd, h;
      Qt::Alignment align;
    } controls[] = {
        {"Combo1", 600, 3600, 1695, 345, {}},
        {"Picture3", 600, 240, 2895, 2895, {}},
        {"Label1_0", 0, 2880, 495, 255, Qt::AlignRight},
        {"Label1_1", 0, 240, 495, 255, Qt::AlignRight},
        {"Text1_0", 360, 3240, 495, 300, Qt::AlignHCenter},
        {"Text1_1", 3240, 3240, 495, 300, Qt::AlignHCenter},
        {"Label2", 2520, 3600, 255, 255, Qt::AlignLeft},
        {"Label3", 2760, 3600, 615, 255, Qt::AlignRight},
    };
    for (const auto& c : controls) {
      auto* control = w->findChild<QWidget*>(c.name);
      QVERIFY2(control, c.name);
      QCOMPARE(control->geometry(), TwipsRect(w, c.l, c.t, c.wd, c.h));
      QCOMPARE(control->font().pointSizeF(), 9.0);
      if (auto* label = qobject_cast<QLabel*>(control))
        QVERIFY2(label->alignment() & c.align, c.name);
      if (auto* box = qobject_cast<QLineEdit*>(control))
        QVERIFY2(box->alignment() & c.align, c.name);
    }
    QCOMPARE(w->Label2->text(), QString("R="));
    // The hidden pop-up: "Save matrix", a separator, "Copy".
    const QList<QAction*> items = w->RightButton->actions();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0]->text(), QString("Save matrix"));
    QVERIFY(items[1]->isSeparator());
    QCOMPARE(items[2]->text(), QString("Copy"));
    QCOMPARE(w->RightButton->title(), QString("RightButton"));
  }

  void opensOnTheFirstParameterAndChoosesOthers() {
    ImportFixtureAndRun();
    FrmCorrel* w = Correl();
    QVERIFY(w);
    QCOMPARE(w->Combo1->count(), 3);
    QCOMPARE(w->Combo1->itemText(2), QString("Sun"));
    const struct {
      int index;
      const char* name;
      const char* low;
      const char* high;
      const char* r;
    } expected[] = {{0, "Tmean", "-55", "15", "-0.9914"},
                    {1, "Prec", "0", "70", "-0.9005"},
                    {2, "Sun", "0", "1000", "-0.9994"},
                    {0, "Tmean", "-55", "15", "-0.9914"}};
    bool first = true;
    for (const auto& e : expected) {
      if (!first) Choose(e.index);
      first = false;
      QCOMPARE(w->Combo1->currentText(), QString(e.name));
      QCOMPARE(w->SelectedCol(), ColFirstParam + e.index);
      QCOMPARE(w->Text1[0]->text(), QString(e.low));
      QCOMPARE(w->Text1[1]->text(), QString(e.high));
      QCOMPARE(w->Label1[0]->text(), QString(e.low));
      QCOMPARE(w->Label1[1]->text(), QString(e.high));
      QCOMPARE(w->Label3->text(), QString(e.r));
      // Station A's dot: (estimate, observed) of the column shown.
      const double est = State().Result.RefEstimate.at(1, w->SelectedCol());
      const double obs = State().Reference.RefValue.at(1, w->SelectedCol());
      QCOMPARE(PixelAt(w->Picture3Surface(), est, obs), Blue);
    }
  }

  void typingIntoTheListRedrawsNothingUntilTheRangeChanges() {
    ImportFixtureAndRun();
    FrmCorrel* w = Correl();
    const QImage before = w->Picture3Surface().Canvas();
    w->Combo1->setFocus();
    w->Combo1->lineEdit()->selectAll();
    QTest::keyClicks(w->Combo1, "Prec");
    QTest::keyClick(w->Combo1->lineEdit(), Qt::Key_Return);
    QCOMPARE(w->SelectedCol(), 6);
    QCOMPARE(w->Picture3Surface().Canvas(), before);
    QCOMPARE(w->Label3->text(), QString("-0.9914"));
    // The next range edit shows the typed column, without a new range.
    w->Text1[1]->setText("80");
    QCOMPARE(w->SelectedCol(), 7);
    QCOMPARE(w->Text1[0]->text(), QString("-55"));
    QCOMPARE(w->Label3->text(), QString("-0.9005"));
    // A lapse-rate column can be typed too.
    w->Combo1->setEditText("TLR");
    w->Text1[1]->setText("81");
    QCOMPARE(w->SelectedCol(), ColTempLapseRate);
  }

  // Leaving the list for a range box, or Return, after typing the name of a
  // list entry is no choice from the list either.
  void leavingTheTypedListChoosesNothing() {
    ImportFixtureAndRun();
    FrmCorrel* w = Correl();
    QApplication::setActiveWindow(w);
    const QImage before = w->Picture3Surface().Canvas();
    for (const auto leave : {Qt::Key_Return, Qt::Key_Tab}) {
      w->Combo1->setFocus();
      QCOMPARE(QApplication::focusWidget(), w->Combo1);
      w->Combo1->lineEdit()->selectAll();
      QTest::keyClicks(w->Combo1, "Prec");
      QTest::keyClick(w->Combo1, leave);
    }
    QTest::mouseClick(w->Text1[1], Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), w->Text1[1]);
    QCOMPARE(w->SelectedCol(), 6);
    QCOMPARE(w->Text1[0]->text(), QString("-55"));
    QCOMPARE(w->Text1[1]->text(), QString("15"));
    QCOMPARE(w->Picture3Surface().Canvas(), before);
    QCOMPARE(w->Label3->text(), QString("-0.9914"));
    // The range edited next shows the typed column in the range as it stands.
    QTest::keyClick(w->Text1[1], Qt::Key_End);
    QTest::keyClick(w->Text1[1], Qt::Key_0);
    QCOMPARE(w->Text1[1]->text(), QString("150"));
    QCOMPARE(w->SelectedCol(), 7);
    QCOMPARE(w->Text1[0]->text(), QString("-55"));
    QCOMPARE(w->Label3->text(), QString("-0.9005"));
    // The arrow key on the box is a choice from the list: a new range.
    w->Combo1->setCurrentIndex(0);  // from the program: no choice
    QCOMPARE(w->Text1[1]->text(), QString("150"));
    w->Combo1->setFocus();
    QTest::keyClick(w->Combo1, Qt::Key_Down);
    QCOMPARE(w->Combo1->currentText(), QString("Prec"));
    QCOMPARE(w->Text1[0]->text(), QString("0"));
    QCOMPARE(w->Text1[1]->text(), QString("70"));
  }

  // A box that does not have the focus shows the start of its text, as
  // classic text boxes do: a minus sign is never hidden.
  void boxesShowTheStartOfTheirText() {
    // No estimate at all: the range "9500" to "-9500".
    auto d = testing::MakePlotData({"Precipitation sum (mm)"}, {{"A", 0, 0, {MissingValue}, {1}},
                                                               {"B", 1, 1, {MissingValue}, {2}}});
    OpenWith(d);
    FrmCorrel* w = Correl();
    QCOMPARE(w->Text1[1]->text(), QString("-9500"));
    QCOMPARE(w->Label1[1]->text(), QString("-9500"));
    QCOMPARE(testing::TextViewName(testing::ViewOf(w->Text1[1])), "start");
    // The list's text, a long parameter name, once the list has lost the
    // focus it gets when the window opens.
    QApplication::setActiveWindow(w);
    w->Picture3->setFocus();
    QVERIFY(!w->Combo1->hasFocus());
    QCOMPARE(testing::TextViewName(testing::ViewOf(w->Combo1)), "start");
    for (const char* typed : {"-1000", "10000", "-0.125"}) {
      w->Text1[0]->setText(typed);
      QCOMPARE(testing::TextViewName(testing::ViewOf(w->Text1[0])), "start");
    }
    // Typed by the user and left.
    w->Text1[0]->setFocus();
    w->Text1[0]->selectAll();
    QTest::keyClicks(w->Text1[0], "-12345");
    QTest::keyClick(w->Text1[0], Qt::Key_Tab);
    QVERIFY(!w->Text1[0]->hasFocus());
    QCOMPARE(testing::TextViewName(testing::ViewOf(w->Text1[0])), "start");
  }

  void everyKeystrokeInARangeBoxRedraws() {
    ImportFixtureAndRun();
    FrmCorrel* w = Correl();
    QLineEdit* box = w->Text1[1];
    box->setFocus();
    box->selectAll();
    const struct {
      const char* key;
      const char* text;
      float width;  // of the view, from the minimum -55
    } steps[] = {{"3", "3", 58}, {"0", "30", 85}, {"x", "30x", 85}};
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(w->Label1[1]->text(), QString(""));
    QCOMPARE(w->View().Width, 55.0f);  // an empty box reads 0
    for (const auto& s : steps) {
      QTest::keyClicks(box, s.key);
      QCOMPARE(w->Label1[1]->text(), QString(s.text));
      QCOMPARE(w->View().Width, s.width);
    }
    // Non-numeric text reads as 0 and is copied as typed.
    w->Text1[0]->setText("abc");
    QCOMPARE(w->Label1[0]->text(), QString("abc"));
    QCOMPARE(w->View().Left, 0.0f);
    QCOMPARE(w->View().Width, 30.0f);
    QCOMPARE(w->Label3->text(), QString("-0.9914"));
  }

  void aRangeThePlotCannotShowKeepsTheColumnsR() {
    ImportFixtureAndRun();
    FrmCorrel* w = Correl();
    // Equal ends below 0.1, and an end beyond the float range: no view, no
    // dot, and R of the column shown stays.
    const char* ranges[][2] = {{"0.05", "0.05"}, {"0", "1e39"}};
    for (const auto& r : ranges) {
      w->Text1[0]->setText(r[0]);
      w->Text1[1]->setText(r[1]);
      QCOMPARE(CountColor(w->Picture3Surface().Canvas(), Blue), 0);
      QCOMPARE(w->Label3->text(), QString("-0.9914"));
    }
    // The typed name of another column: the label never shows Tmean's R
    // beside that column.
    w->Combo1->setEditText("Prec");
    w->Text1[0]->setText("0.5");  // the maximum still "1e39"
    QCOMPARE(w->SelectedCol(), 7);
    QCOMPARE(w->Label3->text(), QString(""));
    w->Text1[1]->setText("70");
    QCOMPARE(w->Label3->text(), QString("-0.9005"));
  }

  void reversedRangeMirrorsThePlot() {
    OpenWith(testing::MakePairs({{10, 10}, {20, 25}, {3, 28}, {27, 2}}));
    FrmCorrel* w = Correl();
    w->Text1[0]->setText("0");
    w->Text1[1]->setText("30");
    const QImage normal = w->Picture3Surface().Canvas();
    const QString r = w->Label3->text();
    w->Text1[0]->setText("30");
    w->Text1[1]->setText("0");
    QVERIFY(w->View().Width < 0);
    const QImage mirrored = w->Picture3Surface().Canvas();
    QCOMPARE(CountColor(mirrored, Blue), CountColor(normal, Blue));
    QCOMPARE(mirrored, normal.mirrored(true, true));
    QCOMPARE(w->Label3->text(), r);
  }

  void equalEndsShowASquareAroundTheNumber() {
    OpenWith(testing::MakePairs({{10, 10}, {10, 12}}));
    FrmCorrel* w = Correl();
    // Every estimate 10: AutoScale writes "10" into both boxes.
    QCOMPARE(w->Text1[0]->text(), QString("10"));
    QCOMPARE(w->Text1[1]->text(), QString("10"));
    QCOMPARE(w->View(), (PlotView{-40, 60, 100, -100}));
    QCOMPARE(PixelAt(w->Picture3Surface(), 10, 12), Blue);
    QCOMPARE(w->Label3->text(), QString(""));  // D = 0: no R
  }

  void columnWithoutRLeavesTheLabelEmpty() {
    OpenWith(testing::MakePlotData({"T", "Flat"}, {{"A", 0, 0, {1, 5}, {2, 1}},
                                                   {"B", 0, 0, {2, 5}, {4, 2}},
                                                   {"C", 0, 0, {3, 5}, {5, 3}}}));
    FrmCorrel* w = Correl();
    QCOMPARE(w->Label3->text(), QString("0.982"));
    Choose(1);
    QCOMPARE(w->Label3->text(), QString(""));
  }

  void referenceWithoutParameters() {
    auto d = testing::MakePairs({{10, 10}});
    d.Ref.ColCount = 5;
    d.Ref.ColName.resize(6);
    OpenWith(d);
    FrmCorrel* w = Correl();
    QVERIFY(w);
    QCOMPARE(w->Combo1->count(), 0);
    QCOMPARE(w->Combo1->currentText(), QString(""));
    QCOMPARE(w->Label3->text(), QString(""));
    QCOMPARE(CountColor(w->Picture3Surface().Canvas(), Blue), 0);
    w->Text1[1]->setText("5");  // no crash, nothing drawn
    QCOMPARE(CountColor(w->Picture3Surface().Canvas(), Blue), 0);
  }

  void identifiesTheStationUnderThePointer() {
    OpenWith(testing::MakePlotData(
        {"Tmean"}, {{"Alpha", 10, 10, {10}, {10.125}}, {"Beta", -60, 40, {25}, {25}}}));
    FrmCorrel* w = Correl();
    w->Text1[0]->setText("0");
    w->Text1[1]->setText("30");
    w->IdentifyStation(10.3f, 10.3f);
    QCOMPARE(w->Picture3Surface().ToolTipText(), QString("Alpha, Tmean=10.12"));
    QCOMPARE(w->Picture3->toolTip(), QString("Alpha, Tmean=10.12"));
    FrmMag* mag = main_->MagFormIfExists();
    QVERIFY(mag);  // created, hidden, by the move
    QVERIFY(!mag->isVisible());
    QCOMPARE(PixelAt(main_->Picture1Surface(), 10, 10), Red);
    QCOMPARE(PixelAt(mag->Picture2Surface(), 10, 10), Red);
    QVERIFY(PixelAt(main_->Picture1Surface(), -60, 40) != Red);

    // On the edge of the square: nothing under the pointer, the marks gone,
    // the tooltip kept.
    w->IdentifyStation(10.375f, 10.0f);
    QCOMPARE(w->Picture3Surface().ToolTipText(), QString("Alpha, Tmean=10.12"));
    QCOMPARE(CountColor(main_->Picture1Surface().Canvas(), Red), 0);
    QCOMPARE(CountColor(mag->Picture2Surface().Canvas(), Red), 0);

    // The real pointer, through the plot's own scale.
    const QPointF p = w->Picture3Surface().ToPixel(25, 25) +
                      QPointF(w->Picture3->contentsRect().topLeft());
    QTest::mouseMove(w->Picture3, p.toPoint());
    QCOMPARE(w->Picture3Surface().ToolTipText(), QString("Beta, Tmean=25"));
    QCOMPARE(PixelAt(main_->Picture1Surface(), -60, 40), Red);

    // A reversed range: nothing can be under the pointer.
    w->Text1[0]->setText("30");
    w->Text1[1]->setText("0");
    w->IdentifyStation(10.0f, 10.0f);
    QCOMPARE(CountColor(main_->Picture1Surface().Canvas(), Red), 0);
  }

  void saveMatrixWritesTheColumnShown() {
    ImportFixtureAndRun();
    FrmCorrel* w = Correl();
    const QString path = dir_.filePath("matrix.csv");
    nextFile_ = path;
    QTimer::singleShot(0, w, [w] { w->mnuSave->trigger(); w->RightButton->close(); });
    w->ShowScatterMenu(2);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("\"Tmean (Estimated)\",\"Tmean (Observed)\"\r\n"
                                     "-50.5,10\r\n-54.5,7\r\n-50,12\r\n10.9166666666667,-50\r\n"));
    f.close();
    QVERIFY(!main_->ProgressBar1->isVisible());
    QCOMPARE(main_->ProgressBar1->value(), 0);
    QVERIFY(!QApplication::overrideCursor());

    // The next save proposes the file chosen last; a cancel writes nothing.
    QString proposed;
    bool prompt = false;
    SetFileChooser([&](QWidget*, const FileDialogRequest& r) -> std::optional<QString> {
      proposed = r.FileName;
      prompt = r.OverwritePrompt;
      return std::nullopt;
    });
    Choose(1);
    w->SaveMatrix();
    QCOMPARE(proposed, path);
    QVERIFY(prompt);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().startsWith("\"Tmean (Estimated)\""));
    QVERIFY(!main_->ProgressBar1->isVisible());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(messages_.isEmpty());
  }

  // A "Save matrix" that fails says so over the accuracy window, once the
  // bar is hidden and the pointer normal: the file, why, and that the
  // earlier file is unchanged. A cancel says nothing.
  void failedSaveMatrixSaysWhy() {
    ImportFixtureAndRun();
    FrmCorrel* w = Correl();
    const QString path = dir_.filePath("earlier_matrix.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("earlier\r\n") == 9);
    file.close();
    // The disk fails the sync.
    SetSaveStepHook([](SaveStep step) { return step == SaveStep::Sync ? EIO : 0; });
    nextFile_ = path;
    QTimer::singleShot(0, w, [w] { w->mnuSave->trigger(); w->RightButton->close(); });
    w->ShowScatterMenu(2);
    SetSaveStepHook({});
    QCOMPARE(messages_.size(), 1);
    const QString message = messages_.front();
    QVERIFY2(message.startsWith("Error: ") && message.contains(path) &&
                 message.contains("The disk reported an error.") &&
                 message.contains("The earlier file is unchanged."),
             qPrintable(message));
    QVERIFY(!busyAtMessage_);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("earlier\r\n"));
    file.close();
    QVERIFY(!main_->ProgressBar1->isVisible());
    QCOMPARE(main_->ProgressBar1->value(), 0);
    QVERIFY(!QApplication::overrideCursor());

    messages_.clear();
    nextFile_.reset();
    w->SaveMatrix();
    QVERIFY(messages_.isEmpty());
  }

  // The bar counts every station, also D, which the matrix leaves out (no
  // station within reach gives it an estimate): Max 5, Values 1 to 5, for
  // four records.
  void saveMatrixShowsEveryStationOnTheBar() {
    ImportFixtureAndRun();
    const QString path = dir_.filePath("matrix_progress.csv");
    nextFile_ = path;
    const kes::testing::ProgressRecord bar(main_->ProgressBar1);
    Correl()->mnuSave->trigger();
    QCOMPARE(bar.Shown(), QString("1 of 5; 2 of 5; 3 of 5; 4 of 5; 5 of 5; 0 of 5, hidden"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll().count("\r\n"), 1 + 4);
  }

  void copyPutsThePlotOnTheClipboard() {
    ImportFixtureAndRun();
    FrmCorrel* w = Correl();
    bool shown = false;
    QTimer::singleShot(0, w, [&] {
      shown = w->RightButton->isVisible();
      w->mnuCopyScatter->trigger();
      w->RightButton->close();
    });
    w->ShowScatterMenu(2);
    QVERIFY(shown);
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), w->Picture3Surface().Canvas().size());
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB32),
             w->Picture3Surface().Canvas().convertToFormat(QImage::Format_RGB32));
    // A left press shows no menu.
    bool leftShown = false;
    QTimer::singleShot(0, w, [&] { leftShown = w->RightButton->isVisible(); });
    w->ShowScatterMenu(1);
    QCoreApplication::processEvents();
    QVERIFY(!leftShown);
  }

  void closingDisablesTheSavesAndFocusesRun() {
    ImportFixtureAndRun();
    QVERIFY(main_->Command4->isEnabled());
    QVERIFY(Correl());
    main_->CloseCorrelForm();
    QVERIFY(!Correl());
    QVERIFY(!main_->Command4->isEnabled());
    QVERIFY(!main_->Command5->isEnabled());
    QCOMPARE(main_->focusWidget(), main_->Command3);
    // A new run opens it again on the first parameter.
    main_->RunEstimation();
    QVERIFY(Correl());
    QCOMPARE(Correl()->Combo1->currentText(), QString("Tmean"));
    // The user's close does the same.
    Correl()->close();
    QVERIFY(!Correl());
    QVERIFY(!main_->Command4->isEnabled());
  }

  void aRunWithTheWindowOpenRedrawsIt() {
    ImportFixtureAndRun();
    FrmCorrel* w = Correl();
    Choose(1);  // Prec
    w->Text1[1]->setText("500");
    // Typing an exponent leaves the window open; the next run uses it.
    main_->Combo1->setEditText("-1");
    main_->RunEstimation();
    QCOMPARE(Correl(), w);
    QCOMPARE(w->SelectedCol(), 7);
    const std::string r = RText(PearsonR(State().Reference, State().Result, 7));
    QVERIFY(r != "-0.9005");
    QCOMPARE(w->Label3->text(), QString::fromStdString(r));
    QVERIFY(w->Text1[1]->text() != "500");
  }

  void aRunThatCannotBeDrawnShowsNoRFromTheRunBefore() {
    OpenWith(testing::MakePairs({{1, 2}, {2, 4}, {3, 5}}));
    FrmCorrel* w = Correl();
    QCOMPARE(w->Label3->text(), QString("0.982"));
    // The next run gives an estimate no plot can hold: the drawing ends at
    // its dot, before R.
    State().Result.RefEstimate.at(2, ColFirstParam) = 1e39;
    main_->ShowCorrelForm();
    QCOMPARE(Correl(), w);
    QCOMPARE(w->Label3->text(), QString(""));
  }
};

QTEST_MAIN(TstFrmCorrel)
#include "tst_frmCorrel.moc"
