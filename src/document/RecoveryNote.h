#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Body.h"

// The note beside a recovery copy of a document's body: what the document was
// called and where its file is, so that the copy opens under its old name and
// is saved where the user meant, and what the recovery dialog shows of it
// before the body is read. Plain text, one "key=value" per line after a first
// line of its own; texts are UTF-8 with backslash, line feed and carriage
// return escaped.
struct TRecoveryNote {
  std::string Name;      // The document's caption, without the modified mark.
  std::string Folder;    // The folder of its file; empty when it has none of its own.
  bool HasFile = false;  // Whether the document came from a file (or was saved).
  std::string Format;    // "body" or "off" when it has a file, else empty.
  int Dim = 0;
  std::vector<std::size_t> Counts;  // Elements of dimension 0 .. Dim.
  int64_t Time = 0;                 // When the copy was taken, in seconds since 1970 (UTC).
  TPosition Position;               // The body's position vector.
};

// The note's text.
std::string RecoveryNoteText(const TRecoveryNote& note);

// Reads a note from its text into note. False, with the number of the line
// at fault (from 1; one past the last for what is missing at the end) in
// badLine, for anything but a note as RecoveryNoteText writes it: an unknown
// first line or key, a key given twice or missing, a number that does not
// read, a dimension outside 0 .. MaxDim or a count list of another length.
// The caller names the file in its own message.
bool ReadRecoveryNote(const std::string& text, TRecoveryNote& note, std::size_t& badLine);
