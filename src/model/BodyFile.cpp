#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "model/AtomicFile.h"
#include "model/Body.h"
#include "model/Errors.h"
#include "model/ModelMessages.h"
#include "model/RealFormat.h"
#include "model/TextWriter.h"
#include "model/WriteChecks.h"

// The body file is text: the dimension, then for each dimension from the
// highest down to 1 a count and one line per element listing the 1-based
// numbers of its boundary elements, then the vertex count and the coordinates.
// Lines end in CR LF. The reader follows the file's historical reading rules,
// which are looser than the layout the writer produces (see TReader).

namespace {

constexpr char CarriageReturn = '\r';
constexpr char LineFeed = '\n';
constexpr char EndOfFileMark = '\x1a';

// Splits the text of a body file into numbers:
// - a blank is any byte of code 32 or less (control characters included);
// - Ctrl-Z ends the file wherever it stands;
// - a number is the run of bytes above 32 after the blanks; the byte that ends
//   it is not consumed;
// - at the end of the file an integer or a real reads as 0 without an error;
// - finishing a line consumes up to and including the next CR and an LF right
//   after it. A bare LF ends no line.
class TReader {
public:
  TReader(std::string_view text, const std::string& name) : Name(name) {
    const void* mark = std::memchr(text.data(), EndOfFileMark, text.size());
    Text = mark ? text.substr(0, static_cast<std::size_t>(static_cast<const char*>(mark) - text.data())) : text;
  }

  std::size_t Position() const { return Pos; }
  std::size_t Remaining() const { return Text.size() - Pos; }

  void SkipBlanks() {
    while (Pos < Text.size() && static_cast<unsigned char>(Text[Pos]) <= 32) ++Pos;
  }
  bool AtEnd() const { return Pos >= Text.size(); }

  int32_t Integer() {
    const std::string_view token = Token();
    int32_t value = 0;
    if (!token.empty() && !ParseInteger(token, value)) Fail(TokenStart, Msg::InvalidNumber(token, TMessageId::ExpectedInteger));
    return value;
  }

  double Real() {
    const std::string_view token = Token();
    double value = 0.0;
    if (!token.empty() && !ParseReal(token, value)) Fail(TokenStart, Msg::InvalidNumber(token, TMessageId::ExpectedReal));
    return value;
  }

  // The next byte, consumed; -1 at the end of the file.
  int Char() { return Pos < Text.size() ? static_cast<unsigned char>(Text[Pos++]) : -1; }

  void FinishLine() {
    const void* cr = std::memchr(Text.data() + Pos, CarriageReturn, Text.size() - Pos);
    if (!cr) {
      // Without any CR the rest of the file would be skipped and every count
      // after it read as 0: a file whose lines end in LF alone would load as
      // an empty body. Refuse that instead of losing the body in silence.
      const void* lf = std::memchr(Text.data() + Pos, LineFeed, Text.size() - Pos);
      if (lf) {
        for (std::size_t i = static_cast<std::size_t>(static_cast<const char*>(lf) - Text.data()); i < Text.size(); ++i)
          if (static_cast<unsigned char>(Text[i]) > 32) Fail(Pos, TMessageId::BodyLineEnd);
      }
      Pos = Text.size();
      return;
    }
    Pos = static_cast<std::size_t>(static_cast<const char*>(cr) - Text.data()) + 1;
    if (Pos < Text.size() && Text[Pos] == LineFeed) ++Pos;
  }

  [[noreturn]] void Fail(std::size_t at, TMessage what) const {
    throw TFileError(Msg::FileLine(Name, LineAt(at), std::move(what)));
  }

  std::size_t TokenStart = 0;

private:
  std::string_view Token() {
    SkipBlanks();
    TokenStart = Pos;
    while (Pos < Text.size() && static_cast<unsigned char>(Text[Pos]) > 32) ++Pos;
    return Text.substr(TokenStart, Pos - TokenStart);
  }

