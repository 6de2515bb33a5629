#pragma once

#include <cstdint>
#include <vector>

// Splits a polygon in space (a face of a body) into triangles that keep its
// winding. points holds x, y, z of the k >= 3 corners in cycle order. A
// convex polygon becomes a fan from its first corner; any other simple
// polygon is clipped ear by ear in its own plane (the plane of its Newell
// normal). Appends k - 2 triangles to triangles as triples of corner
// positions 0 .. k-1. A polygon that is not simple (it crosses itself, or
// numerical noise leaves no ear) is finished as a fan of what is left, so
// that the count stays k - 2 and no corner is lost.
void TriangulatePolygon(const std::vector<double>& points, std::vector<uint32_t>& triangles);
