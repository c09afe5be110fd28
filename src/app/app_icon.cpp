#include "app/app_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kes {

namespace {

// A small globe: white disc, grey graticule, a green station and a yellow
// target with its orange outline, as the map draws them.
QPixmap IconImage(int size) {
  QImage img(size, size, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = size;
  const QRectF disc(0.5, 0.5, s - 1.0, s - 1.0);
  p.setPen(QPen(QColor(60, 90, 140), s / 16.0));
  p.setBrush(QColor(225, 238, 250));
  p.drawEllipse(disc);
  p.setPen(QPen(QColor(126, 126, 126), s / 32.0));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(s * 0.3, 0.5, s * 0.4, s - 1.0));
  p.drawLine(QPointF(0.5, s / 2), QPointF(s - 0.5, s / 2));
  p.drawLine(QPointF(s / 2, 0.5), QPointF(s / 2, s - 0.5));
  p.setPen(QPen(QColor(0, 160, 0), s / 32.0));
  p.setBrush(QColor(0, 255, 0));
  p.drawEllipse(QPointF(s * 0.32, s * 0.35), s * 0.13, s * 0.13);
  p.setPen(QPen(QColor(255, 100, 0), s / 16.0));
  p.setBrush(QColor(255, 255, 0));
  p.drawEllipse(QPointF(s * 0.66, s * 0.64), s * 0.15, s * 0.15);
  p.end();
  return QPixmap::fromImage(img);
}

}  // namespace

QIcon KestruneIcon() {
  QIcon icon;
  icon.addPixmap(IconImage(16));
  icon.addPixmap(IconImage(32));
  return icon;
}

}  // namespace kes
