#pragma once

#include <QList>

class QString;
class TMDIChild;

// What the frame's command families ask of the frame: its document windows
// and its display of the active one. The frame (TMainForm) implements it.
class TDocumentWindows {
public:
  // The active document window, or nullptr (also while the last active
  // window is closing).
  virtual TMDIChild* ActiveDocument() const = 0;
  // The number of open document windows, sections included.
  virtual int DocumentCount() const = 0;
  // The open document windows, sections included, in the order they opened.
  virtual QList<TMDIChild*> Documents() const = 0;
  // A new document window in the client area, shown and active, with the
  // given caption and an empty body of dimension 10.
  virtual TMDIChild* AddDocumentWindow(const QString& caption) = 0;
  // A document window filled with a new body, a file or a section
  // (TFileCommands::OpenDocument), the frame then showing its state.
  virtual TMDIChild* OpenDocument(const QString& name, TMDIChild* source) = 0;
  // Shows the active document's state again: the status bar and the
  // commands' enabled and checked states.
  virtual void UpdateMenus() = 0;

protected:
  ~TDocumentWindows() = default;
};

// The lowest-numbered caption prefix + n (n = 1, 2, ...) that no open
// document window has, so that two windows never share a name (and their
// saves one file): "Adsız1" after a close of "Adsız1", even with "Adsız2" open.
QString FreeCaption(const TDocumentWindows& windows, const QString& prefix);
