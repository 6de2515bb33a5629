#include "construct/Extrude.h"

#include <memory>
#include <string>

#include "construct/Budget.h"
#include "construct/SideCells.h"
#include "model/Errors.h"
#include "model/Marks.h"
#include "model/ModelMessages.h"

void BuildSideCells(TObj& body) {
  const int n = body.GetDim();
  if (n >= MaxDim)
    for (const TElement* e : body.Lists[MaxDim])
      if (e->Mark == MarkToSweep) throw TRefusedError(Msg::CannotRaiseAboveMaxDim(MaxDim));

  // Side edges: every vertex, whatever its mark, is joined to its partner.
  TElementList& vertices = body.Lists[0];
  TElementList& edges = body.Lists[1];
  for (TElement* v : vertices) {
    TElement* s = NewCell(1);
    s->Bounds.reserve(2);
    s->Bounds.push_back(v);
    s->Bounds.push_back(v->Twin);
    v->Mark = MarkSwept;
    v->Twin->Mark = MarkSwept;
    s->Mark = MarkOuterSide;
    edges.Append(s);
    v->Side = s;
  }

  // Side cells, lowest dimension first, so that every boundary element of a
  // consistent body has its side before the element that it bounds. The side
  // cells appended to a list during the pass below it carry MarkOuterSide or
  // MarkInnerSide, never MarkToSweep, so the marks alone keep them from being
  // swept.
  for (int i = 1; i <= n && i < MaxDim; ++i) {
    TElementList& list = body.Lists[i];
    TElementList& above = body.Lists[i + 1];
    const std::size_t count = list.size();
    for (std::size_t index = 0; index < count; ++index) {
      TElement* e = list[index];
      if (e->Mark != MarkToSweep) continue;
      std::unique_ptr<TElement> s(NewCell(i + 1));
      s->Bounds.reserve(e->Bounds.size() + 2);
      s->Bounds.push_back(e);
      s->Bounds.push_back(e->Twin);
      for (TElement* b : e->Bounds) {
        Ensure(b != nullptr && b->Mark == MarkSwept, TMessageId::UnboundHyperedge);
        b->Side->Mark = MarkInnerSide;
        s->Bounds.push_back(b->Side);
      }
      s->Mark = MarkOuterSide;
      e->Mark = MarkSwept;
      e->Side = s.get();
      above.Append(s.release());
    }
  }
}

void BuildSides(TObj& body) {
  if (body.GetDim() >= MaxDim) throw TRefusedError(Msg::CannotRaiseAboveMaxDim(MaxDim));
  const int n = body.GetDim();
  BuildSideCells(body);
  body.SetDim(n + 1);
}

// The prism: the body is copied into a scratch body, the two are pushed apart
// on a new last axis, the scratch body gets the side cells, and its lists are
// spliced behind the body's, so that each list reads: own elements, copies,
// side cells.
void Extrude(TObj& body, double h) {
  const int d = body.GetDim();
  if (d >= MaxDim) throw TRefusedError(Msg::CannotRaiseAboveMaxDim(MaxDim));
  EnsureFits(ExtrudedCounts(CountsOf(body)), TMessageId::SubjectPrism);

  const double a = h / 2;
  auto scratch = std::make_unique<TObj>();
  scratch->SetDim(d);
  body.SetDim(d + 1);
  for (int i = 0; i <= d; ++i) {
    TElementList& copies = scratch->Lists[i];
    copies.Reserve(body.Lists[i].size() + (i > 0 ? body.Lists[i - 1].size() : 0));
    for (TElement* e : body.Lists[i]) {
      TElement* c = CopyElement(*e);
      if (e->Dim == 0 && e->Coords) {
        e->Coords->Count = d + 1;
        c->Coords->Count = d + 1;
        e->Coords->X[d] = a;
        c->Coords->X[d] = -a;
      }
      c->Twin = e;
      e->Twin = c;
      copies.Append(c);
      c->Mark = MarkToSweep;
    }
  }
  scratch->Lists[d + 1].Reserve(body.Lists[d].size());
  for (int i = 1; i <= d; ++i) RelinkBounds(scratch->Lists[i], body.Lists[i]);

  // On a failed Ensure the scratch body and everything in it are freed here;
  // the body keeps its raised dimension and the new coordinate.
  BuildSides(*scratch);

  for (int i = 0; i <= d + 1; ++i) {
    body.Lists[i].Reserve(body.Lists[i].size() + scratch->Lists[i].size());
    body.Lists[i].Splice(scratch->Lists[i]);
  }
}
