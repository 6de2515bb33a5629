#pragma once

#include <cstddef>
#include <new>

// A pool for the many small records of a body (elements, vectors, boundary
// lists). A drag recuts every live section, so bodies of tens of thousands of
// elements are built and freed on every mouse move; the pool keeps those
// allocations to a few instructions and places records made one after another
// next to each other in memory. Blocks of up to MaxPooledSize bytes come from
// free lists, one per multiple of 16 bytes; freed blocks are kept for reuse.
//
// Not thread-safe: bodies are built and freed on one thread. Under
// AddressSanitizer the pool passes every request to the global allocator, so
// the sanitizer still sees each record's lifetime.
inline constexpr std::size_t MaxPooledSize = 512;

void* PoolAllocate(std::size_t size);
void PoolFree(void* block, std::size_t size) noexcept;

// Bytes of the blocks handed out and not yet freed (rounded up to their free
// list's size), and the most there were since the last ResetPoolPeak. For
// benchmarks: the pool keeps freed memory (until PoolTrim), so the process's
// heap figures do not show what a body holds.
std::size_t PoolBytesInUse();
std::size_t PoolPeakBytes();
// Bytes of the chunks the pool has taken from the heap.
std::size_t PoolBytesReserved();

// Gives the chunks that hold no block in use back to the heap and returns
// their bytes. Blocks in use stay where they are. Walks every free block once,
// so it is for the moment after a large body has gone (its window closed), not
// for every recut. Does nothing under AddressSanitizer, where the pool keeps
// no chunks.
std::size_t PoolTrim();
void ResetPoolPeak();

// A standard allocator over the pool, for the containers of a body.
template <class T>
struct TPoolAllocator {
  using value_type = T;
  TPoolAllocator() = default;
  template <class U>
  TPoolAllocator(const TPoolAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(PoolAllocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { PoolFree(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const TPoolAllocator<U>&) const noexcept {
    return true;
  }
};

// Gives a record type pooled allocation.
#define TESSARIM_POOLED                                                               \
  static void* operator new(std::size_t size) { return PoolAllocate(size); }          \
  static void operator delete(void* block, std::size_t size) noexcept { PoolFree(block, size); }
