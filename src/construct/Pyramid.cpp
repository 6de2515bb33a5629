#include "construct/Pyramid.h"

#include <memory>
#include <string>

#include "construct/Budget.h"
#include "model/Errors.h"
#include "model/Marks.h"
#include "model/ModelMessages.h"

// Joins every element to the apex. The cone of an element is bounded by the
// element and the cones of its boundary elements; dimensions are taken in
// increasing order so that those cones exist when they are needed. The apex
// and the cones carry MarkInnerSide, so none of them is coned in turn.
void ConeTo(TObj& body, TElement* apex) {
  const int n = body.GetDim();
  for (int i = 0; i <= n && i <= MaxDim; ++i)
    for (TElement* e : body.Lists[i]) e->Mark = MarkToSweep;
  body.Lists[0].Append(apex);
  apex->Mark = MarkInnerSide;

  TElementList& vertices = body.Lists[0];
  if (n >= 1) {
    body.Lists[1].Reserve(body.Lists[1].size() + vertices.size());
    for (TElement* v : vertices) {
      if (v->Mark != MarkToSweep) continue;
      TElement* s = NewCell(1);
      s->Mark = MarkInnerSide;
      s->Bounds.reserve(2);
      s->Bounds.push_back(v);
      s->Bounds.push_back(apex);
      body.Lists[1].Append(s);
      v->Twin = s;
    }
  }
  for (int i = 1; i <= n - 1; ++i) {
    TElementList& list = body.Lists[i];
    TElementList& above = body.Lists[i + 1];
    const std::size_t count = list.size();
    above.Reserve(above.size() + count);
    for (std::size_t index = 0; index < count; ++index) {
      TElement* e = list[index];
      if (e->Mark != MarkToSweep) continue;
      TElement* s = NewCell(i + 1);
      s->Mark = MarkInnerSide;
      s->Bounds.reserve(e->Bounds.size() + 1);
      s->Bounds.push_back(e);
      for (TElement* b : e->Bounds) s->Bounds.push_back(b ? b->Twin : nullptr);
      above.Append(s);
      e->Twin = s;
    }
  }
}

void MakePyramid(TObj& body, double h) {
  const int d = body.GetDim();
  if (d >= MaxDim)
    throw TRefusedError(Msg::CannotRaiseAboveMaxDim(MaxDim));
  if (body.Lists[0].empty())
    throw TRefusedError(TMessageId::PyramidWithoutVertices);
  EnsureFits(PyramidCounts(CountsOf(body)), TMessageId::SubjectPyramid);

  body.AddCoordinate(0.0);
  std::unique_ptr<TElement> apex = body.Centroid();
  apex->Coords->X[d] = h;
  ConeTo(body, apex.release());
}
