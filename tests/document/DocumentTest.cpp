#include "document/Document.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "construct/Generators.h"
#include "document/HeadlessView.h"
#include "geometry/Matrix.h"
#include "support/Fixtures.h"
#include "support/TurnBody.h"

namespace {

// A document with a headless view, holding a generated body.
struct TViewedDocument {
  explicit TViewedDocument(TBodyKind kind = TBodyKind::Cube, int dimensions = 3) {
    Document.SetView(&View);
    Document.OpenGenerated({kind, dimensions, 100, 8});
  }

  THeadlessView View{160, 120};
  TDocument Document;
};

// The largest difference between the coordinates of two bodies' vertices.
double Distance(const TObj& a, const TObj& b) {
  if (a.Lists[0].size() != b.Lists[0].size()) return INFINITY;
  double worst = 0;
  for (std::size_t i = 0; i < a.Lists[0].size(); ++i)
    for (int k = 0; k < a.Lists[0][i]->Coords->Count; ++k)
      worst = std::max(worst, std::abs(a.Lists[0][i]->Coords->X[k] - b.Lists[0][i]->Coords->X[k]));
  return worst;
}

std::unique_ptr<TObj> CopyOf(TObj& body) {
  auto copy = std::make_unique<TObj>();
  body.CopyTo(*copy);
  return copy;
}

// Pixels of the view's frame that are pure red (the bold section overlay).
int RedPixels(const THeadlessView& view, uint32_t width, uint32_t height) {
  int red = 0;
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x) {
      const uint8_t* p = view.PixelAt(x, y);
      if (p[0] == 0 && p[1] == 0 && p[2] == 255) ++red;
    }
  return red;
}

struct TAxesCase {
  int Dimension;
  TNavigation Expected;
};

class DefaultNavigation : public ::testing::TestWithParam<TAxesCase> {};

}  // namespace

// The last axis against axis 0 horizontally, axis 1 against the last
// vertically; below one dimension every plane axis is 0 and the shift axes
// keep their values.
TEST_P(DefaultNavigation, FollowsTheDimension) {
  THeadlessView view(8, 8);
  TDocument document;
  document.SetView(&view);
  document.Navigation.Horizontal = {TDragMode::Shift, 7, 7, 7};
  document.Navigation.Vertical = {TDragMode::Shift, 7, 7, 7};
  document.Body().SetDim(GetParam().Dimension);
  document.ResetAxes();
  const TNavigation& n = document.Navigation;
  const TNavigation& e = GetParam().Expected;
  for (const auto& [got, want] : {std::pair{n.Horizontal, e.Horizontal}, std::pair{n.Vertical, e.Vertical}}) {
    EXPECT_EQ(got.Mode, TDragMode::Turn);
    EXPECT_EQ(got.Axis1, want.Axis1);
    EXPECT_EQ(got.Axis2, want.Axis2);
    EXPECT_EQ(got.ShiftAxis, want.ShiftAxis);
  }
  EXPECT_EQ(view.NavigationChanges, 1);
}

INSTANTIATE_TEST_SUITE_P(Document, DefaultNavigation,
                         ::testing::Values(TAxesCase{3, {{TDragMode::Turn, 2, 0, 2}, {TDragMode::Turn, 1, 2, 0}}},
                                           TAxesCase{1, {{TDragMode::Turn, 0, 0, 0}, {TDragMode::Turn, 1, 0, 0}}},
                                           TAxesCase{0, {{TDragMode::Turn, 0, 0, 7}, {TDragMode::Turn, 0, 0, 7}}}),
                         [](const auto& info) { return "Dimension" + std::to_string(info.param.Dimension); });

// 180 pixels turn by one radian; the horizontal turn comes before the
// vertical one; a shift moves the position by 40 units per radian's worth of
// pixels and leaves the coordinates.
TEST(Document, DragTurnsHorizontallyThenVerticallyAndShifts) {
  TViewedDocument d;
  const auto expected = CopyOf(d.Document.Body());
  d.Document.MouseDown(true, 10, 10);
  d.Document.MouseMove(190, 100);
  TurnBody(*expected, 2, 0, 1.0);
  TurnBody(*expected, 1, 2, 0.5);
  EXPECT_LT(Distance(d.Document.Body(), *expected), 1e-9);

  d.Document.Navigation.Horizontal.Mode = TDragMode::Shift;
  d.Document.MouseMove(280, 100);
  EXPECT_DOUBLE_EQ(d.Document.Body().Position[2], 20.0);
  EXPECT_LT(Distance(d.Document.Body(), *expected), 1e-9);

  // A plane outside the body turns nothing.
  d.Document.Navigation.Horizontal = {TDragMode::Turn, 0, 5, 0};
  d.Document.Navigation.Vertical = {TDragMode::Shift, 0, 0, 9};
  d.Document.MouseMove(400, 300);
  EXPECT_LT(Distance(d.Document.Body(), *expected), 1e-9);
  EXPECT_DOUBLE_EQ(d.Document.Body().Position[9], 0.0);
}

