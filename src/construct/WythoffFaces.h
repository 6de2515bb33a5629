#pragma once

#include <vector>

#include "construct/Budget.h"
#include "construct/CoxeterDiagram.h"

// The faces of the uniform polytope of a diagram, worked out from the group
// alone. The polytope is the convex hull of the orbit of a point that lies on
// the mirrors of the unringed nodes and off those of the ringed ones. Its
// faces come in types, one per set K of nodes in which every connected part
// holds a ringed node: the face of type K through that point is the hull of
// its orbit under the reflections of K, of dimension |K|, and every face of
// the type is an image of it under the group. The faces of type K are as many
// as the group has elements, divided by the order of the face's stabiliser,
// the group of K times the group of K': the unringed nodes outside K with no
// branch to K. The empty set is the type of the vertices, the whole diagram
// that of the polytope itself.
//
// See H. S. M. Coxeter, "Regular Polytopes" (3rd ed., Dover 1973), 11.6, and
// B. Champagne, M. Kjiri, J. Patera, R. T. Sharp, "Description of
// reflection-generated polytopes using decorated Coxeter diagrams", Canadian
// Journal of Physics 73 (1995).

// One type of face and how many faces it has.
struct TFaceType {
  TNodeSet Nodes = 0;  // K.
  int Dim = 0;         // |K|.
  double Count = 0;    // Exact up to 2^53.
};

// The types of the polytope of the subdiagram on `within` (a union of
// connected parts, each with a ringed node and a finite group), by dimension
// and, within one dimension, by the bits of K from the lowest up.
std::vector<TFaceType> WythoffFaceTypes(const TCoxeterDiagram& diagram, TNodeSet within);

// The element counts of the whole diagram's polytope, summed over the types.
// Requires RequireUniformPolytope(diagram) to pass.
TCounts WythoffCounts(const TCoxeterDiagram& diagram);
