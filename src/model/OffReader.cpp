// Reading OFF files (model/OffFile.h): a tokenizer that knows the format's
// lines and comments, then the file's parts in their order, each a step of
// its own, into a body of the reader's own that replaces the caller's only
// once everything has been read.
#include "model/OffFile.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/AtomicFile.h"
#include "model/Body.h"
#include "model/Errors.h"
#include "model/ModelMessages.h"
#include "model/RealFormat.h"

namespace {

// Splits OFF text into tokens. A line ends in LF, CR LF or a lone CR; "#"
// starts a comment that runs to the end of the line; every other byte of code
// 32 or less separates tokens.
class TOffReader {
public:
  TOffReader(std::string_view text, const std::string& name) : Text(text), Name(name) {}

  std::size_t Position() const { return Pos; }
  std::size_t Remaining() const { return Text.size() - Pos; }

  // The next token on the current line; empty when the line ends first.
  std::string_view TokenOnLine() {
    while (Pos < Text.size() && IsSpace(Text[Pos])) ++Pos;
    if (Pos < Text.size() && Text[Pos] == '#')
      while (Pos < Text.size() && !IsLineEnd(Text[Pos])) ++Pos;
    TokenStart = Pos;
    while (Pos < Text.size() && static_cast<unsigned char>(Text[Pos]) > 32 && Text[Pos] != '#') ++Pos;
    return Text.substr(TokenStart, Pos - TokenStart);
  }

  // Passes over the rest of the current line and its line end.
  void NextLine() {
    while (Pos < Text.size() && !IsLineEnd(Text[Pos])) ++Pos;
    if (Pos < Text.size() && Text[Pos++] == '\r' && Pos < Text.size() && Text[Pos] == '\n') ++Pos;
  }

  // Moves to the first token of the next line that has one; false at the end
  // of the text.
  bool StartItem() {
    for (;;) {
      if (!TokenOnLine().empty()) {
        Pos = TokenStart;
        return true;
      }
      if (Pos >= Text.size()) return false;
      NextLine();
    }
  }

  // The next token wherever it lies; empty at the end of the text.
  std::string_view Token() { return StartItem() ? TokenOnLine() : std::string_view(); }

  int32_t Integer(std::string_view token, const TMessage& expected) {
    int32_t value = 0;
    if (!ParseInteger(token, value)) Fail(TokenStart, Msg::InvalidNumber(token, expected));
    return value;
  }

  double Real(std::string_view token) {
    double value = 0.0;
    if (!ParseReal(token, value)) Fail(TokenStart, Msg::InvalidNumber(token, TMessageId::ExpectedCoordinate));
    return value;
  }

  [[noreturn]] void Fail(std::size_t at, TMessage what) const {
    throw TFileError(Msg::FileLine(Name, LineAt(at), std::move(what)));
  }

  std::size_t TokenStart = 0;

private:
  static bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }
  static bool IsSpace(char c) { return static_cast<unsigned char>(c) <= 32 && !IsLineEnd(c); }

  // Counted only when an error is reported.
  std::size_t LineAt(std::size_t at) const {
    std::size_t line = 1;
    for (std::size_t i = 0; i < at && i < Text.size(); ++i)
      if (Text[i] == '\n' || (Text[i] == '\r' && !(i + 1 < Text.size() && Text[i + 1] == '\n'))) ++line;
    return line;
  }

  std::string_view Text;
  const std::string& Name;
  std::size_t Pos = 0;
};

// What the header announces.
struct THeader {
  int Dim = 0;
  bool Skeleton = false;  // nOFF: vertices, edges and faces only.
};

