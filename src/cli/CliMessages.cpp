/*
 * Builds the TMessage values for tessarim-cli's errors about options, standard input and standard
 * output. Each factory pairs its TMessageId with the arguments in the order of the sentence's
 * placeholders. Numbers are wrapped with Whole and an errno value with TSystemError. Callers throw
 * the results inside TUsageError or TFileError.
 */
#include "cli/CliMessages.h"

#include <charconv>

using namespace MessageArgs;

namespace Msg {

TMessage CliNotANumber(const std::string& option, const std::string& text) {
  return {TMessageId::CliNotANumber, {option, text}};
}

TMessage CliTooManyCoordinates(const std::string& option, int maxDim) {
  return {TMessageId::CliTooManyCoordinates, {option, Whole(maxDim)}};
}

TMessage CliNotAPlane(const std::string& option, const std::string& text) {
  return {TMessageId::CliNotAPlane, {option, text}};
}

TMessage CliNotASize(const std::string& option, const std::string& text, int maxSide) {
  return {TMessageId::CliNotASize, {option, text, Whole(maxSide)}};
}

TMessage CliNotAFormat(const std::string& option, const std::string& text) {
  return {TMessageId::CliNotAFormat, {option, text}};
}

TMessage CliFixedDimensions(TMessageId noun, int fixed, int given) {
  return {TMessageId::CliFixedDimensions, {Nested(noun), Whole(fixed), Whole(given)}};
}

TMessage CliUnknownKind(const std::string& name, const std::string& known) {
  return {TMessageId::CliUnknownKind, {name, known}};
}

TMessage CliOutOfRange(const std::string& option, int low, int high, int step, int value) {
  // A step above 1 chooses the sentence that also names the step: --detail over 4 .. 256 in steps
  // of 4 with value 6 gives CliOutOfRangeInSteps, while --dim with step 1 gives CliOutOfRange.
  if (step > 1) return {TMessageId::CliOutOfRangeInSteps, {option, Whole(low), Whole(high), Whole(step), Whole(value)}};
  return {TMessageId::CliOutOfRange, {option, Whole(low), Whole(high), Whole(value)}};
}

TMessage CliZoomRange(double zoom) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, zoom);
  // std::to_chars gives the shortest text that reads back as the same zoom, and it fits in 32
  // characters; written.ptr ends the string, because no null is written.
  return {TMessageId::CliZoomRange, {std::string(text, written.ptr)}};
}

TMessage CliPlaneOutside(int axis1, int axis2, int dim) {
  // The sentence gets both dim and dim - 1, for example 4 and 3.
  return {TMessageId::CliPlaneOutside, {Whole(axis1), Whole(axis2), Whole(dim), Whole(dim - 1)}};
}

// The caller takes errno right after the failing stdio call, before another call can change it.
TMessage CliCannotReadStdin(int error) { return {TMessageId::CliCannotReadStdin, {TSystemError{error}}}; }

TMessage CliCannotWriteStdout(int error) { return {TMessageId::CliCannotWriteStdout, {TSystemError{error}}}; }

TMessage CliTubeRadius(const std::string& text) { return {TMessageId::CliTubeRadius, {text}}; }

// No arguments, since this sentence has no placeholders.
TMessage CliTubesNeedModel() { return {TMessageId::CliTubesNeedModel, {}}; }

TMessage CliNotAProjection(const std::string& option, const std::string& text) {
  return {TMessageId::CliNotAProjection, {option, text}};
}

TMessage CliNotAFacesMode(const std::string& option, const std::string& text) {
  return {TMessageId::CliNotAFacesMode, {option, text}};
}

}  // namespace Msg
