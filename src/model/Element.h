#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/Pool.h"
#include "geometry/Vector.h"
#include "model/Marks.h"

struct TElement;

// The boundary of an element: references to elements one dimension lower, in
// order. The references never own.
using TBounds = std::vector<TElement*, TPoolAllocator<TElement*>>;

// One element of a body: a vertex (Dim 0, with Coords), an edge, a face, a cell.
// Twin, Saved and Side are scratch links that the constructions set before they
// read them; Mark is a scratch code of the same kind (model/Marks.h).
struct TElement {
  int32_t Dim = MaxDim;
  int32_t Number = 0;                // 1-based ordinal, assigned by SaveToFile (and DrawEdges).
  std::array<uint8_t, 4> Color{};    // Red, green, blue, unused.
  uint8_t Mark = MarkNone;
  bool HasBounds = false;            // Whether the element has a Bounds list at all.
  // The class of a face that the construction of its body knows: 1 .. 255
  // for one orbit of a uniform polytope's faces under its group (faces of one
  // orbit are congruent), 0 when nothing is known. Copies keep it; new
  // elements, and so every element that a construction makes, start at 0.
  uint8_t Orbit = 0;
  std::unique_ptr<TVector> Coords;   // Vertex coordinates; nil for other elements.
  std::unique_ptr<TVector> Screen;   // Projected position; nil until projected.
  TBounds Bounds;                    // Meaningful only when HasBounds.
  TElement* Twin = nullptr;
  TElement* Saved = nullptr;
  TElement* Side = nullptr;

  TESSARIM_POOLED
};

// A new element: Dim 10, black, Number 0, MarkNone, no vectors, no Bounds list.
TElement* NewElement();

// A new element with the Dim, Color, Orbit and Saved link of e, copies of its Coords
// and Screen where it has them, and no Bounds list.
TElement* CopyElement(const TElement& e);

// A new element of the given dimension with an empty Bounds list (a vertex
// when dim is 0 gets no list and no coordinates).
TElement* NewCell(int dim);

// A new vertex whose Coords hold count coordinates, all zero.
TElement* NewVertex(int count);

// Frees the element with its vectors and Bounds list (not the elements that
// the list refers to).
void FreeElement(TElement* e);

// Vertices within this distance in every coordinate are equal.
inline constexpr double MergeTolerance = 0.5;

// The equality that Simplify merges by: the same element; two vertices whose
// coordinates all differ by at most MergeTolerance; or two elements of the same
// dimension whose Bounds agree position by position as far as the shorter one
// goes (so a list equal to the beginning of the other counts as equal).
bool ElementsEqual(const TElement& a, const TElement& b);

// An owning, ordered list of the elements of one dimension of a body. Its
// order is the order of every traversal and of the file.
class TElementList {
public:
  TElementList() = default;
  TElementList(const TElementList&) = delete;
  TElementList& operator=(const TElementList&) = delete;
  TElementList(TElementList&& other) noexcept : Items(std::move(other.Items)) {}
  TElementList& operator=(TElementList&& other) noexcept;
  ~TElementList() { Clear(true); }

  std::size_t size() const { return Items.size(); }
  bool empty() const { return Items.empty(); }
  TElement* operator[](std::size_t i) const { return Items[i]; }
  TElement* front() const { return Items.front(); }
  TElement* back() const { return Items.back(); }
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }

  // Appends e (the list takes ownership).
  void Append(TElement* e) { Items.push_back(e); }
  void Reserve(std::size_t n) { Items.reserve(n); }

  // Removes every element, freeing them when freeElements is set.
  void Clear(bool freeElements);

  // Moves every element of source behind the last of this list, in order;
  // source is left empty.
  void Splice(TElementList& source);

  // Removes, in one stable pass, every element for which remove(e) is true,
  // freeing it when freeElements is set. The others keep their order.
  template <class Pred>
  void RemoveIf(Pred remove, bool freeElements) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < Items.size(); ++i) {
      TElement* e = Items[i];
      if (remove(e)) {
        if (freeElements) FreeElement(e);
      } else {
        Items[kept++] = e;
      }
    }
    Items.resize(kept);
  }

  // Takes the element at index i out of the list without freeing it.
  TElement* Release(std::size_t i);

  std::vector<TElement*>& Raw() { return Items; }

private:
  std::vector<TElement*> Items;
};

// Gives every copy a Bounds list holding, for each entry of its source's
// Bounds in order, that entry's Twin. The lists are walked in step; vertex
// pairs are passed over.
void RelinkBounds(TElementList& copies, const TElementList& sources);
