#pragma once

#include <array>
#include <cstdint>

#include "model/Body.h"
#include "model/Messages.h"

// Element counts of a body that is about to be built, worked out from the
// closed forms of the constructions before anything is allocated. The counts
// are doubles so that the estimate of a body far too large to build (a sphere
// of ten dimensions and detail 256 has some 10^21 elements) does not overflow;
// they are exact integers up to 2^53.
struct TCounts {
  int Dim = 0;                        // The dimension of the body.
  std::array<double, MaxDim + 2> N{}; // N[k]: elements of dimension k.

  double Total() const;
};

// The counts of an existing body, lists 0 .. its dimension.
TCounts CountsOf(const TObj& body);

// The counts after Extrude: 2 n0 vertices, 2 nk + n(k-1) elements of dimension
// k, n(d) of dimension d + 1.
TCounts ExtrudedCounts(const TCounts& c);

// The counts after MakePyramid (or ConeTo on the raised body): n0 + 1
// vertices, nk + n(k-1) of dimension k, n(d) of dimension d + 1.
TCounts PyramidCounts(const TCounts& c);

// The number of steps of a revolution: detail x ratio rounded to the nearest
// integer, a half going to the even neighbour (2.5 gives 2, 3.5 gives 4).
double RevolveSteps(double detail, double ratio);

// The counts after Revolve(axis, detail, ratio): s rings and L side layers
// (s = L = steps for a full turn; steps + 1 rings and steps layers below one
// turn; steps + 1 of both above one turn), plus the cap of a closed turn. The
// cap is counted as the generators' profiles produce it: one cell, when the
// profile's highest elements lie below its dimension. A profile with isolated
// pieces of lower dimension can get one more cap per dimension.
TCounts RevolvedCounts(const TCounts& c, double detail, double ratio);

// The measured memory of one element of a generated body, its coordinate
// vector or boundary list and its slot in the list included, rounded up.
inline constexpr double BytesPerElement = 200.0;

// The memory a body may take: half of the machine's physical memory, unless a
// test has set another figure.
std::uint64_t MemoryBudget();

// Sets the budget in bytes; 0 restores the machine's figure. For tests.
void SetMemoryBudget(std::uint64_t bytes);

// Throws TRefusedError (TooManyElements), naming the subject and the element
// count, when a body with these counts would take more than MemoryBudget().
void EnsureFits(const TCounts& counts, TMessage subject);
