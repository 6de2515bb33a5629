#include "ui/FileCommands.h"

#include <algorithm>

#include <utility>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPointer>

#include "document/SectionRefusal.h"
#include "model/Errors.h"
#include "model/FileFormats.h"
#include "model/ModelFile.h"
#include "ui/CommandRunner.h"
#include "ui/Convert.h"
#include "ui/CreatorForm.h"
#include "ui/DocumentWindows.h"
#include "ui/MDIChild.h"
#include "ui/MainForm.h"
#include "ui/OperationPrompts.h"
#include "ui/Prompts.h"

namespace {

// Whether the document window that a command began with is still open after
// the command's modal dialog or prompt: a window can close meanwhile (and is
// then freed inside the dialog's event loop), and the command ends with it.
bool StillOpen(const QPointer<TMDIChild>& document) {
  return document && !document->IsClosed();
}

std::string LocalPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

// Reload and save read and write the format of the file's extension (".off"
// is OFF, anything else the body file), as open does.
void LoadFile(TObj& body, const QString& path) {
  const std::string local = LocalPath(path);
  LoadBody(body, local, FormatOfPath(local));
}

// A model with a tube radius is the model of the edges as tubes.
void SaveFile(TObj& body, const QString& path, double tubeRadius = 0) {
  const std::string local = LocalPath(path);
  if (tubeRadius > 0)
    SaveModelFile(body, local, FormatOfPath(local), tubeRadius);
  else
    SaveBody(body, local, FormatOfPath(local));
}

// The tube radius that the prompt for a model of a wireframe offers: about a
// hundredth of a generated body's size.
constexpr double DefaultTubeRadius = 1.0;

// A 3-D model (".stl", ".obj") is an export: it cannot be read back.
bool IsModelPath(const QString& path) {
  return IsModelFormat(FormatOfPath(LocalPath(path)));
}

// The folder of a path as a document keeps it: empty for a bare name.
QString FolderOf(const QString& path) {
  return path.contains(QLatin1Char('/')) ? QFileInfo(path).path() : QString();
}

}  // namespace

TFileCommands::TFileCommands(QWidget* frame, TDocumentWindows& windows)
    : QObject(frame), Frame(frame), Windows(windows) {
  setObjectName(QStringLiteral("FileCommands"));
  // One filter per format, and all files, which is chosen at first: a body
  // file may have any name.
  const QStringList filters{TMainForm::BodyFilesFilter(), TMainForm::OffFilesFilter(),
                            TMainForm::AllFilesFilter()};
  OpenDialog = new QFileDialog(frame);
  OpenDialog->setObjectName(QStringLiteral("OpenDialog"));
  OpenDialog->setWindowTitle(tr("Aç"));
  OpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
  // Any name is accepted: a name that does not exist starts a new body.
  OpenDialog->setFileMode(QFileDialog::AnyFile);
  OpenDialog->setNameFilters(filters);
  OpenDialog->selectNameFilter(filters.last());

  SaveDialog = new QFileDialog(frame);
  SaveDialog->setObjectName(QStringLiteral("SaveDialog"));
  SaveDialog->setWindowTitle(tr("Farklı kaydet"));
  SaveDialog->setAcceptMode(QFileDialog::AcceptSave);
  SaveDialog->setFileMode(QFileDialog::AnyFile);
  SaveDialog->setOption(QFileDialog::DontConfirmOverwrite);
  QStringList saveFilters = filters;
  saveFilters.insert(saveFilters.size() - 1, tr("3-B modeller (*.stl *.obj)"));
  SaveDialog->setNameFilters(saveFilters);
  SaveDialog->selectNameFilter(saveFilters.last());
}

void TFileCommands::New() {
  Windows.OpenDocument(FreeCaption(Windows, tr("Adsız")), nullptr);
}

void TFileCommands::Open() {
  QString path;
  if (!ExecuteOpenDialog(path)) return;
  Windows.OpenDocument(path, nullptr);
}

