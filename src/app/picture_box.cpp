#include "app/picture_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>

namespace kes {

namespace {

// Qt shows a tooltip that looks like markup as rich text; a site name such
// as "<b>A</b>" must show exactly as it was read.
QString PlainToolTip(const QString& text) {
  if (!Qt::mightBeRichText(text)) return text;
  return "<span style=\"white-space:pre\">" + text.toHtmlEscaped() + "</span>";
}

std::int16_t ButtonCode(Qt::MouseButtons buttons) {
  std::int16_t code = 0;
  if (buttons & Qt::LeftButton) code |= 1;
  if (buttons & Qt::RightButton) code |= 2;
  if (buttons & Qt::MiddleButton) code |= 4;
  return code;
}

std::int16_t ShiftCode(Qt::KeyboardModifiers modifiers) {
  std::int16_t code = 0;
  if (modifiers & Qt::ShiftModifier) code |= 1;
  if (modifiers & Qt::ControlModifier) code |= 2;
  if (modifiers & Qt::AltModifier) code |= 4;
  return code;
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  surface_.Changed = [this] { update(); };
  surface_.ToolTipChanged = [this](const QString& text) { setToolTip(PlainToolTip(text)); };
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  // Moved to a screen with another ratio: the picture follows, scaled, until
  // it is next drawn.
  if (devicePixelRatioF() != surface_.DevicePixelRatio()) FitSurface();
  QPainter p(this);
  // The canvas carries the ratio: one canvas pixel on each screen pixel.
  p.drawImage(contentsRect().topLeft(), surface_.Canvas());
  surface_.MarkShown();
}

void PictureBox::FitSurface() { surface_.SetPixelSize(contentsRect().size(), devicePixelRatioF()); }

void PictureBox::PlaceAt(const QRect& geometry) {
  setGeometry(geometry);
  FitSurface();
}

void PictureBox::CopyPicture() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return;
  clipboard->clear();
  clipboard->setImage(surface_.Canvas());
}

void PictureBox::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  FitSurface();
}

QPointF PictureBox::ToUser(QPointF widgetPos) const {
  return surface_.ToUser((widgetPos - QPointF(contentsRect().topLeft())) *
                         surface_.DevicePixelRatio());
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  const QPointF p = ToUser(event->position());
  emit mouseDown(ButtonCode(event->button()), ShiftCode(event->modifiers()), p.x(), p.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
  const QPointF p = ToUser(event->position());
  emit mouseMove(ButtonCode(event->buttons()), ShiftCode(event->modifiers()), p.x(), p.y());
}

}  // namespace kes
