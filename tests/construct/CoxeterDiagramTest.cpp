/*
 * Checks how Coxeter diagram text is read and how its groups are classified, through three
 * parameterised suites. The first parses each text with ParseDiagram and compares the ringed
 * nodes, the branches of order other than 2 and each node's place in the text against a table. The
 * second passes the parsed diagram to RequireUniformPolytope and expects a TRefusedError whose
 * message names the broken rule and a place. The third takes diagrams of one connected part and
 * checks the family, rank and group order that ClassifyPart returns.
 */
#include "construct/CoxeterDiagram.h"

#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "construct/CoxeterGroup.h"
#include "construct/DiagramMessages.h"
#include "support/MessageChecks.h"

namespace {

using TBranch = std::tuple<int, int, int64_t>;  // Nodes i < j and the order.

struct TReading {
  const char* Name;
  const char* Text;
  const char* Rings;  // x or o per node.
  // Only pairs whose order is not 2, listed by first node and then second node, because that is
  // the order in which the test collects them.
  std::vector<TBranch> Branches;
  // The 1-based character position of each node in Text, with blanks counted: in " \t x5o" the x
  // is at 4 and the o at 6.
  std::vector<int> Places;
};

// Failure output shows the diagram text rather than the case name.
void PrintTo(const TReading& c, std::ostream* out) { *out << c.Text; }

class DiagramReading : public ::testing::TestWithParam<TReading> {};

}  // namespace

TEST_P(DiagramReading, GivesTheNodesAndBranches) {
  const TReading& c = GetParam();
  const TCoxeterDiagram diagram = ParseDiagram(c.Text);
  std::string rings;
  // Builds the x/o string from Ringed so a whole row of rings is compared in one check.
  for (int i = 0; i < diagram.Nodes; ++i) rings += diagram.Ringed[i] ? 'x' : 'o';
  EXPECT_EQ(rings, c.Rings);
  std::vector<TBranch> branches;
  for (int i = 0; i < diagram.Nodes; ++i)
    for (int j = i + 1; j < diagram.Nodes; ++j) {
      // Order must be symmetric; each pair is then read once, from its upper entry.
      EXPECT_EQ(diagram.Order[i][j], diagram.Order[j][i]);
      // An order of 2 means the nodes are not joined, so "x2o3x" yields only the branch between
      // nodes 1 and 2.
      if (diagram.Order[i][j] != 2) branches.emplace_back(i, j, diagram.Order[i][j]);
    }
  EXPECT_EQ(branches, c.Branches);
  // Only the first Nodes entries of Place are compared; any entries after them are ignored.
  EXPECT_EQ(std::vector<int>(diagram.Place.begin(), diagram.Place.begin() + diagram.Nodes), c.Places);
}

// A reference "*letter" names a node by its position in the current part, starting from a, and the
// branch after it starts there. In "x3o3o *b3o" the fourth node joins node 1; in the E8 row "*e"
// joins node 7 to node 4. A branch may also end at a reference, as in "x3o3o3*a", which closes a
// triangle. An order too large to hold is capped at MaxBranchOrder rather than refused: there x is
// at 1, 23 digits follow, and the o lands at 25.
INSTANTIATE_TEST_SUITE_P(
    Diagrams, DiagramReading,
    ::testing::Values(
        TReading{"Tesseract", "x4o3o3o", "xooo", {{0, 1, 4}, {1, 2, 3}, {2, 3, 3}}, {1, 3, 5, 7}},
        TReading{"Segment", "x", "x", {}, {1}},
        TReading{"BlanksAround", " \t x5o \r\n", "xo", {{0, 1, 5}}, {4, 6}},
        TReading{"LongOrder", "x12o", "xo", {{0, 1, 12}}, {1, 4}},
        TReading{"HugeOrderSaturates", "x99999999999999999999999o", "xo", {{0, 1, MaxBranchOrder}}, {1, 25}},
        TReading{"OrderTwoIsNoBranch", "x2o3x", "xox", {{1, 2, 3}}, {1, 3, 5}},
        TReading{"Demitesseract", "x3o3o *b3o", "xooo", {{0, 1, 3}, {1, 2, 3}, {1, 3, 3}}, {1, 3, 5, 10}},
        TReading{"ReferenceWithoutBlank", "x3o3o*b3o", "xooo", {{0, 1, 3}, {1, 2, 3}, {1, 3, 3}}, {1, 3, 5, 9}},
        TReading{"E8", "x3o3o3o3o3o3o *e3o", "xooooooo",
                 {{0, 1, 3}, {1, 2, 3}, {2, 3, 3}, {3, 4, 3}, {4, 5, 3}, {4, 7, 3}, {5, 6, 3}},
                 {1, 3, 5, 7, 9, 11, 13, 18}},
        // Each part's references count from its own first node.
        TReading{"ReferencesPerPart", "x3o x3o3o *b3x", "xoxoox", {{0, 1, 3}, {2, 3, 3}, {3, 4, 3}, {3, 5, 3}},
                 {1, 3, 5, 7, 9, 14}},
        TReading{"Duoprism", "x3o  x5o", "xoxo", {{0, 1, 3}, {2, 3, 5}}, {1, 3, 6, 8}},
        TReading{"Prism", "x x x", "xxx", {}, {1, 3, 5}},
        TReading{"ReferenceAsTarget", "x3o3o3*a", "xoo", {{0, 1, 3}, {0, 2, 3}, {1, 2, 3}}, {1, 3, 5}},
        TReading{"TenNodes", "x3o3o3o3o3o3o3o3o3o", "xooooooooo",
                 {{0, 1, 3}, {1, 2, 3}, {2, 3, 3}, {3, 4, 3}, {4, 5, 3}, {5, 6, 3}, {6, 7, 3}, {7, 8, 3}, {8, 9, 3}},
                 {1, 3, 5, 7, 9, 11, 13, 15, 17, 19}}),
    [](const auto& info) { return std::string(info.param.Name); });

