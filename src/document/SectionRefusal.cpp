#include "document/SectionRefusal.h"

using namespace MessageArgs;

namespace {

// The command line's words for a dimension out of range: bench --sections,
// and render and record --section (which names the dimension asked for).
TMessage SectionsOptionRange(int highest) { return {TMessageId::CliSectionsRange, {Whole(highest)}}; }

TMessage SectionOptionRange(int highest, int dim) {
  return {TMessageId::CliRenderSectionRange, {Whole(highest), Whole(dim)}};
}

}  // namespace

namespace Msg {

TMessage SectionDimensionRange(int highest) { return {TMessageId::SectionDimensionRange, {Whole(highest)}}; }

TMessage SectionLimit(int most) { return {TMessageId::SectionLimit, {Whole(most)}}; }

TMessage SectionRefused(TSectionOutcome outcome, int sourceDim, int dimension, TSectionRequest request) {
  if (outcome == TSectionOutcome::TooManySections) return SectionLimit(TDocument::MaxSections);
  switch (request) {
    case TSectionRequest::SectionsOption:
      return SectionsOptionRange(sourceDim - 1);
    case TSectionRequest::SectionOption:
      return SectionOptionRange(sourceDim - 1, dimension);
    case TSectionRequest::Prompt:
      break;
  }
  switch (outcome) {
    case TSectionOutcome::SourceClosed:
      return TMessageId::SectionSourceClosed;
    case TSectionOutcome::NothingToCut:
      return TMessageId::SectionOfPoint;
    default:
      return SectionDimensionRange(sourceDim - 1);
  }
}

}  // namespace Msg
