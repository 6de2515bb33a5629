#include "ui/ImageList.h"

#include <algorithm>
#include <cmath>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

// Every picture is drawn in a 16 x 16 unit square; lines of width 1 run
// through pixel centres (.5) so that they stay sharp at the design size.

namespace {

const QColor Ink(48, 48, 48);
const QColor Blue(47, 111, 208);
const QColor LightBlue(160, 196, 240);
const QColor PaleBlue(214, 230, 250);
const QColor Red(208, 40, 40);
const QColor Green(40, 150, 60);
const QColor Yellow(236, 186, 74);
const QColor DarkYellow(176, 128, 30);
const QColor Grey(140, 140, 140);
const QColor White(255, 255, 255);

QPen Pen(const QColor& colour, double width = 1.0) {
  QPen pen(colour, width);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

void Polygon(QPainter& p, std::initializer_list<QPointF> points, const QColor& fill,
             const QColor& line) {
  p.setPen(Pen(line));
  p.setBrush(fill);
  p.drawPolygon(QPolygonF(QVector<QPointF>(points)));
}

void Line(QPainter& p, double x1, double y1, double x2, double y2, const QColor& colour,
          double width = 1.0) {
  p.setPen(Pen(colour, width));
  p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

// A filled arrow head at tip, pointing along (dx, dy).
void Head(QPainter& p, QPointF tip, double dx, double dy, const QColor& colour, double size = 3.5) {
  const double length = std::hypot(dx, dy);
  dx /= length;
  dy /= length;
  const QPointF back = tip - QPointF(dx, dy) * size;
  const QPointF side(-dy * size * 0.6, dx * size * 0.6);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(QPolygonF({tip, back + side, back - side}));
}

void Arrow(QPainter& p, double x1, double y1, double x2, double y2, const QColor& colour) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double length = std::hypot(dx, dy);
  Line(p, x1, y1, x2 - dx / length * 2.5, y2 - dy / length * 2.5, colour, 1.5);
  Head(p, QPointF(x2, y2), dx, dy, colour);
}

// An arc of a circle or ellipse (degrees, counter-clockwise from 3 o'clock)
// ending in an arrow head.
void ArcArrow(QPainter& p, QRectF box, double startDeg, double spanDeg, const QColor& colour) {
  p.setPen(Pen(colour, 1.5));
  p.setBrush(Qt::NoBrush);
  QPainterPath path;
  path.arcMoveTo(box, startDeg);
  path.arcTo(box, startDeg, spanDeg);
  p.drawPath(path);
  const double end = (startDeg + spanDeg) * M_PI / 180.0;
  const QPointF centre = box.center();
  const double rx = box.width() / 2;
  const double ry = box.height() / 2;
  const QPointF tip(centre.x() + rx * std::cos(end), centre.y() - ry * std::sin(end));
  // The tangent of the arc in screen coordinates, in the direction of travel.
  const double sign = spanDeg >= 0 ? 1.0 : -1.0;
  Head(p, tip, -rx * std::sin(end) * sign, -ry * std::cos(end) * sign, colour, 4.0);
}

// A small window: frame, title bar and client area.
void Window(QPainter& p, QRectF r, const QColor& title = Blue) {
  p.setPen(Pen(Ink));
  p.setBrush(White);
  p.drawRect(r);
  p.setPen(Qt::NoPen);
  p.setBrush(title);
  p.drawRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, 2.5));
}

// A wire cube: front square at (x, y) of side s, the back one shifted by d.
void WireCube(QPainter& p, double x, double y, double s, double d, const QColor& colour) {
  p.setPen(Pen(colour));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(x, y, s, s));
  p.drawRect(QRectF(x + d, y - d, s, s));
  p.drawLine(QPointF(x, y), QPointF(x + d, y - d));
  p.drawLine(QPointF(x + s, y), QPointF(x + s + d, y - d));
  p.drawLine(QPointF(x, y + s), QPointF(x + d, y + s - d));
  p.drawLine(QPointF(x + s, y + s), QPointF(x + s + d, y + s - d));
}

