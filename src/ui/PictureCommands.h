#pragma once

#include <functional>
#include <memory>

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QWidget;
class TMDIChild;
class TPictureForm;
class TRecordForm;
class TRecorder;

// The picture commands of the frame: save the active document's view as a
// picture, copy it to the clipboard, and record it (the measuring run, a
// sweep or a turn at once, under a progress dialog; the user's drags until
// the recording is stopped). The frame places the actions in its menu and
// enables them with its document commands.
class TPictureCommands : public QObject {
  Q_OBJECT
public:
  // frame parents the dialogs and message boxes; active gives the active
  // document window, or nullptr.
  TPictureCommands(QWidget* frame, std::function<TMDIChild*()> active);
  ~TPictureCommands() override;

  // "SavePictureAct", "CopyPictureAct", "RecordAct", "StopRecordAct", in menu order.
  QList<QAction*> Actions() const;

  // Whether there is an active document; the stop command follows the drag
  // recording instead.
  void SetDocumentActive(bool active);

  // Whether the user's drags are being recorded.
  bool Recording() const { return DragRecorder != nullptr; }

private:
  QAction* AddAction(const char* name, const QString& caption, const QString& hint);
  void UpdateActions();

  void SavePictureExecute();
  void CopyPictureExecute();
  void RecordExecute();
  void StopRecordExecute();
  // Adds the frame that the recorded window has just shown.
  void CaptureDragFrame();

  QWidget* Frame;
  std::function<TMDIChild*()> Active;
  bool DocumentActive = false;
  QAction* SavePictureAct;
  QAction* CopyPictureAct;
  QAction* RecordAct;
  QAction* StopRecordAct;
  TPictureForm* PictureForm = nullptr;
  TRecordForm* RecordForm = nullptr;

  std::unique_ptr<TRecorder> DragRecorder;
  QPointer<TMDIChild> DragWindow;
  QList<QMetaObject::Connection> DragConnections;
};
