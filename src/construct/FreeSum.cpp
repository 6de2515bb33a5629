#include "construct/FreeSum.h"

#include "construct/CombineMessages.h"
#include "construct/ConvexBody.h"
#include "construct/JoinCells.h"
#include "model/Errors.h"

namespace {

// The proper faces of two bodies: everything below each body's own element.
TJoinLayout ProperFaces(int p, int q) {
  TJoinLayout layout;
  layout.ATop = p - 1;
  layout.BTop = q - 1;
  return layout;
}

// The analysis of one of the two bodies, its refusal or failed check naming which.
TConvexBody Analyse(const TObj& body, TMessage (*which)(TMessage)) {
  try {
    return AnalyseConvexBody(body);
  } catch (const TRefusedError& e) {
    throw TRefusedError(which(e.Message()));
  } catch (const TEnsureError& e) {
    throw TEnsureError(which(e.Message()));
  }
}

}  // namespace

TCounts FreeSumCounts(const TCounts& a, const TCounts& b) {
  TCounts r = JoinedCounts(a, b, ProperFaces(a.Dim, b.Dim));
  if (r.Dim >= 0 && r.Dim <= MaxDim) r.N[r.Dim] = 1;
  return r;
}

std::unique_ptr<TObj> MakeFreeSum(const TObj& a, const TObj& b) {
  const int p = a.GetDim();
  const int q = b.GetDim();
  if (p + q > MaxDim) throw TRefusedError(Msg::CombinedDimensionAbove(TMessageId::SubjectFreeSum, p, q, p + q, MaxDim));
  const TConvexBody first = Analyse(a, Msg::FreeSumFirstBody);
  const TConvexBody second = Analyse(b, Msg::FreeSumSecondBody);
  const TCounts counts = FreeSumCounts(CountsOf(a), CountsOf(b));
  EnsureFits(counts, TMessageId::SubjectFreeSum);

  const int n = p + q;
  if (n == 0) {
    auto point = std::make_unique<TObj>();
    point->SetDim(0);
    point->Lists[0].Append(NewVertex(0));
    return point;
  }
  std::unique_ptr<TObj> sum = JoinCells(first.Index, second.Index, ProperFaces(p, q));
  // The body's own element, bounded by every facet (the joins of a facet of
  // a with one of b).
  TElement* top = NewCell(n);
  sum->Lists[n].Append(top);
  const TElementList& facets = sum->Lists[n - 1];
  top->Bounds.assign(facets.begin(), facets.end());
  return sum;
}
