#include "model/SurfaceMesh.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "model/Errors.h"
#include "model/ModelMessages.h"
#include "model/TriangulatePolygon.h"
#include "model/WriteChecks.h"

namespace {

// One boundary face as the cycle of its vertices (0-based numbers) and, for
// each step i from corner i to corner i + 1, the edge walked and whether it
// was walked from its first vertex to its second.
struct TFaceCycle {
  std::vector<uint32_t> Corners;
  std::vector<uint32_t> Edges;
  std::vector<bool> Forward;
};

class TSurfaceBuilder {
public:
  TSurfaceBuilder(TObj& body, const TMessage& target, const char* format)
      : Body(body), Target(target), Format(format) {}

  TTriangleMesh Build() {
    if (auto fault = NumberElements(Body, 3)) Refuse(std::move(*fault));
    if (auto fault = VerticesFault(Body.Lists[0], 3)) Refuse(std::move(*fault));
    for (const TElement* e : Body.Lists[1]) {
      if (!BoundsInList(*e, Body.Lists[0])) Refuse(BoundsFault(*e, 1, Body.Lists[0]));
      if (e->Bounds.size() != 2 || e->Bounds[0] == e->Bounds[1])
        Refuse(Msg::OffEdgeNotTwoVertices(static_cast<std::size_t>(e->Number)));
    }
    CollectBoundaryFaces();
    OrderCycles();
    Orient();
    return Triangulate();
  }

private:
  [[noreturn]] void Refuse(TMessage why) const {
    throw TFileError(Msg::CannotSaveAsModel(Target, Format, std::move(why)));
  }

  void CollectBoundaryFaces() {
    const TElementList& faces = Body.Lists[2];
    for (const TElement* f : faces)
      if (!BoundsInList(*f, Body.Lists[1])) Refuse(BoundsFault(*f, 2, Body.Lists[1]));
    if (Body.Lists[3].empty()) {
      Faces.assign(faces.begin(), faces.end());
      return;
    }
    std::vector<uint32_t> cells(faces.size(), 0);
    for (const TElement* c : Body.Lists[3]) {
      if (!BoundsInList(*c, faces)) Refuse(BoundsFault(*c, 3, faces));
      for (const TElement* f : c->Bounds) ++cells[static_cast<std::size_t>(f->Number - 1)];
    }
    for (const TElement* f : faces)
      if (cells[static_cast<std::size_t>(f->Number - 1)] == 1) Faces.push_back(f);
  }

  // Per vertex the two edges of the current face that meet there, stamped
  // with the face so that the arrays serve every face without clearing.
  void OrderCycles() {
    const std::size_t vertexCount = Body.Lists[0].size();
    std::vector<int32_t> stamp(vertexCount, 0);
    std::vector<const TElement*> first(vertexCount), second(vertexCount);
    Cycles.resize(Faces.size());
    for (std::size_t n = 0; n < Faces.size(); ++n) {
      const TElement* f = Faces[n];
      const auto notACycle = [&] { Refuse(Msg::OffFaceNotCycle(static_cast<std::size_t>(f->Number))); };
      const std::size_t k = f->Bounds.size();
      if (k < 3) notACycle();
      for (const TElement* e : f->Bounds)
        for (const TElement* v : e->Bounds) {
          const auto i = static_cast<std::size_t>(v->Number - 1);
          if (stamp[i] != f->Number) {
            stamp[i] = f->Number;
            first[i] = e;
            second[i] = nullptr;
          } else if (!second[i] && first[i] != e) {
            second[i] = e;
          } else {
            notACycle();
          }
        }
      TFaceCycle& cycle = Cycles[n];
      const TElement* edge = f->Bounds[0];
      const TElement* start = edge->Bounds[0];
      const TElement* vertex = start;
      for (std::size_t step = 0; step < k; ++step) {
        const auto i = static_cast<std::size_t>(vertex->Number - 1);
        if (!second[i]) notACycle();
        cycle.Corners.push_back(static_cast<uint32_t>(i));
        cycle.Edges.push_back(static_cast<uint32_t>(edge->Number - 1));
        cycle.Forward.push_back(edge->Bounds[0] == vertex);
        vertex = edge->Bounds[0] == vertex ? edge->Bounds[1] : edge->Bounds[0];
        if (vertex == start) {
          if (step + 1 != k) notACycle();
          break;
        }
        const auto j = static_cast<std::size_t>(vertex->Number - 1);
        edge = first[j] == edge ? second[j] : first[j];
      }
      if (vertex != start) notACycle();
    }
  }

  static void Reverse(TFaceCycle& cycle) {
    // Corners c0 c1 ... c(k-1) become c0 c(k-1) ... c1; the steps run back.
    const std::size_t k = cycle.Corners.size();
    TFaceCycle reversed;
    reversed.Corners.reserve(k);
    for (std::size_t i = 0; i < k; ++i) {
      reversed.Corners.push_back(cycle.Corners[(k - i) % k]);
      const std::size_t step = (2 * k - i - 1) % k;
      reversed.Edges.push_back(cycle.Edges[step]);
      reversed.Forward.push_back(!cycle.Forward[step]);
    }
    cycle = std::move(reversed);
  }

