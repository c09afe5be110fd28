#include <QTest>
#include <QTextDocument>

#include "app/picture_box.h"
#include "map/map_surface.h"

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
};

QTEST_MAIN(TestPictureBox)
#include "tst_picture_box.moc"
