// Live sections followed from drag to drag: whatever happened to the source,
// a section's body, when read, is element for element what a fresh
// SectionInto of the source gives.

#include <algorithm>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "construct/Extrude.h"
#include "construct/Generators.h"
#include "construct/Section.h"
#include "document/Document.h"
#include "document/HeadlessView.h"
#include "geometry/Matrix.h"
#include "render/Frame.h"
#include "render/Project.h"
#include "render/Surface.h"
#include "support/SimplifyReference.h"

namespace {

// A document in a small headless window.
struct TWindow {
  TWindow() { Document.SetView(&View); }
  THeadlessView View{96, 72};
  TDocument Document;
};

TObj& Generate(TDocument& document, TBodyKind kind, int n, int detail) {
  TBodyParams params;
  params.Kind = kind;
  params.Dimensions = n;
  params.Detail = detail;
  document.OpenGenerated(params);
  return document.Body();
}

// An empty string when the section document's body is what SectionInto gives
// when it cuts source down to the section's dimension.
std::string SectionDifference(const TDocument& section, TObj& source) {
  const TObj& body = section.Body();
  std::unique_ptr<TObj> expected;
  SectionInto(source, expected, body.GetDim());
  return CompareBodies(body, *expected, TVectorCompare::CoordinatesOnly);
}

// The pixels of a frame of 96 x 72.
template <class TFrame>
std::vector<uint8_t> BgrBytes(const TFrame& frame) {
  std::vector<uint8_t> pixels;
  for (uint32_t y = 0; y < 72; ++y)
    for (uint32_t x = 0; x < 96; ++x) pixels.insert(pixels.end(), frame.PixelAt(x, y), frame.PixelAt(x, y) + 3);
  return pixels;
}

// One random drag: a small or large turn, a quarter turn (which brings
// vertices back onto the hyperplane up to rounding), a shift along the last
// axis, or a shift that puts a vertex exactly on the hyperplane.
void RandomDrag(TDocument& document, std::mt19937& random) {
  TNavigation& navigation = document.Navigation;
  const int n = std::as_const(document).Body().GetDim();
  auto axis = [&random, n] { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  navigation.Horizontal = {TDragMode::Turn, axis(), axis(), 0};
  navigation.Vertical = {TDragMode::Turn, axis(), n - 1, 0};
  switch (std::uniform_int_distribution<int>(0, 4)(random)) {
    case 0: document.ApplyDrag(std::uniform_real_distribution<double>(-0.05, 0.05)(random), 0.02); break;
    case 1: document.ApplyDrag(std::uniform_real_distribution<double>(-3, 3)(random), 0.7); break;
    case 2: document.ApplyDrag(0, std::numbers::pi / 2); break;
    case 3:
      navigation.Vertical = {TDragMode::Shift, 0, 0, n - 1};
      document.ApplyDrag(0, std::uniform_real_distribution<double>(-0.5, 0.5)(random));
      break;
    case 4: {
      // A shift by exactly the amount that brings one vertex onto the
      // hyperplane (Position = -x), as a drag in shift mode makes it.
      const TObj& body = std::as_const(document).Body();
      const std::size_t v = std::uniform_int_distribution<std::size_t>(0, body.Lists[0].size() - 1)(random);
      const double target = -body.Lists[0][v]->Coords->X[n - 1];
      navigation.Vertical = {TDragMode::Shift, 0, 0, n - 1};
      document.ApplyDrag(0, (target - body.Position[n - 1]) / TDocument::ShiftScale);
      break;
    }
  }
}

struct TDragCase {
  TBodyKind Kind;
  int N;
  int Detail;
  int Drags;
};

void PrintTo(const TDragCase& c, std::ostream* out) {
  *out << FindBodyKind(c.Kind)->Name << " of " << c.N << " dimensions, detail " << c.Detail;
}

class LiveSection : public ::testing::TestWithParam<TDragCase> {};

// A source with a live (n-1)- and (n-2)-section, and a section of the
// (n-1)-section, dragged at random. The bodies are read only now and then, so
// that several drags pass between two readings. The 5-sphere of detail 12 is
// large enough to be cut on a second thread.
TEST_P(LiveSection, IsWhatSectionIntoGivesAfterEveryDrag) {
  const TDragCase& c = GetParam();
  TWindow source, upper, lower, inner;
  Generate(source.Document, c.Kind, c.N, c.Detail);
  ASSERT_EQ(source.Document.OpenSection(upper.Document, c.N - 1), TSectionOutcome::Opened);
  ASSERT_EQ(source.Document.OpenSection(lower.Document, c.N - 2), TSectionOutcome::Opened);
  ASSERT_EQ(upper.Document.OpenSection(inner.Document, c.N - 3), TSectionOutcome::Opened);
  std::mt19937 random(c.N * 100 + c.Detail);
  for (int drag = 0; drag < c.Drags; ++drag) {
    RandomDrag(source.Document, random);
    if (std::uniform_int_distribution<int>(0, 2)(random) != 0) continue;
    TObj& body = source.Document.Body();
    EXPECT_EQ(SectionDifference(upper.Document, body), "") << "drag " << drag;
    EXPECT_EQ(SectionDifference(lower.Document, body), "") << "drag " << drag;
    EXPECT_EQ(SectionDifference(inner.Document, upper.Document.Body()), "") << "drag " << drag;
  }
}

INSTANTIATE_TEST_SUITE_P(Document, LiveSection,
                         ::testing::Values(TDragCase{TBodyKind::Sphere, 4, 8, 40}, TDragCase{TBodyKind::Cube, 4, 8, 40},
                                           TDragCase{TBodyKind::Simplex, 5, 8, 40},
                                           TDragCase{TBodyKind::Toroid, 4, 8, 40},
                                           TDragCase{TBodyKind::Sphere, 5, 12, 8}));

// Whatever changes the source's structure reaches the sections: a command
// that edits the body and then calls BodyChanged; a body replaced through its
// slot; a body edited through a reference kept from before the last drag;
// an edit made while the sections were not followed.
TEST(LiveSection, FollowsEveryChangeOfTheSourcesStructure) {
  TWindow source, section;
  TObj* body = &Generate(source.Document, TBodyKind::Sphere, 3, 8);
  ASSERT_EQ(source.Document.OpenSection(section.Document, 2), TSectionOutcome::Opened);
  source.Document.ApplyDrag(0.2, 0.3);

  source.Document.Body().Simplify();
  source.Document.BodyChanged(TChange::Coordinates);
  EXPECT_EQ(SectionDifference(section.Document, source.Document.Body()), "");

  // The same counts and vertices, boundary lists turned round: only the
  // document's word tells.
  for (TElement* face : source.Document.Body().Lists[2])
    std::reverse(face->Bounds.begin(), face->Bounds.end());
  source.Document.BodyChanged(TChange::Coordinates);
  EXPECT_EQ(SectionDifference(section.Document, source.Document.Body()), "");

  // The GUI's simplify command calls no BodyChanged: the next drag still
  // sees the new structure.
  source.Document.ApplyDrag(0.2, 0.3);
  TBodyParams cube;
  GenerateBody(source.Document.Body(), cube);
  source.Document.ApplyDrag(0.2, 0.3);
  EXPECT_EQ(SectionDifference(section.Document, source.Document.Body()), "");

  auto replacement = std::make_unique<TObj>();
  TBodyParams sphere;
  sphere.Kind = TBodyKind::Sphere;
  GenerateBody(*replacement, sphere);
  source.Document.BodySlot() = std::move(replacement);
  source.Document.ApplyDrag(0.1, 0.1);
  EXPECT_EQ(SectionDifference(section.Document, source.Document.Body()), "");

  body = &source.Document.Body();
  source.Document.ApplyDrag(0.1, 0.1);
  source.Document.ApplyDrag(0.1, 0.1);
  body->Simplify();  // Through the reference: the index sees that the counts changed.
  source.Document.ApplyDrag(0.1, 0.1);
  EXPECT_EQ(SectionDifference(section.Document, *body), "");

  source.Document.SetUpdateSections(false);
  source.Document.ApplyDrag(0.1, 0.1);
  Extrude(source.Document.Body(), 40);
  source.Document.BodyChanged(TChange::Dimension);
  EXPECT_EQ(std::as_const(section.Document).Body().GetDim(), 2);
  source.Document.SetUpdateSections(true);
  source.Document.ApplyDrag(0.1, 0.1);
  EXPECT_EQ(SectionDifference(section.Document, source.Document.Body()), "");
}

// A source whose boundary lists point into the wrong list cannot be indexed:
// its sections are cut through SectionInto, drag after drag.
TEST(LiveSection, FollowsASourceThatCannotBeIndexed) {
  TWindow source, section;
  TObj& body = Generate(source.Document, TBodyKind::Cube, 3, 8);
  body.Lists[2][0]->Bounds.push_back(body.Lists[0][0]);
  source.Document.BodyChanged(TChange::Coordinates);
  ASSERT_EQ(source.Document.OpenSection(section.Document, 1), TSectionOutcome::Opened);
  for (int drag = 0; drag < 4; ++drag) {
    source.Document.ApplyDrag(0.3, 0.2);
    EXPECT_EQ(SectionDifference(section.Document, source.Document.Body()), "") << drag;
  }
}

// The overlay and the section's own window show what the section's body, cut
// by SectionInto and drawn as a body, shows; after its source has closed, the
// section keeps its last body, redraws it and turns on its own.
TEST(LiveSection, DrawsAndOutlivesItsSource) {
  auto source = std::make_unique<TWindow>();
  TWindow section;
  Generate(source->Document, TBodyKind::Sphere, 4, 8);
  ASSERT_EQ(source->Document.OpenSection(section.Document, 3), TSectionOutcome::Opened);
  source->Document.ApplyDrag(0.3, 0.25);
  const std::vector<uint8_t> overlay = BgrBytes(source->View);
  const std::vector<uint8_t> own = BgrBytes(section.View);

  TObj& body = source->Document.Body();
  std::unique_ptr<TObj> expected;
  SectionInto(body, expected, 3);
  Project(body, 2);
  Project(*expected, 2);
  TPixelBuffer frame(96, 72);
  const TFrameBody overlays[] = {*expected};
  RenderFrame(frame.Surface, body, overlays);
  EXPECT_EQ(BgrBytes(frame), overlay);
  RenderFrame(frame.Surface, *expected);
  EXPECT_EQ(BgrBytes(frame), own);

  const std::string last = section.Document.Body().SaveToText();
  source.reset();
  EXPECT_EQ(section.Document.Source(), nullptr);
  EXPECT_EQ(section.Document.Body().SaveToText(), last);
  section.Document.Redraw(false);
  EXPECT_EQ(BgrBytes(section.View), own);
  section.Document.ApplyDrag(0.5, 0.0);
  EXPECT_NE(section.Document.Body().SaveToText(), last);
}

// A source large enough to be drawn through its edge index, its sections cut
// beside its drawing and drawn through masks, shows tick after tick what its
// body and the bodies of its sections, drawn as bodies edge by edge in
// order, show; so do the sections' own windows.
TEST(LiveSection, LargeSourceShowsWhatItsBodiesShow) {
  constexpr uint32_t Width = 320, Height = 240;
  THeadlessView sourceView(Width, Height), upperView(Width, Height), lowerView(Width, Height);
  TDocument source, upper, lower;
  source.SetView(&sourceView);
  upper.SetView(&upperView);
  lower.SetView(&lowerView);
  TBodyParams params;
  params.Kind = TBodyKind::Sphere;
  params.Dimensions = 5;
  params.Detail = 16;
  source.OpenGenerated(params);
  ASSERT_EQ(source.OpenSection(upper, 4), TSectionOutcome::Opened);
  ASSERT_EQ(source.OpenSection(lower, 3), TSectionOutcome::Opened);
  auto pixels = [](const auto& frame) {
    std::vector<uint8_t> all;
    for (uint32_t y = 0; y < Height; ++y)
      for (uint32_t x = 0; x < Width; ++x) all.insert(all.end(), frame.PixelAt(x, y), frame.PixelAt(x, y) + 3);
    return all;
  };
  for (int tick = 0; tick < 4; ++tick) {
    source.MeasureTick();
    // Read without handing the body out to be changed, which would make the
    // document index it afresh; projecting it again writes what the
    // document's own projection wrote.
    TObj& body = const_cast<TObj&>(std::as_const(source).Body());
    std::unique_ptr<TObj> upperBody, lowerBody;
    SectionInto(body, upperBody, 4);
    SectionInto(body, lowerBody, 3);
    Project(body, 2);
    Project(*upperBody, 2);
    Project(*lowerBody, 2);
    TPixelBuffer frame(Width, Height);
    const TFrameBody overlays[] = {*upperBody, *lowerBody};
    RenderFrame(frame.Surface, body, overlays);
    ASSERT_EQ(pixels(sourceView), pixels(frame)) << "tick " << tick;
    RenderFrame(frame.Surface, *upperBody);
    ASSERT_EQ(pixels(upperView), pixels(frame)) << "tick " << tick;
    RenderFrame(frame.Surface, *lowerBody);
    ASSERT_EQ(pixels(lowerView), pixels(frame)) << "tick " << tick;
  }
}

}  // namespace

// A section down to a point (of a body of dimension 1) kept in flat form is
// drawn with its faces on: it has none, and its drawing reads no images of
// vertices that a body of no dimension does not have.
TEST(LiveSection, PointSectionDrawsWithFacesOn) {
  TWindow source;
  Generate(source.Document, TBodyKind::Cube, 1, 8);
  source.Document.SetFaces(TFaces::Opaque);
  TWindow section;
  section.Document.SetFaces(TFaces::Opaque);
  ASSERT_EQ(source.Document.OpenSection(section.Document, 0), TSectionOutcome::Opened);
  const int frames = section.View.Frames;
  source.Document.ApplyDrag(0.01, 0.0);
  EXPECT_GT(section.View.Frames, frames);
  EXPECT_EQ(section.Document.Figures().Counts.at(0), 1u);
}
