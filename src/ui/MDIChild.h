#pragma once

#include <QMdiSubWindow>
#include <QString>

#include "document/Document.h"

class QMenu;
class TDrawArea;
class TMainForm;

// A document window inside the frame: it owns one document (a body, its
// navigation and its section links) and is its view. The drawing area fills
// the window; its mouse events drive the document, its right button opens
// PopupMenu1 with the frame's commands. The window is freed when it closes.
class TMDIChild : public QMdiSubWindow, public TDocumentView {
  Q_OBJECT
public:
  // A window of the frame's client area, captioned "Adsız", with an empty body
  // of dimension 10. The frame adds it to its area.
  explicit TMDIChild(TMainForm* mainForm);
  ~TMDIChild() override;

  // The document window that shows a document, or nullptr.
  static TMDIChild* Of(const TDocument* document);

  TDocument Document;
  TObj& Body() { return Document.Body(); }

  // True when the document did not come from a file (a new body or a section).
  bool NoFile = false;
  // The directory of the document's file; empty for a new body, a section and
  // a document opened by a bare name.
  QString Folder;
  QString Caption() const { return windowTitle(); }
  // Folder and caption joined: the file that Save writes and Reload reads.
  QString FilePath() const;

  TDrawArea* DXDraw;
  QMenu* PopupMenu1;

  // True once the window has been closed (it is freed soon after).
  bool IsClosed() const { return Closed; }

  // The window became the active document: the frame's status bar, the check
  // mark of the update-sections command, the reload item and the document
  // commands show this document.
  void FormActivate();

  // TDocumentView.
  TSurface* BackSurface() override;
  void Present() override;
  void NavigationChanged() override { FormActivate(); }

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  void FormClose();
  void FormDestroy();
  void FormResize();
  void DXDrawMouseDown(bool leftButton, int x, int y);
  void DXDrawMouseUp(bool leftButton);
  void DXDrawMouseMove(int x, int y);
  void DXDrawDblClick(int x, int y);

  TMainForm* MainForm;
  bool Closed = false;
};
