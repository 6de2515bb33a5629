/*
 * Checks that each listed operation throws TRefusedError and leaves the body as it was. Each row
 * builds a fresh body, sets a memory budget, runs its operation and resets the budget to 0. The
 * test then compares the body's Fingerprint and its Consistent result with those taken before the
 * call. Rows cover dimension 10, a body without vertices, bad revolve axes and turns, a negative
 * section dimension, and budgets too small.
 */
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "construct/Budget.h"
#include "construct/Extrude.h"
#include "construct/Generators.h"
#include "construct/Pyramid.h"
#include "construct/Revolve.h"
#include "construct/Section.h"
#include "model/Body.h"
#include "model/Errors.h"
#include "support/Fixtures.h"
#include "support/RandomOperations.h"

namespace {

using random_operations::Fingerprint;

// A cube of n dimensions and size 100, built by CreateCube into a fresh body.
std::unique_ptr<TObj> CreatedCube(int n) {
  auto body = std::make_unique<TObj>();
  CreateCube(*body, n, 100);
  return body;
}

// One vertex with ten coordinates; the rows using it give dimension 10 as the reason for refusal.
std::unique_ptr<TObj> TenDimensionalPoint() {
  auto body = std::make_unique<TObj>();
  AddVertex(*body, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  return body;
}

// Dimension 2 is set, but no element is added.
std::unique_ptr<TObj> WithoutVertices() {
  auto body = std::make_unique<TObj>();
  body->SetDim(2);
  return body;
}

// Operation is applied to the body from Make and must throw TRefusedError.
struct TOperationRefusal {
  const char* Name;
  std::function<std::unique_ptr<TObj>()> Make;
  std::function<void(TObj&)> Operation;
  double BudgetElements = 0;  // A memory budget of this many elements; 0 for the machine's.
};

class Refusal : public testing::TestWithParam<TOperationRefusal> {};

// The refused operation leaves every element, boundary entry and coordinate
// where it was: nothing of the user's body is lost or half built.
TEST_P(Refusal, LeavesTheBodyAsItWas) {
  const TOperationRefusal& c = GetParam();
  auto body = c.Make();
  // Consistency is compared with its value before the call, not required to hold, so a row may
  // start from a body that fails it.
  const bool consistent = random_operations::Consistent(*body);
  const std::vector<uint64_t> before = Fingerprint(*body);
  // Converted to bytes: a row of 100 elements gives 100 * BytesPerElement.
  SetMemoryBudget(static_cast<std::uint64_t>(c.BudgetElements * BytesPerElement));
  EXPECT_THROW(c.Operation(*body), TRefusedError);
  // Reset before the checks so that later tests run under the machine's budget again.
  SetMemoryBudget(0);
  EXPECT_EQ(Fingerprint(*body), before);
  EXPECT_EQ(random_operations::Consistent(*body), consistent);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Refusal,
    testing::Values(
        TOperationRefusal{"ExtrudeAtDimension10", TenDimensionalPoint, [](TObj& b) { Extrude(b, 10); }},
        TOperationRefusal{"PyramidAtDimension10", TenDimensionalPoint, [](TObj& b) { MakePyramid(b, 10); }},
        TOperationRefusal{"RevolveAtDimension10", TenDimensionalPoint, [](TObj& b) { Revolve(b, 0, 8, 1); }},
        TOperationRefusal{"PyramidWithoutVertices", WithoutVertices, [](TObj& b) { MakePyramid(b, 10); }},
        TOperationRefusal{"RevolveAboutANegativeAxis", [] { return CreatedCube(2); }, [](TObj& b) { Revolve(b, -1, 8, 1); }},
        TOperationRefusal{"RevolveAboutAnAxisOutsideTheBody", [] { return CreatedCube(2); }, [](TObj& b) { Revolve(b, 2, 8, 1); }},
        TOperationRefusal{"RevolveWithAnInfiniteTurn", [] { return CreatedCube(2); },
                 [](TObj& b) { Revolve(b, 0, 8, std::numeric_limits<double>::infinity()); }},
        TOperationRefusal{"SectionBelowDimension0", [] { return CreatedCube(3); },
                 [](TObj& b) {
                   // An empty target; only b is checked afterwards.
                   std::unique_ptr<TObj> target;
                   SectionInto(b, target, -1);
                 }},
        // Beyond the memory budget: refused before anything is built.
        TOperationRefusal{"ExtrudeBeyondTheBudget", [] { return CreatedCube(4); }, [](TObj& b) { Extrude(b, 10); }, 100},
        TOperationRefusal{"PyramidBeyondTheBudget", [] { return CreatedCube(4); }, [](TObj& b) { MakePyramid(b, 10); }, 100},
        TOperationRefusal{"RevolveBeyondTheBudget", [] { return CreatedCube(3); }, [](TObj& b) { Revolve(b, 0, 64, 1); }, 500}),
    [](const auto& info) { return info.param.Name; });

}  // namespace
