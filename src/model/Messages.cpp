#include "model/Messages.h"

#include <charconv>
#include <climits>

namespace {

constexpr const char* IdNames[] = {
#define TESSARIM_MESSAGE_NAME(name) #name,
    TESSARIM_MESSAGE_IDS(TESSARIM_MESSAGE_NAME)
#undef TESSARIM_MESSAGE_NAME
};
static_assert(std::size(IdNames) == MessageIdCount);

TMessageArg Nested(TMessage message) { return std::make_shared<const TMessage>(std::move(message)); }

TMessageArg Whole(int64_t value) { return value; }

TMessageArg Whole(std::size_t value) {
  return static_cast<int64_t>(value > static_cast<std::size_t>(INT64_MAX) ? INT64_MAX : value);
}

TMessageArg Whole(int value) { return static_cast<int64_t>(value); }

// The first 40 bytes of a token of a file, marked when cut.
std::string Shown(std::string_view token) {
  constexpr std::size_t MaxShown = 40;
  std::string shown(token.substr(0, MaxShown));
  if (token.size() > MaxShown) shown.append("...");
  return shown;
}

void AppendDebug(std::string& out, const TMessage& message);

void AppendDebug(std::string& out, const TMessageArg& arg) {
  if (const auto* number = std::get_if<int64_t>(&arg)) {
    out += std::to_string(*number);
  } else if (const auto* text = std::get_if<std::string>(&arg)) {
    out += '\'' + *text + '\'';
  } else if (const auto* count = std::get_if<TCount>(&arg)) {
    char digits[32];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, count->Value).ptr);
  } else if (const auto* error = std::get_if<TSystemError>(&arg)) {
    out += "errno " + std::to_string(error->Number);
  } else if (const auto* nested = std::get_if<std::shared_ptr<const TMessage>>(&arg)) {
    AppendDebug(out, **nested);
  }
}

void AppendDebug(std::string& out, const TMessage& message) {
  out += MessageIdName(message.Id);
  if (message.Args.empty()) return;
  out += '(';
  for (std::size_t i = 0; i < message.Args.size(); ++i) {
    if (i > 0) out += ", ";
    AppendDebug(out, message.Args[i]);
  }
  out += ')';
}

bool ArgsEqual(const TMessageArg& a, const TMessageArg& b) {
  const auto* x = std::get_if<std::shared_ptr<const TMessage>>(&a);
  const auto* y = std::get_if<std::shared_ptr<const TMessage>>(&b);
  if (x && y) return **x == **y;
  return a == b;
}

}  // namespace

const char* MessageIdName(TMessageId id) {
  const auto index = static_cast<std::size_t>(id);
  return index < std::size(IdNames) ? IdNames[index] : "?";
}

bool TMessage::operator==(const TMessage& other) const {
  if (Id != other.Id || Args.size() != other.Args.size()) return false;
  for (std::size_t i = 0; i < Args.size(); ++i)
    if (!ArgsEqual(Args[i], other.Args[i])) return false;
  return true;
}

std::string DebugText(const TMessage& message) {
  std::string out;
  AppendDebug(out, message);
  return out;
}

