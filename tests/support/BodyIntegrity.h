#pragma once

// Integrity of a body beyond its own check, for the tests that drive random
// operations or sessions: the check says whether the body is consistent, and
// StrayReference finds a boundary entry that points outside the body (the
// check does not look for one; after an operation such an entry points at
// freed memory).

#include <string>
#include <unordered_set>

#include "model/Body.h"
#include "model/Errors.h"

namespace body_integrity {

inline bool Consistent(const TObj& body) {
  try {
    body.Check();
    return true;
  } catch (const TEnsureError&) {
    return false;
  }
}

// The first boundary entry that is not an element of the list below its
// element ("" when there is none). The check does not look for such an entry,
// but one left behind by an operation points at freed memory.
inline std::string StrayReference(const TObj& body) {
  for (int k = 1; k <= body.GetDim() && k <= MaxDim; ++k) {
    std::unordered_set<const TElement*> below(body.Lists[k - 1].begin(), body.Lists[k - 1].end());
    for (std::size_t i = 0; i < body.Lists[k].size(); ++i) {
      const TElement* e = body.Lists[k][i];
      if (!e) continue;
      for (const TElement* b : e->Bounds)
        if (b && !below.count(b))
          return "element " + std::to_string(i + 1) + " of dimension " + std::to_string(k) +
                 " refers to an element outside the list below";
    }
  }
  return "";
}

}  // namespace body_integrity
