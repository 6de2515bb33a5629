#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Whether and how a frame fills the faces (the 2-dimensional elements) of its
// bodies before it draws their edges over them (render/DrawFaces.h):
// - Off: the wireframe alone, as designed.
// - Translucent: every face blended over what lies behind it at
//   FaceOpacity, so that the inside shows.
// - Opaque: the nearest face at each pixel hides those behind it.
enum class TFaces : uint8_t { Off, Translucent, Opaque };

// The opacity of a translucent face, in 256ths.
inline constexpr int FaceOpacity = 128;

// The names of the command line and the settings: "off", "translucent",
// "opaque"; nothing for any other.
std::optional<TFaces> FacesNamed(std::string_view name);
const char* FacesName(TFaces faces);
