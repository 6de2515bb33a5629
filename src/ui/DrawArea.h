#pragma once

#include <QImage>
#include <QList>
#include <QWidget>

#include "render/Surface.h"
#include "ui/FaceLegend.h"

// The drawing area of a document window. It owns a 24-bit back surface that
// always has the widget's size in device pixels (resized before Resized is
// emitted), shows the last frame on every repaint without asking for a new
// one, and reports the mouse in client pixels. After Finalize it offers no
// surface any more, so nothing draws into it.
class TDrawArea : public QWidget {
  Q_OBJECT
public:
  explicit TDrawArea(QWidget* parent = nullptr);

  // The back surface over the image's memory, or nullptr after Finalize.
  TSurface* BackSurface();
  // Shows the back surface's frame at the next repaint.
  void Present() { update(); }
  // Gives up the surface for good: the window is closing.
  void Finalize() { Finalized = true; }
  bool IsFinalized() const { return Finalized; }

  // The last frame, in device pixels.
  const QImage& BackImage() const { return Image; }

  // The legend of the filled faces, painted over the frame in the upper
  // right corner (ui/FaceLegend.h); no lines, no legend.
  void SetLegend(const QList<TLegendLine>& lines);
  const QList<TLegendLine>& Legend() const { return LegendLines; }

signals:
  // The back surface has taken the widget's new size.
  void Resized();
  // Mouse events in client pixels; leftButton tells whether the left button
  // caused the press or the release.
  void MouseDown(bool leftButton, int x, int y);
  void MouseUp(bool leftButton, int x, int y);
  void MouseMove(int x, int y);
  void DblClick(int x, int y);
  // The wheel turned by whole notches (positive away from the user).
  void Wheel(int notches);

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

private:
  void ResizeSurface();

  QImage Image;
  TSurface Surface;
  QList<TLegendLine> LegendLines;
  bool Finalized = false;
  int WheelRest = 0;  // Eighths of a degree not yet a whole notch.
};
