#pragma once

#include <cstdint>
#include <iterator>
#include <random>

// The one source of choices of a random session: the same seed makes the same
// choices, so a failing session replays from its seed.
class TSessionRandom {
public:
  explicit TSessionRandom(std::uint64_t seed) : Engine(seed) {}

  // low .. high, both included.
  int Int(int low, int high) {
    return low + static_cast<int>(Engine() % static_cast<std::uint64_t>(high - low + 1));
  }
  // True with probability p.
  bool Chance(double p) { return static_cast<double>(Engine() >> 11) * 0x1.0p-53 < p; }
  // An element of a non-empty container or array.
  template <class C>
  const auto& Pick(const C& items) {
    return items[static_cast<std::size_t>(Int(0, static_cast<int>(std::size(items)) - 1))];
  }

private:
  std::mt19937_64 Engine;
};
