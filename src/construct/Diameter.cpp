#include "construct/Diameter.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

double Distance(const TVector& a, const TVector& b, int dim) {
  double sum = 0;
  for (int i = 0; i < dim; ++i) {
    const double d = a.X[i] - b.X[i];
    sum += d * d;
  }
  return std::sqrt(sum);
}

// The vertex farthest from v, and its distance.
std::size_t Farthest(const TElementList& vertices, const TVector& v, int dim, double& distance) {
  std::size_t best = 0;
  distance = -1;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const double d = Distance(*vertices[i]->Coords, v, dim);
    if (d > distance) {
      distance = d;
      best = i;
    }
  }
  return best;
}

}  // namespace

// A pair (u, v) is farther apart than |u - m| + |v - m| for no centre m, so
// with the vertices sorted by their distance r from m, the search for a pair
// beyond the best distance L so far stops as soon as two distances add up to
// at most L. For a body symmetric about m, every pair stops it at once.
double BodyDiameter(const TObj& body) {
  const TElementList& vertices = body.Lists[0];
  const int dim = body.GetDim();
  if (vertices.size() < 2) return 0;

  // A lower bound: hop to the farthest vertex a few times from the first.
  double best = 0;
  std::size_t from = 0;
  std::size_t bestA = 0, bestB = 0;
  for (int round = 0; round < 4; ++round) {
    double d = 0;
    const std::size_t to = Farthest(vertices, *vertices[from]->Coords, dim, d);
    if (d <= best) break;
    best = d;
    bestA = from;
    bestB = to;
    from = to;
  }
  TVector centre = *vertices[bestA]->Coords;
  for (int i = 0; i < dim; ++i) centre.X[i] = (centre.X[i] + vertices[bestB]->Coords->X[i]) / 2;

  std::vector<double> radius(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) radius[i] = Distance(*vertices[i]->Coords, centre, dim);
  std::vector<std::size_t> order(vertices.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) { return radius[x] > radius[y]; });

  constexpr double Slack = 1 + 1e-12;
  for (std::size_t s = 0; s + 1 < order.size(); ++s) {
    const double r = radius[order[s]];
    if (r + radius[order[s + 1]] <= best * Slack) break;
    for (std::size_t t = s + 1; t < order.size() && r + radius[order[t]] > best * Slack; ++t)
      best = std::max(best, Distance(*vertices[order[s]]->Coords, *vertices[order[t]]->Coords, dim));
  }
  return best;
}