void Disk(QPainter& p) {
  Polygon(p, {{1.5, 1.5}, {13.5, 1.5}, {14.5, 2.5}, {14.5, 14.5}, {1.5, 14.5}}, Blue, Ink);
  p.setPen(Pen(Grey));
  p.setBrush(White);
  p.drawRect(QRectF(3.5, 1.5, 9, 5));
  p.setPen(Qt::NoPen);
  p.setBrush(Ink);
  p.drawRect(QRectF(9, 2.5, 2, 3));
  p.setBrush(PaleBlue);
  p.drawRect(QRectF(4, 9, 8, 5));
}

void Draw(QPainter& p, int index) {
  switch (index) {
    case 0: {  // New section: a plane cutting a cube.
      WireCube(p, 1.5, 6.5, 8, 5, Ink);
      QColor plane = Red;
      plane.setAlpha(150);
      Polygon(p, {{0.5, 12.5}, {9.5, 12.5}, {15.5, 6.5}, {6.5, 6.5}}, plane, Red);
      break;
    }
    case 1: {  // Measuring run: a stopwatch.
      p.setPen(Pen(Ink));
      p.setBrush(White);
      p.drawEllipse(QPointF(8, 9.5), 5.5, 5.5);
      p.setBrush(Ink);
      p.drawRect(QRectF(6.5, 0.5, 3, 1.5));
      Line(p, 8, 2, 8, 4, Ink);
      Line(p, 8, 9.5, 8, 5.5, Red, 1.5);
      Line(p, 8, 9.5, 11, 9.5, Ink, 1.5);
      break;
    }
    case 2: {  // About: an "i" in a blue disc.
      p.setPen(Pen(Blue.darker(130)));
      p.setBrush(Blue);
      p.drawEllipse(QPointF(8, 8), 7, 7);
      p.setPen(Qt::NoPen);
      p.setBrush(White);
      p.drawEllipse(QPointF(8, 4.5), 1.3, 1.3);
      p.drawRect(QRectF(6.8, 6.8, 2.4, 6));
      break;
    }
    case 3:  // Close the window: a window with a red cross.
      Window(p, QRectF(1.5, 1.5, 13, 12));
      Line(p, 5, 6.5, 11, 12.5, Red, 2);
      Line(p, 11, 6.5, 5, 12.5, Red, 2);
      break;
    case 4:  // Minimise all: windows lowered to bars.
      Window(p, QRectF(3.5, 0.5, 11, 7));
      Arrow(p, 6, 7, 6, 12, Green);
      p.setPen(Pen(Ink));
      p.setBrush(Blue);
      p.drawRect(QRectF(1.5, 12.5, 6, 2));
      p.drawRect(QRectF(8.5, 12.5, 6, 2));
      break;
    case 5:  // Arrange icons: bars in a row at the bottom of a frame.
      p.setPen(Pen(Ink));
      p.setBrush(PaleBlue);
      p.drawRect(QRectF(0.5, 0.5, 15, 15));
      p.setBrush(Blue);
      p.drawRect(QRectF(1.5, 11.5, 4, 2.5));
      p.drawRect(QRectF(6.5, 11.5, 4, 2.5));
      p.drawRect(QRectF(1.5, 7.5, 4, 2.5));
      break;
    case 6: {  // New body: a solid cube.
      Polygon(p, {{1.5, 4.5}, {8, 1.5}, {14.5, 4.5}, {8, 7.5}}, PaleBlue, Ink);
      Polygon(p, {{1.5, 4.5}, {8, 7.5}, {8, 14.5}, {1.5, 11.5}}, LightBlue, Ink);
      Polygon(p, {{8, 7.5}, {14.5, 4.5}, {14.5, 11.5}, {8, 14.5}}, Blue, Ink);
      break;
    }
    case 7:  // Open: a folder.
      Polygon(p, {{0.5, 3.5}, {5.5, 3.5}, {7, 5}, {14.5, 5}, {14.5, 13.5}, {0.5, 13.5}}, DarkYellow,
              Ink);
      Polygon(p, {{2.5, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {0.5, 13.5}}, Yellow, Ink);
      break;
    case 8:  // Save: a diskette.
      Disk(p);
      break;
    case 9:  // Save as: a diskette and a pen.
      Disk(p);
      Line(p, 15, 6, 8, 13, Red, 2.5);
      Line(p, 8, 13, 7, 14.5, Ink, 1.5);
      break;
    case 10:  // Reload: a page with a turning arrow.
      Polygon(p, {{2.5, 0.5}, {9.5, 0.5}, {12.5, 3.5}, {12.5, 15.5}, {2.5, 15.5}}, White, Ink);
      ArcArrow(p, QRectF(4, 5, 8, 8), 200, -280, Green);
      break;
    case 11:  // Exit: an open door and an arrow out.
      p.setPen(Pen(Ink));
      p.setBrush(DarkYellow);
      p.drawRect(QRectF(1.5, 1.5, 8, 13));
      Polygon(p, {{1.5, 1.5}, {6.5, 3.5}, {6.5, 15.5}, {1.5, 14.5}}, Yellow, Ink);
      Arrow(p, 8, 8.5, 15.5, 8.5, Green);
      break;
    case 12: {  // Update sections: a cutting plane between two turning arrows.
      QColor plane = Red;
      plane.setAlpha(150);
      Polygon(p, {{1.5, 10.5}, {10.5, 10.5}, {14.5, 5.5}, {5.5, 5.5}}, plane, Red);
      ArcArrow(p, QRectF(1.5, 1, 13, 14), 160, -120, Green);
      ArcArrow(p, QRectF(1.5, 1, 13, 14), -20, -120, Green);
      break;
    }
    case 13:  // Check: a green tick over a wire cube.
      WireCube(p, 1.5, 6.5, 7, 4, Grey);
      Line(p, 3, 9, 7, 13, Green, 2.5);
      Line(p, 6.5, 13, 15, 3, Green, 2.5);
      break;
    case 14:  // Simplify: three vertices merging into one.
      p.setPen(Pen(Ink));
      p.setBrush(White);
      p.drawEllipse(QPointF(3, 3), 2, 2);
      p.drawEllipse(QPointF(3, 13), 2, 2);
      p.drawEllipse(QPointF(2.5, 8), 2, 2);
      Arrow(p, 5, 4, 10.5, 7.5, Green);
      Arrow(p, 5, 12, 10.5, 8.5, Green);
      p.setPen(Pen(Ink));
      p.setBrush(Blue);
      p.drawEllipse(QPointF(13, 8), 2.5, 2.5);
      break;
    case 15:  // Tile in rows.
      Window(p, QRectF(0.5, 0.5, 15, 7));
      Window(p, QRectF(0.5, 8.5, 15, 7));
      break;
    case 16:  // Tile in columns.
      Window(p, QRectF(0.5, 0.5, 7, 15));
      Window(p, QRectF(8.5, 0.5, 7, 15));
      break;
    case 17:  // Cascade.
      Window(p, QRectF(0.5, 0.5, 10, 8), Grey);
      Window(p, QRectF(3.5, 3.5, 10, 8), LightBlue);
      Window(p, QRectF(5.5, 6.5, 10, 9));
      break;
    case 18:  // Prism: a triangle raised along a direction.
      Polygon(p, {{6.5, 9.5}, {14.5, 9.5}, {10.5, 2.5}}, PaleBlue, Grey);
      Line(p, 1.5, 14.5, 6.5, 9.5, Ink);
      Line(p, 9.5, 14.5, 14.5, 9.5, Ink);
      Line(p, 5.5, 7.5, 10.5, 2.5, Ink);
      Polygon(p, {{1.5, 14.5}, {9.5, 14.5}, {5.5, 7.5}}, Blue, Ink);
      break;
    case 19: {  // Revolution: a cylinder.
      p.setPen(Pen(Ink));
      p.setBrush(LightBlue);
      QPainterPath side;
      side.moveTo(2.5, 4);
      side.lineTo(2.5, 12);
      side.arcTo(QRectF(2.5, 10, 11, 4), 180, 180);
      side.lineTo(13.5, 4);
      side.closeSubpath();
      p.drawPath(side);
      p.setBrush(PaleBlue);
      p.drawEllipse(QRectF(2.5, 2, 11, 4));
      ArcArrow(p, QRectF(0.5, 7, 15, 5), 200, 140, Red);
      break;
    }
    case 20:  // Pyramid.
      Polygon(p, {{1.5, 12.5}, {8, 1.5}, {9.5, 14.5}}, LightBlue, Ink);
      Polygon(p, {{9.5, 14.5}, {8, 1.5}, {14.5, 11.5}}, Blue, Ink);
      Line(p, 1.5, 12.5, 6.5, 10.5, Grey);
      Line(p, 6.5, 10.5, 14.5, 11.5, Grey);
      break;
    case 21:  // Rotate by an angle: an arrow around an axis.
      Line(p, 8, 0.5, 8, 15.5, Ink);
      ArcArrow(p, QRectF(1.5, 5, 13, 6), 250, 290, Blue);
      break;
    case 22:  // Rotation and shift planes: two axes, a turn and a shift.
      Line(p, 2.5, 5, 2.5, 13.5, Ink);
      Line(p, 2, 13.5, 15, 13.5, Ink);
      ArcArrow(p, QRectF(-5.5, 5.5, 16, 16), 5, 80, Blue);
      Arrow(p, 4, 2.5, 15.5, 2.5, Red);
      break;
    case 23:  // Scale: a small square grown into a large one.
      p.setPen(QPen(Grey, 1, Qt::DashLine));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(0.5, 0.5, 15, 15));
      p.setPen(Pen(Ink));
      p.setBrush(Blue);
      p.drawRect(QRectF(1.5, 9.5, 5, 5));
      Arrow(p, 6, 10, 14, 2, Red);
      break;
    case 24:  // Centre: a cross hair.
      p.setPen(Pen(Ink));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
      Line(p, 8, 0, 8, 5, Ink);
      Line(p, 8, 11, 8, 16, Ink);
      Line(p, 0, 8, 5, 8, Ink);
      Line(p, 11, 8, 16, 8, Ink);
      p.setPen(Qt::NoPen);
      p.setBrush(Red);
      p.drawEllipse(QPointF(8, 8), 2, 2);
      break;
    case 25:  // Position vector: an arrow from the origin to a point.
      Line(p, 1.5, 0.5, 1.5, 14.5, Grey);
      Line(p, 1, 14.5, 15.5, 14.5, Grey);
      Arrow(p, 2, 14, 12, 4, Blue);
      p.setPen(Qt::NoPen);
      p.setBrush(Red);
      p.drawEllipse(QPointF(13, 3), 2, 2);
      break;
    default:
      break;
  }
}

