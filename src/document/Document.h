#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "construct/BodyParams.h"
#include "document/BodyFigures.h"
#include "document/History.h"
#include "document/Navigation.h"
#include "document/SectionCascade.h"
#include "document/Sweep.h"
#include "document/ViewState.h"
#include "model/Body.h"
#include "model/FileFormats.h"
#include "model/FlatBody.h"
#include "render/EdgeIndex.h"
#include "render/FacetPlanes.h"
#include "render/FaceClasses.h"
#include "render/Faces.h"
#include "render/Frame.h"
#include "render/FrameOptions.h"
#include "render/Projection.h"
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

  // Whether the document is modified, or what it can undo and redo, may have
  // changed; or its zoom.
  virtual void HistoryChanged() {}
};

// How a change that replaces the body treats where the body started (the
// pose that "back to the start" returns to).
enum class TStartRule {
  Keep,   // The turn so far stays (extended by the identity on a new axis).
  Reset,  // The body is new from here on (a reload): not turned, its position the start.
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

// Where a body opened into a document comes from.
enum class TBodyOrigin {
  File,  // Read from a file: it matches the file until it changes.
  Made,  // Made anew (generated, a hull): modified until it is saved.
};

// The measuring run: this many ticks, each turning the body by
// MeasuringRunTurn radian in its vertical drag plane (TDocument::MeasureTick).
inline constexpr int MeasuringRunTicks = 360;
inline constexpr double MeasuringRunTurn = 0.1;

// One document: a body, how the mouse turns or shifts it, and the links to
// the section documents cut from it (document/SectionCascade.h). Holds no Qt
// type, so a test or the command line runs exactly the code that a drag in
// the window runs.
//
// A live section is recut on every drag of its source. Between drags it is
// kept in flat form (model/FlatBody.h), which is cut, projected and drawn as
// it is; the first access to its body through Body or BodySlot makes the
// object, element for element the body that SectionInto gives. The source
// keeps the index form of its own body from drag to drag: a drag changes only
// coordinates and Position, and whatever else changes the body reaches it
// through Body, BodySlot or BodyChanged, each of which makes the index be
// built afresh.
class TDocument {
public:
  static constexpr int MaxSections = TSectionCascade::MaxSections;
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
  // A number that grows whenever the body may have changed (every hand-out
  // of the body to be changed counts, so it may also grow without a change):
  // a copy of the body taken at one revision is still current while the
  // number stays.
  uint64_t Revision() const { return BodyRevision; }
  // A number that grows whenever the body's structure (its elements and
  // their boundary lists) may have changed: every hand-out of the body to be
  // changed but the turns and shifts of the document itself. An index of the
  // body taken at one structure revision still describes it while the number
  // stays, whatever the coordinates are.
  uint64_t StructureRevision() const { return BodyStructureRevision; }

  // The focused view (see "Several views" below): SetView puts view in its
  // place (a null view leaves no view focused).
  void SetView(TDocumentView* view);
  TDocumentView* GetView() const { return View; }

  // --- Opening a body (document/DocumentOpen.cpp) ---
  //
  // The one way a body enters a document as a new one, whatever made it: the
  // body becomes the document's with no undo history, not turned, its
  // position the start, and modified unless it came from a file; then the
  // default navigation (ResetAxes) and a recomputing redraw.

  // Opens the body that the caller has made in place through Body().
  void Open(TBodyOrigin origin);
  // Opens body in place of the document's.
  void Open(std::unique_ptr<TObj> body, TBodyOrigin origin);
  // Generates a body (construct/Generators.h: GenerateBody) and opens it as
  // made. Throws what the generator throws; the body is then what the
  // generator left, and is not opened.
  void OpenGenerated(const TBodyParams& params);
  // Reads the body from a file in the given format (model/FileFormats.h:
  // LoadBody) and opens it. Throws TFileError; the body then stays as it was.
  void OpenFile(const std::string& path, TFileFormat format);

