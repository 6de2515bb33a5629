// Several views of one document: every view draws what a document of its
// own with the same body and the same settings would draw, a change of the
// body reaches them all, and a projection change is an undo step of the view
// it was made in.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "construct/Generators.h"
#include "document/Document.h"
#include "document/HeadlessView.h"

namespace {

constexpr uint32_t ViewWidth = 90;
constexpr uint32_t ViewHeight = 70;

std::vector<uint8_t> ViewsFrame(const THeadlessView& view) {
  std::vector<uint8_t> bytes;
  for (uint32_t y = 0; y < ViewHeight; ++y)
    for (uint32_t x = 0; x < ViewWidth; ++x) bytes.insert(bytes.end(), view.PixelAt(x, y), view.PixelAt(x, y) + 3);
  return bytes;
}

bool HasRed(const THeadlessView& view) {
  for (uint32_t y = 0; y < ViewHeight; ++y)
    for (uint32_t x = 0; x < ViewWidth; ++x) {
      const uint8_t* p = view.PixelAt(x, y);
      if (p[2] == 255 && p[1] == 0 && p[0] == 0) return true;
    }
  return false;
}

// A document of a 4-cube in one view, and optionally a live 3-section.
struct TViewsWindow {
  explicit TViewsWindow(bool withSection = false) {
    Document.SetView(&View);
    Document.OpenGenerated({TBodyKind::Cube, 4, 30, 8});
    if (withSection) {
      Section.SetView(&SectionView);
      EXPECT_EQ(Document.OpenSection(Section, 3), TSectionOutcome::Opened);
    }
  }
  // The same turns as every test document takes.
  void Turn() {
    Document.MouseDown(true, 10, 10);
    Document.MouseMove(40, 25);
    Document.MouseMove(-20, 60);
    Document.MouseUp(true);
  }
  THeadlessView View{ViewWidth, ViewHeight};
  TDocument Document;
  THeadlessView SectionView{ViewWidth, ViewHeight};
  TDocument Section;
};

}  // namespace

// Two views with the same settings show the same frame; a drag in one turns
// the body in the other as well.
TEST(SeveralViews, ADragInOneRedrawsTheOther) {
  TViewsWindow window;
  THeadlessView second(ViewWidth, ViewHeight);
  window.Document.AddView(&second);
  window.Document.Redraw(true);
  const std::vector<uint8_t> before = ViewsFrame(second);
  EXPECT_EQ(before, ViewsFrame(window.View));
  const int frames = second.Frames;
  window.Turn();
  EXPECT_GT(second.Frames, frames);
  EXPECT_NE(ViewsFrame(second), before);
  EXPECT_EQ(ViewsFrame(second), ViewsFrame(window.View));
}

// Each view keeps its own projection, zoom and drag planes, and draws exactly
// what a document of its own with those settings draws, the live section
// included, also after a redraw of either without recomputation.
class SeveralViewsProjection : public testing::TestWithParam<TProjection> {};

TEST_P(SeveralViewsProjection, EachViewDrawsAsADocumentOfItsOwn) {
  TViewsWindow window(true);
  THeadlessView second(ViewWidth, ViewHeight);
  window.Document.AddView(&second);
  window.Document.Focus(&second);
  window.Document.SetProjection(GetParam());
  window.Document.SetZoom(1.5);
  window.Document.Navigation.Vertical = {TDragMode::Turn, 0, 2};
  window.Document.Focus(&window.View);
  EXPECT_EQ(window.Document.Projection(), TProjection::Perspective);
  EXPECT_EQ(window.Document.Zoom(), 1.0);
  window.Turn();

  TViewsWindow alike(true);
  alike.Turn();
  EXPECT_EQ(ViewsFrame(window.View), ViewsFrame(alike.View));
  EXPECT_EQ(ViewsFrame(window.SectionView), ViewsFrame(alike.SectionView));

  TViewsWindow other(true);
  other.Document.SetProjection(GetParam());
  other.Document.SetZoom(1.5);
  other.Turn();
  EXPECT_EQ(ViewsFrame(second), ViewsFrame(other.View));
  EXPECT_TRUE(HasRed(second));
  EXPECT_TRUE(HasRed(window.View));

  // A resize of either view draws from the Screen vectors of its own projection.
  window.Document.RedrawView(&second);
  window.Document.RedrawView(&window.View);
  window.SectionView.Resize(ViewWidth, ViewHeight);
  window.Section.Redraw(false);
  EXPECT_EQ(ViewsFrame(second), ViewsFrame(other.View));
  EXPECT_EQ(ViewsFrame(window.View), ViewsFrame(alike.View));
  EXPECT_EQ(ViewsFrame(window.SectionView), ViewsFrame(alike.SectionView));

  // The focus moves to the second view: its drags use its own planes.
  window.Document.Focus(&second);
  EXPECT_EQ(window.Document.Projection(), GetParam());
  EXPECT_EQ(window.Document.Navigation.Vertical.Axis2, 2);
  window.Document.RedrawView(&second);
  EXPECT_EQ(ViewsFrame(second), ViewsFrame(other.View));
}

