/*
 * Builds the structured messages that the model and file-reading code reports. Each function pairs
 * a TMessageId with an argument list, so no text is formed here. Integers are wrapped in Whole,
 * raw input tokens in Shown, OS error codes in TSystemError, and inner messages in Nested.
 * ElementNoun is the shared helper that names an element of a given dimension together with a
 * count. Most callers pass that count as 1 or 2, and the item-size messages pass the real size.
 */
#include "model/ModelMessages.h"

using namespace MessageArgs;

namespace Msg {

TMessage CannotRaiseAboveMaxDim(int maxDim) { return {TMessageId::CannotRaiseAboveMaxDim, {Whole(maxDim)}}; }

// The reason is taken by value and moved into the nested slot, so callers can hand over a
// temporary without a copy.
TMessage FileLine(const std::string& file, std::size_t line, TMessage reason) {
  return {TMessageId::FileLine, {file, Whole(line), Nested(std::move(reason))}};
}

// The integer error code is wrapped as TSystemError, separate from the file name argument.
TMessage CannotOpen(const std::string& file, int error) { return {TMessageId::CannotOpen, {file, TSystemError{error}}}; }

TMessage CannotRead(const std::string& file, int error) { return {TMessageId::CannotRead, {file, TSystemError{error}}}; }

TMessage CannotSave(TMessage target, TMessage reason) {
  return {TMessageId::CannotSave, {Nested(std::move(target)), Nested(std::move(reason))}};
}

// Shares the CannotSave id with the overload above, but its reason slot holds a system error
// rather than a nested message, and its target is built through TargetFile.
TMessage CannotSave(const std::string& file, int error) {
  return {TMessageId::CannotSave, {Nested(TargetFile(file)), TSystemError{error}}};
}

TMessage CannotSaveAsOff(TMessage target, TMessage reason) {
  return {TMessageId::CannotSaveAsOff, {Nested(std::move(target)), Nested(std::move(reason))}};
}

TMessage TargetFile(const std::string& file) { return {TMessageId::TargetFile, {file}}; }

TMessage CannotSaveAsModel(TMessage target, const std::string& format, TMessage reason) {
  return {TMessageId::CannotSaveAsModel, {Nested(std::move(target)), format, Nested(std::move(reason))}};
}

TMessage ModelWriteOnly(const std::string& file) { return {TMessageId::ModelWriteOnly, {file}}; }

TMessage ModelNoSurface() { return {TMessageId::ModelNoSurface, {}}; }

TMessage InvalidNumber(std::string_view token, TMessage expected) {
  return {TMessageId::InvalidNumber, {Shown(token), Nested(std::move(expected))}};
}

// The lower noun gets count 2 and the containing one count 1; for example, dim 2 and belowDim 1
// give the edge noun with 2, then the face noun with 1.
TMessage ExpectedItemSize(int dim, int belowDim) {
  return {TMessageId::ExpectedItemSize, {Nested(ElementNoun(belowDim, 2)), Nested(ElementNoun(dim, 1))}};
}

TMessage ExpectedIndex(int belowDim) { return {TMessageId::ExpectedIndex, {Nested(ElementNoun(belowDim, 1))}}; }

TMessage BodyCountTooLarge(int64_t count, int dim) {
  return {TMessageId::BodyCountTooLarge, {Whole(count), Whole(dim)}};
}

TMessage DimensionOutside(const std::string& dim, int low, int high) {
  return {TMessageId::DimensionOutside, {dim, Whole(low), Whole(high)}};
}

TMessage BodyEndInElement(int64_t element, int dim) {
  return {TMessageId::BodyEndInElement, {Whole(element), Whole(dim)}};
}

TMessage BodyDimensionOutside(int dim, int maxDim) {
  return {TMessageId::BodyDimensionOutside, {Whole(dim), Whole(maxDim)}};
}

TMessage ElementMissing(std::size_t element, int dim) {
  return {TMessageId::ElementMissing, {Whole(element), Whole(dim)}};
}

TMessage ElementRefersOutside(std::size_t element, int dim) {
  return {TMessageId::ElementRefersOutside, {Whole(element), Whole(dim)}};
}

TMessage ElementMissingBound(std::size_t element, int dim) {
  return {TMessageId::ElementMissingBound, {Whole(element), Whole(dim)}};
}

TMessage VertexWithoutCoordinates(std::size_t vertex) {
  return {TMessageId::VertexWithoutCoordinates, {Whole(vertex)}};
}

TMessage VertexNotFinite(std::size_t vertex) { return {TMessageId::VertexNotFinite, {Whole(vertex)}}; }

TMessage SpaceDimensionOutside(int64_t dim, int maxDim) {
  return {TMessageId::SpaceDimensionOutside, {Whole(dim), Whole(maxDim)}};
}

TMessage OffUnknownHeader(std::string_view token, int maxDim) {
  return {TMessageId::OffUnknownHeader, {Shown(token), Whole(maxDim)}};
}

TMessage OffCountsCutShort(int dim, int counts) { return {TMessageId::OffCountsCutShort, {Whole(dim), Whole(counts)}}; }

TMessage OffCountNegative(int elementDim, int64_t count) {
  return {TMessageId::OffCountNegative, {Nested(ElementNoun(elementDim, 1)), Whole(count)}};
}

TMessage OffCountTooLarge(int elementDim, int64_t count) {
  return {TMessageId::OffCountTooLarge, {Nested(ElementNoun(elementDim, 1)), Whole(count)}};
}

TMessage OffSegmentVertices(int64_t vertices) { return {TMessageId::OffSegmentVertices, {Whole(vertices)}}; }

TMessage OffItemsCutShort(int64_t read, int64_t count, int elementDim) {
  return {TMessageId::OffItemsCutShort, {Whole(read), Whole(count), Nested(ElementNoun(elementDim, 2))}};
}

TMessage OffVertexLineShort(int read, int dim) { return {TMessageId::OffVertexLineShort, {Whole(read), Whole(dim)}}; }

// The lower noun is given the actual size as its count, so a size of 1 yields the same count as
// the singular nouns elsewhere.
TMessage OffItemSize(int dim, int64_t size, int belowDim) {
  return {TMessageId::OffItemSize,
          {Nested(ElementNoun(dim, 1)), Whole(size), Nested(ElementNoun(belowDim, size))}};
}

TMessage OffItemTooSmall(int dim, int64_t size, int belowDim, int64_t minimum) {
  return {TMessageId::OffItemTooSmall,
          {Nested(ElementNoun(dim, 1)), Whole(size), Nested(ElementNoun(belowDim, size)), Whole(minimum)}};
}

// Unlike OffItemSize, the lower noun here uses a fixed count of 2, while the amount actually read
// goes in its own slot.
TMessage OffItemLineShort(int dim, int64_t size, int belowDim, int64_t read) {
  return {TMessageId::OffItemLineShort,
          {Nested(ElementNoun(dim, 1)), Whole(size), Nested(ElementNoun(belowDim, 2)), Whole(read)}};
}

// With no elements there is no valid index range, so a separate id is used that omits the upper
// bound.
TMessage OffIndexOutOfRange(int belowDim, int64_t index, int64_t count) {
  if (count == 0)
    return {TMessageId::OffIndexWithoutElements,
            {Nested(ElementNoun(belowDim, 1)), Whole(index), Nested(ElementNoun(belowDim, 2))}};
  // The last argument is the highest valid index: a count of 5 reports 4.
  return {TMessageId::OffIndexOutOfRange,
          {Nested(ElementNoun(belowDim, 1)), Whole(index), Nested(ElementNoun(belowDim, 2)), Whole(count - 1)}};
}

TMessage OffFacePassesTwice(int64_t vertex) { return {TMessageId::OffFacePassesTwice, {Whole(vertex)}}; }

TMessage OffMoreData(std::string_view token) { return {TMessageId::OffMoreData, {Shown(token)}}; }

TMessage OffBodyDimension(int maxDim, int dim) { return {TMessageId::OffBodyDimension, {Whole(maxDim), Whole(dim)}}; }

TMessage OffEdgeNotTwoVertices(std::size_t edge) { return {TMessageId::OffEdgeNotTwoVertices, {Whole(edge)}}; }

TMessage OffEdgeRepeated(std::size_t edge, std::size_t other) {
  return {TMessageId::OffEdgeRepeated, {Whole(edge), Whole(other)}};
}

TMessage OffFaceNotCycle(std::size_t face) { return {TMessageId::OffFaceNotCycle, {Whole(face)}}; }

TMessage OffEdgeBoundsNoFace(std::size_t edge) { return {TMessageId::OffEdgeBoundsNoFace, {Whole(edge)}}; }

TMessage OffSeveralTops(int dim, std::size_t count) { return {TMessageId::OffSeveralTops, {Whole(dim), Whole(count)}}; }

// Both the dimension and the one below it are passed; dim 3 gives 3 and 2, which lets the message
// name the top element and its bounding elements.
TMessage OffNoTop(int dim) { return {TMessageId::OffNoTop, {Whole(dim), Whole(dim - 1)}}; }

TMessage OffTopNotBoundedByAll(int dim) { return {TMessageId::OffTopNotBoundedByAll, {Whole(dim), Whole(dim - 1)}}; }

// Dimensions 0, 1 and 2 have their own noun ids, and each carries only the count.
TMessage ElementNoun(int dim, int64_t n) {
  switch (dim) {
    case 0: return {TMessageId::NounVertex, {Whole(n)}};
    case 1: return {TMessageId::NounEdge, {Whole(n)}};
    case 2: return {TMessageId::NounFace, {Whole(n)}};
    // Any other dimension, including a negative one, falls here and carries the dimension itself
    // as well as the count.
    default: return {TMessageId::NounElementOfDimension, {Whole(dim), Whole(n)}};
  }
}

// The coordinate count of the offending point is passed first, and the count set by the first
// point second.
TMessage PointsMixedCount(std::size_t coordinates, std::size_t first) {
  return {TMessageId::PointsMixedCount, {Whole(coordinates), Whole(first)}};
}

// Shown is used for raw tokens taken from the input, here and in the two messages that follow.
TMessage PointsTooLarge(std::string_view token) { return {TMessageId::PointsTooLarge, {Shown(token)}}; }

TMessage PointsNotFinite(std::string_view token) { return {TMessageId::PointsNotFinite, {Shown(token)}}; }

TMessage PointsNotANumber(std::string_view token) { return {TMessageId::PointsNotANumber, {Shown(token)}}; }

TMessage PointsTooMany(int maxDim) { return {TMessageId::PointsTooMany, {Whole(maxDim)}}; }

// The file name is passed as a plain string, as in TargetFile and ModelWriteOnly, rather than
// through Nested.
TMessage PointsNone(const std::string& file) { return {TMessageId::PointsNone, {file}}; }

}  // namespace Msg
