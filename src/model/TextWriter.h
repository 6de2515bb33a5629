#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/AtomicFile.h"
#include "model/RealFormat.h"

// The output of the body file's writers (model/BodyFile.cpp, model/
// BodySnapshot.cpp): a buffer filled through a pointer (far faster than
// appending small strings). Either the whole text is gathered (for text in
// memory), or the buffer is written out to a file whenever it is full, so
// that saving a large body needs no copy of its text in memory.
class TTextWriter {
public:
  // Gathers the whole text; expected is an upper bound of its length.
  explicit TTextWriter(std::size_t expected) { Buffer.resize(expected); }
  // Writes to file in chunks.
  explicit TTextWriter(TAtomicFile& file) : File(&file) { Buffer.resize(ChunkSize); }

  // Room for n more bytes at the end of the text; Advance(to) keeps what was
  // written up to there.
  char* Room(std::size_t n) {
    if (Length + n > Buffer.size()) {
      if (File) Flush();
      if (Length + n > Buffer.size()) Buffer.resize(std::max(Buffer.size() * 2, Length + n + 4096));
    }
    return Buffer.data() + Length;
  }
  void Advance(char* to) { Length = static_cast<std::size_t>(to - Buffer.data()); }
  // The body file's line end, CR LF.
  void LineEnd() {
    char* p = Room(2);
    *p++ = '\r';
    *p++ = '\n';
    Advance(p);
  }
  void Integer(int64_t value) {
    char* p = Room(24);
    Advance(std::to_chars(p, p + 24, value).ptr);
  }
  // One vertex line: each of the d coordinates as a real field after a space.
  void Coordinates(const double* x, int d) {
    char* p = Room(static_cast<std::size_t>(d) * (RealFieldWidth + 1) + 2);
    for (int i = 0; i < d; ++i) {
      *p++ = ' ';
      FormatReal(x[i], p);
      p += RealFieldWidth;
    }
    *p++ = '\r';
    *p++ = '\n';
    Advance(p);
  }
  // Writes what was gathered to the file.
  void Flush() {
    File->Write(Buffer.data(), Length);
    Length = 0;
  }
  // The whole text (without a file).
  std::string Take() {
    Buffer.resize(Length);
    return std::move(Buffer);
  }

private:
  static constexpr std::size_t ChunkSize = std::size_t{1} << 20;
  std::string Buffer;
  std::size_t Length = 0;
  TAtomicFile* File = nullptr;
};