QPixmap Paint(int index, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 16.0, size / 16.0);
  Draw(p, index);
  p.end();
  return QPixmap::fromImage(image);
}

// The program's icon: the wire picture of a four-dimensional cube, an inner
// and an outer square with their corners joined.
void DrawTesseract(QPainter& p, double size) {
  const double outer = size * 0.06;
  const double inner = size * 0.30;
  const QRectF big(outer, outer, size - 2 * outer, size - 2 * outer);
  const QRectF small(inner, inner, size - 2 * inner, size - 2 * inner);
  QPen pen(Blue.darker(120), std::max(1.0, size / 16.0));
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  p.setBrush(PaleBlue);
  p.drawRect(big);
  p.setBrush(LightBlue);
  p.drawRect(small);
  p.drawLine(big.topLeft(), small.topLeft());
  p.drawLine(big.topRight(), small.topRight());
  p.drawLine(big.bottomLeft(), small.bottomLeft());
  p.drawLine(big.bottomRight(), small.bottomRight());
}

}  // namespace

TImageList::TImageList(QObject* parent) : QObject(parent) {
  setObjectName(QStringLiteral("ImageList1"));
  Icons.reserve(Count);
  for (int i = 0; i < Count; ++i) {
    QIcon icon;
    icon.addPixmap(Paint(i, Size));
    icon.addPixmap(Paint(i, 2 * Size));
    Icons.push_back(icon);
  }
}

QIcon TImageList::Icon(int index) const {
  if (index < 0 || index >= Icons.size()) return {};
  return Icons[index];
}

QPixmap TImageList::ProgramPixmap(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawTesseract(p, size);
  p.end();
  return QPixmap::fromImage(image);
}

QIcon TImageList::ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64}) icon.addPixmap(ProgramPixmap(size));
  return icon;
}
