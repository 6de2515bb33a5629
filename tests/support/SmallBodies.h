#pragma once

#include <memory>

#include "model/Body.h"
#include "support/Fixtures.h"

// Small bodies that several test files start from.

// A body of dimension 0 that holds one vertex with no coordinates: where
// repeated prisms, pyramids and cubes start.
inline std::unique_ptr<TObj> MakePoint() {
  auto body = std::make_unique<TObj>();
  body->SetDim(0);
  AddVertex(*body, {});
  return body;
}
