#include "construct/Generators.h"

#include <cmath>
#include <memory>
#include <string>

#include "construct/Budget.h"
#include "construct/Extrude.h"
#include "construct/Pyramid.h"
#include "construct/Revolve.h"
#include "model/Errors.h"

namespace {

// Empties the body and refuses, leaving it empty, what could not be built:
// a number of dimensions outside 0 .. MaxDim, or a body beyond the memory budget.
void Prepare(TObj& body, int kind, int n, int s, int detail) {
  body.ClearLists();
  const std::string what = std::string("The ") + BodyKindNames[kind];
  if (n < 0 || n > MaxDim)
    throw TRefusedError(what + " cannot have " + std::to_string(n) + " dimensions; bodies have 0 to " +
                        std::to_string(MaxDim) + ".");
  TBodyParams params;
  params.Kind = kind;
  params.Dimensions = n;
  params.Size = s;
  params.Detail = detail;
  const bool detailed = kind != 0 && kind != 4;
  EnsureFits(GeneratedCounts(params, body.GetDim()),
             what + " of " + std::to_string(n) + " dimensions" +
                 (detailed ? " and detail " + std::to_string(detail) : std::string()));
}

void StartFromVertex(TObj& body, double r) {
  body.SetDim(1);
  TElement* v = NewVertex(1);
  v->Coords->X[0] = r;
  body.Lists[0].Append(v);
}

void StartFromPoint(TObj& body) {
  body.SetDim(0);
  body.Lists[0].Append(NewVertex(0));
}

// The ball of n - 1 dimensions and radius s / 2 that the cylinder and the
// toroid are made of.
void InnerBall(TObj& body, int n, int s, int detail) {
  StartFromVertex(body, s / 2.0);
  for (int j = 0; j <= n - 4; ++j) Revolve(body, j, detail, 0.5);
  Revolve(body, n - 3, detail, 1);
}

void Sphere(TObj& body, int n, int s, int detail) {
  if (n == 0) {
    StartFromPoint(body);
    return;
  }
  if (n == 1) {
    // The ball of one dimension: the segment from -s to +s.
    StartFromPoint(body);
    Extrude(body, 2.0 * s);
    return;
  }
  StartFromVertex(body, s);
  for (int j = 0; j <= n - 3; ++j) Revolve(body, j, detail, 0.5);
  Revolve(body, n - 2, detail, 1);
}

}  // namespace

void CreateCube(TObj& body, int n, int s) {
  Prepare(body, 0, n, s, 0);
  StartFromPoint(body);
  for (int i = 0; i < n; ++i) Extrude(body, s);
}

void CreateSphere(TObj& body, int n, int s, int D) {
  Prepare(body, 1, n, s, D);
  Sphere(body, n, s, D);
}

void CreateCylinder(TObj& body, int n, int s, int D) {
  Prepare(body, 2, n, s, D);
  if (n < 3) return;
  InnerBall(body, n, s, D);
  Extrude(body, s);
}

// Two balls of radius s, in the hyperplanes at -s and +s on the last axis,
// joined to one apex at the origin.
void CreateCone(TObj& body, int n, int s, int D) {
  Prepare(body, 3, n, s, D);
  if (n < 3) return;
  Sphere(body, n - 1, s, D);
  body.AddCoordinate(-s);
  auto upper = std::make_unique<TObj>();
  Sphere(*upper, n - 1, s, D);
  upper->AddCoordinate(s);
  for (int i = 0; i <= n; ++i) body.Lists[i].Splice(upper->Lists[i]);
  body.Check();
  ConeTo(body, NewVertex(n));
}

// A segment raised by pyramids whose apex lies at distance s from every
// vertex of the base: the regular simplex of edge s.
void CreateSimplex(TObj& body, int n, int s) {
  Prepare(body, 4, n, s, 0);
  if (n < 2) return;
  StartFromPoint(body);
  Extrude(body, s);
  const int sizeSquared = s * s;
  while (body.GetDim() < n) {
    const auto c = body.Centroid();
    const double r = VertexDistance(*body.Lists[0].front()->Coords, *c->Coords);
    MakePyramid(body, std::sqrt(sizeSquared - r * r));
  }
  body.Centre();
}

void CreatePoint(TObj& body) {
  body.ClearLists();
  StartFromPoint(body);
}

// A hollow ball of radius s / 2, moved s along axis 0 and revolved about the
// subspace that the last turn leaves fixed.
void CreateToroid(TObj& body, int n, int s, int D) {
  Prepare(body, 6, n, s, D);
  if (n < 3) return;
  InnerBall(body, n, s, D);
  TElementList& top = body.Lists[n - 1];
  if (!top.empty()) FreeElement(top.Release(0));
  TMatrix shift;
  shift.Dim = n - 1;
  SetTranslation(shift, 0, s);
  body.Transform(shift);
  Revolve(body, 0, D, 1);
}

void GenerateBody(TObj& body, const TBodyParams& params) {
  const int n = params.Dimensions;
  const int s = params.Size;
  const int D = params.Detail;
  switch (params.Kind) {
    case 0: CreateCube(body, n, s); break;
    case 1: CreateSphere(body, n, s, D); break;
    case 2: CreateCylinder(body, n, s, D); break;
    case 3: CreateCone(body, n, s, D); break;
    case 4: CreateSimplex(body, n, s); break;
    case 5: CreatePoint(body); break;
    case 6: CreateToroid(body, n, s, D); break;
    default: break;
  }
}
