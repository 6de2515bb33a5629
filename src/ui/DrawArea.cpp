#include "ui/DrawArea.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

TDrawArea::TDrawArea(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("DXDraw"));
  // The image covers the whole area on every repaint.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  // Moves arrive with or without a button, as the drag state decides.
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  ResizeSurface();
}

TSurface* TDrawArea::BackSurface() {
  return Finalized ? nullptr : &Surface;
}

void TDrawArea::ResizeSurface() {
  const qreal ratio = devicePixelRatioF();
  // At least one pixel, so that a window shrunk to nothing still projects its
  // body (its sources draw the overlay from that projection).
  const int width = std::max(1, static_cast<int>(std::ceil(this->width() * ratio)));
  const int height = std::max(1, static_cast<int>(std::ceil(this->height() * ratio)));
  if (Image.width() == width && Image.height() == height) return;
  // The byte order of this format, blue, green, red, is the rasteriser's.
  Image = QImage(width, height, QImage::Format_BGR888);
  Image.setDevicePixelRatio(ratio);
  Image.fill(Qt::white);
  Surface.Pixels = Image.bits();
  Surface.Pitch = static_cast<int32_t>(Image.bytesPerLine());
  Surface.Width = static_cast<uint32_t>(width);
  Surface.Height = static_cast<uint32_t>(height);
  Surface.BitsPerPixel = 24;
}

void TDrawArea::SetLegend(const QList<TLegendLine>& lines) {
  LegendLines = lines;
}

void TDrawArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), Image);
  PaintFaceLegend(painter, size(), LegendLines);
}

void TDrawArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ResizeSurface();
  emit Resized();
}

void TDrawArea::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit MouseDown(event->button() == Qt::LeftButton, p.x(), p.y());
}

void TDrawArea::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit MouseUp(event->button() == Qt::LeftButton, p.x(), p.y());
}

void TDrawArea::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit MouseMove(p.x(), p.y());
}

void TDrawArea::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt sends press, release, double-click, release: the double-click takes
  // the place of the second press.
  const QPoint p = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    emit DblClick(p.x(), p.y());
  } else {
    emit MouseDown(false, p.x(), p.y());
  }
}

void TDrawArea::wheelEvent(QWheelEvent* event) {
  // A notch is 120 eighths of a degree; fine-grained wheels add up to one.
  WheelRest += event->angleDelta().y();
  const int notches = WheelRest / 120;
  WheelRest -= notches * 120;
  if (notches != 0) emit Wheel(notches);
  event->accept();
}
