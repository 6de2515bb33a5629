#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/Body.h"
#include "model/FlatBody.h"

// Memory that a cut works in: per dimension of the body cut, the state of
// each element (its mark and its index in the section). Kept from cut to
// cut, so that a live section allocates nothing once it has met its largest
// body.
struct TCutScratch {
  std::array<std::vector<uint32_t>, MaxDim + 1> States;
  std::vector<uint32_t> Pieces;
  std::vector<uint8_t> Flags;
};

// The flat cuts hold a section's indices in 26 bits: they take bodies of
// fewer elements than this, in all lists together.
inline constexpr std::size_t MaxFlatElements = std::size_t{1} << 26;

// The section that Section (construct/Section.h) gives, element for element
// (the same elements in the same order, the same coordinates bit for bit, the
// same colours, marks and Saved links), cut from a body in flat form of
// dimension 1 or more and fewer than MaxFlatElements elements into another one
// (section, not body, cleared first; its projection is cleared too).
void CutFlat(const TFlatBody& body, TFlatBody& section, TCutScratch& scratch);