  // One tick of the measuring run: a turn by MeasuringRunTurn in the vertical
  // drag plane, as a drag does it (ApplyDrag), with the full redraw. The run
  // is one undo step: a tick opens it when none is open, EndStep closes it.
  void MeasureTick();

  // What a horizontal and a vertical drag do in the focused view.
  TNavigation Navigation;

  // Whether a recomputing redraw recuts and redraws the sections and draws
  // them bold over this body (the default). As the command always has, a
  // change does not redraw: the sections keep their pictures until the next
  // recomputing redraw.
  bool UpdateSections() const { return SectionsFollow; }
  void SetUpdateSections(bool follow) { SectionsFollow = follow; }

  const std::vector<TDocument*>& Sections() const { return Cascade.Sections(); }
  TDocument* Source() const { return SourceDoc; }
  // True once Close has run.
  bool IsClosed() const { return Closed; }

  // Whether the document has room for another section (fewer than MaxSections).
  bool HasRoomForSection() const { return Cascade.HasRoom(); }

  // Makes section (a new document) a live section of this one, of the given
  // dimension (TSectionCascade::Open).
  TSectionOutcome OpenSection(TDocument& section, int dimension) { return Cascade.Open(section, dimension); }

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
  // UpdateSections, its sections bold red; then presents. Without recompute
  // the body and the sections are drawn from their last projection, the
  // sections when the last recomputing redraw showed them.
  void Redraw(bool recompute);

  // The frame as the view last showed it, drawn again into any surface around
  // its centre: the body from its last projection and, when the last drawing
  // overlaid them, the sections bold red. What Redraw draws; pictures and
  // recordings of the document draw it too.
  void DrawFrame(TSurface& surface) const;
  // The section bodies that the last drawing overlaid: every section after a
  // recomputing redraw with UpdateSections, none after any other recomputing
  // redraw; a redraw without recomputation keeps the choice.
  // Sections held in flat form are made into objects (Body).
  std::vector<const TObj*> ShownOverlays() const;

  // Mouse handlers of the drawing area (client pixels). Only the left button
  // drags: a press toggles Dragging, a release ends it. A double-click sets
  // Dragging and is taken as the press that follows it at once, which
  // toggles it off again: no drag is left running after it.
  void MouseDown(bool leftButton, int x, int y);
  void MouseUp(bool leftButton);
  void MouseMove(int x, int y);
  void MouseDoubleClick(int x, int y);
  // Whether a move of the mouse turns or shifts the body now.
  bool Dragging() const { return DragOn; }
  // A step of the drag failed: the moves that follow do nothing until the
  // next press (the drag's undo step stays open until then).
  void AbandonDrag() { DragOn = false; }

  // The last window closes: the sections lose their source, this document
  // leaves its source's list, and no drawing reaches any view any more.
  void Close();

  // --- Several views (document/DocumentViews.cpp) ---
  //
  // A document may be shown in several views at once. They share the body,
  // its turn, its history and its live sections; each keeps its own
  // TViewState (projection, zoom, aids, faces, drag planes). One view is
  // focused: Navigation, the view options' accessors and setters, the mouse
  // handlers, FitToWindow and DrawFrame act on it. A recomputing redraw
  // recuts the sections once, in the focused view's projection, and then
  // draws every other view as well, each in its own projection; the Screen
  // vectors of the body (and of the sections) are left as the focused view
  // (the sections' own focused views) projects them.

  // Adds another view, with a copy of the focused view's state (the default
  // state when no view is focused, and it then takes the focus); it shows
  // the body at the next redraw. Requires a view that is not yet one of the
  // document's.
  void AddView(TDocumentView* view);
  // The view leaves (its window closes); when it had the focus, the view that
  // came first of the others takes it. Its projection steps are forgotten.
  void RemoveView(TDocumentView* view);
  // Makes view the focused one; nothing for a view that is not the
  // document's, and nothing while a view is being drawn.
  void Focus(TDocumentView* view);
  // The views in the order they came.
  const std::vector<TDocumentView*>& Views() const { return ViewList; }
  // Draws one view again without recomputation (its surface took a new size),
  // in its own projection.
  void RedrawView(TDocumentView* view);

