#include "geometry/Pool.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define TESSARIM_POOL_BYPASS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSARIM_POOL_BYPASS 1
#endif
#endif

namespace {

constexpr std::size_t Granule = 16;
constexpr std::size_t ClassCount = MaxPooledSize / Granule;
constexpr std::size_t ChunkSize = 256 * 1024;

struct TFreeBlock {
  TFreeBlock* Next;
};

struct TPool {
  TFreeBlock* Free[ClassCount] = {};
  char* Cursor = nullptr;  // The unused rest of the newest chunk.
  char* Limit = nullptr;
  // Chunks are kept for the whole run: blocks are recycled through the free
  // lists, never returned, and the chunks stay reachable for leak checkers.
  std::vector<void*> Chunks;
  std::size_t InUse = 0;
  std::size_t Peak = 0;
};

TPool& Pool() {
  static TPool* pool = new TPool;  // Never destroyed: records may be freed during exit.
  return *pool;
}

std::size_t ClassOf(std::size_t size) { return (size + Granule - 1) / Granule - 1; }

std::size_t Rounded(std::size_t size) { return size > MaxPooledSize ? size : (ClassOf(size) + 1) * Granule; }

void Count(std::size_t size) {
  TPool& pool = Pool();
  pool.InUse += Rounded(size);
  if (pool.InUse > pool.Peak) pool.Peak = pool.InUse;
}

}  // namespace

void* PoolAllocate(std::size_t size) {
  if (size == 0) size = 1;
  Count(size);
#ifdef TESSARIM_POOL_BYPASS
  return ::operator new(size);
#else
  if (size > MaxPooledSize) return ::operator new(size);
  TPool& pool = Pool();
  const std::size_t c = ClassOf(size);
  if (TFreeBlock* block = pool.Free[c]) {
    pool.Free[c] = block->Next;
    return block;
  }
  const std::size_t bytes = (c + 1) * Granule;
  if (static_cast<std::size_t>(pool.Limit - pool.Cursor) < bytes) {
    // The tail of the old chunk is given to the free lists it fits.
    while (static_cast<std::size_t>(pool.Limit - pool.Cursor) >= Granule) {
      const std::size_t rest = static_cast<std::size_t>(pool.Limit - pool.Cursor);
      const std::size_t tailClass = ClassOf(rest < MaxPooledSize ? rest - rest % Granule : MaxPooledSize);
      auto* block = reinterpret_cast<TFreeBlock*>(pool.Cursor);
      block->Next = pool.Free[tailClass];
      pool.Free[tailClass] = block;
      pool.Cursor += (tailClass + 1) * Granule;
    }
    char* chunk = static_cast<char*>(std::malloc(ChunkSize));
    if (!chunk) throw std::bad_alloc();
    pool.Chunks.push_back(chunk);
    pool.Cursor = chunk;
    pool.Limit = chunk + ChunkSize;
  }
  void* block = pool.Cursor;
  pool.Cursor += bytes;
  return block;
#endif
}

void PoolFree(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size == 0) size = 1;
  Pool().InUse -= Rounded(size);
#ifdef TESSARIM_POOL_BYPASS
  ::operator delete(block);
#else
  if (size > MaxPooledSize) {
    ::operator delete(block);
    return;
  }
  TPool& pool = Pool();
  const std::size_t c = ClassOf(size);
  auto* free = static_cast<TFreeBlock*>(block);
  free->Next = pool.Free[c];
  pool.Free[c] = free;
#endif
}

std::size_t PoolBytesInUse() { return Pool().InUse; }

std::size_t PoolPeakBytes() { return Pool().Peak; }

void ResetPoolPeak() { Pool().Peak = Pool().InUse; }

std::size_t PoolBytesReserved() { return Pool().Chunks.size() * ChunkSize; }
