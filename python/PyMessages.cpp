/*
 * Builds the TMessage values that the Python module raises about its arguments. Each factory pairs
 * a TMessageId with the sentence's arguments in placeholder order, and wraps counts as whole
 * numbers through Whole. Counts from Python arrive as long long, so Number passes them on as
 * int64_t, and a count such as 10**12 shows as it was given rather than cut down to int.
 */
#include "python/PyMessages.h"

#include <charconv>

using namespace MessageArgs;

namespace {

TMessageArg Number(long long value) { return Whole(static_cast<int64_t>(value)); }

}  // namespace

namespace Msg {

TMessage PyFacesDimension(int dim, long long k) { return {TMessageId::PyFacesDimension, {Whole(dim), Number(k)}}; }

TMessage PyArrayShape(const std::string& argument, long long dimensions) {
  return {TMessageId::PyArrayShape, {argument, Number(dimensions)}};
}

TMessage PyArrayType(const std::string& argument, const std::string& type) {
  return {TMessageId::PyArrayType, {argument, type}};
}

TMessage PyNotFinite(const std::string& argument, const std::string& shown) {
  return {TMessageId::PyNotFinite, {argument, shown}};
}

TMessage PyFixedDimensions(TMessageId noun, int fixed, long long given) {
  return {TMessageId::PyFixedDimensions, {Nested(noun), Whole(fixed), Number(given)}};
}

TMessage PyDiagramDimensions(const std::string& diagram, int nodes, long long given) {
  return {TMessageId::PyDiagramDimensions, {diagram, Whole(nodes), Number(given)}};
}

TMessage PyZoomRange(double zoom) {
  char text[32];
  // Without a format, std::to_chars writes the shortest text that reads back as the same double,
  // so 0.1 gives "0.1", and 32 characters hold any double written that way; written.ptr marks the
  // end, since no terminating null is written.
  const auto written = std::to_chars(text, text + sizeof text, zoom);
  return {TMessageId::PyZoomRange, {std::string(text, written.ptr)}};
}

TMessage PySectionRange(int highest, long long dimension) {
  return {TMessageId::PySectionRange, {Whole(highest), Number(dimension)}};
}

TMessage CliUnknownKind(const std::string& name, const std::string& known) {
  return {TMessageId::CliUnknownKind, {name, known}};
}

TMessage CliNotAFacesMode(const std::string& argument, const std::string& text) {
  return {TMessageId::CliNotAFacesMode, {argument, text}};
}

TMessage CliOutOfRange(const std::string& option, int low, int high, int step, long long value) {
  // A step above 1 chooses the sentence that names the step: --size over 10 .. 500 in steps of 10
  // with value 15 gives CliOutOfRangeInSteps with five arguments, while a step of 1 gives
  // CliOutOfRange with four.
  if (step > 1) return {TMessageId::CliOutOfRangeInSteps, {option, Whole(low), Whole(high), Whole(step), Number(value)}};
  return {TMessageId::CliOutOfRange, {option, Whole(low), Whole(high), Number(value)}};
}

TMessage CliTooManyCoordinates(const std::string& option, int maxDim) {
  return {TMessageId::CliTooManyCoordinates, {option, Whole(maxDim)}};
}

TMessage CliPlaneOutside(long long axis1, long long axis2, int dim) {
  // The sentence gets both dim and dim - 1, for example 4 and 3 for a body of 4 dimensions.
  return {TMessageId::CliPlaneOutside, {Number(axis1), Number(axis2), Whole(dim), Whole(dim - 1)}};
}

TMessage PictureSizeOutside(long long width, long long height, int maxSide) {
  return {TMessageId::PictureSizeOutside, {Number(width), Number(height), Whole(maxSide)}};
}

}  // namespace Msg
