#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include "document/RecoveryWriter.h"
#include "model/BodySnapshot.h"

class QLockFile;
class QTimer;
class QWidget;
class TDocumentWindows;
class TMDIChild;

// The recovery copies of the documents of one running program. Every
// document whose body differs from its file (live sections excepted: their
// source is what is kept) is copied into the recovery folder once it has
// changed and Interval seconds have passed since its last copy: a snapshot
// of the body is taken on the window's thread (model/BodySnapshot.h) and
// written, with a note of the document's name, file and counts, by a worker
// thread (document/RecoveryWriter.h). Saving the document, closing it or
// undoing back to its file removes the copy; a clean exit (Finish) leaves
// nothing behind.
//
// The program keeps its copies in a folder of its own inside the recovery
// folder, "session-XXXXXXXX", and holds the lock file
// "session-XXXXXXXX.lock" beside it (QLockFile) while it runs, so that
// another program never takes them: at its start, a program offers the
// copies of every session whose owner no longer runs (OfferRecovery, ui/
// Recovery.h).
class TAutosave : public QObject {
  Q_OBJECT
public:
  static constexpr int DefaultInterval = 60;
  static constexpr int MaxInterval = 86400;

  // The recovery folder of the user: the application's data folder +
  // "/recovery" (~/.local/share/Tessarim/recovery on Linux); empty when the
  // system names none.
  static QString DefaultFolder();

  // Claims a part of root (created when missing) of its own. When that
  // fails nothing is ever kept (Active is false).
  TAutosave(const QString& root, QObject* parent);
  // Stops the writer (a copy being written keeps its old files) and
  // releases the lock; the copies stay, for the next start to offer, unless
  // Finish ran.
  ~TAutosave() override;

  bool Active() const { return Writer != nullptr; }
  QString Root() const { return RootFolder; }
  QString SessionFolder() const;

  // Seconds between two copies of a changing document; 0 keeps no copies
  // (and removes those kept). Clamped to 0 .. MaxInterval.
  int Interval() const { return Seconds; }
  void SetInterval(int seconds);

  // Follows a document window from now on: its changes are copied, its
  // copy removed once it matches its file again or closes (the last window
  // of the document, when it has several: the copy is the document's, and
  // one window of each document is watched).
  void Watch(TMDIChild* window);

  // Copies every changed document now, whatever the interval, and waits
  // until the copies are written. For a caller that needs them current at
  // once (a test of recovery).
  void CopyNow();

  // The clean exit: every copy of this program and its folder are removed
  // and the lock released; nothing is copied any more.
  void Finish();

  // Offers the copies that programs no longer running left behind (ui/
  // Recovery.h): a dialog ("Kurtarılan belgeler"); the chosen copies open
  // in windows as modified documents under their old names and file paths,
  // and become this program's copies of them; copies that cannot be read
  // are set aside and reported. Does nothing when there are none.
  void OfferRecovery(QWidget* parent, TDocumentWindows& windows);

  // Asks for the interval with a prompt prefilled with seconds; true after
  // OK with the new value in seconds. A value that is no whole number, or
  // outside 0 .. MaxInterval, is refused with a message (false).
  static bool AskInterval(QWidget* parent, int& seconds);

signals:
  // A copy could not be written: the reason, for the status bar.
  void Failed(const QString& message);

private:
  struct TEntry {
    QPointer<TMDIChild> Window;
    QString Base;             // The copy's path without extension.
    uint64_t Copied = 0;      // The revision copied + 1, or 0.
    bool HasCopy = false;     // A copy was written or is being written.
    qint64 Last = 0;          // When the last copy was taken (Clock).
    // The body's structure, indexed between drags and kept for all its
    // copies until the document's structure revision (+ 1 when indexed, or
    // 0) moves on.
    TSnapshotTaker Snapshots;
    uint64_t Structure = 0;
  };

  // Looks at the window's changes from now on.
  void Follow(TMDIChild* window);
  void Tick();
  // Removes the copy of a document that no longer needs one.
  void Look(TMDIChild* window);
  void Copy(TEntry& entry);
  // Indexes the document's structure for its copies unless it is indexed.
  void Index(TEntry& entry);
  void Drop(TEntry& entry);
  void Written(const TRecoveryWriter::TResult& result);
  TEntry* EntryOf(const QString& base);
  // Whether the document needs a copy: modified and no live section.
  static bool Kept(const TMDIChild* window);

  QString RootFolder;
  QString Session;
  std::unique_ptr<QLockFile> Lock;
  std::unique_ptr<TRecoveryWriter> Writer;
  QTimer* Timer;
  QElapsedTimer Clock;
  int Seconds = DefaultInterval;
  int NextNumber = 1;
  std::vector<TEntry> Entries;
};
