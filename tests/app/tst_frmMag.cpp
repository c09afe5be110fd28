// The magnifier and the mouse on both maps as a user meets them: left clicks
// that open and move the magnifier, the pop-up "Copy", hovering that names and
// highlights sites, and the closing of the magnifier.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QtTest>
#include <memory>

#include "app/common_dialog.h"
#include "app/frmMain.h"
#include "app/picture_box.h"
#include "app/frmMag.h"
#include "app/map_display.h"
#include "map/magnifier.h"
#include "map/map_surface.h"

using namespace kes;

namespace {

constexpr QRgb Red = 0xff0000u;
constexpr QRgb Green = 0x00ff00u;
constexpr QRgb Yellow = 0xffff00u;
constexpr QRgb Grey = 0x7e7e7eu;
constexpr QRgb White = 0xffffffu;

QRgb PixelAt(const QImage& img, const MapSurface& s, double x, double y) {
  const QPointF p = s.ToPixel(x, y);
  return img.pixel(static_cast<int>(p.x()), static_cast<int>(p.y())) & 0xffffffu;
}
QRgb CanvasAt(const MapSurface& s, double x, double y) { return PixelAt(s.Canvas(), s, x, y); }

// Rows (or columns) in a pixel column (row) through a point, within a degree
// range, that carry the colour.
QList<int> ColourRows(const QImage& img, const MapSurface& s, double x, double y0, double y1,
                      QRgb colour) {
  const int col = static_cast<int>(s.ToPixel(x, 0).x());
  const int a = static_cast<int>(s.ToPixel(0, y1).y());
  const int b = static_cast<int>(s.ToPixel(0, y0).y());
  QList<int> rows;
  for (int r = std::min(a, b); r <= std::max(a, b); ++r)
    if ((img.pixel(col, r) & 0xffffffu) == colour) rows.append(r);
  return rows;
}
QList<int> ColourCols(const QImage& img, const MapSurface& s, double y, double x0, double x1,
                      QRgb colour) {
  const int row = static_cast<int>(s.ToPixel(0, y).y());
  const int a = static_cast<int>(s.ToPixel(x0, 0).x());
  const int b = static_cast<int>(s.ToPixel(x1, 0).x());
  QList<int> cols;
  for (int c = a; c <= b; ++c)
    if ((img.pixel(c, row) & 0xffffffu) == colour) cols.append(c);
  return cols;
}

bool Near(int pixel, double expected) { return std::abs(pixel - expected) <= 1.0; }

}  // namespace

