#include "ui/MDIChild.h"

#include <QCloseEvent>
#include <QDir>
#include <QMenu>

#include "ui/CommandRunner.h"
#include "ui/DrawArea.h"
#include "ui/FaceLegend.h"

TMDIChild::TMDIChild(const QList<QList<QAction*>>& popupActions, QWidget* parent)
    : QMdiSubWindow(parent),
      Shared(std::make_shared<TShared>()),
      Document(Shared->Document),
      NoFile(Shared->NoFile),
      Folder(Shared->Folder) {
  Shared->Views.push_back(this);
  SetCaption(tr("Adsız"));
  Document.SetView(this);
  Build(popupActions);
}

TMDIChild::TMDIChild(const QList<QList<QAction*>>& popupActions, TMDIChild& view, QWidget* parent)
    : QMdiSubWindow(parent),
      Shared(view.Shared),
      Document(Shared->Document),
      NoFile(Shared->NoFile),
      Folder(Shared->Folder) {
  // The new view takes the settings of the one it came from.
  view.FocusView();
  Document.AddView(this);
  Shared->Views.push_back(this);
  for (TMDIChild* other : Shared->Views) other->ShowTitle();
  setWindowModified(Document.Modified());
  Build(popupActions);
}

void TMDIChild::Build(const QList<QList<QAction*>>& popupActions) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("MDIChild"));

  DXDraw = new TDrawArea(this);
  setWidget(DXDraw);
  resize(290, 207);

  // The frame's own commands, so that the items show their captions, enabled
  // and checked states as the main menu does.
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  for (const QList<QAction*>& group : popupActions) {
    if (!PopupMenu1->actions().isEmpty()) PopupMenu1->addSeparator();
    PopupMenu1->addActions(group);
  }
  DXDraw->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(DXDraw, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { PopupMenu1->popup(DXDraw->mapToGlobal(pos)); });

  connect(DXDraw, &TDrawArea::Resized, this, &TMDIChild::FormResize);
  connect(DXDraw, &TDrawArea::MouseDown, this, &TMDIChild::DXDrawMouseDown);
  connect(DXDraw, &TDrawArea::MouseUp, this,
          [this](bool leftButton, int, int) { DXDrawMouseUp(leftButton); });
  connect(DXDraw, &TDrawArea::MouseMove, this, &TMDIChild::DXDrawMouseMove);
  connect(DXDraw, &TDrawArea::DblClick, this, &TMDIChild::DXDrawDblClick);
  connect(DXDraw, &TDrawArea::Wheel, this, [this](int notches) {
    FocusView();
    Document.ZoomBy(notches);
  });
}

QString TMDIChild::Caption() const {
  return Shared->Name;
}

void TMDIChild::SetCaption(const QString& caption) {
  Shared->Name = caption;
  for (TMDIChild* view : Shared->Views) view->ShowTitle();
}

QString TMDIChild::ViewCaption() const {
  const QList<TMDIChild*>& views = Shared->Views;
  if (views.size() < 2 || !views.contains(this)) return Shared->Name;
  return QStringLiteral("%1:%2").arg(Shared->Name).arg(views.indexOf(this) + 1);
}

// Qt shows "[*]" in a title as "*" while the window is modified and drops it
// otherwise; "[*][*]" is a literal "[*]".
void TMDIChild::ShowTitle() {
  QString escaped = ViewCaption();
  setWindowTitle(escaped.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")) + QStringLiteral("[*]"));
}

void TMDIChild::LeaveDocument() {
  if (Left) return;
  Left = true;
  Shared->Views.removeOne(this);
  if (Shared->Views.isEmpty()) {
    // The sections stay open on their own; the document leaves its source.
    Document.Close();
    return;
  }
  Document.RemoveView(this);
  for (TMDIChild* view : Shared->Views) view->ShowTitle();
}

void TMDIChild::HistoryChanged() {
  setWindowModified(Document.Modified());
  emit StateChanged();
}

TMDIChild::~TMDIChild() {
  // The drawing area outlives this part of the object; it must not call back.
  disconnect(DXDraw, nullptr, this, nullptr);
  DXDraw->Finalize();
  // The frame no longer counts this window as the active document, also
  // while the document's other views are told of its leaving.
  Closed = true;
  LeaveDocument();
  emit StateChanged();
}

TMDIChild* TMDIChild::Of(const TDocument* document) {
  return document ? dynamic_cast<TMDIChild*>(document->GetView()) : nullptr;
}

QString TMDIChild::FilePath() const {
  return Folder.isEmpty() ? Caption() : QDir(Folder).filePath(Caption());
}

TSurface* TMDIChild::BackSurface() {
  return Closed ? nullptr : DXDraw->BackSurface();
}

void TMDIChild::Present() {
  if (Closed) return;
  DXDraw->SetLegend(FaceLegend(Document));
  DXDraw->Present();
  emit Presented();
}

void TMDIChild::closeEvent(QCloseEvent* event) {
  if (!Closed && CloseQuery && !CloseQuery(this)) {
    event->ignore();
    return;
  }
  if (!Closed) FormClose();
  QMdiSubWindow::closeEvent(event);
}

void TMDIChild::FormClose() {
  Closed = true;
  DXDraw->Finalize();
  LeaveDocument();
  emit StateChanged();
}

void TMDIChild::FormResize() {
  // The surface already has the new size; the last projection is drawn
  // around its new centre, with the sections as they were last shown.
  if (!Left) Document.RedrawView(this);
}

void TMDIChild::DXDrawMouseDown(bool leftButton, int x, int y) {
  // A drag turns the body in this view's planes.
  FocusView();
  Document.MouseDown(leftButton, x, y);
}

void TMDIChild::DXDrawMouseUp(bool leftButton) {
  Document.MouseUp(leftButton);
}

void TMDIChild::DXDrawMouseMove(int x, int y) {
  if (Document.Dragging()) FocusView();
  // One message for a failed step, not one per move.
  if (!RunCommand(window(), [&] { Document.MouseMove(x, y); })) Document.AbandonDrag();
}

void TMDIChild::DXDrawDblClick(int x, int y) {
  FocusView();
  emit PlanesRequested();
  Document.MouseDoubleClick(x, y);
}
