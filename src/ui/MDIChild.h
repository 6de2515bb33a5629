#pragma once

#include <functional>
#include <memory>

#include <QList>
#include <QMdiSubWindow>
#include <QString>

#include "document/Document.h"

class QAction;
class QMenu;
class TDrawArea;

// A document window inside the frame: a view of one document (a body, its
// navigation and its section links). The windows of one document (New view)
// share it, its file name and its folder; the last of them to close frees it.
// The drawing area ("DXDraw") fills the window; its mouse events drive the
// document, its right button opens "PopupMenu1" with the actions the frame
// hands over. The window knows nothing of the frame: it tells it through its
// signals. It is freed when it closes.
class TMDIChild : public QMdiSubWindow, public TDocumentView {
  Q_OBJECT

  // What the views of one document share.
  struct TShared {
    TDocument Document;
    bool NoFile = false;
    QString Folder;
    QString Name;
    QList<TMDIChild*> Views;  // Open, in the order they came.
  };

public:
  // A window captioned "Adsız" with an empty body of dimension 10. Its popup
  // menu offers the groups of popupActions, separated from one another.
  explicit TMDIChild(const QList<QList<QAction*>>& popupActions, QWidget* parent = nullptr);
  // Another window on the document of view, with the same view settings.
  // Requires an open view.
  TMDIChild(const QList<QList<QAction*>>& popupActions, TMDIChild& view, QWidget* parent = nullptr);
  ~TMDIChild() override;

  // The document window that shows a document (its focused view), or nullptr.
  static TMDIChild* Of(const TDocument* document);

private:
  std::shared_ptr<TShared> Shared;

public:
  TDocument& Document;
  TObj& Body() { return Document.Body(); }

  // True when the document did not come from a file (a new body or a section).
  bool& NoFile;
  // The directory of the document's file; empty for a new body, a section and
  // a document opened by a bare name.
  QString& Folder;
  // The document's name without the modified mark; SetCaption gives the name
  // to every view, each showing it with the mark (a "*" after the caption
  // while the document is modified) and, while the document has several
  // views, its number among them ("name:2").
  QString Caption() const;
  void SetCaption(const QString& caption);
  // The caption of this window without the mark: the name, and its number
  // while the document has several views.
  QString ViewCaption() const;
  // The open windows of the document, this one included, in the order they came.
  const QList<TMDIChild*>& Views() const { return Shared->Views; }
  // Makes this window the document's focused view (TDocument::Focus).
  void FocusView() { Document.Focus(this); }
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
  void Build(const QList<QList<QAction*>>& popupActions);
  // The window leaves its document: the last one closes it.
  void LeaveDocument();
  // Shows ViewCaption with the mark.
  void ShowTitle();
  void FormClose();
  void FormResize();
  void DXDrawMouseDown(bool leftButton, int x, int y);
  void DXDrawMouseUp(bool leftButton);
  void DXDrawMouseMove(int x, int y);
  void DXDrawDblClick(int x, int y);

  TDrawArea* DXDraw;
  QMenu* PopupMenu1;
  bool Closed = false;
  bool Left = false;
};
