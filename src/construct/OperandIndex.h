#pragma once

#include <cstdint>
#include <span>

#include "model/FlatBody.h"

// The index form of a body that a product, join, free sum or dual reads
// without changing it (model/FlatBody.h): its vertices in list order, its
// counts and its incidences. A body of 0 dimensions gives its vertices alone.
// Sets every element's Number to its place in its list + 1, as saving does.
//
// Throws, before anything is built from the body: TEnsureError with the first
// fault the body's check finds; TRefusedError (OperandBoundOutside) when an
// element is bounded by one that is not in the list below it.
TBodyIndex IndexOperand(const TObj& body);

// The boundary of element e of dimension k of an index, as places in the list
// of dimension k - 1; empty for a vertex (k = 0).
inline std::span<const uint32_t> BoundsOf(const TBodyIndex& index, int k, std::size_t e) {
  if (k == 0) return {};
  const std::vector<uint32_t>& offsets = index.Incidence.Offsets[k];
  return {index.Incidence.Bounds[k].data() + offsets[e], index.Incidence.Bounds[k].data() + offsets[e + 1]};
}
