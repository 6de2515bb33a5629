/*
 * Builds the input and answer files of a random session under one root folder, and afterwards
 * checks what the program left there. The constructor writes generated bodies and truncated,
 * empty, malformed and mode-000 files, recording each content in Known. It also lists the paths
 * that the open and save dialogs answer with. Damage records contents written from outside in the
 * same map. CheckWritten walks the whole tree: it flags leftover hidden temporary files, skips any
 * file whose bytes still equal what Known holds, and otherwise requires the file to decode as a
 * picture or load as a body. MakeFileModesBinding drops root's permission override so that the
 * mode-000 input really cannot be read.
 */
#include "SessionFiles.h"

#include <exception>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QXmlStreamReader>

#include "construct/Generators.h"
#include "model/Body.h"
#include "model/FileFormats.h"

namespace {

// Produces the bytes of a generated body as the program's own writer saves it in the given format.
QByteArray Generated(TBodyKind kind, int dimensions, int detail, TFileFormat format) {
  TObj body;
  GenerateBody(body, {kind, dimensions, 100, detail});
  return QByteArray::fromStdString(SaveBodyToText(body, format));
}

// A file that cannot be opened, such as a missing or mode-000 one, reads as an empty array, just
// like an empty file.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Why a file the program wrote does not read back ("" when it does): a
// picture (PNG, GIF or SVG, told by its first bytes) must decode, anything
// else must load as a body in the format of its name.
QString ReadBackFault(const QString& path) {
  const QByteArray content = ReadAll(path);
  // The kind is told by content rather than by name, so a picture saved under a .body name, or a
  // body saved under .png, is checked by what it holds.
  if (content.startsWith("\x89PNG") || content.startsWith("GIF8")) {
    QImageReader reader(path);
    return reader.read().isNull() ? QStringLiteral("%1: %2").arg(path, reader.errorString()) : QString();
  }
  if (content.startsWith("<?xml") || content.startsWith("<svg")) {
    QXmlStreamReader xml(content);
    bool svg = false;
    // The whole document is read so that a syntax error anywhere sets hasError; svg turns true at
    // the first start element named svg, at any depth, and then stays true.
    while (!xml.atEnd()) {
      if (xml.readNext() == QXmlStreamReader::StartElement && !svg) svg = xml.name() == QLatin1String("svg");
    }
    if (xml.hasError()) return QStringLiteral("%1: %2").arg(path, xml.errorString());
    return svg ? QString() : QStringLiteral("%1: no svg element").arg(path);
  }
  try {
    TObj body;
    // encodeName gives the path in the local 8-bit encoding, so names with non-ASCII letters reach
    // the loader as the file system stores them; the format comes from the path.
    const std::string local = QFile::encodeName(path).toStdString();
    LoadBody(body, local, FormatOfPath(local));
  } catch (const std::exception& e) {
    // The loader's message is returned as it stands, without the path.
    return QString::fromUtf8(e.what());
  }
  return {};
}

}  // namespace

