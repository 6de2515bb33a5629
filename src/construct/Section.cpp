#include "construct/Section.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "construct/ConstructMessages.h"
#include "construct/SectionRule.h"
#include "model/Errors.h"
#include "model/Marks.h"

namespace {

using namespace section_rule;

bool IsVertex(const TElement* e) { return e != nullptr && e->Dim == 0 && e->Coords != nullptr; }
bool Crosses(const TElement* e) { return section_rule::Crosses(e->Mark); }
bool LiesIn(const TElement* e) { return section_rule::LiesIn(e->Mark); }

// 1e-9 times the largest of 1 and the absolute values of the finite vertex
// coordinates and of the Position on the body's axes.
double Tolerance(const TObj& body) {
  double s = 1;
  for (const TElement* v : body.Lists[0])
    if (IsVertex(v))
      for (int i = 0; i < std::min<int>(v->Coords->Count, MaxDim); ++i) Widen(s, v->Coords->X[i]);
  for (int i = 0; i < body.GetDim(); ++i) Widen(s, body.Position[i]);
  return RelativeTolerance * s;
}

// One cut of a body (dimension 1 .. MaxDim) into a new body one dimension
// lower. Every element is cut once, lowest dimension first, from the Twins and
// Marks of its boundary, so the work is linear in the number of elements and
// boundary references; only a crossing cell with a vertex on the hyperplane
// looks one level further down, at its boundary elements' boundaries.
class TCutter {
public:
  explicit TCutter(const TObj& body) : Body(body), K(body.GetDim() - 1) {
    Result = std::make_unique<TObj>();
    Result->SetDim(K);
  }

  std::unique_ptr<TObj> Cut() {
    // A Twin or Mark left by an earlier operation may point at a freed element
    // or say anything; resetting them all first means that only this cut's
    // results are ever read, even for a boundary entry that points into the
    // wrong list.
    for (const TElementList& list : Body.Lists)
      for (TElement* e : list)
        if (e != nullptr) {
          e->Twin = nullptr;
          e->Mark = SomeOff;
        }
    MarkVertices();
    for (TElement* e : Body.Lists[1])
      if (e != nullptr) e->Twin = CutEdge(*e);
    for (int i = 2; i <= Body.GetDim(); ++i)
      for (TElement* e : Body.Lists[i])
        if (e != nullptr) e->Twin = CutCell(*e, i);
    return std::move(Result);
  }

private:
  // The vertices on the hyperplane are copied first, in list order, before
  // any crossing vertex: so the section's vertex list is the same whichever
  // edges reach them, and a body with no vertex on the hyperplane gives the
  // vertex list that crossing edges alone give.
  void MarkVertices() {
    const double tolerance = Tolerance(Body);
    const double shift = Body.Position[K];
    for (TElement* v : Body.Lists[0]) {
      if (!IsVertex(v)) continue;
      v->Mark = VertexMark(shift + v->Coords->X[K], tolerance);
      if (v->Mark == SomeOn) {
        std::unique_ptr<TElement> copy(CopyElement(*v));
        copy->Coords->Count = K;
        copy->Mark = MarkInHyperplane;
        v->Twin = Keep(std::move(copy));
      }
    }
  }

  TElement* CutEdge(TElement& edge) {
    if (edge.Bounds.size() < 2) return nullptr;
    const TElement* p = edge.Bounds[0];
    const TElement* q = edge.Bounds[1];
    if (!IsVertex(p) || !IsVertex(q)) return nullptr;
    edge.Mark = p->Mark | q->Mark;
    if (LiesIn(&edge)) {
      if (p->Twin == nullptr || q->Twin == nullptr || K < 1) return nullptr;
      std::unique_ptr<TElement> s(NewCell(1));
      s->Bounds = {p->Twin, q->Twin};
      return Keep(std::move(s));
    }
    if (!Crosses(&edge)) return nullptr;
    std::unique_ptr<TElement> v(NewVertex(K));
    v->Color = p->Color;
    CrossingPoint(p->Coords->X, q->Coords->X, Body.Position[K] + p->Coords->X[K], Body.Position[K] + q->Coords->X[K],
                  K, v->Coords->X);
    return Keep(std::move(v));
  }

