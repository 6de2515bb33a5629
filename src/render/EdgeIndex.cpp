#include "render/EdgeIndex.h"

#include <algorithm>
#include <limits>

#include "model/Body.h"
#include "model/FlatBody.h"

namespace {

template <class T>
void Release(std::vector<T>& v) {
  std::vector<T>().swap(v);
}

}  // namespace

bool TEdgeIndex::SameOutline(const TObj& body) const {
  return body.GetDim() == Dim && body.Lists[0].size() == VertexTotal && body.Lists[1].size() == EdgeTotal &&
         (EdgeTotal == 0 || body.Lists[1][0] == FirstEdge);
}

void TEdgeIndex::Outline(const TObj& body) {
  Dim = body.GetDim();
  VertexTotal = body.Lists[0].size();
  EdgeTotal = body.Lists[1].size();
  FirstEdge = EdgeTotal > 0 ? body.Lists[1][0] : nullptr;
}

bool TEdgeIndex::Prepare(const TObj& body) {
  const int d = body.GetDim();
  if (d < 1 || d > MaxDim || body.Lists[1].size() < IndexFrom) {
    // Not worth an index; what was made is dropped.
    if (State != TState::Empty) Forget();
    return false;
  }
  if (SameOutline(body)) {
    switch (State) {
      case TState::Indexed:
        if (std::equal(Vertices.begin(), Vertices.end(), body.Lists[0].begin())) return true;
        break;
      case TState::Refused:
        return false;
      case TState::Seen:
        // Met again: worth indexing.
        State = Index(body) ? TState::Indexed : TState::Refused;
        return State == TState::Indexed;
      case TState::Empty:
      case TState::Borrowed:
        break;
    }
  }
  // A structure met for the first time may be drawn only once (a body that
  // each redraw replaces): it is indexed when it is met again.
  Forget();
  Outline(body);
  State = TState::Seen;
  return false;
}

bool TEdgeIndex::Borrow(const TObj& body, const TBodyIndex& index, uint64_t generation) {
  if (State == TState::Borrowed && Lent == &index && LentGeneration == generation && SameOutline(body)) return true;
  Forget();
  if (body.Lists[1].size() < IndexFrom || !index.Matches(body) || index.Incidence.Count(1) != body.Lists[1].size())
    return false;
  Outline(body);
  if (!TakeColours(body)) {
    Forget();
    return false;
  }
  Lent = &index;
  LentGeneration = generation;
  OffsetData = index.Incidence.Offsets[1].data();
  BoundData = index.Incidence.Bounds[1].data();
  State = TState::Borrowed;
  return true;
}

bool TEdgeIndex::TakeColours(const TObj& body) {
  const TElementList& edges = body.Lists[1];
  Colours.resize(edges.size());
  Uniform = true;
  bool first = true;
  for (std::size_t e = 0; e < edges.size(); ++e) {
    const TElement* edge = edges[e];
    if (!edge) return false;
    // The drawing passes over an edge without a boundary list whatever the
    // list holds; an index that gave it ends would draw it.
    if (!edge->HasBounds && !edge->Bounds.empty()) return false;
    Colours[e] = edge->Color;
    if (!edge->HasBounds || edge->Bounds.size() < 2) continue;
    if (first) {
      UniformColour = edge->Color;
      first = false;
    } else if (edge->Color[0] != UniformColour[0] || edge->Color[1] != UniformColour[1] ||
               edge->Color[2] != UniformColour[2]) {
      Uniform = false;
    }
  }
  // One colour needs no colour per edge.
  if (Uniform) Release(Colours);
  return true;
}

bool TEdgeIndex::Index(const TObj& body) {
  const TElementList& vertices = body.Lists[0];
  if (vertices.size() >= std::numeric_limits<uint32_t>::max() ||
      vertices.size() >= static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
    return false;
  Vertices.assign(vertices.begin(), vertices.end());
  for (std::size_t i = 0; i < vertices.size(); ++i)
    if (vertices[i]) vertices[i]->Number = static_cast<int32_t>(i + 1);
  const TElementList& edges = body.Lists[1];
  OwnOffsets.resize(edges.size() + 1);
  OwnBounds.clear();
  OwnBounds.reserve(2 * edges.size());
  OwnOffsets[0] = 0;
  for (std::size_t e = 0; e < edges.size(); ++e) {
    const TElement* edge = edges[e];
    if (edge && edge->HasBounds && edge->Bounds.size() >= 2 && edge->Bounds[0] && edge->Bounds[1]) {
      for (int end = 0; end < 2; ++end) {
        const TElement* v = edge->Bounds[end];
        // A number that does not lead back to the end marks a vertex outside
        // the list, which the drawing converts on its own: not indexed.
        const auto i = static_cast<std::size_t>(static_cast<uint32_t>(v->Number - 1));
        if (i >= vertices.size() || vertices[i] != v) return false;
        OwnBounds.push_back(static_cast<uint32_t>(i));
      }
    }
    OwnOffsets[e + 1] = static_cast<uint32_t>(OwnBounds.size());
  }
  if (!TakeColours(body)) return false;
  OffsetData = OwnOffsets.data();
  BoundData = OwnBounds.data();
  return true;
}

void TEdgeIndex::Forget() {
  State = TState::Empty;
  Dim = -1;
  VertexTotal = 0;
  EdgeTotal = 0;
  FirstEdge = nullptr;
  Release(Vertices);
  Release(OwnOffsets);
  Release(OwnBounds);
  Release(Colours);
  OffsetData = nullptr;
  BoundData = nullptr;
  Lent = nullptr;
  LentGeneration = 0;
  Uniform = true;
  UniformColour = {};
}

std::size_t TEdgeIndex::BytesHeld() const {
  return Vertices.capacity() * sizeof(TElement*) + (OwnOffsets.capacity() + OwnBounds.capacity()) * sizeof(uint32_t) +
         Colours.capacity() * sizeof(Colours[0]);
}