INSTANTIATE_TEST_SUITE_P(Projections, SeveralViewsProjection,
                         testing::Values(TProjection::Orthographic, TProjection::Stereographic, TProjection::Schlegel),
                         [](const testing::TestParamInfo<TProjection>& info) {
                           return std::string(ProjectionName(info.param));
                         });

// A view that leaves hands the focus on with its own state kept; the last
// one leaving leaves no view.
TEST(SeveralViews, RemovingTheFocusedViewFocusesTheNext) {
  TViewsWindow window;
  THeadlessView second(ViewWidth, ViewHeight);
  window.Document.AddView(&second);
  window.Document.Focus(&second);
  window.Document.SetProjection(TProjection::Orthographic);
  window.Document.Focus(&window.View);
  window.Document.RemoveView(&window.View);
  ASSERT_EQ(window.Document.GetView(), &second);
  EXPECT_EQ(window.Document.Views(), std::vector<TDocumentView*>{&second});
  EXPECT_EQ(window.Document.Projection(), TProjection::Orthographic);
  const int frames = second.Frames;
  window.Document.RotateBy({0, 3, 0.2});
  EXPECT_EQ(second.Frames, frames + 1);
  window.Document.RemoveView(&second);
  EXPECT_EQ(window.Document.GetView(), nullptr);
}

// A projection change is undone and redone in turn with the changes of the
// body, in the view it was made in, and leaves the document as saved.
TEST(ProjectionStep, UndoesInTurnWithTheBody) {
  TViewsWindow window;
  THeadlessView second(ViewWidth, ViewHeight);
  TDocument& doc = window.Document;
  doc.AddView(&second);
  doc.MarkSaved();
  doc.RotateBy({0, 1, 0.3});
  const TVector turned = *doc.Body().Lists[0][0]->Coords;
  doc.Focus(&second);
  doc.ChangeProjection(TProjection::Schlegel);
  doc.Focus(&window.View);
  doc.ChangeProjection(TProjection::Orthographic);
  doc.RotateBy({0, 2, 0.4});

  doc.Undo();  // The second turn.
  EXPECT_EQ(doc.Body().Lists[0][0]->Coords->X[0], turned.X[0]);
  EXPECT_EQ(doc.Projection(), TProjection::Orthographic);
  doc.Undo();  // The first view's projection.
  EXPECT_EQ(doc.Projection(), TProjection::Perspective);
  doc.Undo();  // The second view's, which the first view does not change.
  EXPECT_EQ(doc.Projection(), TProjection::Perspective);
  doc.Focus(&second);
  EXPECT_EQ(doc.Projection(), TProjection::Perspective);
  EXPECT_TRUE(doc.Modified());
  doc.Undo();  // The first turn: the body is as saved.
  EXPECT_FALSE(doc.CanUndo());
  EXPECT_FALSE(doc.Modified());

  doc.Redo();
  doc.Redo();
  EXPECT_EQ(doc.Projection(), TProjection::Schlegel);
  EXPECT_EQ(doc.Body().Lists[0][0]->Coords->X[0], turned.X[0]);
  doc.Redo();
  doc.Focus(&window.View);
  EXPECT_EQ(doc.Projection(), TProjection::Orthographic);
  // A projection change alone does not make the document modified.
  doc.MarkSaved();
  doc.Undo();
  EXPECT_EQ(doc.Projection(), TProjection::Perspective);
  EXPECT_FALSE(doc.Modified());
  doc.Redo();
  EXPECT_FALSE(doc.Modified());

  // Something new done after an undo ends the redo.
  doc.Undo();
  ASSERT_TRUE(doc.CanRedo());
  doc.RotateBy({1, 2, 0.1});
  EXPECT_FALSE(doc.CanRedo());
}

// The projection steps of a view that leaves are forgotten; the others stay.
TEST(ProjectionStep, LeavesWithItsView) {
  TViewsWindow window;
  THeadlessView second(ViewWidth, ViewHeight);
  TDocument& doc = window.Document;
  doc.AddView(&second);
  doc.ChangeProjection(TProjection::Orthographic);
  doc.Focus(&second);
  doc.ChangeProjection(TProjection::Stereographic);
  doc.RemoveView(&second);
  ASSERT_TRUE(doc.CanUndo());
  doc.Undo();
  EXPECT_EQ(doc.Projection(), TProjection::Perspective);
}
