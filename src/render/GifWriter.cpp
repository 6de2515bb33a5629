// Animated GIF through giflib's low-level writer: one screen descriptor with
// the global palette, the NETSCAPE2.0 application extension that makes the
// animation loop, then per frame a graphics control extension (the delay) and
// the image, row by row.
#include "render/GifWriter.h"

#include <gif_lib.h>

#include <cassert>
#include <cstring>
#include <exception>
#include <unordered_map>

#include "model/Errors.h"
#include "model/ModelMessages.h"

namespace {

// giflib's reason, in its words.
TMessage GifFailed(const std::string& reason) { return {TMessageId::GifFailed, {reason}}; }

using TColourIndex = std::unordered_map<uint32_t, uint8_t>;

// A pixel's colour as 0xRRGGBB.
inline uint32_t ColourAt(const uint8_t* pixel) {
  return uint32_t{pixel[2]} << 16 | uint32_t{pixel[1]} << 8 | pixel[0];
}

const uint8_t* Row(const TSurface& frame, uint32_t y) {
  return frame.Pixels + static_cast<std::ptrdiff_t>(y) * frame.Pitch;
}

// A palette of giflib's, its size a power of two from 2 to 256 as GIF needs
// (the entries beyond the colours are black).
struct TPalette {
  std::vector<GifColorType> Colours;
  TColourIndex Index;

  void Add(uint32_t colour) {
    Index.emplace(colour, static_cast<uint8_t>(Colours.size()));
    Colours.push_back({static_cast<GifByteType>(colour >> 16), static_cast<GifByteType>(colour >> 8),
                       static_cast<GifByteType>(colour)});
  }

  ColorMapObject* MakeMap() const {
    const int bits = GifBitSize(static_cast<int>(std::max<std::size_t>(Colours.size(), 2)));
    std::vector<GifColorType> padded(Colours);
    padded.resize(std::size_t{1} << bits, GifColorType{0, 0, 0});
    return GifMakeMapObject(1 << bits, padded.data());
  }
};

// The palette of a frame's own colours, or false when it has more than 256.
// Neighbouring pixels mostly share a colour, so the map is asked only when
// the colour changes.
bool ExactPalette(const TSurface& frame, TPalette& palette) {
  const uint32_t bytes = frame.BitsPerPixel >> 3;
  uint32_t last = 0xFFFFFFFFu;
  for (uint32_t y = 0; y < frame.Height; ++y) {
    const uint8_t* p = Row(frame, y);
    for (uint32_t x = 0; x < frame.Width; ++x, p += bytes) {
      const uint32_t colour = ColourAt(p);
      if (colour == last) continue;
      last = colour;
      if (palette.Index.count(colour)) continue;
      if (palette.Colours.size() == 256) return false;
      palette.Add(colour);
    }
  }
  return true;
}

// The frame's pixels as indices into the palette; false when a colour is
// missing from it.
bool MapToPalette(const TSurface& frame, const TPalette& palette, std::vector<GifByteType>& indices) {
  const uint32_t bytes = frame.BitsPerPixel >> 3;
  uint32_t last = 0xFFFFFFFFu;
  GifByteType lastIndex = 0;
  GifByteType* out = indices.data();
  for (uint32_t y = 0; y < frame.Height; ++y) {
    const uint8_t* p = Row(frame, y);
    for (uint32_t x = 0; x < frame.Width; ++x, p += bytes) {
      const uint32_t colour = ColourAt(p);
      if (colour != last) {
        const auto found = palette.Index.find(colour);
        if (found == palette.Index.end()) return false;
        last = colour;
        lastIndex = found->second;
      }
      *out++ = lastIndex;
    }
  }
  return true;
}

// A palette of 256 colours for a frame of more, by giflib's median cut, with
// the frame's indices into it.
void QuantisedPalette(const TSurface& frame, TPalette& palette, std::vector<GifByteType>& indices) {
  const std::size_t count = std::size_t{frame.Width} * frame.Height;
  std::vector<GifByteType> red(count), green(count), blue(count);
  const uint32_t bytes = frame.BitsPerPixel >> 3;
  std::size_t i = 0;
  for (uint32_t y = 0; y < frame.Height; ++y) {
    const uint8_t* p = Row(frame, y);
    for (uint32_t x = 0; x < frame.Width; ++x, p += bytes, ++i) {
      blue[i] = p[0];
      green[i] = p[1];
      red[i] = p[2];
    }
  }
  int size = 256;
  std::vector<GifColorType> colours(256);
  if (GifQuantizeBuffer(frame.Width, frame.Height, &size, red.data(), green.data(), blue.data(), indices.data(),
                        colours.data()) == GIF_ERROR)
    throw std::bad_alloc();
  palette = TPalette{};
  for (int c = 0; c < size; ++c)
    palette.Colours.push_back(colours[static_cast<std::size_t>(c)]);
}

// giflib's words for its error code (English, as the library has them).
std::string GifReason(int error) {
  const char* reason = GifErrorString(error);
  return reason ? std::string(reason) : std::string();
}

}  // namespace

