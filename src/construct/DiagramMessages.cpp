/*
 * Builds each diagram message by pairing its TMessageId with its arguments: the place first,
 * converted to int64_t, then any found text, reference or count. No function checks its arguments;
 * each one only packs them.
 */
#include "construct/DiagramMessages.h"

namespace Msg {

namespace {

// Each place goes in as int64_t, the same type that the counts below are converted to.
TMessageArg Place(int place) { return static_cast<int64_t>(place); }

}  // namespace

TMessage DiagramNodeExpected(int place, const std::string& found) {
  return {TMessageId::DiagramNodeExpected, {Place(place), found}};
}

TMessage DiagramBranchExpected(int place, const std::string& found) {
  return {TMessageId::DiagramBranchExpected, {Place(place), found}};
}

TMessage DiagramOrderExpected(int place, const std::string& found) {
  return {TMessageId::DiagramOrderExpected, {Place(place), found}};
}

TMessage DiagramEndsEarly(int place) { return {TMessageId::DiagramEndsEarly, {Place(place)}}; }

TMessage DiagramSnubNode(int place) { return {TMessageId::DiagramSnubNode, {Place(place)}}; }

TMessage DiagramFractionalOrder(int place) { return {TMessageId::DiagramFractionalOrder, {Place(place)}}; }

TMessage DiagramOrderBelowTwo(int place, int64_t order) {
  return {TMessageId::DiagramOrderBelowTwo, {Place(place), order}};
}

TMessage DiagramReferenceLetter(int place, const std::string& found) {
  return {TMessageId::DiagramReferenceLetter, {Place(place), found}};
}

// The arguments are, in order, the place of the *, the reference text and the number of nodes the
// part had when the reference was read.
TMessage DiagramReferenceOutside(int place, const std::string& reference, int nodes) {
  return {TMessageId::DiagramReferenceOutside, {Place(place), reference, static_cast<int64_t>(nodes)}};
}

TMessage DiagramBranchTwice(int place) { return {TMessageId::DiagramBranchTwice, {Place(place)}}; }

TMessage DiagramSelfBranch(int place) { return {TMessageId::DiagramSelfBranch, {Place(place)}}; }

TMessage DiagramTooManyNodes(int place, int maxNodes) {
  return {TMessageId::DiagramTooManyNodes, {Place(place), static_cast<int64_t>(maxNodes)}};
}

TMessage DiagramInfiniteGroup(int place) { return {TMessageId::DiagramInfiniteGroup, {Place(place)}}; }

TMessage DiagramUnringedPart(int place) { return {TMessageId::DiagramUnringedPart, {Place(place)}}; }

// Carries only the diagram text and no place, because it names the polytope rather than a position
// in the text.
TMessage SubjectWythoff(const std::string& diagram) { return {TMessageId::SubjectWythoff, {diagram}}; }

}  // namespace Msg
