#include "document/Document.h"

#include <algorithm>

#include "construct/Section.h"
#include "geometry/Matrix.h"
#include "render/Frame.h"
#include "render/Project.h"

TDocument::TDocument() : BodyPtr(std::make_unique<TObj>()) {}

TDocument::~TDocument() { Close(); }

TSectionOutcome TDocument::OpenSection(TDocument& section, int dimension) {
  const int d = Body().GetDim();
  if (Closed) return TSectionOutcome::SourceClosed;
  if (d < 1) return TSectionOutcome::NothingToCut;
  if (dimension < 0 || dimension >= d) return TSectionOutcome::DimensionOutOfRange;
  if (!HasRoomForSection()) return TSectionOutcome::TooManySections;
  // The redraw below cuts the section down to the dimension of its body.
  section.Body().SetDim(dimension);
  SectionList.push_back(&section);
  section.SourceDoc = this;
  section.ResetAxes();
  Redraw(true);
  return TSectionOutcome::Opened;
}

void TDocument::ResetAxes() {
  TDragAxis& h = Navigation.Horizontal;
  TDragAxis& v = Navigation.Vertical;
  h.Mode = TDragMode::Turn;
  v.Mode = TDragMode::Turn;
  const int d = Body().GetDim();
  if (d > 0) {
    h.Axis1 = d - 1;
    h.Axis2 = 0;
    v.Axis1 = 1;
    v.Axis2 = d - 1;
    h.ShiftAxis = d - 1;
    v.ShiftAxis = 0;
  } else {
    // The shift axes keep their values.
    h.Axis1 = h.Axis2 = v.Axis1 = v.Axis2 = 0;
  }
  if (View) View->NavigationChanged();
}

void TDocument::BodyChanged(TChange change) {
  if (change == TChange::Dimension) ResetAxes();
  Redraw(true);
}

bool TDocument::RotateBy(const TRotation& rotation) {
  TObj& body = Body();
  const int d = body.GetDim();
  const int a1 = rotation.Axis1;
  const int a2 = rotation.Axis2;
  const bool inBody = a1 >= 0 && a2 >= 0 && a1 < d && a2 < d;
  TMatrix m;
  m.Dim = d;
  if (inBody && a1 != a2)
    SetRotation(m, a1, a2, rotation.Radians);
  else
    SetIdentity(m);
  body.Transform(m);
  Redraw(true);
  return inBody;
}

namespace {

// One part of a drag: in shift mode a move of the body's Position along the
// shift axis and the identity; otherwise a turn in the plane (Axis1, Axis2).
// A turn whose axes coincide, or an axis outside the body, gives the identity
// (a turn there would touch the translation row or unused entries).
void DragPart(TObj& body, TMatrix& m, const TDragAxis& drag, double amount) {
  const int d = body.GetDim();
  m.Dim = d;
  const int a1 = drag.Axis1;
  const int a2 = drag.Axis2;
  if (drag.Mode == TDragMode::Shift) {
    if (drag.ShiftAxis >= 0 && drag.ShiftAxis < d) body.Position[drag.ShiftAxis] += TDocument::ShiftScale * amount;
    SetIdentity(m);
  } else if (a1 == a2 || a1 < 0 || a2 < 0 || a1 >= d || a2 >= d) {
    SetIdentity(m);
  } else {
    SetRotation(m, a1, a2, amount);
  }
}

}  // namespace

void TDocument::ApplyDrag(double horizontal, double vertical) {
  TObj& body = Body();
  TMatrix h, v;
  DragPart(body, h, Navigation.Horizontal, horizontal);
  DragPart(body, v, Navigation.Vertical, vertical);
  Multiply(h, v);
  body.Transform(h);
  Redraw(true);
}

void TDocument::Redraw(bool recompute) {
  if (!View) return;
  TSurface* surface = View->BackSurface();
  if (!surface) return;
  const bool withSections = recompute && UpdateSections;
  if (recompute) {
    if (UpdateSections) {
      const std::size_t count = SectionList.size();
      for (std::size_t i = 0; i < count; ++i) {
        TDocument* section = SectionList[i];
        SectionInto(Body(), section->BodySlot(), section->Body().GetDim());
        section->Redraw(true);
      }
    }
    Project(Body(), 2);
  }
  SectionsShown = withSections;
  DrawFrame(*surface);
  View->Present();
}

std::vector<const TObj*> TDocument::ShownOverlays() const {
  std::vector<const TObj*> overlays;
  if (SectionsShown)
    for (const TDocument* section : SectionList) overlays.push_back(&section->Body());
  return overlays;
}

void TDocument::DrawFrame(TSurface& surface) const {
  RenderFrame(surface, Body(), ShownOverlays());
}

void TDocument::MouseDown(bool leftButton, int x, int y) {
  if (!leftButton) return;
  Dragging = !Dragging;
  LastX = x;
  LastY = y;
}

void TDocument::MouseUp(bool leftButton) {
  if (leftButton) Dragging = false;
}

void TDocument::MouseMove(int x, int y) {
  if (!Dragging) return;
  ApplyDrag((x - LastX) / PixelsPerRadian, (y - LastY) / PixelsPerRadian);
  LastX = x;
  LastY = y;
}

void TDocument::Close() {
  Closed = true;
  View = nullptr;
  for (TDocument* section : SectionList) section->SourceDoc = nullptr;
  SectionList.clear();
  if (SourceDoc) {
    auto& list = SourceDoc->SectionList;
    const auto slot = std::find(list.begin(), list.end(), this);
    if (slot != list.end()) list.erase(slot);
    SourceDoc = nullptr;
  }
}
