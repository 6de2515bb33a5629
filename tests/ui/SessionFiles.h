#pragma once

#include <map>

#include <QByteArray>
#include <QString>
#include <QStringList>

// The files of one random session, in a folder of its own: the inputs that
// the open dialog answers with (good body and OFF files, truncated and broken
// ones, an unreadable one, a folder, names that do not exist) and the names
// that the save dialog answers with. Afterwards, every file that the program
// wrote must read back, and no temporary file may be left beside it.
class TSessionFiles {
public:
  // Creates the inputs under root, which must exist and be empty.
  explicit TSessionFiles(const QString& root);

  const QString& Root() const { return RootPath; }
  // Absolute paths (and one empty answer for the save dialog).
  const QStringList& OpenAnswers() const { return OpenPaths; }
  const QStringList& SaveAnswers() const { return SavePaths; }

  // Replaces a file from outside the program (a file changed to garbage
  // before a reload); the content is remembered so that the final check does
  // not count it as written by the program.
  void Damage(const QString& path, const QByteArray& content);

  // The faults of the files under the root, one line each: a file that is
  // not as the session left it (an input or a damaged file) must read back as
  // a body, in the format of its name; a temporary file of an unfinished save
  // must not be there.
  QStringList CheckWritten() const;

private:
  void Put(const QString& name, const QByteArray& content);

  QString RootPath;
  QStringList OpenPaths;
  QStringList SavePaths;
  // Files with the content the session itself gave them.
  std::map<QString, QByteArray> Known;
  QString Unreadable;
};

// Makes chmod 000 stop this process from reading a file: a test run as root
// reads such a file all the same, so the root's right to ignore file modes is
// dropped (for the rest of the process). Returns whether files of mode 000
// are unreadable afterwards.
bool MakeFileModesBinding();
