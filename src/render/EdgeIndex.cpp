#include "render/EdgeIndex.h"

#include <algorithm>
#include <limits>

#include "model/Body.h"

bool TEdgeIndex::SameOutline(const TObj& body) const {
  return body.GetDim() == Dim && body.Lists[0].size() == VertexTotal && body.Lists[1].size() == EdgeTotal &&
         (EdgeTotal == 0 || body.Lists[1][0] == FirstEdge);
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
        break;
    }
  }
  // A structure met for the first time may be drawn only once (a body that
  // each redraw replaces): it is indexed when it is met again.
  Forget();
  Dim = d;
  VertexTotal = body.Lists[0].size();
  EdgeTotal = body.Lists[1].size();
  FirstEdge = body.Lists[1][0];
  State = TState::Seen;
  return false;
}

bool TEdgeIndex::Index(const TObj& body) {
  const TElementList& vertices = body.Lists[0];
  if (vertices.size() >= NoEnd || vertices.size() >= static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
    return false;
  Vertices.assign(vertices.begin(), vertices.end());
  for (std::size_t i = 0; i < vertices.size(); ++i)
    if (vertices[i]) vertices[i]->Number = static_cast<int32_t>(i + 1);
  const TElementList& edges = body.Lists[1];
  Ends.resize(2 * edges.size());
  Colours.resize(edges.size());
  Uniform = true;
  bool first = true;
  for (std::size_t e = 0; e < edges.size(); ++e) {
    const TElement* edge = edges[e];
    Ends[2 * e] = Ends[2 * e + 1] = NoEnd;
    if (!edge || !edge->HasBounds || edge->Bounds.size() < 2 || !edge->Bounds[0] || !edge->Bounds[1]) continue;
    for (int end = 0; end < 2; ++end) {
      const TElement* v = edge->Bounds[end];
      // A number that does not lead back to the end marks a vertex outside
      // the list, which the drawing converts on its own: not indexed.
      const auto i = static_cast<std::size_t>(static_cast<uint32_t>(v->Number - 1));
      if (i >= vertices.size() || vertices[i] != v) return false;
    }
    Ends[2 * e] = static_cast<uint32_t>(edge->Bounds[0]->Number - 1);
    Ends[2 * e + 1] = static_cast<uint32_t>(edge->Bounds[1]->Number - 1);
    Colours[e] = edge->Color;
    const bool same = Colours[e][0] == UniformColour[0] && Colours[e][1] == UniformColour[1] &&
                      Colours[e][2] == UniformColour[2];
    if (first) {
      UniformColour = Colours[e];
      first = false;
    } else if (!same) {
      Uniform = false;
    }
  }
  // One colour needs no colour per edge.
  if (Uniform) std::vector<std::array<uint8_t, 4>>().swap(Colours);
  return true;
}

void TEdgeIndex::Forget() {
  State = TState::Empty;
  Dim = -1;
  VertexTotal = 0;
  EdgeTotal = 0;
  FirstEdge = nullptr;
  Vertices.clear();
  Ends.clear();
  Colours.clear();
  Uniform = true;
  UniformColour = {};
}

std::size_t TEdgeIndex::BytesHeld() const {
  return Vertices.capacity() * sizeof(TElement*) + Ends.capacity() * sizeof(uint32_t) +
         Colours.capacity() * sizeof(Colours[0]);
}
