#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What a user reads about a failure is a message: an identifier and its
// arguments (a file name, a line, a count, a smaller message). The core holds
// no sentence of any language: it builds messages with the factories below
// and throws them (model/Errors.h). The shells turn a message into a sentence
// of the user's language (text/MessageText.h), where every identifier has its
// Turkish text and its English translation. The shells' own failures (a
// refused section, a bad number typed into a prompt, a wrong command line)
// are messages of the same catalogue, so that every catch site shows one kind
// of thing.

// Every identifier, in catalogue order. A new identifier needs its Turkish
// text in text/MessageCatalogue.cpp and its English one in
// translations/tessarim_en.ts.
#define TESSARIM_MESSAGE_IDS(X)                                                                    \
  /* The consistency check, the side-cell builder (TEnsureError). */                               \
  X(CheckBodyDimension)                                                                            \
  X(CheckElementNil)                                                                               \
  X(CheckElementDimension)                                                                         \
  X(CheckWrongList)                                                                                \
  X(CheckVectorNotVertex)                                                                          \
  X(CheckVectorCount)                                                                              \
  X(CheckVectorAndList)                                                                            \
  X(CheckVertexWithoutVector)                                                                      \
  X(CheckNeitherVectorNorList)                                                                     \
  X(CheckLine)                                                                                     \
  X(CheckBoundDimension)                                                                           \
  X(UnboundHyperedge)                                                                              \
  /* Refusals of the constructions. */                                                             \
  X(CannotRaiseAboveMaxDim)                                                                        \
  X(NoCentroid)                                                                                    \
  X(PyramidWithoutVertices)                                                                        \
  X(RevolveAxisOutside)                                                                            \
  X(RevolveNotFinite)                                                                              \
  X(RevolveTooManySteps)                                                                           \
  X(SectionOfBodyDimension)                                                                        \
  X(NoBodyToCut)                                                                                   \
  X(SectionDimensionNegative)                                                                      \
  X(GeneratedDimensionOutside)                                                                     \
  X(PolytopeDimensionOutside)                                                                      \
  X(PolytopeSizeNotPositive)                                                                       \
  X(TooManyElements)                                                                               \
  X(SubjectPrism)                                                                                  \
  X(SubjectPyramid)                                                                                \
  X(SubjectRevolution)                                                                             \
  X(SubjectGenerated)                                                                              \
  X(SubjectGeneratedWithDetail)                                                                    \
  /* The kinds of body, as words in a sentence and as the new-body dialog lists them. */           \
  X(NounCube)                                                                                      \
  X(NounSphere)                                                                                    \
  X(NounCylinder)                                                                                  \
  X(NounCone)                                                                                      \
  X(NounSimplex)                                                                                   \
  X(NounPoint)                                                                                     \
  X(NounToroid)                                                                                    \
  X(NounCrossPolytope)                                                                             \
  X(Noun24Cell)                                                                                    \
  X(Noun120Cell)                                                                                   \
  X(Noun600Cell)                                                                                   \
  X(CaptionCube)                                                                                   \
  X(CaptionSphere)                                                                                 \
  X(CaptionCylinder)                                                                               \
  X(CaptionCone)                                                                                   \
  X(CaptionSimplex)                                                                                \
  X(CaptionPoint)                                                                                  \
  X(CaptionToroid)                                                                                 \
  X(CaptionOrthoplex)                                                                              \
  X(Caption24Cell)                                                                                 \
  X(Caption120Cell)                                                                                \
  X(Caption600Cell)                                                                                \
  /* Convex hulls. */                                                                              \
  X(HullNoPoints)                                                                                  \
  X(HullCoordinateCount)                                                                           \
  X(HullTooManyPoints)                                                                             \
  X(HullMixedCoordinates)                                                                          \
  X(HullNotFinite)                                                                                 \
  X(HullTooFewPoints)                                                                              \
  X(HullNoMemory)                                                                                  \
  X(HullImprecise)                                                                                 \
  X(HullQhullFailed)                                                                               \
  X(QhullCode)                                                                                     \
  X(HullFlat)                                                                                      \
  X(HullTooManyElements)                                                                           \
  X(HullFacetsInconsistent)                                                                        \
  X(LatticeFaceWithPoints)                                                                         \
  X(LatticeVertexOfSeveralPoints)                                                                  \
  X(LatticeFaceWithSides)                                                                          \
  X(LatticeTooFewFacets)                                                                           \
  X(LatticeRidgeInFacets)                                                                          \
  X(LatticeEuler)                                                                                  \
  /* Products, joins, free sums and duals (construct/CombineMessages.h). */                        \
  X(SubjectProduct)                                                                                \
  X(SubjectJoin)                                                                                   \
  X(SubjectFreeSum)                                                                                \
  X(SubjectDual)                                                                                   \
  X(CombinedDimensionAbove)                                                                        \
  X(JoinHeightNotFinite)                                                                           \
  X(OperandBoundOutside)                                                                           \
  X(FreeSumFirstBody)                                                                              \
  X(FreeSumSecondBody)                                                                             \
  X(ConvexTopCount)                                                                                \
  X(ConvexTopBounds)                                                                               \
  X(ConvexRepeatedBound)                                                                           \
  X(ConvexRidgeFacets)                                                                             \
  X(ConvexTooFewCofaces)                                                                           \
  X(ConvexFacetDegenerate)                                                                         \
  X(ConvexFacetNotFlat)                                                                            \
  X(ConvexCentroidOnFacet)                                                                         \
  X(ConvexRidgeReflex)                                                                             \
  X(ConvexOriginOutside)                                                                           \
  X(ConvexWinding)                                                                                 \
  X(DualLinkNotCycle)                                                                              \
  X(CliBothStandardInput)                                                                          \
  /* Files: where, and what the system said. */                                                    \
  X(FileLine)                                                                                      \
  X(CannotOpen)                                                                                    \
  X(CannotRead)                                                                                    \
  X(CannotSave)                                                                                    \
  X(CannotSaveAsOff)                                                                               \
  X(TargetFile)                                                                                    \
  X(TargetBody)                                                                                    \
  /* Reading and writing body files. */                                                            \
  X(InvalidNumber)                                                                                 \
  X(ExpectedInteger)                                                                               \
  X(ExpectedReal)                                                                                  \
  X(ExpectedCoordinate)                                                                            \
  X(ExpectedCount)                                                                                 \
  X(ExpectedSpaceDimension)                                                                        \
  X(ExpectedItemSize)                                                                              \
  X(ExpectedIndex)                                                                                 \
  X(BodyLineEnd)                                                                                   \
  X(BodyCountTooLarge)                                                                             \
  X(DimensionOutside)                                                                              \
  X(BodyEndInElement)                                                                              \
  X(BodyDimensionOutside)                                                                          \
  X(ElementMissing)                                                                                \
  X(ElementRefersOutside)                                                                          \
  X(ElementMissingBound)                                                                           \
  X(VertexWithoutCoordinates)                                                                      \
  X(VertexNotFinite)                                                                               \
  /* Reading and writing OFF files. */                                                             \
  X(OffNoHeader)                                                                                   \
  X(OffSkeletonWithoutDimension)                                                                   \
  X(SpaceDimensionOutside)                                                                         \
  X(OffUnknownHeader)                                                                              \
  X(OffCountsCutShort)                                                                             \
  X(OffCountNegative)                                                                              \
  X(OffCountTooLarge)                                                                              \
  X(OffSegmentVertices)                                                                            \
  X(OffItemsCutShort)                                                                              \
  X(OffVertexLineShort)                                                                            \
  X(OffItemSize)                                                                                   \
  X(OffItemTooSmall)                                                                               \
  X(OffItemLineShort)                                                                              \
  X(OffIndexOutOfRange)                                                                            \
  X(OffIndexWithoutElements)                                                                       \
  X(OffFacePassesTwice)                                                                            \
  X(OffMoreData)                                                                                   \
  X(OffBodyDimension)                                                                              \
  X(OffEdgeNotTwoVertices)                                                                         \
  X(OffEdgeRepeated)                                                                               \
  X(OffFaceNotCycle)                                                                               \
  X(OffEdgeBoundsNoFace)                                                                           \
  X(OffSeveralTops)                                                                                \
  X(OffNoTop)                                                                                      \
  X(OffTopNotBoundedByAll)                                                                         \
  /* The elements of a body by dimension, as words in a sentence. */                               \
  X(NounVertex)                                                                                    \
  X(NounEdge)                                                                                      \
  X(NounFace)                                                                                      \
  X(NounElementOfDimension)                                                                        \
  /* Files of points. */                                                                           \
  X(PointsMixedCount)                                                                              \
  X(PointsMissingBeforeComma)                                                                      \
  X(PointsTooLarge)                                                                                \
  X(PointsNotFinite)                                                                               \
  X(PointsNotANumber)                                                                              \
  X(PointsTooMany)                                                                                 \
  X(PointsMissingAfterComma)                                                                       \
  X(PointsNone)                                                                                    \
  /* The desktop program's refusals and conversions. */                                            \
  X(SectionSourceClosed)                                                                           \
  X(SweepNoExtent)                                                                                 \
  X(SectionOfPoint)                                                                                \
  X(SectionDimensionRange)                                                                         \
  X(SectionLimit)                                                                                  \
  X(NotAnInteger)                                                                                  \
  X(NotAFloat)                                                                                     \
  /* tessarim-cli: wrong command lines, standard input and output, pictures. */                    \
  X(CliNotANumber)                                                                                 \
  X(CliTooManyCoordinates)                                                                         \
  X(CliNotAPlane)                                                                                  \
  X(CliNotASize)                                                                                   \
  X(CliNotAFormat)                                                                                 \
  X(CliFixedDimensions)                                                                            \
  X(CliUnknownKind)                                                                                \
  X(CliOutOfRange)                                                                                 \
  X(CliOutOfRangeInSteps)                                                                          \
  X(CliTooFewTicks)                                                                                \
  X(CliSectionsRange)                                                                              \
  X(CliZoomRange)                                                                                  \
  X(CliRenderSectionRange)                                                                         \
  X(CliPlaneOutside)                                                                               \
  X(CliCannotReadStdin)                                                                            \
  X(CliCannotWriteStdout)                                                                          \
  X(CliEmptyPicture)                                                                               \
  X(CliPictureTooLarge)                                                                            \
  X(CliCannotEncodePng)                                                                            \
  X(CliTransparentNotSvg)                                                                          \
  X(CliRecordMotion)                                                                               \
  /* Pictures and recordings. */                                                                   \
  X(Cancelled)                                                                                     \
  X(PictureSizeOutside)                                                                            \
  X(PictureName)                                                                                   \
  X(RecordingName)                                                                                 \
  X(RecordingFrames)                                                                               \
  X(NothingRecorded)                                                                               \
  X(TurnPlaneOutside)                                                                              \
  X(TurnNotFinite)                                                                                 \
  X(GifFailed)                                                                                     \
  /* Uniform polytopes from Coxeter–Dynkin diagrams (construct/DiagramMessages.h). */              \
  X(DiagramEmpty)                                                                                  \
  X(DiagramNodeExpected)                                                                           \
  X(DiagramBranchExpected)                                                                         \
  X(DiagramOrderExpected)                                                                          \
  X(DiagramEndsEarly)                                                                              \
  X(DiagramSnubNode)                                                                               \
  X(DiagramFractionalOrder)                                                                        \
  X(DiagramOrderBelowTwo)                                                                          \
  X(DiagramReferenceLetter)                                                                        \
  X(DiagramReferenceOutside)                                                                       \
  X(DiagramBranchTwice)                                                                            \
  X(DiagramSelfBranch)                                                                             \
  X(DiagramTooManyNodes)                                                                           \
  X(DiagramInfiniteGroup)                                                                          \
  X(DiagramUnringedPart)                                                                           \
  X(SubjectWythoff)                                                                                \
  X(NounWythoff)                                                                                   \
  X(CaptionWythoff)                                                                                \
  X(CliDiagramOnlyForWythoff)                                                                      \
  X(CliWythoffNeedsDiagram)                                                                        \
  X(CliDiagramDimensions)

