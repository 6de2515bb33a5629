#pragma once

#include <functional>

#include <QList>
#include <QMdiSubWindow>
#include <QString>

#include "document/Document.h"

class QAction;
class QMenu;
class TDrawArea;

// A document window inside the frame: it owns one document (a body, its
// navigation and its section links) and is its view. The drawing area
// ("DXDraw") fills the window; its mouse events drive the document, its right
// button opens "PopupMenu1" with the actions the frame hands over. The window
// knows nothing of the frame: it tells it through its signals. It is freed
// when it closes.
class TMDIChild : public QMdiSubWindow, public TDocumentView {
  Q_OBJECT
public:
  // A window captioned "Adsız" with an empty body of dimension 10. Its popup
  // menu offers the groups of popupActions, separated from one another.
  explicit TMDIChild(const QList<QList<QAction*>>& popupActions, QWidget* parent = nullptr);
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
  // The caption without the modified mark; SetCaption shows it with the mark
  // (a "*" after the caption while the document is modified).
  QString Caption() const;
  void SetCaption(const QString& caption);
  // Folder and caption joined: the file that Save writes and Reload reads.
  QString FilePath() const;

  // True once the window has been closed (it is freed soon after).
  bool IsClosed() const { return Closed; }

  // TDocumentView.
  TSurface* BackSurface() override;
  void Present() override;
  void NavigationChanged() override { emit StateChanged(); }
  void HistoryChanged() override;

  // Asked before the window closes; false keeps it open. The frame asks
  // whether to save a modified document.
  std::function<bool(TMDIChild*)> CloseQuery;

signals:
  // What the frame shows of this document may have changed: its navigation,
  // or the window closed or is being freed.
  void StateChanged();
  // A double-click on the drawing area asks for the planes dialog.
  void PlanesRequested();
  // The window has just shown a new frame of its document.
  void Presented();

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  void FormClose();
  void FormResize();
  void DXDrawMouseDown(bool leftButton, int x, int y);
  void DXDrawMouseUp(bool leftButton);
  void DXDrawMouseMove(int x, int y);
  void DXDrawDblClick(int x, int y);

  TDrawArea* DXDraw;
  QMenu* PopupMenu1;
  bool Closed = false;
};
