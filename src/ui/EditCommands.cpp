#include "ui/EditCommands.h"

#include <algorithm>
#include <memory>
#include <numbers>

#include <QPointer>

#include "construct/Extrude.h"
#include "construct/Hull.h"
#include "construct/Pyramid.h"
#include "construct/Revolve.h"
#include "model/Errors.h"
#include "text/MessageText.h"
#include "ui/CommandRunner.h"
#include "ui/DocumentWindows.h"
#include "ui/MDIChild.h"
#include "ui/OperationPrompts.h"
#include "ui/RotPlanesForm.h"
#include "ui/RotateForm.h"
#include "ui/VectorForm.h"

namespace {

// Whether the document window that a command began with is still open after
// the command's modal dialog or prompt: a window can close meanwhile (and is
// then freed inside the dialog's event loop), and the command ends with it.
bool StillOpen(const QPointer<TMDIChild>& document) {
  return document && !document->IsClosed();
}

}  // namespace

TEditCommands::TEditCommands(QWidget* frame, TDocumentWindows& windows)
    : QObject(frame), Frame(frame), Windows(windows) {
  setObjectName(QStringLiteral("EditCommands"));
}

void TEditCommands::SetDialogs(TRotateForm* rotate, TRotPlanesForm* planes, TVectorForm* vector) {
  RotateForm = rotate;
  RotPlanesForm = planes;
  VectorForm = vector;
}

void TEditCommands::Undo() {
  if (TMDIChild* document = Windows.ActiveDocument()) document->Document.Undo();
}

void TEditCommands::Redo() {
  if (TMDIChild* document = Windows.ActiveDocument()) document->Document.Redo();
}

void TEditCommands::Rotate() {
  const QPointer<TMDIChild> document = Windows.ActiveDocument();
  if (!document) return;
  const TDragAxis& horizontal = document->Document.Navigation.Horizontal;
  RotateForm->SetPlane(horizontal.Axis1, horizontal.Axis2);
  if (RotateForm->exec() != QDialog::Accepted || !StillOpen(document)) return;
  document->Document.RotateBy(RotateForm->Rotation());
}

void TEditCommands::RotatingPlanes() {
  const QPointer<TMDIChild> document = Windows.ActiveDocument();
  if (!document) return;
  RotPlanesForm->SetNavigation(document->Document.Navigation);
  if (RotPlanesForm->exec() != QDialog::Accepted || !StillOpen(document)) return;
  // The status bar shows the new planes at once, also when a bad field has
  // stopped the reading half-way with the fields before it read.
  try {
    RotPlanesForm->ReadNavigation(document->Document.Navigation, document->Body().GetDim());
  } catch (...) {
    Windows.UpdateMenus();
    throw;
  }
  Windows.UpdateMenus();
}

void TEditCommands::PositionVector() {
  const QPointer<TMDIChild> document = Windows.ActiveDocument();
  if (!document) return;
  const TObj& body = document->Body();
  VectorForm->FocusSelector();
  VectorForm->SetPosition(body.GetPosition());
  VectorForm->SetCoordinate(std::max(body.GetDim() - 1, 0));
  if (VectorForm->exec() != QDialog::Accepted || !StillOpen(document)) return;
  // The body is reached anew after the dialog's modal loop.
  document->Document.MoveTo(VectorForm->Position());
}

void TEditCommands::StartPose() {
  if (TMDIChild* document = Windows.ActiveDocument()) document->Document.BackToStart();
}

void TEditCommands::TurnByKey(int horizontal, int vertical, double degrees) {
  TMDIChild* document = Windows.ActiveDocument();
  if (!document) return;
  // A drag turns by one radian per PixelsPerRadian pixels and is drawn with
  // screen y growing downwards: up is a drag towards smaller y.
  const double radians = degrees * std::numbers::pi / 180.0;
  document->Document.ApplyDrag(horizontal * radians, -vertical * radians);
}

void TEditCommands::NewSection() {
  TMDIChild* document = Windows.ActiveDocument();
  if (!document) return;
  Windows.OpenDocument(FreeCaption(Windows, document->Caption() + QStringLiteral("-is")), document);
}

bool TEditCommands::ToggleUpdateSections() {
  TMDIChild* document = Windows.ActiveDocument();
  if (!document) return false;
  document->Document.SetUpdateSections(!document->Document.UpdateSections());
  return document->Document.UpdateSections();
}

void TEditCommands::Centre() {
  if (TMDIChild* document = Windows.ActiveDocument()) document->Document.CentreBody();
}

void TEditCommands::Scale() {
  const QPointer<TMDIChild> document = Windows.ActiveDocument();
  if (!document) return;
  TScaleParams params;
  if (!AskScale(Frame, params) || !StillOpen(document)) return;
  document->Document.ScaleBody(params.Percent / 100.0);
}

void TEditCommands::Prism() {
  const QPointer<TMDIChild> document = Windows.ActiveDocument();
  if (!document) return;
  TPrismParams params;
  if (!AskPrism(Frame, params) || !StillOpen(document)) return;
  document->Document.ChangeBody([&](TObj& body) { Extrude(body, params.Depth); }, TChange::Dimension,
                                TStartRule::Keep);
}

void TEditCommands::Pyramid() {
  const QPointer<TMDIChild> document = Windows.ActiveDocument();
  if (!document) return;
  TPyramidParams params;
  if (!AskPyramid(Frame, params) || !StillOpen(document)) return;
  document->Document.ChangeBody([&](TObj& body) { MakePyramid(body, params.Height); }, TChange::Dimension,
                                TStartRule::Keep);
}

void TEditCommands::Revolve() {
  const QPointer<TMDIChild> document = Windows.ActiveDocument();
  if (!document) return;
  TRevolveParams params;
  if (!AskRevolve(Frame, params) || !StillOpen(document)) return;
  document->Document.ChangeBody([&](TObj& body) { ::Revolve(body, params.Axis, params.Detail, params.Ratio); },
                                TChange::Dimension, TStartRule::Keep);
}

void TEditCommands::Hull() {
  TMDIChild* document = Windows.ActiveDocument();
  if (!document) return;
  // The hull is built before the window opens, so that a refusal opens none.
  auto hull = std::make_unique<TObj>();
  {
    TWaitCursor wait;
    CreateHull(*hull, VertexPoints(document->Body()));
  }
  TMDIChild* child = Windows.AddDocumentWindow(tr("%1-örtü").arg(document->Caption()));
  // A new document: its history starts here (the source's has no step for
  // it), and it counts as modified until it is saved.
  child->Document.Open(std::move(hull), TBodyOrigin::Made);
  child->NoFile = true;
  Windows.UpdateMenus();
}

void TEditCommands::Simplify() {
  if (TMDIChild* document = Windows.ActiveDocument())
    document->Document.ChangeBody([](TObj& body) { body.Simplify(); }, TChange::Coordinates, TStartRule::Keep,
                                  false);
}

void TEditCommands::Check() {
  TMDIChild* document = Windows.ActiveDocument();
  if (!document) return;
  try {
    document->Body().Check();
  } catch (const TError& fault) {
    emit Checked(document, MessageText(fault.Message()));
    throw;
  }
  emit Checked(document, QString());
  emit Status(tr("Kontrol edildi: cisim tutarlı, hata bulunmadı."));
}
