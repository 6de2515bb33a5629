// Feeds arbitrary bytes to the body file reader. Every input must end in a
// loaded body or a TFileError. A loaded body must save, load again and save to
// the same bytes, and survive the check, simplification, a cut and a drawing.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "construct/Section.h"
#include "model/Body.h"
#include "model/Errors.h"
#include "render/Frame.h"
#include "render/Project.h"
#include "render/Surface.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TObj body;
  try {
    body.LoadFromText(text, "input");
  } catch (const TFileError&) {
    return 0;
  }

  std::string first;
  bool saved = true;
  try {
    first = body.SaveToText();
  } catch (const TFileError&) {
    saved = false;  // A body with a missing boundary entry cannot be written.
  }
  if (saved) {
    TObj again;
    try {
      again.LoadFromText(first, "saved");
    } catch (const TFileError&) {
      Fail("a saved body does not load");
    }
    if (again.SaveToText() != first) Fail("save, load, save is not stable");
  }

  try {
    body.Check();
  } catch (const TEnsureError&) {
  }

  auto target = std::make_unique<TObj>();
  if (body.GetDim() > 0) SectionInto(body, target, body.GetDim() - 1);

  // A small frame, drawn as a document window draws its body and a section.
  Project(body, 2);
  Project(*target, 2);
  TPixelBuffer frame(32, 24);
  const TFrameBody overlays[] = {*target};
  RenderFrame(frame.Surface, body, overlays);

  // The simplified body and the section are written too: the writer reads
  // every boundary entry, so one left pointing at a freed element shows.
  body.Simplify();
  for (TObj* result : {&body, target.get()}) {
    try {
      result->SaveToText();
    } catch (const TFileError&) {
    }
  }
  return 0;
}
