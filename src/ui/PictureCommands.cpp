#include "ui/PictureCommands.h"

#include <utility>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QProgressDialog>

#include "document/Recording.h"
#include "model/Errors.h"
#include "render/Overlay.h"
#include "ui/CommandRunner.h"
#include "ui/MDIChild.h"
#include "ui/PictureExport.h"
#include "ui/PictureForm.h"
#include "ui/RecordForm.h"

namespace {

// The size of the window's frame in pixels: its back surface's.
QSize WindowSize(TMDIChild* window) {
  const TSurface* surface = window->BackSurface();
  return surface ? QSize(static_cast<int>(surface->Width), static_cast<int>(surface->Height)) : QSize(800, 600);
}

// The document drawn at the zoom that fits its body into a picture of
// another size while the scope lives; the window's own zoom comes back after.
// The picture's frame is drawn from the window's, so the window shows the
// fitted zoom meanwhile.
class TFitScope {
public:
  TFitScope(TDocument& document, bool fit, uint32_t width, uint32_t height) : Document(document), Saved(document.Zoom()) {
    if (fit) document.SetZoom(FitZoom(std::as_const(document).Body(), width, height));
  }
  ~TFitScope() {
    if (Document.Zoom() == Saved) return;
    try {
      Document.SetZoom(Saved);
    } catch (...) {
      // The zoom is set; only the redraw failed, and the next one shows it.
    }
  }
  TFitScope(const TFitScope&) = delete;
  TFitScope& operator=(const TFitScope&) = delete;

private:
  TDocument& Document;
  double Saved;
};

std::string LocalPath(const std::string& utf8) {
  return QFile::encodeName(QString::fromStdString(utf8)).toStdString();
}

}  // namespace

TPictureCommands::TPictureCommands(QWidget* frame, std::function<TMDIChild*()> active)
    : QObject(frame), Frame(frame), Active(std::move(active)) {
  setObjectName(QStringLiteral("PictureCommands"));
  SavePictureAct = AddAction("SavePictureAct", tr("&Resmi kaydet..."),
                             tr("Etkin cismin görünümünü PNG ya da SVG resmi olarak kaydeder"));
  CopyPictureAct = AddAction("CopyPictureAct", tr("Resmi k&opyala"),
                             tr("Etkin cismin görünümünü panoya PNG resmi olarak kopyalar"));
  RecordAct = AddAction("RecordAct", tr("Kaydı &başlat..."),
                        tr("Ölçüm turunu, sürüklemeleri, arakesit taramasını ya da bir döndürmeyi GIF "
                           "canlandırması ya da PNG kareleri olarak kaydeder"));
  StopRecordAct = AddAction("StopRecordAct", tr("Kaydı &durdur"),
                            tr("Sürüklemelerin kaydını bitirir ve yazar"));
  connect(SavePictureAct, &QAction::triggered, this, [this] { RunCommand(Frame, [this] { SavePictureExecute(); }); });
  connect(CopyPictureAct, &QAction::triggered, this, [this] { RunCommand(Frame, [this] { CopyPictureExecute(); }); });
  connect(RecordAct, &QAction::triggered, this, [this] { RunCommand(Frame, [this] { RecordExecute(); }); });
  connect(StopRecordAct, &QAction::triggered, this, [this] { RunCommand(Frame, [this] { StopRecordExecute(); }); });
  UpdateActions();
}

TPictureCommands::~TPictureCommands() {
  // The frame closes its windows first, which writes a drag recording still
  // running; one left here is dropped, leaving nothing half-written.
  for (const QMetaObject::Connection& c : DragConnections) disconnect(c);
}

QAction* TPictureCommands::AddAction(const char* name, const QString& caption, const QString& hint) {
  auto* action = new QAction(caption, this);
  action->setObjectName(QString::fromLatin1(name));
  action->setToolTip(hint);
  action->setStatusTip(hint);
  Frame->addAction(action);
  return action;
}

QList<QAction*> TPictureCommands::Actions() const {
  return {SavePictureAct, CopyPictureAct, RecordAct, StopRecordAct};
}

void TPictureCommands::SetDocumentActive(bool active) {
  DocumentActive = active;
  UpdateActions();
}