namespace {

struct TRefusal {
  const char* Name;
  const char* Text;
  TMessage Expected;
};

// The quotes make the empty and blank texts visible in failure output.
void PrintTo(const TRefusal& c, std::ostream* out) { *out << '"' << c.Text << '"'; }

class DiagramRefusal : public ::testing::TestWithParam<TRefusal> {};

}  // namespace

// What the notation does not say is refused with the place in the text;
// groups that are infinite and parts without a ring are refused with the
// place of the part's first node.
TEST_P(DiagramRefusal, NamesThePlace) {
  const TRefusal& c = GetParam();
  // The result stays empty if nothing of type TRefusedError is thrown, so the assertion below must
  // come before the dereference.
  const std::optional<TMessage> message = MessageOf<TRefusedError>([&] { RequireUniformPolytope(ParseDiagram(c.Text)); });
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(*message, c.Expected);
}

// A text that ends early is refused at one past its last character: "x4" gives place 3. A
// reference cannot reach an earlier part: in "x3o x *b3o" the current part holds only the x at 5,
// so *b at 7 is outside a count of 1. An order of 2 splits parts, so "x2o" is refused for the
// unringed part whose node is at 3. An infinite group is reported at the first node of its part:
// "x  o4o3o4x" gives 4.
INSTANTIATE_TEST_SUITE_P(
    Diagrams, DiagramRefusal,
    ::testing::Values(
        TRefusal{"Empty", "", TMessageId::DiagramEmpty},
        TRefusal{"Blank", " \t ", TMessageId::DiagramEmpty},
        TRefusal{"StartsWithOrder", "3x", Msg::DiagramNodeExpected(1, "3")},
        TRefusal{"CapitalNode", " X4o", Msg::DiagramNodeExpected(2, "X")},
        TRefusal{"OtherLetter", "x3q", Msg::DiagramNodeExpected(3, "q")},
        TRefusal{"WideCharacter", "x3o ö", Msg::DiagramNodeExpected(5, "ö")},
        TRefusal{"TwoNodesTogether", "xo", Msg::DiagramBranchExpected(2, "o")},
        TRefusal{"MinusOrder", "x-3o", Msg::DiagramBranchExpected(2, "-")},
        TRefusal{"EndsAfterOrder", "x4", Msg::DiagramEndsEarly(3)},
        TRefusal{"EndsAfterStar", "x3o *", Msg::DiagramEndsEarly(6)},
        TRefusal{"EndsAfterReference", "x3o *a", Msg::DiagramEndsEarly(7)},
        TRefusal{"ReferenceWithoutOrder", "x3o *bo", Msg::DiagramOrderExpected(7, "o")},
        TRefusal{"Snub", "s3s3s", Msg::DiagramSnubNode(1)},
        TRefusal{"SnubLater", "x3s", Msg::DiagramSnubNode(3)},
        TRefusal{"Star", "x5/2o", Msg::DiagramFractionalOrder(3)},
        TRefusal{"OrderOne", "x1o", Msg::DiagramOrderBelowTwo(2, 1)},
        TRefusal{"OrderZero", "x3o00o", Msg::DiagramOrderBelowTwo(4, 0)},
        TRefusal{"ReferenceLetter", "x3o *k3o", Msg::DiagramReferenceLetter(6, "k")},
        TRefusal{"ReferenceAhead", "x3o *c3o", Msg::DiagramReferenceOutside(5, "*c", 2)},
        TRefusal{"ReferenceIntoEarlierPart", "x3o x *b3o", Msg::DiagramReferenceOutside(7, "*b", 1)},
        TRefusal{"BranchTwice", "x3o3o *a4*b", Msg::DiagramBranchTwice(9)},
        TRefusal{"BranchToItself", "x3*a", Msg::DiagramSelfBranch(2)},
        TRefusal{"ElevenNodes", "x3o3o3o3o3o3o3o3o3o3o", Msg::DiagramTooManyNodes(21, MaxDim)},
        TRefusal{"ElevenParts", "x x x x x x x x x x x", Msg::DiagramTooManyNodes(21, MaxDim)},
        TRefusal{"LongE", "x3o3o3o3o *c3o3o3o3o", Msg::DiagramInfiniteGroup(1)},
        TRefusal{"AffineE7", "x3o3o3o3o3o3o *d3o", Msg::DiagramInfiniteGroup(1)},
        TRefusal{"TwoFours", "x4o3o4o", Msg::DiagramInfiniteGroup(1)},
        TRefusal{"FourAndFive", "x4o3o5o", Msg::DiagramInfiniteGroup(1)},
        TRefusal{"H5", "x5o3o3o3o", Msg::DiagramInfiniteGroup(1)},
        TRefusal{"FiveInTheMiddle", "x3o5o3o", Msg::DiagramInfiniteGroup(1)},
        TRefusal{"F5", "x3o4o3o3o", Msg::DiagramInfiniteGroup(1)},
        TRefusal{"SixInATriangle", "x6o3o", Msg::DiagramInfiniteGroup(1)},
        TRefusal{"Cycle", "x3o3o3*a", Msg::DiagramInfiniteGroup(1)},
        TRefusal{"FourArms", "x3o3o *b3o *b3o", Msg::DiagramInfiniteGroup(1)},
        TRefusal{"TwoBranchPoints", "x3o3o3o *b3o *c3o", Msg::DiagramInfiniteGroup(1)},
        TRefusal{"InfiniteSecondPart", "x  o4o3o4x", Msg::DiagramInfiniteGroup(4)},
        TRefusal{"NoRing", "o3o3o", Msg::DiagramUnringedPart(1)},
        TRefusal{"UnringedFactor", "x3o o", Msg::DiagramUnringedPart(5)},
        TRefusal{"UnringedBehindOrderTwo", "x2o", Msg::DiagramUnringedPart(3)}),
    [](const auto& info) { return std::string(info.param.Name); });