class TestMagnifier : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QStringList answers_;
  std::unique_ptr<FrmMain> form_;

  FrmMain& Main() { return *form_; }
  MapDisplay& Maps() { return form_->Maps(); }
  MapSurface& Map() { return form_->Picture1Surface(); }
  FrmMag* MagFormIfExists() { return form_->MagFormIfExists(); }

  QString Write(const QString& name, const QByteArray& text) {
    const QString path = dir_.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(text);
    return path;
  }

  // Stations and targets as "name,lon,lat" lines.
  void Import(const QByteArray& stations, const QByteArray& targets = {}) {
    answers_.append(Write("ref.csv", "Site,Lon,Lat,Alt,TLR,PLR,Tmean\n" + stations));
    Main().ImportReference();
    QVERIFY(Main().CurrentSession().RefLoaded);
    if (!targets.isEmpty()) {
      answers_.append(Write("targets.csv", "Site,Lon,Lat,Alt,TLR,PLR\n" + targets));
      Main().ImportTargets();
      QVERIFY(Main().CurrentSession().TargetLoaded);
    }
  }

  // Extent 0..20 x 10..30; a station at the centre of the later clicks.
  void ImportAroundTenTwenty(bool withTargets) {
    Import("S1,3,13,0,0,0,1\nS2,17,27,0,0,0,2\nS3,10,20,0,0,0,3\n",
           withTargets ? QByteArray("T1,12,22,0,0,0\nT2,5,12,0,0,0\n") : QByteArray());
    QCOMPARE(Main().Text2[0]->text(), QString("0"));
    QCOMPARE(Main().Text1[1]->text(), QString("30"));
  }

  // Runs `action` while a timer inspects the pop-up it may open: the texts of
  // its items are returned, and the item named `choose` (if any) is chosen.
  QStringList WithPopup(const std::function<void()>& action, const QString& choose = {}) {
    QStringList seen;
    bool fired = false;
    QTimer::singleShot(0, [&] {
      fired = true;
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* a : menu->actions()) seen.append(a->text());
        for (QAction* a : menu->actions())
          if (!choose.isEmpty() && a->text() == choose) {
            a->trigger();
            break;
          }
        menu->close();
      }
    });
    action();
    if (!fired) QTest::qWait(20);
    return seen;
  }

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    answers_.clear();
    SetFileChooser([this](QWidget*, const FileDialogRequest&) -> std::optional<QString> {
      if (answers_.isEmpty()) return std::nullopt;
      return answers_.takeFirst();
    });
    form_ = std::make_unique<FrmMain>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }

  void cleanup() {
    if (form_) form_->close();
    QVERIFY(form_->MagFormIfExists() == nullptr);
    form_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void theWindow() {
    FrmMag* mag = &Maps().MagForm();
    QVERIFY(!mag->isVisible());
    QCOMPARE(mag->objectName(), QString("frmMag"));
    QCOMPARE(mag->windowTitle(), QString("Magnifier"));
    QVERIFY(mag->windowFlags().testFlag(Qt::Tool));
    QVERIFY(!mag->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!mag->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(mag->minimumSize(), mag->maximumSize());
    const double dpi = mag->logicalDpiX();
    QCOMPARE(mag->width(), qRound(2790 * dpi / 1440));
    QCOMPARE(mag->Picture2, mag->findChild<PictureBox*>("Picture2"));
    QCOMPARE(mag->Picture2->width(), mag->Picture2->height());
    QCOMPARE(mag->Picture2->width(), qRound(2775 * dpi / 1440));
    QVERIFY(mag->Picture2->hasMouseTracking());
    QCOMPARE(&Maps().MagForm(), mag);  // one window
  }

  void leftClickOpensTheMagnifierAndMarksItsSquare() {
    ImportAroundTenTwenty(false);
    Main().Text3->setText("3");
    Maps().ClickMap(1, 0, 10.0f, 20.0f);

    FrmMag* mag = MagFormIfExists();
    QVERIFY(mag && mag->isVisible());
    const MapScale view = mag->Picture2Surface().Scale();
    QCOMPARE(view.Left, 6.4f);
    QCOMPARE(view.Top, 23.6f);
    QCOMPARE(view.Width, 7.2f);
    QCOMPARE(view.Height, -7.2f);

    // The footprint box, committed: (6.4, 16.4) to (13.6, 23.6).
    const QImage back = Map().Background();
    const QList<int> rows = ColourRows(back, Map(), 10.0, 15.0, 25.0, Grey);
    QCOMPARE(rows.size(), 2);
    QVERIFY(Near(rows[0], Map().ToPixel(0, 23.6).y()));
    QVERIFY(Near(rows[1], Map().ToPixel(0, 16.4).y()));
    const QList<int> cols = ColourCols(back, Map(), 20.0, 5.0, 15.0, Grey);
    QCOMPARE(cols.size(), 2);
    QVERIFY(Near(cols[0], Map().ToPixel(6.4, 0).x()));
    QVERIFY(Near(cols[1], Map().ToPixel(13.6, 0).x()));

    // Dots of radius 0.15 on the magnifier; no targets yet, so the focus
    // goes to "Import target cordinates".
    const MapSurface& m = mag->Picture2Surface();
    QCOMPARE(CanvasAt(m, 10.0, 20.0), Green);
    QCOMPARE(CanvasAt(m, 10.1, 20.0), Green);
    QCOMPARE(CanvasAt(m, 10.2, 20.0), White);
    QCOMPARE(Main().focusWidget(), static_cast<QWidget*>(Main().Command2));

    // A second click moves the only footprint; so does a click in the magnifier.
    Maps().ClickMap(1, 0, 12.0f, 22.0f);
    QCOMPARE(MagFormIfExists(), mag);
    QCOMPARE(mag->Picture2Surface().Scale().Left, 8.4f);
    QCOMPARE(ColourRows(Map().Background(), Map(), 10.0, 15.0, 17.0, Grey).size(), 0);
    QCOMPARE(ColourRows(Map().Background(), Map(), 12.0, 17.0, 27.0, Grey).size(), 2);
    Maps().ClickMagnifier(1, 0, 11.0f, 19.0f);
    QCOMPARE(mag->Picture2Surface().Scale().Top, static_cast<float>(19.0 + 1.2 * 3.0));
    QCOMPARE(ColourRows(Map().Background(), Map(), 12.0, 24.0, 27.0, Grey).size(), 0);
    QCOMPARE(ColourRows(Map().Background(), Map(), 11.0, 14.0, 24.0, Grey).size(), 2);

    // Editing the radius closes the magnifier and removes the footprint.
    Main().Text3->setText("4");
    QVERIFY(MagFormIfExists() == nullptr);
    QCOMPARE(ColourRows(Map().Background(), Map(), 11.0, 14.0, 24.0, Grey).size(), 0);
    QCOMPARE(ColourRows(Map().Canvas(), Map(), 11.0, 14.0, 24.0, Grey).size(), 0);
  }

  void closingTheMagnifierRedrawsTheTargets() {
    ImportAroundTenTwenty(true);
    Maps().ClickMap(1, 0, 10.0f, 20.0f);
    FrmMag* mag = MagFormIfExists();
    QVERIFY(mag && mag->isVisible());
    // Right after the click the main map holds no targets; the magnifier
    // outlines them in red.
    QCOMPARE(CanvasAt(Map(), 12.0, 22.0), White);
    QCOMPARE(CanvasAt(mag->Picture2Surface(), 12.0, 22.0), Yellow);
    QCOMPARE(CanvasAt(mag->Picture2Surface(), 12.0 + 0.14, 22.0), Red);

    mag->close();
    QVERIFY(MagFormIfExists() == nullptr);
    QCOMPARE(ColourRows(Map().Background(), Map(), 10.0, 15.0, 25.0, Grey).size(), 0);
    QCOMPARE(CanvasAt(Map(), 12.0, 22.0), Yellow);
    QCOMPARE(CanvasAt(Map(), 5.0, 12.0), Yellow);
  }

  void viewBeyondTheMapEdge() {
    Import("S1,3,13,0,0,0,1\nS2,17,27,0,0,0,2\n", "West,-1,20,0,0,0\nIn,2,20,0,0,0\n");
    Maps().ClickMap(1, 0, 0.5f, 20.0f);
    FrmMag* mag = MagFormIfExists();
    QVERIFY(mag && mag->isVisible());
    QCOMPARE(CanvasAt(mag->Picture2Surface(), -1.0, 20.0), Yellow);  // outside the main map
    QCOMPARE(CanvasAt(mag->Picture2Surface(), 2.0, 20.0), Yellow);
    // The footprint box is cut at the map's west edge: only its east side shows.
    QCOMPARE(ColourCols(Map().Background(), Map(), 20.0, 0.0, 5.0, Grey).size(), 1);
  }

  void otherButtonsAndClicksBeforeImport() {
    const QImage before = Map().Canvas();
    Maps().ClickMap(1, 0, 10.0f, 20.0f);  // no reference yet
    QVERIFY(MagFormIfExists() == nullptr);
    QCOMPARE(Map().Canvas(), before);
    Maps().ClickMap(4, 0, 10.0f, 20.0f);
    QCOMPARE(Map().Canvas(), before);
    QVERIFY(MagFormIfExists() == nullptr);
    // A move with nothing loaded names nothing but makes the hidden magnifier.
    Maps().HoverMap(0, 0, 10.0f, 20.0f);
    QCOMPARE(Map().ToolTipText(), QString());
    QCOMPARE(Map().Canvas(), before);
    QVERIFY(MagFormIfExists() && !MagFormIfExists()->isVisible());

    // The right button opens "Copy" at any time, through the map's own events.
    const QStringList items = WithPopup([&] {
      QTest::mousePress(Main().Picture1, Qt::RightButton, {}, QPoint(40, 40));
    });
    QCOMPARE(items, QStringList{"Copy"});

    ImportAroundTenTwenty(false);
    Maps().ClickMap(1, 0, 10.0f, 20.0f);
    FrmMag* mag = MagFormIfExists();
    QVERIFY(mag);
    const QImage magBefore = mag->Picture2Surface().Canvas();
    const QImage mapBefore = Map().Canvas();
    QCOMPARE(WithPopup([&] { Maps().ClickMagnifier(2, 0, 11.0f, 21.0f); }), QStringList{});
    QCOMPARE(WithPopup([&] { Maps().ClickMagnifier(4, 0, 11.0f, 21.0f); }), QStringList{});
    QCOMPARE(WithPopup([&] { Maps().ClickMap(4, 0, 11.0f, 21.0f); }), QStringList{});
    QCOMPARE(mag->Picture2Surface().Canvas(), magBefore);
    QCOMPARE(Map().Canvas(), mapBefore);
  }

  void unusableRadiusIgnoresTheClick_data() {
    QTest::addColumn<QString>("radius");
    QTest::newRow("zero") << "0";
    QTest::newRow("empty") << "";
    QTest::newRow("no number") << "abc";
    QTest::newRow("negative") << "-3";
    QTest::newRow("width rounds to zero") << "1e-50";
    QTest::newRow("width beyond float") << "1e39";
    QTest::newRow("beyond double") << "1e999";
  }

  void unusableRadiusIgnoresTheClick() {
    QFETCH(QString, radius);
    ImportAroundTenTwenty(true);
    Main().Text3->setText(radius);
    const QImage canvas = Map().Canvas();
    const QImage back = Map().Background();
    Maps().ClickMap(1, 0, 10.0f, 20.0f);
    QCOMPARE(Map().Canvas(), canvas);
    QCOMPARE(Map().Background(), back);
    QVERIFY(MagFormIfExists() == nullptr);
    // Hovering with such a radius still names and marks the target.
    Maps().HoverMap(0, 0, 12.0f, 22.0f);
    QCOMPARE(Map().ToolTipText(), QString("T1"));
    QCOMPARE(CanvasAt(Map(), 12.0, 22.0), Red);
    // The magnifier names on its own surface only.
    Maps().HoverMagnifier(0, 0, 30.0f, 30.0f);
    QCOMPARE(Map().ToolTipText(), QString("T1"));
    QVERIFY(MagFormIfExists() && !MagFormIfExists()->isVisible());
  }

  void hoverSquareEdges() {
    // The station in file order after those on the edges would win if they
    // counted: it is first here, so only a strict square names it.
    Import("In,10.19,50,0,0,0,1\nEast,10.2,50,0,0,0,2\nWest,9.8,50,0,0,0,3\nFar,30,40,0,0,0,4\n");
    Maps().HoverMap(0, 0, 10.0f, 50.0f);
    QCOMPARE(Map().ToolTipText(), QString("In"));
    Maps().HoverMap(0, 0, 10.0f, 50.01f);  // the same sites, seen from a little higher
    QCOMPARE(Map().ToolTipText(), QString("In"));
  }

  void hoverNamesAndHighlights() {
    QVERIFY(MagFormIfExists() == nullptr);
    Import("S1,10.1,45,0,0,0,1\nS2,9.9,45,0,0,0,2\nFar,18,41,0,0,0,3\nCorner,0,50,0,0,0,4\n",
           "T1,10.1,45.3,0,0,0\nT2,9.9,45.25,0,0,0\nT3,18,41,0,0,0\n");
    Main().Text3->setText("3");

    // Two stations and no target: the later station.
    Maps().HoverMap(0, 0, 10.0f, 45.0f);
    QCOMPARE(Map().ToolTipText(), QString("S2"));
    // The first move created the magnifier, hidden.
    FrmMag* mag = MagFormIfExists();
    QVERIFY(mag && !mag->isVisible());

    // Stations and two targets: both targets highlighted, the later named.
    Maps().HoverMap(0, 0, 10.0f, 45.15f);
    QCOMPARE(Map().ToolTipText(), QString("T2"));
    const MapSurface& m = mag->Picture2Surface();
    for (const auto& [lon, lat] : {std::pair{10.1, 45.3}, std::pair{9.9, 45.25}}) {
      QCOMPARE(CanvasAt(Map(), lon, lat), Red);           // dot over the yellow target
      QCOMPARE(CanvasAt(Map(), lon + 1.5, lat), Red);     // radius line eastward
      QCOMPARE(CanvasAt(Map(), lon, lat + 3.0), Red);     // search circle of 3 degrees
      QCOMPARE(CanvasAt(m, lon, lat), Red);
    }
    QCOMPARE(CanvasAt(Map(), 18.0, 41.0), Yellow);  // not hovered, not highlighted
    QCOMPARE(m.ToolTipText(), QString());

    // Leaving every site keeps the name; the highlights go, the targets stay.
    Maps().HoverMap(0, 0, 15.0f, 42.0f);
    QCOMPARE(Map().ToolTipText(), QString("T2"));
    QCOMPARE(CanvasAt(Map(), 10.1 + 1.5, 45.3), White);
    QCOMPARE(CanvasAt(Map(), 10.1, 45.3), Yellow);
    QCOMPARE(CanvasAt(m, 10.1, 45.3), White);

    // Closing the hidden magnifier rebuilds the main map: a mark committed
    // into its background is gone.
    Map().Line(12, 42, 18, 48, qRgb(0, 0, 0));
    Map().Commit();
    Maps().CloseMagForm();
    QVERIFY(MagFormIfExists() == nullptr);
    QCOMPARE(CanvasAt(Map(), 15.0, 45.0), White);
    QCOMPARE(CanvasAt(Map(), 10.1, 45.3), Yellow);
  }

  void hoverThroughTheWidgets() {
    Import("S1,15,45,0,0,0,1\nS2,30,40,0,0,0,2\nS3,10,50,0,0,0,3\n");
    const QPointF p = Map().ToPixel(15.0, 45.0);
    const QPoint at = Main().Picture1->contentsRect().topLeft() + p.toPoint();
    QMouseEvent move(QEvent::MouseMove, QPointF(at), Main().Picture1->mapToGlobal(QPointF(at)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Main().Picture1, &move);
    QTRY_COMPARE(Main().Picture1->toolTip(), QString("S1"));
    QVERIFY(MagFormIfExists() != nullptr);
  }

  void hoverOnTheMagnifier() {
    Import("S1,10,50,0,0,0,1\nS2,30,40,0,0,0,2\n", "Near,10.14,50,0,0,0\nOut,10,50.16,0,0,0\n");
    // Read leniently as 3 to draw the view; the hover square takes the same 3.
    Main().Text3->setText("3x");
    Maps().ClickMap(1, 0, 10.0f, 50.0f);
    FrmMag* mag = MagFormIfExists();
    QVERIFY(mag && mag->isVisible());
    Maps().HoverMagnifier(0, 0, 10.0f, 50.0f);
    QCOMPARE(mag->Picture2Surface().ToolTipText(), QString("Near"));
    QCOMPARE(Map().ToolTipText(), QString());
    // The same sizes on both surfaces, the main map first.
    QCOMPARE(CanvasAt(Map(), 10.14, 50.0), Red);
    QCOMPARE(CanvasAt(mag->Picture2Surface(), 10.14, 50.0), Red);
    QCOMPARE(CanvasAt(mag->Picture2Surface(), 10.0, 50.16), Yellow);
    QCOMPARE(CanvasAt(mag->Picture2Surface(), 10.14, 51.0), White);
  }

  // After a click on the main map that window is the active one, and the
  // magnifier beside it still shows the name under the pointer.
  void magnifierNamesWhileTheMainWindowIsActive() {
    Import("S1,10,50,0,0,0,1\nS2,30,40,0,0,0,2\n", "Near,10.1,50,0,0,0\nFar,30,40,0,0,0\n");
    Maps().ClickMap(1, 0, 10.0f, 50.0f);
    FrmMag* mag = MagFormIfExists();
    QVERIFY(mag && QTest::qWaitForWindowExposed(mag));
    Main().activateWindow();
    QTRY_VERIFY(Main().isActiveWindow());
    QVERIFY(!mag->isActiveWindow());
    const MapSurface& m = mag->Picture2Surface();
    const QPoint at = mag->Picture2->contentsRect().topLeft() + m.ToPixel(10.1, 50.0).toPoint();
    // Through the window system: only such moves wake the tooltip.
    QTest::mouseMove(mag->windowHandle(), mag->Picture2->mapTo(mag, at));
    QTRY_COMPARE(m.ToolTipText(), QString("Near"));
    QTRY_COMPARE(QToolTip::text(), QString("Near"));
    QToolTip::hideText();
  }

  void copyPutsTheMapAsShown() {
    // At start: the world outline on white.
    QStringList items = WithPopup([&] { Maps().ClickMap(2, 0, 0.0f, 0.0f); }, "Copy");
    QCOMPARE(items, QStringList{"Copy"});
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
             Map().Canvas().convertToFormat(QImage::Format_RGB32));

    ImportAroundTenTwenty(true);
    Maps().ClickMap(1, 0, 10.0f, 20.0f);
    Maps().HoverMap(0, 0, 12.0f, 22.0f);
    items = WithPopup([&] { Maps().ClickMap(2, 0, 12.0f, 22.0f); }, "Copy");
    QCOMPARE(items, QStringList{"Copy"});
    const QImage copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copied, Map().Canvas().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(ColourRows(copied, Map(), 10.0, 15.0, 21.0, Grey).size(), 1);  // footprint
    QCOMPARE(PixelAt(copied, Map(), 12.0, 22.0), Red);                    // highlight
  }
};

QTEST_MAIN(TestMagnifier)
#include "tst_frmMag.moc"
