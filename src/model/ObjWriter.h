#pragma once

#include <string>

#include "model/TriangleMesh.h"

// The Wavefront OBJ text of a mesh: a comment line, then one "v x y z" line
// per point (each real in the shortest form that reads back exactly), one
// "f a b c" per triangle and one "l a b" per line, with 1-based point
// numbers. Lines end in LF.
std::string ObjText(const TTriangleMesh& mesh);
