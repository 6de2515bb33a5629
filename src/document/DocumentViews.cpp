// The views of a document: the focused view's state (Shown and Navigation) is
// what every drawing and every setter of the document reads; the other views'
// states are parked beside it and swapped in whole to draw or to take the
// focus. Projection
// steps for undo live here too: they interleave with the body's history by
// the state index at which they were made.
#include <algorithm>
#include <cassert>
#include <utility>

#include "document/Document.h"
#include "render/Frame.h"
#include "render/Project.h"

void TDocument::SetView(TDocumentView* view) {
  const auto slot = std::find(ViewList.begin(), ViewList.end(), View);
  if (slot != ViewList.end()) {
    if (view)
      *slot = view;
    else
      ViewList.erase(slot);
  } else if (view) {
    ViewList.push_back(view);
  }
  View = view;
}

void TDocument::AddView(TDocumentView* view) {
  assert(view && std::find(ViewList.begin(), ViewList.end(), view) == ViewList.end());
  ViewList.push_back(view);
  if (!View) {
    View = view;
    return;
  }
  Parked.push_back({view, Shown, Navigation});
}

void TDocument::RemoveView(TDocumentView* view) {
  const auto slot = std::find(ViewList.begin(), ViewList.end(), view);
  if (slot == ViewList.end()) return;
  ViewList.erase(slot);
  for (std::size_t i = ViewSteps.size(); i-- > 0;) {
    if (ViewSteps[i].View != view) continue;
    ViewSteps.erase(ViewSteps.begin() + static_cast<std::ptrdiff_t>(i));
    if (i < ViewStepsDone) --ViewStepsDone;
  }
  if (view == View) {
    if (Parked.empty()) {
      View = nullptr;
    } else {
      // The first of the others in the order the views came.
      Focus(ViewList.front());
      std::erase_if(Parked, [view](const TParkedView& parked) { return parked.View == view; });
    }
  } else {
    std::erase_if(Parked, [view](const TParkedView& parked) { return parked.View == view; });
  }
  NotifyHistory();
}

TDocument::TParkedView* TDocument::ParkedOf(const TDocumentView* view) {
  for (TParkedView& parked : Parked)
    if (parked.View == view) return &parked;
  return nullptr;
}

void TDocument::SwapFocus(TParkedView& parked) {
  std::swap(View, parked.View);
  std::swap(Shown, parked.State);
  std::swap(Navigation, parked.Navigation);
}

void TDocument::Focus(TDocumentView* view) {
  if (DrawingView || view == View) return;
  TParkedView* parked = ParkedOf(view);
  if (!parked) return;
  const TProjectionMap before = Shown.ProjectionMap;
  SwapFocus(*parked);
  // A redraw without recomputation draws from the Screen vectors: they are
  // the focused view's.
  if (!SameMap(before, Shown.ProjectionMap) || BodyScreensLent) {
    Shown.SectionsMap = ProjectScreens(Shown.ProjectionMap);
    BodyScreensLent = false;
  }
}

TProjectionMap TDocument::ProjectScreens(const TProjectionMap& map) {
  if (FlatPtr) return ProjectFlatAs(*FlatPtr, map);
  if (map.IsPlainPerspective()) {
    Project(*BodyPtr, 2);
    return map;
  }
  return ProjectAs(*BodyPtr, 2, map, &FacetPlanes);
}

void TDocument::FollowSourceMap(const TProjectionMap& map) {
  Shown.ProjectionMap = map;
  for (TParkedView& parked : Parked) parked.State.ProjectionMap = map;
}

std::vector<TFrameBody> TDocument::SectionBodies(const TProjectionMap* map) const {
  std::vector<TFrameBody> bodies;
  bodies.reserve(Cascade.Sections().size());
  for (const TDocument* section : Cascade.Sections()) {
    TFrameBody body = section->FrameBody();
    if (map) body.Map = *map;
    bodies.push_back(body);
  }
  return bodies;
}

void TDocument::DrawProjected(bool afterRecompute, bool sectionsShown) {
  TSurface* surface = View ? View->BackSurface() : nullptr;
  if (!surface) return;
  const TFrameOptions options = FrameOptions();
  // As in Redraw: the depth cue draws from the body object.
  if (options.DepthCue && FlatPtr) std::as_const(*this).Body();
  Shown.FacesLeftOut = Shown.FacesMode != TFaces::Off && options.Faces == TFaces::Off;
  TFaceClasses* classes = Shown.FacesLeftOut ? nullptr : &Shown.LastFaceClasses;
  Shown.SectionsMap = ProjectScreens(Shown.ProjectionMap);
  BodyScreensLent = true;
  DrawFrameBody(*surface, RedrawnBody(), options, classes);
  if (afterRecompute) Shown.SectionsShown = sectionsShown;
  if (Shown.SectionsShown) DrawOverlays(*surface, options);
  DrawFrameAids(*surface, options);
  View->Present();
}

