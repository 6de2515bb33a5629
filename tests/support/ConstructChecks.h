#pragma once

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "model/Body.h"
#include "model/Errors.h"
#include "support/Fixtures.h"

// Checks that run after every construction: the body passes its consistency
// check and holds the expected number of elements of each dimension.
inline ::testing::AssertionResult CheckedWithCounts(const TObj& body, const std::vector<std::size_t>& expected) {
  try {
    body.Check();
  } catch (const TError& e) {
    return ::testing::AssertionFailure() << "the check failed: " << e.what();
  }
  const std::vector<std::size_t> counts = Counts(body);
  if (counts == expected) return ::testing::AssertionSuccess();
  auto text = [](const std::vector<std::size_t>& v) {
    std::ostringstream out;
    for (std::size_t i = 0; i < v.size(); ++i) out << (i ? ", " : "") << v[i];
    return out.str();
  };
  return ::testing::AssertionFailure() << "counts are (" << text(counts) << "), expected (" << text(expected) << ")";
}

// Everything a construction may change, as text: the dimension, each list
// with each element's boundary as positions in the list below, and the
// vertices' coordinates. Two equal snapshots mean an unchanged body.
inline std::string Snapshot(const TObj& body) {
  std::ostringstream out;
  out << "dim " << body.GetDim() << '\n';
  std::unordered_map<const TElement*, std::size_t> index;
  for (int k = 0; k <= MaxDim; ++k) {
    out << "list " << k << ':';
    for (std::size_t i = 0; i < body.Lists[k].size(); ++i) {
      const TElement* e = body.Lists[k][i];
      index[e] = i;
      out << " [";
      if (e->Coords) {
        out << "n" << e->Coords->Count;
        for (int c = 0; c < e->Coords->Count; ++c) out << ' ' << e->Coords->X[c];
      }
      for (const TElement* b : e->Bounds) out << ' ' << (index.count(b) ? std::to_string(index[b]) : "?");
      out << ']';
    }
    out << '\n';
  }
  return out.str();
}

// The coordinates of a vertex.
inline std::vector<double> CoordsOf(const TElement* v) {
  return std::vector<double>(v->Coords->X, v->Coords->X + v->Coords->Count);
}

// Compares a vertex's coordinates with the expected ones within tolerance.
inline ::testing::AssertionResult Near(const TElement* v, const std::vector<double>& expected,
                                       double tolerance = 1e-9) {
  const std::vector<double> actual = CoordsOf(v);
  bool same = actual.size() == expected.size();
  for (std::size_t i = 0; same && i < actual.size(); ++i) same = std::fabs(actual[i] - expected[i]) <= tolerance;
  if (same) return ::testing::AssertionSuccess();
  std::ostringstream out;
  out << "vertex at (";
  for (std::size_t i = 0; i < actual.size(); ++i) out << (i ? ", " : "") << actual[i];
  out << "), expected (";
  for (std::size_t i = 0; i < expected.size(); ++i) out << (i ? ", " : "") << expected[i];
  out << ")";
  return ::testing::AssertionFailure() << out.str();
}
