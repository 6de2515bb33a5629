/*
 * Runs the edit-menu commands that build a new body: the product, join and free sum of the active
 * document with a chosen partner, and the dual of the active document. The three binary handlers
 * all go through Combine, which lists the open documents, picks a default partner from the
 * activation history, and runs the operand dialog. It then builds the result under a wait cursor
 * and hands it to OpenResult for a new window. The operand dialog is created at first use and
 * reused afterwards.
 */
#include "ui/CombineCommands.h"

#include <QList>
#include <QMdiArea>
#include <QPointer>
#include <QStringList>

#include "construct/Dual.h"
#include "construct/FreeSum.h"
#include "construct/Join.h"
#include "construct/Product.h"
#include "ui/CommandRunner.h"
#include "ui/DocumentWindows.h"
#include "ui/MDIChild.h"
#include "ui/OperandForm.h"

namespace {

// True only if the guarded pointer was not cleared by deletion and the document is not marked
// closed; a window can be closed before it is freed.
bool StillOpen(const QPointer<TMDIChild>& document) {
  return document && !document->IsClosed();
}

}  // namespace

TCombineCommands::TCombineCommands(QWidget* frame, QMdiArea* area, TDocumentWindows& windows)
    : QObject(frame), Frame(frame), Area(area), Windows(windows) {
  setObjectName(QStringLiteral("CombineCommands"));
}

void TCombineCommands::Product() {
  Combine(TBinary::Product);
}

void TCombineCommands::Join() {
  Combine(TBinary::Join);
}

void TCombineCommands::FreeSum() {
  Combine(TBinary::FreeSum);
}

void TCombineCommands::Combine(TBinary kind) {
  const QPointer<TMDIChild> first = Windows.ActiveDocument();
  if (!first) return;

  // Windows can close while the dialog is open (and are freed inside its
  // loop): the choices are kept as guarded pointers.
  // A document shown in several windows is offered once.
  QList<QPointer<TMDIChild>> documents;
  // Holds the address of each offered body, so a second window on the same document is skipped.
  // The lists documents, bodies and names stay index-aligned, so one dialog row indexes all three.
  QList<const TDocument*> bodies;
  QStringList names;
  for (QMdiSubWindow* window : Area->subWindowList()) {
    auto* document = qobject_cast<TMDIChild*>(window);
    if (!document || document->IsClosed() || bodies.contains(&document->Document)) continue;
    documents << document;
    bodies << &document->Document;
    names << document->Caption();
  }
  // The document worked on before the active one is the likeliest partner;
  // alone, the active one is offered with itself.
  int selected = static_cast<int>(bodies.indexOf(&first->Document));
  const QList<QMdiSubWindow*> history = Area->subWindowList(QMdiArea::ActivationHistoryOrder);
  // Walks from the most recently activated window back. The first row whose body differs from the
  // active one wins. With history A, B, C and C active, C is skipped and B is selected.
  for (auto window = history.rbegin(); window != history.rend(); ++window) {
    const auto* document = qobject_cast<TMDIChild*>(*window);
    // Windows that are not document windows, or are closed, give -1 and are passed over.
    const int row = document && !document->IsClosed() ? static_cast<int>(bodies.indexOf(&document->Document)) : -1;
    if (row >= 0 && bodies[row] != &first->Document) {
      selected = row;
      break;
    }
  }

  const QString caption = kind == TBinary::Product ? tr("Çarpım") : kind == TBinary::Join ? tr("Birleşim") : tr("Toplam");
  // Parented to the frame and kept, so the dialog is made only once.
  if (!OperandForm) OperandForm = new TOperandForm(Frame);
  // The last argument is true only for the join, the one kind that needs a height.
  OperandForm->SetUp(caption, first->Caption(), names, selected, kind == TBinary::Join);
  // exec runs a nested event loop in which the first document can be freed, so it is checked again
  // after the dialog.
  if (OperandForm->exec() != QDialog::Accepted || !StillOpen(first)) return;
  const int row = OperandForm->Selected();
  // A negative row, or a partner closed during the dialog, opens nothing.
  if (row < 0 || !StillOpen(documents[row])) return;
  TJoinParams params;
  // The other kinds leave the parameters at their defaults.
  if (kind == TBinary::Join) params.Height = OperandForm->Height();

  // The result is built before its window opens, so that a refusal opens none.
  TMDIChild* second = documents[row];
  std::unique_ptr<TObj> result;
  QString name;
  {
    // The cursor is restored when this block ends, before the window opens, and also when a
    // construction throws and the stack unwinds.
    TWaitCursor wait;
    switch (kind) {
      case TBinary::Product:
        result = MakeProduct(first->Body(), second->Body());
        name = tr("%1 × %2");
        break;
      case TBinary::Join:
        result = MakeJoin(first->Body(), second->Body(), params);
        name = tr("%1 ∗ %2");
        break;
      case TBinary::FreeSum:
        result = MakeFreeSum(first->Body(), second->Body());
        name = tr("%1 ⊕ %2");
        break;
    }
  }
  // Reached only when the construction returned normally, so a thrown refusal leaves no window
  // behind.
  OpenResult(name.arg(first->Caption(), second->Caption()), std::move(result));
}

// Needs no partner and no dialog: it works on the active document alone.
void TCombineCommands::Dual() {
  TMDIChild* document = Windows.ActiveDocument();
  if (!document) return;
  std::unique_ptr<TObj> dual;
  {
    TWaitCursor wait;
    dual = MakeDual(document->Body());
  }
  OpenResult(tr("%1-ikiz").arg(document->Caption()), std::move(dual));
}

// The body is moved into the new window marked as made by a command, and NoFile is set because it
// has no file yet. The menus are then updated so they reflect the new active window.
void TCombineCommands::OpenResult(const QString& caption, std::unique_ptr<TObj> body) {
  TMDIChild* child = Windows.AddDocumentWindow(caption);
  child->Document.Open(std::move(body), TBodyOrigin::Made);
  child->NoFile = true;
  Windows.UpdateMenus();
}
