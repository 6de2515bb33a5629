#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "construct/LiveCut.h"
#include "model/FlatBody.h"

class TDocument;

// The outcome of TDocument::OpenSection.
enum class TSectionOutcome {
  Opened,
  SourceClosed,         // The source's window has closed.
  NothingToCut,         // The source's body has a dimension below 1.
  DimensionOutOfRange,  // The dimension asked for is not below the source's.
  TooManySections,      // The source already has MaxSections sections.
};

// The live sections of one document (their source): the documents cut from
// its body, and how every recomputing redraw of the source cuts them anew
// and redraws them, deepest first.
//
// The sections below the body's dimension are cut in flat form (model/
// FlatBody.h), level after level: the (d-1)-section from the body, followed
// from drag to drag (construct/LiveCut.h: TLiveCut), each lower one from
// the one above, each level into the first section of that dimension (or into
// a level of the cascade's own when no section shows it), and copied to any
// further section of the same dimension. On a body of many elements that
// work runs on a helper thread (render/Workers.h) while the source is
// projected and drawn, the drawing's own parts going to the threads that
// are free.
// Sections at or above the body's dimension (plain copies), and all of them
// when the body cannot be indexed, are cut by SectionInto.
class TSectionCascade {
public:
  static constexpr int MaxSections = 10;

  explicit TSectionCascade(TDocument& source) : Source(source) {}
  TSectionCascade(const TSectionCascade&) = delete;
  TSectionCascade& operator=(const TSectionCascade&) = delete;

  const std::vector<TDocument*>& Sections() const { return List; }
  bool HasRoom() const { return static_cast<int>(List.size()) < MaxSections; }

  // Makes section (a new document) a live section of the source, of the
  // given dimension: its body takes the dimension, it joins the sections,
  // takes the default navigation, and the source redraws with recomputation,
  // which cuts and draws it. Refuses, changing nothing, in this order: the
  // source closed; its body of a dimension below 1; a dimension outside 0 ..
  // the body's dimension - 1; no room for another section.
  TSectionOutcome Open(TDocument& section, int dimension);

  // The section leaves (its window closes); the others keep their order.
  void Remove(const TDocument& section);
  // Every section loses its source and leaves (the source closes).
  void ReleaseAll();

  // The source's body changed more than its coordinates and position: the
  // next cut indexes it afresh.
  void Forget() {
    LiveCut.Forget();
    Shared = nullptr;
  }

  // The index form of the source's body that the live cut prepared in the
  // last Recut (construct/LiveCut.h: PreparedIndex), or nil, and its
  // generation. Read while the cut runs beside, these stay as they are.
  const TBodyIndex* BodyIndex() const { return Shared; }
  uint64_t BodyIndexGeneration() const { return SharedGeneration; }

  // Cuts every section anew from the source's body while drawBody runs (the
  // source's projection and drawing), then redraws each section with
  // recomputation (its own sections first). When a cut fails, the sections
  // cut in flat form hold an empty body and the exception passes on, after
  // drawBody has run; an exception of drawBody passes on once the cuts are
  // done.
  void Recut(const std::function<void()>& drawBody);

private:
  TDocument& Source;
  std::vector<TDocument*> List;
  // The cut of the source's body object, followed from drag to drag, and for
  // cutting further down: the levels that no section shows, and the working
  // memory.
  TLiveCut LiveCut;
  const TBodyIndex* Shared = nullptr;
  uint64_t SharedGeneration = 0;
  std::vector<std::unique_ptr<TFlatBody>> Levels;
  TCutScratch Scratch;
};
