#include "app/frmMag.h"

#include "app/picture_box.h"
#include "app/twips.h"

namespace kes {

FrmMag::FrmMag(QWidget* parent) : QWidget(parent) {
  setObjectName("frmMag");
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle("Magnifier");
  // The magnifier sits beside the main window, which is usually the active
  // one (every click on the main map activates it): the names under the
  // pointer must show all the same.
  setAttribute(Qt::WA_AlwaysShowToolTips);
  setFont(QFont("Arial", 9));
  PlaceWindow(this, this, {10890, 2445, 2790, 2775});

  Picture2 = new PictureBox(this);
  Picture2->setObjectName("Picture2");
  // Sized at once: a hidden window gets its resize events only when shown,
  // and the view is drawn before that.
  Picture2->PlaceAt(TwipsRect(this, 0, 0, 2775, 2775));
}

MapSurface& FrmMag::Picture2Surface() { return Picture2->Surface(); }

}  // namespace kes
