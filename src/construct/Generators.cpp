/*
 * Builds the primitive bodies from a single point or vertex by extruding, revolving and raising
 * pyramids or cones, and predicts what each recipe will build through a matching count function,
 * so that Prepare can refuse an oversized body before anything is built. Kinds ties each TBodyKind
 * to its name, its messages, its generator and its count function. A static_assert keeps the rows
 * in enum order, so FindBodyKind(kind) can index the table directly. GenerateBody and
 * GeneratedCounts both go through this table. Each count function must follow its generator step
 * for step, or the budget check measures a different body from the one that gets built.
 */
#include "construct/Generators.h"

#include <cmath>
#include <cstddef>
#include <iterator>
#include <memory>
#include <string>

#include "construct/Budget.h"
#include "construct/ConstructMessages.h"
#include "construct/Extrude.h"
#include "construct/Polytopes.h"
#include "construct/Pyramid.h"
#include "construct/Revolve.h"
#include "construct/Wythoff.h"
#include "model/Errors.h"

namespace {

// Empties the body and refuses, leaving it empty, what could not be built:
// a number of dimensions outside 0 .. MaxDim, or a body beyond the memory budget.
void Prepare(TObj& body, TBodyKind kind, int n, int s, int detail) {
  body.ClearLists();
  // Every caller passes one of its own constant kinds, and each of them has a row in Kinds.
  const TBodyKindInfo& info = *FindBodyKind(kind);
  if (n < 0 || n > MaxDim) throw TRefusedError(Msg::GeneratedDimensionOutside(info.Noun, n, MaxDim));
  TBodyParams params;
  params.Kind = kind;
  params.Dimensions = n;
  params.Size = s;
  params.Detail = detail;
  // body.GetDim() is the startDim that a recipe which stops early keeps, for example a cylinder of
  // 2 dimensions; a detailed kind also names the detail in the refusal.
  EnsureFits(GeneratedCounts(params, body.GetDim()), info.Detailed
                                                         ? Msg::SubjectGeneratedWithDetail(info.Noun, n, detail)
                                                         : Msg::SubjectGenerated(info.Noun, n));
}

// The radius r on axis 0 is what the later revolutions sweep around.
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
  // With the loop this makes n - 2 revolutions, one fewer than Sphere(n); for n = 3 the loop is
  // skipped and a single turn about axis 0 follows.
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
  // This makes n - 1 revolutions in all: the loop uses 0.5 and the last turn uses 1, and
  // BallCounts repeats the same pattern.
  StartFromVertex(body, s);
  for (int j = 0; j <= n - 3; ++j) Revolve(body, j, detail, 0.5);
  Revolve(body, n - 2, detail, 1);
}

}  // namespace

void CreateCube(TObj& body, int n, int s) {
  Prepare(body, TBodyKind::Cube, n, s, 0);
  StartFromPoint(body);
  // Each extrusion adds one dimension, so n = 0 leaves just the point.
  for (int i = 0; i < n; ++i) Extrude(body, s);
}

void CreateSphere(TObj& body, int n, int s, int D) {
  Prepare(body, TBodyKind::Sphere, n, s, D);
  Sphere(body, n, s, D);
}

void CreateCylinder(TObj& body, int n, int s, int D) {
  Prepare(body, TBodyKind::Cylinder, n, s, D);
  // Below 3 dimensions the body stays empty with its former dimension, which matches
  // EmptyCounts(startDim) in CylinderCounts.
  if (n < 3) return;
  InnerBall(body, n, s, D);
  Extrude(body, s);
}

// Two balls of radius s, in the hyperplanes at -s and +s on the last axis,
// joined to one apex at the origin.
void CreateCone(TObj& body, int n, int s, int D) {
  Prepare(body, TBodyKind::Cone, n, s, D);
  if (n < 3) return;
  Sphere(body, n - 1, s, D);
  body.AddCoordinate(-s);
  auto upper = std::make_unique<TObj>();
  Sphere(*upper, n - 1, s, D);
  upper->AddCoordinate(s);
  // Appends the upper base's elements to the body's lists of the same dimension, so both bases
  // form one body before the check and the apex.
  for (int i = 0; i <= n; ++i) body.Lists[i].Splice(upper->Lists[i]);
  body.Check();
  ConeTo(body, NewVertex(n));
}

// A segment raised by pyramids whose apex lies at distance s from every
// vertex of the base: the regular simplex of edge s.
void CreateSimplex(TObj& body, int n, int s) {
  Prepare(body, TBodyKind::Simplex, n, s, 0);
  // A simplex of 0 or 1 dimensions is refused here as an empty body, which matches SimplexCounts.
  if (n < 2) return;
  StartFromPoint(body);
  Extrude(body, s);
  const int sizeSquared = s * s;
  // Each pass raises the dimension by one. Example: the base segment of length s has its centroid
  // at the middle, so r = s / 2 and the height is sqrt(s² - s²/4) = s·√3/2, which gives the
  // equilateral triangle.
  while (body.GetDim() < n) {
    const auto c = body.Centroid();
    const double r = VertexDistance(*body.Lists[0].front()->Coords, *c->Coords);
    MakePyramid(body, std::sqrt(sizeSquared - r * r));
  }
  body.Centre();
}

