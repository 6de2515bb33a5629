#include "construct/OperandIndex.h"

#include "construct/CombineMessages.h"
#include "model/Errors.h"

TBodyIndex IndexOperand(const TObj& body) {
  body.Check();
  TBodyIndex index;
  const int d = body.GetDim();
  if (d == 0) {
    // IndexBody knows no body without incidences; the vertices are all there is.
    index.Dim = 0;
    index.Vertices.assign(body.Lists[0].begin(), body.Lists[0].end());
    index.Counts[0] = body.Lists[0].size();
    for (std::size_t i = 0; i < body.Lists[0].size(); ++i) body.Lists[0][i]->Number = static_cast<int32_t>(i + 1);
    return index;
  }
  if (IndexBody(body, index)) return index;
  // The check passed, so what IndexBody could not place is a boundary entry
  // outside the list below; name the first element that has one.
  for (int k = 1; k <= d; ++k) {
    const TElementList& below = body.Lists[k - 1];
    for (std::size_t i = 0; i < body.Lists[k].size(); ++i)
      for (const TElement* b : body.Lists[k][i]->Bounds) {
        const auto at = static_cast<std::size_t>(static_cast<uint32_t>(b->Number - 1));
        if (at >= below.size() || below[at] != b) throw TRefusedError(Msg::OperandBoundOutside(i + 1, k));
      }
  }
  // Lists too long for 32-bit indices.
  throw TRefusedError(Msg::OperandBoundOutside(1, d));
}
