#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/Body.h"

// The boundary lists of a body's elements of dimensions 1 .. MaxDim as
// indices: the boundary of element e of dimension k is
// Bounds[k][Offsets[k][e]] .. Bounds[k][Offsets[k][e + 1] - 1], in order, each
// an index into the elements of dimension k - 1. A dimension without elements
// has Offsets {0} (or none at all); Offsets[0] and Bounds[0] stay empty.
struct TIncidence {
  std::array<std::vector<uint32_t>, MaxDim + 1> Offsets;
  std::array<std::vector<uint32_t>, MaxDim + 1> Bounds;

  // The number of elements of dimension k >= 1.
  std::size_t Count(int k) const { return Offsets[k].empty() ? 0 : Offsets[k].size() - 1; }

  // Every dimension 1 .. MaxDim without elements, keeping the memory.
  void Clear();
};

// A body in arrays, as a live section holds it between the drags of its
// source: the vertices' coordinates side by side, their colours, marks and
// Saved links, and the incidences. Its elements of dimension 1 and more are
// black with Mark 0 (as a section's are); its Position is zero and its View
// the identity.
struct TFlatBody {
  int Dim = 0;
  std::vector<double> Coords;  // Dim coordinates per vertex.
  std::vector<std::array<uint8_t, 4>> Colors;
  std::vector<uint8_t> Marks;
  std::vector<TElement*> Saved;
  TIncidence Incidence;
  // The last projection: two screen coordinates per vertex (both NaN where
  // the vertex has no position), or empty when the body was never projected.
  std::vector<double> Screen;

  std::size_t VertexCount() const { return Colors.size(); }
  std::size_t Count(int k) const { return k == 0 ? VertexCount() : Incidence.Count(k); }

  // No vertices and no elements, keeping the memory; Dim stays.
  void Clear();
};

// A body of dimension Dim with the elements, coordinates, colours, marks and
// Saved links of flat, and the projection of its last projection as every
// vertex's Screen vector. Its vertices' coordinate slots beyond Dim are zero.
// Requires every index of flat's incidences to be below the count of the
// dimension below.
std::unique_ptr<TObj> MakeBody(const TFlatBody& flat);

// The index form of a body whose boundary lists hold only elements of the
// body: its vertices in list order and its incidences. Built once for as long
// as the body's elements and boundary lists stay as they are.
struct TBodyIndex {
  int Dim = 0;
  std::vector<TElement*> Vertices;
  std::array<std::size_t, MaxDim + 1> Counts{};  // Elements per list, 0 .. Dim.
  TIncidence Incidence;

  // Whether the index still describes the body as far as can be seen without
  // a walk through it: the same dimension, the same number of elements in
  // each list and the same vertices in the same order.
  bool Matches(const TObj& body) const;
};

// Fills index from body and returns true when the body has a dimension of 1
// .. MaxDim, every element of lists 0 .. dimension is present and of its
// list's dimension, every vertex has coordinates, and every boundary entry is
// an element of the list one below; otherwise returns false and the index is
// unusable. Sets every element's Number to its index in its list + 1, as
// saving does.
bool IndexBody(const TObj& body, TBodyIndex& index);
