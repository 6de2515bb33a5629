#include "ui/Recovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include "model/AtomicFile.h"
#include "model/Errors.h"
#include "text/MessageText.h"

namespace {

std::string Local(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

TRecovery::TRecovery(const QString& root, const QString& ownSession) : RootFolder(root) {
  const QDir dir(root);
  const QStringList folders =
      dir.entryList({QStringLiteral("session-*")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& name : folders) {
    if (name == ownSession) continue;
    // The owner's lock: held by a running program, or left by one that has
    // gone (its process is no longer there), or missing. Its age says
    // nothing: a program may run for days.
    auto lock = std::make_unique<QLockFile>(dir.filePath(name + QStringLiteral(".lock")));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) continue;
    Locks.push_back(std::move(lock));
    Sessions << dir.filePath(name);
    ScanSession(dir.filePath(name));
  }
}

TRecovery::~TRecovery() {
  for (const QString& session : Sessions) {
    QDir dir(session);
    // What is left of a write that never finished is no copy.
    for (const QString& name : dir.entryList({QStringLiteral(".*.tmp*")}, QDir::Files | QDir::Hidden))
      dir.remove(name);
    if (dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) dir.removeRecursively();
  }
  // The locks go last, removing their files.
  Locks.clear();
}

QString TRecovery::AsideFolder() const { return QDir(RootFolder).filePath(QStringLiteral("unreadable")); }

void TRecovery::ScanSession(const QString& folder) {
  const QDir dir(folder);
  QStringList bodies = dir.entryList({QStringLiteral("*.body")}, QDir::Files, QDir::Name);
  for (const QString& noteName : dir.entryList({QStringLiteral("*.note")}, QDir::Files, QDir::Name)) {
    const QString base = noteName.chopped(5);
    const QString bodyName = base + QStringLiteral(".body");
    const QString noteFile = dir.filePath(noteName);
    const QString bodyFile = dir.filePath(bodyName);
    bodies.removeAll(bodyName);
    TRecoveryCopy copy{bodyFile, noteFile, {}};
    std::size_t badLine = 0;
    try {
      if (!ReadRecoveryNote(ReadWholeFile(Local(noteFile)), copy.Note, badLine)) {
        Report << QCoreApplication::translate("TRecovery", "'%1', satır %2: kurtarma notu okunamıyor")
                      .arg(noteFile)
                      .arg(badLine);
        MoveAside(noteFile);
        MoveAside(bodyFile);
        continue;
      }
    } catch (const TError& error) {
      Report << MessageText(error.Message());
      MoveAside(noteFile);
      MoveAside(bodyFile);
      continue;
    }
    if (!QFileInfo(bodyFile).isFile()) {
      Report << QCoreApplication::translate("TRecovery", "%1: cisim dosyası yok")
                    .arg(QString::fromStdString(copy.Note.Name));
      MoveAside(noteFile);
      continue;
    }
    Found.push_back(std::move(copy));
  }
  // A body without its note: its name is unknown, its content may still matter.
  for (const QString& body : bodies) {
    Report << QCoreApplication::translate("TRecovery", "%1: kurtarma notu yok").arg(dir.filePath(body));
    MoveAside(dir.filePath(body));
  }
}

void TRecovery::MoveAside(const QString& file) {
  if (!QFileInfo::exists(file)) return;
  QDir().mkpath(AsideFolder());
  // The session's name keeps apart the copies of different programs.
  const QFileInfo info(file);
  const QString prefix = info.dir().dirName() + QLatin1Char('-');
  QString target = QDir(AsideFolder()).filePath(prefix + info.fileName());
  for (int i = 2; QFileInfo::exists(target); ++i)
    target = QDir(AsideFolder()).filePath(prefix + QString::number(i) + QLatin1Char('-') + info.fileName());
  QFile::rename(file, target);
}

void TRecovery::Delete(std::size_t i) {
  QFile::remove(Found[i].NoteFile);
  QFile::remove(Found[i].BodyFile);
}

void TRecovery::PutAside(std::size_t i, const QString& reason) {
  Report << reason;
  MoveAside(Found[i].NoteFile);
  MoveAside(Found[i].BodyFile);
}
