#pragma once

#include <cstddef>

#include <malloc.h>

#include "geometry/Pool.h"

// The memory that a body built between Start() and the readings holds: the
// records in the pool plus what the heap holds outside the pool's chunks,
// per element. The pool keeps freed records for reuse, so the process's
// resident size only shows the first body of a run.
class TBodyMemory {
public:
  // Gives free heap back and remembers where heap and pool stand.
  void Start() {
    malloc_trim(0);
    HeapBefore = mallinfo2().uordblks;
    ReservedBefore = PoolBytesReserved();
    PoolBefore = PoolBytesInUse();
    ResetPoolPeak();
  }

  // Bytes per element held now.
  double BytesPerElement(std::size_t elements) const {
    return (static_cast<double>(PoolBytesInUse() - PoolBefore) + OutsidePool()) / static_cast<double>(elements);
  }

  // Bytes per element at the pool's peak since Start().
  double PeakBytesPerElement(std::size_t elements) const {
    return (static_cast<double>(PoolPeakBytes() - PoolBefore) + OutsidePool()) / static_cast<double>(elements);
  }

private:
  double OutsidePool() const {
    return static_cast<double>(mallinfo2().uordblks - HeapBefore) -
           static_cast<double>(PoolBytesReserved() - ReservedBefore);
  }

  std::size_t HeapBefore = 0;
  std::size_t ReservedBefore = 0;
  std::size_t PoolBefore = 0;
};
