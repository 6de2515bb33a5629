/*
 * Gives each message identifier its source name and builds the debug text of messages, recursing
 * into nested ones. It also defines message equality and the argument factories. IdNames is
 * expanded from the same list as the enumeration, so entry i names identifier i.
 */
#include "model/Messages.h"

#include <charconv>
#include <climits>

namespace {

constexpr const char* IdNames[] = {
#define TESSARIM_MESSAGE_NAME(name) #name,
    TESSARIM_MESSAGE_IDS(TESSARIM_MESSAGE_NAME)
#undef TESSARIM_MESSAGE_NAME
};
// A mismatch between the name table and the identifier count stops the build.
static_assert(std::size(IdNames) == MessageIdCount);

// Declared first because the argument overload below calls it for nested messages.
void AppendDebug(std::string& out, const TMessage& message);

void AppendDebug(std::string& out, const TMessageArg& arg) {
  if (const auto* number = std::get_if<int64_t>(&arg)) {
    out += std::to_string(*number);
  } else if (const auto* text = std::get_if<std::string>(&arg)) {
    out += '\'' + *text + '\'';
  } else if (const auto* count = std::get_if<TCount>(&arg)) {
    char digits[32];
    // to_chars of a double writes the shortest text that reads back to the same value, without
    // allocating.
    out.append(digits, std::to_chars(digits, digits + sizeof digits, count->Value).ptr);
  } else if (const auto* error = std::get_if<TSystemError>(&arg)) {
    out += "errno " + std::to_string(error->Number);
  } else if (const auto* nested = std::get_if<std::shared_ptr<const TMessage>>(&arg)) {
    AppendDebug(out, **nested);
  }
}

void AppendDebug(std::string& out, const TMessage& message) {
  out += MessageIdName(message.Id);
  if (message.Args.empty()) return;
  out += '(';
  for (std::size_t i = 0; i < message.Args.size(); ++i) {
    if (i > 0) out += ", ";
    AppendDebug(out, message.Args[i]);
  }
  out += ')';
}

bool ArgsEqual(const TMessageArg& a, const TMessageArg& b) {
  const auto* x = std::get_if<std::shared_ptr<const TMessage>>(&a);
  const auto* y = std::get_if<std::shared_ptr<const TMessage>>(&b);
  // Nested messages are compared by content; plain variant equality would compare the shared
  // pointers themselves.
  if (x && y) return **x == **y;
  return a == b;
}

}  // namespace

const char* MessageIdName(TMessageId id) {
  const auto index = static_cast<std::size_t>(id);
  // An identifier beyond the table yields "?" instead of reading past its end.
  return index < std::size(IdNames) ? IdNames[index] : "?";
}

bool TMessage::operator==(const TMessage& other) const {
  if (Id != other.Id || Args.size() != other.Args.size()) return false;
  for (std::size_t i = 0; i < Args.size(); ++i)
    if (!ArgsEqual(Args[i], other.Args[i])) return false;
  return true;
}

std::string DebugText(const TMessage& message) {
  std::string out;
  AppendDebug(out, message);
  return out;
}

namespace MessageArgs {

TMessageArg Nested(TMessage message) { return std::make_shared<const TMessage>(std::move(message)); }

TMessageArg Whole(int64_t value) { return value; }

TMessageArg Whole(std::size_t value) {
  // The comparison is done in size_t, before the cast, so no value wraps to a negative number.
  return static_cast<int64_t>(value > static_cast<std::size_t>(INT64_MAX) ? INT64_MAX : value);
}

TMessageArg Whole(int value) { return static_cast<int64_t>(value); }

std::string Shown(std::string_view token) {
  constexpr std::size_t MaxShown = 40;
  std::string shown(token.substr(0, MaxShown));
  if (token.size() > MaxShown) shown.append("...");
  return shown;
}

}  // namespace MessageArgs
