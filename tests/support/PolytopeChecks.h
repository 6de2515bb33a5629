#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "model/Body.h"
#include "model/Errors.h"

// Checks of bodies that should be convex polytopes (hulls, regular polytopes).

using TCoordinates = std::vector<double>;

// The coordinates of the body's vertices, in list order.
inline std::vector<TCoordinates> VertexCoordinates(const TObj& body) {
  std::vector<TCoordinates> points;
  for (const TElement* v : body.Lists[0]) points.emplace_back(v->Coords->X, v->Coords->X + v->Coords->Count);
  return points;
}

// For every list k, the vertex positions (in list 0) under each element of
// dimension k, sorted.
inline std::vector<std::vector<std::vector<std::size_t>>> VertexIndexSets(const TObj& body) {
  std::vector<std::vector<std::vector<std::size_t>>> sets(static_cast<std::size_t>(body.GetDim()) + 1);
  std::unordered_map<const TElement*, const std::vector<std::size_t>*> of;
  for (int k = 0; k <= body.GetDim(); ++k) {
    auto& level = sets[static_cast<std::size_t>(k)];
    level.reserve(body.Lists[k].size());
    for (std::size_t i = 0; i < body.Lists[k].size(); ++i) {
      const TElement* e = body.Lists[k][i];
      std::vector<std::size_t> set;
      if (k == 0) {
        set.push_back(i);
      } else {
        for (const TElement* b : e->Bounds) set.insert(set.end(), of.at(b)->begin(), of.at(b)->end());
        std::sort(set.begin(), set.end());
        set.erase(std::unique(set.begin(), set.end()), set.end());
      }
      level.push_back(std::move(set));
    }
    for (std::size_t i = 0; i < level.size(); ++i) of[body.Lists[k][i]] = &level[i];
  }
  return sets;
}

// For every dimension, the sorted list of the elements' vertex coordinate
// sets: two bodies with equal results have the same elements, whatever their
// order.
inline std::vector<std::vector<std::vector<TCoordinates>>> ElementShapes(const TObj& body) {
  const std::vector<TCoordinates> points = VertexCoordinates(body);
  std::vector<std::vector<std::vector<TCoordinates>>> shapes;
  for (const auto& level : VertexIndexSets(body)) {
    std::vector<std::vector<TCoordinates>> elements;
    for (const auto& set : level) {
      std::vector<TCoordinates> corners;
      for (const std::size_t v : set) corners.push_back(points[v]);
      std::sort(corners.begin(), corners.end());
      elements.push_back(std::move(corners));
    }
    std::sort(elements.begin(), elements.end());
    shapes.push_back(std::move(elements));
  }
  return shapes;
}

// The dimension that the points span, and in basis an orthonormal basis of it.
inline int SpannedDimension(const std::vector<TCoordinates>& points, std::vector<TCoordinates>* basis = nullptr) {
  std::vector<TCoordinates> axes;
  if (points.empty()) return -1;
  double scale = 0;
  for (const TCoordinates& p : points)
    for (std::size_t c = 0; c < p.size(); ++c) scale = std::max(scale, std::fabs(p[c] - points[0][c]));
  for (const TCoordinates& p : points) {
    TCoordinates r(p.size());
    for (std::size_t c = 0; c < p.size(); ++c) r[c] = p[c] - points[0][c];
    for (int pass = 0; pass < 2; ++pass)
      for (const TCoordinates& a : axes) {
        double dot = 0;
        for (std::size_t c = 0; c < r.size(); ++c) dot += r[c] * a[c];
        for (std::size_t c = 0; c < r.size(); ++c) r[c] -= dot * a[c];
      }
    double length = 0;
    for (const double x : r) length += x * x;
    length = std::sqrt(length);
    if (length > 1e-9 * scale) {
      for (double& x : r) x /= length;
      axes.push_back(r);
    }
  }
  if (basis) *basis = axes;
  return static_cast<int>(axes.size());
}

// The alternating sum of the element counts: 1 for a ball.
inline long long EulerSum(const TObj& body) {
  long long sum = 0;
  for (int k = 0; k <= body.GetDim(); ++k) sum += (k % 2 ? -1 : 1) * static_cast<long long>(body.Lists[k].size());
  return sum;
}

// The body passes its check and is a convex polytope of its full dimension:
// Euler's relation holds, every element of dimension k spans k dimensions,
// one element is the whole body, and every facet lies in a hyperplane with all
// vertices on one side.
inline ::testing::AssertionResult IsConvexPolytope(const TObj& body) {
  try {
    body.Check();
  } catch (const TError& e) {
    return ::testing::AssertionFailure() << "the check failed: " << e.what();
  }
  const int n = body.GetDim();
  if (EulerSum(body) != 1) return ::testing::AssertionFailure() << "the alternating sum is " << EulerSum(body);
  if (body.Lists[n].size() != 1) return ::testing::AssertionFailure() << body.Lists[n].size() << " top elements";
  const std::vector<TCoordinates> points = VertexCoordinates(body);
  const auto sets = VertexIndexSets(body);
  double scale = 0;
  for (const TCoordinates& p : points)
    for (const double x : p) scale = std::max(scale, std::fabs(x));
  for (int k = 1; k <= n; ++k)
    for (std::size_t i = 0; i < sets[static_cast<std::size_t>(k)].size(); ++i) {
      std::vector<TCoordinates> corners;
      for (const std::size_t v : sets[static_cast<std::size_t>(k)][i]) corners.push_back(points[v]);
      std::vector<TCoordinates> basis;
      const int spanned = SpannedDimension(corners, &basis);
      if (spanned != k)
        return ::testing::AssertionFailure() << "element " << i << " of dimension " << k << " spans " << spanned;
      if (k != n - 1) continue;
      // The normal of the facet: what is left of the direction to the
      // centroid after removing the facet's own directions.
      TCoordinates normal(static_cast<std::size_t>(n), 0.0);
      for (const TCoordinates& p : points)
        for (std::size_t c = 0; c < normal.size(); ++c) normal[c] += (p[c] - corners[0][c]) / static_cast<double>(points.size());
      for (const TCoordinates& a : basis) {
        double dot = 0;
        for (std::size_t c = 0; c < normal.size(); ++c) dot += normal[c] * a[c];
        for (std::size_t c = 0; c < normal.size(); ++c) normal[c] -= dot * a[c];
      }
      double length = 0;
      for (const double x : normal) length += x * x;
      length = std::sqrt(length);
      for (const TCoordinates& p : points) {
        double side = 0;
        for (std::size_t c = 0; c < normal.size(); ++c) side += (p[c] - corners[0][c]) * normal[c] / length;
        if (side < -1e-9 * scale) return ::testing::AssertionFailure() << "a vertex lies outside facet " << i;
      }
    }
  return ::testing::AssertionSuccess();
}
