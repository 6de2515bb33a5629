#include "cli/PictureDocument.h"

#include "cli/Verb.h"

TPictureDocument::TPictureDocument(std::unique_ptr<TObj> body, const std::vector<int>& sections,
                                   const std::string& option) {
  Source.SetView(&SourceView);
  Source.BodySlot() = std::move(body);
  Source.BodyChanged(TChange::Dimension);
  for (int dimension : sections) {
    SectionViews.push_back(std::make_unique<THeadlessView>(1, 1));
    Sections.push_back(std::make_unique<TDocument>());
    TDocument& section = *Sections.back();
    section.SetView(SectionViews.back().get());
    const int d = Source.Body().GetDim();
    switch (Source.OpenSection(section, dimension)) {
      case TSectionOutcome::Opened:
        break;
      case TSectionOutcome::TooManySections:
        throw TUsageError(option + ": a body holds at most " + std::to_string(TDocument::MaxSections) +
                          " sections");
      default:
        throw TUsageError(option + ": a section of this body needs a dimension from 0 to " + std::to_string(d - 1) +
                          ", not " + std::to_string(dimension));
    }
  }
}
