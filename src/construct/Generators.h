#pragma once

#include <span>
#include <string_view>

#include "construct/BodyParams.h"
#include "construct/Budget.h"
#include "model/Body.h"
#include "model/Messages.h"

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

// One row of the table of body kinds. A new kind needs its row, its generator
// and its counts.
struct TBodyKindInfo {
  TBodyKind Kind;
  const char* Name;     // The command line's name.
  TMessageId Noun;      // The kind as a word in a sentence ("küp").
  TMessageId Caption;   // The new-body dialog's caption ("Küp").
  bool Detailed;        // Whether the detail shapes the body (a refusal names it).
  int FixedDimensions;  // The one number of dimensions the kind has, which it builds
                        // whatever the parameters say; -1 for a kind of any number.
  // Runs the generator on body.
  void (*Generate)(TObj& body, const TBodyParams& params);
  // The counts that the generator will build, from the same recipe as the
  // generator itself. startDim is the dimension of the body before
  // generation, which a generator that stops early keeps.
  TCounts (*Counts)(const TBodyParams& params, int startDim);
};

// Every kind, in the order of TBodyKind and of the new-body dialog's list.
std::span<const TBodyKindInfo> BodyKinds();

// The row of a kind, or nullptr for a value outside the table.
const TBodyKindInfo* FindBodyKind(TBodyKind kind);

// The row with the command line's name, or nullptr.
const TBodyKindInfo* FindBodyKind(std::string_view name);

// Runs the generator of params.Kind on body; a kind outside the table changes
// nothing. Throws TRefusedError, leaving the body empty, when the body would
// not fit in memory. The regular polytopes (orthoplex, 24-, 120- and 600-cell)
// come from construct/Polytopes.h, whose refusals leave the body as it was;
// the orthoplex of 0 dimensions is a point. The uniform polytope of
// params.Diagram (construct/Wythoff.h) has as many dimensions as the diagram
// has nodes, whatever params.Dimensions says; its refusals (a text that is no
// diagram, a diagram without a uniform polytope) also leave the body as it was.
void GenerateBody(TObj& body, const TBodyParams& params);

// The counts that GenerateBody(body, params) will build on a body of
// dimension startDim; for a kind outside the table, an empty body of that
// dimension.
TCounts GeneratedCounts(const TBodyParams& params, int startDim = MaxDim);
