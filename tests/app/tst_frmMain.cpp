// The main window as a user drives it: start-up, the road from the imports
// to the saved result, the failures on the way, the reactions to a changed
// setting and the end of the program.

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <memory>
#include <random>

#include "app/common_dialog.h"
#include "app/frmCorrel.h"
#include "app/frmHelp.h"
#include "app/frmMag.h"
#include "app/frmMain.h"
#include "app/picture_box.h"
#include "estimation/estimation_method.h"
#include "saving/file_save.h"
#include "estimation/result_file.h"
#include "map/map_surface.h"
#include "progress_record.h"
#include "text_box_view.h"

using namespace kes;

namespace {

QString Fixture(const char* name) { return QString(KES_TEST_DATA) + "/" + name; }

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QRgb PixelAt(FrmMain& form, double lon, double lat) {
  const MapSurface& s = form.Picture1Surface();
  const QPointF p = s.ToPixel(lon, lat);
  return s.Canvas().pixel(static_cast<int>(p.x()), static_cast<int>(p.y())) & 0xffffffu;
}

}  // namespace

class TestFrmMain : public QObject {
  Q_OBJECT

  // Scripted dialogs: each dialog takes the next answer ("" cancels).
  QStringList answers_;
  QList<FileDialogRequest> requests_;
  QStringList messages_;
  // Whether the progress bar or the busy pointer showed with a message.
  bool busyAtMessage_ = false;
  std::unique_ptr<FrmMain> form_;
  QTemporaryDir dir_;

  FrmMain& Form() { return *form_; }
  Session& State() { return form_->CurrentSession(); }
  void Answer(const QStringList& answers) { answers_ = answers; }

  // Reference and targets imported with the fixture files.
  void ImportBoth() {
    Answer({Fixture("reference.csv"), Fixture("targets.csv")});
    Form().Command0->click();
    Form().Command2->click();
    QVERIFY(State().RefLoaded);
    QVERIFY(State().TargetLoaded);
  }

 private slots:
  void init() {
    answers_.clear();
    requests_.clear();
    messages_.clear();
    busyAtMessage_ = false;
    SetFileChooser([this](QWidget*, const FileDialogRequest& r) -> std::optional<QString> {
      requests_.append(r);
      if (answers_.isEmpty() || answers_.front().isEmpty()) {
        if (!answers_.isEmpty()) answers_.pop_front();
        return std::nullopt;
      }
      return answers_.takeFirst();
    });
    SetMessageSink([this](QWidget*, const QString& text, const QString& title, MessageIcon) {
      messages_.append(title + ": " + text);
      busyAtMessage_ = busyAtMessage_ || form_->ProgressBar1->isVisible() || QApplication::overrideCursor();
    });
    form_ = std::make_unique<FrmMain>();
    form_->show();
    form_->activateWindow();
  }

  void cleanup() {
    form_->UnloadAll();  // no window outlives the test
    QVERIFY(!form_->MagFormIfExists() && !form_->CorrelFormIfExists() &&
            !form_->HelpFormIfExists());
    form_.reset();
    SetFileChooser({});
    SetMessageSink({});
    SetSaveStepHook({});
    QCOMPARE(QApplication::overrideCursor(), nullptr);
  }

  void startUpState() {
    FrmMain& f = Form();
    QCOMPARE(f.windowTitle(), QString("Kestrune 1.1"));
    QVERIFY(!State().RefLoaded && !State().TargetLoaded);
    QVERIFY(f.Command0->isEnabled());
    for (QPushButton* b : {f.Command2, f.Command3, f.Command4, f.Command5}) QVERIFY(!b->isEnabled());
    QVERIFY(!f.Command5->isVisible());
    QCOMPARE(f.focusWidget(), f.Command0);
    QVERIFY(f.Option1[1]->isChecked() && !f.Option1[0]->isChecked());
    QCOMPARE(f.Combo1->currentText(), QString("-2"));
    QCOMPARE(f.Combo1->count(), 2);
    QCOMPARE(f.Combo1->itemText(0), QString("-1"));
    QCOMPARE(f.Combo1->itemText(1), QString("-2"));
    QCOMPARE(f.Text3->text(), QString("3"));
    QCOMPARE(f.Combo2->currentText(), QString("Degree"));
    QCOMPARE(f.Combo2->itemText(1), QString("km"));
    QVERIFY(!f.Combo2->isEnabled());
    QCOMPARE(f.Text1[0]->text(), QString("-90"));
    QCOMPARE(f.Text1[1]->text(), QString("90"));
    QCOMPARE(f.Text2[0]->text(), QString("-180"));
    QCOMPARE(f.Text2[1]->text(), QString("180"));
    QVERIFY(!f.ProgressBar1->isVisible());
    QCOMPARE(f.Picture1Surface().Scale(), WorldScale);
    QVERIFY(f.Picture1Surface().HasBackground());
    QCOMPARE(f.mnuHelpTag->title(), QString("Help"));
    QCOMPARE(f.mnuCopyMap->text(), QString("Copy"));
    QVERIFY(!f.menuBar()->actions().contains(f.mnuRBTag->menuAction()));
  }

