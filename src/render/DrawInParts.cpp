#include "render/DrawInParts.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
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

// The masks of DrawOneColourInParts, one per part, kept from drawing to
// drawing as the buffers are.
struct TPartMasks {
  std::mutex InUse;
  std::vector<std::vector<uint8_t>> Masks;
  // Where each mask may hold marks: the rest of it is clear.
  std::vector<TPixelBox> Marked;
};

TPartMasks& PartMasks() {
  static TPartMasks* masks = new TPartMasks;  // Never destroyed, as the workers.
  return *masks;
}

// Sets every pixel of the rows first .. last - 1 within box that one of the
// masks marks to the colour. The masks are read eight pixels at a time: most
// of a frame is background, and those words are passed over at once.
void LayMasksOver(const TDrawState& state, const std::vector<const uint8_t*>& masks, uint32_t rgb, uint32_t first,
                  uint32_t last, const TPixelBox& box) {
  const auto blue = static_cast<uint8_t>(rgb);
  const auto green = static_cast<uint8_t>(rgb >> 8);
  const auto red = static_cast<uint8_t>(rgb >> 16);
  const std::size_t width = state.Width;
  const std::size_t bytesPerPixel = static_cast<std::size_t>(state.BytesPerPixel);
  const int64_t top = std::max<int64_t>(first, box.Top);
  const int64_t bottom = std::min<int64_t>(int64_t{last} - 1, box.Bottom);
  const auto left = static_cast<std::size_t>(box.Left);
  const auto right = static_cast<std::size_t>(box.Right) + 1;
  for (int64_t y = top; y <= bottom; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * width;
    uint8_t* to = state.Pixels + static_cast<std::ptrdiff_t>(y) * state.Pitch;
    for (std::size_t x = left; x < right; x += 8) {
      const std::size_t n = std::min<std::size_t>(8, right - x);
      uint64_t any = 0;
      for (const uint8_t* mask : masks) {
        uint64_t word = 0;
        std::memcpy(&word, mask + row + x, n);
        any |= word;
      }
      if (any == 0) continue;
      // A mark is a byte other than 0, so the bytes of the words' union
      // mark where any mask does.
      uint8_t lit[8];
      std::memcpy(lit, &any, 8);
      for (std::size_t i = 0; i < n; ++i) {
        if (lit[i] == 0) continue;
        uint8_t* p = to + (x + i) * bytesPerPixel;
        p[0] = blue;
        p[1] = green;
        p[2] = red;
      }
    }
  }
}

// Clears the part of mask (rows of width) within box.
void ClearWithin(std::vector<uint8_t>& mask, std::size_t width, const TPixelBox& box) {
  if (box.Left > box.Right || box.Top > box.Bottom) return;
  const auto columns = static_cast<std::size_t>(box.Right - box.Left) + 1;
  for (int64_t y = box.Top; y <= box.Bottom; ++y)
    std::memset(mask.data() + static_cast<std::size_t>(y) * width + static_cast<std::size_t>(box.Left), 0, columns);
}

}  // namespace

bool DrawOneColourInParts(TDrawState& state, std::size_t count, std::size_t splitFrom, uint32_t rgb,
                          const TMaskDrawer& draw, const TPixelBox* within) {
  const std::size_t pixels = std::size_t{state.Width} * state.Height;
  if (pixels > MaxMaskPixels) return false;
  if (pixels == 0) return true;
  // The part of the frame that the items may light.
  TPixelBox box{0, 0, static_cast<int32_t>(state.Width) - 1, static_cast<int32_t>(state.Height) - 1};
  if (within) {
    box.Left = std::max(box.Left, within->Left);
    box.Top = std::max(box.Top, within->Top);
    box.Right = std::min(box.Right, within->Right);
    box.Bottom = std::min(box.Bottom, within->Bottom);
  }
  TWorkers& workers = TWorkers::Shared();
  const std::size_t threads = workers.Threads();
  const std::size_t parts = count >= splitFrom && threads >= 2 ? threads : 1;
  // Another drawing (of another thread) holding the kept masks meanwhile
  // draws with masks of its own.
  TPartMasks& shared = PartMasks();
  std::unique_lock<std::mutex> inUse(shared.InUse, std::try_to_lock);
  std::vector<std::vector<uint8_t>> ownMasks;
  std::vector<TPixelBox> ownMarked;
  std::vector<std::vector<uint8_t>>& masks = inUse.owns_lock() ? shared.Masks : ownMasks;
  std::vector<TPixelBox>& marked = inUse.owns_lock() ? shared.Marked : ownMarked;
  if (masks.size() < parts) masks.resize(parts);
  if (marked.size() < masks.size()) marked.resize(masks.size());

  workers.Split(parts, [&](std::size_t part) {
    std::vector<uint8_t>& mask = masks[part];
    // Sized and cleared by its part, on the thread that will fill it: only
    // where the last drawing may have marked it.
    if (mask.size() != pixels) {
      mask.assign(pixels, 0);
    } else {
      ClearWithin(mask, state.Width, marked[part]);
    }
    marked[part] = box;
    if (box.Left > box.Right || box.Top > box.Bottom) return;
    TDrawState maskState;
    maskState.Pixels = mask.data();
    maskState.Pitch = static_cast<std::ptrdiff_t>(state.Width);
    maskState.Width = state.Width;
    maskState.Height = state.Height;
    maskState.BitsPerPixel = 8;
    maskState.BytesPerPixel = 1;
    maskState.SurfaceCentre = state.SurfaceCentre;
    maskState.Zoom = state.Zoom;
    maskState.Writable = true;
    draw(maskState, count * part / parts, count * (part + 1) / parts);
  });
  if (box.Left > box.Right || box.Top > box.Bottom) return true;

  std::vector<const uint8_t*> lit;
  for (std::size_t part = 0; part < parts; ++part) lit.push_back(masks[part].data());
  // The box's rows shared among the threads.
  const auto rows = static_cast<std::size_t>(box.Bottom - box.Top) + 1;
  const std::size_t bands = rows < 64 ? 1 : parts;
  workers.Split(bands, [&](std::size_t band) {
    LayMasksOver(state, lit, rgb, static_cast<uint32_t>(box.Top + rows * band / bands),
                 static_cast<uint32_t>(box.Top + rows * (band + 1) / bands), box);
  });
  return true;
}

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
