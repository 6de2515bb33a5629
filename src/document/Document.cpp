#include "document/Document.h"

#include <algorithm>

#include "construct/Section.h"
#include "geometry/Matrix.h"
#include "render/Frame.h"
#include "render/Project.h"

TDocument::TDocument() : BodyPtr(std::make_unique<TObj>()) {}

TDocument::~TDocument() { Close(); }

bool TDocument::AddSection(TDocument* section) {
  if (static_cast<int>(SectionList.size()) >= MaxSections) return false;
  SectionList.push_back(section);
  section->SourceDoc = this;
  return true;
}

void TDocument::ResetAxes() {
  HMode = 0;
  VMode = 0;
  const int d = Body().GetDim();
  if (d > 0) {
    HAxis1 = d - 1;
    HAxis2 = 0;
    VAxis1 = 1;
    VAxis2 = d - 1;
    HShiftAxis = d - 1;
    VShiftAxis = 0;
  } else {
    HAxis1 = HAxis2 = VAxis1 = VAxis2 = 0;
  }
  if (View) View->Activate();
}

namespace {

// One part of a drag: in shift mode (1) a move of the body's Position along
// the shift axis and the identity; otherwise a turn in the plane (a1, a2). A
// turn whose axes coincide, or an axis outside the body, gives the identity (a
// turn there would touch the translation row or unused entries).
void DragPart(TObj& body, TMatrix& m, int mode, int a1, int a2, int shiftAxis, double amount) {
  const int d = body.GetDim();
  m.Dim = d;
  if (mode == 1) {
    if (shiftAxis >= 0 && shiftAxis < d) body.Position[shiftAxis] += TDocument::ShiftScale * amount;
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
  DragPart(body, h, HMode, HAxis1, HAxis2, HShiftAxis, horizontal);
  DragPart(body, v, VMode, VAxis1, VAxis2, VShiftAxis, vertical);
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
  std::vector<const TObj*> overlays;
  if (withSections)
    for (TDocument* section : SectionList) overlays.push_back(&section->Body());
  RenderFrame(*surface, Body(), overlays);
  View->Present();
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
