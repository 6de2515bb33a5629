#pragma once

#include <string_view>

#include "construct/Budget.h"
#include "construct/CoxeterDiagram.h"
#include "construct/WythoffLattice.h"
#include "model/Body.h"

// Uniform polytopes from Coxeter–Dynkin diagrams (construct/CoxeterDiagram.h
// for the notation): the orbit of a point under a finite reflection group,
// with all edges of one length, built as a cell complex from the group itself
// (construct/WythoffPart.h) and not as a hull of points.

// Reads the diagram and works out the element counts of its polytope without
// building anything. Throws TRefusedError for a text that is no diagram
// (ParseDiagram) or a diagram without a uniform polytope
// (RequireUniformPolytope).
TCounts DiagramCounts(std::string_view text);

// What a diagram's text gives, worked out without building anything: the
// counts of its polytope, or the message of the refusal that CreateWythoff
// would throw for any size (a text that is no diagram, a diagram without a
// uniform polytope, a polytope beyond the memory budget).
struct TDiagramForecast {
  bool Accepted = false;
  TCounts Counts;                                // When accepted.
  TMessage Refusal = TMessageId::DiagramEmpty;   // When not.
};
TDiagramForecast ForecastDiagram(std::string_view text);

// The uniform polytope of the diagram in flat arrays, with its circumradius
// `size` (the distance of every vertex from the origin, its centre). Each
// connected part gives a factor with edges of length 1 in the coordinates of
// its own nodes; the factors are multiplied (the elements of the product are
// the tuples of their elements, a tuple's boundary the tuples with one
// element replaced by one of its boundary elements, the first factor's
// first), their coordinates side by side in the order of the parts' first
// nodes; then the whole is scaled to the size. The elements of one dimension
// come in the order of the dimensions of their factors' elements, then of
// their indices, the first factor's first; every polygon lists its edges
// around it. The same diagram always gives the same arrays. Requires
// RequireUniformPolytope(diagram) to pass and a positive size.
TWythoffLattice BuildWythoff(const TCoxeterDiagram& diagram, double size);

// Replaces the body by the uniform polytope of the diagram `text`, of as many
// dimensions as the diagram has nodes, with circumradius `size`. Throws
// TRefusedError, leaving the body as it was, for what DiagramCounts refuses, a
// size that is not a positive finite number, and a polytope beyond the memory
// budget (construct/Budget.h; refused before anything is built).
void CreateWythoff(TObj& body, std::string_view text, double size);
