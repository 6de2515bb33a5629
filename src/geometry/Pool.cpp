#include "geometry/Pool.h"

#include <algorithm>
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
  // Blocks are recycled through the free lists; a chunk goes back to the heap
  // only when PoolTrim finds all of it free. The chunks stay reachable for
  // leak checkers.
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

std::size_t PoolTrim() {
#ifdef TESSARIM_POOL_BYPASS
  return 0;
#else
  TPool& pool = Pool();
  if (pool.Chunks.empty()) return 0;
  std::vector<char*> chunks;
  chunks.reserve(pool.Chunks.size());
  for (void* chunk : pool.Chunks) chunks.push_back(static_cast<char*>(chunk));
  std::sort(chunks.begin(), chunks.end());
  std::vector<bool> release(chunks.size(), false);

  if (pool.InUse == 0) {
    // Nothing is in use (the last body has gone): every chunk goes, without a
    // walk through the free lists.
    release.assign(chunks.size(), true);
  } else {
    // A chunk is free when its free blocks, and for the newest chunk its
    // unused rest, add up to the whole chunk: every chunk is cut into blocks
    // from its start to its end (the tail of a full chunk goes to the free
    // lists too), so the bytes of its blocks always add up to ChunkSize.
    auto chunkOf = [&chunks](const void* block) {
      const auto after = std::upper_bound(chunks.begin(), chunks.end(), static_cast<const char*>(block));
      return static_cast<std::size_t>(after - chunks.begin()) - 1;
    };
    std::vector<std::size_t> freeBytes(chunks.size(), 0);
    for (std::size_t c = 0; c < ClassCount; ++c) {
      for (const TFreeBlock* block = pool.Free[c]; block; block = block->Next) {
        freeBytes[chunkOf(block)] += (c + 1) * Granule;
      }
    }
    if (pool.Limit) freeBytes[chunkOf(pool.Limit - 1)] += static_cast<std::size_t>(pool.Limit - pool.Cursor);
    bool any = false;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
      release[i] = freeBytes[i] == ChunkSize;
      any = any || release[i];
    }
    if (!any) return 0;
    for (std::size_t c = 0; c < ClassCount; ++c) {
      for (TFreeBlock** link = &pool.Free[c]; *link;) {
        if (release[chunkOf(*link)]) {
          *link = (*link)->Next;
        } else {
          link = &(*link)->Next;
        }
      }
    }
  }

  if (pool.InUse == 0) {
    for (TFreeBlock*& list : pool.Free) list = nullptr;
  }
  std::size_t released = 0;
  std::vector<void*> kept;
  for (std::size_t i = 0; i < chunks.size(); ++i) {
    if (!release[i]) {
      kept.push_back(chunks[i]);
      continue;
    }
    if (pool.Limit == chunks[i] + ChunkSize) pool.Cursor = pool.Limit = nullptr;
    std::free(chunks[i]);
    released += ChunkSize;
  }
  pool.Chunks = std::move(kept);
  return released;
#endif
}
