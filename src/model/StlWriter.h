#pragma once

#include <string>

#include "model/TriangleMesh.h"

// The binary STL text of the triangles of a mesh: an 80-byte header, the
// count, and per triangle its unit normal by the right-hand rule (zero for a
// triangle without area), its three corners as 32-bit little-endian floats and
// a zero attribute word. Lines are not written (STL has none).
std::string StlText(const TTriangleMesh& mesh);
