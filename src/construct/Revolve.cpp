#include "construct/Revolve.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "construct/Budget.h"
#include "construct/ConstructMessages.h"
#include "construct/SideCells.h"
#include "model/Errors.h"
#include "model/Marks.h"
#include "model/ModelMessages.h"

namespace {

// Sets MarkAbsorbed on an element and on its whole boundary closure. An
// element that already carries it was reached before, and its closure carries
// it as well (only this walk sets it, and boundaries go strictly down in dimension), so
// it is not walked again: the marks come out as a walk along every path
// would leave them, in time linear in the boundary references.
void Absorb(TElement* e) {
  e->Mark = MarkAbsorbed;
  for (TElement* b : e->Bounds)
    if (b != nullptr && b->Mark != MarkAbsorbed) Absorb(b);
}

void SpliceInto(TObj& body, TObj& ring, int top, const TCounts& final) {
  for (int i = 0; i <= top; ++i) {
    body.Lists[i].Splice(ring.Lists[i]);
    // The first splice into an empty list takes the ring's storage; from then
    // on the list holds room for the whole result and never grows again.
    body.Lists[i].Reserve(static_cast<std::size_t>(final.N[i]) + 1);
  }
}

}  // namespace

// Sweeps the body about the plane of `axis` and a new last axis: rings of
// copies, each turned by one step from the last, joined by side cells. Only
// the ring being swept and the next one are held apart from the body; whole
// lists move into the body by splicing.
void Revolve(TObj& body, int axis, double detail, double ratio) {
  const int d = body.GetDim();
  if (d >= MaxDim)
    throw TRefusedError(Msg::CannotRaiseAboveMaxDim(MaxDim));
  if (axis < 0 || axis >= d)
    throw TRefusedError(Msg::RevolveAxisOutside(axis, d - 1));
  const double product = detail * ratio;
  if (!std::isfinite(product))
    throw TRefusedError(TMessageId::RevolveNotFinite);
  if (product < 1) return;
  const double steps = RevolveSteps(detail, ratio);
  // The steps are counted in an int.
  constexpr double MostSteps = 2147483647.0;
  if (steps > MostSteps) throw TRefusedError(Msg::RevolveTooManySteps(MostSteps));
  const TCounts final = RevolvedCounts(CountsOf(body), detail, ratio);
  EnsureFits(final, TMessageId::SubjectRevolution);

  const int top = d + 1;  // The lists that rings and side cells fill.
  TMatrix step;
  step.Dim = d + 1;
  SetRotation(step, axis, d, 2 * std::numbers::pi / detail);

  body.AddCoordinate(0.0);
  auto ring = std::make_unique<TObj>();
  body.CopyTo(*ring);
  body.ClearLists();
  for (int i = 0; i <= top; ++i)
    for (TElement* e : ring->Lists[i]) e->Saved = e;

  const long long lastStep = static_cast<long long>(steps);
  for (long long k = 1; k <= lastStep; ++k) {
    if (ratio == 1 && k == lastStep) break;  // The last ring of a full turn would be the first.
    auto next = std::make_unique<TObj>();
    next->SetDim(ring->GetDim());
    for (int i = 0; i <= top; ++i) {
      TElementList& copies = next->Lists[i];
      // Room for the ring and the side cells that it will get.
      copies.Reserve(ring->Lists[i].size() + (i > 0 ? ring->Lists[i - 1].size() : 0));
      for (TElement* e : ring->Lists[i]) {
        TElement* c = CopyElement(*e);
        copies.Append(c);
        e->Twin = c;
        e->Mark = MarkToSweep;
      }
    }
    for (int i = 0; i <= top; ++i) RelinkBounds(next->Lists[i], ring->Lists[i]);
    next->Transform(step);
    BuildSideCells(*ring);
    SpliceInto(body, *ring, top, final);
    ring = std::move(next);
  }

  if (ratio < 1) {
    SpliceInto(body, *ring, top, final);
    return;
  }

  // Close the turn: the last ring is joined back to the first, already in the body.
  for (int i = 0; i <= top; ++i)
    for (TElement* e : ring->Lists[i]) {
      e->Twin = e->Saved;
      e->Mark = MarkToSweep;
    }
  BuildSideCells(*ring);
  SpliceInto(body, *ring, top, final);

  // Caps: the outer side cells bound nothing; of each dimension they form a
  // closed shell, which one new cell fills. Its closure is absorbed so
  // that the smaller shells inside it do not get caps of their own.
  for (int i = d; i >= 1; --i) {
    std::size_t count = 0;
    for (const TElement* e : body.Lists[i])
      if (e->Mark == MarkOuterSide) ++count;
    if (count == 0) continue;
    TElement* q = NewCell(i + 1);
    q->Bounds.reserve(count);
    for (TElement* e : body.Lists[i])
      if (e->Mark == MarkOuterSide) {
        q->Bounds.push_back(e);
        Absorb(e);
      }
    body.Lists[i + 1].Append(q);
  }
}
