#include "render/DrawInParts.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "render/Surface.h"
#include "render/Workers.h"

namespace {

// The buffers of the parts after the first, kept from drawing to drawing.
// One drawing at a time uses them; another drawing meanwhile (of another
// thread) draws in one part.
struct TPartBuffers {
  std::mutex InUse;
  std::vector<std::unique_ptr<TPixelBuffer>> Buffers;
  std::vector<uint8_t> BackgroundRow;
};

TPartBuffers& PartBuffers() {
  static TPartBuffers* buffers = new TPartBuffers;  // Never destroyed, as the workers.
  return *buffers;
}

// Lays the rows first .. last - 1 of buffer over the drawing's surface: every
// pixel that is not the background replaces the surface's first three bytes.
void LayOver(const TDrawState& state, const TPixelBuffer& buffer, const std::vector<uint8_t>& background,
             uint32_t first, uint32_t last) {
  const std::size_t bytesPerPixel = static_cast<std::size_t>(state.BytesPerPixel);
  const std::size_t rowBytes = std::size_t{state.Width} * bytesPerPixel;
  for (uint32_t y = first; y < last; ++y) {
    const uint8_t* from = buffer.PixelAt(0, y);
    // Most rows of a part hold nothing: one comparison of the whole row
    // passes them over.
    if (std::memcmp(from, background.data(), rowBytes) == 0) continue;
    uint8_t* to = state.Pixels + static_cast<std::ptrdiff_t>(y) * state.Pitch;
    for (std::size_t x = 0; x < rowBytes; x += bytesPerPixel)
      if (std::memcmp(from + x, background.data() + x, 3) != 0) std::memcpy(to + x, from + x, 3);
  }
}

}  // namespace

void DrawInParts(TDrawState& state, std::size_t count, std::size_t splitFrom, const TPartDrawer& draw) {
  TWorkers& workers = TWorkers::Shared();
  const std::size_t threads = workers.Threads();
  TPartBuffers& shared = PartBuffers();
  std::unique_lock<std::mutex> inUse(shared.InUse, std::defer_lock);
  if (count < splitFrom || threads < 2 || !inUse.try_lock()) {
    draw(state, 0, count);
    return;
  }

  const std::size_t parts = threads;
  const auto bitsPerPixel = static_cast<uint32_t>(state.BytesPerPixel) * 8;
  std::vector<std::unique_ptr<TPixelBuffer>>& buffers = shared.Buffers;
  if (buffers.size() < parts - 1) buffers.resize(parts - 1);
  for (std::unique_ptr<TPixelBuffer>& buffer : buffers) {
    if (buffer && buffer->Surface.Width == state.Width && buffer->Surface.Height == state.Height &&
        buffer->Surface.BitsPerPixel == bitsPerPixel)
      continue;
    buffer = std::make_unique<TPixelBuffer>(state.Width, state.Height, bitsPerPixel);
  }
  std::vector<uint8_t>& background = shared.BackgroundRow;
  {
    TPixelBuffer row(state.Width, 1, bitsPerPixel);
    FillSurface(row.Surface, PartBackground);
    background = row.Memory;
  }

  std::atomic<bool> clash{false};
  workers.Split(parts, [&](std::size_t part) {
    const std::size_t first = count * part / parts;
    const std::size_t last = count * (part + 1) / parts;
    if (part == 0) {
      draw(state, first, last);
      return;
    }
    TPixelBuffer& buffer = *buffers[part - 1];
    FillSurface(buffer.Surface, PartBackground);
    TDrawState partState;
    BeginDrawing(partState, buffer.Surface);
    partState.Zoom = state.Zoom;
    partState.SurfaceCentre = state.SurfaceCentre;
    if (draw(partState, first, last)) clash = true;
    EndDrawing(partState);
  });

  if (clash) {
    // A part's own pixels could not be told from its background: the parts
    // after the first are drawn again, in order, on the surface.
    draw(state, count / parts, count);
    return;
  }
  // Each buffer in turn over the surface, the rows shared among the threads.
  for (std::size_t b = 0; b + 1 < parts; ++b) {
    const TPixelBuffer& buffer = *buffers[b];
    workers.Split(parts, [&](std::size_t band) {
      LayOver(state, buffer, background, static_cast<uint32_t>(state.Height * band / parts),
              static_cast<uint32_t>(state.Height * (band + 1) / parts));
    });
  }
}
