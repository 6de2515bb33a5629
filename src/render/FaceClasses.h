#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/Element.h"

class TObj;
struct TFlatBody;

// The classes that the filled faces of a body are coloured by, and the legend
// that lists them. A body whose every face carries an orbit (model/Element.h:
// a uniform polytope as built from its diagram) is classed by orbit, so that
// congruent faces share a colour (a truncated tesseract's triangles, octagons
// and squares differ); any other body by the number of edges of each face.

// One class: its key (the orbit, or the number of edges), the number of edges
// of its faces (of its first face), its place among the classes of as many
// edges (1, 2, ... when several orbits have faces of as many edges; else 0),
// how many faces it holds, and its colour.
struct TFaceClass {
  uint32_t Key = 0;
  std::size_t Edges = 0;
  int Ordinal = 0;
  std::size_t Count = 0;
  uint8_t Red = 0;
  uint8_t Green = 0;
  uint8_t Blue = 0;
};

// The classes of a body's faces, in the order of their keys (orbits in the
// order the construction numbered them, otherwise by the number of edges);
// each class's colour is the palette's colour of its place in that order.
struct TFaceClasses {
  bool ByOrbit = false;
  std::vector<TFaceClass> List;

  // The place of the class of key in List, or -1.
  int IndexOf(uint32_t key) const;
  std::size_t FaceCount() const;
};

// The key of a face in a body classed by orbit or by edges.
inline uint32_t FaceKey(const TElement& face, bool byOrbit) {
  return byOrbit ? face.Orbit : static_cast<uint32_t>(face.HasBounds ? face.Bounds.size() : 0);
}

// The classes of the faces (the elements of dimension 2) of a body, counted
// in one pass over them. A body of fewer than two dimensions has none. A body
// in flat form holds no orbits: its faces are classed by their edges.
TFaceClasses FaceClassesOf(const TObj& body);
TFaceClasses FaceClassesOf(const TFlatBody& body);

// The colour of the class at a place in the order (the palette repeats after
// FacePaletteSize); never white, grey or the red of the sections.
inline constexpr std::size_t FacePaletteSize = 12;
void FaceClassColour(std::size_t place, uint8_t& red, uint8_t& green, uint8_t& blue);

