#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "construct/BodyParams.h"
#include "document/Picture.h"
#include "model/Body.h"
#include "model/FileFormats.h"
#include "render/Faces.h"
#include "render/Projection.h"

// The parsers of the values that verbs take on the command line. Numbers are
// read in the body file's form ("." as the separator, whatever the locale), so
// that a command line means the same everywhere. Each throws TUsageError with
// a message that starts with the option's name.

// A finite real (CliNotANumber when it is not).
double ParseFiniteReal(const std::string& text, const std::string& option);

// Reals separated by commas, "a,b,c" (CliNotANumber for an item that is no real).
std::vector<double> ParseRealList(const std::string& text, const std::string& option);

// A position vector x0,x1,... of at most MaxDim reals; the missing ones are 0,
// and an empty text gives the origin.
TPosition ParsePosition(const std::string& text, const std::string& option);

// Two axes of a plane, "A,B", non-negative integers.
std::pair<int, int> ParsePlane(const std::string& text, const std::string& option);

// A picture size "WxH" (or "WXH") with sides from 1 to MaxPictureSide.
struct TPictureSize {
  uint32_t Width = 0;
  uint32_t Height = 0;
};
TPictureSize ParsePictureSize(const std::string& text, const std::string& option);

// A file format named "body" or "off"; nothing for an empty text (the option
// was not given). "OPTION: 'TEXT' is not a format (body or off)".
std::optional<TFileFormat> ParseFileFormat(const std::string& text, const std::string& option);

// A projection named as ProjectionNamed knows them; the perspective for an
// empty text. "OPTION: 'TEXT' is not a projection (...)".
TProjection ParseProjection(const std::string& text, const std::string& option);

// A way of drawing faces named as FacesNamed knows them; off for an empty
// text. "OPTION: 'TEXT' is not a way of drawing faces (...)".
TFaces ParseFaces(const std::string& text, const std::string& option);

// The kind of body with this command-line name.
TBodyKind ParseBodyKind(const std::string& name);

// The names of the kinds for a help text: "cube, sphere, ... or toroid".
std::string BodyKindNames();

// Throws (CliOutOfRange) unless value lies in low .. high in steps of step (from low).
void RequireRange(int value, int low, int high, int step, const std::string& option);
