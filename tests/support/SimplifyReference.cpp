// Included by name alone so that the benchmark of Simplify can compile this
// file into itself to compare against it.
#include "SimplifyReference.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using TItems = std::vector<TElement*>;

// Pass 1: the first element of each group of equal ones stays; each later
// element equal to it is merged into it, its references in the list above are
// redirected, and it is freed.
void MergeDuplicates(TObj& body, int d) {
  for (int k = 0; k <= d; ++k) {
    TItems& items = body.Lists[k].Raw();
    for (std::size_t i = 0; i < items.size(); ++i) {
      TElement* e = items[i];
      if (!e) continue;
      // Erasing at j without advancing keeps the scan on the element that moved into that slot.
      // Only slots after i are erased, so e stays at i.
      for (std::size_t j = i + 1; j < items.size();) {
        TElement* m = items[j];
        if (!m || !ElementsEqual(*e, *m)) {
          ++j;
          continue;
        }
        // Only list k+1 is scanned for references, and the guard keeps that index within the lists
        // when k is MaxDim.
        if (k + 1 <= MaxDim)
          for (TElement* f : body.Lists[k + 1])
            if (f)
              for (TElement*& b : f->Bounds)
                if (b == m) b = e;
        FreeElement(m);
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(j));
      }
    }
  }
}

// Pass 2: every later repeat of a boundary entry goes; marks are cleared.
void DropRepeatedRefs(TObj& body, int d) {
  // Keeps the first occurrence of each entry. Example: bounds {a,b,a,c,b} become {a,b,c}.
  for (int k = 0; k <= d; ++k) {
    for (TElement* e : body.Lists[k]) {
      if (!e) continue;
      // Because every mark up to list d is cleared here, pass 3 sees Mark 6 only where it set it
      // itself.
      e->Mark = 0;
      if (k == 0) continue;
      TBounds& bounds = e->Bounds;
      for (std::size_t i = 0; i < bounds.size(); ++i)
        for (std::size_t j = i + 1; j < bounds.size();) {
          if (bounds[j] == bounds[i])
            bounds.erase(bounds.begin() + static_cast<std::ptrdiff_t>(j));
          else
            ++j;
        }
    }
  }
}

// Pass 3: drop references to marked elements, mark what is left too small,
// upward; then free every marked element.
void DropDegenerate(TObj& body, int d) {
  // Going upward means a cell marked here is seen when the next list is scanned, so one loss can
  // cascade. Example: an edge left with one vertex (fewer than Dim+1) is marked and then dropped
  // from each face listing it. Vertices are never marked, as k starts at 1.
  for (int k = 1; k <= d; ++k) {
    for (TElement* e : body.Lists[k]) {
      if (!e) continue;
      TBounds& bounds = e->Bounds;
      for (std::size_t j = 0; j < bounds.size();) {
        if (bounds[j] && bounds[j]->Mark == 6)
          bounds.erase(bounds.begin() + static_cast<std::ptrdiff_t>(j));
        else
          ++j;
      }
      // Comparing as signed long long keeps a Dim of -1 or less a plain number instead of wrapping
      // against the unsigned size.
      if (static_cast<long long>(bounds.size()) < static_cast<long long>(e->Dim) + 1) e->Mark = 6;
    }
  }
  // Freeing waits for a separate sweep, so the scan above never reads a freed element's Mark.
  for (int k = 0; k <= d; ++k) {
    TItems& items = body.Lists[k].Raw();
    for (std::size_t j = 0; j < items.size();) {
      if (items[j] && items[j]->Mark == 6) {
        FreeElement(items[j]);
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(j));
      } else {
        ++j;
      }
    }
  }
}

using TPlaces = std::unordered_map<const TElement*, std::pair<int, std::size_t>>;

// Maps each non-null element to its (list, index) so that references in two bodies can be compared
// by place, not by pointer.
TPlaces PlacesOf(const TObj& body) {
  TPlaces places;
  for (int k = 0; k <= MaxDim; ++k)
    for (std::size_t i = 0; i < body.Lists[k].size(); ++i)
      if (body.Lists[k][i]) places.emplace(body.Lists[k][i], std::make_pair(k, i));
  return places;
}

