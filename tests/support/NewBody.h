#pragma once

#include "construct/Generators.h"
#include "document/Document.h"

// Generates a body into a document as the desktop program does with a new
// one: made, its start pose set, and drawn with its views' dimensions.
inline void GenerateNewBody(TDocument& document, const TBodyParams& params) {
  GenerateBody(document.Body(), params);
  document.BodyOpened(false);
  document.BodyChanged(TChange::Dimension);
}
