#pragma once

#include <cstdint>

#include <QString>
#include <QStringList>

// One random session of the desktop program: a frame with its dialogs, and a
// number of steps drawn at random from what a person can do with it: every
// enabled command of the menus, the tool bar and a document's popup menu
// (found at run time, so commands added later take part), their shortcuts,
// drags, double-clicks and right clicks in document windows, activating,
// resizing, minimising and closing windows, the measuring run's ticks,
// files changed on disk behind the program's back, files dropped on the frame
// (the arrow keys' turns and the recent files take part as shortcuts and menu
// items), and (more often than their share of the menus would give) the
// commands that combine open bodies into a new one, after which every body
// they may have read has its counts still. Every dialog is answered at random
// (TDialogAnswerer), file dialogs from the session's own files.
//
// After every step the session must hold together: every open document's body
// is consistent and has no boundary entry outside itself; a section and its
// source know each other; the window list, the status bar and the enabled
// commands agree with the documents that are open; and a step that cannot fail
// showed no error box. At the end every file the program wrote reads back.
struct TSessionOutcome {
  int Steps = 0;         // Steps run.
  QString Fault;         // Empty when the session held together.
  QStringList Trace;     // The last steps, with the answers of their dialogs.
};

// Runs one session with the given seed and number of steps in a fresh
// temporary folder (the current folder while it runs). With trace set, every
// step is printed as it starts, with the windows open before it, so that a
// crash shows where it happened.
TSessionOutcome RunSession(std::uint64_t seed, int steps, bool trace);
