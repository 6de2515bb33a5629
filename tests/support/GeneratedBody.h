#pragma once

#include <memory>

#include "construct/Generators.h"
#include "model/Body.h"

// A new body from the generator of a kind, as the new-body dialog asks for it
// (any kind, the regular polytopes included).
inline std::unique_ptr<TObj> GeneratedBody(TBodyKind kind, int n, int size = 100, int detail = 8) {
  auto body = std::make_unique<TObj>();
  TBodyParams params;
  params.Kind = kind;
  params.Dimensions = n;
  params.Size = size;
  params.Detail = detail;
  GenerateBody(*body, params);
  return body;
}
