#pragma once

#include <string>
#include <string_view>

class TObj;

// Bodies in the OFF family of polytope files, the exchange format of polytope
// collections and other polytope programs.
//
// Read:
// - "OFF" (3 dimensions) or "<d>OFF" (d = 1 .. 10), then the counts: for d >= 3
//   vertices, faces, edges and the numbers of the 3-, 4-, ..., (d-1)-elements;
//   for d = 2 vertices and faces; for d = 1 vertices. Then one line per vertex
//   (d coordinates), one per face ("k i0 ... i(k-1)", 0-based vertex indices
//   in cyclic order) and, for r = 3 .. d-1, one per r-element ("k j0 ...",
//   0-based indices into the (r-1)-elements as listed). The edge count is
//   informative: edges are the sides of the faces, shared between them.
// - "nOFF" followed by the space dimension N (2 .. 10), the counts vertices,
//   faces, edges, then vertices of N coordinates and faces: a body of
//   dimension N with vertices, edges and faces only.
// "#" starts a comment that runs to the end of its line. The header and the
// counts may be spread over lines; every vertex and element lies on a line of
// its own, and what follows it on that line (a colour) is ignored.
//
// The body read: the vertices in file order; the edges in the order in which
// the faces first pass them, each from the vertex a face passes first; each
// face bounded by its edges in cycle order; each higher element bounded by
// the elements its line lists. For d >= 3 (not nOFF) one element of dimension
// d, the whole body, is bounded by every (d-1)-element (there is none when
// there are no (d-1)-elements); for d = 2 every face is one component of the
// body; for d = 1 the two vertices are joined by one edge. Such a body passes
// Check.
//
// Written: "<d>OFF" ("OFF" for d = 3) for bodies of dimension 2 .. 10, with
// faces as vertex cycles ordered from their edges, higher elements by index
// and coordinates in the shortest form that reads back exactly. A body of 3
// dimensions with faces but no 3-element (a surface) is written as "nOFF 3",
// since an OFF file implies the solid. Lines end in LF.

// Replaces the body's elements and dimension by those of the OFF text;
// Position and the View entries stay. sourceName names the input in messages.
// Throws TFileError ("'name', line N: ...") for anything that is not such a
// file: an unknown header, a dimension outside 1 .. 10, a negative count or
// one larger than the rest of the text can hold (refused before anything is
// allocated), an index out of range, a face of fewer than three vertices or
// passing a vertex twice, a line or text that ends too early, or more data
// than the counts announce. On failure the body is unchanged.
void LoadOffFromText(TObj& body, std::string_view text, const std::string& sourceName);

// The same for a file. Throws TFileError naming the file.
void LoadOffFile(TObj& body, const std::string& fileName);

// The OFF text of the body. Sets Number on every element of lists 0 ..
// dimension. Throws TFileError, naming the first element that the format
// cannot hold, for a body of dimension 0 or 1; a missing element or boundary
// entry, or one that is not in the body; a vertex with a coordinate that is
// not finite; an edge that does not join two distinct vertices, that joins the
// same two as another edge, or that bounds no face; a face whose edges do not
// form one simple cycle; for d >= 3, elements of dimension d other than a
// single one bounded by every (d-1)-element once (or none with no
// (d-1)-elements, or none in a 3-D surface).
std::string SaveOffToText(TObj& body);

// Writes the OFF text into a file; the target is replaced only when the whole
// text has been written, and a body that cannot be written is refused before
// any file is touched. Throws TFileError naming the file.
void SaveOffFile(TObj& body, const std::string& fileName);
