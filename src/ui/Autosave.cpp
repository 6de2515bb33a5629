#include "ui/Autosave.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTimer>

#include "model/Errors.h"
#include "model/FileFormats.h"
#include "text/MessageText.h"
#include "ui/Convert.h"
#include "ui/DocumentWindows.h"
#include "ui/MDIChild.h"
#include "ui/Prompts.h"
#include "ui/RecoveryDialog.h"

namespace {

std::string Local(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The longest the timer waits between two looks: a copy is never much later
// than its interval.
constexpr int LookEveryMs = 1000;

}  // namespace

QString TAutosave::DefaultFolder() {
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("recovery"));
}

TAutosave::TAutosave(const QString& root, QObject* parent) : QObject(parent), RootFolder(root) {
  setObjectName(QStringLiteral("Autosave"));
  Timer = new QTimer(this);
  connect(Timer, &QTimer::timeout, this, &TAutosave::Tick);
  Clock.start();
  if (root.isEmpty() || !QDir().mkpath(root)) return;
  // The lock first, then the folder: another program that finds the folder
  // finds it locked.
  const QDir dir(root);
  for (int attempt = 0; attempt < 20 && !Lock; ++attempt) {
    const QString name =
        QStringLiteral("session-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    if (dir.exists(name)) continue;
    auto lock = std::make_unique<QLockFile>(dir.filePath(name + QStringLiteral(".lock")));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) continue;
    if (!dir.mkdir(name)) continue;
    Session = name;
    Lock = std::move(lock);
  }
  if (!Lock) return;
  Writer = std::make_unique<TRecoveryWriter>([this](const TRecoveryWriter::TResult& result) {
    // Back on the window's thread; dropped once this object has gone.
    QMetaObject::invokeMethod(this, [this, result] { Written(result); }, Qt::QueuedConnection);
  });
  SetInterval(Seconds);
}

TAutosave::~TAutosave() {
  Writer.reset();
}

QString TAutosave::SessionFolder() const {
  return Session.isEmpty() ? QString() : QDir(RootFolder).filePath(Session);
}

void TAutosave::SetInterval(int seconds) {
  Seconds = std::clamp(seconds, 0, MaxInterval);
  if (!Active()) return;
  if (Seconds == 0) {
    Timer->stop();
    // Copies no longer kept up to date would offer old work as the last.
    for (TEntry& entry : Entries) {
      Drop(entry);
      entry.Snapshots.Forget();
      entry.Structure = 0;
    }
    return;
  }
  Timer->start(std::min(LookEveryMs, Seconds * 1000 / 4));
}

void TAutosave::Watch(TMDIChild* window) {
  if (!Active()) return;
  TEntry entry;
  entry.Window = window;
  entry.Base = QDir(SessionFolder()).filePath(QStringLiteral("document-%1").arg(NextNumber++));
  entry.Last = Clock.elapsed();
  Entries.push_back(entry);
  Follow(window);
}

void TAutosave::Follow(TMDIChild* window) {
  connect(window, &TMDIChild::StateChanged, this, [this, window] { Look(window); });
}

bool TAutosave::Kept(const TMDIChild* window) {
  return window && !window->IsClosed() && !window->Document.IsClosed() && window->Document.Source() == nullptr &&
         window->Document.Modified();
}

void TAutosave::Look(TMDIChild* window) {
  if (!Active()) return;
  // The copy is the document's: when the window that it follows closes, it
  // follows another window of the document.
  for (TEntry& entry : Entries) {
    if (entry.Window != window || !window->IsClosed()) continue;
    for (TMDIChild* other : window->Views()) {
      if (other->IsClosed()) continue;
      entry.Window = other;
      Follow(other);
      break;
    }
  }
  for (TEntry& entry : Entries)
    if (entry.Window == window && !Kept(window)) Drop(entry);
  // Closed windows are forgotten.
  std::erase_if(Entries, [](const TEntry& entry) { return !entry.Window || entry.Window->IsClosed(); });
}

void TAutosave::Index(TEntry& entry) {
  const TDocument& document = entry.Window->Document;
  if (entry.Structure != document.StructureRevision() + 1) {
    entry.Snapshots.Forget();
    entry.Structure = document.StructureRevision() + 1;
  }
  entry.Snapshots.Prepare(document.Body());
}

void TAutosave::Drop(TEntry& entry) {
  entry.Copied = 0;
  if (!entry.HasCopy) return;
  entry.HasCopy = false;
  Writer->Remove(Local(entry.Base));
}

void TAutosave::Tick() {
  if (!Active() || Seconds == 0) return;
  // A structure made since the last look (a body opened, generated or
  // built) is indexed now, between drags, so that a copy taken during a
  // drag copies only coordinates.
  for (TEntry& entry : Entries)
    if (Kept(entry.Window) && !entry.Window->Document.Dragging()) Index(entry);
  // One copy at a time: a large body is not snapshot again while the last
  // one is still being written.
  if (Writer->Busy()) return;
  const qint64 now = Clock.elapsed();
  for (TEntry& entry : Entries) {
    if (!Kept(entry.Window)) {
      Drop(entry);
      continue;
    }
    const TDocument& document = entry.Window->Document;
    if (entry.Copied == document.Revision() + 1) continue;
    if (now - entry.Last < qint64{Seconds} * 1000) continue;
    // A structure not yet indexed waits for the drag to pause.
    if (entry.Structure != document.StructureRevision() + 1 && document.Dragging()) continue;
    Copy(entry);
    return;
  }
}