  // The six times signed volume of the cone from the origin over the face.
  double ConeVolume(const TFaceCycle& cycle) const {
    double sum = 0;
    const double* a = Body.Lists[0][cycle.Corners[0]]->Coords->X;
    for (std::size_t i = 1; i + 1 < cycle.Corners.size(); ++i) {
      const double* b = Body.Lists[0][cycle.Corners[i]]->Coords->X;
      const double* c = Body.Lists[0][cycle.Corners[i + 1]]->Coords->X;
      sum += a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
             a[2] * (b[0] * c[1] - b[1] * c[0]);
    }
    return sum;
  }

  // Two faces that share an edge walk it in opposite directions when they
  // are wound alike; a walk from face to face across such edges gives each
  // connected piece one winding, and its volume tells whether that winding
  // faces out. Edges met by one face or by more than two (not a surface
  // there) bind nothing.
  void Orient() {
    const std::size_t edgeCount = Body.Lists[1].size();
    std::vector<uint32_t> uses(edgeCount, 0);
    std::vector<std::array<uint32_t, 2>> facesOf(edgeCount);
    for (std::size_t n = 0; n < Cycles.size(); ++n)
      for (uint32_t e : Cycles[n].Edges) {
        if (uses[e] < 2) facesOf[e][uses[e]] = static_cast<uint32_t>(n);
        ++uses[e];
      }
    std::vector<int8_t> seen(Cycles.size(), 0);
    std::vector<uint32_t> piece, stack;
    for (std::size_t root = 0; root < Cycles.size(); ++root) {
      if (seen[root]) continue;
      piece.clear();
      stack.assign(1, static_cast<uint32_t>(root));
      seen[root] = 1;
      while (!stack.empty()) {
        const uint32_t n = stack.back();
        stack.pop_back();
        piece.push_back(n);
        for (std::size_t s = 0; s < Cycles[n].Edges.size(); ++s) {
          const uint32_t e = Cycles[n].Edges[s];
          if (uses[e] != 2) continue;
          const uint32_t other = facesOf[e][0] == n ? facesOf[e][1] : facesOf[e][0];
          if (seen[other]) continue;
          seen[other] = 1;
          // The step of the other face along e: flipped when it runs the same way.
          TFaceCycle& next = Cycles[other];
          for (std::size_t t = 0; t < next.Edges.size(); ++t)
            if (next.Edges[t] == e) {
              if (next.Forward[t] == Cycles[n].Forward[s]) Reverse(next);
              break;
            }
          stack.push_back(other);
        }
      }
      double volume = 0;
      for (uint32_t n : piece) volume += ConeVolume(Cycles[n]);
      if (volume < 0)
        for (uint32_t n : piece) Reverse(Cycles[n]);
    }
  }

  // Vertices at the same place (a generated sphere's copies of its poles)
  // become one point, and the triangles that this leaves without area (two
  // corners at one point) are left out, so that such a body still gives a
  // closed surface.
  TTriangleMesh Triangulate() const {
    TTriangleMesh mesh;
    std::vector<int64_t> pointOf(Body.Lists[0].size(), -1);
    std::map<std::array<double, 3>, uint32_t> pointAt;
    std::vector<double> corners;
    std::vector<uint32_t> local;
    for (const TFaceCycle& cycle : Cycles) {
      corners.clear();
      local.clear();
      for (uint32_t v : cycle.Corners) {
        const double* x = Body.Lists[0][v]->Coords->X;
        corners.insert(corners.end(), {x[0], x[1], x[2]});
        if (pointOf[v] < 0) {
          const auto [at, added] = pointAt.try_emplace({x[0], x[1], x[2]}, static_cast<uint32_t>(mesh.PointCount()));
          if (added) mesh.AddPoint(x[0], x[1], x[2]);
          pointOf[v] = at->second;
        }
      }
      TriangulatePolygon(corners, local);
      for (std::size_t t = 0; t + 2 < local.size(); t += 3) {
        const auto a = static_cast<uint32_t>(pointOf[cycle.Corners[local[t]]]);
        const auto b = static_cast<uint32_t>(pointOf[cycle.Corners[local[t + 1]]]);
        const auto c = static_cast<uint32_t>(pointOf[cycle.Corners[local[t + 2]]]);
        if (a != b && b != c && c != a) mesh.AddTriangle(a, b, c);
      }
    }
    return mesh;
  }

  TObj& Body;
  const TMessage& Target;
  const char* Format;
  std::vector<const TElement*> Faces;
  std::vector<TFaceCycle> Cycles;
};

}  // namespace

TTriangleMesh SurfaceMesh(TObj& body, const TMessage& target, const char* format) {
  return TSurfaceBuilder(body, target, format).Build();
}
