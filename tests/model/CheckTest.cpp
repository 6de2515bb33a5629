/*
 * Runs TObj::Check over a table of bodies, most of them the fixture square with a single fault put
 * in. Each case expects the text of the TEnsureError that Check throws, which names the first
 * condition that failed, or an empty string when the body passes. Each case's Name becomes its
 * gtest name, so a new case needs a new identifier.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "model/Body.h"
#include "model/Errors.h"
#include "support/Fixtures.h"
#include "support/SmallBodies.h"

namespace {

// The identifier of the first failed condition's message (its DebugText), ""
// when the body passes.
std::string CheckMessage(const TObj& body) {
  // Only TEnsureError is caught. Any other exception leaves this helper and fails the test as an
  // error rather than as a mismatch.
  try {
    body.Check();
  } catch (const TEnsureError& e) {
    return e.what();
  }
  return "";
}

struct TCheckCase {
  const char* Name;
  std::function<std::unique_ptr<TObj>()> Make;
  const char* Message;
};

// The square with one change made to it.
std::function<std::unique_ptr<TObj>()> Square(std::function<void(TObj&)> change) {
  // The change is captured by value because the returned builder is called later by the
  // parameterised test, after Square has returned.
  return [change] {
    auto body = MakeSquare();
    change(*body);
    return body;
  };
}

// Without this, gtest would print the raw bytes of a failing case; the name is printed instead.
void PrintTo(const TCheckCase& c, std::ostream* out) { *out << c.Name; }

class CheckCase : public testing::TestWithParam<TCheckCase> {};

// Make builds a fresh body for every run, so no case can disturb another through shared state.
TEST_P(CheckCase, ReportsTheFirstViolatedCondition) {
  const auto body = GetParam().Make();
  EXPECT_EQ(CheckMessage(*body), GetParam().Message);
}

// The name generator uses each case's Name, so the names must be distinct and valid gtest
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Table, CheckCase,
    testing::Values(
        TCheckCase{"NewEmptyBodyPasses", [] { return std::make_unique<TObj>(); }, ""},
        TCheckCase{"SquarePasses", [] { return MakeSquare(); }, ""},
        TCheckCase{"Dimension0BodyPasses", MakePoint, ""},
        TCheckCase{"ListsAboveTheDimensionAreNotLookedAt", Square([](TObj& b) { b.Lists[4].Append(nullptr); }), ""},
        TCheckCase{"DimensionAbove10", Square([](TObj& b) { b.SetDim(11); }), "CheckBodyDimension"},
        TCheckCase{"NegativeDimension", Square([](TObj& b) { b.SetDim(-1); }), "CheckBodyDimension"},
        TCheckCase{"NilElementInAList", Square([](TObj& b) { b.Lists[1].Append(nullptr); }), "CheckElementNil"},
        TCheckCase{"ElementDimensionAboveTheBody", Square([](TObj& b) { b.Lists[1][0]->Dim = 3; }),
                   "CheckElementDimension"},
        TCheckCase{"NegativeElementDimension", Square([](TObj& b) { b.Lists[0][0]->Dim = -1; }),
                   "CheckElementDimension"},
        TCheckCase{"ElementInTheWrongList", Square([](TObj& b) { b.Lists[1][2]->Dim = 2; }),
                   "CheckWrongList"},
        TCheckCase{"EdgeWithAVector", Square([](TObj& b) { b.Lists[1][0]->Coords.reset(NewVector()); }),
                   "CheckVectorNotVertex"},
        TCheckCase{"VectorOfTheWrongCount", Square([](TObj& b) { b.Lists[0][3]->Coords->Count = 3; }),
                   "CheckVectorCount"},
        TCheckCase{"VertexWithABoundsList", Square([](TObj& b) { b.Lists[0][1]->HasBounds = true; }),
                   "CheckVectorAndList"},
        TCheckCase{"VertexWithoutAVector", Square([](TObj& b) { b.Lists[0][1]->Coords.reset(); }),
                   "CheckVertexWithoutVector"},
        TCheckCase{"EdgeWithoutABoundsList", Square([](TObj& b) { b.Lists[1][1]->HasBounds = false; }),
                   "CheckNeitherVectorNorList"},
        TCheckCase{"EdgeWithThreeVertices",
                   Square([](TObj& b) { b.Lists[1][0]->Bounds.push_back(b.Lists[0][2]); }), "CheckLine"},
        TCheckCase{"EdgeWithOneVertex", Square([](TObj& b) { b.Lists[1][0]->Bounds.pop_back(); }), "CheckLine"},
        TCheckCase{"NilBoundaryEntry", Square([](TObj& b) { b.Lists[2][0]->Bounds[2] = nullptr; }), "CheckElementNil"},
        TCheckCase{"FaceBoundedByAVertex", Square([](TObj& b) { b.Lists[2][0]->Bounds[1] = b.Lists[0][0]; }),
                   "CheckBoundDimension"},
        // Two faults: the vertex list is checked before the edge list.
        TCheckCase{"OnlyTheFirstFaultIsReported",
                   Square([](TObj& b) {
                     // Each fault alone gives its own message, as the cases EdgeWithThreeVertices
                     // and VectorOfTheWrongCount show. Together, only the vertex fault comes out.
                     b.Lists[1][0]->Bounds.push_back(b.Lists[0][2]);
                     b.Lists[0][3]->Coords->Count = 1;
                   }),
                   "CheckVectorCount"}),
    [](const auto& info) { return info.param.Name; });

}  // namespace
