#pragma once

#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

#include "document/RecoveryNote.h"

class QLockFile;

// One copy left behind by a program that is no longer running: its two
// files and what its note says.
struct TRecoveryCopy {
  QString BodyFile;
  QString NoteFile;
  TRecoveryNote Note;
};

// The copies of the recovery folder that no running program owns. Scanning
// takes the lock of every session folder whose owner has gone (a lock file
// whose process no longer runs, or none), so that two programs starting
// together do not offer the same copies; the locks are held until this
// object goes. A copy whose note cannot be read, or whose body or note is
// missing, is set aside into the folder "unreadable" of the recovery
// folder (never deleted) and reported.
class TRecovery {
public:
  // Scans root, leaving out the session ownSession (the caller's own).
  TRecovery(const QString& root, const QString& ownSession);
  // Removes the session folders that are empty now (with what is left of
  // unfinished writes) and releases their locks.
  ~TRecovery();
  TRecovery(const TRecovery&) = delete;
  TRecovery& operator=(const TRecovery&) = delete;

  const std::vector<TRecoveryCopy>& Copies() const { return Found; }
  // One line per copy set aside: its name or file, and why.
  const QStringList& SetAside() const { return Report; }
  // Where copies are set aside.
  QString AsideFolder() const;

  // Deletes the files of copy i (the user said so).
  void Delete(std::size_t i);
  // Sets copy i aside (its body did not read), with the reason for the report.
  void PutAside(std::size_t i, const QString& reason);

private:
  void ScanSession(const QString& folder);
  void MoveAside(const QString& file);

  QString RootFolder;
  std::vector<std::unique_ptr<QLockFile>> Locks;
  QStringList Sessions;
  std::vector<TRecoveryCopy> Found;
  QStringList Report;
};
