// The document's navigation aids: the way back to the start, the modified
// state, the sections after an undo, the sweep and the zoom.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "construct/Extrude.h"
#include "construct/Generators.h"
#include "construct/Section.h"
#include "document/Document.h"
#include "document/HeadlessView.h"
#include "render/Overlay.h"

namespace {

struct TAidsView {
  explicit TAidsView(TBodyKind kind = TBodyKind::Cube, int dimensions = 4) {
    Document.SetView(&View);
    Document.OpenGenerated({kind, dimensions, 100, 8});
  }
  THeadlessView View{80, 60};
  TDocument Document;
};

std::vector<TVector> Coordinates(const TObj& body) {
  std::vector<TVector> result;
  for (const TElement* v : body.Lists[0]) result.push_back(*v->Coords);
  return result;
}

double Largest(const std::vector<TVector>& a, const std::vector<TVector>& b) {
  double worst = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (int k = 0; k < a[i].Count; ++k) worst = std::max(worst, std::abs(a[i].X[k] - b[i].X[k]));
  return worst;
}

}  // namespace

// After drags in every plane, shifts and a typed turn, the way back to the
// start gives the coordinates and position of the start (to rounding), as
// one step that undoes exactly; after a prism the new axis stays as it is.
TEST(BackToStart, UndoesTheTurnsAndTheShifts) {
  TAidsView viewed;
  TDocument& doc = viewed.Document;
  const auto start = Coordinates(doc.Body());
  doc.MouseDown(true, 0, 0);
  doc.MouseMove(40, 25);
  doc.MouseMove(-70, 90);
  doc.MouseUp(true);
  doc.Navigation.Horizontal.Mode = TDragMode::Shift;
  doc.ApplyDrag(0.3, 0.2);
  doc.RotateBy({1, 2, 0.7});
  ASSERT_GT(Largest(Coordinates(doc.Body()), start), 1.0);
  const auto turned = Coordinates(doc.Body());
  doc.BackToStart();
  EXPECT_LT(Largest(Coordinates(doc.Body()), start), 1e-9);
  for (double p : doc.Body().Position) EXPECT_EQ(p, 0.0);
  doc.Undo();
  EXPECT_EQ(Largest(Coordinates(doc.Body()), turned), 0.0);

  doc.ChangeBody([](TObj& b) { Extrude(b, 30); }, TChange::Dimension, TStartRule::Keep);
  doc.BackToStart();
  for (const TElement* v : doc.Body().Lists[0]) EXPECT_NEAR(std::abs(v->Coords->X[4]), 15.0, 1e-9);
  doc.Undo();
  doc.Undo();
  EXPECT_EQ(doc.Body().GetDim(), 4);
}

// A new body is modified; an opened one is not until a drag; an undo back to
// the saved state makes it unmodified again; a section always is.
TEST(Modified, FollowsTheSavedState) {
  TAidsView viewed;
  TDocument& doc = viewed.Document;
  EXPECT_TRUE(doc.Modified());
  doc.Open(TBodyOrigin::File);
  EXPECT_FALSE(doc.Modified());
  doc.MouseDown(true, 0, 0);
  doc.MouseMove(5, 5);
  EXPECT_TRUE(doc.Modified());
  doc.MouseUp(true);
  doc.Undo();
  EXPECT_FALSE(doc.Modified());
  doc.Redo();
  doc.MarkSaved();
  EXPECT_FALSE(doc.Modified());

  THeadlessView sectionView(40, 30);
  TDocument section;
  section.SetView(&sectionView);
  ASSERT_EQ(doc.OpenSection(section, 3), TSectionOutcome::Opened);
  EXPECT_TRUE(section.Modified());
  section.MarkSaved();
  doc.ApplyDrag(0.1, 0);
  EXPECT_TRUE(section.Modified());
}

// After an undo the live sections are cut from the restored body.
TEST(Undo, SectionsFollow) {
  TAidsView viewed;
  TDocument& doc = viewed.Document;
  THeadlessView sectionView(40, 30);
  TDocument section;
  section.SetView(&sectionView);
  ASSERT_EQ(doc.OpenSection(section, 3), TSectionOutcome::Opened);
  const std::size_t before = section.Body().Lists[0].size();
  doc.RotateBy({0, 3, 0.5});
  doc.ChangeBody([](TObj& b) { Extrude(b, 30); }, TChange::Dimension, TStartRule::Keep);
  doc.Undo();
  doc.Undo();
  auto expected = std::make_unique<TObj>();
  SectionInto(doc.Body(), expected, 3);
  EXPECT_EQ(section.Body().Lists[0].size(), before);
  EXPECT_EQ(section.Body().Lists[0].size(), expected->Lists[0].size());
  EXPECT_EQ(section.Body().GetDim(), 3);
}

