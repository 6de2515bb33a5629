#pragma once

#include "construct/CoxeterDiagram.h"
#include "construct/WythoffLattice.h"

// Builds the uniform polytope of one connected part of a diagram, with edges
// of length 1 and its centre at the origin, in the part's own coordinates (as
// many as the part has nodes, in the order of its nodes). Requires a part
// (construct/CoxeterGroup.h: ConnectedParts) with a finite group and a ringed
// node.
//
// A part of one node is a segment, of two nodes the regular polygon of p or
// (both nodes ringed) 2p sides. A larger part is built exactly from its group:
// the vertices are the orbit of the seed weight (1 on the ringed nodes, 0
// elsewhere) in the basis of fundamental weights, where reflection i maps the
// labels a to a_j - a_i A_ij for the Cartan matrix A, whose entries are
// integers, or a + b phi with phi^2 = phi + 1 for H3 and H4. The faces of a
// type are the orbit of the exact sum of the vertices of the face through the
// seed (faces of a polytope differ in their centroids). A face found from
// another by reflection i has as boundary the images under i of that face's
// boundary, read from a table of the reflections of the faces one dimension
// lower; the seed's face of a type has the images of the lower seed faces under
// the reflections of its own nodes. Nothing is compared in floating point.
//
// The vertices and each type's faces come in the order of a breadth-first
// search with the reflections in node order; the types of one dimension in
// the order of construct/WythoffFaces.h. Polygons list their edges around
// their cycle. The coordinates follow the search's tree: the simple roots are
// the rows of the Cholesky factor of the Gram matrix -cos(pi / m_ij), so that
// root i has no component beyond axis i, and the seed lies at distance 1/2
// from the mirrors of the ringed nodes.
TWythoffLattice BuildPartLattice(const TCoxeterDiagram& diagram, TNodeSet part);