// Reads the dimension from "<d>OFF" or "nOFF N".
THeader ReadHeader(TOffReader& in) {
  const std::string_view token = in.Token();
  if (token.empty()) in.Fail(in.Position(), TMessageId::OffNoHeader);
  const std::size_t at = in.TokenStart;
  auto outside = [&](std::string_view dim) { in.Fail(at, Msg::DimensionOutside(std::string(dim), 1, MaxDim)); };
  THeader header;
  if (token == "OFF") {
    header.Dim = 3;
  } else if (token == "nOFF") {
    header.Skeleton = true;
    const std::string_view n = in.Token();
    if (n.empty()) in.Fail(in.Position(), TMessageId::OffSkeletonWithoutDimension);
    header.Dim = in.Integer(n, TMessageId::ExpectedSpaceDimension);
    if (header.Dim < 2 || header.Dim > MaxDim) in.Fail(in.TokenStart, Msg::SpaceDimensionOutside(header.Dim, MaxDim));
  } else {
    const std::string_view digits = token.substr(0, token.size() >= 3 ? token.size() - 3 : 0);
    const bool numbered = token.size() > 3 && token.substr(token.size() - 3) == "OFF" &&
                          digits.find_first_not_of("0123456789") == std::string_view::npos;
    if (!numbered) in.Fail(at, Msg::OffUnknownHeader(token, MaxDim));
    if (digits.size() > 2) outside(digits);
    header.Dim = std::stoi(std::string(digits));
    if (header.Dim < 1 || header.Dim > MaxDim) outside(digits);
  }
  return header;
}

// The dimension of the elements that a count counts, by its position:
// vertices, faces, edges, then 3- to (d-1)-elements.
int CountedDim(int i) { return i == 1 ? 2 : i == 2 ? 1 : i; }

// An element listed by indices into the elements below it, with the messages
// that a wrong number in its line needs (made once, not for every element).
struct TItemKind {
  TItemKind(int dim, int belowDim)
      : Dim(dim), BelowDim(belowDim), SizeWanted(Msg::ExpectedItemSize(dim, belowDim)),
        IndexWanted(Msg::ExpectedIndex(belowDim)) {}
  int Dim, BelowDim;
  TMessage SizeWanted, IndexWanted;
};

// The vertices of one face, reused from face to face.
struct TFaceScratch {
  std::vector<uint32_t> Vertices;
  std::vector<uint32_t> Seen;  // Per vertex: the serial of the last face that passed it.
};

uint64_t PairKey(uint32_t a, uint32_t b) {
  return a < b ? (uint64_t{a} << 32) | b : (uint64_t{b} << 32) | a;
}

// The counts after the header: vertices; faces; edges; then 3- to
// (d-1)-elements (for nOFF vertices, faces and edges), and where they start.
struct TCounts {
  std::vector<int64_t> Of;
  std::size_t At = 0;
};

TCounts ReadCounts(TOffReader& in, const THeader& header) {
  const int d = header.Dim;
  const int countCount = header.Skeleton ? 3 : d;
  TCounts counts;
  counts.Of.resize(static_cast<std::size_t>(countCount));
  for (int i = 0; i < countCount; ++i) {
    const std::string_view token = in.Token();
    if (token.empty())
      in.Fail(in.Position(), Msg::OffCountsCutShort(d, countCount));
    if (i == 0) counts.At = in.TokenStart;
    const int32_t count = in.Integer(token, TMessageId::ExpectedCount);
    if (count < 0) in.Fail(in.TokenStart, Msg::OffCountNegative(CountedDim(i), count));
    counts.Of[static_cast<std::size_t>(i)] = count;
  }
  in.NextLine();
  return counts;
}

// Refuses counts that the rest of the text cannot hold before anything is
// allocated for them: a vertex takes at least d one-byte numbers with a
// separator after each, a face "3 a b c" and a line end, any higher element
// one number and a line end.
void RefuseCountsBeyondText(TOffReader& in, const TCounts& counts, int d) {
  const uint64_t room = in.Remaining() + 1;  // The last line needs no line end.
  uint64_t needed = 0;
  for (std::size_t i = 0; i < counts.Of.size(); ++i) {
    if (i == 2) continue;  // Edges are not listed.
    const uint64_t each = i == 0 ? 2 * static_cast<uint64_t>(d) : i == 1 ? 8 : 2;
    needed += each * static_cast<uint64_t>(counts.Of[i]);
    if (needed > room) in.Fail(counts.At, Msg::OffCountTooLarge(CountedDim(static_cast<int>(i)), counts.Of[i]));
  }
  if (d == 1 && counts.Of[0] != 0 && counts.Of[0] != 2) in.Fail(counts.At, Msg::OffSegmentVertices(counts.Of[0]));
}

