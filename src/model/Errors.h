#pragma once

#include <stdexcept>

#include "model/Messages.h"

// Every failure that a user can cause is an exception carrying the message
// that the user reads (model/Messages.h). The GUI's command runner and the
// CLI's main are the only places that catch them, and the only places that
// turn the message into a sentence. what() is the message's DebugText, for
// logs and tests.
class TError : public std::runtime_error {
public:
  explicit TError(TMessage message) : std::runtime_error(DebugText(message)), Text(std::move(message)) {}

  const TMessage& Message() const { return Text; }

private:
  TMessage Text;
};

// A failed consistency condition (Ensure). The GUI shows the message in a plain
// message box and abandons the command; the CLI prints it and exits with 1.
class TEnsureError : public TError {
public:
  using TError::TError;
};

// An operation that refuses its input (a body that cannot be raised, an axis
// outside the body, a body too large to build). The body is left as it was.
class TRefusedError : public TError {
public:
  using TError::TError;
};

// A file could not be read or written, or its content is not a body.
class TFileError : public TError {
public:
  using TError::TError;
};

// Throws TEnsureError with the message when the condition does not hold.
inline void Ensure(bool condition, TMessageId message) {
  if (!condition) throw TEnsureError(message);
}
