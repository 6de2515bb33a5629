#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/Body.h"
#include "model/FlatBody.h"

// Memory that one cut works in: per dimension of the body cut, a mark and a
// section index per element. Kept from cut to cut, so that a live section
// allocates nothing once it has met its largest body.
struct TCutScratch {
  std::array<std::vector<uint8_t>, MaxDim + 1> Marks;
  std::array<std::vector<uint32_t>, MaxDim + 1> Twins;
  std::vector<uint32_t> Pieces;
  std::vector<uint8_t> Flags;
};

// The section that Section (construct/Section.h) gives, element for element
// (the same elements in the same order, the same coordinates bit for bit, the
// same colours, marks and Saved links), cut from a body in index form: body
// must be the body that index was built from, unchanged since but for its
// vertices' coordinates and its Position. section (not body's) is cleared and
// receives the cut, of dimension body's - 1; its projection is cleared. Reads
// body and index only, and allocates no pooled record, so it may run beside
// another thread that reads the same body or projects and draws it.
void CutFlat(const TObj& body, const TBodyIndex& index, TFlatBody& section, TCutScratch& scratch);

// The same cut of a body in flat form (dimension 1 or more) into another one;
// section must not be body.
void CutFlat(const TFlatBody& body, TFlatBody& section, TCutScratch& scratch);
