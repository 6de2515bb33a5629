/*
 * Checks that drawing a document into an off-screen pixel buffer gives the same frame as its
 * headless view, with the red of a live section included, and that the SVG text carries that
 * section as a red path. A fixture builds a 4-sphere source with a 3-dimensional section and one
 * drag. Each test then draws or exports it and compares bytes or searches the text. Parameterised
 * cases fix which file names choose PNG or SVG and which are refused, and a last test bounds the
 * picture's sides.
 */
#include "document/Picture.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "construct/BodyParams.h"
#include "document/Document.h"
#include "document/HeadlessView.h"
#include "model/Errors.h"

namespace {

// A 4-sphere in a document with a live 3-dimensional section, turned a little.
struct TSectionedDocument {
  // Both views are attached before anything is opened; the section is cut from the generated
  // sphere, and the drag afterwards turns the body a little so the frame is not the plain start
  // position.
  TSectionedDocument() {
    Source.SetView(&SourceView);
    Section.SetView(&SectionView);
    TBodyParams params;
    params.Kind = TBodyKind::Sphere;
    params.Dimensions = 4;
    params.Detail = 8;
    Source.OpenGenerated(params);
    Source.OpenSection(Section, 3);
    Source.ApplyDrag(0.3, 0.2);
  }

  // Pictures in these tests are made at 173 by 131, the source view's size, so a pixel comparison
  // covers the whole frame.
  THeadlessView SourceView{173, 131};
  THeadlessView SectionView{90, 70};
  TDocument Source;
  TDocument Section;
};

// Walks the picture's own width and height and compares the first three bytes of each pixel, so
// the view must be at least as large as the picture; an empty picture compares equal.
bool SamePixels(const THeadlessView& view, const TPixelBuffer& picture) {
  for (uint32_t y = 0; y < picture.Surface.Height; ++y)
    for (uint32_t x = 0; x < picture.Surface.Width; ++x)
      if (std::memcmp(view.PixelAt(x, y), picture.PixelAt(x, y), 3) != 0) return false;
  return true;
}

// Counts pixels whose first three bytes are 0, 0, 255 in memory order, the byte pattern these
// tests take as the red of a shown section.
int RedPixels(const TPixelBuffer& picture) {
  int red = 0;
  for (uint32_t y = 0; y < picture.Surface.Height; ++y)
    for (uint32_t x = 0; x < picture.Surface.Width; ++x) {
      const uint8_t* p = picture.PixelAt(x, y);
      red += p[0] == 0 && p[1] == 0 && p[2] == 255;
    }
  return red;
}

}  // namespace

// A picture at the window's size is the window's frame pixel for pixel, the
// red sections included while they are shown, also after a redraw that does
// not recompute (a resize), which draws them from their last projection.
TEST(DocumentPicture, IsTheFrameOnScreen) {
  TSectionedDocument d;
  TPixelBuffer picture(173, 131, 24, 0, 0x55);
  d.Source.DrawFrame(picture.Surface);
  EXPECT_TRUE(SamePixels(d.SourceView, picture));
  EXPECT_GT(RedPixels(picture), 0);
  EXPECT_EQ(d.Source.ShownOverlays().size(), 1u);

  // A redraw without recomputing must still show the section: the red count after it equals the
  // count from the first picture.
  d.Source.Redraw(false);
  TPixelBuffer resized(173, 131);
  d.Source.DrawFrame(resized.Surface);
  EXPECT_TRUE(SamePixels(d.SourceView, resized));
  EXPECT_EQ(RedPixels(resized), RedPixels(picture));
  EXPECT_EQ(d.Source.ShownOverlays().size(), 1u);
}

// The view's aids come along: zoom, depth cue and axes overlay.
TEST(DocumentPicture, KeepsTheAidsOfTheView) {
  TSectionedDocument d;
  // All three aids are set before drawing; the picture still matches the view, so DrawFrame draws
  // with the view's zoom, depth cue and axes.
  d.Source.SetDepthCue(true);
  d.Source.SetShowAxes(true);
  d.Source.SetZoom(1.5);
  TPixelBuffer picture(173, 131);
  d.Source.DrawFrame(picture.Surface);
  EXPECT_TRUE(SamePixels(d.SourceView, picture));
  EXPECT_GT(RedPixels(picture), 0);
  const std::string svg = DocumentSvg(d.Source, {173, 131, TSvgBackground::White});
  EXPECT_NE(svg.find("#ff0000"), std::string::npos);
}

// The SVG holds the same frame: the shown sections as one bold red path.
TEST(DocumentPicture, SvgShowsTheShownSections) {
  TSectionedDocument d;
  const std::string svg = DocumentSvg(d.Source, {173, 131, TSvgBackground::White});
  // The exact stroke attributes are searched for, so a change in how the colour or the width is
  // written fails here.
  EXPECT_NE(svg.find("stroke=\"#ff0000\" stroke-width=\"2\""), std::string::npos);
  d.Source.Redraw(false);
  EXPECT_NE(DocumentSvg(d.Source, {173, 131, TSvgBackground::White}).find("#ff0000"), std::string::npos);
  // With section updates off, a full redraw shows no section, and the SVG then holds no red at
  // all.
  d.Source.SetUpdateSections(false);
  d.Source.Redraw(true);
  EXPECT_EQ(DocumentSvg(d.Source, {173, 131, TSvgBackground::White}).find("#ff0000"), std::string::npos);
}

// Svg gives the expected format when Refused is false; when Refused is true only the throw is
// checked.
struct TNameCase {
  const char* Name;
  bool Svg;
  bool Refused;
};

class PictureFormat : public testing::TestWithParam<TNameCase> {};

TEST_P(PictureFormat, FollowsTheExtension) {
  const TNameCase& c = GetParam();
  if (c.Refused) {
    EXPECT_THROW(PictureFormatOf(c.Name), TFileError);
  } else {
    EXPECT_EQ(PictureFormatOf(c.Name), c.Svg ? TPictureFormat::Svg : TPictureFormat::Png);
  }
}

// Extensions match in any letter case and a folder prefix is ignored; a bare "png" with no dot, a
// further extension after ".svg" and the empty name are refused.
INSTANTIATE_TEST_SUITE_P(Names, PictureFormat,
                         testing::Values(TNameCase{"a.png", false, false}, TNameCase{"dir/A.PNG", false, false},
                                         TNameCase{"a.svg", true, false}, TNameCase{"b.SvG", true, false},
                                         TNameCase{"a.jpg", false, true}, TNameCase{"png", false, true},
                                         TNameCase{"a.svg.txt", false, true}, TNameCase{"", false, true}));

// Both bounds are inclusive: sides of 1 and of MaxPictureSide pass, and a 0 or MaxPictureSide + 1
// on either side throws; the size is streamed into the failure message.
TEST(PictureSize, RefusesEmptyAndHugeSides) {
  EXPECT_NO_THROW(CheckPictureSize(1, 1));
  EXPECT_NO_THROW(CheckPictureSize(MaxPictureSide, MaxPictureSide));
  for (const auto& [w, h] : {std::pair{0u, 10u}, {10u, 0u}, {MaxPictureSide + 1, 10u}, {10u, MaxPictureSide + 1}})
    EXPECT_THROW(CheckPictureSize(w, h), TRefusedError) << w << "x" << h;
}
