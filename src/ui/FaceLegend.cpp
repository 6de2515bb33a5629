/*
 * Turns a document's face classes into legend lines and paints them. FaceLegend keeps the classes'
 * list order, naming each by FaceClassName and taking its hidden state from the document.
 * PaintFaceLegend sizes its box from the painter's current font and draws one swatch and one text
 * per line.
 */
#include "ui/FaceLegend.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QSize>

#include "document/Document.h"

QString FaceClassName(const TFaceClass& faceClass) {
  QString name;
  // Three to six edges have names of their own; any other count is written out, so eight edges
  // give "8-gen".
  switch (faceClass.Edges) {
    case 3: name = QCoreApplication::translate("TFaceLegend", "üçgen"); break;
    case 4: name = QCoreApplication::translate("TFaceLegend", "dörtgen"); break;
    case 5: name = QCoreApplication::translate("TFaceLegend", "beşgen"); break;
    case 6: name = QCoreApplication::translate("TFaceLegend", "altıgen"); break;
    default: name = QCoreApplication::translate("TFaceLegend", "%1-gen").arg(faceClass.Edges); break;
  }
  // An ordinal of 0 leaves the name bare; ordinal 2 of the quadrilaterals reads "dörtgen (2)".
  if (faceClass.Ordinal > 0)
    name = QCoreApplication::translate("TFaceLegend", "%1 (%2)").arg(name).arg(faceClass.Ordinal);
  return name;
}

QList<TLegendLine> FaceLegend(const TDocument& document) {
  QList<TLegendLine> lines;
  if (document.Faces() == TFaces::Off) return lines;
  for (const TFaceClass& c : document.FaceClasses().List) {
    TLegendLine line;
    line.Key = c.Key;
    line.Colour = QColor(c.Red, c.Green, c.Blue);
    line.Text = QCoreApplication::translate("TFaceLegend", "%1: %2")
                    .arg(FaceClassName(c), QLocale().toString(static_cast<qulonglong>(c.Count)));
    line.Hidden = document.FaceClassHidden(c.Key);
    lines << line;
  }
  return lines;
}

void PaintFaceLegend(QPainter& painter, const QSize& area, const QList<TLegendLine>& lines) {
  if (lines.isEmpty()) return;
  const QFontMetrics metrics = painter.fontMetrics();
  const int line = metrics.height();
  const int swatch = metrics.ascent() - 2;
  const int margin = 4;
  int textWidth = 0;
  for (const TLegendLine& l : lines) textWidth = std::max(textWidth, metrics.horizontalAdvance(l.Text));
  // Three margins, the swatch and the widest text: a 10-pixel swatch and 80-pixel text give
  // 4+10+4+80+4 = 102.
  const int width = margin + swatch + margin + textWidth + margin;
  const int height = margin + line * static_cast<int>(lines.size()) + margin;
  // A margin must also fit on each side of the box, else nothing is drawn.
  if (width + 2 * margin > area.width() || height + 2 * margin > area.height()) return;
  const QRect box(area.width() - width - margin, margin, width, height);
  painter.save();
  painter.setPen(QColor(160, 160, 160));
  painter.setBrush(QColor(255, 255, 255, 230));
  // One pixel in from the right and bottom, because an outlined rectangle's pen reaches one pixel
  // past its size.
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  int y = box.top() + margin;
  for (const TLegendLine& l : lines) {
    const QColor ink = l.Hidden ? QColor(170, 170, 170) : QColor(0, 0, 0);
    const QRect square(box.left() + margin, y + (line - swatch) / 2, swatch, swatch);
    painter.setPen(ink);
    painter.setBrush(l.Hidden ? QBrush(Qt::NoBrush) : QBrush(l.Colour));
    painter.drawRect(square.adjusted(0, 0, -1, -1));
    painter.drawText(QRect(square.right() + margin + 1, y, textWidth, line), Qt::AlignLeft | Qt::AlignVCenter,
                     l.Text);
    y += line;
  }
  painter.restore();
}