  // --- Undo, the start pose and the saved state (document/DocumentHistory.cpp) ---
  //
  // Every change of the body made through the members below is one undo
  // step (document/History.h): a drag from press to release, each ApplyDrag
  // and RotateBy outside a drag, ScaleBody, CentreBody, MoveTo, BackToStart,
  // SweepBy, and each ChangeBody. Undo and Redo redraw with recomputation, so
  // the live sections follow.

  // Groups every change until EndStep into one undo step (the mouse handlers
  // do this for a drag; the measuring run and the sweep for their runs).
  void BeginStep();
  void EndStep();

  // A change that may replace the body's structure (prism, pyramid,
  // revolution, simplify, reload): keeps a copy of the body for undo, runs
  // change on the body, then the after-change step of kind redraw
  // (BodyChanged) unless redrawAfter is false (simplify has never redrawn).
  // When change throws, the body is as change left it (the constructions and
  // loads leave it unchanged), no step is recorded, and the exception passes on.
  void ChangeBody(const std::function<void(TObj&)>& change, TChange redraw, TStartRule start,
                  bool redrawAfter = true);

  // Scales the body about the origin (TObj::Scale) and redraws.
  void ScaleBody(double factor);
  // Moves the centroid to the origin (TObj::Centre). As the command always
  // has, it does not redraw.
  void CentreBody();
  // Sets the position vector and redraws.
  void MoveTo(const TPosition& position);
  // Back to the orientation and position the body had when it was opened,
  // generated or reloaded: turns by the inverse of the turns since (a prism's
  // new axis stays as it is; scaling and centring, which change its shape
  // and not its orientation, stay) and restores the position vector. One
  // undo step; redraws.
  void BackToStart();

  // Besides the changes of the body, a change of the projection through
  // ChangeProjection is a step of its own (of the view it was made in), undone
  // and redone in turn with the others; it does not make the document
  // modified.
  bool CanUndo() const;
  bool CanRedo() const;
  // Undo or redo one step and redraw; nothing when there is none.
  void Undo();
  void Redo();

  // Whether the body differs from what was last opened or saved (a new body
  // and a section always do until saved).
  bool Modified() const { return History.Modified(); }
  void MarkSaved();

  // A live section's body was cut anew: it has no history of its own and
  // counts as modified.
  void SectionRecut();

  // The accumulated turn and the start position.
  const TPose& Pose() const { return PoseState; }
  THistory& UndoHistory() { return History; }

  // --- View aids (document/DocumentAids.cpp) ---

  // The screen scale of the window, MinZoom .. MaxZoom (render/Overlay.h);
  // the body is not touched. Each setter redraws, sections included.
  double Zoom() const { return Shown.ZoomFactor; }
  void SetZoom(double zoom);
  // Zooms in (ZoomStep) or out (1 / ZoomStep) by steps.
  static constexpr double ZoomStep = 1.25;
  void ZoomBy(int steps);
  // The zoom at which the projected body fills the window (FitZoom).
  void FitToWindow();