// A press toggles the drag and a release ends it; other buttons do nothing.
TEST(Document, OnlyTheLeftButtonDrags) {
  TViewedDocument d;
  const std::string before = d.Document.Body().SaveToText();
  d.Document.MouseDown(false, 0, 0);
  d.Document.MouseMove(90, 90);
  EXPECT_EQ(d.Document.Body().SaveToText(), before);
  d.Document.MouseDown(true, 0, 0);
  d.Document.MouseDown(true, 0, 0);
  EXPECT_FALSE(d.Document.Dragging());
  d.Document.MouseDown(true, 0, 0);
  d.Document.MouseUp(true);
  d.Document.MouseMove(90, 90);
  EXPECT_EQ(d.Document.Body().SaveToText(), before);
}

// A plane of the body turns it; equal axes turn nothing; a plane outside the
// body is reported and turns nothing either. Every case redraws.
TEST(Document, RotateByKnowsThePlanesOfTheBody) {
  TViewedDocument d;
  const auto expected = CopyOf(d.Document.Body());
  int frames = d.View.Frames;
  EXPECT_TRUE(d.Document.RotateBy({0, 2, 0.25}));
  TurnBody(*expected, 0, 2, 0.25);
  EXPECT_LT(Distance(d.Document.Body(), *expected), 1e-12);
  EXPECT_EQ(d.View.Frames, ++frames);

  for (const TRotation& rotation : {TRotation{1, 1, 1.0}, TRotation{0, 3, 1.0}, TRotation{-1, 0, 1.0}}) {
    EXPECT_EQ(d.Document.RotateBy(rotation), rotation.Axis1 == rotation.Axis2)
        << rotation.Axis1 << "," << rotation.Axis2;
    EXPECT_LT(Distance(d.Document.Body(), *expected), 1e-12);
    EXPECT_EQ(d.View.Frames, ++frames);
  }
}

// After a change of dimension the navigation is the default one; after a
// change of coordinates it stays. Both redraw.
TEST(Document, BodyChangedResetsTheNavigationOnlyForADimension) {
  TViewedDocument d;
  d.Document.Navigation.Horizontal.Axis1 = 0;
  const int frames = d.View.Frames;
  d.Document.BodyChanged(TChange::Coordinates);
  EXPECT_EQ(d.Document.Navigation.Horizontal.Axis1, 0);
  EXPECT_EQ(d.View.Frames, frames + 1);
  d.Document.Body().AddCoordinate(0);
  d.Document.BodyChanged(TChange::Dimension);
  EXPECT_EQ(d.Document.Navigation.Horizontal.Axis1, 3);
  EXPECT_EQ(d.View.Frames, frames + 2);
}

struct TSectionRefusalCase {
  const char* Name;
  int SourceDimension;
  int SectionDimension;
  TSectionOutcome Outcome;
  bool CloseSource = false;
};

class SectionRefusal : public ::testing::TestWithParam<TSectionRefusalCase> {};

// A refused section changes neither document.
TEST_P(SectionRefusal, LeavesBothDocuments) {
  const TSectionRefusalCase& c = GetParam();
  TViewedDocument source(TBodyKind::Cube, c.SourceDimension);
  if (c.CloseSource) source.Document.Close();
  const int frames = source.View.Frames;
  TDocument section;
  EXPECT_EQ(source.Document.OpenSection(section, c.SectionDimension), c.Outcome);
  EXPECT_TRUE(source.Document.Sections().empty());
  EXPECT_EQ(section.Source(), nullptr);
  EXPECT_EQ(section.Body().GetDim(), MaxDim);
  EXPECT_EQ(source.View.Frames, frames);
}

