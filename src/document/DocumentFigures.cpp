/*
 * Computes summary figures for the document's body: element counts per dimension, the Euler sum,
 * the bounding box and the memory held. Each method reads the flat form through FlatPtr when there
 * is one, and otherwise reads the object form through BodyPtr, so a document holding both is
 * measured by its flat form. With neither form present, each result keeps its default-constructed
 * value.
 */
#include "document/BodyFigures.h"
#include "document/Document.h"

#include <algorithm>
#include <cmath>

std::size_t TBodyFigures::Total() const {
  std::size_t total = 0;
  // Sums Counts[0] through Counts[Dim] inclusive, so Dim must index within Counts.
  for (int k = 0; k <= Dim; ++k) total += Counts[k];
  return total;
}

int64_t TBodyFigures::Euler() const {
  int64_t sum = 0;
  // Even dimensions add and odd dimensions subtract: counts 8, 12, 6, 1 with Dim 3 give 8 - 12 + 6
  // - 1 = 1.
  for (int k = 0; k <= Dim; ++k) sum += (k % 2 == 0 ? 1 : -1) * static_cast<int64_t>(Counts[k]);
  return sum;
}

namespace {

// Widens box by one vertex's coordinates, unless one of them is not finite.
void Widen(TBoundingBox& box, const double* x, const double* position) {
  // Every coordinate is checked before any is used, so a vertex with a NaN or infinite coordinate
  // leaves the box untouched rather than half widened.
  for (int k = 0; k < box.Dim; ++k)
    if (!std::isfinite(x[k])) return;
  for (int k = 0; k < box.Dim; ++k) {
    const double value = x[k] + position[k];
    // The first accepted vertex seeds both Low and High, so no sentinel extremes are needed.
    if (box.Empty) {
      box.Low[k] = box.High[k] = value;
    } else {
      box.Low[k] = std::min(box.Low[k], value);
      box.High[k] = std::max(box.High[k], value);
    }
  }
  box.Empty = false;
}

}  // namespace

// The flat form of a live section is read as it is: making it an object
// only to count it would cost the very recut that the flat form saves.
TBodyFigures TDocument::Figures() const {
  TBodyFigures figures;
  if (FlatPtr) {
    figures.Dim = FlatPtr->Dim;
    for (int k = 0; k <= figures.Dim; ++k) figures.Counts[k] = FlatPtr->Count(k);
  } else if (BodyPtr) {
    figures.Dim = BodyPtr->GetDim();
    for (int k = 0; k <= figures.Dim; ++k) figures.Counts[k] = BodyPtr->Lists[k].size();
  }
  return figures;
}

TBoundingBox TDocument::BoundingBox() const {
  TBoundingBox box;
  // The flat form adds no position offset, so its vertices are widened by a zero vector.
  const double noPosition[MaxDim] = {};
  if (FlatPtr) {
    box.Dim = FlatPtr->Dim;
    const std::size_t n = FlatPtr->VertexCount();
    // A Dim of 0 would give a stride of 0, so no vertex is read in that case and the box stays
    // Empty.
    for (std::size_t i = 0; i < n && box.Dim > 0; ++i)
      Widen(box, &FlatPtr->Coords[i * static_cast<std::size_t>(box.Dim)], noPosition);
  } else if (BodyPtr) {
    box.Dim = BodyPtr->GetDim();
    // Only Lists[0] holds vertices; null entries and vertices without Coords are skipped, and each
    // one is offset by the body's Position.
    for (const TElement* v : BodyPtr->Lists[0])
      if (v && v->Coords) Widen(box, v->Coords->X, BodyPtr->Position);
  }
  return box;
}

std::size_t TDocument::MemoryHeld() const {
  std::size_t bytes = 0;
  if (FlatPtr) {
    const TFlatBody& flat = *FlatPtr;
    // Capacities are counted rather than sizes, since capacity is what the vectors hold; Colors
    // are taken at 4 bytes per entry and Marks at 1 byte.
    bytes += flat.Coords.capacity() * sizeof(double) + flat.Colors.capacity() * 4 + flat.Marks.capacity() +
             flat.Saved.capacity() * sizeof(TElement*) + flat.Screen.capacity() * sizeof(double);
    for (int k = 0; k <= MaxDim; ++k)
      bytes += (flat.Incidence.Offsets[k].capacity() + flat.Incidence.Bounds[k].capacity()) * sizeof(uint32_t);
  } else if (BodyPtr) {
    for (int k = 0; k <= MaxDim; ++k) {
      // The object form counts each list's pointer slots, then each non-null element's struct, its
      // bound list capacity, and its Coords and Screen vectors where present.
      bytes += BodyPtr->Lists[k].size() * sizeof(TElement*);
      for (const TElement* e : BodyPtr->Lists[k]) {
        if (!e) continue;
        bytes += sizeof(TElement) + e->Bounds.capacity() * sizeof(TElement*);
        if (e->Coords) bytes += sizeof(TVector);
        if (e->Screen) bytes += sizeof(TVector);
      }
    }
  }
  return bytes;
}