void TFileCommands::Save() {
  if (TMDIChild* document = Windows.ActiveDocument()) SaveDocument(document, false);
}

void TFileCommands::SaveAs() {
  if (TMDIChild* document = Windows.ActiveDocument()) SaveDocument(document, true);
}

void TFileCommands::Reload() {
  TMDIChild* document = Windows.ActiveDocument();
  if (!document) return;
  if (!MaySave(document)) return;
  // The load is all or nothing: after a failure the body is as it was. The
  // navigation stays, whatever the file's dimension. The reloaded body is
  // where the way back to the start leads.
  document->Document.ChangeBody([&](TObj& body) { LoadFile(body, document->FilePath()); },
                                TChange::Coordinates, TStartRule::Reset);
  document->Document.MarkSaved();
}

TMDIChild* TFileCommands::OpenDocument(const QString& name, TMDIChild* source) {
  if (source && !source->Document.HasRoomForSection()) return nullptr;
  const QPointer<TMDIChild> sourceWindow(source);

  // A section's dimension is asked for before its window opens: Cancel
  // leaves nothing behind, and a bad answer opens nothing.
  int sectionDim = 0;
  if (source) {
    const int sourceDim = source->Body().GetDim();
    QString answer = QString::number(sourceDim - 1);
    if (!InputQuery(Frame, tr("Yeni arakesit..."), tr("Boyut sayısı:"), answer)) return nullptr;
    sectionDim = StrToInt(answer);
  }

  const QString path = QDir::fromNativeSeparators(name);
  const QFileInfo file(path);
  if (!source && file.isFile()) return OpenFile(path);
  TMDIChild* child = Windows.AddDocumentWindow(file.fileName());
  child->Folder = FolderOf(path);
  // The new window too may close while its dialog is open; it is then freed
  // inside that dialog's event loop.
  const QPointer<TMDIChild> window(child);

  try {
    if (source) {
      const int sourceDim = sourceWindow ? sourceWindow->Body().GetDim() : 0;
      // The source window may have closed while the prompt was open.
      const TSectionOutcome outcome = sourceWindow ? sourceWindow->Document.OpenSection(child->Document, sectionDim)
                                                   : TSectionOutcome::SourceClosed;
      if (outcome != TSectionOutcome::Opened)
        throw TRefusedError(Msg::SectionRefused(outcome, sourceDim, sectionDim, TSectionRequest::Prompt));
      child->NoFile = true;
    } else {
      // The dialog's OK builds the body and closes it; a refused body keeps
      // it open. Cancel leaves the window empty, and it closes again.
      CreatorForm->Target = &child->Body();
      // A window that closes takes its body away from the dialog.
      const QMetaObject::Connection closing = connect(child, &TMDIChild::StateChanged, CreatorForm, [this, window] {
        if (!StillOpen(window)) CreatorForm->Target = nullptr;
      });
      const int result = CreatorForm->exec();
      disconnect(closing);
      CreatorForm->Target = nullptr;
      if (!StillOpen(window)) return nullptr;
      if (result != QDialog::Accepted) {
        window->close();
        return nullptr;
      }
      // A new body has no file: it counts as modified until it is saved.
      child->Document.Open(TBodyOrigin::Made);
      child->NoFile = true;
    }
  } catch (...) {
    // No empty, half-read or unlinked window is left behind.
    CreatorForm->Target = nullptr;
    if (window) window->close();
    throw;
  }
  return child;
}

TMDIChild* TFileCommands::OpenFile(const QString& name) {
  const QString path = QDir::fromNativeSeparators(name);
  TMDIChild* child = Windows.AddDocumentWindow(QFileInfo(path).fileName());
  child->Folder = FolderOf(path);
  try {
    TWaitCursor wait;
    const std::string local = LocalPath(path);
    child->Document.OpenFile(local, FormatOfPath(local));
    child->NoFile = false;
  } catch (...) {
    // No empty or half-read window is left behind.
    child->close();
    throw;
  }
  emit FileUsed(path);
  return child;
}

