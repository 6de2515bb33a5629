/*
 * Maps face modes to their names and back: FacesNamed compares the name with FacesName of each
 * mode, so both directions share one spelling.
 */
#include "render/Faces.h"

std::optional<TFaces> FacesNamed(std::string_view name) {
  for (TFaces faces : {TFaces::Off, TFaces::Translucent, TFaces::Opaque})
    if (name == FacesName(faces)) return faces;
  return std::nullopt;
}

const char* FacesName(TFaces faces) {
  switch (faces) {
    case TFaces::Translucent: return "translucent";
    case TFaces::Opaque: return "opaque";
    case TFaces::Off: break;
  }
  // Off, and any value outside the three modes, falls through to "off".
  return "off";
}
