#pragma once

#include "model/Body.h"
#include "model/Messages.h"
#include "model/TriangleMesh.h"

// The surface of a body of three dimensions as triangles, in the body's own
// coordinates (its first three; Position and View are not applied): each face
// on the boundary (every face when the body has no 3-elements; otherwise each
// face that bounds exactly one of them, so that faces between two cells stay
// inside) split by TriangulatePolygon. The faces are wound consistently across
// every edge shared by two of them, and each connected piece so that it
// encloses a positive volume: the normals of a closed surface point outward.
// Only the vertices of those faces become points, in the order in which the
// faces first pass them, vertices at the same place as one point; triangles
// left without area by that (two corners at one point) are left out. Sets
// Number on the elements of lists 0 .. 3.
//
// Requires a body of dimension 3. Throws TFileError
// (CannotSaveAsModel(target, format, reason)) for a missing element or
// boundary entry, a vertex without finite coordinates, an edge that does not
// join two distinct vertices, and a face whose edges are not one simple cycle.
TTriangleMesh SurfaceMesh(TObj& body, const TMessage& target, const char* format);
