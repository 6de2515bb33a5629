#pragma once

#include <QObject>
#include <QString>

class QFileDialog;
class QMdiSubWindow;
class QWidget;
class TCreatorForm;
class TDocumentWindows;
class TMDIChild;

// The file commands of the frame: new, open, reload, save and save as, with
// the open and save dialogs; the opening of a document window (a new body, a
// file, a section of another document); and the question whether to save a
// modified document before it closes. The frame owns the actions and calls
// these handlers.
class TFileCommands : public QObject {
  Q_OBJECT
public:
  // frame parents the two file dialogs ("OpenDialog", "SaveDialog"), the
  // prompts and the questions; windows are its document windows.
  TFileCommands(QWidget* frame, TDocumentWindows& windows);

  // The new-body dialog that New and a new name opened fill the body with;
  // set once the frame has created its dialogs.
  void SetCreatorForm(TCreatorForm* form) { CreatorForm = form; }

  void New();
  void Open();
  void Save();
  void SaveAs();
  // Reads the active document's file again (after the save question); the
  // load is all or nothing, and one undoable step.
  void Reload();

  // Creates a document window and fills it: with a section of source (the
  // dimension asked for with a prompt first; Cancel opens nothing) when
  // source is given, else from the file name when it exists (under the wait
  // cursor; an OFF file when the name ends in ".off", a body file
  // otherwise), else with a new body from the new-body dialog (Cancel closes
  // the new window again). The caption is the file-name part of name, the
  // folder its directory part (empty for a bare name). Returns the window,
  // or nullptr when source already holds the most sections, the prompt or
  // the dialog was cancelled, or the new window was closed while its dialog
  // was open. Throws what the prompt's conversion or the load throws, and
  // TRefusedError for a section that the document refuses
  // (TDocument::OpenSection); the new window is closed again before the
  // throw.
  TMDIChild* OpenDocument(const QString& name, TMDIChild* source);

  // Opens an existing file (a body file, or OFF when the name ends in
  // ".off") into a new window under the wait cursor, never the new-body
  // dialog. Throws what the load throws (a missing file too); no window is
  // then left behind.
  TMDIChild* OpenFile(const QString& path);
  // Opens each file in a window of its own (OpenFile): files named on the
  // command line or dropped on the frame. A file that fails shows its
  // message and the others still open.
  void OpenFiles(const QStringList& paths);

  // Asks whether to save a modified document (save, discard, cancel) and
  // saves it when told to. True when the document may be closed or
  // reloaded: it was not modified, it was saved, or its changes were
  // discarded.
  bool MaySave(TMDIChild* document);
  // Asks about every modified document among windows (closing the frame);
  // false at the first cancel. A window that closes meanwhile is not asked
  // about.
  bool MaySaveAll(const QList<QMdiSubWindow*>& windows);

signals:
  // A file was opened or saved under this path (for the recent files).
  void FileUsed(const QString& path);

private:
  // Saves one document under its path, or asks for one; false when the
  // save was cancelled or failed (the failure has been shown), and when the
  // path chosen was a 3-D model's, which is written without saving the
  // document (it keeps its name and stays modified).
  bool SaveDocument(TMDIChild* document, bool askForPath);
  // Shows the open or the save dialog modally. Returns true after OK, with
  // the chosen path.
  bool ExecuteOpenDialog(QString& path);
  bool ExecuteSaveDialog(QString& path);

  QWidget* Frame;
  TDocumentWindows& Windows;
  QFileDialog* OpenDialog;
  QFileDialog* SaveDialog;
  TCreatorForm* CreatorForm = nullptr;
};
