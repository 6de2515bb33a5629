#pragma once

#include <functional>

class QWidget;

// The hourglass for the whole application while the guard lives. Guards nest.
class TWaitCursor {
public:
  TWaitCursor();
  ~TWaitCursor();
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;
};

enum class TCursorMode { Normal, Wait };

// Runs one command of the user interface: the only place where the GUI catches
// what a command raises. A TEnsureError's message is shown in a plain message
// box and the command counts as abandoned; any other TError or standard
// exception is shown in the error box, in the language installed
// (text/MessageText.h). With TCursorMode::Wait the command runs
// under the wait cursor, which is gone again before any message appears.
// Returns true when the command ended normally.
bool RunCommand(QWidget* parent, const std::function<void()>& command,
                TCursorMode cursor = TCursorMode::Normal);
