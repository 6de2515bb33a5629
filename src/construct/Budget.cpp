/*
 * Works out how many elements a construction would produce, then refuses it before any memory is
 * taken when the total would not fit. CountsOf reads the list sizes of an existing body, and
 * ExtrudedCounts, PyramidCounts and RevolvedCounts turn such counts into those of the result.
 * EnsureFits compares the total with MemoryBudget() divided by BytesPerElement. The budget is half
 * the physical memory unless SetMemoryBudget has stored a figure other than 0.
 */
#include "construct/Budget.h"

#include <unistd.h>

#include <cmath>

#include "construct/ConstructMessages.h"
#include "model/Errors.h"

namespace {

// Zero means no override. MemoryBudget then asks the machine.
std::uint64_t BudgetOverride = 0;

}  // namespace

double TCounts::Total() const {
  double total = 0;
  // Sums N[0] .. N[Dim]; the slots above Dim stay 0 from TCounts' initialiser.
  for (int k = 0; k <= Dim && k <= MaxDim; ++k) total += N[k];
  return total;
}

TCounts CountsOf(const TObj& body) {
  TCounts c;
  c.Dim = body.GetDim();
  for (int k = 0; k <= c.Dim && k <= MaxDim; ++k) c.N[k] = static_cast<double>(body.Lists[k].size());
  return c;
}

TCounts ExtrudedCounts(const TCounts& c) {
  TCounts r;
  const int d = c.Dim;
  r.Dim = d + 1;
  r.N[0] = 2 * c.N[0];
  for (int k = 1; k <= d; ++k) r.N[k] = 2 * c.N[k] + c.N[k - 1];
  // A square (4, 4, 1) gives 8, 12, 6, 1: a cube.
  r.N[d + 1] = c.N[d];
  return r;
}

TCounts PyramidCounts(const TCounts& c) {
  TCounts r;
  const int d = c.Dim;
  r.Dim = d + 1;
  r.N[0] = c.N[0] + 1;
  for (int k = 1; k <= d; ++k) r.N[k] = c.N[k] + c.N[k - 1];
  // A square (4, 4, 1) gives 5, 8, 5, 1: a square pyramid.
  r.N[d + 1] = c.N[d];
  return r;
}

double RevolveSteps(double detail, double ratio) {
  // The default rounding mode rounds halves to the even neighbour.
  return std::nearbyint(detail * ratio);
}

TCounts RevolvedCounts(const TCounts& c, double detail, double ratio) {
  // With fewer than one step to take, the counts stay those of the profile.
  if (detail * ratio < 1) return c;
  const double steps = RevolveSteps(detail, ratio);
  double rings = steps + 1;
  double layers = steps;
  // With detail 16 and ratio 0.5 there are 8 steps, 9 rings and 8 layers; with ratio 1 there are
  // 16 rings and 16 layers, since the last ring is the first.
  if (ratio == 1) rings = steps;
  else if (ratio > 1) layers = steps + 1;
  const int d = c.Dim;
  TCounts r;
  r.Dim = d + 1;
  r.N[0] = rings * c.N[0];
  for (int k = 1; k <= d; ++k) r.N[k] = rings * c.N[k] + layers * c.N[k - 1];
  r.N[d + 1] = layers * c.N[d];
  if (ratio >= 1) {
    int highest = -1;
    for (int k = 0; k <= d; ++k)
      if (c.N[k] > 0) highest = k;
    // A closed turn adds one cap two dimensions above the profile's highest non-empty list, when
    // that list lies below the profile's own dimension.
    if (highest >= 0 && highest < d) r.N[highest + 2] += 1;
  }
  return r;
}

std::uint64_t MemoryBudget() {
  if (BudgetOverride != 0) return BudgetOverride;
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  // Falls back to 2^31 bytes when sysconf cannot report the memory.
  if (pages <= 0 || pageSize <= 0) return std::uint64_t{1} << 31;
  return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize) / 2;
}

void SetMemoryBudget(std::uint64_t bytes) { BudgetOverride = bytes; }

void EnsureFits(const TCounts& counts, TMessage subject) {
  const double total = counts.Total();
  // Floored, so that only whole elements count against the budget.
  const double limit = std::floor(static_cast<double>(MemoryBudget()) / BytesPerElement);
  if (total <= limit) return;
  throw TRefusedError(Msg::TooManyElements(std::move(subject), total, limit));
}
