#pragma once

#include <span>

#include "model/Messages.h"

// The Turkish text of every message identifier, the source text of Qt's
// translation system: the program speaks Turkish as designed, and
// translations/tessarim_en.ts holds the English of each text (lupdate finds
// them here by their QT_TRANSLATE_NOOP3 marks; the identifier's name is the
// disambiguation, so that equal Turkish texts keep translations of their own).
//
// A text names its arguments %1, %2, ... in the order of the message's
// arguments; a language may leave an argument out (the English forms of a
// noun are two arguments, of which Turkish uses one).

// The context of the message texts in the translation files.
inline constexpr const char* MessageContext = "Message";

struct TCatalogueEntry {
  TMessageId Id;
  struct {
    const char* Source;          // Turkish, UTF-8.
    const char* Disambiguation;  // The identifier's name.
  } Text;
  // The argument whose number chooses between the English singular and
  // plural (Qt's numerus forms); -1 for none.
  int Numerus = -1;
};

// Every entry, in the order of TMessageId.
std::span<const TCatalogueEntry> MessageCatalogue();

// The context and texts of the operating system's reasons (errno values) that
// the program translates; others are shown as the system words them.
inline constexpr const char* SystemErrorContext = "SystemError";

struct TSystemErrorEntry {
  int Number;
  struct {
    const char* Source;
    const char* Disambiguation;  // The errno name.
  } Text;
};

std::span<const TSystemErrorEntry> SystemErrorCatalogue();
