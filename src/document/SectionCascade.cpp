#include "document/SectionCascade.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "construct/Section.h"
#include "document/Document.h"
#include "render/Project.h"
#include "render/Workers.h"

namespace {

// Below this many elements a body's sections are cut on the thread that
// draws: handing the cut to a helper would cost more than it saves.
constexpr std::size_t SecondThreadFrom = 20000;

std::size_t ElementCount(const TObj& body) {
  std::size_t count = 0;
  for (int k = 0; k <= std::min(body.GetDim(), MaxDim); ++k) count += body.Lists[k].size();
  return count;
}

std::size_t ElementCount(const TFlatBody& body) {
  std::size_t count = 0;
  for (int k = 0; k <= body.Dim; ++k) count += body.Count(k);
  return count;
}

}  // namespace

TSectionOutcome TSectionCascade::Open(TDocument& section, int dimension) {
  const int d = Source.BodyDim();
  if (Source.Closed) return TSectionOutcome::SourceClosed;
  if (d < 1) return TSectionOutcome::NothingToCut;
  if (dimension < 0 || dimension >= d) return TSectionOutcome::DimensionOutOfRange;
  if (!HasRoom()) return TSectionOutcome::TooManySections;
  // The redraw below cuts the section down to the dimension of its body.
  section.Body().SetDim(dimension);
  List.push_back(&section);
  section.SourceDoc = &Source;
  section.ResetAxes();
  Source.Redraw(true);
  return TSectionOutcome::Opened;
}

void TSectionCascade::Remove(const TDocument& section) {
  const auto slot = std::find(List.begin(), List.end(), &section);
  if (slot != List.end()) List.erase(slot);
}

void TSectionCascade::ReleaseAll() {
  for (TDocument* section : List) section->SourceDoc = nullptr;
  List.clear();
}

void TSectionCascade::Recut(const std::function<void()>& drawBody) {
  const int d = Source.BodyDim();
  std::vector<TDocument*> flat;
  std::vector<TDocument*> others;
  const bool indexed = d >= 1 && d <= MaxDim && (Source.FlatPtr || LiveCut.Prepare(*Source.BodyPtr));
  Shared = indexed && !Source.FlatPtr ? LiveCut.PreparedIndex() : nullptr;
  SharedGeneration = LiveCut.IndexGeneration();
  // The projection of the sections as far as it is known before the body is
  // drawn (render/Projection.h): the body's own kind for an orthographic view,
  // else the perspective, through the body's frame where it follows one.
  const TProjectionMap sectionsMap = Source.Shown.ProjectionMap.Kind == TProjection::Orthographic
                                         ? Source.Shown.ProjectionMap
                                         : TProjectionMap{TProjection::Perspective, Source.Shown.ProjectionMap.Frame};
  for (TDocument* section : List) {
    const int dim = section->BodyDim();
    // (A document that is its own section is cut through SectionInto, which
    // knows that case.)
    (indexed && section != &Source && dim >= 0 && dim < d ? flat : others).push_back(section);
  }

  // levels[i] receives the section of dimension d - 1 - i.
  std::vector<TFlatBody*> levels;
  std::vector<std::pair<TFlatBody*, TFlatBody*>> copies;  // From, to.
  if (!flat.empty()) {
    int lowest = d;
    for (const TDocument* section : flat) lowest = std::min(lowest, section->BodyDim());
    levels.assign(static_cast<std::size_t>(d - lowest), nullptr);
    for (TDocument* section : flat) {
      TFlatBody*& level = levels[static_cast<std::size_t>(d - 1 - section->BodyDim())];
      TFlatBody& target = section->FlatTarget();
      if (level)
        copies.emplace_back(level, &target);
      else
        level = &target;
    }
    if (Levels.size() < levels.size()) Levels.resize(levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i)
      if (!levels[i]) {
        if (!Levels[i]) Levels[i] = std::make_unique<TFlatBody>();
        levels[i] = Levels[i].get();
      }
  }

  {
    const TFlatBody* sourceFlat = Source.FlatPtr.get();
    const TObj* sourceObject = Source.BodyPtr.get();
    const std::size_t elements = sourceFlat ? ElementCount(*sourceFlat) : ElementCount(*sourceObject);
    TWorkers::TBesideTask cuts(!levels.empty() && elements >= SecondThreadFrom, [&] {
      if (levels.empty()) return;
      if (sourceFlat)
        CutFlat(*sourceFlat, *levels[0], Scratch);
      else
        LiveCut.Cut(*sourceObject, *levels[0]);
      for (std::size_t i = 1; i < levels.size(); ++i) CutFlat(*levels[i - 1], *levels[i], Scratch);
      for (const auto& [from, to] : copies) *to = *from;
      for (TDocument* section : flat) ProjectFlatAs(*section->FlatPtr, sectionsMap);
    });
    std::exception_ptr drawing;
    try {
      drawBody();
    } catch (...) {
      drawing = std::current_exception();
    }
    try {
      cuts.Wait();
    } catch (...) {
      // A section must still hold a body: as after a failed SectionInto, an
      // empty one.
      for (TDocument* section : flat) {
        section->FlatPtr.reset();
        section->BodyPtr = std::make_unique<TObj>();
      }
      throw;
    }
    if (drawing) std::rethrow_exception(drawing);
    // A Schlegel diagram's sections go through the frame that the body's
    // projection, drawn meanwhile, found: they are projected again with it.
    if (!SameMap(Source.Shown.SectionsMap, sectionsMap))
      for (TDocument* section : flat) ProjectFlatAs(*section->FlatPtr, Source.Shown.SectionsMap);
  }
  for (TDocument* section : List) section->FollowSourceMap(Source.Shown.SectionsMap);

  for (TDocument* section : others) {
    const int dimension = section->BodyDim();
    SectionInto(Source.Object(), section->BodySlot(), dimension);
    // A section raised to its source's dimension or beyond (a prism of it)
    // comes back as a copy of the source: its planes follow.
    if (section->BodyDim() != dimension) section->ResetAxes();
  }
  for (TDocument* section : List) section->Redraw(true);
}
