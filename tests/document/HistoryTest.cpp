#include "document/History.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "construct/Extrude.h"
#include "construct/Generators.h"
#include "construct/Pyramid.h"
#include "construct/Revolve.h"
#include "document/Document.h"
#include "document/HeadlessView.h"
#include "model/Errors.h"

namespace {

// Every difference between two bodies, element for element: the same lists
// in the same order, the same boundaries (by position in the lists), colours,
// and coordinates and positions equal to the bit. Empty when there is none.
std::string BodyDifference(const TObj& a, const TObj& b) {
  if (a.GetDim() != b.GetDim())
    return "dimension " + std::to_string(a.GetDim()) + " vs " + std::to_string(b.GetDim());
  for (int i = 0; i < MaxDim; ++i)
    if (std::memcmp(&a.Position[i], &b.Position[i], sizeof(double)) != 0) return "position " + std::to_string(i);
  const int d = a.GetDim();
  std::vector<std::unordered_map<const TElement*, std::size_t>> indexA(d + 1), indexB(d + 1);
  for (int k = 0; k <= d; ++k) {
    if (a.Lists[k].size() != b.Lists[k].size()) return "count of dimension " + std::to_string(k);
    for (std::size_t i = 0; i < a.Lists[k].size(); ++i) {
      indexA[k][a.Lists[k][i]] = i;
      indexB[k][b.Lists[k][i]] = i;
    }
  }
  for (int k = 0; k <= d; ++k)
    for (std::size_t i = 0; i < a.Lists[k].size(); ++i) {
      const TElement& x = *a.Lists[k][i];
      const TElement& y = *b.Lists[k][i];
      const std::string where = "element " + std::to_string(i) + " of dimension " + std::to_string(k);
      if (x.Dim != y.Dim || x.Color != y.Color || x.HasBounds != y.HasBounds) return where;
      if (x.Bounds.size() != y.Bounds.size()) return where + ": boundary size";
      for (std::size_t j = 0; j < x.Bounds.size(); ++j)
        if (k == 0 || indexA[k - 1].at(x.Bounds[j]) != indexB[k - 1].at(y.Bounds[j])) return where + ": boundary";
      if (!x.Coords != !y.Coords) return where + ": coordinates";
      if (x.Coords) {
        if (x.Coords->Count != y.Coords->Count) return where + ": coordinate count";
        for (int c = 0; c < x.Coords->Count; ++c)
          if (std::memcmp(&x.Coords->X[c], &y.Coords->X[c], sizeof(double)) != 0)
            return where + ": coordinate " + std::to_string(c);
      }
    }
  return {};
}

std::unique_ptr<TObj> CopyOfState(const TObj& body) {
  auto copy = std::make_unique<TObj>();
  const_cast<TObj&>(body).CopyTo(*copy);
  copy->SetDim(body.GetDim());
  return copy;
}

struct THistoryView {
  explicit THistoryView(TBodyKind kind, int dimensions, int detail = 8) {
    Document.SetView(&View);
    Document.OpenGenerated({kind, dimensions, 100, detail});
  }
  THeadlessView View{120, 90};
  TDocument Document;
};

// One random command or drag on the document; the raising constructions only
// while the body stays small.
void RandomCommand(TDocument& doc, std::mt19937& random) {
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  auto real = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
  const int d = doc.Body().GetDim();
  const bool small = d < 5 && doc.Body().Lists[0].size() < 400;
  switch (pick(0, 11)) {
    case 0:
    case 1: {  // A drag of a few moves, turning or shifting.
      TDragAxis& h = doc.Navigation.Horizontal;
      h.Mode = pick(0, 3) == 0 ? TDragMode::Shift : TDragMode::Turn;
      h.Axis1 = pick(0, d);  // Sometimes outside the body: the drag part does nothing.
      h.Axis2 = pick(0, d - 1);
      h.ShiftAxis = pick(0, d - 1);
      doc.MouseDown(true, 50, 50);
      for (int m = pick(1, 6); m > 0; --m) doc.MouseMove(pick(0, 120), pick(0, 90));
      doc.MouseUp(true);
      break;
    }
    case 2:
      doc.RotateBy({pick(0, d - 1), pick(0, d - 1), real(-3, 3)});
      break;
    case 3: {
      TPosition p = doc.Body().GetPosition();
      p.X[pick(0, MaxDim - 1)] = real(-50, 50);
      doc.MoveTo(p);
      break;
    }
    case 4:
      doc.ScaleBody(real(0.5, 1.5));
      break;
    case 5:
      doc.CentreBody();
      break;
    case 6:
      doc.BackToStart();
      break;
    case 7:
      doc.SweepBy(pick(-3, 3));
      break;
    case 8:
      if (small) doc.ChangeBody([&](TObj& b) { Extrude(b, real(10, 60)); }, TChange::Dimension, TStartRule::Keep);
      break;
    case 9:
      if (small) doc.ChangeBody([&](TObj& b) { MakePyramid(b, real(10, 60)); }, TChange::Dimension, TStartRule::Keep);
      break;
    case 10:
      if (small && d >= 2)
        doc.ChangeBody([&](TObj& b) { Revolve(b, pick(0, d - 1), 4, 1.0); }, TChange::Dimension, TStartRule::Keep);
      break;
    case 11:
      doc.ChangeBody([](TObj& b) { b.Simplify(); }, TChange::Coordinates, TStartRule::Keep, false);
      break;
  }
}

struct THistoryCase {
  unsigned Seed;
  std::size_t StepLimit;
  std::size_t ByteLimit;
};

class RandomHistory : public ::testing::TestWithParam<THistoryCase> {};

}  // namespace