INSTANTIATE_TEST_SUITE_P(
    Document, SectionRefusal,
    ::testing::Values(TSectionRefusalCase{"ClosedSource", 3, 2, TSectionOutcome::SourceClosed, true},
                      TSectionRefusalCase{"PointSource", 0, 0, TSectionOutcome::NothingToCut},
                      TSectionRefusalCase{"NegativeDimension", 3, -1, TSectionOutcome::DimensionOutOfRange},
                      TSectionRefusalCase{"SourcesDimension", 3, 3, TSectionOutcome::DimensionOutOfRange}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Document, HoldsAtMostTenSections) {
  TViewedDocument source;
  std::vector<std::unique_ptr<TDocument>> sections;
  for (int i = 0; i < TDocument::MaxSections; ++i) {
    sections.push_back(std::make_unique<TDocument>());
    ASSERT_EQ(source.Document.OpenSection(*sections.back(), 1), TSectionOutcome::Opened);
  }
  EXPECT_FALSE(source.Document.HasRoomForSection());
  TDocument eleventh;
  EXPECT_EQ(source.Document.OpenSection(eleventh, 1), TSectionOutcome::TooManySections);
  EXPECT_EQ(source.Document.Sections().size(), std::size_t(TDocument::MaxSections));
  EXPECT_EQ(eleventh.Source(), nullptr);
}

// A live section is cut at once and drawn bold red over its source; it
// follows a drag of the source, but not while the source's sections are not
// updated, and a redraw without recomputation leaves the overlay out.
TEST(Document, LiveSectionsFollowTheirSource) {
  TViewedDocument source(TBodyKind::Sphere, 4);
  THeadlessView sectionView(160, 120);
  TDocument section;
  section.SetView(&sectionView);
  ASSERT_EQ(source.Document.OpenSection(section, 3), TSectionOutcome::Opened);
  EXPECT_EQ(section.Source(), &source.Document);
  EXPECT_EQ(section.Body().GetDim(), 3);
  EXPECT_FALSE(section.Body().Lists[3].empty());
  EXPECT_EQ(section.Navigation.Horizontal.Axis1, 2);
  EXPECT_EQ(sectionView.NavigationChanges, 1);
  EXPECT_GT(sectionView.Frames, 0);
  EXPECT_GT(RedPixels(source.View, 160, 120), 0);

  const std::string cut = section.Body().SaveToText();
  source.Document.ApplyDrag(0.3, 0.2);
  EXPECT_NE(section.Body().SaveToText(), cut);

  source.Document.SetUpdateSections(false);
  const std::string kept = section.Body().SaveToText();
  const int frames = sectionView.Frames;
  source.Document.ApplyDrag(0.3, 0.2);
  EXPECT_EQ(section.Body().SaveToText(), kept);
  EXPECT_EQ(sectionView.Frames, frames);
  EXPECT_EQ(RedPixels(source.View, 160, 120), 0);

  source.Document.SetUpdateSections(true);
  source.Document.Redraw(false);
  EXPECT_EQ(RedPixels(source.View, 160, 120), 0);
}

// A section raised beyond its source's dimension is cut back to a copy of the
// source; its navigation follows the dimension it has now, and its view hears
// of it (the frame's status bar shows the active section's planes).
TEST(Document, ASectionRaisedBeyondItsSourceTakesTheSourcesDimension) {
  TViewedDocument source(TBodyKind::Cube, 3);
  THeadlessView sectionView(160, 120);
  TDocument section;
  section.SetView(&sectionView);
  ASSERT_EQ(source.Document.OpenSection(section, 2), TSectionOutcome::Opened);
  section.Body().AddCoordinate(0);
  section.Body().AddCoordinate(0);
  section.BodyChanged(TChange::Dimension);
  ASSERT_EQ(section.Navigation.Horizontal.Axis1, 3);
  const int changes = sectionView.NavigationChanges;

  source.Document.ApplyDrag(0.1, 0);
  EXPECT_EQ(section.Body().GetDim(), 3);
  EXPECT_EQ(section.Navigation.Horizontal.Axis1, 2);
  EXPECT_EQ(section.Navigation.Vertical.Axis2, 2);
  EXPECT_EQ(sectionView.NavigationChanges, changes + 1);
}

// Closing the second of three sections keeps the first and the third in
// order; closing the source leaves the sections without one; a closed view
// is not drawn into.
TEST(Document, ClosingUnlinksSectionsAndSources) {
  TViewedDocument source;
  TDocument sections[3];
  for (TDocument& section : sections) ASSERT_EQ(source.Document.OpenSection(section, 2), TSectionOutcome::Opened);
  sections[1].Close();
  EXPECT_EQ(source.Document.Sections(), (std::vector<TDocument*>{&sections[0], &sections[2]}));
  EXPECT_EQ(sections[1].Source(), nullptr);

  source.Document.Close();
  EXPECT_TRUE(source.Document.IsClosed());
  EXPECT_TRUE(source.Document.Sections().empty());
  EXPECT_EQ(sections[0].Source(), nullptr);
  const int frames = source.View.Frames;
  source.Document.ApplyDrag(0.1, 0.1);
  EXPECT_EQ(source.View.Frames, frames);
}