// The text ended after `read` of `count` items of dimension dim.
[[noreturn]] void ItemsCutShort(const TOffReader& in, int dim, int64_t read, int64_t count) {
  in.Fail(in.Position(), Msg::OffItemsCutShort(read, count, dim));
}

void ReadVertices(TOffReader& in, int d, int64_t count, TElementList& vertices) {
  vertices.Reserve(static_cast<std::size_t>(count));
  for (int64_t p = 0; p < count; ++p) {
    if (!in.StartItem()) ItemsCutShort(in, 0, p, count);
    TElement* v = NewVertex(d);
    vertices.Append(v);
    for (int i = 0; i < d; ++i) {
      const std::string_view token = in.TokenOnLine();
      if (token.empty())
        in.Fail(in.Position(), Msg::OffVertexLineShort(i, d));
      v->Coords->X[i] = in.Real(token);
    }
    in.NextLine();
  }
}

// Reads "k i0 ... i(k-1)" with every index below `below` and at least
// `minimum` of them; leaves them in `into`.
void ReadIndices(TOffReader& in, const TItemKind& kind, int64_t below, std::size_t minimum,
                 std::vector<uint32_t>& into) {
  into.clear();
  const std::size_t itemAt = in.Position();
  const int32_t k = in.Integer(in.TokenOnLine(), kind.SizeWanted);
  if (k < 0 || static_cast<std::size_t>(k) < minimum)
    in.Fail(itemAt, minimum > 0 ? Msg::OffItemTooSmall(kind.Dim, k, kind.BelowDim, static_cast<int64_t>(minimum))
                                : Msg::OffItemSize(kind.Dim, k, kind.BelowDim));
  for (int32_t j = 0; j < k; ++j) {
    const std::string_view token = in.TokenOnLine();
    if (token.empty()) in.Fail(in.Position(), Msg::OffItemLineShort(kind.Dim, k, kind.BelowDim, j));
    const int32_t index = in.Integer(token, kind.IndexWanted);
    if (index < 0 || index >= below) in.Fail(in.TokenStart, Msg::OffIndexOutOfRange(kind.BelowDim, index, below));
    into.push_back(static_cast<uint32_t>(index));
  }
  in.NextLine();
}

// The faces as vertex cycles, and their edges: each edge made when a face
// first passes it, from the vertex that face passes first.
void ReadFaces(TOffReader& in, int64_t count, const TElementList& vertices, TElementList& edges,
               TElementList& faces) {
  faces.Reserve(static_cast<std::size_t>(count));
  // Edges are found by the pair of vertices they join, whichever way round.
  std::unordered_map<uint64_t, TElement*> edgeOf;
  edgeOf.reserve(static_cast<std::size_t>(count) * 2);
  const TItemKind faceKind(2, 0);
  TFaceScratch scratch;
  scratch.Seen.assign(vertices.size(), 0);
  for (int64_t p = 0; p < count; ++p) {
    if (!in.StartItem()) ItemsCutShort(in, 2, p, count);
    const std::size_t faceAt = in.Position();
    ReadIndices(in, faceKind, static_cast<int64_t>(vertices.size()), 3, scratch.Vertices);
    // A vertex passed twice would give an edge from a vertex to itself, or a
    // face whose edges are no simple cycle: nothing a polytope has, and
    // nothing the writer could give back.
    const auto serial = static_cast<uint32_t>(p + 1);
    for (uint32_t v : scratch.Vertices) {
      if (scratch.Seen[v] == serial) in.Fail(faceAt, Msg::OffFacePassesTwice(v));
      scratch.Seen[v] = serial;
    }
    TElement* face = NewCell(2);
    faces.Append(face);
    const std::size_t k = scratch.Vertices.size();
    face->Bounds.reserve(k);
    for (std::size_t j = 0; j < k; ++j) {
      const uint32_t a = scratch.Vertices[j];
      const uint32_t b = scratch.Vertices[(j + 1) % k];
      auto [it, inserted] = edgeOf.try_emplace(PairKey(a, b), nullptr);
      if (inserted) {
        TElement* edge = NewCell(1);
        edge->Bounds = {vertices[a], vertices[b]};
        edges.Append(edge);
        it->second = edge;
      }
      face->Bounds.push_back(it->second);
    }
  }
}

