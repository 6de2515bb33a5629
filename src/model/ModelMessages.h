#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/Messages.h"

// The factories of the model's messages: raising a body, files, body files,
// OFF files and files of points. Each takes the arguments that its sentence
// names, in the order of its placeholders; elements are numbered from 1 as in
// body files, OFF indices from 0 as in OFF files.
namespace Msg {

// -- Bodies -------------------------------------------------------------------
// A body of maxDim dimensions cannot be raised by prism, pyramid, revolution
// or another coordinate.
TMessage CannotRaiseAboveMaxDim(int maxDim);

// -- Files --------------------------------------------------------------------
// The reason at a line of a file (the first line is 1).
TMessage FileLine(const std::string& file, std::size_t line, TMessage reason);
TMessage CannotOpen(const std::string& file, int error);
TMessage CannotRead(const std::string& file, int error);
// The target is TargetBody (text in memory) or TargetFile(name).
TMessage CannotSave(TMessage target, TMessage reason);
// The system refused to write the file.
TMessage CannotSave(const std::string& file, int error);
TMessage CannotSaveAsOff(TMessage target, TMessage reason);
TMessage TargetFile(const std::string& file);
// 3-D model files (STL, OBJ): format is the format's name as files call it.
TMessage CannotSaveAsModel(TMessage target, const std::string& format, TMessage reason);
TMessage ModelWriteOnly(const std::string& file);
TMessage ModelNoSurface();
// A token that is no number where `expected` (ExpectedInteger ...) was due.
// Shows the first 40 bytes of the token.
TMessage InvalidNumber(std::string_view token, TMessage expected);
// The number of below-elements of an element of dimension dim (OFF).
TMessage ExpectedItemSize(int dim, int belowDim);
TMessage ExpectedIndex(int belowDim);
TMessage BodyCountTooLarge(int64_t count, int dim);
// dim is shown as read (it may not fit a number); low .. high is the range.
TMessage DimensionOutside(const std::string& dim, int low, int high);
TMessage BodyEndInElement(int64_t element, int dim);
TMessage BodyDimensionOutside(int dim, int maxDim);
TMessage ElementMissing(std::size_t element, int dim);
TMessage ElementRefersOutside(std::size_t element, int dim);
TMessage ElementMissingBound(std::size_t element, int dim);
TMessage VertexWithoutCoordinates(std::size_t vertex);
TMessage VertexNotFinite(std::size_t vertex);

// -- OFF files ----------------------------------------------------------------
// Element kinds are given by their dimension: 0 vertices, 1 edges, 2 faces,
// k k-elements.
TMessage SpaceDimensionOutside(int64_t dim, int maxDim);
TMessage OffUnknownHeader(std::string_view token, int maxDim);
TMessage OffCountsCutShort(int dim, int counts);
TMessage OffCountNegative(int elementDim, int64_t count);
TMessage OffCountTooLarge(int elementDim, int64_t count);
TMessage OffSegmentVertices(int64_t vertices);
TMessage OffItemsCutShort(int64_t read, int64_t count, int elementDim);
TMessage OffVertexLineShort(int read, int dim);
// An element of dimension dim listing `size` elements of dimension belowDim.
TMessage OffItemSize(int dim, int64_t size, int belowDim);
TMessage OffItemTooSmall(int dim, int64_t size, int belowDim, int64_t minimum);
TMessage OffItemLineShort(int dim, int64_t size, int belowDim, int64_t read);
// An index into the `count` elements of dimension belowDim.
TMessage OffIndexOutOfRange(int belowDim, int64_t index, int64_t count);
TMessage OffFacePassesTwice(int64_t vertex);
TMessage OffMoreData(std::string_view token);
TMessage OffBodyDimension(int maxDim, int dim);
TMessage OffEdgeNotTwoVertices(std::size_t edge);
TMessage OffEdgeRepeated(std::size_t edge, std::size_t other);
TMessage OffFaceNotCycle(std::size_t face);
TMessage OffEdgeBoundsNoFace(std::size_t edge);
TMessage OffSeveralTops(int dim, std::size_t count);
TMessage OffNoTop(int dim);
TMessage OffTopNotBoundedByAll(int dim);
// The word for elements of dimension dim, in the form that a number n asks
// for (one vertex, two vertices).
TMessage ElementNoun(int dim, int64_t n);

// -- Files of points ----------------------------------------------------------
TMessage PointsMixedCount(std::size_t coordinates, std::size_t first);
TMessage PointsTooLarge(std::string_view token);
TMessage PointsNotFinite(std::string_view token);
TMessage PointsNotANumber(std::string_view token);
TMessage PointsTooMany(int maxDim);
TMessage PointsNone(const std::string& file);

}  // namespace Msg
