#pragma once

#include <cstdint>
#include <vector>

#include "render/FaceClasses.h"
#include "render/Faces.h"
#include "render/Projection.h"

// What one view of a document keeps for itself (TDocument::AddView) besides
// its drag planes (TNavigation): how it projects, zooms and fills the body,
// its aids, and what its last drawing found. The body, its turn, its history
// and its sections belong to the document and are shared by every view.
struct TViewState {
  double ZoomFactor = 1.0;
  bool AxesShown = false;
  bool DepthCued = false;
  TFaces FacesMode = TFaces::Off;
  std::vector<uint32_t> HiddenClasses;
  TFaceClasses LastFaceClasses;
  bool FacesLeftOut = false;
  // The view's projection of the body, and the one that the body's sections
  // follow in it (set by every projection of the body in this view).
  TProjectionMap ProjectionMap;
  TProjectionMap SectionsMap;
  // Whether the view's last drawing overlaid the sections.
  bool SectionsShown = false;
};

// The map that draws the body as the view's last projection of it did: its
// projection, with the frame that a Schlegel diagram found (what the filled
// faces follow, so that they lie under the edges).
inline TProjectionMap DrawnMap(const TViewState& state) {
  if (state.ProjectionMap.Kind == TProjection::Schlegel && !state.ProjectionMap.Frame && state.SectionsMap.Frame)
    return {TProjection::Schlegel, state.SectionsMap.Frame};
  return state.ProjectionMap;
}
