// Feeds arbitrary bytes to the OFF reader. Every input must end in a body or a
// TFileError. A body read must pass the check and, when it has 2 dimensions or
// more, be written, read again with the same counts and coordinates, and
// written to the same text; a cut of it must not crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "construct/Section.h"
#include "model/Body.h"
#include "model/Errors.h"
#include "model/OffFile.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

bool SameCountsAndCoordinates(const TObj& a, const TObj& b) {
  if (a.GetDim() != b.GetDim()) return false;
  for (int k = 0; k <= MaxDim; ++k)
    if (a.Lists[k].size() != b.Lists[k].size()) return false;
  for (std::size_t i = 0; i < a.Lists[0].size(); ++i)
    if (std::memcmp(a.Lists[0][i]->Coords->X, b.Lists[0][i]->Coords->X, sizeof(double) * static_cast<std::size_t>(a.GetDim())) != 0)
      return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto body = std::make_unique<TObj>();
  try {
    LoadOffFromText(*body, text, "input");
  } catch (const TFileError&) {
    return 0;
  }
  try {
    body->Check();
  } catch (const TEnsureError&) {
    Fail("a body read from OFF fails the check");
  }

  if (body->GetDim() >= 2) {
    std::string first;
    try {
      first = SaveOffToText(*body);
    } catch (const TFileError& e) {
      std::fprintf(stderr, "%s\n", e.what());
      Fail("a body read from OFF cannot be written as OFF");
    }
    TObj again;
    try {
      LoadOffFromText(again, first, "written");
    } catch (const TFileError& e) {
      std::fprintf(stderr, "%s\n", e.what());
      Fail("written OFF does not read back");
    }
    if (!SameCountsAndCoordinates(*body, again)) Fail("read, write, read changes the counts or coordinates");
    if (SaveOffToText(again) != first) Fail("write, read, write is not stable");
  }

  auto target = std::make_unique<TObj>();
  if (body->GetDim() > 0) SectionInto(*body, target, body->GetDim() - 1);
  return 0;
}
