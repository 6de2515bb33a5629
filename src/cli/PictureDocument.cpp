/*
 * Builds the windowless picture document. The body opens in the source document, then one section
 * document is attached to it for each requested dimension, each with its own one-by-one headless
 * view.
 */
#include "cli/PictureDocument.h"

#include "cli/Verb.h"
#include "document/SectionRefusal.h"

TPictureDocument::TPictureDocument(std::unique_ptr<TObj> body, const std::vector<int>& sections) {
  Source.SetView(&SourceView);
  // Not turned: the axes overlay shows the axes as the file has them.
  Source.Open(std::move(body), TBodyOrigin::File);
  for (int dimension : sections) {
    SectionViews.push_back(std::make_unique<THeadlessView>(1, 1));
    Sections.push_back(std::make_unique<TDocument>());
    TDocument& section = *Sections.back();
    section.SetView(SectionViews.back().get());
    const int d = Source.Body().GetDim();
    // Any outcome other than Opened becomes a usage error naming the body's dimension d and the
    // requested one.
    const TSectionOutcome outcome = Source.OpenSection(section, dimension);
    if (outcome != TSectionOutcome::Opened)
      throw TUsageError(Msg::SectionRefused(outcome, d, dimension, TSectionRequest::SectionOption));
  }
}
