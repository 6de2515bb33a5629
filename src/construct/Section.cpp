#include "construct/Section.h"

#include <string>

#include "model/Errors.h"
#include "model/Marks.h"

namespace {

bool IsVertex(const TElement* e) { return e != nullptr && e->Dim == 0 && e->Coords != nullptr; }

// A copy of vertex v reduced to the first k coordinates.
TElement* ReducedCopy(const TElement& v, int k) {
  TElement* copy = CopyElement(v);
  copy->Coords->Count = k;
  return copy;
}

// The section of an element of dimension 2 or more, made from the sections of
// its boundary elements (their Twin): the pieces of the highest dimension m
// present bound a new element of dimension m + 1 when there are at least m + 2
// of them. Pieces of lower dimension are ignored.
TElement* SectionCell(TObj& section, const TElement& e) {
  int m = -1;
  int j = 0;
  for (const TElement* b : e.Bounds) {
    if (b == nullptr || b->Twin == nullptr) continue;
    const int dim = b->Twin->Dim;
    if (dim > m) {
      m = dim;
      j = 1;
    } else if (dim == m) {
      ++j;
    }
  }
  // An element lying in the hyperplane keeps its dimension, which the section
  // cannot hold when the element is as high as the cut body (a flat cell, all
  // of it in the hyperplane): such a piece is dropped, or it would lie in a
  // list above the section's dimension, which no operation expects to hold
  // anything and which Simplify does not look at. (The same holds for a piece
  // above MaxDim - 1, which only a body whose boundary lists point into the
  // wrong lists can give.)
  if (m < 0 || j < m + 2 || m + 1 > section.GetDim()) return nullptr;
  TElement* c = NewCell(m + 1);
  c->Bounds.reserve(static_cast<std::size_t>(j));
  for (const TElement* b : e.Bounds)
    if (b != nullptr && b->Twin != nullptr && b->Twin->Dim == m) c->Bounds.push_back(b->Twin);
  section.Lists[m + 1].Append(c);
  return c;
}

// Cuts body (dimension 1 .. MaxDim) into a new body one dimension lower. Every
// element is cut once, from the Twins of its boundary, so the work is linear in
// the number of elements and boundary references.
std::unique_ptr<TObj> Cut(const TObj& body) {
  const int n = body.GetDim();
  auto section = std::make_unique<TObj>();
  section->SetDim(n - 1);
  // A Twin left by an earlier operation may point at a freed element; clearing
  // them all first means that only this cut's results are ever read, even for a
  // boundary entry that points into the wrong list.
  for (const TElementList& list : body.Lists)
    for (TElement* e : list)
      if (e != nullptr) e->Twin = nullptr;
  for (TElement* e : body.Lists[1])
    if (e != nullptr) e->Twin = SectionEdge(*section, *e, body.Position);
  for (int i = 2; i <= n; ++i)
    for (TElement* e : body.Lists[i])
      if (e != nullptr) e->Twin = SectionCell(*section, *e);
  return section;
}

void RefuseDimension(int dim) {
  if (dim < 1 || dim > MaxDim)
    throw TRefusedError("A body of dimension " + std::to_string(dim) +
                        " cannot be cut: only bodies of dimension 1 to " + std::to_string(MaxDim) +
                        " have a section.");
}

}  // namespace

TElement* SectionEdge(TObj& section, const TElement& edge, const double position[MaxDim]) {
  const int k = section.GetDim();
  if (k < 0 || k >= MaxDim) return nullptr;
  if (edge.Bounds.size() < 2) return nullptr;
  const TElement* p = edge.Bounds[0];
  const TElement* q = edge.Bounds[1];
  if (!IsVertex(p) || !IsVertex(q)) return nullptr;

  double fp = position[k] + p->Coords->X[k];
  double fq = position[k] + q->Coords->X[k];

  if (fp == 0 && fq == 0) {
    TElement* pc = ReducedCopy(*p, k);
    TElement* qc = ReducedCopy(*q, k);
    TElement* s = NewCell(1);
    s->Bounds = {pc, qc};
    pc->Mark = MarkInHyperplane;
    qc->Mark = MarkInHyperplane;
    section.Lists[0].Append(pc);
    section.Lists[0].Append(qc);
    section.Lists[1].Append(s);
    return s;
  }

  if ((fp < 0 && fq > 0) || (fp > 0 && fq < 0)) {
    TElement* v = NewVertex(k);
    v->Color = p->Color;
    // Interpolate from the end below the hyperplane, whichever end comes first.
    if (fp > 0) {
      std::swap(p, q);
      std::swap(fp, fq);
    }
    const double t = -fp / (fq - fp);
    for (int i = 0; i < k; ++i)
      v->Coords->X[i] = (q->Coords->X[i] - p->Coords->X[i]) * t + p->Coords->X[i];
    section.Lists[0].Append(v);
    return v;
  }

  return nullptr;
}

std::unique_ptr<TObj> Section(std::unique_ptr<TObj>&& body) {
  if (!body) throw TRefusedError("There is no body to cut.");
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
    throw TRefusedError("A section cannot have dimension " + std::to_string(dimension) +
                        ": the lowest is 0.");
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
