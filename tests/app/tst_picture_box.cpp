// The picture control: names shown as written, and on a screen scaled by 2
// a picture drawn at the screen's pixels, shown and copied as drawn.

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include "app/picture_box.h"
#include "map/map_surface.h"

using kes::MapSurface;
using kes::PictureBox;

class TestPictureBox : public QObject {
  Q_OBJECT

 private slots:
  void toolTipShowsNamesAsWritten_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Station A";
    QTest::newRow("markup") << "<b>A</b>";
    QTest::newRow("angle and ampersand") << "<i>A & B</i>";
  }

  void toolTipShowsNamesAsWritten() {
    QFETCH(QString, name);
    PictureBox box;
    box.Surface().SetToolTipText(name);
    const QString tip = box.toolTip();
    if (!Qt::mightBeRichText(tip)) {
      QCOMPARE(tip, name);
      return;
    }
    QTextDocument shown;
    shown.setHtml(tip);
    QCOMPARE(shown.toPlainText(), name);
  }

  // This binary runs with the screen scaled by 2 (see main).
  void drawsAtTheScreensPixels() {
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    QWidget window;
    auto* box = new PictureBox(&window);
    box->PlaceAt(QRect(10, 10, 104, 54));  // a content of 100 x 50 inside the frame
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    MapSurface& s = box->Surface();
    QCOMPARE(box->contentsRect().size(), QSize(100, 50));
    QCOMPARE(s.Canvas().size(), QSize(200, 100));
    QVERIFY(s.SetScale({0, 5, 10, -5}));  // 10 logical pixels per unit
    QVERIFY(s.Circle(5, 2.5, 1, qRgb(255, 0, 0), qRgb(0, 0, 255)));

    // The widget shows the canvas pixel for pixel, not enlarged.
    const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(208, 108));
    const QRect content(box->contentsRect().topLeft() * 2, QSize(200, 100));
    QCOMPARE(shown.copy(content), s.Canvas().convertToFormat(QImage::Format_RGB32));

    // The pointer at a logical position reaches the unit under it.
    QSignalSpy moves(box, &PictureBox::mouseMove);
    QTest::mouseMove(box, box->contentsRect().topLeft() + QPoint(50, 25));
    QTRY_VERIFY(!moves.isEmpty());
    // Within a logical pixel (0.1 unit) of the point aimed at.
    QVERIFY(qAbs(moves.last().at(2).toDouble() - 5.0) <= 0.101);
    QVERIFY2(qAbs(moves.last().at(3).toDouble() - 2.5) <= 0.101, qPrintable(QString::number(moves.last().at(3).toDouble())));

    // "Copy" puts on the clipboard what the user sees: every pixel.
    box->CopyPicture();
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(200, 100));
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB32),
             s.Canvas().convertToFormat(QImage::Format_RGB32));
  }
};

int main(int argc, char** argv) {
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  TestPictureBox test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_picture_box.moc"