  // The line number as an editor shows it: CR LF, a lone CR and a lone LF each
  // end a line. Counted only when an error is reported.
  std::size_t LineAt(std::size_t at) const {
    std::size_t line = 1;
    for (std::size_t i = 0; i < at && i < Text.size(); ++i) {
      if (Text[i] == LineFeed) {
        ++line;
      } else if (Text[i] == CarriageReturn && !(i + 1 < Text.size() && Text[i + 1] == LineFeed)) {
        ++line;
      }
    }
    return line;
  }

  std::string_view Text;
  const std::string& Name;
  std::size_t Pos = 0;
};

// The boundary references of one dimension as read, before the dimension below
// exists: all numbers in one array, Ends[i] the end of element i's numbers.
struct TPendingRefs {
  std::vector<int32_t> Refs;
  std::vector<std::size_t> Ends;
};

// Gives every element of `elements` its boundary list from the numbers read
// for it; a number without an element in `below` becomes a nil entry.
void ResolveRefs(TElementList& elements, const TPendingRefs& pending, const TElementList& below) {
  const int64_t count = static_cast<int64_t>(below.size());
  std::size_t start = 0;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    TElement* e = elements[i];
    const std::size_t end = pending.Ends[i];
    e->Bounds.resize(end - start);
    for (std::size_t j = start; j < end; ++j) {
      const int64_t ref = pending.Refs[j];
      e->Bounds[j - start] = ref >= 1 && ref <= count ? below[static_cast<std::size_t>(ref - 1)] : nullptr;
    }
    start = end;
  }
}

// Reads a count and refuses one that the rest of the file cannot hold, before
// anything is allocated for it.
int32_t ReadCount(TReader& in, int dim, std::size_t minBytesEach) {
  const int32_t count = in.Integer();
  const std::size_t at = in.TokenStart;
  in.FinishLine();
  if (count > 0 && static_cast<uint64_t>(count) * minBytesEach > in.Remaining())
    in.Fail(at, Msg::BodyCountTooLarge(count, dim));
  return count;
}

// Numbers the elements and checks that every vertex has coordinates and every
// reference points into the list below; errors name the target.
void PrepareToWrite(TObj& body, const TMessage& target) {
  const int d = body.GetDim();
  auto refuse = [&](TMessage why) -> void { throw TFileError(Msg::CannotSave(target, std::move(why))); };
  if (d < 0 || d > MaxDim) refuse(Msg::BodyDimensionOutside(d, MaxDim));
  if (auto fault = NumberElements(body, d)) refuse(std::move(*fault));
  // Every reference must be an element of the list below, or the number
  // written would point at some other element (or at none).
  for (int k = d; k >= 1; --k) {
    const TElementList& below = body.Lists[k - 1];
    for (const TElement* e : body.Lists[k])
      if (!BoundsInList(*e, below)) refuse(BoundsFault(*e, k, below));
  }
  // A coordinate that is not finite would be written as "Nan" or "+Inf",
  // which no reader takes: the file would not open again.
  if (auto fault = VerticesFault(body.Lists[0], d)) refuse(std::move(*fault));
}

std::size_t DecimalDigits(std::size_t n) {
  std::size_t count = 1;
  while (n >= 10) n /= 10, ++count;
  return count;
}

// An upper bound of the length of the body's text.
std::size_t TextSizeBound(const TObj& body) {
  const int d = body.GetDim();
  auto digits = DecimalDigits;
  std::size_t size = 64;
  for (int k = d; k >= 1; --k) {
    const std::size_t perReference = 1 + digits(body.Lists[k - 1].size());
    size += 4 + digits(body.Lists[k].size());
    for (const TElement* e : body.Lists[k]) size += 2 + e->Bounds.size() * perReference;
  }
  size += 4 + digits(body.Lists[0].size()) + body.Lists[0].size() * (2 + static_cast<std::size_t>(d) * (RealFieldWidth + 1));
  return size;
}