namespace Msg {

TMessage CannotRaiseAboveMaxDim(int maxDim) { return {TMessageId::CannotRaiseAboveMaxDim, {Whole(maxDim)}}; }

TMessage RevolveAxisOutside(int axis, int lastAxis) {
  return {TMessageId::RevolveAxisOutside, {Whole(axis), Whole(lastAxis)}};
}

TMessage RevolveTooManySteps(double maxSteps) { return {TMessageId::RevolveTooManySteps, {TCount{maxSteps}}}; }

TMessage SectionOfBodyDimension(int dim, int maxDim) {
  return {TMessageId::SectionOfBodyDimension, {Whole(dim), Whole(maxDim)}};
}

TMessage SectionDimensionNegative(int dim) { return {TMessageId::SectionDimensionNegative, {Whole(dim)}}; }

TMessage GeneratedDimensionOutside(TMessageId noun, int n, int maxDim) {
  return {TMessageId::GeneratedDimensionOutside, {Nested(noun), Whole(n), Whole(maxDim)}};
}

TMessage PolytopeDimensionOutside(TMessageId noun, int n, int maxDim) {
  return {TMessageId::PolytopeDimensionOutside, {Nested(noun), Whole(n), Whole(maxDim)}};
}

TMessage PolytopeSizeNotPositive(TMessageId noun) { return {TMessageId::PolytopeSizeNotPositive, {Nested(noun)}}; }

TMessage TooManyElements(TMessage subject, double total, double limit) {
  return {TMessageId::TooManyElements, {Nested(std::move(subject)), TCount{total}, TCount{limit}}};
}

TMessage SubjectGenerated(TMessageId noun, int n) { return {TMessageId::SubjectGenerated, {Nested(noun), Whole(n)}}; }

TMessage SubjectGeneratedWithDetail(TMessageId noun, int n, int detail) {
  return {TMessageId::SubjectGeneratedWithDetail, {Nested(noun), Whole(n), Whole(detail)}};
}

TMessage HullCoordinateCount(int maxDim, std::size_t coordinates) {
  return {TMessageId::HullCoordinateCount, {Whole(maxDim), Whole(coordinates)}};
}

TMessage HullTooManyPoints(double maxPoints) { return {TMessageId::HullTooManyPoints, {TCount{maxPoints}}}; }

TMessage HullMixedCoordinates(std::size_t point, std::size_t coordinates, std::size_t first) {
  return {TMessageId::HullMixedCoordinates, {Whole(point), Whole(coordinates), Whole(first)}};
}

TMessage HullNotFinite(std::size_t coordinate, std::size_t point) {
  return {TMessageId::HullNotFinite, {Whole(coordinate), Whole(point)}};
}

TMessage HullTooFewPoints(int dim, int needed, std::size_t points) {
  return {TMessageId::HullTooFewPoints, {Whole(dim), Whole(needed), TCount{static_cast<double>(points)}}};
}

namespace {

TMessageArg QhullCodeArg(const std::string& code) {
  if (code.empty()) return std::string();
  return Nested({TMessageId::QhullCode, {code}});
}

}  // namespace

TMessage HullNoMemory(const std::string& code) { return {TMessageId::HullNoMemory, {QhullCodeArg(code)}}; }

TMessage HullImprecise(const std::string& code) { return {TMessageId::HullImprecise, {QhullCodeArg(code)}}; }

TMessage HullQhullFailed(const std::string& code) { return {TMessageId::HullQhullFailed, {QhullCodeArg(code)}}; }

TMessage HullFlat(int rank, int dim) { return {TMessageId::HullFlat, {Whole(rank), Whole(dim)}}; }

TMessage HullTooManyElements(std::size_t points, double total, double limit) {
  return {TMessageId::HullTooManyElements, {TCount{static_cast<double>(points)}, TCount{total}, TCount{limit}}};
}

TMessage HullFacetsInconsistent(TMessage why) {
  return {TMessageId::HullFacetsInconsistent, {Nested(std::move(why))}};
}

TMessage LatticeFaceWithPoints(int dim, std::size_t points) {
  return {TMessageId::LatticeFaceWithPoints, {Whole(dim), Whole(points)}};
}

TMessage LatticeFaceWithSides(int dim, std::size_t sides) {
  return {TMessageId::LatticeFaceWithSides, {Whole(dim), Whole(sides)}};
}

TMessage LatticeRidgeInFacets(int ridgeDim, std::size_t facets, int faceDim) {
  return {TMessageId::LatticeRidgeInFacets, {Whole(ridgeDim), Whole(facets), Whole(faceDim)}};
}

TMessage FileLine(const std::string& file, std::size_t line, TMessage reason) {
  return {TMessageId::FileLine, {file, Whole(line), Nested(std::move(reason))}};
}

TMessage CannotOpen(const std::string& file, int error) { return {TMessageId::CannotOpen, {file, TSystemError{error}}}; }

TMessage CannotRead(const std::string& file, int error) { return {TMessageId::CannotRead, {file, TSystemError{error}}}; }

TMessage CannotSave(TMessage target, TMessage reason) {
  return {TMessageId::CannotSave, {Nested(std::move(target)), Nested(std::move(reason))}};
}

TMessage CannotSave(const std::string& file, int error) {
  return {TMessageId::CannotSave, {Nested(TargetFile(file)), TSystemError{error}}};
}

TMessage CannotSaveAsOff(TMessage target, TMessage reason) {
  return {TMessageId::CannotSaveAsOff, {Nested(std::move(target)), Nested(std::move(reason))}};
}

TMessage TargetFile(const std::string& file) { return {TMessageId::TargetFile, {file}}; }

TMessage InvalidNumber(std::string_view token, TMessage expected) {
  return {TMessageId::InvalidNumber, {Shown(token), Nested(std::move(expected))}};
}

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

TMessage OffItemSize(int dim, int64_t size, int belowDim) {
  return {TMessageId::OffItemSize,
          {Nested(ElementNoun(dim, 1)), Whole(size), Nested(ElementNoun(belowDim, size))}};
}

TMessage OffItemTooSmall(int dim, int64_t size, int belowDim, int64_t minimum) {
  return {TMessageId::OffItemTooSmall,
          {Nested(ElementNoun(dim, 1)), Whole(size), Nested(ElementNoun(belowDim, size)), Whole(minimum)}};
}

TMessage OffItemLineShort(int dim, int64_t size, int belowDim, int64_t read) {
  return {TMessageId::OffItemLineShort,
          {Nested(ElementNoun(dim, 1)), Whole(size), Nested(ElementNoun(belowDim, 2)), Whole(read)}};
}

TMessage OffIndexOutOfRange(int belowDim, int64_t index, int64_t count) {
  if (count == 0)
    return {TMessageId::OffIndexWithoutElements,
            {Nested(ElementNoun(belowDim, 1)), Whole(index), Nested(ElementNoun(belowDim, 2))}};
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

TMessage OffNoTop(int dim) { return {TMessageId::OffNoTop, {Whole(dim), Whole(dim - 1)}}; }

TMessage OffTopNotBoundedByAll(int dim) { return {TMessageId::OffTopNotBoundedByAll, {Whole(dim), Whole(dim - 1)}}; }

TMessage ElementNoun(int dim, int64_t n) {
  switch (dim) {
    case 0: return {TMessageId::NounVertex, {Whole(n)}};
    case 1: return {TMessageId::NounEdge, {Whole(n)}};
    case 2: return {TMessageId::NounFace, {Whole(n)}};
    default: return {TMessageId::NounElementOfDimension, {Whole(dim), Whole(n)}};
  }
}

TMessage PointsMixedCount(std::size_t coordinates, std::size_t first) {
  return {TMessageId::PointsMixedCount, {Whole(coordinates), Whole(first)}};
}

TMessage PointsTooLarge(std::string_view token) { return {TMessageId::PointsTooLarge, {Shown(token)}}; }

TMessage PointsNotFinite(std::string_view token) { return {TMessageId::PointsNotFinite, {Shown(token)}}; }

TMessage PointsNotANumber(std::string_view token) { return {TMessageId::PointsNotANumber, {Shown(token)}}; }

TMessage PointsTooMany(int maxDim) { return {TMessageId::PointsTooMany, {Whole(maxDim)}}; }

TMessage PointsNone(const std::string& file) { return {TMessageId::PointsNone, {file}}; }

TMessage SectionDimensionRange(int highest) { return {TMessageId::SectionDimensionRange, {Whole(highest)}}; }

TMessage SectionLimit(int most) { return {TMessageId::SectionLimit, {Whole(most)}}; }

TMessage NotAnInteger(const std::string& text) { return {TMessageId::NotAnInteger, {text}}; }

TMessage NotAFloat(const std::string& text) { return {TMessageId::NotAFloat, {text}}; }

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
  if (step > 1) return {TMessageId::CliOutOfRangeInSteps, {option, Whole(low), Whole(high), Whole(step), Whole(value)}};
  return {TMessageId::CliOutOfRange, {option, Whole(low), Whole(high), Whole(value)}};
}

TMessage CliSectionsRange(int highest) { return {TMessageId::CliSectionsRange, {Whole(highest)}}; }

TMessage CliZoomRange(double zoom) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, zoom);
  return {TMessageId::CliZoomRange, {std::string(text, written.ptr)}};
}

