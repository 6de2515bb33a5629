#pragma once

#include <memory>

#include "construct/Extrude.h"
#include "construct/Generators.h"
#include "model/Body.h"
#include "support/SmallBodies.h"

// A new body from the generator of a kind, as the new-body dialog asks for it
// (any kind, the regular polytopes included).
inline std::unique_ptr<TObj> GeneratedBody(TBodyKind kind, int n, int size = 100, int detail = 8) {
  auto body = std::make_unique<TObj>();
  TBodyParams params;
  params.Kind = kind;
  params.Dimensions = n;
  params.Size = size;
  params.Detail = detail;
  GenerateBody(*body, params);
  return body;
}

// The n-cube of edge size, centred, from its generator.
inline std::unique_ptr<TObj> GeneratedCube(int n, int size = 100) { return GeneratedBody(TBodyKind::Cube, n, size); }

// The segment that the prism of a point is, from +length/2 to -length/2.
inline std::unique_ptr<TObj> ExtrudedSegment(double length) {
  auto segment = MakePoint();
  Extrude(*segment, length);
  return segment;
}
