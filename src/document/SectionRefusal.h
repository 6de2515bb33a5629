#pragma once

#include "document/Document.h"
#include "model/Messages.h"

// Where the dimension of a new section was asked for, which words its refusal.
enum class TSectionRequest {
  Prompt,          // The desktop program's prompt ("Yeni arakesit...").
  SectionsOption,  // tessarim-cli bench --sections.
  SectionOption,   // tessarim-cli render and record --section.
};

namespace Msg {

// A section's number of dimensions lies outside 0 .. highest.
TMessage SectionDimensionRange(int highest);
// A body has at most `most` sections.
TMessage SectionLimit(int most);

// The message for a section of `dimension` dimensions that TDocument::
// OpenSection refused (any outcome but Opened) on a source of sourceDim
// dimensions. The prompt names each reason: a source full of sections
// (SectionLimit), closed meanwhile, of no dimension, or a dimension outside
// 0 .. sourceDim - 1. The command line names its option and the range for any
// reason but the number of sections (a body of no dimension has the empty
// range 0 .. -1).
TMessage SectionRefused(TSectionOutcome outcome, int sourceDim, int dimension, TSectionRequest request);

}  // namespace Msg
