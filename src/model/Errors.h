#pragma once

#include <stdexcept>
#include <string>

// Every failure that a user can cause is an exception carrying the sentence
// that the user sees. The GUI's command runner and the CLI's main are the only
// places that catch them.
class TError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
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
inline void Ensure(bool condition, const char* message) {
  if (!condition) throw TEnsureError(message);
}
