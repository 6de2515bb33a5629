/*
 * Builds small bodies by hand for the tests: vertices and cells are appended to the body's lists
 * by dimension, and the square is assembled from them. The element counts per dimension and data
 * file paths come alongside.
 */
#include "support/Fixtures.h"

TElement* AddVertex(TObj& body, std::initializer_list<double> coords) {
  TElement* v = NewVertex(static_cast<int>(coords.size()));
  int i = 0;
  for (double x : coords) v->Coords->X[i++] = x;
  body.Lists[0].Append(v);
  return v;
}

TElement* AddCell(TObj& body, int dim, std::initializer_list<TElement*> bounds) {
  TElement* e = NewCell(dim);
  e->Bounds.assign(bounds.begin(), bounds.end());
  body.Lists[dim].Append(e);
  return e;
}

std::unique_ptr<TObj> MakeSquare() {
  auto body = std::make_unique<TObj>();
  body->SetDim(2);
  TElement* a = AddVertex(*body, {0, 0});
  TElement* b = AddVertex(*body, {100, 0});
  TElement* c = AddVertex(*body, {100, 100});
  TElement* d = AddVertex(*body, {0, 100});
  TElement* ab = AddCell(*body, 1, {a, b});
  TElement* bc = AddCell(*body, 1, {b, c});
  TElement* cd = AddCell(*body, 1, {c, d});
  TElement* da = AddCell(*body, 1, {d, a});
  // The face's boundary is the four edges in cycle order, so they must exist first.
  AddCell(*body, 2, {ab, bc, cd, da});
  return body;
}

std::vector<std::size_t> Counts(const TObj& body) {
  std::vector<std::size_t> counts;
  // Stops at the lower of the body's dimension and MaxDim; the square gives 4, 4, 1.
  for (int k = 0; k <= body.GetDim() && k <= MaxDim; ++k) counts.push_back(body.Lists[k].size());
  return counts;
}

std::string DataFile(const std::string& name) { return std::string(TESSARIM_TEST_DATA) + "/" + name; }
