#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include "render/FaceClasses.h"

class QPainter;
class QSize;
class TDocument;

// The legend of the filled faces in a corner of a document window: one line
// per class of the body's faces (render/FaceClasses.h), its colour, its name
// and its count; a hidden class greyed.

// The name of a class: the polygon by its number of edges ("üçgen", "dörtgen",
// ..., "8-gen"), numbered when several orbits have faces of as many edges.
QString FaceClassName(const TFaceClass& faceClass);

struct TLegendLine {
  uint32_t Key = 0;
  QColor Colour;
  QString Text;    // Name and count.
  bool Hidden = false;
};

// The lines of the document's legend: none while its faces are off.
QList<TLegendLine> FaceLegend(const TDocument& document);

// Paints the lines in the upper right corner of an area of the given size,
// on a white box; nothing for no lines or an area too small for them.
void PaintFaceLegend(QPainter& painter, const QSize& area, const QList<TLegendLine>& lines);
