#include "document/SectionRefusal.h"

namespace Msg {

TMessage SectionRefused(TSectionOutcome outcome, int sourceDim, int dimension, TSectionRequest request) {
  if (outcome == TSectionOutcome::TooManySections) return SectionLimit(TDocument::MaxSections);
  switch (request) {
    case TSectionRequest::SectionsOption:
      return CliSectionsRange(sourceDim - 1);
    case TSectionRequest::SectionOption:
      return CliRenderSectionRange(sourceDim - 1, dimension);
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
