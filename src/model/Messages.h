/*
 * Defines the message catalogue and the message type that every error carries. One list names
 * every identifier. It is expanded into the enumeration and the count here, and into the name
 * table in the matching source, so all three stay in step when an identifier is added or moved. A
 * message is an identifier with a vector of arguments, and an argument may hold another message,
 * so a sentence can be built around a smaller one. Equality and debug text are defined out of line
 * because they recurse through those nested messages.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What a user reads about a failure is a message: an identifier and its
// arguments (a file name, a line, a count, a smaller message). The core holds
// no sentence of any language: it builds messages with factories (namespace
// Msg) that live beside their callers, one file of them per layer (model/
// ModelMessages.h, construct/ConstructMessages.h, cli/CliMessages.h; a
// factory of one file's own messages in that file), and throws them
// (model/Errors.h). The shells turn a message into a sentence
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
  X(CannotSaveAsModel)                                                                             \
  X(ModelWriteOnly)                                                                                \
  X(ModelNoSurface)                                                                                \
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
  X(CliNotAProjection)                                                                             \
  X(CliNotAFacesMode)                                                                              \
  X(CliTubeRadius)                                                                                 \
  X(CliTubesNeedModel)                                                                             \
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
  X(CliDiagramDimensions)                                                                          \
  /* The Python module: its arguments (python/PyMessages.h). */                                    \
  X(PyFacesDimension)                                                                              \
  X(PyFacesUnindexed)                                                                              \
  X(PyArrayShape)                                                                                  \
  X(PyArrayType)                                                                                   \
  X(PyNotFinite)                                                                                   \
  X(PyFixedDimensions)                                                                             \
  X(PyDiagramOnlyForWythoff)                                                                       \
  X(PyWythoffNeedsDiagram)                                                                         \
  X(PyDiagramDimensions)                                                                           \
  X(PyZoomRange)                                                                                   \
  X(PySectionRange)

// Values follow the list from 0, so an identifier's value is its position in the catalogue and its
// index into the name table. Inserting an identifier shifts the value of every one after it.
// uint16_t leaves room for 65536 identifiers.
enum class TMessageId : uint16_t {
// Each X(name) becomes the enumerator name followed by a comma; the comma after the last one is
// allowed in an enumeration.
#define TESSARIM_MESSAGE_ENUM(name) name,
  // The list is expanded with the helper just defined; the #undef that follows frees the helper's
  // name for the other expansions.
  TESSARIM_MESSAGE_IDS(TESSARIM_MESSAGE_ENUM)
#undef TESSARIM_MESSAGE_ENUM
};

// Each X(name) expands to +1, so a list of three identifiers gives 0 +1 +1 +1, that is 3. Being
// constexpr, the count can serve static_assert checks, as the name table's does.
inline constexpr int MessageIdCount = 0
#define TESSARIM_MESSAGE_COUNT(name) +1
    TESSARIM_MESSAGE_IDS(TESSARIM_MESSAGE_COUNT)
#undef TESSARIM_MESSAGE_COUNT
    ;

// The identifier's name in the source ("CheckLine"), for logs and tests.
const char* MessageIdName(TMessageId id);

// Declared ahead so that TMessageArg can hold a shared pointer to a message before the class is
// complete; the class in turn holds a vector of such arguments.
class TMessage;

// A number of elements or points: shown with digit grouping, and from 10^15
// on as an approximation (the estimates of bodies far too large to build).
struct TCount {
  // Being a double, a count is not limited to the range of a 64-bit integer; its debug text is the
  // shortest form that reads back exactly.
  double Value = 0;
  // Defaulted equality compares Value with ==, so two NaN counts are unequal and 0.0 equals -0.0.
  bool operator==(const TCount&) const = default;
};

// An error number of the operating system (errno), shown as the system's
// reason in the user's language.
struct TSystemError {
  // The debug text shows this as "errno" followed by the number.
  int Number = 0;
  // Defaulted equality lets the variant's own == compare arguments that hold system errors.
  bool operator==(const TSystemError&) const = default;
};

// One argument: a whole number (a line, a dimension, an index), a text shown
// as it is (a file name, a token of a file), a count, a system error, or a
// smaller message that the sentence is built around.
using TMessageArg = std::variant<int64_t, std::string, TCount, TSystemError, std::shared_ptr<const TMessage>>;

// A value type: copying a message copies its argument vector, while nested messages stay shared
// through pointers to const, so no holder can change another's nested message.
class TMessage {
public:
  // Left implicit, so an identifier alone converts to a message wherever one is expected, as when
  // Ensure throws TEnsureError with just a TMessageId.
  TMessage(TMessageId id) : Id(id) {}  // NOLINT: a message without arguments is its identifier.
  // Takes the arguments by value and moves them in, so a caller passing a temporary vector pays no
  // copy.
  TMessage(TMessageId id, std::vector<TMessageArg> args) : Id(id), Args(std::move(args)) {}

  // Public and not const; equality and debug text read only these two fields.
  TMessageId Id;
  // Order matters: equality compares arguments position by position, and the debug text lists them
  // in this order.
  std::vector<TMessageArg> Args;

  // The same identifier and equal arguments (nested messages by value).
  bool operator==(const TMessage& other) const;
};

// The message as "Name(arg, ...)", nested messages in place, texts quoted:
// CannotOpen('x.body', errno 2). Not for users: what() of the errors, logs
// and test output.
std::string DebugText(const TMessage& message);

// The arguments as the factories of every layer make them.
namespace MessageArgs {

// A smaller message that the sentence is built around.
TMessageArg Nested(TMessage message);
// A whole number; a size beyond INT64_MAX is shown as INT64_MAX.
TMessageArg Whole(int64_t value);
// Example: SIZE_MAX, which a plain cast would turn into -1, comes out as INT64_MAX.
TMessageArg Whole(std::size_t value);
// Without this overload a plain int argument would be ambiguous, since it converts equally well to
// int64_t and to size_t. Each of the three overloads stores the int64_t alternative of the
// variant.
TMessageArg Whole(int value);
// A token of a file as a message shows it: its first 40 bytes, marked when cut.
std::string Shown(std::string_view token);

}  // namespace MessageArgs