  // The axes overlay and the depth cue (TFrameOptions). A change redraws,
  // sections included.
  bool ShowAxes() const { return Shown.AxesShown; }
  void SetShowAxes(bool show);
  bool DepthCue() const { return Shown.DepthCued; }
  void SetDepthCue(bool cue);
  // How the window projects the body (render/Projection.h); a change redraws,
  // sections included. A live section is drawn, in its own window too, as its
  // source's projection maps it, so that it lies over the source.
  TProjection Projection() const { return Shown.ProjectionMap.Kind; }
  void SetProjection(TProjection projection);
  // SetProjection as an undoable step (the menu's choice); nothing when the
  // projection stays.
  void ChangeProjection(TProjection projection);
  // The filled faces (render/Faces.h); a change redraws, sections included.
  // With faces on, the live sections are drawn over the body as red
  // translucent solids.
  TFaces Faces() const { return Shown.FacesMode; }
  void SetFaces(TFaces faces);
  // The keys of the classes of faces left out of the drawing (render/
  // FaceClasses.h); showing or hiding one redraws. A body opened anew shows
  // every class.
  const std::vector<uint32_t>& HiddenFaceClasses() const { return Shown.HiddenClasses; }
  bool FaceClassHidden(uint32_t key) const;
  void SetFaceClassHidden(uint32_t key, bool hidden);
  // The classes of the body's faces as the last drawing with faces on found
  // them, hidden ones included; none while the faces are off.
  const TFaceClasses& FaceClasses() const { return Shown.LastFaceClasses; }
  // A body of more faces than this draws its faces only while no drag runs:
  // during a drag its frames are wireframes, and the release draws the whole
  // frame.
  static constexpr std::size_t FacesWhileDraggingLimit = 1000000;
  // Whether the last drawing left the faces out for that reason.
  bool FacesDeferred() const { return Shown.FacesLeftOut; }
  // The number of the body's faces (its elements of dimension 2).
  std::size_t FaceCount() const;
  // What the window draws beyond the wireframe: zoom, depth cue, the axes
  // overlay of the accumulated turn with the drag planes, and the faces.
  TFrameOptions FrameOptions() const;

  // --- Figures of the body (document/DocumentFigures.cpp) ---
  //
  // Read from the form the body has now: a live section's flat form is not
  // made into an object for them.

  // The element counts per dimension; a few steps, whatever the body's size.
  TBodyFigures Figures() const;
  // The box around the vertices: one pass over them.
  TBoundingBox BoundingBox() const;
  // An estimate of the bytes the body holds (its elements, boundary lists
  // and coordinates, or its flat arrays): one pass over the elements.
  std::size_t MemoryHeld() const;

  // --- The section sweep (document/Sweep.h) ---

  // The extent of the body along its last axis (SweepExtent).
  bool SweepExtent(double& low, double& high) const;
  // Steps of a sweep across the extent, each way.
  static constexpr int SweepSteps = TSweep::Steps;
  // Moves the body along its last axis by steps / SweepSteps of the extent
  // (positive steps raise the position): one undo step. False when there is
  // no extent.
  bool SweepBy(int steps);
  // The sweep's play mode (TSweep): the cut passes from the low end of the
  // extent to the high end and back, one step per tick; then the body is
  // where it was (the sweep changes nothing). StartSweep is false without an
  // extent; SweepTick is false once the sweep has ended (it then redraws at
  // the original position); StopSweep ends it early the same way.
  bool StartSweep();
  bool SweepTick();
  void StopSweep();
  bool Sweeping() const { return Sweep.Running(); }

private:
  friend class TSectionCascade;

  // The history and the start pose of a body just opened (Open): no history,
  // not turned, its position the start; saved when it matches a file.
  void BodyOpened(bool saved);
  // Tells the view when the modified state or the undo and redo counts moved.
  void NotifyHistory();
  // After an undone or redone step of the body (of dimension dimBefore
  // until then): the views look again, and the body is redrawn.
  void BodyReturned(int dimBefore);
  // Ends a running sweep and an open step before anything else changes.
  void Settle();
  // Applies a turn (or the identity of a shift) to the body, recorded in the
  // open step, and adds it to the accumulated turn.
  void TurnRecorded(const TMatrix& m);
  // Draws the whole frame when the last one left the faces out for a drag
  // that has ended.
  void DrawDeferredFaces();

