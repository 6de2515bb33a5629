#include "geometry/Pool.h"

#include <cstring>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Whether the pool cuts blocks from chunks of its own (under AddressSanitizer
// it hands every request to the global allocator).
bool Pooling() {
  void* block = PoolAllocate(32);
  const bool pooled = PoolBytesReserved() > 0;
  PoolFree(block, 32);
  return pooled;
}

struct TBlock {
  unsigned char* Data;
  std::size_t Size;
};

std::vector<TBlock> Allocate(int count, unsigned char fill) {
  std::vector<TBlock> blocks;
  for (int i = 0; i < count; ++i) {
    const std::size_t size = 16 + static_cast<std::size_t>(i % 7) * 24;
    blocks.push_back({static_cast<unsigned char*>(PoolAllocate(size)), size});
    std::memset(blocks.back().Data, fill, size);
  }
  return blocks;
}

bool Filled(const TBlock& block, unsigned char fill) {
  for (std::size_t i = 0; i < block.Size; ++i)
    if (block.Data[i] != fill) return false;
  return true;
}

}  // namespace

// Chunks whose blocks are all free go back to the heap; a chunk with one
// block in use stays, that block untouched, and the pool serves on.
TEST(PoolTrim, GivesBackOnlyChunksWithNothingInUse) {
  if (!Pooling()) GTEST_SKIP() << "the pool passes its requests on under the sanitizers";
  PoolTrim();
  const std::size_t before = PoolBytesReserved();
  std::vector<TBlock> blocks = Allocate(100000, 0x11);
  const std::size_t grown = PoolBytesReserved();
  ASSERT_GT(grown, before);

  std::vector<TBlock> kept;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (i % 10000 == 5) {
      kept.push_back(blocks[i]);
    } else {
      PoolFree(blocks[i].Data, blocks[i].Size);
    }
  }
  const std::size_t released = PoolTrim();
  EXPECT_GT(released, 0u);
  EXPECT_EQ(PoolBytesReserved(), grown - released);
  // Ten blocks in use hold at most ten of the chunks.
  EXPECT_LT(PoolBytesReserved() - before, (grown - before) / 2);

  // New blocks come from the kept chunks' free blocks or from new chunks,
  // never over a block in use.
  std::vector<TBlock> more = Allocate(50000, 0xEE);
  for (const TBlock& block : kept) EXPECT_TRUE(Filled(block, 0x11));
  for (const TBlock& block : more) PoolFree(block.Data, block.Size);
  for (const TBlock& block : kept) PoolFree(block.Data, block.Size);
  PoolTrim();
  EXPECT_LE(PoolBytesReserved(), before);
  // And after all that the pool still works.
  std::vector<TBlock> last = Allocate(1000, 0x22);
  for (const TBlock& block : last) {
    EXPECT_TRUE(Filled(block, 0x22));
    PoolFree(block.Data, block.Size);
  }
}
