/*
 * Tests the OFF reader and writer of the body model, and the choice of format from a path or a
 * name. Known polytopes from data files must read with their element counts, keep the diamond
 * property of their face lattice and survive a round trip. Generated bodies must come back bit for
 * bit. Tables of accepted quirks, refused inputs and unwritable bodies pin down how lenient the
 * reader is and every message it gives. A refused read must name the file and line and leave the
 * body as it was; a refused write must leave the target file untouched.
 */
#include "model/OffFile.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "construct/Extrude.h"
#include "construct/Generators.h"
#include "construct/Section.h"
#include "model/Errors.h"
#include "model/FileFormats.h"
#include "model/ModelMessages.h"
#include "support/ConstructChecks.h"
#include "support/MessageChecks.h"
#include "support/TempFiles.h"

namespace {

// The message of the TFileError that f throws.
template <class F>
std::optional<TMessage> OffErrorOf(F f) {
  // MessageOf gives an optional message, so comparing it with an expected TMessage also fails when
  // f throws no TFileError.
  return MessageOf<TFileError>(f);
}

// The name is the one the reader puts into its messages, as FileLine("bad.off", ...) in the
// refusal cases shows.
std::unique_ptr<TObj> LoadOff(const std::string& text, const std::string& name = "test.off") {
  auto body = std::make_unique<TObj>();
  LoadOffFromText(*body, text, name);
  return body;
}

// Whether two bodies have the same dimension, counts and vertex coordinates,
// bit for bit (so that -0.0 differs from 0.0).
::testing::AssertionResult SameCountsAndCoordinates(const TObj& a, const TObj& b) {
  if (a.GetDim() != b.GetDim()) return ::testing::AssertionFailure() << "dimensions " << a.GetDim() << " and " << b.GetDim();
  if (Counts(a) != Counts(b)) return ::testing::AssertionFailure() << "the counts differ";
  // The dimension and count checks above come first, so every index used on b here exists.
  // Coordinates are compared with memcmp rather than ==, so -0.0 and 0.0 differ, and two NaNs with
  // the same bits agree.
  for (std::size_t i = 0; i < a.Lists[0].size(); ++i) {
    const TVector& x = *a.Lists[0][i]->Coords;
    const TVector& y = *b.Lists[0][i]->Coords;
    for (int c = 0; c < a.GetDim(); ++c)
      if (std::memcmp(&x.X[c], &y.X[c], sizeof(double)) != 0)
        return ::testing::AssertionFailure() << "vertex " << i << " coordinate " << c << ": " << x.X[c] << " and " << y.X[c];
  }
  return ::testing::AssertionSuccess();
}

// The diamond property of a polytope's face lattice: within every element of
// dimension k >= 2, each (k-2)-element of its boundary's boundary lies in
// exactly two of its (k-1)-elements. It fails when an index points at the
// wrong element, when shared edges are not shared, or when a cell is not
// closed.
::testing::AssertionResult DiamondProperty(const TObj& body) {
  // The loop starts at k = 2 because a vertex has no boundary, so an edge's boundary has no
  // boundary either. For a square face, the four edges list each corner twice; if one edge points
  // at the wrong vertex, some vertex is counted once and the check fails.
  for (int k = 2; k <= body.GetDim(); ++k) {
    for (std::size_t i = 0; i < body.Lists[k].size(); ++i) {
      // The map is keyed by pointer, so two distinct elements at the same coordinates are still
      // counted apart.
      std::map<const TElement*, int> seen;
      for (const TElement* b : body.Lists[k][i]->Bounds)
        for (const TElement* g : b->Bounds) ++seen[g];
      for (const auto& [g, n] : seen)
        if (n != 2) return ::testing::AssertionFailure() << "element " << i << " of dimension " << k << ": a sub-element lies in " << n << " of its sides";
    }
  }
  return ::testing::AssertionSuccess();
}

// The text without comments, blank lines and the spaces at the ends of lines.
std::string Normalised(const std::string& text) {
  std::istringstream in(text);
  std::string line, out;
  while (std::getline(in, line)) {
    // Everything from the first '#' on is dropped, so "4 4 6 # and a remark" becomes "4 4 6".
    // Leading spaces are kept; only trailing spaces, tabs and CRs go.
    line = line.substr(0, line.find('#'));
    const auto end = line.find_last_not_of(" \t\r");
    // A line left empty is skipped, which removes blank lines as well as lines that held only a
    // comment.
    if (end == std::string::npos) continue;
    out += line.substr(0, end + 1) + "\n";
  }
  return out;
}

// ---- The test polytopes -------------------------------------------------------

struct TOffPolytopeCase {
  const char* File;
  int Dim;
  std::vector<std::size_t> Counts;  // Of dimensions 0 .. Dim, the implied whole body included.
  double EdgeLength;                // Every edge's; all these polytopes are regular.
};

void PrintTo(const TOffPolytopeCase& c, std::ostream* out) { *out << c.File; }

class OffPolytope : public testing::TestWithParam<TOffPolytopeCase> {};

TEST_P(OffPolytope, ReadsWithTheKnownCountsAndPassesTheCheck) {
  TObj body;
  LoadOffFile(body, DataFile(GetParam().File));
  EXPECT_EQ(body.GetDim(), GetParam().Dim);
  EXPECT_TRUE(CheckedWithCounts(body, GetParam().Counts));
  EXPECT_TRUE(DiamondProperty(body));
  for (const TElement* e : body.Lists[1])
    ASSERT_NEAR(VertexDistance(*e->Bounds[0]->Coords, *e->Bounds[1]->Coords), GetParam().EdgeLength, 1e-12);
  // A polytope is a ball: the alternating sum of its counts is 1. (Each face
  // of a 2OFF file is a ball of its own.)
  long euler = 0;
  // For the cube, 8 - 12 + 6 - 1 gives 1. The two-dimensional file counts no whole body, so for
  // hexagon-and-square 10 - 10 + 2 gives 2, its face count.
  for (std::size_t k = 0; k < GetParam().Counts.size(); ++k) euler += (k % 2 ? -1 : 1) * static_cast<long>(GetParam().Counts[k]);
  EXPECT_EQ(euler, GetParam().Dim > 2 ? 1 : static_cast<long>(GetParam().Counts[2]));
}

TEST_P(OffPolytope, RoundTripsThroughTheBody) {
  const std::string text = ReadFileBytes(DataFile(GetParam().File));
  auto body = LoadOff(text);
  // OFF -> body -> OFF: every count, and here every line, comes back.
  const std::string written = SaveOffToText(*body);
  EXPECT_EQ(Normalised(written), Normalised(text));
  // Body -> OFF -> body: every count and coordinate.
  auto again = LoadOff(written);
  EXPECT_TRUE(SameCountsAndCoordinates(*body, *again));
  EXPECT_EQ(SaveOffToText(*again), written);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OffPolytope,
    testing::Values(TOffPolytopeCase{"hexagon-and-square.off", 2, {10, 10, 2}, 1.0},
                    TOffPolytopeCase{"cube.off", 3, {8, 12, 6, 1}, 2.0},
                    TOffPolytopeCase{"tesseract.off", 4, {16, 32, 24, 8, 1}, 2.0},
                    TOffPolytopeCase{"pentachoron.off", 4, {5, 10, 10, 5, 1}, 2.0 * std::sqrt(2.0)},
                    TOffPolytopeCase{"hexadecachoron.off", 4, {8, 24, 32, 16, 1}, std::sqrt(2.0)},
                    TOffPolytopeCase{"icositetrachoron.off", 4, {24, 96, 96, 24, 1}, std::sqrt(2.0)},
                    TOffPolytopeCase{"penteract.off", 5, {32, 80, 80, 40, 10, 1}, 2.0}),
    [](const auto& info) {
      // The name keeps the file name up to its first dot and drops the hyphens, so
      // "hexagon-and-square.off" gives "hexagonandsquare". gtest names may contain neither
      // character.
      std::string name = info.param.File;
      name = name.substr(0, name.find('.'));
      std::erase(name, '-');
      return name;
    });

TEST(OffFile, TheSkeletonFormReadsVerticesEdgesAndFacesOnly) {
  TObj body;
  LoadOffFile(body, DataFile("penteract-skeleton.off"));
  EXPECT_EQ(body.GetDim(), 5);
  EXPECT_TRUE(CheckedWithCounts(body, {32, 80, 80, 0, 0, 0}));
  EXPECT_TRUE(DiamondProperty(body));
  // It has the 5-cube's vertices, edges and faces, in the same order.
  TObj full;
  LoadOffFile(full, DataFile("penteract.off"));
  // The lambda keeps the Snapshot text before "list 3:", which covers lists 0 to 2 only. The full
  // file's 3- and 4-elements would otherwise make the two texts differ.
  auto lowerLists = [](const TObj& b) {
    const std::string snapshot = Snapshot(b);
    return snapshot.substr(0, snapshot.find("list 3:"));
  };
  EXPECT_EQ(lowerLists(body), lowerLists(full));
  // Written as 5OFF with no 3- and 4-elements, which reads back the same.
  const std::string written = SaveOffToText(body);
  // The counts line gives vertices, faces and edges, then the 3- and 4-elements, so the skeleton
  // writes 32 80 80 0 0. A blank line follows it, and the first coordinate begins with a minus
  // sign.
  EXPECT_EQ(written.substr(0, 20), "5OFF\n32 80 80 0 0\n\n-");
  EXPECT_TRUE(SameCountsAndCoordinates(body, *LoadOff(written)));
}

TEST(OffFile, ReadPolytopesAreCutAndRaisedLikeGeneratedOnes) {
  // The section of the tesseract through its centre is a cube.
  auto tesseract = std::make_unique<TObj>();
  LoadOffFile(*tesseract, DataFile("tesseract.off"));
  auto section = Section(std::move(tesseract));
  EXPECT_TRUE(CheckedWithCounts(*section, {8, 12, 6, 1}));
  EXPECT_TRUE(DiamondProperty(*section));

  // The prism over the 16-cell: f(prism)_k = 2 f_k + f_(k-1).
  TObj cross;
  LoadOffFile(cross, DataFile("hexadecachoron.off"));
  // The 16-cell's counts {8, 24, 32, 16, 1} give 2·8 = 16 vertices, 2·24 + 8 = 56 edges, 2·32 + 24
  // = 88 faces, 2·16 + 32 = 64 cells, 2·1 + 16 = 18 four-dimensional cells, and one whole body.
  Extrude(cross, 2.0);
  EXPECT_TRUE(CheckedWithCounts(cross, {16, 56, 88, 64, 18, 1}));
  EXPECT_TRUE(DiamondProperty(cross));
}

// ---- Bodies of the program as OFF ------------------------------------------

struct TGeneratedCase {
  TBodyKind Kind;
  int Dim;
};

// Test names join the kind's Name and the dimension.
void PrintTo(const TGeneratedCase& c, std::ostream* out) { *out << FindBodyKind(c.Kind)->Name << c.Dim; }

class GeneratedAsOff : public testing::TestWithParam<TGeneratedCase> {};

TEST_P(GeneratedAsOff, KeepsEveryCountAndCoordinate) {
  TObj body;
  TBodyParams params;
  params.Kind = GetParam().Kind;
  params.Dimensions = GetParam().Dim;
  params.Detail = 8;
  GenerateBody(body, params);
  // Turned, so that the coordinates use their whole mantissas.
  TMatrix turn;
  turn.Dim = body.GetDim();
  SetRotation(turn, 0, 1, 0.3);
  body.Transform(turn);
  const std::string written = SaveOffToText(body);
  auto again = LoadOff(written);
  // After the turn the coordinates need all their digits, so a bit-for-bit match shows that every
  // value written reads back exactly. The last check shows that writing the re-read body changes
  // nothing.
  EXPECT_TRUE(SameCountsAndCoordinates(body, *again));
  EXPECT_NO_THROW(again->Check());
  EXPECT_EQ(SaveOffToText(*again), written);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GeneratedAsOff,
    testing::Values(TGeneratedCase{TBodyKind::Cube, 2}, TGeneratedCase{TBodyKind::Cube, 3},
                    TGeneratedCase{TBodyKind::Cube, 6}, TGeneratedCase{TBodyKind::Sphere, 2},
                    TGeneratedCase{TBodyKind::Sphere, 3}, TGeneratedCase{TBodyKind::Sphere, 4},
                    TGeneratedCase{TBodyKind::Cylinder, 3}, TGeneratedCase{TBodyKind::Cylinder, 4},
                    TGeneratedCase{TBodyKind::Simplex, 2}, TGeneratedCase{TBodyKind::Simplex, 5},
                    TGeneratedCase{TBodyKind::Toroid, 3}, TGeneratedCase{TBodyKind::Toroid, 4}),
    [](const auto& info) { return FindBodyKind(info.param.Kind)->Name + std::to_string(info.param.Dim); });

TEST(OffFile, TheSquareIsWrittenExactly) {
  // In two dimensions the counts line holds only vertices and faces, here "4 1". Blank lines set
  // the blocks apart, and the face lists its four vertices in cycle order.
  EXPECT_EQ(SaveOffToText(*MakeSquare()), "2OFF\n4 1\n\n0 0\n100 0\n100 100\n0 100\n\n4 0 1 2 3\n");
}

TEST(OffFile, CoordinatesReadBackExactlyWhateverTheirValue) {
  constexpr double Largest = std::numeric_limits<double>::max();
  const double values[] = {0.1,  1.0 / 3.0, -0.0, 0.0,  std::numeric_limits<double>::denorm_min(),
                           -Largest, Largest, 1e-300, 123456789.125, -2.5e17, 6.02214076e23, std::nextafter(1.0, 2.0)};
  auto square = MakeSquare();
  std::size_t n = 0;
  // Value n goes to vertex n % 4 and coordinate (n / 4) % 2. The first four values fill each
  // vertex's x, the next four each y, and values 8 to 11 overwrite the x again. A round trip runs
  // once all eight slots hold new values (n = 8) and again at the end (n = 12).
  for (double x : values) {
    TElement* v = square->Lists[0][n % 4];
    v->Coords->X[(n / 4) % 2] = x;
    if (++n % 8 == 0 || n == std::size(values)) {
      auto again = LoadOff(SaveOffToText(*square));
      EXPECT_TRUE(SameCountsAndCoordinates(*square, *again));
    }
  }
}

// ---- What the reader accepts ------------------------------------------------

struct TOffReadCase {
  const char* Name;
  std::string Text;
  std::string Saved;  // What the body read writes out.
};

void PrintTo(const TOffReadCase& c, std::ostream* out) { *out << c.Name; }

class OffReaderQuirk : public testing::TestWithParam<TOffReadCase> {};

// Each quirk must give a body that passes Check and writes out as Saved, the plain text without
// the input's oddities.
TEST_P(OffReaderQuirk, ReadsAsExpected) {
  auto body = LoadOff(GetParam().Text);
  EXPECT_NO_THROW(body->Check());
  EXPECT_EQ(SaveOffToText(*body), GetParam().Saved);
}

// The counts line "4 4 6" gives vertices, faces and edges, in that order. Each face line starts
// with its vertex count.
const std::string Tetrahedron = "OFF\n4 4 6\n\n0 0 0\n1 0 0\n0 1 0\n0 0 1\n\n3 0 1 2\n3 0 3 1\n3 0 2 3\n3 1 3 2\n";

// Extra numbers after a vertex's coordinates or a face's indices, such as colours, are dropped. A
// 3OFF header reads like a plain OFF one and comes out as OFF, but a three-dimensional nOFF file
// stays nOFF because it holds a surface without its solid. "-0" is written back as "-0", and empty
// blocks still get their blank lines.
INSTANTIATE_TEST_SUITE_P(
    Table, OffReaderQuirk,
    testing::Values(
        TOffReadCase{"Plain", Tetrahedron, Tetrahedron},
        TOffReadCase{"CommentsBlankLinesAndColoursAreIgnored",
                  "# a tetrahedron\n\nOFF # three dimensions\n# V F E\n4 4 6 # and a remark\n0 0 0 255 0 0\n"
                  "1 0 0#red\n\t0 1 0\n\n# the apex\n0 0 1\n3 0 1 2 0.5 0.5 0.5 1\n3 0 3 1\n3 0 2 3\n3 1 3 2 # last\n# end\n\n",
                  Tetrahedron},
        TOffReadCase{"CrLfAndLoneCrEndLines",
                  "OFF\r\n4 4 6\r\r0 0 0\r\n1 0 0\r0 1 0\r\n0 0 1\r3 0 1 2\r\n3 0 3 1\r3 0 2 3\r\n3 1 3 2", Tetrahedron},
        TOffReadCase{"HeaderAndCountsMaySpreadOverLines", "OFF 4\n4\n\n6\n0 0 0\n1 0 0\n0 1 0\n0 0 1\n3 0 1 2\n3 0 3 1\n3 0 2 3\n3 1 3 2\n",
                  Tetrahedron},
        TOffReadCase{"TheEdgeCountIsInformative", "OFF\n4 4 0\n0 0 0\n1 0 0\n0 1 0\n0 0 1\n3 0 1 2\n3 0 3 1\n3 0 2 3\n3 1 3 2\n",
                  Tetrahedron},
        TOffReadCase{"NumberedHeaderForThreeDimensions", "3OFF\n4 4 6\n0 0 0\n1 0 0\n0 1 0\n0 0 1\n3 0 1 2\n3 0 3 1\n3 0 2 3\n3 1 3 2\n",
                  Tetrahedron},
        TOffReadCase{"RealsInEveryShape", "2OFF\n3 1\n1e2 -0\n.5 +2.\n-1.5E-1 007\n3 0 1 2\n",
                  "2OFF\n3 1\n\n100 -0\n0.5 2\n-0.15 7\n\n3 0 1 2\n"},
        TOffReadCase{"VerticesOnNoFaceAreKept", "2OFF\n4 1\n0 0\n1 0\n0 1\n9 9\n3 0 1 2\n",
                  "2OFF\n4 1\n\n0 0\n1 0\n0 1\n9 9\n\n3 0 1 2\n"},
        TOffReadCase{"NoFacesNoWholeBody", "4OFF\n2 0 0 0\n1 2 3 4\n5 6 7 8\n", "4OFF\n2 0 0 0\n\n1 2 3 4\n5 6 7 8\n\n\n"},
        TOffReadCase{"TheSkeletonOfTwoDimensionsIsAPolygonFile", "nOFF 2\n3 1 3\n0 0\n1 0\n0 1\n3 0 1 2\n",
                  "2OFF\n3 1\n\n0 0\n1 0\n0 1\n\n3 0 1 2\n"},
        // An OFF file of 3 dimensions implies the solid; a surface stays one.
        TOffReadCase{"TheSkeletonOfThreeDimensionsIsASurface",
                  "nOFF\n3\n4 4 6\n0 0 0\n1 0 0\n0 1 0\n0 0 1\n3 0 1 2\n3 0 3 1\n3 0 2 3\n3 1 3 2\n",
                  "nOFF\n3\n4 4 6\n\n0 0 0\n1 0 0\n0 1 0\n0 0 1\n\n3 0 1 2\n3 0 3 1\n3 0 2 3\n3 1 3 2\n"},
        TOffReadCase{"AnElementWithoutSidesIsKept", "4OFF\n0 0 0 1\n0\n", "4OFF\n0 0 0 1\n\n\n\n0\n"}),
    [](const auto& info) { return info.param.Name; });

TEST(OffFile, TheBodyReadIsBuiltFromTheFacesInFileOrder) {
  auto body = LoadOff(Tetrahedron);
  const TElementList& v = body->Lists[0];
  const TElementList& e = body->Lists[1];
  ASSERT_TRUE(CheckedWithCounts(*body, {4, 6, 4, 1}));
  // Edges in the order the faces first pass them, from the vertex passed first.
  const std::vector<std::pair<int, int>> expected = {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {3, 1}, {2, 3}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(e[i]->Bounds, (TBounds{v[static_cast<std::size_t>(expected[i].first)], v[static_cast<std::size_t>(expected[i].second)]}))
        << "edge " << i;
  }
  // Faces bounded by their edges in cycle order; the whole body by every face.
  EXPECT_EQ(body->Lists[2][1]->Bounds, (TBounds{e[3], e[4], e[0]}));
  EXPECT_EQ(body->Lists[2][2]->Bounds, (TBounds{e[2], e[5], e[3]}));
  EXPECT_EQ(body->Lists[3][0]->Bounds, (TBounds{body->Lists[2][0], body->Lists[2][1], body->Lists[2][2], body->Lists[2][3]}));
}

TEST(OffFile, ASegmentOfOneDimensionIsReadButNotWritten) {
  // A 1OFF file has one coordinate per vertex, and its two vertices make a single edge between
  // them. The writer, though, refuses a body of dimension 1.
  auto body = LoadOff("1OFF\n2\n-1\n1.5\n");
  EXPECT_TRUE(CheckedWithCounts(*body, {2, 1}));
  EXPECT_EQ(body->Lists[1][0]->Bounds, (TBounds{body->Lists[0][0], body->Lists[0][1]}));
  EXPECT_EQ(OffErrorOf([&] { SaveOffToText(*body); }),
            Msg::CannotSaveAsOff(TMessageId::TargetBody, Msg::OffBodyDimension(10, 1)));
}

TEST(OffFile, ReadingReplacesEveryListButKeepsPosition) {
  TObj body;
  // The 7-cell lies above the dimension read and is still cleared. CopyTo, by contrast, leaves
  // lists above the new dimension alone.
  AddCell(body, 7, {});
  body.Position[2] = 4.5;
  LoadOffFromText(body, Tetrahedron, "t.off");
  EXPECT_EQ(body.GetDim(), 3);
  EXPECT_TRUE(body.Lists[7].empty());
  EXPECT_EQ(body.Position[2], 4.5);
}

// ---- What the reader refuses ------------------------------------------------

struct TOffRefusedCase {
  const char* Name;
  std::string Text;
  // Line is where the reader reports the fault; Reason is the message that FileLine wraps together
  // with the name "bad.off".
  std::size_t Line;
  TMessage Reason;
};

void PrintTo(const TOffRefusedCase& c, std::ostream* out) { *out << c.Name; }

class OffReaderRefusal : public testing::TestWithParam<TOffRefusedCase> {};

TEST_P(OffReaderRefusal, FailsWithAClearMessageAndLeavesTheBodyAlone) {
  // A square with a moved position stands in as the body, so any half-read file would show in its
  // Snapshot or in its position.
  auto body = MakeSquare();
  body->Position[0] = 7.0;
  const std::string before = Snapshot(*body);
  EXPECT_EQ(OffErrorOf([&] { LoadOffFromText(*body, GetParam().Text, "bad.off"); }),
            Msg::FileLine("bad.off", GetParam().Line, GetParam().Reason));
  EXPECT_EQ(Snapshot(*body), before);
  EXPECT_EQ(body->Position[0], 7.0);
}

const std::string TetrahedronFaces = "3 0 1 2\n3 0 3 1\n3 0 2 3\n3 1 3 2\n";
const std::string TetrahedronVertices = "0 0 0\n1 0 0\n0 1 0\n0 0 1\n";

INSTANTIATE_TEST_SUITE_P(
    Table, OffReaderRefusal,
    testing::Values(
        TOffRefusedCase{"EmptyFile", "", 1, TMessageId::OffNoHeader},
        TOffRefusedCase{"OnlyComments", "# nothing\n\n# here\n", 4, TMessageId::OffNoHeader},
        TOffRefusedCase{"UnknownHeader", "\nCOFF\n4 4 6\n", 2, Msg::OffUnknownHeader("COFF", 10)},
        TOffRefusedCase{"HeaderRunIntoTheCounts", "OFF4 4 6\n", 1, Msg::OffUnknownHeader("OFF4", 10)},
        TOffRefusedCase{"LowerCaseHeader", "off\n", 1, Msg::OffUnknownHeader("off", 10)},
        TOffRefusedCase{"MoreThanTenDimensions", "11OFF\n", 1, Msg::DimensionOutside("11", 1, 10)},
        TOffRefusedCase{"FarMoreThanTenDimensions", "99999999999999999999OFF\n", 1, Msg::DimensionOutside("99999999999999999999", 1, 10)},
        TOffRefusedCase{"NoDimensions", "0OFF\n", 1, Msg::DimensionOutside("0", 1, 10)},
        TOffRefusedCase{"SkeletonOfElevenDimensions", "nOFF\n11\n", 2, Msg::SpaceDimensionOutside(11, 10)},
        TOffRefusedCase{"SkeletonOfOneDimension", "nOFF 1\n", 1, Msg::SpaceDimensionOutside(1, 10)},
        TOffRefusedCase{"SkeletonWithoutDimension", "nOFF\n# nothing\n", 3, TMessageId::OffSkeletonWithoutDimension},
        TOffRefusedCase{"SkeletonDimensionNotANumber", "nOFF four\n", 1, Msg::InvalidNumber("four", TMessageId::ExpectedSpaceDimension)},
        TOffRefusedCase{"CountsCutShort", "4OFF\n16 24 32\n", 3, Msg::OffCountsCutShort(4, 4)},
        TOffRefusedCase{"CountNotANumber", "OFF\n4 four 6\n", 2, Msg::InvalidNumber("four", TMessageId::ExpectedCount)},
        TOffRefusedCase{"CountBeyond32Bits", "OFF\n4 4 99999999999\n", 2, Msg::InvalidNumber("99999999999", TMessageId::ExpectedCount)},
        TOffRefusedCase{"NegativeVertexCount", "OFF\n-4 4 6\n", 2, Msg::OffCountNegative(0, -4)},
        TOffRefusedCase{"NegativeEdgeCount", "OFF\n4 4 -1\n", 2, Msg::OffCountNegative(1, -1)},
        TOffRefusedCase{"NegativeCellCount", "5OFF\n0 0 0 0 -2\n", 2, Msg::OffCountNegative(4, -2)},
        TOffRefusedCase{"VertexCountBeyondTheFile", "OFF\n2000000000 0 0\n0 0 0\n",
                     2, Msg::OffCountTooLarge(0, 2000000000)},
        TOffRefusedCase{"FaceCountBeyondTheFile", "2OFF\n3 2\n0 0\n1 0\n0 1\n3 0 1 2\n",
                     2, Msg::OffCountTooLarge(2, 2)},
        TOffRefusedCase{"CellCountBeyondTheFile", "4OFF\n0 0 0 1000\n0\n0\n",
                     2, Msg::OffCountTooLarge(3, 1000)},
        TOffRefusedCase{"SegmentOfThreeVertices", "1OFF\n3\n0\n1\n2\n", 2, Msg::OffSegmentVertices(3)},
        TOffRefusedCase{"VertexLineCutShort", "OFF\n4 4 6\n0 0 0\n1 0\n0 1 0\n0 0 1\n" + TetrahedronFaces + "# end\n",
                     4, Msg::OffVertexLineShort(2, 3)},
        TOffRefusedCase{"CommaAsDecimalSeparator", "2OFF\n1 0\n1,5 2\n", 3, Msg::InvalidNumber("1,5", TMessageId::ExpectedCoordinate)},
        TOffRefusedCase{"NonFiniteCoordinate", "2OFF\n1 0\n0 inf\n", 3, Msg::InvalidNumber("inf", TMessageId::ExpectedCoordinate)},
        TOffRefusedCase{"VerticesCutShort", "OFF\n3 0 0\n0 0 0\n1 0 0\n# the third vertex is missing\n", 6, Msg::OffItemsCutShort(2, 3, 0)},
        TOffRefusedCase{"FacesCutShort", "OFF\n4 4 6\n" + TetrahedronVertices + "3 0 1 2\n3 0 3 1\n3 0 2 3\n# the fourth face is missing\n",
                     11, Msg::OffItemsCutShort(3, 4, 2)},
        TOffRefusedCase{"FaceLineCutShort", "OFF\n4 4 6\n" + TetrahedronVertices + "3 0 1\n3 0 3 1\n3 0 2 3\n3 1 3 2\n# end\n",
                     7, Msg::OffItemLineShort(2, 3, 0, 2)},
        TOffRefusedCase{"FaceOfTwoVertices", "OFF\n4 4 6\n" + TetrahedronVertices + "3 0 1 2\n2 0 3\n3 0 2 3\n3 1 3 2\n# end\n",
                     8, Msg::OffItemTooSmall(2, 2, 0, 3)},
        TOffRefusedCase{"FaceOfNegativeSize", "OFF\n4 1 6\n" + TetrahedronVertices + "-3 0 1 2\n",
                     7, Msg::OffItemTooSmall(2, -3, 0, 3)},
        TOffRefusedCase{"FaceSizeNotANumber", "OFF\n4 1 6\n" + TetrahedronVertices + "three 0 1 2\n",
                     7, Msg::InvalidNumber("three", Msg::ExpectedItemSize(2, 0))},
        TOffRefusedCase{"VertexIndexTooLarge", "OFF\n4 4 6\n" + TetrahedronVertices + "3 0 1 2\n3 0 4 1\n3 0 2 3\n3 1 3 2\n",
                     8, Msg::OffIndexOutOfRange(0, 4, 4)},
        TOffRefusedCase{"NegativeVertexIndex", "OFF\n4 4 6\n" + TetrahedronVertices + "3 0 1 -2\n3 0 3 1\n3 0 2 3\n3 1 3 2\n",
                     7, Msg::OffIndexOutOfRange(0, -2, 4)},
        TOffRefusedCase{"IndexWithoutVertices", "OFF\n0 1 0\n3 0 1 2\n", 3, Msg::OffIndexOutOfRange(0, 0, 0)},
        TOffRefusedCase{"FacePassingAVertexTwice", "OFF\n4 4 6\n" + TetrahedronVertices + "3 0 1 2\n4 0 3 1 3\n3 0 2 3\n3 1 3 2\n",
                     8, Msg::OffFacePassesTwice(3)},
        TOffRefusedCase{"FaceWithAnEdgeFromAVertexToItself", "2OFF\n3 1\n0 0\n1 0\n0 1\n4 0 1 2 2\n",
                     6, Msg::OffFacePassesTwice(2)},
        TOffRefusedCase{"CellIndexTooLarge", "4OFF\n4 4 6 1\n0 0 0 0\n1 0 0 0\n0 1 0 0\n0 0 1 0\n" + TetrahedronFaces + "4 0 1 2 4\n",
                     11, Msg::OffIndexOutOfRange(2, 4, 4)},
        TOffRefusedCase{"HigherCellIndexTooLarge", "5OFF\n0 0 0 1 1\n0\n1 1\n", 4, Msg::OffIndexOutOfRange(3, 1, 1)},
        TOffRefusedCase{"CellsCutShort", "5OFF\n0 0 0 2 1\n0\n0\n# no 4-element\n", 6, Msg::OffItemsCutShort(0, 1, 4)},
        TOffRefusedCase{"CellLineCutShort", "4OFF\n0 0 0 2\n2\n0\n", 3, Msg::OffItemLineShort(3, 2, 2, 0)},
        TOffRefusedCase{"MoreThanTheCountsAnnounce", Tetrahedron + "3 0 1 3\n",
                     13, Msg::OffMoreData("3")}),
    [](const auto& info) { return info.param.Name; });

TEST(OffFile, AHugeCountInATinyFileFailsAtOnceNamingTheFile) {
  TTempDir dir;
  // 2147483647, the largest 32-bit int, is far more than the few bytes after it could hold. The
  // file is refused on its counts line, with its own path in the message.
  WriteFileBytes(dir.File("huge.off"), "10OFF\n2147483647 2147483647 0 0 0 0 0 0 0 0\n");
  TObj body;
  EXPECT_EQ(OffErrorOf([&] { LoadOffFile(body, dir.File("huge.off")); }),
            Msg::FileLine(dir.File("huge.off"), 2, Msg::OffCountTooLarge(0, 2147483647)));
  // A missing file gives CannotOpen with the system's ENOENT.
  EXPECT_EQ(OffErrorOf([&] { LoadOffFile(body, dir.File("missing.off")); }), Msg::CannotOpen(dir.File("missing.off"), ENOENT));
}

// ---- What the writer refuses --------------------------------------------------

// Builders of bodies that an OFF file cannot hold.
struct TUnwritableCase {
  // Make is a plain function pointer, so every builder below must be a lambda without captures.
  const char* Name;
  std::unique_ptr<TObj> (*Make)();
  TMessage Reason;
};

void PrintTo(const TUnwritableCase& c, std::ostream* out) { *out << c.Name; }

class OffWriterRefusal : public testing::TestWithParam<TUnwritableCase> {};

TEST_P(OffWriterRefusal, NamesTheFirstElementAndWritesNothing) {
  auto body = GetParam().Make();
  // The in-memory writer and the file writer must refuse with the same reason, differing only in
  // the target they name.
  EXPECT_EQ(OffErrorOf([&] { SaveOffToText(*body); }), Msg::CannotSaveAsOff(TMessageId::TargetBody, GetParam().Reason));

  TTempDir dir;
  const std::string target = dir.File("keep.off");
  WriteFileBytes(target, "old content");
  EXPECT_EQ(OffErrorOf([&] { SaveOffFile(*body, target); }), Msg::CannotSaveAsOff(Msg::TargetFile(target), GetParam().Reason));
  EXPECT_EQ(ReadFileBytes(target), "old content");
  // The directory must hold only the old file afterwards, so no partial or temporary file is left
  // beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

// A tetrahedron's surface with its solid, built by hand; the cases spoil it.
std::unique_ptr<TObj> MakeTetrahedron() { return LoadOff(Tetrahedron); }

// Element numbers in the reasons count from 1. For example, the square's vertex at index 2 is
// reported as vertex 3, and its edge at index 0 as edge 1.
INSTANTIATE_TEST_SUITE_P(
    Table, OffWriterRefusal,
    testing::Values(
        TUnwritableCase{"DimensionZero",
                        [] {
                          auto body = std::make_unique<TObj>();
                          body->SetDim(0);
                          return body;
                        },
                        Msg::OffBodyDimension(10, 0)},
        TUnwritableCase{"NonFiniteCoordinate",
                        [] {
                          auto body = MakeSquare();
                          body->Lists[0][2]->Coords->X[1] = std::numeric_limits<double>::infinity();
                          return body;
                        },
                        Msg::VertexNotFinite(3)},
        TUnwritableCase{"EdgeFromAVertexToItself",
                        [] {
                          auto body = MakeSquare();
                          body->Lists[1][1]->Bounds[1] = body->Lists[1][1]->Bounds[0];
                          return body;
                        },
                        Msg::OffEdgeNotTwoVertices(2)},
        TUnwritableCase{"EdgeOfThreeVertices",
                        [] {
                          auto body = MakeSquare();
                          body->Lists[1][0]->Bounds.push_back(body->Lists[0][2]);
                          return body;
                        },
                        Msg::OffEdgeNotTwoVertices(1)},
        TUnwritableCase{"MissingBoundaryEntry",
                        [] {
                          auto body = MakeSquare();
                          body->Lists[2][0]->Bounds[2] = nullptr;
                          return body;
                        },
                        Msg::ElementMissingBound(1, 2)},
        TUnwritableCase{"TwoEdgesOnTheSameVertices",
                        [] {
                          auto body = MakeSquare();
                          TElementList& v = body->Lists[0];
                          // The new fifth edge joins vertices 1 and 0, the first edge's ends in
                          // reverse order, so it is reported as repeating edge 1.
                          AddCell(*body, 1, {v[1], v[0]});
                          return body;
                        },
                        Msg::OffEdgeRepeated(5, 1)},
        TUnwritableCase{"EdgeOnNoFace",
                        [] {
                          auto body = MakeSquare();
                          TElementList& v = body->Lists[0];
                          // The diagonal from vertex 0 to vertex 2 is a fifth edge that no face
                          // uses.
                          AddCell(*body, 1, {v[0], v[2]});
                          return body;
                        },
                        Msg::OffEdgeBoundsNoFace(5)},
        TUnwritableCase{"FaceOfTwoEdges",
                        [] {
                          auto body = MakeSquare();
                          TElementList& e = body->Lists[1];
                          // Two adjacent edges form an open path, not a closed cycle, so this
                          // second face is the one named.
                          AddCell(*body, 2, {e[0], e[1]});
                          return body;
                        },
                        Msg::OffFaceNotCycle(2)},
        TUnwritableCase{"FaceWhoseEdgesArePath",
                        [] {
                          auto body = MakeSquare();
                          TElementList& e = body->Lists[1];
                          AddCell(*body, 2, {e[0], e[1], e[2]});
                          return body;
                        },
                        Msg::OffFaceNotCycle(2)},
        TUnwritableCase{"FacePassingAnEdgeTwice",
                        [] {
                          auto body = MakeSquare();
                          TElementList& e = body->Lists[1];
                          // Five edges that go round the square and then pass the first edge again
                          // do not form a single simple cycle.
                          AddCell(*body, 2, {e[0], e[1], e[2], e[3], e[0]});
                          return body;
                        },
                        Msg::OffFaceNotCycle(2)},
        TUnwritableCase{"FaceOfTwoTriangles",
                        [] {
                          // Two triangles sharing no vertex, listed as one face.
                          auto body = LoadOff("2OFF\n6 2\n0 0\n1 0\n0 1\n5 5\n6 5\n5 6\n3 0 1 2\n3 3 4 5\n");
                          TElement* second = body->Lists[2][1];
                          // The second triangle's edges are appended to the first face, and the
                          // second face is released and freed. That leaves one face made of two
                          // separate cycles.
                          body->Lists[2][0]->Bounds.insert(body->Lists[2][0]->Bounds.end(), second->Bounds.begin(), second->Bounds.end());
                          FreeElement(body->Lists[2].Release(1));
                          return body;
                        },
                        Msg::OffFaceNotCycle(1)},
        TUnwritableCase{"FaceOfTwoTrianglesOnAVertex",
                        [] {
                          // A bow tie: four edges meet at vertex 0.
                          auto body = LoadOff("2OFF\n5 2\n0 0\n1 0\n0 1\n-1 0\n0 -1\n3 0 1 2\n3 0 3 4\n");
                          TElement* second = body->Lists[2][1];
                          // Here the two triangles share vertex 0, so four of the face's edges
                          // meet there and no single cycle passes them all.
                          body->Lists[2][0]->Bounds.insert(body->Lists[2][0]->Bounds.end(), second->Bounds.begin(), second->Bounds.end());
                          FreeElement(body->Lists[2].Release(1));
                          return body;
                        },
                        Msg::OffFaceNotCycle(1)},
        TUnwritableCase{"TwoSolids",
                        [] {
                          auto body = std::make_unique<TObj>();
                          // The cone comes with two 3-dimensional solids, and the reason gives the
                          // dimension and that count.
                          CreateCone(*body, 3, 100, 4);
                          return body;
                        },
                        Msg::OffSeveralTops(3, 2)},
        TUnwritableCase{"SolidMissingAFace",
                        [] {
                          auto body = MakeTetrahedron();
                          // Dropping the last face leaves the solid bounded by only three of the
                          // four faces.
                          body->Lists[3][0]->Bounds.pop_back();
                          return body;
                        },
                        Msg::OffTopNotBoundedByAll(3)},
        TUnwritableCase{"SolidPassingAFaceTwice",
                        [] {
                          auto body = MakeTetrahedron();
                          TBounds& bounds = body->Lists[3][0]->Bounds;
                          // Face 0 now stands in place of face 3, so the solid still lists four
                          // entries but misses one face.
                          bounds[3] = bounds[0];
                          return body;
                        },
                        Msg::OffTopNotBoundedByAll(3)},
        TUnwritableCase{"HollowFourDimensionalBody",
                        [] {
                          auto body = std::make_unique<TObj>();
                          CreateCube(*body, 4, 100);
                          // Without its 4-element, the tesseract is only its boundary cells,
                          // reported as having no top element of dimension 4.
                          FreeElement(body->Lists[4].Release(0));
                          return body;
                        },
                        Msg::OffNoTop(4)},
        TUnwritableCase{"CellReferringOutsideTheBody",
                        [] {
                          auto body = std::make_unique<TObj>();
                          CreateCube(*body, 4, 100);
                          // The stranger is static so that it outlives the builder lambda. The
                          // sixth 3-cell now refers to an element outside the body.
                          static TElement stranger;
                          body->Lists[3][5]->Bounds[0] = &stranger;
                          return body;
                        },
                        Msg::ElementRefersOutside(6, 3)}),
    [](const auto& info) { return info.param.Name; });

// ---- Files and formats ------------------------------------------------------

TEST(OffFile, SavingWritesAFileThatReadsBack) {
  TTempDir dir;
  TObj body;
  LoadOffFile(body, DataFile("icositetrachoron.off"));
  SaveOffFile(body, dir.File("out.off"));
  // Saving to a file writes exactly the text that SaveOffToText gives. A path inside a directory
  // that does not exist fails with ENOENT.
  EXPECT_EQ(ReadFileBytes(dir.File("out.off")), SaveOffToText(body));
  EXPECT_EQ(OffErrorOf([&] { SaveOffFile(body, "/nonexistent/dir/x.off"); }), Msg::CannotSave("/nonexistent/dir/x.off", ENOENT));
}

TEST(FileFormats, TheExtensionOffInAnyCaseMeansOff) {
  // Only a final ".off", in any letter case, after a non-empty name in the last path component
  // selects OFF. ".off" and "dir/.off" have no name before it, and in "dir.off/a" the extension
  // belongs to a directory. Everything else, the empty path included, falls back to Body.
  // FormatNamed, by contrast, matches lower case only.
  for (const char* off : {"a.off", "A.OFF", "dir/x.Off", "/tmp/dir.body/polytope.oFf"})
    EXPECT_EQ(FormatOfPath(off), TFileFormat::Off) << off;
  for (const char* body : {"a.body", "a", "-", ".off", "dir/.off", "dir.off/a", "a.off.body", "a.of", "a.offf", "aoff", ""})
    EXPECT_EQ(FormatOfPath(body), TFileFormat::Body) << body;
  EXPECT_EQ(FormatNamed("off"), TFileFormat::Off);
  EXPECT_EQ(FormatNamed("body"), TFileFormat::Body);
  EXPECT_EQ(FormatNamed("OFF"), std::nullopt);
  EXPECT_EQ(FormatNamed(""), std::nullopt);
}

TEST(FileFormats, LoadAndSaveGoToTheFormatAsked) {
  TTempDir dir;
  auto square = MakeSquare();
  SaveBody(*square, dir.File("a.off"), TFileFormat::Off);
  SaveBody(*square, dir.File("a.body"), TFileFormat::Body);
  EXPECT_EQ(ReadFileBytes(dir.File("a.off")), SaveOffToText(*square));
  EXPECT_EQ(ReadFileBytes(dir.File("a.body")), square->SaveToText());
  // Asking SaveBodyToText for Off must give exactly the text of the dedicated OFF writer.
  EXPECT_EQ(SaveBodyToText(*square, TFileFormat::Off), SaveOffToText(*square));

  TObj body;
  LoadBody(body, dir.File("a.off"), TFileFormat::Off);
  EXPECT_EQ(body.SaveToText(), square->SaveToText());
  LoadBodyFromText(body, ReadFileBytes(dir.File("a.body")), "a.body", TFileFormat::Body);
  EXPECT_EQ(body.SaveToText(), square->SaveToText());
  // Each reader refuses the other's files.
  EXPECT_EQ(OffErrorOf([&] { LoadBody(body, dir.File("a.off"), TFileFormat::Body); }),
            Msg::FileLine(dir.File("a.off"), 1, Msg::InvalidNumber("2OFF", TMessageId::ExpectedInteger)));
  EXPECT_EQ(OffErrorOf([&] { LoadBody(body, dir.File("a.body"), TFileFormat::Off); }),
            Msg::FileLine(dir.File("a.body"), 1, Msg::OffUnknownHeader("2", 10)));
}

}  // namespace
