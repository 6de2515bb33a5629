#include <gtest/gtest.h>

#include "document/Document.h"
#include "document/HeadlessView.h"

namespace {

struct TFiguresCase {
  const char* Name;
  TBodyKind Kind;
  int Dimensions;
  std::array<std::size_t, MaxDim + 1> Counts;
};

class DocumentFigures : public testing::TestWithParam<TFiguresCase> {};

// The f-vector of known polytopes, and the Euler characteristic of each: the
// alternating sum over every element, the body element included, is 1 for
// any convex polytope.
TEST_P(DocumentFigures, CountsAndEulerCharacteristic) {
  const TFiguresCase& c = GetParam();
  TDocument document;
  document.OpenGenerated({c.Kind, c.Dimensions, 100, 8});
  const TBodyFigures figures = document.Figures();
  EXPECT_EQ(figures.Dim, c.Dimensions);
  EXPECT_EQ(figures.Counts, c.Counts);
  std::size_t total = 0;
  for (std::size_t n : c.Counts) total += n;
  EXPECT_EQ(figures.Total(), total);
  EXPECT_EQ(figures.Euler(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    KnownPolytopes, DocumentFigures,
    testing::Values(TFiguresCase{"Cell24", TBodyKind::Cell24, 4, {24, 96, 96, 24, 1}},
                    TFiguresCase{"Tesseract", TBodyKind::Cube, 4, {16, 32, 24, 8, 1}},
                    TFiguresCase{"Simplex5", TBodyKind::Simplex, 5, {6, 15, 20, 15, 6, 1}},
                    TFiguresCase{"Segment", TBodyKind::Cube, 1, {2, 1}}),
    [](const testing::TestParamInfo<TFiguresCase>& info) { return std::string(info.param.Name); });

// The box spans the vertices plus the position vector: the cube of size 100
// stands at ±50 on every axis.
TEST(DocumentFigures, BoundingBoxFollowsCoordinatesAndPosition) {
  TDocument document;
  document.OpenGenerated({TBodyKind::Cube, 3, 100, 8});
  TBoundingBox box = document.BoundingBox();
  ASSERT_FALSE(box.Empty);
  ASSERT_EQ(box.Dim, 3);
  for (int k = 0; k < 3; ++k) {
    EXPECT_DOUBLE_EQ(box.Low[k], -50);
    EXPECT_DOUBLE_EQ(box.High[k], 50);
  }
  TPosition position;
  position.X[1] = 7;
  document.MoveTo(position);
  box = document.BoundingBox();
  EXPECT_DOUBLE_EQ(box.Low[1], -43);
  EXPECT_DOUBLE_EQ(box.High[1], 57);
  EXPECT_GT(document.MemoryHeld(), 16 * sizeof(TElement));

  TDocument empty;
  EXPECT_TRUE(empty.BoundingBox().Empty);
  EXPECT_EQ(empty.Figures().Total(), 0u);
}

// A live section between the drags of its source is kept in flat form: its
// figures are read from it without making the body object, and agree with
// the object's once it is made.
TEST(DocumentFigures, LiveSectionIsReadInItsFlatForm) {
  THeadlessView sourceView(160, 120), sectionView(160, 120);
  TDocument source, section;
  source.SetView(&sourceView);
  section.SetView(&sectionView);
  source.OpenGenerated({TBodyKind::Cell24, 4, 100, 8});
  ASSERT_EQ(source.OpenSection(section, 3), TSectionOutcome::Opened);
  source.ApplyDrag(0.3, 0.2);
  const TBodyFigures flat = section.Figures();
  const TBoundingBox flatBox = section.BoundingBox();
  EXPECT_EQ(flat.Dim, 3);
  EXPECT_EQ(flat.Euler(), 1);
  EXPECT_GT(section.MemoryHeld(), 0u);

  const TObj& body = section.Body();
  for (int k = 0; k <= 3; ++k) EXPECT_EQ(flat.Counts[k], body.Lists[k].size()) << k;
  const TBoundingBox objectBox = section.BoundingBox();
  ASSERT_FALSE(flatBox.Empty);
  for (int k = 0; k < 3; ++k) {
    EXPECT_DOUBLE_EQ(flatBox.Low[k], objectBox.Low[k]);
    EXPECT_DOUBLE_EQ(flatBox.High[k], objectBox.High[k]);
  }
}

}  // namespace
