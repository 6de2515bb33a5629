#pragma once

#include <cstdint>

// The codes that the constructions, the section and the simplification leave
// in TElement::Mark. Each operation sets the codes that it reads before it
// reads them; a code left over by an earlier operation means nothing to a
// later one. A new element carries MarkNone.

// No code: a new element, and every element after Simplify has cleared them.
inline constexpr uint8_t MarkNone = 0;

// To be swept: the side-cell builder gives it a side cell towards its Twin,
// ConeTo a cone towards the apex. Only elements with this code are swept.
inline constexpr uint8_t MarkToSweep = 1;

// Swept: its side exists (Side). Every boundary element of an element that
// the side-cell builder sweeps must carry it.
inline constexpr uint8_t MarkSwept = 2;

// A side cell that became a boundary element of a larger side cell; also the
// apex and the cones of ConeTo, so that none of them is coned in turn.
inline constexpr uint8_t MarkInnerSide = 3;

// In the boundary closure of a revolution's cap, so that it is not gathered
// into another cap.
inline constexpr uint8_t MarkAbsorbed = 4;

// A side cell inside no larger side cell. After a closed revolution these are
// the shells that the caps fill.
inline constexpr uint8_t MarkOuterSide = 5;

// Degenerate: Simplify drops the references to it and frees it.
inline constexpr uint8_t MarkDegenerate = 6;

// One of the two vertex copies that the section makes of an edge lying in the
// cutting hyperplane.
inline constexpr uint8_t MarkInHyperplane = 7;