// RootPath is made absolute first because every answer and every key of Known is built from it,
// and CheckWritten compares those keys with the paths that QDirIterator builds from it.
TSessionFiles::TSessionFiles(const QString& root) : RootPath(QDir(root).absolutePath()) {
  QDir dir(RootPath);
  dir.mkpath(QStringLiteral("in/folder"));
  dir.mkpath(QStringLiteral("out"));

  // cube and tesseract are kept so the truncated, LF-only and locked copies below can be made from
  // them.
  const QByteArray cube = Generated(TBodyKind::Cube, 3, 4, TFileFormat::Body);
  const QByteArray tesseract = Generated(TBodyKind::Cube, 4, 4, TFileFormat::Off);
  Put(QStringLiteral("in/cube.body"), cube);
  Put(QStringLiteral("in/tesseract.off"), tesseract);
  Put(QStringLiteral("in/simplex.OFF"), Generated(TBodyKind::Simplex, 3, 4, TFileFormat::Off));
  Put(QStringLiteral("in/küre ğ.body"), Generated(TBodyKind::Sphere, 3, 8, TFileFormat::Body));
  Put(QStringLiteral("in/square.body"), Generated(TBodyKind::Cube, 2, 4, TFileFormat::Body));
  // Each truncated copy keeps the first half of the bytes by integer division, so a 101-byte file
  // keeps 50.
  Put(QStringLiteral("in/half.body"), cube.left(cube.size() / 2));
  Put(QStringLiteral("in/half.off"), tesseract.left(tesseract.size() / 2));
  // A copy of cube with each CRLF pair turned into a lone LF.
  Put(QStringLiteral("in/lf.body"), QByteArray(cube).replace("\r\n", "\n"));
  Put(QStringLiteral("in/empty.body"), QByteArray());
  static const char garbage[] = "\x00\xff\x7f" "4OFF\n-1 -1 -1\n\xc3(";
  Put(QStringLiteral("in/garbage.off"), QByteArray(garbage, sizeof garbage - 1));
  Put(QStringLiteral("in/huge-count.body"), QByteArray("1\r\n\r\n99999999999\r\n"));
  // locked.body is written while it is still writable and only then has its mode cleared, so its
  // content sits in Known but reading it fails once file modes bind.
  Unreadable = RootPath + QStringLiteral("/in/locked.body");
  Put(QStringLiteral("in/locked.body"), cube);
  QFile::setPermissions(Unreadable, {});

  for (const char* name : {"in/cube.body", "in/tesseract.off", "in/simplex.OFF", "in/küre ğ.body",
                           "in/square.body", "in/half.body", "in/half.off", "in/lf.body",
                           "in/empty.body", "in/garbage.off", "in/huge-count.body",
                           "in/locked.body", "in/folder", "in/missing.body", "nodir/x.body"}) {
    // Paths are built even for entries that do not exist (missing.body, and nodir, a folder that
    // is never made) and for the folder in/folder, so the open dialog answers with those too.
    OpenPaths << RootPath + QLatin1Char('/') + QString::fromUtf8(name);
  }
  // Picture names too: a picture export answered with one of these is read
  // back as a picture, a body saved under one as a body.
  for (const char* name : {"out/a.body", "out/b.off", "out/ç d.body", "out/c.OFF", "out/a.body",
                           "out/p.png", "out/v.svg", "out/g.gif", "in/cube.body", "in/locked.body",
                           "in/folder", "nodir/y.body"}) {
    // out/a.body is listed twice; existing inputs, the locked file, the folder and a path in the
    // unmade nodir are answers too, so saves over existing, unwritable and impossible targets
    // occur.
    SavePaths << RootPath + QLatin1Char('/') + QString::fromUtf8(name);
  }
  SavePaths << QString();
}

void TSessionFiles::Put(const QString& name, const QByteArray& content) {
  const QString path = RootPath + QLatin1Char('/') + name;
  QFile file(path);
  // A short write counts as a failure too, and either one ends the whole run.
  if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
    qFatal("cannot write %s", qPrintable(path));
  }
  // Known is keyed by the same absolute path that CheckWritten meets, so an untouched input is
  // skipped there.
  Known[path] = content;
}

void TSessionFiles::Damage(const QString& path, const QByteArray& content) {
  QFile file(path);
  // If the file cannot be opened, nothing is written and Known keeps its old content for that
  // path.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  file.write(content);
  Known[path] = content;
}

QStringList TSessionFiles::CheckWritten() const {
  QStringList faults;
  // Hidden and system files are included so that the writer's dot-named temporary files are found.
  QDirIterator files(RootPath, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    const QString name = QFileInfo(path).fileName();
    // The writer's temporary files are hidden: "." + name + ".tmp" + ...
    if (name.startsWith(QLatin1Char('.')) && name.contains(QStringLiteral(".tmp"))) {
      faults << QStringLiteral("a temporary file was left: %1").arg(path);
      continue;
    }
    const auto known = Known.find(path);
    // The locked input is skipped only while it still has no permissions; once its mode has
    // changed, it is checked like any other file.
    if (path == Unreadable && QFileInfo(path).permissions() == QFile::Permissions()) continue;
    // A file that is byte for byte as the session last left it is not the program's output and
    // needs no read-back.
    if (known != Known.end() && ReadAll(path) == known->second) continue;
    const QString fault = ReadBackFault(path);
    if (!fault.isEmpty()) faults << QStringLiteral("a written file does not read back: %1").arg(fault);
  }
  return faults;
}

bool MakeFileModesBinding() {
  if (::geteuid() == 0) {
    // With capability version 3 the sets span two 32-bit words; both dropped capabilities are
    // numbered below 32, so only data[0] changes.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) == 0) {
      const unsigned dropped = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
      data[0].effective &= ~dropped;
      // access() gives root its permitted set back; so it goes too.
      data[0].permitted &= ~dropped;
      data[0].inheritable &= ~dropped;
      ::syscall(SYS_capset, &header, data);
    }
  }
  // Whatever happened above, the answer comes from trying: an empty file named after the process
  // id is given mode 000 and opened for reading, and a failed open means modes bind.
  const QString probe = QDir::temp().filePath(QStringLiteral("tessarim-mode-probe-%1").arg(::getpid()));
  QFile file(probe);
  file.open(QIODevice::WriteOnly);
  file.close();
  QFile::setPermissions(probe, {});
  const bool binding = !QFile(probe).open(QIODevice::ReadOnly);
  QFile::remove(probe);
  return binding;
}