void TPictureCommands::UpdateActions() {
  SavePictureAct->setEnabled(DocumentActive);
  CopyPictureAct->setEnabled(DocumentActive);
  RecordAct->setEnabled(DocumentActive && !Recording());
  StopRecordAct->setEnabled(Recording());
}

void TPictureCommands::SavePictureExecute() {
  TMDIChild* window = Active();
  if (!window) return;
  if (!PictureForm) PictureForm = new TPictureForm(Frame);
  PictureForm->SetWindowSize(WindowSize(window));
  if (PictureForm->exec() != QDialog::Accepted) return;
  // The window may have closed while the dialog was open.
  window = Active();
  if (!window) return;
  TWaitCursor wait;
  const TPictureParams params = PictureForm->Params();
  const TFitScope fit(window->Document, PictureForm->Fit(), params.Width, params.Height);
  SavePicture(Frame, window->Document, params);
}

void TPictureCommands::CopyPictureExecute() {
  TMDIChild* window = Active();
  if (!window) return;
  // The clipboard offers the image as PNG, among other formats.
  QApplication::clipboard()->setImage(DocumentImage(window->Document, WindowSize(window)));
}

void TPictureCommands::RecordExecute() {
  TMDIChild* window = Active();
  if (!window || Recording()) return;
  if (!RecordForm) RecordForm = new TRecordForm(Frame);
  RecordForm->SetWindowSize(WindowSize(window));
  if (RecordForm->exec() != QDialog::Accepted) return;
  window = Active();
  if (!window) return;
  const TRecordingParams params = RecordForm->Params();
  auto recorder = std::make_unique<TRecorder>(
      OpenFrameSink(LocalPath(params.Target), params.Width, params.Height, PngOfSurface), params.Width,
      params.Height);

  if (params.Motion == TRecordingMotion::Drag) {
    // The frame shown now, then every frame the window shows until Stop; a
    // fitted recording keeps the fitted zoom in the window as it records.
    if (RecordForm->Fit())
      window->Document.SetZoom(FitZoom(std::as_const(window->Document).Body(), params.Width, params.Height));
    recorder->Capture(window->Document);
    DragRecorder = std::move(recorder);
    DragWindow = window;
    DragConnections << connect(window, &TMDIChild::Presented, this,
                               [this] { RunCommand(Frame, [this] { CaptureDragFrame(); }); });
    // A window that closes ends its recording with what it showed.
    DragConnections << connect(window, &TMDIChild::StateChanged, this, [this] {
      if (DragWindow && DragWindow->IsClosed()) RunCommand(Frame, [this] { StopRecordExecute(); });
    });
    UpdateActions();
    return;
  }

  QProgressDialog dialog(tr("Kaydediliyor..."), tr("Vazgeç"), 0, 1000, Frame);
  dialog.setObjectName(QStringLiteral("RecordProgress"));
  dialog.setWindowModality(Qt::WindowModal);
  dialog.setMinimumDuration(300);
  const TFitScope fit(window->Document, RecordForm->Fit(), params.Width, params.Height);
  try {
    RecordMotion(window->Document, params, *recorder, DialogProgress(dialog));
  } catch (const TCancelled&) {
    // The recorder goes with what it had written.
    return;
  }
  TWaitCursor wait;
  recorder->Commit();
}

void TPictureCommands::CaptureDragFrame() {
  if (!DragRecorder || !DragWindow || DragWindow->IsClosed()) return;
  try {
    DragRecorder->Capture(DragWindow->Document);
  } catch (...) {
    // A frame that cannot be written ends the recording, leaving nothing.
    for (const QMetaObject::Connection& c : DragConnections) disconnect(c);
    DragConnections.clear();
    DragRecorder.reset();
    UpdateActions();
    throw;
  }
}

void TPictureCommands::StopRecordExecute() {
  if (!DragRecorder) return;
  for (const QMetaObject::Connection& c : DragConnections) disconnect(c);
  DragConnections.clear();
  const std::unique_ptr<TRecorder> recorder = std::move(DragRecorder);
  DragWindow = nullptr;
  UpdateActions();
  TWaitCursor wait;
  recorder->Commit();
}