// The r-elements for r = 3 .. (the counts' number) - 1, each by its indices
// into the (r-1)-elements.
void ReadHigherElements(TOffReader& in, const TCounts& counts, TObj& body) {
  std::vector<uint32_t> indices;
  for (int r = 3; r < static_cast<int>(counts.Of.size()); ++r) {
    const int64_t count = counts.Of[static_cast<std::size_t>(r)];
    const TElementList& below = body.Lists[r - 1];
    TElementList& list = body.Lists[r];
    list.Reserve(static_cast<std::size_t>(count));
    const TItemKind kind(r, r - 1);
    for (int64_t p = 0; p < count; ++p) {
      if (!in.StartItem()) ItemsCutShort(in, r, p, count);
      ReadIndices(in, kind, static_cast<int64_t>(below.size()), 0, indices);
      TElement* e = NewCell(r);
      list.Append(e);
      e->Bounds.reserve(indices.size());
      for (uint32_t j : indices) e->Bounds.push_back(below[j]);
    }
  }
}

// The whole body is implied: the segment of a 1OFF file, the one element of
// dimension d bounded by every (d-1)-element for d >= 3. The faces of a 2OFF
// file are its components, and an nOFF file is a skeleton.
void AddImpliedElements(const THeader& header, TObj& body) {
  const int d = header.Dim;
  TElementList& vertices = body.Lists[0];
  if (d == 1 && vertices.size() == 2) {
    TElement* edge = NewCell(1);
    edge->Bounds = {vertices[0], vertices[1]};
    body.Lists[1].Append(edge);
  } else if (d >= 3 && !header.Skeleton && !body.Lists[d - 1].empty()) {
    TElement* whole = NewCell(d);
    const TElementList& sides = body.Lists[d - 1];
    whole->Bounds.assign(sides.begin(), sides.end());
    body.Lists[d].Append(whole);
  }
}

}  // namespace

void LoadOffFromText(TObj& body, std::string_view text, const std::string& sourceName) {
  TOffReader in(text, sourceName);
  const THeader header = ReadHeader(in);
  const int d = header.Dim;
  const TCounts counts = ReadCounts(in, header);
  RefuseCountsBeyondText(in, counts, d);

  // Everything is read into a body of its own and moved over only at the end,
  // so a file that fails half way leaves the body as it was.
  TObj fresh;
  ReadVertices(in, d, counts.Of[0], fresh.Lists[0]);
  const int64_t faceCount = d >= 2 ? counts.Of[1] : 0;
  if (faceCount > 0) ReadFaces(in, faceCount, fresh.Lists[0], fresh.Lists[1], fresh.Lists[2]);
  ReadHigherElements(in, counts, fresh);
  if (in.StartItem())
    in.Fail(in.Position(), Msg::OffMoreData(in.TokenOnLine()));
  AddImpliedElements(header, fresh);

  for (int k = 0; k <= MaxDim; ++k) body.Lists[k] = std::move(fresh.Lists[k]);
  body.SetDim(d);
}

void LoadOffFile(TObj& body, const std::string& fileName) { LoadOffFromText(body, ReadWholeFile(fileName), fileName); }
