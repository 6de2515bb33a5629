#include "construct/CoxeterDiagram.h"

#include "construct/DiagramMessages.h"
#include "model/Errors.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the text from its first character to its end, keeping the position
// in bytes; places in messages count characters.
class TDiagramReader {
public:
  explicit TDiagramReader(std::string_view text) : Text(text) {
    Diagram.Order = {};
    for (auto& row : Diagram.Order) row.fill(2);
    for (int i = 0; i < MaxDim; ++i) Diagram.Order[i][i] = 1;
  }

  TCoxeterDiagram Read() {
    SkipBlanks();
    std::size_t end = Text.size();
    while (end > Pos && IsBlank(Text[end - 1])) --end;
    if (Pos == end) throw TRefusedError(TMessageId::DiagramEmpty);
    Diagram.Text = std::string(Text.substr(Pos, end - Pos));
    while (!AtEnd()) ReadPart();
    return Diagram;
  }

private:
  bool AtEnd() const { return Pos >= Text.size(); }

  void SkipBlanks() {
    while (!AtEnd() && IsBlank(Text[Pos])) ++Pos;
  }

  // The number of the character at byte `at`, from 1 (UTF-8: continuation
  // bytes do not start a character).
  int PlaceOf(std::size_t at) const {
    int place = 1;
    for (std::size_t i = 0; i < at && i < Text.size(); ++i)
      if ((static_cast<unsigned char>(Text[i]) & 0xC0) != 0x80) ++place;
    return place;
  }

  // The whole character starting at byte `at`.
  std::string CharacterAt(std::size_t at) const {
    std::size_t end = at + 1;
    while (end < Text.size() && (static_cast<unsigned char>(Text[end]) & 0xC0) == 0x80) ++end;
    return std::string(Text.substr(at, end - at));
  }

  [[noreturn]] void EndsEarly() const { throw TRefusedError(Msg::DiagramEndsEarly(PlaceOf(Text.size()))); }

  // A part: a node, then branches and references up to a blank that is not
  // followed by a reference, or the end.
  void ReadPart() {
    const int first = Diagram.Nodes;
    int current = ReadNode();
    for (;;) {
      if (AtEnd()) return;
      const char c = Text[Pos];
      if (IsBlank(c)) {
        SkipBlanks();
        if (AtEnd() || Text[Pos] != '*') return;
        continue;
      }
      if (c == '*') {
        current = ReadReference(first);
        if (AtEnd()) EndsEarly();
        if (!IsDigit(Text[Pos])) throw TRefusedError(Msg::DiagramOrderExpected(PlaceOf(Pos), CharacterAt(Pos)));
        current = ReadBranch(current, first);
      } else if (IsDigit(c)) {
        current = ReadBranch(current, first);
      } else {
        throw TRefusedError(Msg::DiagramBranchExpected(PlaceOf(Pos), CharacterAt(Pos)));
      }
    }
  }

  // A new node x or o at the position.
  int ReadNode() {
    if (AtEnd()) EndsEarly();
    const char c = Text[Pos];
    if (c == 's') throw TRefusedError(Msg::DiagramSnubNode(PlaceOf(Pos)));
    if (c != 'x' && c != 'o') throw TRefusedError(Msg::DiagramNodeExpected(PlaceOf(Pos), CharacterAt(Pos)));
    if (Diagram.Nodes == MaxDim) throw TRefusedError(Msg::DiagramTooManyNodes(PlaceOf(Pos), MaxDim));
    const int node = Diagram.Nodes++;
    Diagram.Ringed[node] = c == 'x';
    Diagram.Place[node] = PlaceOf(Pos);
    ++Pos;
    return node;
  }

  // A reference *a .. *j at the position to a node of the part that starts
  // at node `first`.
  int ReadReference(int first) {
    const std::size_t star = Pos++;
    if (AtEnd()) EndsEarly();
    const char letter = Text[Pos];
    if (letter < 'a' || letter > 'j') throw TRefusedError(Msg::DiagramReferenceLetter(PlaceOf(Pos), CharacterAt(Pos)));
    const int node = first + (letter - 'a');
    if (node >= Diagram.Nodes)
      throw TRefusedError(Msg::DiagramReferenceOutside(PlaceOf(star), std::string{'*', letter}, Diagram.Nodes - first));
    ++Pos;
    return node;
  }

  // A branch order at the position and the node it leads to (a new one, or
  // one referred to); returns that node.
  int ReadBranch(int from, int first) {
    const std::size_t start = Pos;
    int64_t order = 0;
    while (!AtEnd() && IsDigit(Text[Pos])) {
      order = order * 10 + (Text[Pos] - '0');
      if (order > MaxBranchOrder) order = MaxBranchOrder;
      ++Pos;
    }
    if (!AtEnd() && Text[Pos] == '/') throw TRefusedError(Msg::DiagramFractionalOrder(PlaceOf(Pos)));
    if (order < 2) throw TRefusedError(Msg::DiagramOrderBelowTwo(PlaceOf(start), order));
    if (AtEnd()) EndsEarly();
    const int to = Text[Pos] == '*' ? ReadReference(first) : ReadNode();
    if (to == from) throw TRefusedError(Msg::DiagramSelfBranch(PlaceOf(start)));
    if (Given[from][to]) throw TRefusedError(Msg::DiagramBranchTwice(PlaceOf(start)));
    Given[from][to] = Given[to][from] = true;
    Diagram.Order[from][to] = Diagram.Order[to][from] = order;
    return to;
  }

  std::string_view Text;
  std::size_t Pos = 0;
  TCoxeterDiagram Diagram;
  std::array<std::array<bool, MaxDim>, MaxDim> Given{};
};

}  // namespace

TNodeSet TCoxeterDiagram::Rings() const {
  TNodeSet rings = 0;
  for (int i = 0; i < Nodes; ++i)
    if (Ringed[i]) rings |= static_cast<TNodeSet>(1u << i);
  return rings;
}

TCoxeterDiagram ParseDiagram(std::string_view text) { return TDiagramReader(text).Read(); }