enum class TMessageId : uint16_t {
#define TESSARIM_MESSAGE_ENUM(name) name,
  TESSARIM_MESSAGE_IDS(TESSARIM_MESSAGE_ENUM)
#undef TESSARIM_MESSAGE_ENUM
};

inline constexpr int MessageIdCount = 0
#define TESSARIM_MESSAGE_COUNT(name) +1
    TESSARIM_MESSAGE_IDS(TESSARIM_MESSAGE_COUNT)
#undef TESSARIM_MESSAGE_COUNT
    ;

// The identifier's name in the source ("CheckLine"), for logs and tests.
const char* MessageIdName(TMessageId id);

class TMessage;

// A number of elements or points: shown with digit grouping, and from 10^15
// on as an approximation (the estimates of bodies far too large to build).
struct TCount {
  double Value = 0;
  bool operator==(const TCount&) const = default;
};

// An error number of the operating system (errno), shown as the system's
// reason in the user's language.
struct TSystemError {
  int Number = 0;
  bool operator==(const TSystemError&) const = default;
};

// One argument: a whole number (a line, a dimension, an index), a text shown
// as it is (a file name, a token of a file), a count, a system error, or a
// smaller message that the sentence is built around.
using TMessageArg = std::variant<int64_t, std::string, TCount, TSystemError, std::shared_ptr<const TMessage>>;

