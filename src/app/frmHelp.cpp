/*
 * Builds a fixed help window from the static table of label rows below. The constructor makes two
 * group boxes, then walks the table once. Each row names the box that holds its label, or the
 * window itself, and gives the label's place in twips, whether it is bold, and its text. Nothing
 * changes after construction, so the window needs no handlers.
 */
#include "app/frmHelp.h"

#include <QGroupBox>
#include <QLabel>

#include "app/app_icon.h"
#include "app/twips.h"

namespace kes {

namespace {

struct LabelRow {
  const char* name;
  // Any value other than 1 or 2 puts the label on the window itself, as the last row does.
  int frame;  // 1 frmHelp.Frame1, 2 Frame2, 0 the window
  // Twips, relative to the holder's top left corner, since the geometry of a child widget is taken
  // in its parent's coordinates.
  int left, top, width, height;
  bool bold;
  const char* text;
};

// Texts as the program has always shown them, misspellings included.
const LabelRow kLabels[] = {
    {"Label1", 1, 240, 360, 6015, 255, true, "First 5 collumns:"},
    {"Label2", 1, 240, 600, 6495, 255, false,
     "Longitude / Latitude / Altitude / Temperature laps rate / Precipitation laps rate."},
    {"Label7", 1, 240, 840, 5175, 255, false, "(Cordinates must be given in decimal values. )"},
    {"Label10", 1, 240, 1320, 1215, 255, true, "Notes:"},
    {"Label3_0", 1, 240, 1560, 6855, 255, false,
     "Temperature laps rate (increment per 100m) will be applied if the parameter name"},
    {"Label4_0", 1, 240, 1800, 6495, 255, false,
     "is one of the followings: \"T---\", \"MT---\", \"(T)---\", \"(t)---\", \"---(T)\", or "
     "\"---(t)\"."},
    {"Label3_1", 1, 240, 2160, 6855, 255, false,
     "Precipitation laps rate (increment per 100m) will be applied if the parameter name"},
    {"Label4_1", 1, 240, 2400, 6615, 255, false,
     "is one of the followings: \"P---\", \"MP---\", \"(P)---\", \"(p)---\", \"---(P)\", or "
     "\"---(p)\"."},
    {"Label5", 2, 240, 360, 6255, 255, true, "First 5 collumns:"},
    {"Label6", 2, 240, 600, 6375, 255, false,
     "Longitude / Latitude / Altitude / Temperature laps rate / Precipitation laps rate."},
    {"Label8", 2, 240, 840, 4455, 255, false, "(Cordinates must be given in decimal values. )"},
    {"Label9", 0, 480, 4680, 6495, 255, false,
     "Inquiry for \"Kes\" series software:  <support@example.org>"},
};

}  // namespace

// The Qt::Window given here is replaced by the flags set just below; the window has no owner, so
// it stays separate from the main window.
FrmHelp::FrmHelp(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("frmHelp");
  // A tool window keeps off the taskbar, where only the main window belongs.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle("Help");
  setWindowIcon(KestruneIcon());
  setFont(QFont("Arial", 9));
  PlaceWindow(this, this, {3120, 2310, 7980, 5040});

  auto* frame1 = new QGroupBox(" Reference data file format ", this);
  frame1->setObjectName("Frame1");
  frame1->setGeometry(TwipsRect(this, 240, 240, 7215, 2775));
  auto* frame2 = new QGroupBox(" Target data file format ", this);
  frame2->setObjectName("Frame2");
  frame2->setGeometry(TwipsRect(this, 240, 3240, 7215, 1215));

  // Copied after setFont above, so bold rows are Arial 9 bold; other rows keep the inherited font.
  QFont bold = font();
  bold.setBold(true);
  for (const LabelRow& row : kLabels) {
    // Nested choice: frame 1 goes to frame1, 2 to frame2, and everything else falls through to the
    // window.
    QWidget* holder = row.frame == 1 ? static_cast<QWidget*>(frame1)
                      : row.frame == 2 ? static_cast<QWidget*>(frame2)
                                       : static_cast<QWidget*>(this);
    auto* label = new QLabel(QString::fromUtf8(row.text), holder);
    label->setObjectName(row.name);
    // Plain text shows the quotes and angle brackets in the rows literally instead of letting Qt
    // guess at rich text.
    label->setTextFormat(Qt::PlainText);
    // Each row is one line; the widths in the table are meant to hold it without wrapping.
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    if (row.bold) label->setFont(bold);
    // Converted with this window's DPI even for labels inside a frame, matching how the frames
    // themselves are placed.
    label->setGeometry(TwipsRect(this, row.left, row.top, row.width, row.height));
  }
}

}  // namespace kes
