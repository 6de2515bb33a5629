// Applies a sequence of core operations, chosen by the input bytes, to a
// generated body. Refusals are fine; crashes, hangs, sanitizer reports and
// leaks are not, and after every construction on a consistent body the check
// must pass.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <memory>
#include <numbers>
#include <string>

#include "construct/Generators.h"
#include "geometry/Matrix.h"
#include "model/Body.h"
#include "model/Errors.h"
#include "render/Rasteriser.h"

namespace {

// Keeps each input fast: constructions are skipped once a body is this large.
constexpr std::size_t ElementLimit = 20000;

std::size_t ElementCount(const TObj& body) {
  std::size_t n = 0;
  for (int k = 0; k <= body.GetDim() && k <= MaxDim; ++k) n += body.Lists[k].size();
  return n;
}

bool Consistent(const TObj& body) {
  try {
    body.Check();
    return true;
  } catch (const TEnsureError&) {
    return false;
  }
}

void Draw(TObj& body) {
  uint8_t pixels[40 * 30 * 4];
  TSurface surface;
  surface.Pixels = pixels;
  surface.Width = 40;
  surface.Height = 30;
  surface.Pitch = 40 * 4;
  surface.BitsPerPixel = 32;
  body.Project(2);
  FillSurface(surface, 0xFFFFFF);
  if (TDrawState state; BeginDrawing(state, surface)) {
    body.DrawEdges(state, false);
    body.DrawEdges(state, true);
    EndDrawing(state);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  auto body = std::make_unique<TObj>();
  TBodyParams params;
  params.Kind = input.ConsumeIntegralInRange(0, BodyKindCount - 1);
  params.Dimensions = input.ConsumeIntegralInRange(0, 4);
  params.Size = 10 * input.ConsumeIntegralInRange(1, 10);
  params.Detail = 4 * input.ConsumeIntegralInRange(1, 2);
  try {
    GenerateBody(*body, params);
  } catch (const TError&) {
    return 0;
  }

  for (int step = 0; step < 12 && input.remaining_bytes() > 0; ++step) {
    const bool consistentBefore = Consistent(*body);
    const bool small = ElementCount(*body) < ElementLimit;
    bool construction = false;
    try {
      switch (input.ConsumeIntegralInRange(0, 10)) {
        case 0:
          if (small) body->Extrude(input.ConsumeFloatingPointInRange(-200.0, 200.0));
          construction = true;
          break;
        case 1:
          if (small) body->MakePyramid(input.ConsumeFloatingPointInRange(-200.0, 200.0));
          construction = true;
          break;
        case 2: {
          const int axis = input.ConsumeIntegralInRange(-1, 10);
          const double detail = input.ConsumeIntegralInRange(0, 8);
          const double ratios[] = {0.0, 0.25, 0.5, 1.0, 1.5};
          const double ratio = ratios[input.ConsumeIntegralInRange(0, 4)];
          if (small && detail * ratio * ElementCount(*body) < ElementLimit) body->Revolve(axis, detail, ratio);
          construction = true;
          break;
        }
        case 3: {
          auto target = std::make_unique<TObj>();
          body->SectionInto(target, input.ConsumeIntegralInRange(-1, 10));
          body = std::move(target);
          break;
        }
        case 4:
          body->Simplify();
          construction = true;
          break;
        case 5:
          body->Scale(input.ConsumeFloatingPointInRange(-3.0, 3.0));
          break;
        case 6:
          if (body->GetDim() > 0) body->Centre();
          break;
        case 7: {
          TMatrix m;
          m.Dim = body->GetDim();
          const int d = std::max(1, body->GetDim());
          const int a = input.ConsumeIntegralInRange(0, d - 1);
          const int b = input.ConsumeIntegralInRange(0, d - 1);
          if (a != b && a < body->GetDim() && b < body->GetDim())
            SetRotation(m, a, b, input.ConsumeFloatingPointInRange(-7.0, 7.0));
          else
            SetIdentity(m);
          body->Transform(m);
          break;
        }
        case 8:
          body->Position[input.ConsumeIntegralInRange(0, MaxDim - 1)] =
              input.ConsumeFloatingPointInRange(-300.0, 300.0);
          Draw(*body);
          break;
        case 9: {
          std::string text;
          try {
            text = body->SaveToText();
          } catch (const TFileError&) {
            break;  // A missing boundary entry cannot be written.
          }
          auto loaded = std::make_unique<TObj>();
          try {
            loaded->LoadFromText(text, "saved");
          } catch (const TFileError&) {
            // Only a coordinate that is not finite may fail to read back.
            if (text.find("Nan") == std::string::npos && text.find("Inf") == std::string::npos) __builtin_trap();
            break;
          }
          if (loaded->SaveToText() != text) __builtin_trap();
          body = std::move(loaded);
          break;
        }
        default:
          Draw(*body);
          break;
      }
    } catch (const TRefusedError&) {
      continue;
    } catch (const TEnsureError&) {
      if (consistentBefore && construction) __builtin_trap();
      continue;
    }
    if (construction && consistentBefore && !Consistent(*body)) __builtin_trap();
  }
  return 0;
}
