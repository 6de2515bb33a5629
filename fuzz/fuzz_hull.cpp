// Builds convex hulls of small point sets. An input starting with '#' or a
// digit-like byte is a points file for the reader; any other input is turned
// into points on a small grid, with repeats, points between earlier points
// (coplanar and collinear ones), tiny offsets and large scales. Every set must
// end in a hull or a refusal (TRefusedError, TFileError from the reader); a
// hull must pass the check, satisfy Euler's relation, have one top element and
// only input points as vertices, among them every point that stands out alone
// with the greatest or least value of a coordinate.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "construct/Hull.h"
#include "model/Body.h"
#include "model/Errors.h"
#include "model/PointsFile.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

// The points that the input describes by choices; none when it runs out early.
std::vector<TPoint> ChosenPoints(FuzzedDataProvider& input) {
  const int n = input.ConsumeIntegralInRange(1, 10);
  const int count = input.ConsumeIntegralInRange(0, n <= 4 ? 40 : 24);
  const double scale = input.PickValueInArray({1.0, 1e-6, 1e6, 1e-150, 1e150});
  std::vector<TPoint> points;
  for (int i = 0; i < count && input.remaining_bytes() > 0; ++i) {
    TPoint p(static_cast<std::size_t>(n));
    switch (points.empty() ? 0 : input.ConsumeIntegralInRange(0, 4)) {
      case 0:
      case 1:
        for (double& x : p) x = input.ConsumeIntegralInRange(-3, 3) * scale;
        break;
      case 2:  // A repeat.
        p = points[input.ConsumeIntegralInRange<std::size_t>(0, points.size() - 1)];
        break;
      case 3: {  // On the line through two earlier points.
        const TPoint& a = points[input.ConsumeIntegralInRange<std::size_t>(0, points.size() - 1)];
        const TPoint& b = points[input.ConsumeIntegralInRange<std::size_t>(0, points.size() - 1)];
        const double t = input.ConsumeIntegralInRange(-4, 8) / 4.0;
        for (std::size_t c = 0; c < p.size(); ++c) p[c] = a[c] + t * (b[c] - a[c]);
        break;
      }
      case 4: {  // A tiny step from an earlier point.
        p = points[input.ConsumeIntegralInRange<std::size_t>(0, points.size() - 1)];
        p[input.ConsumeIntegralInRange<std::size_t>(0, p.size() - 1)] += input.ConsumeIntegralInRange(-2, 2) * 1e-12 * scale;
        break;
      }
    }
    points.push_back(p);
  }
  return points;
}

void CheckHull(const TObj& body, const std::vector<TPoint>& points) {
  try {
    body.Check();
  } catch (const TError& e) {
    Fail(std::string("the hull fails its check: ") + e.what());
  }
  const int n = body.GetDim();
  if (n != static_cast<int>(points[0].size())) Fail("the hull has the wrong dimension");
  if (body.Lists[n].size() != 1) Fail("the hull has no single top element");
  long long euler = 0;
  for (int k = 0; k <= n; ++k) euler += (k % 2 ? -1 : 1) * static_cast<long long>(body.Lists[k].size());
  if (euler != 1) Fail("Euler's relation fails");
  const std::set<TPoint> given(points.begin(), points.end());
  std::set<TPoint> vertices;
  for (const TElement* v : body.Lists[0]) {
    const TPoint p(v->Coords->X, v->Coords->X + v->Coords->Count);
    if (!given.count(p)) Fail("a vertex is not one of the points");
    if (!vertices.insert(p).second) Fail("a point is a vertex twice");
  }
  for (int c = 0; c < n; ++c)
    for (const int sign : {1, -1}) {
      const auto better = [&](const TPoint& a, const TPoint& b) { return sign * a[static_cast<std::size_t>(c)] < sign * b[static_cast<std::size_t>(c)]; };
      const TPoint& extreme = *std::max_element(given.begin(), given.end(), better);
      const TPoint& opposite = *std::min_element(given.begin(), given.end(), better);
      // Within Qhull's roundoff a point may count as lying on a facet.
      const double margin = 1e-6 * std::fabs(extreme[static_cast<std::size_t>(c)] - opposite[static_cast<std::size_t>(c)]);
      const auto ties = std::count_if(given.begin(), given.end(), [&](const TPoint& p) {
        return std::fabs(p[static_cast<std::size_t>(c)] - extreme[static_cast<std::size_t>(c)]) <= margin;
      });
      if (ties == 1 && !vertices.count(extreme)) Fail("an extreme point is not a vertex");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::vector<TPoint> points;
  const char first = static_cast<char>(data[0]);
  if (first == '#' || first == '-' || first == '.' || (first >= '0' && first <= '9')) {
    try {
      points = ReadPointsText(std::string_view(reinterpret_cast<const char*>(data), size), "input");
    } catch (const TFileError&) {
      return 0;
    }
    if (points.size() > 64) return 0;
  } else {
    FuzzedDataProvider input(data + 1, size - 1);
    points = ChosenPoints(input);
  }
  // With TESSARIM_FUZZ_LOG set, the points are shown before the hull is built.
  static const bool live = std::getenv("TESSARIM_FUZZ_LOG") != nullptr;
  if (live)
    for (const TPoint& p : points) {
      for (const double x : p) std::fprintf(stderr, "%.17g ", x);
      std::fprintf(stderr, "\n");
    }
  TObj body;
  try {
    CreateHull(body, points);
  } catch (const TRefusedError& e) {
    if (live) std::fprintf(stderr, "refused: %s\n", e.what());
    return 0;
  }
  CheckHull(body, points);
  return 0;
}