void TDocument::DrawOverlays(TSurface& surface, const TFrameOptions& options) {
  // The sections' Screen vectors are as their own views project them, which
  // is as the view focused at their last cut maps them; another view of
  // this document draws them as it maps them itself.
  bool lend = false;
  if (!Parked.empty())
    for (const TDocument* section : Cascade.Sections())
      if (!SameMap(section->Shown.ProjectionMap, Shown.SectionsMap)) lend = true;
  if (!lend) {
    DrawFrameOverlays(surface, SectionBodies(), options);
    return;
  }
  for (TDocument* section : Cascade.Sections()) section->ProjectScreens(Shown.SectionsMap);
  SectionScreensLent = true;
  DrawFrameOverlays(surface, SectionBodies(&Shown.SectionsMap), options);
  // A parked view's drawing gives them back once every view is drawn.
  if (!DrawingView) RestoreScreens();
}

void TDocument::DrawParked(bool afterRecompute) {
  if (Parked.empty()) return;
  const bool sectionsShown = Shown.SectionsShown;
  for (TParkedView& parked : Parked) {
    SwapFocus(parked);
    DrawingView = true;
    try {
      DrawProjected(afterRecompute, sectionsShown);
    } catch (...) {
      DrawingView = false;
      SwapFocus(parked);
      RestoreScreens();
      throw;
    }
    DrawingView = false;
    SwapFocus(parked);
  }
  RestoreScreens();
}

void TDocument::RestoreScreens() {
  if (BodyScreensLent) {
    // The same map gives the same vectors: the focused view's, as its last
    // projection left them.
    ProjectScreens(Shown.ProjectionMap);
    BodyScreensLent = false;
  }
  if (SectionScreensLent) {
    for (TDocument* section : Cascade.Sections()) section->ProjectScreens(section->Shown.ProjectionMap);
    SectionScreensLent = false;
  }
}

void TDocument::RedrawView(TDocumentView* view) {
  if (view == View) {
    Redraw(false);
    return;
  }
  TParkedView* parked = ParkedOf(view);
  if (!parked) return;
  SwapFocus(*parked);
  DrawingView = true;
  try {
    DrawProjected(false, false);
  } catch (...) {
    DrawingView = false;
    SwapFocus(*parked);
    RestoreScreens();
    throw;
  }
  DrawingView = false;
  SwapFocus(*parked);
  RestoreScreens();
}

// --- Projection steps ---

void TDocument::ChangeProjection(TProjection projection) {
  const TProjection before = Projection();
  if (projection == before) return;
  Settle();
  // A new step ends what could be redone, in the body's history too.
  ViewSteps.resize(ViewStepsDone);
  History.DropRedo();
  TViewStep step;
  step.View = View;
  step.Before = before;
  step.After = projection;
  step.AtState = History.StateIndex();
  ViewSteps.push_back(step);
  // No more than the body's history keeps; older ones could not be reached.
  if (ViewSteps.size() > History.StepLimit) ViewSteps.erase(ViewSteps.begin());
  ViewStepsDone = ViewSteps.size();
  SetProjection(projection);
  NotifyHistory();
}

const TDocument::TViewStep* TDocument::ViewStepToUndo() const {
  if (ViewStepsDone == 0) return nullptr;
  const TViewStep& step = ViewSteps[ViewStepsDone - 1];
  return step.AtState == History.StateIndex() ? &step : nullptr;
}

const TDocument::TViewStep* TDocument::ViewStepToRedo() const {
  if (ViewStepsDone >= ViewSteps.size()) return nullptr;
  const TViewStep& step = ViewSteps[ViewStepsDone];
  // A change of the body done since it was undone ends it.
  return step.AtState == History.StateIndex() && step.UndonePushes == History.Pushes() ? &step : nullptr;
}

void TDocument::ForgetViewSteps() {
  ViewSteps.clear();
  ViewStepsDone = 0;
}

bool TDocument::CanUndo() const { return ViewStepToUndo() || History.CanUndo(); }

bool TDocument::CanRedo() const { return ViewStepToRedo() || History.CanRedo(); }

void TDocument::SetViewProjection(TDocumentView* view, TProjection projection) {
  if (view == View) {
    SetProjection(projection);
    return;
  }
  TParkedView* parked = ParkedOf(view);
  if (!parked) return;
  parked->State.ProjectionMap = {projection};
  RedrawView(view);
}