// Skips Prepare, because a point has no dimension parameter to check and no recipe to count.
void CreatePoint(TObj& body) {
  body.ClearLists();
  StartFromPoint(body);
}

// A hollow ball of radius s / 2, moved s along axis 0 and revolved about the
// subspace that the last turn leaves fixed.
void CreateToroid(TObj& body, int n, int s, int D) {
  Prepare(body, TBodyKind::Toroid, n, s, D);
  if (n < 3) return;
  InnerBall(body, n, s, D);
  // Removing the ball's own (n - 1)-dimensional element leaves only its boundary, which makes the
  // ball hollow; ToroidCounts subtracts that one element.
  TElementList& top = body.Lists[n - 1];
  if (!top.empty()) FreeElement(top.Release(0));
  // The shift acts on the n - 1 dimensions of the ball and moves it by s along axis 0, twice its
  // radius s / 2.
  TMatrix shift;
  shift.Dim = n - 1;
  SetTranslation(shift, 0, s);
  body.Transform(shift);
  Revolve(body, 0, D, 1);
}

// The counts of each generator's recipe, step for step.
namespace {

TCounts EmptyCounts(int dim) {
  TCounts c;
  c.Dim = dim;
  return c;
}

TCounts PointCounts() {
  TCounts c;
  c.Dim = 0;
  c.N[0] = 1;
  return c;
}

// Matches StartFromVertex: one dimension and a single vertex.
TCounts VertexOnAxisCounts() {
  TCounts c;
  c.Dim = 1;
  c.N[0] = 1;
  return c;
}

// Sphere(n, detail).
TCounts BallCounts(int n, int detail) {
  // Negative n never reaches this point through a generator, because Prepare refuses it first.
  if (n <= 0) return PointCounts();
  if (n == 1) return ExtrudedCounts(PointCounts());
  TCounts c = VertexOnAxisCounts();
  for (int j = 0; j <= n - 3; ++j) c = RevolvedCounts(c, detail, 0.5);
  return RevolvedCounts(c, detail, 1.0);
}

// InnerBall(n, detail).
TCounts InnerBallCounts(int n, int detail) {
  TCounts c = VertexOnAxisCounts();
  for (int j = 0; j <= n - 4; ++j) c = RevolvedCounts(c, detail, 0.5);
  return RevolvedCounts(c, detail, 1.0);
}

TCounts CubeCounts(const TBodyParams& params, int) {
  TCounts c = PointCounts();
  for (int i = 0; i < params.Dimensions; ++i) c = ExtrudedCounts(c);
  return c;
}

TCounts SphereCounts(const TBodyParams& params, int) {
  return BallCounts(params.Dimensions, params.Detail);
}

TCounts CylinderCounts(const TBodyParams& params, int startDim) {
  const int n = params.Dimensions;
  if (n < 3) return EmptyCounts(startDim);
  return ExtrudedCounts(InnerBallCounts(n, params.Detail));
}

TCounts ConeCounts(const TBodyParams& params, int startDim) {
  const int n = params.Dimensions;
  if (n < 3) return EmptyCounts(startDim);
  TCounts bases = BallCounts(n - 1, params.Detail);
  // Both bases are counted in every dimension, including their own top elements, before the apex
  // is added.
  for (double& x : bases.N) x *= 2;
  return PyramidCounts(bases);
}

TCounts SimplexCounts(const TBodyParams& params, int startDim) {
  const int n = params.Dimensions;
  if (n < 2) return EmptyCounts(startDim);
  TCounts c = ExtrudedCounts(PointCounts());
  while (c.Dim < n) c = PyramidCounts(c);
  return c;
}

TCounts ToroidCounts(const TBodyParams& params, int startDim) {
  const int n = params.Dimensions;
  if (n < 3) return EmptyCounts(startDim);
  TCounts c = InnerBallCounts(n, params.Detail);
  // The hollowed ball's removed top element.
  c.N[n - 1] -= 1;
  return RevolvedCounts(c, params.Detail, 1.0);
}

// A diagram that is refused builds nothing.
TCounts WythoffKindCounts(const TBodyParams& params, int startDim) {
  // As a result GeneratedCounts never throws for a bad diagram, and CreateWythoff reports that
  // refusal itself.
  try {
    return DiagramCounts(params.Diagram);
  } catch (const TRefusedError&) {
    return EmptyCounts(startDim);
  }
}

// The three 4-dimensional polytopes pass 4 whatever p.Dimensions says, and FixedDimensions records
// that; Detailed is true only for the sphere, cylinder, cone and toroid.
constexpr TBodyKindInfo Kinds[] = {
    {TBodyKind::Cube, "cube", TMessageId::NounCube, TMessageId::CaptionCube, false, -1,
     [](TObj& body, const TBodyParams& p) { CreateCube(body, p.Dimensions, p.Size); }, CubeCounts},
    {TBodyKind::Sphere, "sphere", TMessageId::NounSphere, TMessageId::CaptionSphere, true, -1,
     [](TObj& body, const TBodyParams& p) { CreateSphere(body, p.Dimensions, p.Size, p.Detail); }, SphereCounts},
    {TBodyKind::Cylinder, "cylinder", TMessageId::NounCylinder, TMessageId::CaptionCylinder, true, -1,
     [](TObj& body, const TBodyParams& p) { CreateCylinder(body, p.Dimensions, p.Size, p.Detail); },
     CylinderCounts},
    {TBodyKind::Cone, "cone", TMessageId::NounCone, TMessageId::CaptionCone, true, -1,
     [](TObj& body, const TBodyParams& p) { CreateCone(body, p.Dimensions, p.Size, p.Detail); }, ConeCounts},
    {TBodyKind::Simplex, "simplex", TMessageId::NounSimplex, TMessageId::CaptionSimplex, false, -1,
     [](TObj& body, const TBodyParams& p) { CreateSimplex(body, p.Dimensions, p.Size); }, SimplexCounts},
    {TBodyKind::Point, "point", TMessageId::NounPoint, TMessageId::CaptionPoint, false, -1,
     [](TObj& body, const TBodyParams&) { CreatePoint(body); },
     [](const TBodyParams&, int) { return PointCounts(); }},
    {TBodyKind::Toroid, "toroid", TMessageId::NounToroid, TMessageId::CaptionToroid, true, -1,
     [](TObj& body, const TBodyParams& p) { CreateToroid(body, p.Dimensions, p.Size, p.Detail); }, ToroidCounts},
    {TBodyKind::Orthoplex, "orthoplex", TMessageId::NounCrossPolytope, TMessageId::CaptionOrthoplex, false, -1,
     [](TObj& body, const TBodyParams& p) { CreatePolytope(body, TPolytope::CrossPolytope, p.Dimensions, p.Size); },
     [](const TBodyParams& p, int) { return PolytopeCounts(TPolytope::CrossPolytope, p.Dimensions); }},
    {TBodyKind::Cell24, "24-cell", TMessageId::Noun24Cell, TMessageId::Caption24Cell, false, 4,
     [](TObj& body, const TBodyParams& p) { CreatePolytope(body, TPolytope::Cell24, 4, p.Size); },
     [](const TBodyParams&, int) { return PolytopeCounts(TPolytope::Cell24, 4); }},
    {TBodyKind::Cell120, "120-cell", TMessageId::Noun120Cell, TMessageId::Caption120Cell, false, 4,
     [](TObj& body, const TBodyParams& p) { CreatePolytope(body, TPolytope::Cell120, 4, p.Size); },
     [](const TBodyParams&, int) { return PolytopeCounts(TPolytope::Cell120, 4); }},
    {TBodyKind::Cell600, "600-cell", TMessageId::Noun600Cell, TMessageId::Caption600Cell, false, 4,
     [](TObj& body, const TBodyParams& p) { CreatePolytope(body, TPolytope::Cell600, 4, p.Size); },
     [](const TBodyParams&, int) { return PolytopeCounts(TPolytope::Cell600, 4); }},
    {TBodyKind::Wythoff, "wythoff", TMessageId::NounWythoff, TMessageId::CaptionWythoff, false, -1,
     [](TObj& body, const TBodyParams& p) { CreateWythoff(body, p.Diagram, p.Size); }, WythoffKindCounts},
};

// FindBodyKind(TBodyKind) indexes the table by the kind.
constexpr bool InKindOrder() {
  for (std::size_t i = 0; i < std::size(Kinds); ++i)
    if (static_cast<std::size_t>(Kinds[i].Kind) != i) return false;
  return true;
}
// A row added out of order stops the build, instead of letting FindBodyKind quietly return the
// wrong row.
static_assert(InKindOrder(), "the rows of Kinds must follow the order of TBodyKind");

}  // namespace

std::span<const TBodyKindInfo> BodyKinds() {
  return Kinds;
}

const TBodyKindInfo* FindBodyKind(TBodyKind kind) {
  const auto index = static_cast<std::size_t>(kind);
  // A cast value beyond the last row gives nullptr, not an out-of-range read.
  return index < std::size(Kinds) ? &Kinds[index] : nullptr;
}

const TBodyKindInfo* FindBodyKind(std::string_view name) {
  // A linear search that returns the first row whose name matches exactly.
  for (const TBodyKindInfo& info : Kinds)
    if (name == info.Name) return &info;
  return nullptr;
}

void GenerateBody(TObj& body, const TBodyParams& params) {
  if (const TBodyKindInfo* info = FindBodyKind(params.Kind)) info->Generate(body, params);
}

TCounts GeneratedCounts(const TBodyParams& params, int startDim) {
  const TBodyKindInfo* info = FindBodyKind(params.Kind);
  // startDim defaults to MaxDim, so an unknown kind counts as an empty body of that dimension.
  return info ? info->Counts(params, startDim) : EmptyCounts(startDim);
}
