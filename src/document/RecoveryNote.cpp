/*
 * Writes and reads the recovery note as plain text. RecoveryNoteText puts the fixed first line,
 * then one key=value line per field, escaping the name and folder. ReadRecoveryNote walks the
 * lines back: it checks that each key appears once and that its value has the right form, and at
 * the end that every key came and the counts fit the dimension. Texts pass through Escaped and
 * Unescaped and numbers through std::from_chars, so the reader takes back what the writer
 * produces.
 */
#include "document/RecoveryNote.h"

#include <charconv>
#include <set>
#include <sstream>
#include <utility>


namespace {

constexpr const char* FirstLine = "tessarim recovery note 1";

// Doubles each backslash and writes line feed and carriage return as \n and \r, so a value never
// breaks its line: a\b becomes a\\b.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
  return out;
}

// The text of an escaped value, or false for a lone or unknown escape.
bool Unescaped(const std::string& text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // A backslash at the very end has nothing to escape, and any character after a backslash other
    // than \, n or r is refused, so only Escaped's output reads back.
    if (++i == text.size()) return false;
    switch (text[i]) {
      case '\\': out += '\\'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      default: return false;
    }
  }
  return true;
}

template <class T>
bool Whole(const std::string& text, T& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  // from_chars must consume the whole text, so "12x", " 12" and "+12" all fail, and the empty
  // check refuses an empty value outright.
  return error == std::errc() && ptr == end && !text.empty();
}

// Whitespace-separated numbers of a value.
template <class T, class Read>
bool Numbers(const std::string& text, std::vector<T>& values, Read read) {
  std::istringstream in(text);
  std::string word;
  // An empty value yields no numbers and still succeeds; the caller checks the length.
  while (in >> word) {
    T value{};
    if (!read(word, value)) return false;
    values.push_back(value);
  }
  return true;
}

}  // namespace

std::string RecoveryNoteText(const TRecoveryNote& note) {
  std::string text = std::string(FirstLine) + "\n";
  text += "name=" + Escaped(note.Name) + "\n";
  text += "folder=" + Escaped(note.Folder) + "\n";
  text += std::string("file=") + (note.HasFile ? "1" : "0") + "\n";
  text += "format=" + note.Format + "\n";
  text += "dim=" + std::to_string(note.Dim) + "\n";
  text += "counts=";
  for (std::size_t i = 0; i < note.Counts.size(); ++i) text += (i ? " " : "") + std::to_string(note.Counts[i]);
  text += "\ntime=" + std::to_string(note.Time) + "\n";
  // Every position coordinate in a form that reads back exactly.
  text += "position=";
  for (int i = 0; i < MaxDim; ++i) {
    char buffer[32];
    // std::to_chars without a format gives the shortest text that reads back to the same double.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, note.Position.X[i]).ptr;
    text += (i ? " " : "") + std::string(buffer, end);
  }
  text += "\n";
  return text;
}

bool ReadRecoveryNote(const std::string& text, TRecoveryNote& result, std::size_t& badLine) {
  TRecoveryNote note;
  std::size_t lineNumber = 0;
  bool failed = false;
  // The first fault counts; nothing after it is read.
  auto fail = [&]() {
    if (!failed) badLine = lineNumber;
    failed = true;
  };
  std::set<std::string> seen;
  bool header = false;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (lineNumber == 1) {
      if (line != FirstLine) break;
      header = true;
      continue;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) {
      fail();
      break;
    }
    const std::string key = line.substr(0, equals);
    const std::string value = line.substr(equals + 1);
    // A key seen before fails here, before its value is parsed.
    bool ok = seen.insert(key).second;
    if (!ok) {
      fail();
      break;
    }
    if (key == "name") {
      ok = Unescaped(value, note.Name);
    } else if (key == "folder") {
      ok = Unescaped(value, note.Folder);
    } else if (key == "file") {
      ok = value == "0" || value == "1";
      note.HasFile = value == "1";
    } else if (key == "format") {
      ok = value.empty() || value == "body" || value == "off";
      note.Format = value;
    } else if (key == "dim") {
      ok = Whole(value, note.Dim) && note.Dim >= 0 && note.Dim <= MaxDim;
    } else if (key == "counts") {
      ok = Numbers(value, note.Counts, [](const std::string& w, std::size_t& v) { return Whole(w, v); });
    } else if (key == "time") {
      ok = Whole(value, note.Time);
    } else if (key == "position") {
      std::vector<double> x;
      ok = Numbers(value, x, [](const std::string& w, double& v) {
             const auto [ptr, error] = std::from_chars(w.data(), w.data() + w.size(), v);
             return error == std::errc() && ptr == w.data() + w.size();
           }) && x.size() == static_cast<std::size_t>(MaxDim);
      for (std::size_t i = 0; ok && i < x.size(); ++i) note.Position.X[i] = x[i];
    } else {
      ok = false;
    }
    if (!ok) {
      fail();
      break;
    }
  }
  if (failed) return false;
  if (!header) {
    badLine = 1;
    return false;
  }
  // Missing keys and a count list of the wrong length are blamed on the line after the last: for a
  // nine-line note, badLine becomes 10. Counts must have Dim + 1 entries, for example four for
  // dim=3.
  ++lineNumber;
  for (const char* key : {"name", "folder", "file", "format", "dim", "counts", "time", "position"})
    if (!seen.count(key)) fail();
  if (note.Counts.size() != static_cast<std::size_t>(note.Dim) + 1) fail();
  if (failed) return false;
  result = std::move(note);
  return true;
}