TMessage CliRenderSectionRange(int highest, int dim) {
  return {TMessageId::CliRenderSectionRange, {Whole(highest), Whole(dim)}};
}

TMessage CliPlaneOutside(int axis1, int axis2, int dim) {
  return {TMessageId::CliPlaneOutside, {Whole(axis1), Whole(axis2), Whole(dim), Whole(dim - 1)}};
}

TMessage CliCannotReadStdin(int error) { return {TMessageId::CliCannotReadStdin, {TSystemError{error}}}; }

TMessage CliCannotWriteStdout(int error) { return {TMessageId::CliCannotWriteStdout, {TSystemError{error}}}; }

TMessage PictureSizeOutside(uint32_t width, uint32_t height, uint32_t maxSide) {
  return {TMessageId::PictureSizeOutside,
          {Whole(static_cast<int64_t>(width)), Whole(static_cast<int64_t>(height)), Whole(static_cast<int64_t>(maxSide))}};
}

TMessage RecordingFrames(int most, int frames) { return {TMessageId::RecordingFrames, {Whole(most), Whole(frames)}}; }

TMessage TurnPlaneOutside(int axis1, int axis2, int dim) {
  return {TMessageId::TurnPlaneOutside, {Whole(axis1), Whole(axis2), Whole(dim), Whole(dim - 1)}};
}

TMessage GifFailed(const std::string& reason) { return {TMessageId::GifFailed, {reason}}; }

}  // namespace Msg
