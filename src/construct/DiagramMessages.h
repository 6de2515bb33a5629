#pragma once

#include <cstdint>
#include <string>

#include "model/Messages.h"

// The messages of the diagram reader and the builder of uniform polytopes
// (construct/CoxeterDiagram.h, construct/Wythoff.h). A place is the 1-based
// number of a character of the diagram's text as the user gave it (leading
// blanks included, a character of several UTF-8 bytes counting once).
namespace Msg {

// A node (x or o) was due at place; found is the character there.
TMessage DiagramNodeExpected(int place, const std::string& found);
// After a node: a branch order, a blank or * was due.
TMessage DiagramBranchExpected(int place, const std::string& found);
// After a reference (*b): a branch order was due.
TMessage DiagramOrderExpected(int place, const std::string& found);
// The text ends at place, one past its last character, in the middle of a branch.
TMessage DiagramEndsEarly(int place);
TMessage DiagramSnubNode(int place);
// The / of a fractional order stands at place.
TMessage DiagramFractionalOrder(int place);
TMessage DiagramOrderBelowTwo(int place, int64_t order);
// The character after the * at place is found, not a letter a .. j.
TMessage DiagramReferenceLetter(int place, const std::string& found);
// The reference (such as "*e") at place names a node beyond the nodes that
// its part of the diagram has so far.
TMessage DiagramReferenceOutside(int place, const std::string& reference, int nodes);
TMessage DiagramBranchTwice(int place);
TMessage DiagramSelfBranch(int place);
// The node at place is one more than maxNodes.
TMessage DiagramTooManyNodes(int place, int maxNodes);
// The connected part whose first node stands at place.
TMessage DiagramInfiniteGroup(int place);
TMessage DiagramUnringedPart(int place);
// The uniform polytope of the diagram, as the subject of TooManyElements.
TMessage SubjectWythoff(const std::string& diagram);

}  // namespace Msg
