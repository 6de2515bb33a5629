#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/Body.h"
#include "render/Surface.h"

// What a window offers the document shown in it. The Qt document window
// implements it with a QImage back surface; tests and `tessarim-cli bench`
// implement it with plain memory.
class TDocumentView {
public:
  virtual ~TDocumentView() = default;

  // The back surface, sized as the view now is, or null when the view cannot
  // draw (not yet shown, or already closed).
  virtual TSurface* BackSurface() = 0;

  // Shows the back surface's new frame.
  virtual void Present() = 0;

  // The document's navigation changed; the frame refreshes its status bar and
  // commands as on activation.
  virtual void Activate() = 0;
};

// One document: a body, how the mouse turns or shifts it, and the links to
// the section documents cut from it. Holds no Qt type, so a test or the
// command line runs exactly the code that a drag in the window runs.
class TDocument {
public:
  static constexpr int MaxSections = 10;
  // A drag turns by 1/180 radian per pixel; in shift mode a drag amount a
  // moves the body by 40 a units, so 40/180 units per pixel.
  static constexpr double PixelsPerRadian = 180.0;
  static constexpr double ShiftScale = 40.0;

  TDocument();
  ~TDocument();
  TDocument(const TDocument&) = delete;
  TDocument& operator=(const TDocument&) = delete;

  TObj& Body() { return *BodyPtr; }
  const TObj& Body() const { return *BodyPtr; }
  // The owning slot: a section's body is replaced by each recut.
  std::unique_ptr<TObj>& BodySlot() { return BodyPtr; }

  void SetView(TDocumentView* view) { View = view; }
  TDocumentView* GetView() const { return View; }

  // Navigation. Mode 0 turns in the plane (Axis1, Axis2); mode 1 shifts the
  // body's Position along the shift axis.
  int HMode = 0, HAxis1 = 0, HAxis2 = 0, HShiftAxis = 0;
  int VAxis1 = 0, VAxis2 = 0, VShiftAxis = 0, VMode = 0;
  bool Dragging = false;
  int LastX = 0, LastY = 0;

  // When set, a recomputing redraw recuts and redraws the sections and draws
  // them bold over this body.
  bool UpdateSections = true;

  const std::vector<TDocument*>& Sections() const { return SectionList; }
  TDocument* Source() const { return SourceDoc; }

  // Enters section as this document's last section and links it back, in one
  // step. Returns false (and links nothing) when the document already has
  // MaxSections sections.
  bool AddSection(TDocument* section);

  // The default navigation for the body's dimension, then View->Activate().
  void ResetAxes();

  // Turns (or shifts) the body by a movement: the horizontal part first, then
  // the vertical one, then a recomputing redraw. A plane or shift axis that is
  // not below the body's dimension makes its part do nothing.
  void ApplyDrag(double horizontal, double vertical);

  // The drawing: recompute rebuilds every section (deepest first), projects,
  // then clears to white, draws the body thin and, when recomputing with
  // UpdateSections, its sections bold red; then presents.
  void Redraw(bool recompute);

  // Mouse handlers of the drawing area (client pixels). Only the left button
  // drags: a press toggles Dragging, a release ends it.
  void MouseDown(bool leftButton, int x, int y);
  void MouseUp(bool leftButton);
  void MouseMove(int x, int y);

  // The window closes: the sections lose their source, this document leaves
  // its source's list, and no drawing reaches the view any more.
  void Close();

private:
  std::unique_ptr<TObj> BodyPtr;
  TDocumentView* View = nullptr;
  std::vector<TDocument*> SectionList;
  TDocument* SourceDoc = nullptr;
};
