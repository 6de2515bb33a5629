#include <cstdint>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "support/RandomOperations.h"

namespace {

// Choices from a seeded generator, so that a failing sequence can be rerun.
struct TSeededChooser {
  std::mt19937_64 Random;
  int StepsLeft;

  int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(Random); }
  double Real(double low, double high) {
    // Now and then an exact boundary value: zero heights and scales are where
    // constructions degenerate.
    if (Random() % 8 == 0) return Int(0, 2) == 0 ? low : Int(0, 1) == 0 ? high : 0.0;
    return std::uniform_real_distribution<double>(low, high)(Random);
  }
  bool More() { return StepsLeft-- > 0; }
};

constexpr int SequenceCount = 1500;
constexpr int MaxSteps = 12;

TEST(RandomOperations, SequencesOfConstructionsNeverBreakABody) {
  for (int sequence = 0; sequence < SequenceCount; ++sequence) {
    const uint64_t seed = 20261215 + static_cast<uint64_t>(sequence);
    TSeededChooser chooser{std::mt19937_64(seed), 0};
    chooser.StepsLeft = chooser.Int(1, MaxSteps);
    std::string log;
    try {
      RunRandomOperations(chooser, MaxSteps, [&](const std::string& line) { log += line + "\n"; });
    } catch (const TOperationFault& fault) {
      FAIL() << fault.what() << "\nseed " << seed << ", the sequence:\n" << log;
    }
  }
}

}  // namespace