// The sweep's cut passes through the lowest and the highest last coordinate
// of the body, and the body ends where it was; the page steps move by a
// fortieth of the extent, one undo step each.
TEST(Sweep, VisitsTheBodysExtent) {
  TAidsView viewed(TBodyKind::Sphere, 3);
  TDocument& doc = viewed.Document;
  THeadlessView sectionView(40, 30);
  TDocument section;
  section.SetView(&sectionView);
  ASSERT_EQ(doc.OpenSection(section, 2), TSectionOutcome::Opened);
  doc.Body().Position[2] = 7;
  double low = 0, high = 0;
  ASSERT_TRUE(doc.SweepExtent(low, high));
  EXPECT_NEAR(low, -100, 1e-9);
  EXPECT_NEAR(high, 100, 1e-9);
  ASSERT_TRUE(doc.StartSweep());
  std::vector<double> cuts;
  while (doc.SweepTick()) cuts.push_back(-doc.Body().Position[2]);
  ASSERT_EQ(cuts.size(), 2u * TDocument::SweepSteps + 1);
  EXPECT_EQ(cuts.front(), low);
  EXPECT_EQ(cuts[TDocument::SweepSteps], high);
  EXPECT_EQ(cuts.back(), low);
  EXPECT_EQ(doc.Body().Position[2], 7);
  EXPECT_FALSE(doc.Sweeping());

  const int64_t state = doc.UndoHistory().StateIndex();
  ASSERT_TRUE(doc.SweepBy(2));
  EXPECT_DOUBLE_EQ(doc.Body().Position[2], 7 + 2 * (high - low) / TDocument::SweepSteps);
  EXPECT_EQ(doc.UndoHistory().StateIndex(), state + 1);
  doc.Undo();
  EXPECT_EQ(doc.Body().Position[2], 7);
}

// Zoom steps in and out return to 1 exactly; the limits hold; a frame at
// zoom 1 is the frame before any zoom.
TEST(Zoom, StepsReturnExactlyAndTheBodyStays) {
  TAidsView viewed;
  TDocument& doc = viewed.Document;
  const auto coordinates = Coordinates(doc.Body());
  doc.Redraw(true);
  const std::vector<uint8_t> plain(viewed.View.PixelAt(0, 0), viewed.View.PixelAt(0, 0) + 80 * 60 * 3);
  doc.ZoomBy(3);
  EXPECT_EQ(doc.Zoom(), 1.953125);
  doc.ZoomBy(-3);
  EXPECT_EQ(doc.Zoom(), 1.0);
  EXPECT_EQ(std::vector<uint8_t>(viewed.View.PixelAt(0, 0), viewed.View.PixelAt(0, 0) + 80 * 60 * 3), plain);
  doc.ZoomBy(100);
  EXPECT_EQ(doc.Zoom(), MaxZoom);
  doc.SetZoom(NAN);
  EXPECT_EQ(doc.Zoom(), MaxZoom);
  doc.FitToWindow();
  EXPECT_LT(doc.Zoom(), 1.0);
  EXPECT_EQ(Largest(Coordinates(doc.Body()), coordinates), 0.0);
  EXPECT_FALSE(doc.CanUndo());
}

namespace {

std::vector<uint8_t> ViewBytes(const THeadlessView& view, uint32_t width, uint32_t height) {
  std::vector<uint8_t> bytes;
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x) bytes.insert(bytes.end(), view.PixelAt(x, y), view.PixelAt(x, y) + 3);
  return bytes;
}

}  // namespace

// The faces' classes are what the last drawing found; a hidden class is left
// out until the body is opened anew, and a drag keeps drawing the faces of a
// body below the limit.
TEST(Faces, ReportTheirClassesAndHideThemOnRequest) {
  TAidsView viewed;
  TDocument& doc = viewed.Document;
  const std::vector<uint8_t> wire = ViewBytes(viewed.View, 80, 60);
  EXPECT_TRUE(doc.FaceClasses().List.empty());
  doc.SetFaces(TFaces::Opaque);
  ASSERT_EQ(doc.FaceClasses().List.size(), 1u);
  EXPECT_EQ(doc.FaceClasses().List[0].Count, 24u);
  EXPECT_EQ(doc.FaceCount(), 24u);
  EXPECT_NE(ViewBytes(viewed.View, 80, 60), wire);

  doc.SetFaceClassHidden(4, true);
  EXPECT_TRUE(doc.FaceClassHidden(4));
  EXPECT_EQ(ViewBytes(viewed.View, 80, 60), wire);
  // Hidden, the class is still listed and counted.
  EXPECT_EQ(doc.FaceClasses().List.size(), 1u);

  doc.MouseDown(true, 0, 0);
  doc.MouseMove(30, 10);
  EXPECT_FALSE(doc.FacesDeferred());
  doc.MouseUp(true);

  doc.OpenGenerated({TBodyKind::Simplex, 4, 100, 8});
  EXPECT_FALSE(doc.FaceClassHidden(4));
  EXPECT_EQ(doc.FaceClasses().List.size(), 1u);
  EXPECT_EQ(doc.FaceClasses().List[0].Edges, 3u);
  doc.SetFaces(TFaces::Off);
  EXPECT_TRUE(doc.FaceClasses().List.empty());
}