  // Tab walks the enabled controls in the layout's order: the chosen method
  // button only, the exponent box, the radius box, the map.
  void tabOrder() {
    FrmMain& f = Form();
    QApplication::setActiveWindow(&f);
    f.Command0->setFocus();
    QStringList walked;
    for (int i = 0; i < 5; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      walked << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walked, (QStringList{"Option1_1", "Combo1", "Text3", "Picture1", "Command0"}));
    f.Option1[0]->click();
    f.Command0->setFocus();
    QTest::keyClick(f.Command0, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.Option1[0]);
  }

  void layoutAt96Dpi_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("frame") << "Frame1" << QRect(240, 0, 2655, 2775);
    QTest::newRow("option 0") << "Option1_0" << QRect(240, 360, 2175, 255);
    QTest::newRow("exponent") << "Combo1" << QRect(1320, 1440, 615, 345);
    QTest::newRow("radius") << "Text3" << QRect(960, 2160, 495, 345);
    QTest::newRow("unit") << "Combo2" << QRect(1440, 2160, 975, 345);
    QTest::newRow("run") << "Command3" << QRect(240, 3960, 2655, 375);
    QTest::newRow("save accuracy") << "Command5" << QRect(1440, 4440, 1455, 375);
    QTest::newRow("map") << "Picture1" << QRect(3840, 120, 9375, 4695);
    QTest::newRow("south") << "Text1_0" << QRect(3240, 4530, 495, 315);
    QTest::newRow("east") << "Text2_1" << QRect(12960, 4920, 495, 315);
    QTest::newRow("progress") << "ProgressBar1" << QRect(0, 5265, 13590, 195);
  }

  void layoutAt96Dpi() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    if (Form().logicalDpiX() != 96 || Form().logicalDpiY() != 96) QSKIP("screen is not at 96 DPI");
    auto* w = Form().findChild<QWidget*>(name);
    QVERIFY(w);
    QCOMPARE(w->geometry(), QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15,
                                  twips.height() / 15));
    QCOMPARE(Form().centralWidget()->size(), QSize(906, 364));
  }

  // The road of one use: our small fixture with both methods, and the
  // estimation fixture with its golden result and station estimate files.
  void wholeRoad_data() {
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("targets");
    QTest::addColumn<QString>("radius");
    QTest::addColumn<bool>("interpolation");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QByteArray>("expectedStations");  // empty: not checked
    QTest::newRow("interpolation")
        << Fixture("reference.csv") << Fixture("targets.csv") << "3" << true
        << QByteArray("\"Site name\",\"Tmean\",\"Prec\"\r\n\"T1\",16.3636363636364,163.636363636364\r\n"
                      "\"T2\",-9999,-9999\r\n")
        << QByteArray();
    QTest::newRow("minimum distance")
        << Fixture("reference.csv") << Fixture("targets.csv") << "3" << false
        << QByteArray("\"Site name\",\"Tmean\",\"Prec\"\r\n\"T1\",10,100\r\n\"T2\",-9999,-9999\r\n")
        << QByteArray();
    const QString golden = QString(KES_TEST_DATA) + "/../../estimation/data/";
    QTest::newRow("estimation fixture")
        << golden + "ref.csv" << golden + "targets.csv" << "2" << true
        << ReadAll(golden + "result_interpolation.csv")
        << ReadAll(golden + "station_estimates_interpolation.csv");
  }

  void wholeRoad() {
    QFETCH(QString, reference);
    QFETCH(QString, targets);
    QFETCH(QString, radius);
    QFETCH(bool, interpolation);
    QFETCH(QByteArray, expected);
    QFETCH(QByteArray, expectedStations);
    QVERIFY(!expected.isEmpty());
    FrmMain& f = Form();

    Answer({reference});
    f.Command0->click();
    QVERIFY(State().RefLoaded);
    QVERIFY(!f.Command0->isEnabled());
    QVERIFY(f.Command2->isEnabled());
    QCOMPARE(f.focusWidget(), f.Command2);
    QCOMPARE(requests_.back().Filter, QString("DataFile(*.csv)"));
    QCOMPARE(requests_.back().Kind, FileDialogKind::Open);
    const float lon = State().Reference.RefLon[1], lat = State().Reference.RefLat[1];
    QCOMPARE(PixelAt(f, lon, lat), qRgb(0, 255, 0) & 0xffffffu);

    Answer({targets});
    f.Command2->click();
    QVERIFY(State().TargetLoaded);
    QVERIFY(!f.Command2->isEnabled());
    QVERIFY(f.Command3->isEnabled());
    QCOMPARE(f.focusWidget(), f.Command3);
    QCOMPARE(requests_.back().FileName, reference);  // the file chosen last
    QCOMPARE(PixelAt(f, State().Targets.TargetLon[1], State().Targets.TargetLat[1]),
             qRgb(255, 255, 0) & 0xffffffu);

    f.Option1[interpolation ? 1 : 0]->setChecked(true);
    f.Text3->setText(radius);
    bool eventHandled = false;
    QTimer::singleShot(0, this, [&] { eventHandled = true; });
    QList<int> values;
    QList<int> maxima;
    auto tap = connect(f.ProgressBar1, &QProgressBar::valueChanged, this, [&](int v) {
      values << v;
      maxima << f.ProgressBar1->maximum();
    });
    f.Command3->click();
    QVERIFY2(!eventHandled, "no other event is handled while the run works");
    // Up to every point, then back to 0 when the bar is hidden.
    const int points = State().Reference.RefCount + State().Targets.TargetCount;
    QVERIFY(values.size() >= 2);
    QCOMPARE(values.back(), 0);
    QCOMPARE(values[values.size() - 2], points);
    QCOMPARE(maxima[values.size() - 2], points);
    QVERIFY(std::is_sorted(values.begin(), values.end() - 1));
    values.clear();
    QVERIFY(f.Command4->isEnabled());
    QVERIFY(f.Command5->isEnabled() && !f.Command5->isVisible());
    QVERIFY(!f.ProgressBar1->isVisible());
    QCOMPARE(f.ProgressBar1->value(), 0);

    const QString out = dir_.filePath("result.csv");
    Answer({out});
    f.Command4->click();
    QCOMPARE(requests_.back().Kind, FileDialogKind::Save);
    QVERIFY(requests_.back().OverwritePrompt);
    QCOMPARE(requests_.back().FileName, targets);
    QCOMPARE(ReadAll(out), expected);
    QVERIFY(!f.ProgressBar1->isVisible());
    QCOMPARE(values.back(), 0);
    QCOMPARE(values[values.size() - 2], int(State().Targets.TargetCount));
    disconnect(tap);

    // A second save proposes the file of the first.
    const QString second = dir_.filePath("second");
    Answer({second});
    f.Command4->click();
    QCOMPARE(requests_.back().FileName, out);
    QCOMPARE(ReadAll(second), expected);  // no extension added

    if (!expectedStations.isEmpty()) {
      const QString stations = dir_.filePath("stations.csv");
      Answer({stations});
      f.SaveAccuracy();  // its button is never visible
      QCOMPARE(ReadAll(stations), expectedStations);
    }
  }

  // A dense network at the default settings ("Interpolation", "-2", radius
  // 3): 2,000 stations in 12 x 12 degrees with nine parameters and 300
  // targets, 100 of them in one square degree. Both saved files are those
  // of the plain loop.
  void denseNetworkAtTheDefaultSettings() {
    std::mt19937_64 rng(2000);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const auto number = [](double v) { return QByteArray::number(v, 'g', 9); };
    QByteArray reference = "Site,Lon,Lat,Alt,TLR,PLR,Tmean,Prec,Sun,Tmax,Pmax,Wind,Tmin,Pmin,Snow\n";
    for (int j = 1; j <= 2000; ++j) {
      reference += "S" + QByteArray::number(j) + "," + number(12 * unit(rng)) + "," + number(40 + 12 * unit(rng)) +
                   "," + number(std::round(2000 * unit(rng))) + ",-0.6,2";
      for (int p = 0; p < 9; ++p) reference += "," + number(100 * unit(rng) - 20);
      reference += "\n";
    }
    QByteArray targets = "Name,Lon,Lat,Alt,TLR,PLR\n";
    for (int t = 1; t <= 300; ++t) {
      const bool patch = t <= 100;
      targets += "T" + QByteArray::number(t) + "," + number(patch ? 5 + unit(rng) : 12 * unit(rng)) + "," +
                 number(patch ? 45 + unit(rng) : 40 + 12 * unit(rng)) + ",500,-0.5,1\n";
    }
    const QString referencePath = dir_.filePath("dense_reference.csv");
    const QString targetPath = dir_.filePath("dense_targets.csv");
    for (const auto& [path, bytes] : {std::pair{referencePath, reference}, std::pair{targetPath, targets}}) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }

    FrmMain& f = Form();
    Answer({referencePath, targetPath});
    f.Command0->click();
    f.Command2->click();
    QCOMPARE(int(State().Reference.RefCount), 2000);
    QCOMPARE(int(State().Targets.TargetCount), 300);
    f.Command3->click();
    QVERIFY(f.Command4->isEnabled());
    const QString result = dir_.filePath("dense_result.csv");
    const QString stations = dir_.filePath("dense_stations.csv");
    Answer({result, stations});
    f.Command4->click();
    f.SaveAccuracy();

    const RunResult plain = PlainRun(State().Reference, State().Targets, RunSettings{});
    const QString plainResult = dir_.filePath("plain_result.csv");
    const QString plainStations = dir_.filePath("plain_stations.csv");
    QVERIFY(SaveResultFile(plainResult, State().Reference, State().Targets, plain));
    QVERIFY(SaveStationEstimateFile(plainStations, State().Reference, plain));
    QVERIFY(!ReadAll(result).isEmpty());
    QVERIFY(ReadAll(result) == ReadAll(plainResult));
    QVERIFY(ReadAll(stations) == ReadAll(plainStations));
  }

  // Each save shows the bar with the number of rows it visits as its
  // maximum and each row's number before the row: the fixture's 2 targets
  // for "Save result", its 3 stations for "Save accuracy".
  void savesShowTheRowsTheyVisit_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Save result") << "Command4" << "1 of 2; 2 of 2; 0 of 2, hidden";
    QTest::newRow("Save accuracy") << "Command5" << "1 of 3; 2 of 3; 3 of 3; 0 of 3, hidden";
  }

  void savesShowTheRowsTheyVisit() {
    QFETCH(QString, command);
    QFETCH(QString, shown);
    FrmMain& f = Form();
    ImportBoth();
    f.Command3->click();
    QPushButton* save = f.findChild<QPushButton*>(command);
    QVERIFY(save && save->isEnabled());
    const QString out = dir_.filePath("saved.csv");
    Answer({out});
    const kes::testing::ProgressRecord bar(f.ProgressBar1);
    save->click();  // "Save accuracy" is clicked by the test alone: never visible
    QVERIFY(QFile::exists(out));
    QCOMPARE(bar.Shown(), shown);
  }

  void referenceImportFitsTheMap() {
    // The small fixture's stations span 10.5..11.5 east, 45.5..46.5 north: a
    // square map 4695 wide and a window 9145 wide.
    FrmMain& f = Form();
    Answer({Fixture("reference.csv")});
    f.Command0->click();
    QCOMPARE(f.Text1[0]->text(), QString("45"));
    QCOMPARE(f.Text1[1]->text(), QString("50"));
    QCOMPARE(f.Text2[0]->text(), QString("10"));
    QCOMPARE(f.Text2[1]->text(), QString("15"));
    QCOMPARE(f.Picture1->width(), f.Picture1->height());
    QCOMPARE(f.Picture1Surface().Scale(), (MapScale{10, 50, 5, -5}));
    if (f.logicalDpiX() == 96) {
      QCOMPARE(f.Picture1->width(), 313);
      // The east box centred under the map's right edge, to the pixel.
      const QRect map = f.Picture1->geometry();
      QVERIFY(qAbs(f.Text2[1]->x() + f.Text2[1]->width() / 2.0 - (map.x() + map.width())) <= 0.5);
      QCOMPARE(f.ProgressBar1->width(), f.centralWidget()->width());
    }
  }

  // The boxes the program writes into show the start of their text whenever
  // they do not have the focus.
  void boxesShowTheStartOfTheirText() {
    FrmMain& f = Form();
    const QString ref = dir_.filePath("far.csv");
    QFile file(ref);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Site,Lon,Lat,Alt,TLR,PLR,T\nA,-12345.5,-1234.5,0,0,0,1\nB,-12300,-1200,0,0,0,2\n");
    file.close();
    Answer({ref});
    f.Command0->click();
    QVERIFY(State().RefLoaded);
    QCOMPARE(f.Text2[0]->text(), QString("-12350"));
    QCOMPARE(testing::TextViewName(testing::ViewOf(f.Text2[0])), "start");
    for (QLineEdit* box : {f.Text1[0], f.Text1[1], f.Text2[1]}) {
      const testing::TextView view = testing::ViewOf(box);
      QVERIFY2(view == testing::TextView::Start || view == testing::TextView::Whole,
               testing::TextViewName(view));
    }
    // A long radius and a long exponent, typed and left.
    QApplication::setActiveWindow(&f);
    f.Text3->setFocus();
    f.Text3->selectAll();
    QTest::keyClicks(f.Text3, "1234567.25");
    QTest::keyClick(f.Text3, Qt::Key_Tab);
    QCOMPARE(testing::TextViewName(testing::ViewOf(f.Text3)), "start");
    f.Combo1->setFocus();
    f.Combo1->lineEdit()->selectAll();
    QTest::keyClicks(f.Combo1, "-2.000000001");
    QTest::keyClick(f.Combo1, Qt::Key_Tab);
    QCOMPARE(testing::TextViewName(testing::ViewOf(f.Combo1)), "start");
  }

  void cancelAtEachDialog() {
    FrmMain& f = Form();
    Answer({""});
    f.Command0->click();
    QVERIFY(!State().RefLoaded);
    QVERIFY(f.Command0->isEnabled());
    QCOMPARE(f.Text2[1]->text(), QString("180"));

    Answer({Fixture("reference.csv"), ""});
    f.Command0->click();
    f.Picture1Surface().FilledBox(10, 50, 15, 45, qRgb(255, 0, 0));  // a highlight
    f.Command2->click();
    QVERIFY(!State().TargetLoaded);
    QVERIFY(f.Command2->isEnabled());
    // The target import clears the map even when cancelled.
    QCOMPARE(PixelAt(f, 11.5, 45.5), qRgb(0, 255, 0) & 0xffffffu);
    QCOMPARE(PixelAt(f, 14, 49), qRgb(255, 255, 255) & 0xffffffu);

    Answer({Fixture("targets.csv")});
    f.Command2->click();
    f.Command3->click();
    const QString out = dir_.filePath("cancelled.csv");
    Answer({""});
    f.Command4->click();
    QVERIFY(!QFile::exists(out));
    QVERIFY(f.Command4->isEnabled());
    QVERIFY(!f.ProgressBar1->isVisible());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(messages_.isEmpty());
  }

  // An extent 36 times as wide as high asks for a window wider than the
  // screen: the window takes the screen's width and the map narrows to it.
  void wideExtentNarrowsTheMap() {
    FrmMain& f = Form();
    Answer({Fixture("wide.csv")});
    f.Command0->click();
    QVERIFY(State().RefLoaded);
    QCOMPARE(f.Text2[0]->text(), QString("-180"));
    QCOMPARE(f.Text1[1]->text(), QString("5"));
    const QRect available = f.screen()->availableGeometry();
    QVERIFY2(f.frameGeometry().width() <= available.width(),
             qPrintable(QString("%1 > %2, client %3, map %4").arg(f.frameGeometry().width())
                            .arg(available.width()).arg(f.centralWidget()->width())
                            .arg(f.Picture1->width())));
    const QRect map = f.Picture1->geometry();
    QVERIFY(qAbs(double(map.width()) / map.height() - 36.0) < 36.0 * 2.0 / map.height());
    // The outer width is the map's plus 4450 twips, border included.
    QVERIFY(qAbs(f.frameGeometry().width() - (map.width() + 4450.0 * f.logicalDpiX() / 1440)) <= 1);
    // The lower boxes follow the map's bottom edge.
    QCOMPARE(f.Text2[0]->y(), f.Text2[1]->y());
    QVERIFY(qAbs(f.Text2[0]->y() - (map.bottom() + 1 + f.TwipsY(105))) <= 1);
    QVERIFY(qAbs(f.Text1[0]->geometry().bottom() - map.bottom()) <= 1);
  }

  // A window asked wider than the room right of it, or wider than the
  // screen, keeps its whole frame on the screen's available area.
  void fittedWindowStaysOnTheScreen_data() {
    QTest::addColumn<QByteArray>("stations");
    QTest::addColumn<bool>("narrowed");
    // 40 by 25 degrees: a window a little narrower than the screen, which
    // at its place would reach beyond the screen's right edge.
    QTest::newRow("moved left") << QByteArray("A,-19,31,0,0,0,1\nB,19,54,0,0,0,2\n") << false;
    QTest::newRow("wider than the screen") << QByteArray() << true;
  }

  void fittedWindowStaysOnTheScreen() {
    QFETCH(QByteArray, stations);
    QFETCH(bool, narrowed);
    FrmMain& f = Form();
    QString path = Fixture("wide.csv");
    if (!stations.isEmpty()) {
      path = dir_.filePath("stations.csv");
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("Site,Lon,Lat,Alt,TLR,PLR,T\n" + stations);
    }
    const QRect available = f.screen()->availableGeometry();
    Answer({path});
    f.Command0->click();
    QVERIFY(State().RefLoaded);
    const QRect frame = f.frameGeometry();
    QVERIFY2(available.contains(frame), qPrintable(QString("frame %1,%2 %3x%4 on %5x%6")
                                                       .arg(frame.x()).arg(frame.y())
                                                       .arg(frame.width()).arg(frame.height())
                                                       .arg(available.width())
                                                       .arg(available.height())));
    // Moved no further than needed: its right edge on the screen's.
    QCOMPARE(frame.right(), available.right());
    // A narrowed map is lower than laid out.
    QCOMPARE(f.Picture1->height() < f.TwipsY(4695), narrowed);
  }

  // A run the engine refuses (an exponent beyond 16 bits) ends quietly, a
  // save that cannot write says why; both leave the window as it was.
  void refusedRunAndFailedSave() {
    FrmMain& f = Form();
    ImportBoth();
    f.Combo1->setEditText("99999");
    f.Command3->click();
    QVERIFY(!f.Command4->isEnabled());
    QVERIFY(!f.CorrelFormIfExists());
    QVERIFY(!f.ProgressBar1->isVisible());
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    f.Combo1->setEditText("-2");
    f.Command3->click();
    QVERIFY(f.Command4->isEnabled());
    const QString out = dir_.filePath("missing/folder/result.csv");
    Answer({out});
    f.Command4->click();
    QVERIFY(!QFile::exists(out));
    QVERIFY(f.Command4->isEnabled());
    QVERIFY(!f.ProgressBar1->isVisible());
    QCOMPARE(f.ProgressBar1->value(), 0);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(messages_.size(), 1);
    QVERIFY2(messages_.front().contains(out) && messages_.front().contains("The folder does not exist.") &&
                 messages_.front().contains("No file was written."),
             qPrintable(messages_.front()));
  }

  // A save that fails says so, once the bar is hidden and the pointer is
  // normal again: the file, why in plain words, and that the earlier file is
  // unchanged. A cancelled dialog and a save that succeeds say nothing.
  void failedSaveSaysWhy_data() {
    QTest::addColumn<bool>("accuracy");
    QTest::newRow("Save result") << false;
    QTest::newRow("Save accuracy") << true;
  }

  void failedSaveSaysWhy() {
    QFETCH(bool, accuracy);
    FrmMain& f = Form();
    ImportBoth();
    f.Command3->click();
    QVERIFY(f.Command4->isEnabled());
    const QString out = dir_.filePath("earlier.csv");
    QFile file(out);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("earlier\r\n") == 9);
    file.close();
    const auto save = [&] {
      if (accuracy) {
        f.SaveAccuracy();  // its button is never visible
      } else {
        f.Command4->click();
      }
    };

    // The disk is full by the time the file is synced.
    SetSaveStepHook([](SaveStep step) { return step == SaveStep::Sync ? ENOSPC : 0; });
    Answer({out});
    save();
    SetSaveStepHook({});
    QCOMPARE(messages_.size(), 1);
    const QString message = messages_.front();
    QVERIFY2(message.startsWith("Error: ") && message.contains(out) &&
                 message.contains("There is no space left on the disk.") &&
                 message.contains("The earlier file is unchanged."),
             qPrintable(message));
    QVERIFY(!busyAtMessage_);
    QCOMPARE(ReadAll(out), QByteArray("earlier\r\n"));
    QVERIFY(!f.ProgressBar1->isVisible());
    QCOMPARE(f.ProgressBar1->value(), 0);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(f.Command4->isEnabled());

    messages_.clear();
    Answer({""});
    save();
    QVERIFY(messages_.isEmpty());
    Answer({out});
    save();
    QVERIFY(messages_.isEmpty());
    QVERIFY(ReadAll(out).startsWith(accuracy ? "\"Test\"" : "\"Site name\""));
  }

  void failedImports_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("blank cell") << "blank_cell.csv" << QStringList{"Error: Blanc cell detected."};
    QTest::newRow("four value columns") << "four_columns.csv" << QStringList{};
    QTest::newRow("all on latitude 40") << "latitude_40.csv" << QStringList{};
    QTest::newRow("missing file") << "no_such_file.csv" << QStringList{};
  }

  void failedImports() {
    QFETCH(QString, file);
    QFETCH(QStringList, messages);
    FrmMain& f = Form();
    const QImage before = f.Picture1Surface().Canvas();
    const QSize mapSize = f.Picture1->size();
    Answer({Fixture(file.toUtf8().constData())});
    f.Command0->click();
    QCOMPARE(messages_, messages);
    QVERIFY(!State().RefLoaded);
    QCOMPARE(State().Reference.RefCount, std::int16_t(0));
    QVERIFY(f.Command0->isEnabled());
    QVERIFY(!f.Command2->isEnabled());
    QCOMPARE(f.Text1[0]->text(), QString("-90"));
    QCOMPARE(f.Text2[1]->text(), QString("180"));
    QCOMPARE(f.Picture1->size(), mapSize);
    QCOMPARE(f.Picture1Surface().Canvas(), before);
  }

  void invalidateResults_data() {
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("invalidates");
    QTest::newRow("exponent chosen from the list") << 0 << true;
    QTest::newRow("other method chosen") << 1 << true;
    QTest::newRow("radius edited") << 2 << true;
    QTest::newRow("exponent typed") << 3 << false;
    QTest::newRow("same method clicked again") << 4 << false;
    QTest::newRow("list item typed, Return") << 5 << false;
    QTest::newRow("list item typed, Tab") << 6 << false;
    QTest::newRow("list item typed, click elsewhere") << 7 << false;
    QTest::newRow("exponent chosen with the arrow key") << 8 << true;
  }

  void invalidateResults() {
    QFETCH(int, change);
    QFETCH(bool, invalidates);
    FrmMain& f = Form();
    ImportBoth();
    f.Command3->click();
    QVERIFY(f.Command4->isEnabled());
    f.Picture1Surface().FilledBox(10, 50, 15, 45, qRgb(255, 0, 0));  // a highlight
    switch (change) {
      case 0:
        f.Combo1->activated(0);
        break;
      case 1:
        f.Option1[0]->click();
        break;
      case 2:
        QApplication::setActiveWindow(&f);
        f.Text3->setFocus();
        f.Text3->end(false);  // the cursor after the "3", as a click there puts it
        QTest::keyClick(f.Text3, Qt::Key_0);
        // The next keystroke is not lost and lands where the cursor was.
        QCOMPARE(f.focusWidget(), f.Text3);
        QTest::keyClick(f.Text3, Qt::Key_5);
        QCOMPARE(f.Text3->text(), QString("305"));
        for (int i = 0; i < 3; ++i) QTest::keyClick(f.Text3, Qt::Key_Backspace);
        QTest::keyClick(f.Text3, Qt::Key_Space);
        QCOMPARE(f.Text3->text(), QString(" "));
        break;
      case 3:
        f.Combo1->setFocus();
        f.Combo1->lineEdit()->clear();
        QTest::keyClicks(f.Combo1->lineEdit(), "-1");  // the text of a list item
        QTest::keyClick(f.Combo1->lineEdit(), Qt::Key_Return);
        QTest::keyClicks(f.Combo1->lineEdit(), "3");
        QTest::keyClick(f.Combo1->lineEdit(), Qt::Key_Return);
        QCOMPARE(f.Combo1->currentText(), QString("-13"));
        QCOMPARE(f.Combo1->count(), 2);  // Return adds nothing to the list
        break;
      case 4:
        f.Option1[1]->click();
        break;
      case 5:
      case 6:
      case 7:
        // The keys reach the box as the keyboard sends them: to the focus
        // widget, which is the combo box itself.
        QApplication::setActiveWindow(&f);
        f.Combo1->setFocus();
        QCOMPARE(QApplication::focusWidget(), f.Combo1);
        f.Combo1->lineEdit()->selectAll();
        QTest::keyClicks(f.Combo1, "-1");
        QCOMPARE(f.Combo1->currentText(), QString("-1"));
        if (change == 5) QTest::keyClick(f.Combo1, Qt::Key_Return);
        if (change == 6) QTest::keyClick(f.Combo1, Qt::Key_Tab);
        if (change == 7) QTest::mouseClick(f.Text3, Qt::LeftButton);
        if (change != 5) QVERIFY(QApplication::focusWidget() != f.Combo1);
        QVERIFY(f.CorrelFormIfExists());
        break;
      case 8:
        QApplication::setActiveWindow(&f);
        f.Combo1->setFocus();
        QTest::keyClick(f.Combo1, Qt::Key_Down);
        QCOMPARE(f.Combo1->currentText(), QString("-1"));
        QVERIFY(!f.CorrelFormIfExists());
        break;
    }
    QCOMPARE(f.Command4->isEnabled(), !invalidates);
    QCOMPARE(f.Command5->isEnabled(), !invalidates);
    // An invalidation clears the highlight and redraws the targets.
    QCOMPARE(PixelAt(f, 14, 49) == (qRgb(255, 0, 0) & 0xffffffu), !invalidates);
    QCOMPARE(PixelAt(f, 11.0, 45.5) == (qRgb(255, 255, 0) & 0xffffffu), invalidates);
    QVERIFY(State().RefLoaded && State().TargetLoaded);
  }

  void settingChangedBeforeAnyImport() {
    FrmMain& f = Form();
    const QImage outline = f.Picture1Surface().Canvas();
    f.Picture1Surface().FilledBox(0, 10, 10, 0, qRgb(255, 0, 0));
    f.Option1[0]->click();
    QCOMPARE(f.Picture1Surface().Canvas(), outline);
    QVERIFY(f.Command0->isEnabled() && !f.Command2->isEnabled());
  }

  void enterPressesTheFocusedButton() {
    FrmMain& f = Form();
    Answer({""});
    f.Command0->setFocus();
    QTest::keyClick(f.Command0, Qt::Key_Return);
    QCOMPARE(requests_.size(), 1);
    Answer({""});
    QTest::keyClick(f.Command0, Qt::Key_Space);
    QCOMPARE(requests_.size(), 2);
  }

  void exitClosesTheOtherWindowsInOrder() {
    FrmMain& f = Form();
    ImportBoth();
    f.Command3->click();  // the accuracy window opens
    f.Maps().MagForm();  // the magnifier exists, hidden
    f.ShowHelp();
    QVERIFY(f.MagFormIfExists() && f.CorrelFormIfExists() && f.HelpFormIfExists());

    struct CloseOrder : QObject {
      QStringList names;
      bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Close && o->isWidgetType()) names << o->objectName();
        return false;
      }
    } order;
    qApp->installEventFilter(&order);
    f.Picture1Surface().FilledBox(10, 50, 15, 45, qRgb(255, 0, 0));
    f.close();
    qApp->removeEventFilter(&order);
    QCOMPARE(order.names, (QStringList{"frmMain", "frmMag", "frmCorrel", "frmHelp"}));
    QVERIFY(!f.MagFormIfExists() && !f.CorrelFormIfExists() && !f.HelpFormIfExists());
    QVERIFY(!f.Command4->isEnabled());  // CloseAccuracyWindow ran
    QCOMPARE(PixelAt(f, 14, 49), qRgb(255, 255, 255) & 0xffffffu);  // CloseMagnifier rebuilt the map
  }

  // One rule for the four windows: the frame's corner where the layout puts
  // the window, the client area (below the caption and any menu bar) of the
  // layout's size, and that size already before the window is first shown.
  // Qt puts the frame at the place only then: a window it sizes as it shows
  // it gets its client area there, under a window manager a caption lower.
  // At 96 DPI, in pixels.
  void windowsTakeTheirPlaceBeforeTheyShow_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QSize>("client");
    QTest::newRow("main") << "frmMain" << QPoint(27, 77) << QSize(906, 364);
    QTest::newRow("magnifier") << "frmMag" << QPoint(726, 163) << QSize(186, 185);
    QTest::newRow("accuracy") << "frmCorrel" << QPoint(545, 358) << QSize(263, 272);
    QTest::newRow("help") << "frmHelp" << QPoint(208, 154) << QSize(532, 336);
  }

  void windowsTakeTheirPlaceBeforeTheyShow() {
    QFETCH(QString, window);
    QFETCH(QPoint, corner);
    QFETCH(QSize, client);
    std::unique_ptr<QWidget> w;
    QWidget* clientArea = nullptr;
    if (window == "frmMain") {
      auto main = std::make_unique<FrmMain>();
      clientArea = main->centralWidget();
      w = std::move(main);
    } else if (window == "frmMag") {
      w = std::make_unique<FrmMag>();
    } else if (window == "frmCorrel") {
      w = std::make_unique<FrmCorrel>(State(), FrmCorrel::MainWindowHooks{});
    } else {
      w = std::make_unique<FrmHelp>();
    }
    if (clientArea == nullptr) clientArea = w.get();
    if (w->logicalDpiX() != 96 || w->logicalDpiY() != 96) QSKIP("screen is not at 96 DPI");
    QVERIFY(!w->isVisible());
    QCOMPARE(w->pos(), corner);
    QCOMPARE(clientArea->size(), client);
    const QSize before = w->size();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QCOMPARE(w->size(), before);
    QCOMPARE(w->frameGeometry().topLeft(), corner);
    QCOMPARE(clientArea->size(), client);
  }

  void helpShowsOneWindowAndCloses() {
    FrmMain& f = Form();
    QVERIFY(!f.HelpFormIfExists());
    f.mnuHelp->trigger();
    FrmHelp* help = f.HelpFormIfExists();
    QVERIFY(help && help->isVisible());
    f.mnuHelp->trigger();
    QCOMPARE(f.HelpFormIfExists(), help);
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(),
                           [](QWidget* w) { return qobject_cast<FrmHelp*>(w) && w->isVisible(); }),
             1);
    QCOMPARE(help->windowTitle(), QString("Help"));
    // Only the main window has a taskbar entry.
    QCOMPARE(help->windowType(), Qt::Tool);
    QVERIFY(!help->windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    // Its fourteen texts, each a row of helpTexts.
    QCOMPARE(help->findChildren<QGroupBox*>().size(), 2);
    QCOMPARE(help->findChildren<QLabel*>().size(), 12);
    // The target frame has only the first three texts.
    QCOMPARE(help->findChild<QGroupBox*>("Frame2")->findChildren<QLabel*>().size(), 3);

    // Closing the main window runs UnloadAll: the help window is gone at once.
    f.close();
    QVERIFY(!f.HelpFormIfExists());
    f.mnuHelp->trigger();  // a new help window, same content
    QVERIFY(f.HelpFormIfExists() && f.HelpFormIfExists() != help);
  }

  // Every text of the help window, misspellings included, and what holds it:
  // one of the two frames or the window itself.
  void helpTexts_data() {
    QTest::addColumn<QString>("inside");
    QTest::addColumn<QString>("text");
    const QString columns = "First 5 collumns:";
    const QString layout =
        "Longitude / Latitude / Altitude / Temperature laps rate / Precipitation laps rate.";
    const QString decimal = "(Cordinates must be given in decimal values. )";
    QTest::newRow("Frame1") << "frmHelp" << " Reference data file format ";
    QTest::newRow("Label1") << "Frame1" << columns;
    QTest::newRow("Label2") << "Frame1" << layout;
    QTest::newRow("Label7") << "Frame1" << decimal;
    QTest::newRow("Label10") << "Frame1" << "Notes:";
    QTest::newRow("Label3_0")
        << "Frame1" << "Temperature laps rate (increment per 100m) will be applied if the parameter name";
    QTest::newRow("Label4_0")
        << "Frame1"
        << "is one of the followings: \"T---\", \"MT---\", \"(T)---\", \"(t)---\", \"---(T)\", or \"---(t)\".";
    QTest::newRow("Label3_1")
        << "Frame1" << "Precipitation laps rate (increment per 100m) will be applied if the parameter name";
    QTest::newRow("Label4_1")
        << "Frame1"
        << "is one of the followings: \"P---\", \"MP---\", \"(P)---\", \"(p)---\", \"---(P)\", or \"---(p)\".";
    QTest::newRow("Frame2") << "frmHelp" << " Target data file format ";
    QTest::newRow("Label5") << "Frame2" << columns;
    QTest::newRow("Label6") << "Frame2" << layout;
    QTest::newRow("Label8") << "Frame2" << decimal;
    QTest::newRow("Label9") << "frmHelp" << "Inquiry for \"Kes\" series software:  <support@example.org>";
  }

  void helpTexts() {
    QFETCH(QString, inside);
    QFETCH(QString, text);
    Form().mnuHelp->trigger();
    const FrmHelp* help = Form().HelpFormIfExists();
    QVERIFY(help);
    const QWidget* control = help->findChild<QWidget*>(QTest::currentDataTag());
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), inside);
    if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
      QCOMPARE(frame->title(), text);
    } else {
      const auto* label = qobject_cast<const QLabel*>(control);
      QVERIFY(label);
      QCOMPARE(label->text(), text);
    }
  }
};

QTEST_MAIN(TestFrmMain)
#include "tst_frmMain.moc"