void TAutosave::Copy(TEntry& entry) {
  TMDIChild* window = entry.Window;
  const TDocument& document = window->Document;
  entry.Last = Clock.elapsed();
  entry.Copied = document.Revision() + 1;
  Index(entry);
  std::shared_ptr<const TBodySnapshot> snapshot;
  try {
    // The structure was indexed between drags (Tick): a copy during a drag,
    // which changes only coordinates, copies only those.
    snapshot = std::make_shared<const TBodySnapshot>(entry.Snapshots.Take(document.Body()));
  } catch (const TError&) {
    // A body that cannot be written cannot be saved either; the next change
    // tries again.
    return;
  }
  TRecoveryNote note;
  note.Name = window->Caption().toStdString();
  note.HasFile = !window->NoFile;
  note.Folder = window->Folder.isEmpty() ? std::string() : QFileInfo(window->Folder).absoluteFilePath().toStdString();
  if (note.HasFile) note.Format = FormatOfPath(Local(window->FilePath())) == TFileFormat::Off ? "off" : "body";
  note.Dim = snapshot->Dim;
  const TObj& body = document.Body();
  for (int k = 0; k <= body.GetDim(); ++k) note.Counts.push_back(body.Lists[k].size());
  note.Time = static_cast<int64_t>(std::time(nullptr));
  note.Position = body.GetPosition();
  entry.HasCopy = true;
  Writer->Write(Local(entry.Base), std::move(snapshot), note);
}

void TAutosave::Written(const TRecoveryWriter::TResult& result) {
  if (!result.Failure) return;
  // Tried again after the interval.
  for (TEntry& entry : Entries)
    if (Local(entry.Base) == result.Base) entry.Copied = 0;
  emit Failed(tr("Kurtarma kopyası yazılamadı: %1").arg(MessageText(*result.Failure)));
}

void TAutosave::CopyNow() {
  if (!Active() || Seconds == 0) return;
  for (TEntry& entry : Entries) {
    if (!Kept(entry.Window)) {
      Drop(entry);
    } else if (entry.Copied != entry.Window->Document.Revision() + 1) {
      Copy(entry);
    }
  }
  Writer->WaitIdle();
}

void TAutosave::Finish() {
  if (!Active()) return;
  Timer->stop();
  Writer.reset();
  Entries.clear();
  QDir(SessionFolder()).removeRecursively();
  Lock.reset();
}

void TAutosave::OfferRecovery(QWidget* parent, TDocumentWindows& windows) {
  if (!Active()) return;
  TRecovery recovery(RootFolder, Session);
  if (recovery.Copies().empty() && recovery.SetAside().isEmpty()) return;
  TRecoveryDialog dialog(parent, recovery.Copies(), recovery.SetAside(), recovery.AsideFolder());
  dialog.exec();
  const std::vector<std::size_t> ticked = dialog.Ticked();
  if (dialog.Choice() == TRecoveryDialog::TChoice::Delete) {
    for (std::size_t i : ticked) recovery.Delete(i);
    return;
  }
  if (dialog.Choice() != TRecoveryDialog::TChoice::Open) return;
  for (std::size_t i : ticked) {
    const TRecoveryCopy& copy = recovery.Copies()[i];
    const TRecoveryNote& note = copy.Note;
    TMDIChild* window = windows.AddDocumentWindow(QString::fromStdString(note.Name));
    window->Folder = QString::fromStdString(note.Folder);
    window->NoFile = !note.HasFile;
    try {
      LoadBody(window->Body(), Local(copy.BodyFile), TFileFormat::Body);
      TPosition position = note.Position;
      window->Body().SetPosition(position);
      window->Document.Open(TBodyOrigin::Made);
    } catch (const TError& error) {
      // Not modified yet: it closes without a question.
      window->close();
      const QString reason = MessageText(error.Message());
      recovery.PutAside(i, reason);
      ShowError(parent, tr("\"%1\" kurtarılamadı; kopyası %2 klasörüne kondu.\n%3")
                            .arg(QString::fromStdString(note.Name), recovery.AsideFolder(), reason));
      continue;
    }
    // The copy becomes this program's copy of the document: lost neither
    // when the program ends at once, nor kept once it is saved.
    for (TEntry& entry : Entries) {
      if (entry.Window != window) continue;
      const bool moved = QFile::rename(copy.BodyFile, entry.Base + QStringLiteral(".body")) &&
                         QFile::rename(copy.NoteFile, entry.Base + QStringLiteral(".note"));
      if (moved) {
        entry.HasCopy = true;
        entry.Copied = window->Document.Revision() + 1;
        entry.Last = Clock.elapsed();
      }
    }
  }
  windows.UpdateMenus();
}

bool TAutosave::AskInterval(QWidget* parent, int& seconds) {
  QString answer = QString::number(seconds);
  if (!InputQuery(parent, tr("Kurtarma kopyaları"),
                  tr("Değişen belgelerin kurtarma kopyaları kaç saniyede bir alınsın (0: hiç)?"), answer))
    return false;
  const int value = StrToInt(answer);
  if (value < 0 || value > MaxInterval) {
    ShowError(parent, tr("Aralık 0 ile %1 saniye arasında olmalıdır.").arg(MaxInterval));
    return false;
  }
  seconds = value;
  return true;
}
