#pragma once

#include <string>

#include "model/Messages.h"

// The factories of the Python module's messages about its arguments. An
// argument is named as Python spells it ("size"). Where a message of the
// command line says the same of a value, the module gives that one, so that
// both speak alike.
namespace Msg {

// faces(k) of a body of dim dimensions: k lies outside 1 .. dim.
TMessage PyFacesDimension(int dim, long long k);
// An array argument that is not two-dimensional, or not of real numbers.
TMessage PyArrayShape(const std::string& argument, long long dimensions);
TMessage PyArrayType(const std::string& argument, const std::string& type);
// A real argument that is NaN or infinite, shown as Python writes it.
TMessage PyNotFinite(const std::string& argument, const std::string& shown);
// A kind (its noun) of one number of dimensions asked for another.
TMessage PyFixedDimensions(TMessageId noun, int fixed, long long given);
// dim asked for `given` dimensions of a diagram of `nodes`.
TMessage PyDiagramDimensions(const std::string& diagram, int nodes, long long given);
TMessage PyZoomRange(double zoom);
// A section of `dimension` dimensions of a body whose sections have 0 .. highest.
TMessage PySectionRange(int highest, long long dimension);

// The command line's messages, with Python's names of the arguments.
TMessage CliUnknownKind(const std::string& name, const std::string& known);
TMessage CliNotAFacesMode(const std::string& argument, const std::string& text);
TMessage CliOutOfRange(const std::string& option, int low, int high, int step, long long value);
TMessage CliTooManyCoordinates(const std::string& option, int maxDim);
TMessage CliPlaneOutside(long long axis1, long long axis2, int dim);
TMessage PictureSizeOutside(long long width, long long height, int maxSide);

}  // namespace Msg
