#pragma once

#include <string>

#include "model/Messages.h"

// The factories of tessarim-cli's messages about its command lines, standard
// input and output. Each takes the arguments that its sentence names, in the
// order of its placeholders; an option is named as it is typed ("--size").
namespace Msg {

TMessage CliNotANumber(const std::string& option, const std::string& text);
TMessage CliTooManyCoordinates(const std::string& option, int maxDim);
TMessage CliNotAPlane(const std::string& option, const std::string& text);
TMessage CliNotASize(const std::string& option, const std::string& text, int maxSide);
TMessage CliNotAFormat(const std::string& option, const std::string& text);
TMessage CliNotAProjection(const std::string& option, const std::string& text);
TMessage CliNotAFacesMode(const std::string& option, const std::string& text);
// A kind (its noun) of one number of dimensions asked for another.
TMessage CliFixedDimensions(TMessageId noun, int fixed, int given);
TMessage CliUnknownKind(const std::string& name, const std::string& known);
TMessage CliOutOfRange(const std::string& option, int low, int high, int step, int value);
TMessage CliZoomRange(double zoom);
TMessage CliPlaneOutside(int axis1, int axis2, int dim);
TMessage CliCannotReadStdin(int error);
TMessage CliCannotWriteStdout(int error);
TMessage CliTubeRadius(const std::string& text);
TMessage CliTubesNeedModel();

}  // namespace Msg