struct TGifWriter::TGif {
  GifFileType* File = nullptr;
  TAtomicFile* Output = nullptr;
  // What the output function met: it must not throw through giflib.
  std::exception_ptr WriteError;
  TPalette Global;
  std::vector<GifByteType> Indices;

  static int Write(GifFileType* file, const GifByteType* bytes, int size) {
    auto* gif = static_cast<TGif*>(file->UserData);
    if (gif->WriteError) return 0;
    try {
      gif->Output->Write(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
      return size;
    } catch (...) {
      gif->WriteError = std::current_exception();
      return 0;
    }
  }

  ~TGif() {
    if (File) {
      int error = 0;
      EGifCloseFile(File, &error);
    }
  }
};

TGifWriter::TGifWriter(const std::string& fileName, uint32_t width, uint32_t height, int delay)
    : FileName(fileName), File(fileName), Width(width), Height(height), Delay(delay), Gif(std::make_unique<TGif>()) {
  assert(width >= 1 && width <= 65535 && height >= 1 && height <= 65535);
  Gif->Output = &File;
  int error = 0;
  Gif->File = EGifOpen(Gif.get(), &TGif::Write, &error);
  if (!Gif->File) throw std::bad_alloc();
  // Extensions (the delay, the loop) need GIF89a.
  EGifSetGifVersion(Gif->File, true);
  Gif->Indices.resize(std::size_t{width} * height);
}

TGifWriter::~TGifWriter() = default;

void TGifWriter::Check(int result) {
  if (result != GIF_ERROR) return;
  if (Gif->WriteError) std::rethrow_exception(Gif->WriteError);
  throw TFileError(Msg::CannotSave(Msg::TargetFile(FileName), GifFailed(GifReason(Gif->File ? Gif->File->Error : 0))));
}

void TGifWriter::AddFrame(const TSurface& frame) {
  assert(frame.Width == Width && frame.Height == Height && frame.Pixels && frame.BitsPerPixel >= 24);
  GifFileType* gif = Gif->File;
  ColorMapObject* localMap = nullptr;
  struct TMapFree {
    ColorMapObject*& Map;
    ~TMapFree() { GifFreeMapObject(Map); }
  } freeLocal{localMap};

  if (Count == 0) {
    TPalette& global = Gif->Global;
    if (!ExactPalette(frame, global)) QuantisedPalette(frame, global, Gif->Indices);
    else MapToPalette(frame, global, Gif->Indices);
    ColorMapObject* globalMap = global.MakeMap();
    if (!globalMap) throw std::bad_alloc();
    const int written = EGifPutScreenDesc(gif, static_cast<int>(Width), static_cast<int>(Height), 8, 0, globalMap);
    GifFreeMapObject(globalMap);
    Check(written);
    // Loop for ever: the NETSCAPE2.0 block with a loop count of 0.
    Check(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE));
    Check(EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0"));
    const unsigned char loop[3] = {1, 0, 0};
    Check(EGifPutExtensionBlock(gif, 3, loop));
    Check(EGifPutExtensionTrailer(gif));
  } else if (!MapToPalette(frame, Gif->Global, Gif->Indices)) {
    TPalette own;
    if (!ExactPalette(frame, own)) QuantisedPalette(frame, own, Gif->Indices);
    else MapToPalette(frame, own, Gif->Indices);
    localMap = own.MakeMap();
    if (!localMap) throw std::bad_alloc();
  }

  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSAL_UNSPECIFIED;
  control.UserInputFlag = false;
  control.DelayTime = Delay;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  EGifGCBToExtension(&control, extension);
  Check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension));
  // giflib 5.2 keeps a copy of a frame's own palette until the next frame
  // that has one, or the end, frees it; a frame without one drops the copy
  // unfreed. It is no longer needed once its frame has been written.
  if (!localMap && gif->Image.ColorMap) {
    GifFreeMapObject(gif->Image.ColorMap);
    gif->Image.ColorMap = nullptr;
  }
  Check(EGifPutImageDesc(gif, 0, 0, static_cast<int>(Width), static_cast<int>(Height), false, localMap));
  for (uint32_t y = 0; y < Height; ++y)
    Check(EGifPutLine(gif, Gif->Indices.data() + std::size_t{y} * Width, static_cast<int>(Width)));
  ++Count;
}

void TGifWriter::Commit() {
  if (Count == 0) throw TRefusedError(TMessageId::NothingRecorded);
  int error = 0;
  GifFileType* gif = Gif->File;
  Gif->File = nullptr;
  // Writes the trailer and frees the writer, also when it fails.
  if (EGifCloseFile(gif, &error) == GIF_ERROR) {
    if (Gif->WriteError) std::rethrow_exception(Gif->WriteError);
    throw TFileError(Msg::CannotSave(Msg::TargetFile(FileName), GifFailed(GifReason(error))));
  }
  File.Commit();
}
