#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "model/Body.h"

// Small bodies built by hand, shared by the tests.

// Appends a vertex with the given coordinates (Count = their number).
TElement* AddVertex(TObj& body, std::initializer_list<double> coords);

// Appends an element of dimension dim bounded by the given elements, in order.
TElement* AddCell(TObj& body, int dim, std::initializer_list<TElement*> bounds);

// The square of the file format's worked example: corners (0,0), (100,0),
// (100,100), (0,100); edges 1-2, 2-3, 3-4, 4-1; one face.
std::unique_ptr<TObj> MakeSquare();

// Element counts of dimensions 0 .. the body's dimension.
std::vector<std::size_t> Counts(const TObj& body);

// Path of a file in tests/data.
std::string DataFile(const std::string& name);
