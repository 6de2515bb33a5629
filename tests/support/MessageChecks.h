#pragma once

#include <optional>
#include <ostream>

#include "model/Errors.h"
#include "model/Messages.h"

// The message of the error of type E that f throws; nothing when it throws
// none. An error of another type escapes to the test.
template <class E = TError, class F>
std::optional<TMessage> MessageOf(F&& f) {
  try {
    f();
  } catch (const E& e) {
    return e.Message();
  }
  return std::nullopt;
}

// The identifier of the message of the error of type E that f throws.
template <class E = TError, class F>
std::optional<TMessageId> MessageIdOf(F&& f) {
  const std::optional<TMessage> message = MessageOf<E>(std::forward<F>(f));
  if (!message) return std::nullopt;
  return message->Id;
}

// Messages and identifiers in test output.
inline void PrintTo(const TMessage& message, std::ostream* out) { *out << DebugText(message); }
inline void PrintTo(TMessageId id, std::ostream* out) { *out << MessageIdName(id); }
