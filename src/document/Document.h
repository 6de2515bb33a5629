#pragma once

#include <memory>
#include <string>
#include <vector>

#include "construct/FlatSection.h"
#include "document/Navigation.h"
#include "model/Body.h"
#include "model/FlatBody.h"
#include "render/Surface.h"

// What a window offers the document shown in it. The Qt document window
// implements it with a QImage back surface; tests and `tessarim-cli bench`
// implement it with plain memory (document/HeadlessView.h).
class TDocumentView {
public:
  virtual ~TDocumentView() = default;

  // The back surface, sized as the view now is, or null when the view cannot
  // draw (not yet shown, or already closed).
  virtual TSurface* BackSurface() = 0;

  // Shows the back surface's new frame.
  virtual void Present() = 0;

  // The document's navigation changed (ResetAxes); whatever shows it (the
  // frame's status bar) should look again.
  virtual void NavigationChanged() = 0;
};

// A turn of a body by an angle in the plane of two axes (counted from 0):
// what the rotate dialog and `tessarim-cli rotate` produce.
struct TRotation {
  int Axis1 = 0;
  int Axis2 = 0;
  double Radians = 0.0;
};

// What changed in a document's body, for TDocument::BodyChanged.
enum class TChange {
  Coordinates,  // Coordinates or position; the navigation stays.
  Dimension,    // The dimension may have changed too: the navigation is reset.
};

// The outcome of TDocument::OpenSection.
enum class TSectionOutcome {
  Opened,
  SourceClosed,         // The source's window has closed.
  NothingToCut,         // The source's body has a dimension below 1.
  DimensionOutOfRange,  // The dimension asked for is not below the source's.
  TooManySections,      // The source already has MaxSections sections.
};

// One document: a body, how the mouse turns or shifts it, and the links to
// the section documents cut from it. Holds no Qt type, so a test or the
// command line runs exactly the code that a drag in the window runs.
//
// A live section is recut on every drag of its source. Between drags it is
// kept in flat form (model/FlatBody.h), which is cut, projected and drawn as
// it is; the first access to its body through Body or BodySlot makes the
// object, element for element the body that SectionInto gives. The source
// keeps the index form of its own body from drag to drag (construct/
// FlatSection.h: TLiveCut): a drag changes only coordinates and Position, and
// whatever else changes the body reaches it through Body, BodySlot or
// BodyChanged, each of which makes the index be built afresh. On a body of
// many elements, the sections are cut on a second thread while the body is
// projected and drawn.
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

  // The body, made from the flat form first where a recut left one. The
  // non-const forms hand out the body to be changed: whatever is done through
  // them, the next recut indexes the body afresh.
  TObj& Body();
  const TObj& Body() const;
  // The owning slot: a section's body is replaced by each recut.
  std::unique_ptr<TObj>& BodySlot();

  void SetView(TDocumentView* view) { View = view; }
  TDocumentView* GetView() const { return View; }

  // What a horizontal and a vertical drag do.
  TNavigation Navigation;
  bool Dragging = false;
  int LastX = 0, LastY = 0;

  // When set, a recomputing redraw recuts and redraws the sections and draws
  // them bold over this body.
  bool UpdateSections = true;

  const std::vector<TDocument*>& Sections() const { return SectionList; }
  TDocument* Source() const { return SourceDoc; }
  // True once Close has run.
  bool IsClosed() const { return Closed; }

  // Whether the document has room for another section (fewer than MaxSections).
  bool HasRoomForSection() const { return static_cast<int>(SectionList.size()) < MaxSections; }

  // Makes section (a new document) a live section of this one, of the given
  // dimension: its body takes the dimension, it enters this document's
  // sections, takes the default navigation, and this document redraws with
  // recomputation, which cuts and draws it. Refuses, changing nothing, in this
  // order: this document closed; its body of a dimension below 1; a dimension
  // outside 0 .. the body's dimension - 1; no room for another section.
  TSectionOutcome OpenSection(TDocument& section, int dimension);

  // The default navigation for the body's dimension, then
  // View->NavigationChanged().
  void ResetAxes();

  // The step after every change of the body: for TChange::Dimension the
  // default navigation (ResetAxes) first, then a recomputing redraw.
  void BodyChanged(TChange change);

  // Turns the body in the plane of rotation.Axis1 and Axis2, then redraws with
  // recomputation. Returns whether both axes lie in the body (0 .. its
  // dimension - 1); equal axes, or an axis outside the body, turn nothing (the
  // coordinates still pass through the identity, and the body is redrawn).
  bool RotateBy(const TRotation& rotation);

  // Turns (or shifts) the body by a movement: the horizontal part first, then
  // the vertical one, then a recomputing redraw. A plane or shift axis that is
  // not below the body's dimension makes its part do nothing.
  void ApplyDrag(double horizontal, double vertical);

  // The drawing: recompute rebuilds every section (deepest first), projects,
  // then clears to white, draws the body thin and, when recomputing with
  // UpdateSections, its sections bold red; then presents.
  void Redraw(bool recompute);

  // The frame as the view last showed it, drawn again into any surface around
  // its centre: the body from its last projection and, when the last drawing
  // overlaid them, the sections bold red. What Redraw draws; pictures and
  // recordings of the document draw it too.
  void DrawFrame(TSurface& surface) const;
  // The section bodies that the last drawing overlaid: every section after a
  // recomputing redraw with UpdateSections, none after any other drawing.
  // Sections held in flat form are made into objects (Body).
  std::vector<const TObj*> ShownOverlays() const;

  // Mouse handlers of the drawing area (client pixels). Only the left button
  // drags: a press toggles Dragging, a release ends it.
  void MouseDown(bool leftButton, int x, int y);
  void MouseUp(bool leftButton);
  void MouseMove(int x, int y);

  // The window closes: the sections lose their source, this document leaves
  // its source's list, and no drawing reaches the view any more.
  void Close();

private:
  // The body as an object to turn or shift, without forgetting its index.
  TObj& Object();
  int BodyDim() const;
  // Replaces the body by the empty flat form of a section, returned for a
  // recut to fill.
  TFlatBody& FlatTarget();
  void RecutSections(TSurface& surface);
  void ProjectBody();
  void DrawBody(TSurface& surface) const;
  void DrawOverlays(TSurface& surface) const;

  // Exactly one of the two holds the body: the object, or (for a section
  // recut since it was last read) the flat form.
  mutable std::unique_ptr<TObj> BodyPtr;
  mutable std::unique_ptr<TFlatBody> FlatPtr;
  // The cut of the body object, followed from drag to drag, and for cutting
  // the sections further down: the levels that no section shows, and the
  // working memory.
  TLiveCut LiveCut;
  std::vector<std::unique_ptr<TFlatBody>> Levels;
  TCutScratch Scratch;
  TDocumentView* View = nullptr;
  std::vector<TDocument*> SectionList;
  TDocument* SourceDoc = nullptr;
  bool Closed = false;
  bool SectionsShown = false;
};