void TFileCommands::OpenFiles(const QStringList& paths) {
  for (const QString& path : paths) {
    RunCommand(Frame, [&] { OpenFile(path); });
    Windows.UpdateMenus();
  }
}

bool TFileCommands::SaveDocument(TMDIChild* document, bool askForPath) {
  const QPointer<TMDIChild> window(document);
  // A document without a folder has never been saved under a path of its own.
  if (askForPath || document->Folder.isEmpty()) {
    QString path;
    if (!ExecuteSaveDialog(path) || !StillOpen(window)) return false;
    path = QDir::fromNativeSeparators(path);
    // A model of a body of other than three dimensions is its wireframe:
    // as lines, or (for printing, and for STL, which holds no lines) as tubes.
    double tubeRadius = 0;
    if (IsModelPath(path) && std::as_const(document->Document).Body().GetDim() != 3) {
      tubeRadius = DefaultTubeRadius;
      if (!AskTubeRadius(Frame, tubeRadius) || !StillOpen(window)) return false;
    }
    // The file first: when it fails, the caption and folder stay.
    SaveFile(document->Body(), path, tubeRadius);
    // A model is written beside the document, which keeps its name and stays
    // unsaved: the model cannot be opened again as this body.
    if (IsModelPath(path)) return false;
    document->SetCaption(QFileInfo(path).fileName());
    document->Folder = FolderOf(path);
  } else {
    SaveFile(document->Body(), document->FilePath());
  }
  document->Document.MarkSaved();
  emit FileUsed(document->FilePath());
  return true;
}

bool TFileCommands::MaySave(TMDIChild* document) {
  if (!document || document->IsClosed() || !document->Document.Modified()) return true;
  const QPointer<TMDIChild> window(document);
  switch (AskSave(Frame, tr("\"%1\" değişti. Kaydedilsin mi?").arg(document->Caption()))) {
    case TSaveAnswer::Discard:
      return true;
    case TSaveAnswer::Cancel:
      return false;
    case TSaveAnswer::Save:
      break;
  }
  // Closed meanwhile by another way: there is nothing left to save.
  if (!StillOpen(window)) return true;
  // A failed save is shown, and the document stays open.
  bool saved = false;
  RunCommand(Frame, [&] { saved = SaveDocument(document, false); });
  return saved;
}

bool TFileCommands::MaySaveAll(const QList<QMdiSubWindow*>& windows) {
  // Another window may close (and be freed) while a question is open: each
  // is asked about only while it still exists.
  QList<QPointer<QMdiSubWindow>> kept;
  for (QMdiSubWindow* window : windows) kept << window;
  // A document shown in several windows is asked about once.
  QList<QPointer<TMDIChild>> asked;
  for (const QPointer<QMdiSubWindow>& window : kept) {
    if (!window) continue;
    auto* document = qobject_cast<TMDIChild*>(window.data());
    const bool seen = document && std::any_of(asked.begin(), asked.end(), [document](const QPointer<TMDIChild>& other) {
                        return other && &other->Document == &document->Document;
                      });
    if (seen) continue;
    if (!MaySave(document)) return false;
    asked << document;
  }
  return true;
}

bool TFileCommands::ExecuteOpenDialog(QString& path) {
  if (OpenDialog->exec() != QDialog::Accepted || OpenDialog->selectedFiles().isEmpty()) return false;
  path = OpenDialog->selectedFiles().first();
  return true;
}

bool TFileCommands::ExecuteSaveDialog(QString& path) {
  if (SaveDialog->exec() != QDialog::Accepted || SaveDialog->selectedFiles().isEmpty()) return false;
  path = SaveDialog->selectedFiles().first();
  // The format follows the name; a name without an extension chosen under the
  // OFF filter is meant as an OFF file.
  if (SaveDialog->selectedNameFilter() == TMainForm::OffFilesFilter() && QFileInfo(path).suffix().isEmpty())
    path += QStringLiteral(".off");
  return true;
}
