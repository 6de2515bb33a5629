#pragma once

#include "model/Body.h"

// The seven primitive generators. Each empties the body and rebuilds it from a
// single vertex with the constructions; n is the number of dimensions, s the
// size and D the detail, as the new-body dialog gives them.
//
// Before building, each works out the element counts that it will produce
// and throws TRefusedError, leaving the body empty with its dimension, when
// they would not fit in the memory budget (construct/Budget.h) or when n lies
// outside 0 .. MaxDim. A cylinder, cone or toroid of fewer than 3 dimensions
// and a simplex of fewer than 2 leave the body empty with its dimension. A
// sphere of 1 dimension is the segment from -s to +s, of 0 dimensions a point.
// CreateCone runs the consistency check on its two bases (TEnsureError).
void CreateCube(TObj& body, int n, int s);
void CreateSphere(TObj& body, int n, int s, int D);
void CreateCylinder(TObj& body, int n, int s, int D);
void CreateCone(TObj& body, int n, int s, int D);
void CreateSimplex(TObj& body, int n, int s);
void CreatePoint(TObj& body);
void CreateToroid(TObj& body, int n, int s, int D);

// The kinds in the order of the new-body dialog's list, with their captions and
// the names the command line uses.
inline constexpr int BodyKindCount = 7;
inline constexpr const char* BodyKindCaptions[BodyKindCount] = {
    "Küp", "Küre", "Silindir", "Koni", "Simplex", "Nokta", "Toroid"};
inline constexpr const char* BodyKindNames[BodyKindCount] = {
    "cube", "sphere", "cylinder", "cone", "simplex", "point", "toroid"};

// What the new-body dialog and `tessarim-cli generate` produce: the parameters
// of one generator call.
struct TBodyParams {
  int Kind = 0;         // Index into the lists above; outside 0 .. 6 nothing is generated.
  int Dimensions = 3;   // 0 .. 10
  int Size = 100;       // 10 .. 500, steps of 10
  int Detail = 16;      // 4 .. 256, steps of 4
};

// Runs the generator of params.Kind on body. Throws TRefusedError, leaving the
// body empty, when the body would not fit in memory.
void GenerateBody(TObj& body, const TBodyParams& params);