namespace {

// Order is compared exactly, so every tabulated value must be exactly representable as a double;
// the largest here is 3715891200.
struct TGroupCase {
  const char* Text;
  TCoxeterFamily Family;
  int Rank;
  double Order;
};

void PrintTo(const TGroupCase& c, std::ostream* out) { *out << c.Text; }

class PartGroup : public ::testing::TestWithParam<TGroupCase> {};

}  // namespace

// The orders of the finite irreducible groups, as tabulated in the
// literature, whichever way round and wherever the branch point is written.
TEST_P(PartGroup, IsClassifiedWithItsOrder) {
  const TGroupCase& c = GetParam();
  const TCoxeterDiagram diagram = ParseDiagram(c.Text);
  // ClassifyPart is given the whole node set, so each text must form exactly one connected part.
  ASSERT_EQ(ConnectedParts(diagram, diagram.All()).size(), 1u);
  const std::optional<TIrreducibleGroup> group = ClassifyPart(diagram, diagram.All());
  ASSERT_TRUE(group.has_value());
  EXPECT_EQ(group->Family, c.Family);
  EXPECT_EQ(group->Rank, c.Rank);
  EXPECT_EQ(group->Order, c.Order);
}

// Worked orders: A10 gives 11! = 39916800, B4 gives 2^4 · 4! = 384, and I2(7) gives 2 · 7 = 14.
// "x3o" is expected as I2(3), not as A2. Both E8 texts place the branch so that the arms have 1, 2
// and 4 nodes, once from the left with *c and once from the right with *e.
INSTANTIATE_TEST_SUITE_P(
    Groups, PartGroup,
    ::testing::Values(TGroupCase{"x", TCoxeterFamily::A, 1, 2}, TGroupCase{"x7o", TCoxeterFamily::I, 2, 14},
                      TGroupCase{"x3o", TCoxeterFamily::I, 2, 6},
                      TGroupCase{"x3o3o3o3o3o3o3o3o3o", TCoxeterFamily::A, 10, 39916800},
                      TGroupCase{"x4o3o3o", TCoxeterFamily::B, 4, 384}, TGroupCase{"o3o3o4x", TCoxeterFamily::B, 4, 384},
                      TGroupCase{"x4o3o3o3o3o3o3o3o3o", TCoxeterFamily::B, 10, 3715891200.0},
                      TGroupCase{"x3o3o *b3o", TCoxeterFamily::D, 4, 192},
                      TGroupCase{"o3o3o3o *c3x", TCoxeterFamily::D, 5, 1920},
                      TGroupCase{"x3o3o3o3o *c3o", TCoxeterFamily::E, 6, 51840},
                      TGroupCase{"o3o3x3o3o3o *c3o", TCoxeterFamily::E, 7, 2903040},
                      TGroupCase{"x3o3o3o3o3o3o *e3o", TCoxeterFamily::E, 8, 696729600},
                      TGroupCase{"x3o3o3o3o3o3o *c3o", TCoxeterFamily::E, 8, 696729600},
                      TGroupCase{"x3o4o3o", TCoxeterFamily::F, 4, 1152}, TGroupCase{"o5o3x", TCoxeterFamily::H, 3, 120},
                      TGroupCase{"x3o5o", TCoxeterFamily::H, 3, 120}, TGroupCase{"x5o3o3o", TCoxeterFamily::H, 4, 14400}));