// Random commands and drags, with undos and redos among them: every undo and
// redo gives the body of its state exactly, and undone as far as the history
// reaches, the body of the oldest state kept (the original one while the
// limits are not reached). The history stays within its limits throughout.
TEST_P(RandomHistory, UndoAndRedoGiveEachStateExactly) {
  const THistoryCase c = GetParam();
  std::mt19937 random(c.Seed);
  THistoryView viewed(c.Seed % 2 ? TBodyKind::Cube : TBodyKind::Sphere, 3 + c.Seed % 2);
  TDocument& doc = viewed.Document;
  THistory& history = doc.UndoHistory();
  history.StepLimit = c.StepLimit;
  history.ByteLimit = c.ByteLimit;
  // The body of every state by its number.
  std::vector<std::unique_ptr<TObj>> states;
  states.push_back(CopyOfState(doc.Body()));
  const int64_t first = history.StateIndex();
  auto state = [&](int64_t index) -> const TObj& { return *states[static_cast<std::size_t>(index - first)]; };
  for (int n = 0; n < 40; ++n) {
    const int64_t before = history.StateIndex();
    try {
      RandomCommand(doc, random);
    } catch (const TError&) {
      // A refusal changes nothing.
    }
    const int64_t after = history.StateIndex();
    if (after == before) {
      ASSERT_EQ(BodyDifference(doc.Body(), state(before)), "") << "a command without a step changed the body";
    } else {
      ASSERT_EQ(after, before + 1);
      states.resize(static_cast<std::size_t>(before - first + 1));
      states.push_back(CopyOfState(doc.Body()));
    }
    if (std::uniform_int_distribution<int>(0, 4)(random) == 0 && doc.CanUndo()) {
      doc.Undo();
      ASSERT_EQ(BodyDifference(doc.Body(), state(history.StateIndex())), "") << "undo in between";
      if (std::uniform_int_distribution<int>(0, 1)(random) == 0) {
        doc.Redo();
        ASSERT_EQ(BodyDifference(doc.Body(), state(history.StateIndex())), "") << "redo in between";
      }
    }
    ASSERT_LE(history.Bytes(), history.ByteLimit);
    ASSERT_LE(history.UndoCount() + history.RedoCount(), history.StepLimit);
  }
  const int64_t last = history.StateIndex() + static_cast<int64_t>(history.RedoCount());
  while (doc.CanUndo()) {
    doc.Undo();
    ASSERT_EQ(BodyDifference(doc.Body(), state(history.StateIndex())), "")
        << "undone to state " << history.StateIndex();
  }
  if (c.StepLimit >= 40 && c.ByteLimit == THistory::DefaultByteLimit) {
    EXPECT_EQ(history.StateIndex(), first);
  }
  while (doc.CanRedo()) doc.Redo();
  EXPECT_EQ(history.StateIndex(), last);
  EXPECT_EQ(BodyDifference(doc.Body(), state(last)), "");
}

INSTANTIATE_TEST_SUITE_P(Unlimited, RandomHistory,
                         ::testing::Values(THistoryCase{1, 100, THistory::DefaultByteLimit},
                                           THistoryCase{2, 100, THistory::DefaultByteLimit},
                                           THistoryCase{3, 100, THistory::DefaultByteLimit},
                                           THistoryCase{4, 100, THistory::DefaultByteLimit},
                                           THistoryCase{5, 100, THistory::DefaultByteLimit},
                                           THistoryCase{6, 100, THistory::DefaultByteLimit}));
// Few steps and little memory: the oldest steps go, snapshots move forward,
// large copies empty the history.
INSTANTIATE_TEST_SUITE_P(Limited, RandomHistory,
                         ::testing::Values(THistoryCase{7, 4, THistory::DefaultByteLimit},
                                           THistoryCase{8, 6, 40000}, THistoryCase{9, 3, 20000},
                                           THistoryCase{10, 100, 60000}));