  // A view that is not focused, with its state.
  struct TParkedView {
    TDocumentView* View = nullptr;
    TViewState State;
    TNavigation Navigation;
  };
  // A projection change, for undo (ChangeProjection).
  struct TViewStep {
    TDocumentView* View = nullptr;
    TProjection Before = TProjection::Perspective;
    TProjection After = TProjection::Perspective;
    int64_t AtState = 0;        // The history's StateIndex when it was made.
    uint64_t UndonePushes = 0;  // The history's Pushes when it was undone.
  };
  // Swaps the focused view's state (and the view) with a parked one.
  void SwapFocus(TParkedView& parked);
  TParkedView* ParkedOf(const TDocumentView* view);
  // Draws the focused view with a projection of its own and no recut; after
  // a recomputing redraw of the view focused before, whose overlay choice
  // sectionsShown is.
  void DrawProjected(bool afterRecompute, bool sectionsShown);
  // Draws the sections over the focused view's frame, as its SectionsMap
  // maps them.
  void DrawOverlays(TSurface& surface, const TFrameOptions& options);
  // Draws every parked view (DrawProjected) and leaves the Screen vectors as
  // the focused view projects them.
  void DrawParked(bool afterRecompute);
  // The focused view's projection of the body and of the sections (their own
  // focused views' maps) again, where another view projected them otherwise.
  void RestoreScreens();
  // Projects the body in whatever form it has, as map does; returns the map
  // of its sections.
  TProjectionMap ProjectScreens(const TProjectionMap& map);
  // Sets the map of a live section in every view of it.
  void FollowSourceMap(const TProjectionMap& map);
  // The newest done projection step that undo reaches, the oldest undone one
  // that redo reaches, or null.
  const TViewStep* ViewStepToUndo() const;
  const TViewStep* ViewStepToRedo() const;
  void ForgetViewSteps();
  // Sets the projection of one view (a projection step undone or redone).
  void SetViewProjection(TDocumentView* view, TProjection projection);

  THistory History;
  TPose PoseState;
  bool LastModified = false;
  bool LastCanUndo = false;
  bool LastCanRedo = false;
  // The focused view's state (with Navigation); the other views' are parked.
  TViewState Shown;
  TSweep Sweep;
  std::vector<TDocumentView*> ViewList;
  std::vector<TParkedView> Parked;
  bool DrawingView = false;
  // Whether another view projected the body, or the sections, otherwise than
  // the focused view.
  bool BodyScreensLent = false;
  bool SectionScreensLent = false;
  std::vector<TViewStep> ViewSteps;
  std::size_t ViewStepsDone = 0;
  bool DragOn = false;
  int LastX = 0, LastY = 0;

  // The body as an object to turn or shift, without forgetting its index.
  TObj& Object();
  int BodyDim() const;
  // Replaces the body by the empty flat form of a section, returned for a
  // recut to fill.
  TFlatBody& FlatTarget();
  void ProjectBody();
  // The body's structure may have changed: its indexes are made afresh.
  void ForgetStructure();
  // The body, as a recomputing redraw draws it: through its edge index where
  // it has one.
  TFrameBody RedrawnBody();
  // The body, and the bodies of the sections, in the form each has now.
  TFrameBody FrameBody() const;
  // The sections as their own projection maps them, or as map does.
  std::vector<TFrameBody> SectionBodies(const TProjectionMap* map = nullptr) const;

  // Exactly one of the two holds the body: the object, or (for a section
  // recut since it was last read) the flat form.
  mutable std::unique_ptr<TObj> BodyPtr;
  mutable std::unique_ptr<TFlatBody> FlatPtr;
  TDocumentView* View = nullptr;
  uint64_t BodyRevision = 0;
  uint64_t BodyStructureRevision = 0;
  TSectionCascade Cascade{*this};
  // The edges of the body object as its redraws walk them (render/
  // EdgeIndex.h), forgotten with the cascade's index.
  TEdgeIndex EdgeIndex;
  // The facets of the body object for its Schlegel diagrams (render/
  // FacetPlanes.h), forgotten with them.
  TFacetPlanes FacetPlanes;
  TDocument* SourceDoc = nullptr;
  bool SectionsFollow = true;
  bool Closed = false;
};