  // An element of list i >= 2.
  TElement* CutCell(TElement& e, int i) {
    uint8_t mark = e.Bounds.empty() ? SomeOff : 0;
    for (const TElement* b : e.Bounds) mark |= b != nullptr ? b->Mark : SomeOff;
    e.Mark = mark;
    if (LiesIn(&e)) return CopyCell(e, i);
    if (!Crosses(&e)) return nullptr;

    Pieces.clear();
    for (TElement* b : e.Bounds)
      if (b != nullptr && b->Twin != nullptr && Crosses(b)) Pieces.push_back(b->Twin);
    if (mark & SomeOn) AddPiecesInThePlane(e);

    // The pieces of the highest dimension m present bound the section, of
    // dimension m + 1, when there are at least m + 2 of them. (In a
    // consistent body every piece has dimension i - 2.)
    int m = -1;
    int j = 0;
    for (const TElement* p : Pieces) {
      if (p->Dim > m) {
        m = p->Dim;
        j = 1;
      } else if (p->Dim == m) {
        ++j;
      }
    }
    // A piece above the section's dimension has no list to go into, or it
    // would lie in a list that no operation expects to hold anything (Simplify
    // does not look there). Only a body whose boundary lists point into the
    // wrong lists gives one.
    if (m < 0 || j < m + 2 || m + 1 > K) return nullptr;
    std::unique_ptr<TElement> c(NewCell(m + 1));
    c->Bounds.reserve(static_cast<std::size_t>(j));
    for (TElement* p : Pieces)
      if (p->Dim == m) c->Bounds.push_back(p);
    return Keep(std::move(c));
  }

  // The copies of the elements lying in the hyperplane among the boundary
  // elements of e's boundary elements, each once, in the order first met.
  // Each is flagged through its Side while e is cut (new elements start
  // with none), and the flags are taken off again before the next element.
  void AddPiecesInThePlane(const TElement& e) {
    const std::size_t first = Pieces.size();
    for (const TElement* b : e.Bounds) {
      if (b == nullptr || !(b->Mark & SomeOn)) continue;
      for (const TElement* g : b->Bounds) {
        if (g == nullptr || g->Twin == nullptr || !LiesIn(g) || g->Twin->Side != nullptr) continue;
        g->Twin->Side = g->Twin;
        Pieces.push_back(g->Twin);
      }
    }
    for (std::size_t p = first; p < Pieces.size(); ++p) Pieces[p]->Side = nullptr;
  }

  // An element of list i lying in the hyperplane keeps its dimension, which
  // the section cannot hold when the element is as high as the cut body (a
  // flat cell, all of it in the hyperplane): such a copy is dropped.
  TElement* CopyCell(const TElement& e, int i) {
    if (i > K) return nullptr;
    std::unique_ptr<TElement> c(NewCell(i));
    c->Bounds.reserve(e.Bounds.size());
    for (const TElement* b : e.Bounds)
      if (b->Twin != nullptr && b->Twin->Dim == i - 1) c->Bounds.push_back(b->Twin);
    return Keep(std::move(c));
  }

  // Appends a new element to the section's list of its dimension (0 .. K).
  // Should appending run out of memory, the element is freed with the holder.
  TElement* Keep(std::unique_ptr<TElement> e) {
    Result->Lists[e->Dim].Append(e.get());
    return e.release();
  }

  const TObj& Body;
  const int K;  // The cut axis, and the section's dimension.
  std::unique_ptr<TObj> Result;
  std::vector<TElement*> Pieces;  // Of the cell being cut; kept to spare an allocation per cell.
};

std::unique_ptr<TObj> Cut(const TObj& body) { return TCutter(body).Cut(); }

void RefuseDimension(int dim) {
  if (dim < 1 || dim > MaxDim)
    throw TRefusedError(Msg::SectionOfBodyDimension(dim, MaxDim));
}

}  // namespace

std::unique_ptr<TObj> Section(std::unique_ptr<TObj>&& body) {
  if (!body) throw TRefusedError(TMessageId::NoBodyToCut);
  RefuseDimension(body->GetDim());
  auto section = Cut(*body);
  body.reset();
  return section;
}

// Cutting a copy of this body gives exactly what cutting this body gives: the
// copy has the same elements in the same order, the same coordinates, colours
// and Saved links, and the same Position. So the first cut reads this body
// directly, which spares a full copy on every frame of a drag; only a body
// that is not cut at all is copied.
void SectionInto(TObj& body, std::unique_ptr<TObj>& target, int dimension) {
  if (dimension < 0)
    throw TRefusedError(Msg::SectionDimensionNegative(dimension));
  if (dimension >= body.GetDim()) {
    // A fresh body, so that nothing of the target's old contents survives in
    // its lists above the new dimension.
    auto copy = std::make_unique<TObj>();
    body.CopyTo(*copy);
    target = std::move(copy);
    return;
  }
  RefuseDimension(body.GetDim());
  // The old section is freed before the new one is cut, so that the cut takes
  // the records just freed, still in the cache, instead of records freed a
  // whole frame ago. (Not when the target holds this body itself.)
  if (target.get() != &body) target.reset();
  std::unique_ptr<TObj> section;
  try {
    section = Cut(body);
    while (dimension < section->GetDim()) section = Section(std::move(section));
  } catch (...) {
    // Out of memory: the target must still hold a body.
    if (!target) target = std::make_unique<TObj>();
    throw;
  }
  // When target held this body, this assignment frees it: nothing may follow.
  target = std::move(section);
}