std::string Place(const TPlaces& places, const TElement* e) {
  if (!e) return "nil";
  const auto found = places.find(e);
  if (found == places.end()) return "outside";
  return std::to_string(found->second.first) + ":" + std::to_string(found->second.second);
}

// The comparison is bitwise: 0.0 and -0.0 differ. AllSlots covers the whole fixed array, while
// CoordinatesOnly covers Count slots clamped to 0..MaxDim.
bool SameVector(const TVector* a, const TVector* b, TVectorCompare slots) {
  if (!a || !b) return !a && !b;
  if (slots == TVectorCompare::AllSlots) return a->Count == b->Count && std::memcmp(a->X, b->X, sizeof a->X) == 0;
  const std::size_t counted = static_cast<std::size_t>(std::clamp(a->Count, 0, MaxDim));
  return a->Count == b->Count && std::memcmp(a->X, b->X, counted * sizeof(double)) == 0;
}

}  // namespace

void SimplifyReference(TObj& body) {
  const int d = std::min(body.GetDim(), MaxDim);
  if (d < 0) return;
  MergeDuplicates(body, d);
  DropRepeatedRefs(body, d);
  DropDegenerate(body, d);
}

std::string CompareBodies(const TObj& a, const TObj& b, TVectorCompare vectors) {
  std::ostringstream out;
  if (a.GetDim() != b.GetDim()) {
    out << "dimension " << a.GetDim() << " vs " << b.GetDim();
    return out.str();
  }
  // Position and View are compared as raw bytes, with the same bitwise rule as the vectors.
  if (std::memcmp(a.Position, b.Position, sizeof a.Position) != 0) return "Position differs";
  if (std::memcmp(a.View.M, b.View.M, sizeof a.View.M) != 0) return "View differs";
  const TPlaces placesA = PlacesOf(a);
  const TPlaces placesB = PlacesOf(b);
  for (int k = 0; k <= MaxDim; ++k) {
    const TElementList& la = a.Lists[k];
    const TElementList& lb = b.Lists[k];
    if (la.size() != lb.size()) {
      out << "list " << k << " holds " << la.size() << " vs " << lb.size() << " elements";
      return out.str();
    }
    for (std::size_t i = 0; i < la.size(); ++i) {
      const TElement* x = la[i];
      const TElement* y = lb[i];
      // out holds the prefix "element k:i: " while one element is checked. Each mismatch returns
      // it with a reason, and a match clears it for the next element.
      out << "element " << k << ":" << i << ": ";
      if (!x || !y) {
        if (x || y) return out.str() + "nil vs element";
        out.str("");
        continue;
      }
      if (x->Dim != y->Dim) return out.str() + "Dim";
      if (x->Mark != y->Mark) return out.str() + "Mark " + std::to_string(x->Mark) + " vs " + std::to_string(y->Mark);
      if (x->Color != y->Color) return out.str() + "Color";
      if (x->Saved != y->Saved) return out.str() + "Saved";
      if (!SameVector(x->Coords.get(), y->Coords.get(), vectors)) return out.str() + "Coords";
      if (vectors == TVectorCompare::AllSlots && !SameVector(x->Screen.get(), y->Screen.get(), vectors))
        return out.str() + "Screen";
      if (x->HasBounds != y->HasBounds) return out.str() + "HasBounds";
      if (x->Bounds.size() != y->Bounds.size())
        return out.str() + "Bounds length " + std::to_string(x->Bounds.size()) + " vs " +
               std::to_string(y->Bounds.size());
      for (std::size_t j = 0; j < x->Bounds.size(); ++j) {
        // "nil" and "outside" take part in the comparison like places, so a null entry only
        // matches a null entry.
        const std::string px = Place(placesA, x->Bounds[j]);
        const std::string py = Place(placesB, y->Bounds[j]);
        if (px != py) return out.str() + "Bounds entry " + std::to_string(j) + ": " + px + " vs " + py;
      }
      out.str("");
    }
  }
  return "";
}
