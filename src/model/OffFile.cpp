#include "model/OffFile.h"

#include <charconv>
#include <cmath>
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

// ---- Reading ----------------------------------------------------------------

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

}  // namespace

void LoadOffFromText(TObj& body, std::string_view text, const std::string& sourceName) {
  TOffReader in(text, sourceName);
  const THeader header = ReadHeader(in);
  const int d = header.Dim;

  // The counts: vertices; faces; edges; then 3- to (d-1)-elements.
  const int countCount = header.Skeleton ? 3 : d;
  std::vector<int64_t> counts(static_cast<std::size_t>(countCount));
  std::size_t countsAt = 0;
  for (int i = 0; i < countCount; ++i) {
    const std::string_view token = in.Token();
    if (token.empty())
      in.Fail(in.Position(), Msg::OffCountsCutShort(d, countCount));
    if (i == 0) countsAt = in.TokenStart;
    const int32_t count = in.Integer(token, TMessageId::ExpectedCount);
    if (count < 0) in.Fail(in.TokenStart, Msg::OffCountNegative(CountedDim(i), count));
    counts[static_cast<std::size_t>(i)] = count;
  }
  in.NextLine();

  // Refuse counts that the rest of the text cannot hold before anything is
  // allocated for them: a vertex takes at least d one-byte numbers with a
  // separator after each, a face "3 a b c" and a line end, any higher element
  // one number and a line end.
  {
    const uint64_t room = in.Remaining() + 1;  // The last line needs no line end.
    uint64_t needed = 0;
    for (int i = 0; i < countCount; ++i) {
      if (i == 2) continue;  // Edges are not listed.
      const uint64_t each = i == 0 ? 2 * static_cast<uint64_t>(d) : i == 1 ? 8 : 2;
      needed += each * static_cast<uint64_t>(counts[static_cast<std::size_t>(i)]);
      if (needed > room)
        in.Fail(countsAt, Msg::OffCountTooLarge(CountedDim(i), counts[static_cast<std::size_t>(i)]));
    }
  }
  if (d == 1 && counts[0] != 0 && counts[0] != 2)
    in.Fail(countsAt, Msg::OffSegmentVertices(counts[0]));

  // Everything is read into a body of its own and moved over only at the end,
  // so a file that fails half way leaves the body as it was.
  TObj fresh;
  auto missing = [&](int dim, int64_t read, int64_t count) {
    in.Fail(in.Position(), Msg::OffItemsCutShort(read, count, dim));
  };

  const int64_t vertexCount = counts[0];
  TElementList& vertices = fresh.Lists[0];
  vertices.Reserve(static_cast<std::size_t>(vertexCount));
  for (int64_t p = 0; p < vertexCount; ++p) {
    if (!in.StartItem()) missing(0, p, vertexCount);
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

  // Reads "k i0 ... i(k-1)" with every index below `below`; leaves them in `into`.
  auto readIndices = [&](const TItemKind& kind, int64_t below, std::size_t minimum, std::vector<uint32_t>& into) {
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
  };

  const int64_t faceCount = d >= 2 ? counts[1] : 0;
  if (faceCount > 0) {
    TElementList& edges = fresh.Lists[1];
    TElementList& faces = fresh.Lists[2];
    faces.Reserve(static_cast<std::size_t>(faceCount));
    // Edges are found by the pair of vertices they join, whichever way round.
    std::unordered_map<uint64_t, TElement*> edgeOf;
    edgeOf.reserve(static_cast<std::size_t>(faceCount) * 2);
    const TItemKind faceKind(2, 0);
    TFaceScratch scratch;
    scratch.Seen.assign(static_cast<std::size_t>(vertexCount), 0);
    for (int64_t p = 0; p < faceCount; ++p) {
      if (!in.StartItem()) missing(2, p, faceCount);
      const std::size_t faceAt = in.Position();
      readIndices(faceKind, vertexCount, 3, scratch.Vertices);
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

  std::vector<uint32_t> indices;
  for (int r = 3; r < countCount; ++r) {
    const int64_t count = counts[static_cast<std::size_t>(r)];
    const TElementList& below = fresh.Lists[r - 1];
    TElementList& list = fresh.Lists[r];
    list.Reserve(static_cast<std::size_t>(count));
    const TItemKind kind(r, r - 1);
    for (int64_t p = 0; p < count; ++p) {
      if (!in.StartItem()) missing(r, p, count);
      readIndices(kind, static_cast<int64_t>(below.size()), 0, indices);
      TElement* e = NewCell(r);
      list.Append(e);
      e->Bounds.reserve(indices.size());
      for (uint32_t j : indices) e->Bounds.push_back(below[j]);
    }
  }

  if (in.StartItem())
    in.Fail(in.Position(), Msg::OffMoreData(in.TokenOnLine()));

  // The whole body is implied: the segment of a 1OFF file, the one element of
  // dimension d bounded by every (d-1)-element for d >= 3. The faces of a 2OFF
  // file are its components, and an nOFF file is a skeleton.
  if (d == 1 && vertexCount == 2) {
    TElement* edge = NewCell(1);
    edge->Bounds = {vertices[0], vertices[1]};
    fresh.Lists[1].Append(edge);
  } else if (d >= 3 && !header.Skeleton && !fresh.Lists[d - 1].empty()) {
    TElement* whole = NewCell(d);
    const TElementList& sides = fresh.Lists[d - 1];
    whole->Bounds.assign(sides.begin(), sides.end());
    fresh.Lists[d].Append(whole);
  }

  for (int k = 0; k <= MaxDim; ++k) body.Lists[k] = std::move(fresh.Lists[k]);
  body.SetDim(d);
}

void LoadOffFile(TObj& body, const std::string& fileName) { LoadOffFromText(body, ReadWholeFile(fileName), fileName); }

namespace {

// ---- Writing ----------------------------------------------------------------

// What the writer has worked out before it writes anything.
struct TOffPlan {
  bool Surface = false;              // A 3-D surface, written as nOFF 3.
  std::vector<uint32_t> Cycles;      // The 0-based vertex numbers of every face, one face after another.
  std::vector<std::size_t> CycleEnds;
};

// Numbers the elements and checks everything that the OFF text cannot hold;
// errors name the target.
TOffPlan PlanOff(TObj& body, const TMessage& target) {
  const int d = body.GetDim();
  auto refuse = [&](TMessage why) -> void { throw TFileError(Msg::CannotSaveAsOff(target, std::move(why))); };
  if (d < 2 || d > MaxDim) refuse(Msg::OffBodyDimension(MaxDim, d));

  for (int k = 0; k <= d; ++k) {
    int32_t number = 0;
    for (TElement* e : body.Lists[k]) {
      if (!e) refuse(Msg::ElementMissing(static_cast<std::size_t>(number) + 1, k));
      e->Number = ++number;
    }
  }
  // Whether b is an element of list k (and so has the number it carries).
  auto inList = [&](const TElement* b, int k) {
    const TElementList& list = body.Lists[k];
    return b && b->Number >= 1 && static_cast<std::size_t>(b->Number) <= list.size() &&
           list[static_cast<std::size_t>(b->Number - 1)] == b;
  };
  auto checkBounds = [&](const TElement* e, int k) {
    for (const TElement* b : e->Bounds)
      if (!inList(b, k - 1)) {
        const auto number = static_cast<std::size_t>(e->Number);
        refuse(b ? Msg::ElementRefersOutside(number, k) : Msg::ElementMissingBound(number, k));
      }
  };

  const TElementList& vertices = body.Lists[0];
  for (const TElement* v : vertices) {
    if (!v->Coords) refuse(Msg::VertexWithoutCoordinates(static_cast<std::size_t>(v->Number)));
    for (int i = 0; i < d; ++i)
      if (!std::isfinite(v->Coords->X[i])) refuse(Msg::VertexNotFinite(static_cast<std::size_t>(v->Number)));
  }

  // Edges are written only as the sides of faces, so each must join two
  // distinct vertices, no two the same pair (they would read back as one),
  // and each must bound a face.
  const TElementList& edges = body.Lists[1];
  {
    std::unordered_map<uint64_t, int32_t> edgeOf;
    edgeOf.reserve(edges.size());
    for (const TElement* e : edges) {
      checkBounds(e, 1);
      if (e->Bounds.size() != 2 || e->Bounds[0] == e->Bounds[1])
        refuse(Msg::OffEdgeNotTwoVertices(static_cast<std::size_t>(e->Number)));
      const auto key = PairKey(static_cast<uint32_t>(e->Bounds[0]->Number), static_cast<uint32_t>(e->Bounds[1]->Number));
      const auto [it, inserted] = edgeOf.try_emplace(key, e->Number);
      if (!inserted)
        refuse(Msg::OffEdgeRepeated(static_cast<std::size_t>(e->Number), static_cast<std::size_t>(it->second)));
    }
  }

  // Each face's edges must form one simple cycle. Per vertex, the two edges
  // of the current face that meet there; stamped with the face's number so
  // that the arrays serve every face without clearing.
  TOffPlan plan;
  const TElementList& faces = body.Lists[2];
  std::vector<int32_t> vertexStamp(vertices.size(), 0), edgeStamp(edges.size(), 0);
  std::vector<const TElement*> firstEdge(vertices.size()), secondEdge(vertices.size());
  std::vector<bool> edgeUsed(edges.size(), false);
  for (const TElement* f : faces) {
    checkBounds(f, 2);
    const std::size_t k = f->Bounds.size();
    auto notACycle = [&] { refuse(Msg::OffFaceNotCycle(static_cast<std::size_t>(f->Number))); };
    if (k < 3) notACycle();
    for (const TElement* e : f->Bounds) {
      int32_t& stamp = edgeStamp[static_cast<std::size_t>(e->Number - 1)];
      if (stamp == f->Number) notACycle();
      stamp = f->Number;
      edgeUsed[static_cast<std::size_t>(e->Number - 1)] = true;
      for (const TElement* v : e->Bounds) {
        const auto i = static_cast<std::size_t>(v->Number - 1);
        if (vertexStamp[i] != f->Number) {
          vertexStamp[i] = f->Number;
          firstEdge[i] = e;
          secondEdge[i] = nullptr;
        } else if (!secondEdge[i]) {
          secondEdge[i] = e;
        } else {
          notACycle();
        }
      }
    }
    // Walk along the first edge, from the vertex it shares with the last one
    // when the edges are listed in cycle order (as the reader lists them, so
    // that a face reads and writes back the same), else from its first vertex.
    // A walk that closes before it has passed every edge found one of several
    // cycles.
    const TElement* edge = f->Bounds[0];
    const TElement* last = f->Bounds[k - 1];
    const TElement* start =
        edge->Bounds[0] == last->Bounds[0] || edge->Bounds[0] == last->Bounds[1] ? edge->Bounds[0] : edge->Bounds[1];
    if (start != last->Bounds[0] && start != last->Bounds[1]) start = edge->Bounds[0];
    const TElement* vertex = start;
    for (std::size_t step = 0; step < k; ++step) {
      const auto i = static_cast<std::size_t>(vertex->Number - 1);
      if (!secondEdge[i]) notACycle();  // The path ends here.
      plan.Cycles.push_back(static_cast<uint32_t>(vertex->Number - 1));
      vertex = edge->Bounds[0] == vertex ? edge->Bounds[1] : edge->Bounds[0];
      if (vertex == start) {
        if (step + 1 != k) notACycle();
        break;
      }
      const auto j = static_cast<std::size_t>(vertex->Number - 1);
      edge = firstEdge[j] == edge ? secondEdge[j] : firstEdge[j];
    }
    if (vertex != start) notACycle();
    plan.CycleEnds.push_back(plan.Cycles.size());
  }
  for (const TElement* e : edges)
    if (!edgeUsed[static_cast<std::size_t>(e->Number - 1)])
      refuse(Msg::OffEdgeBoundsNoFace(static_cast<std::size_t>(e->Number)));

  for (int r = 3; r <= d; ++r)
    for (const TElement* e : body.Lists[r]) checkBounds(e, r);

  // Above the faces, an OFF file of d >= 3 dimensions implies one element of
  // dimension d bounded by every (d-1)-element.
  if (d >= 3) {
    const TElementList& top = body.Lists[d];
    const TElementList& sides = body.Lists[d - 1];
    if (top.size() > 1) refuse(Msg::OffSeveralTops(d, top.size()));
    if (top.empty()) {
      if (d == 3 && !sides.empty()) {
        plan.Surface = true;
      } else if (!sides.empty()) {
        refuse(Msg::OffNoTop(d));
      }
    } else {
      const TElement* whole = top.front();
      std::vector<bool> seen(sides.size(), false);
      bool every = whole->Bounds.size() == sides.size() && !sides.empty();
      for (const TElement* b : whole->Bounds) {
        const auto i = static_cast<std::size_t>(b->Number - 1);
        every = every && !seen[i];
        seen[i] = true;
      }
      if (!every)
        refuse(Msg::OffTopNotBoundedByAll(d));
    }
  }
  return plan;
}

// The output: a buffer that is either gathered whole or written out to a file
// whenever it has grown large, so that a large body needs no copy of its text.
class TOffWriter {
public:
  TOffWriter() = default;
  explicit TOffWriter(TAtomicFile& file) : File(&file) {}

  void Text(std::string_view s) { Buffer.append(s); }
  void Char(char c) { Buffer.push_back(c); }
  void Integer(int64_t value) {
    char digits[24];
    Buffer.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  }
  void Real(double value) {
    char digits[32];
    Buffer.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  }
  void EndLine() {
    Buffer.push_back('\n');
    if (File && Buffer.size() >= ChunkSize) Flush();
  }
  void Flush() {
    File->Write(Buffer);
    Buffer.clear();
  }
  std::string Take() { return std::move(Buffer); }

private:
  static constexpr std::size_t ChunkSize = std::size_t{1} << 20;
  std::string Buffer;
  TAtomicFile* File = nullptr;
};

void WriteOff(const TObj& body, const TOffPlan& plan, TOffWriter& out) {
  const int d = body.GetDim();
  // The counts of the lists written: vertices, faces, edges, 3- to (d-1)-elements.
  int listed = d == 2 ? 2 : d;
  if (plan.Surface) {
    out.Text("nOFF\n3");
    listed = 3;
  } else if (d == 3) {
    out.Text("OFF");
  } else {
    out.Integer(d);
    out.Text("OFF");
  }
  out.EndLine();
  for (int i = 0; i < listed; ++i) {
    if (i > 0) out.Char(' ');
    const int k = i == 1 ? 2 : i == 2 ? 1 : i;
    out.Integer(static_cast<int64_t>(body.Lists[k].size()));
  }
  out.EndLine();

  out.EndLine();
  for (const TElement* v : body.Lists[0]) {
    for (int i = 0; i < d; ++i) {
      if (i > 0) out.Char(' ');
      out.Real(v->Coords->X[i]);
    }
    out.EndLine();
  }

  out.EndLine();
  std::size_t start = 0;
  for (std::size_t end : plan.CycleEnds) {
    out.Integer(static_cast<int64_t>(end - start));
    for (std::size_t j = start; j < end; ++j) {
      out.Char(' ');
      out.Integer(plan.Cycles[j]);
    }
    out.EndLine();
    start = end;
  }

  for (int r = 3; r < listed; ++r) {
    out.EndLine();
    for (const TElement* e : body.Lists[r]) {
      out.Integer(static_cast<int64_t>(e->Bounds.size()));
      for (const TElement* b : e->Bounds) {
        out.Char(' ');
        out.Integer(b->Number - 1);
      }
      out.EndLine();
    }
  }
}

}  // namespace

std::string SaveOffToText(TObj& body) {
  const TOffPlan plan = PlanOff(body, TMessageId::TargetBody);
  TOffWriter out;
  WriteOff(body, plan, out);
  return out.Take();
}

void SaveOffFile(TObj& body, const std::string& fileName) {
  // A body that cannot be written is refused before any file is touched.
  const TOffPlan plan = PlanOff(body, Msg::TargetFile(fileName));
  TAtomicFile file(fileName);
  TOffWriter out(file);
  WriteOff(body, plan, out);
  out.Flush();
  file.Commit();
}