class TMessage {
public:
  TMessage(TMessageId id) : Id(id) {}  // NOLINT: a message without arguments is its identifier.
  TMessage(TMessageId id, std::vector<TMessageArg> args) : Id(id), Args(std::move(args)) {}

  TMessageId Id;
  std::vector<TMessageArg> Args;

  // The same identifier and equal arguments (nested messages by value).
  bool operator==(const TMessage& other) const;
};

// The message as "Name(arg, ...)", nested messages in place, texts quoted:
// CannotOpen('x.body', errno 2). Not for users: what() of the errors, logs
// and test output.
std::string DebugText(const TMessage& message);

// The factories, one per identifier that takes arguments; the arguments are
// those that the sentence names, in the order of its placeholders. Elements
// are numbered from 1 as in body files, OFF indices from 0 as in OFF files.
namespace Msg {

// -- Constructions -----------------------------------------------------------
// A body of maxDim dimensions cannot be raised by prism, pyramid, revolution
// or another coordinate.
TMessage CannotRaiseAboveMaxDim(int maxDim);
// The axis of a revolution is not one of b0 .. b(lastAxis).
TMessage RevolveAxisOutside(int axis, int lastAxis);
TMessage RevolveTooManySteps(double maxSteps);
// A body of dimension dim outside 1 .. maxDim has no section.
TMessage SectionOfBodyDimension(int dim, int maxDim);
TMessage SectionDimensionNegative(int dim);
// A generated body of kind noun (NounCube ...) cannot have n dimensions.
TMessage GeneratedDimensionOutside(TMessageId noun, int n, int maxDim);
TMessage PolytopeDimensionOutside(TMessageId noun, int n, int maxDim);
TMessage PolytopeSizeNotPositive(TMessageId noun);
// The subject (SubjectPrism, SubjectGenerated ...) would have total elements,
// more than the limit that fits in the memory budget.
TMessage TooManyElements(TMessage subject, double total, double limit);
TMessage SubjectGenerated(TMessageId noun, int n);
TMessage SubjectGeneratedWithDetail(TMessageId noun, int n, int detail);

// -- Hulls ---------------------------------------------------------------------
TMessage HullCoordinateCount(int maxDim, std::size_t coordinates);
TMessage HullTooManyPoints(double maxPoints);
// Point `point` (from 1) has `coordinates`, the first one `first`.
TMessage HullMixedCoordinates(std::size_t point, std::size_t coordinates, std::size_t first);
TMessage HullNotFinite(std::size_t coordinate, std::size_t point);
TMessage HullTooFewPoints(int dim, int needed, std::size_t points);
// Qhull's refusals; code is Qhull's message code ("QH6154"), or empty.
TMessage HullNoMemory(const std::string& code);
TMessage HullImprecise(const std::string& code);
TMessage HullQhullFailed(const std::string& code);
TMessage HullFlat(int rank, int dim);
TMessage HullTooManyElements(std::size_t points, double total, double limit);
TMessage HullFacetsInconsistent(TMessage why);
TMessage LatticeFaceWithPoints(int dim, std::size_t points);
TMessage LatticeFaceWithSides(int dim, std::size_t sides);
TMessage LatticeRidgeInFacets(int ridgeDim, std::size_t facets, int faceDim);

// -- Files -------------------------------------------------------------------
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

// -- OFF files -----------------------------------------------------------------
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

// -- Files of points -------------------------------------------------------------
TMessage PointsMixedCount(std::size_t coordinates, std::size_t first);
TMessage PointsTooLarge(std::string_view token);
TMessage PointsNotFinite(std::string_view token);
TMessage PointsNotANumber(std::string_view token);
TMessage PointsTooMany(int maxDim);
TMessage PointsNone(const std::string& file);

// -- The desktop program ---------------------------------------------------------
TMessage SectionDimensionRange(int highest);
TMessage SectionLimit(int most);
TMessage NotAnInteger(const std::string& text);
TMessage NotAFloat(const std::string& text);

// -- tessarim-cli ----------------------------------------------------------------
TMessage CliNotANumber(const std::string& option, const std::string& text);
TMessage CliTooManyCoordinates(const std::string& option, int maxDim);
TMessage CliNotAPlane(const std::string& option, const std::string& text);
TMessage CliNotASize(const std::string& option, const std::string& text, int maxSide);
TMessage CliNotAFormat(const std::string& option, const std::string& text);
// A kind (its noun) of one number of dimensions asked for another.
TMessage CliFixedDimensions(TMessageId noun, int fixed, int given);
TMessage CliUnknownKind(const std::string& name, const std::string& known);
TMessage CliOutOfRange(const std::string& option, int low, int high, int step, int value);
TMessage CliSectionsRange(int highest);
TMessage CliZoomRange(double zoom);
TMessage CliRenderSectionRange(int highest, int dim);
TMessage CliPlaneOutside(int axis1, int axis2, int dim);
TMessage CliCannotReadStdin(int error);
TMessage CliCannotWriteStdout(int error);

// -- Pictures and recordings --------------------------------------------------------
TMessage PictureSizeOutside(uint32_t width, uint32_t height, uint32_t maxSide);
TMessage RecordingFrames(int most, int frames);
// A turn needs two different axes of the body's dim axes.
TMessage TurnPlaneOutside(int axis1, int axis2, int dim);
// giflib's reason, in its words.
TMessage GifFailed(const std::string& reason);

}  // namespace Msg