// Writes the text of a body that PrepareToWrite has accepted.
void WriteText(const TObj& body, TTextWriter& out) {
  const int d = body.GetDim();
  out.Integer(d);
  out.LineEnd();
  for (int k = d; k >= 1; --k) {
    out.LineEnd();
    out.Integer(static_cast<int64_t>(body.Lists[k].size()));
    out.LineEnd();
    const std::size_t perReference = 1 + DecimalDigits(body.Lists[k - 1].size());
    for (const TElement* e : body.Lists[k]) {
      char* p = out.Room(e->Bounds.size() * perReference + 2);
      for (const TElement* b : e->Bounds) {
        *p++ = ' ';
        p = std::to_chars(p, p + 11, b->Number).ptr;
      }
      *p++ = CarriageReturn;
      *p++ = LineFeed;
      out.Advance(p);
    }
  }
  out.LineEnd();
  out.Integer(static_cast<int64_t>(body.Lists[0].size()));
  out.LineEnd();
  for (const TElement* v : body.Lists[0]) out.Coordinates(v->Coords->X, d);
}

// Closes a descriptor when it goes out of scope and, unless kept, removes the
// temporary file it was writing.

}  // namespace

void TObj::LoadFromText(std::string_view text, const std::string& sourceName) {
  TReader in(text, sourceName);
  // Everything is read into a body of its own and moved over only at the end,
  // so a file that fails half way leaves this body as it was.
  TObj fresh;
  const int32_t d = in.Integer();
  if (d < 0 || d > MaxDim)
    in.Fail(in.TokenStart, Msg::DimensionOutside(std::to_string(d), 0, MaxDim));
  in.FinishLine();

  TPendingRefs above;  // The numbers read for dimension k + 1, resolved once dimension k is read.
  for (int k = d; k >= 1; --k) {
    // An element takes at least a number and a CR.
    const int32_t count = ReadCount(in, k, 2);
    TElementList& list = fresh.Lists[k];
    TPendingRefs current;
    if (count > 0) {
      list.Reserve(static_cast<std::size_t>(count));
      current.Ends.reserve(static_cast<std::size_t>(count));
      // An edge has two references and most cells a few more; a number takes
      // at least two bytes of the file.
      current.Refs.reserve(std::min(static_cast<std::size_t>(count) * (k == 1 ? 2 : 4), in.Remaining() / 2));
    }
    for (int32_t p = 1; p <= count; ++p) {
      list.Append(NewCell(k));
      // After each number exactly one byte is consumed: a CR ends the element,
      // anything else (a space, a bare LF) lets the next number continue it.
      for (;;) {
        in.SkipBlanks();
        if (in.AtEnd())
          in.Fail(in.Position(), Msg::BodyEndInElement(p, k));
        current.Refs.push_back(in.Integer());
        const int c = in.Char();
        if (c == CarriageReturn) break;
        if (c < 0) in.Fail(in.Position(), Msg::BodyEndInElement(p, k));
      }
      current.Ends.push_back(current.Refs.size());
    }
    if (k < d) ResolveRefs(fresh.Lists[k + 1], above, list);
    above = std::move(current);
  }

  const int32_t vertexCount = ReadCount(in, 0, 1);
  TElementList& vertices = fresh.Lists[0];
  if (vertexCount > 0) vertices.Reserve(static_cast<std::size_t>(vertexCount));
  for (int32_t p = 1; p <= vertexCount; ++p) {
    TElement* v = NewVertex(d);
    vertices.Append(v);
    for (int i = 0; i < d; ++i) v->Coords->X[i] = in.Real();
  }
  if (d >= 1) ResolveRefs(fresh.Lists[1], above, vertices);

  for (int k = 0; k <= MaxDim; ++k) Lists[k] = std::move(fresh.Lists[k]);
  SetDim(d);
}

void TObj::LoadFromFile(const std::string& fileName) {
  LoadFromText(ReadWholeFile(fileName), fileName);
}

std::string TObj::SaveToText() {
  PrepareToWrite(*this, TMessageId::TargetBody);
  TTextWriter out(TextSizeBound(*this));
  WriteText(*this, out);
  return out.Take();
}

void TObj::SaveToFile(const std::string& fileName) {
  // A body that cannot be written is refused before any file is touched.
  PrepareToWrite(*this, Msg::TargetFile(fileName));
  TAtomicFile file(fileName);
  TTextWriter out(file);
  WriteText(*this, out);
  out.Flush();
  file.Commit();
}
