/*
 * Converts between bodies of linked elements and their array form. MakeBody builds a fresh body
 * from a TFlatBody: vertices first, then each higher list from its offsets and indices. IndexBody
 * walks a live body once to fill a TBodyIndex. Matches checks cheaply whether that index still
 * fits the body.
 */
#include "model/FlatBody.h"

#include <limits>

void TIncidence::Clear() {
  for (int k = 1; k <= MaxDim; ++k) {
    Offsets[k].clear();
    Bounds[k].clear();
  }
}

void TFlatBody::Clear() {
  Coords.clear();
  Colors.clear();
  Marks.clear();
  Saved.clear();
  Incidence.Clear();
  Screen.clear();
}

std::unique_ptr<TObj> MakeBody(const TFlatBody& flat) {
  auto body = std::make_unique<TObj>();
  body->SetDim(flat.Dim);
  const std::size_t vertexCount = flat.VertexCount();
  // Screen positions are restored only when there are exactly two per vertex; any other length,
  // empty included, leaves every Screen nil.
  const bool projected = flat.Screen.size() == 2 * vertexCount;
  TElementList& vertices = body->Lists[0];
  vertices.Reserve(vertexCount);
  for (std::size_t v = 0; v < vertexCount; ++v) {
    // The unique_ptr holds the element until Append takes ownership, so an allocation failure
    // before then still frees it.
    std::unique_ptr<TElement> vertex(NewVertex(flat.Dim));
    for (int i = 0; i < flat.Dim; ++i) vertex->Coords->X[i] = flat.Coords[v * flat.Dim + i];
    vertex->Color = flat.Colors[v];
    vertex->Mark = flat.Marks[v];
    vertex->Saved = flat.Saved[v];
    if (projected) {
      vertex->Screen.reset(NewVector());
      vertex->Screen->Count = 2;
      vertex->Screen->X[0] = flat.Screen[2 * v];
      vertex->Screen->X[1] = flat.Screen[2 * v + 1];
    }
    vertices.Append(vertex.release());
  }
  for (int k = 1; k <= flat.Dim; ++k) {
    const std::vector<uint32_t>& offsets = flat.Incidence.Offsets[k];
    const std::vector<uint32_t>& bounds = flat.Incidence.Bounds[k];
    const TElementList& below = body->Lists[k - 1];
    TElementList& list = body->Lists[k];
    const std::size_t count = flat.Incidence.Count(k);
    list.Reserve(count);
    for (std::size_t e = 0; e < count; ++e) {
      std::unique_ptr<TElement> cell(NewCell(k));
      cell->Bounds.reserve(offsets[e + 1] - offsets[e]);
      // Indices resolve against the list one below, which is already complete. Example: offsets
      // {0, 2} and bounds {3, 5} give one element bounded by entries 3 and 5, the fourth and sixth
      // of that list.
      for (uint32_t j = offsets[e]; j < offsets[e + 1]; ++j) cell->Bounds.push_back(below[bounds[j]]);
      list.Append(cell.release());
    }
  }
  return body;
}

bool TBodyIndex::Matches(const TObj& body) const {
  if (body.GetDim() != Dim) return false;
  for (int k = 0; k <= Dim; ++k)
    if (body.Lists[k].size() != Counts[k]) return false;
  const TElementList& vertices = body.Lists[0];
  // Comparing pointers in order catches a vertex list rebuilt with the same counts; higher lists
  // are compared only by size.
  for (std::size_t v = 0; v < Vertices.size(); ++v)
    if (vertices[v] != Vertices[v]) return false;
  return true;
}

bool IndexBody(const TObj& body, TBodyIndex& index) {
  const int d = body.GetDim();
  index.Dim = d;
  index.Vertices.clear();
  index.Incidence.Clear();
  index.Counts.fill(0);
  // A body of dimension 0, or one outside 1 .. MaxDim, cannot be indexed.
  if (d < 1 || d > MaxDim) return false;
  // Numbers first, so that a boundary entry is found in its list in one step.
  for (int k = 0; k <= d; ++k) {
    const TElementList& list = body.Lists[k];
    // Counts must fit both the uint32_t indices and the int32_t Numbers, which reach the count
    // itself as i + 1.
    if (list.size() >= std::numeric_limits<uint32_t>::max() ||
        list.size() >= static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
      return false;
    index.Counts[k] = list.size();
    for (std::size_t i = 0; i < list.size(); ++i) {
      TElement* e = list[i];
      if (e == nullptr || e->Dim != k || (k == 0 && e->Coords == nullptr)) return false;
      e->Number = static_cast<int32_t>(i + 1);
    }
  }
  index.Vertices.assign(body.Lists[0].begin(), body.Lists[0].end());
  for (int k = 1; k <= d; ++k) {
    const TElementList& below = body.Lists[k - 1];
    std::vector<uint32_t>& offsets = index.Incidence.Offsets[k];
    std::vector<uint32_t>& bounds = index.Incidence.Bounds[k];
    offsets.reserve(body.Lists[k].size() + 1);
    offsets.push_back(0);
    for (const TElement* e : body.Lists[k]) {
      for (const TElement* b : e->Bounds) {
        // A number that does not lead back to the entry marks an element of
        // another list (or of none); its Number may then be anything.
        if (b == nullptr) return false;
        // Number - 1 passes through uint32_t, so a Number of 0 or below becomes a huge index that
        // fails the range test instead of a negative one.
        const auto i = static_cast<std::size_t>(static_cast<uint32_t>(b->Number - 1));
        if (i >= below.size() || below[i] != b) return false;
        bounds.push_back(static_cast<uint32_t>(i));
      }
      if (bounds.size() >= std::numeric_limits<uint32_t>::max()) return false;
      offsets.push_back(static_cast<uint32_t>(bounds.size()));
    }
  }
  return true;
}
