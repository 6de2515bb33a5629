// Recovery copies: the program killed with SIGKILL and started again gets
// its documents back, byte for byte; a clean exit leaves nothing; two
// programs keep their own copies; an unreadable copy is reported and kept.
// The programs run as child processes (tests/ui/AutosaveChild.h) with their
// data and configuration folders in a temporary folder and copies every
// second. In-process, the frame's own rules: what removes a copy, and the
// interval's setting.
#include <csignal>

#include <QDirIterator>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include "AutosaveChild.h"
#include "DocumentTestSupport.h"
#include "UiTestMain.h"
#include "construct/Extrude.h"
#include "construct/Generators.h"
#include "document/RecoveryNote.h"
#include "ui/Autosave.h"

namespace {

constexpr int WaitMs = 20000;

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// The files under a folder, relative to it, sorted.
QStringList FilesUnder(const QString& folder) {
  QStringList files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
  files.sort();
  return files;
}

// The temporary home of the child programs: their data and configuration
// folders, with copies every second.
struct THome {
  THome() {
    Put(Config() + QStringLiteral("/Tessarim/tessarim.ini"), "[autosave]\ninterval=1\n");
  }
  QString Config() const { return Dir.filePath(QStringLiteral("config")); }
  QString Root() const { return Dir.filePath(QStringLiteral("data/Tessarim/recovery")); }
  QString Out(const QString& name) const {
    const QString path = Dir.filePath(QStringLiteral("out/") + name);
    QDir().mkpath(path);
    return path;
  }
  // The notes of the copies in the recovery folder.
  QStringList Notes() const {
    QStringList notes;
    for (const QString& file : FilesUnder(Root()))
      if (file.startsWith(QLatin1String("session-")) && file.endsWith(QLatin1String(".note"))) notes << file;
    return notes;
  }

  QTemporaryDir Dir;
};

// One program in a child process.
class TChild {
public:
  TChild(const THome& home, const QString& name, const QStringList& steps) : Out(home.Out(name)) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.Dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.Config());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    Process.setProcessEnvironment(env);
    Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    Process.start(QCoreApplication::applicationFilePath(),
                  QStringList{QString::fromLatin1(AutosaveChildName), QStringLiteral("out=") + Out} + steps);
  }
  ~TChild() {
    if (Process.state() != QProcess::NotRunning) {
      Process.kill();
      Process.waitForFinished();
    }
  }

  bool Ready() { return QTest::qWaitFor([this] { return QFile::exists(File("ready")); }, WaitMs); }
  QString File(const char* name) const { return QDir(Out).filePath(QString::fromLatin1(name)); }
  QStringList Report() const { return QString::fromUtf8(Bytes(File("report.txt"))).split('\n', Qt::SkipEmptyParts); }
  QByteArray Body(int i) const { return Bytes(QDir(Out).filePath(QStringLiteral("document-%1.body").arg(i))); }

  // SIGKILL: no clean-up of any kind.
  void Kill() {
    Process.kill();
    Process.waitForFinished();
  }
  bool Ends() { return Process.waitForFinished(WaitMs) && Process.exitStatus() == QProcess::NormalExit; }

  QString Out;
  QProcess Process;
};

}  // namespace

class AutosaveTest : public QObject {
  Q_OBJECT
private slots:
  // A new body and a file's body, both changed; the program is killed once
  // both are copied. Started again, it offers them, and opens them as they
  // were on screen: the same body files, modified, under their old names
  // and folders; the file on disk is untouched. Its clean exit then leaves
  // the recovery folder empty.
  void KilledProgramsDocumentsComeBack() {
    THome home;
    const QString file = home.Dir.filePath(QStringLiteral("kup.body"));
    const QByteArray fileBytes = QByteArray::fromStdString(GeneratedBodyText(3));
    Put(file, fileBytes);
    QByteArray before[2];
    {
      TChild a(home, QStringLiteral("a"), {QStringLiteral("cube=4"), QStringLiteral("turn"),
                                           QStringLiteral("open=") + file, QStringLiteral("turn"),
                                           QStringLiteral("report")});
      QVERIFY(a.Ready());
      QVERIFY(QTest::qWaitFor([&] { return home.Notes().size() == 2; }, WaitMs));
      before[0] = a.Body(1);
      before[1] = a.Body(2);
      a.Kill();
    }
    QVERIFY(FilesUnder(home.Root()).filter(QStringLiteral(".lock")).size() == 1);

    TChild b(home, QStringLiteral("b"), {QStringLiteral("report"), QStringLiteral("quit")});
    QVERIFY(b.Ready());
    QVERIFY(b.Ends());
    const QStringList dialog = QString::fromUtf8(Bytes(b.File("dialog.txt"))).split('\n');
    QVERIFY2(dialog.size() >= 2 && dialog[0].startsWith(QStringLiteral("Adsız1")), qPrintable(dialog.join('|')));
    QCOMPARE(b.Report(), (QStringList{QStringLiteral("Adsız1||none|modified"),
                                      QStringLiteral("kup.body|%1|file|modified").arg(home.Dir.path())}));
    QCOMPARE(b.Body(1), before[0]);
    QCOMPARE(b.Body(2), before[1]);
    QVERIFY(b.Body(1) != QByteArray::fromStdString(GeneratedBodyText(4)));
    QCOMPARE(Bytes(file), fileBytes);
    QCOMPARE(FilesUnder(home.Root()), QStringList());
    QVERIFY(!QFile::exists(b.File("errors.txt")));
  }

  // Two programs at once each keep their own copies: a third one started
  // while both run offers nothing; once one is killed, the next start offers
  // its copy alone, and the other's clean exit removes only its own.
  void TwoProgramsKeepTheirOwnCopies() {
    THome home;
    const QString goB = home.Dir.filePath(QStringLiteral("go-b"));
    const QString goD = home.Dir.filePath(QStringLiteral("go-d"));
    TChild a(home, QStringLiteral("a"), {QStringLiteral("cube=3"), QStringLiteral("turn"), QStringLiteral("report")});
    TChild b(home, QStringLiteral("b"), {QStringLiteral("cube=5"), QStringLiteral("turn"), QStringLiteral("report"),
                                         QStringLiteral("wait=") + goB, QStringLiteral("quit")});
    QVERIFY(a.Ready());
    QVERIFY(b.Ready());
    QVERIFY(QTest::qWaitFor([&] { return home.Notes().size() == 2; }, WaitMs));
    {
      TChild c(home, QStringLiteral("c"), {QStringLiteral("report"), QStringLiteral("quit")});
      QVERIFY(c.Ready());
      QVERIFY(c.Ends());
      QVERIFY(!QFile::exists(c.File("dialog.txt")));
      QCOMPARE(c.Report(), QStringList());
    }
    QCOMPARE(static_cast<int>(home.Notes().size()), 2);
    const QByteArray killed = a.Body(1);
    a.Kill();

    TChild d(home, QStringLiteral("d"), {QStringLiteral("report"), QStringLiteral("wait=") + goD,
                                         QStringLiteral("quit")});
    QVERIFY(d.Ready());
    QCOMPARE(d.Report(), QStringList{QStringLiteral("Adsız1||none|modified")});
    QCOMPARE(d.Body(1), killed);
    // b still has its copy, d holds a's copy now.
    QVERIFY(QTest::qWaitFor([&] { return home.Notes().size() == 2; }, WaitMs));
    Put(goB, {});
    QVERIFY(b.Ends());
    QCOMPARE(static_cast<int>(home.Notes().size()), 1);
    Put(goD, {});
    QVERIFY(d.Ends());
    QCOMPARE(FilesUnder(home.Root()), QStringList());
  }

  // A copy whose note cannot be read, and one whose body cannot, are
  // reported (in the dialog, and in an error box when the body fails to
  // open) and set aside with their bytes, never deleted; they are not
  // offered again.
  void UnreadableCopiesAreReportedAndKept() {
    THome home;
    const QString root = home.Root();
    Put(root + QStringLiteral("/session-0000dead/document-1.note"), "\x01garbage");
    Put(root + QStringLiteral("/session-0000dead/document-1.body"), "3\r\n");
    TRecoveryNote note;
    note.Name = "bozuk";
    note.Dim = 3;
    note.Counts = {8, 12, 6, 1};
    Put(root + QStringLiteral("/session-0000beef/document-1.note"), QByteArray::fromStdString(RecoveryNoteText(note)));
    Put(root + QStringLiteral("/session-0000beef/document-1.body"), "3\r\n\r\nsix\r\n");
    {
      TChild a(home, QStringLiteral("a"), {QStringLiteral("report"), QStringLiteral("quit")});
      QVERIFY(a.Ready());
      QVERIFY(a.Ends());
      const QString dialog = QString::fromUtf8(Bytes(a.File("dialog.txt")));
      QVERIFY2(dialog.contains(QStringLiteral("document-1.note")), qPrintable(dialog));
      QVERIFY2(dialog.contains(QStringLiteral("unreadable")), qPrintable(dialog));
      QCOMPARE(a.Report(), QStringList());
      QVERIFY(Bytes(a.File("errors.txt")).contains("bozuk"));
    }
    QCOMPARE(FilesUnder(root),
             (QStringList{QStringLiteral("unreadable"), QStringLiteral("unreadable/session-0000beef-document-1.body"),
                          QStringLiteral("unreadable/session-0000beef-document-1.note"),
                          QStringLiteral("unreadable/session-0000dead-document-1.body"),
                          QStringLiteral("unreadable/session-0000dead-document-1.note")}));
    QCOMPARE(Bytes(root + QStringLiteral("/unreadable/session-0000dead-document-1.note")), QByteArray("\x01garbage"));
    TChild b(home, QStringLiteral("b"), {QStringLiteral("report"), QStringLiteral("quit")});
    QVERIFY(b.Ready());
    QVERIFY(b.Ends());
    QVERIFY(!QFile::exists(b.File("dialog.txt")));
  }

  // In the frame: a copy goes once the document is saved, once it is
  // closed with its changes discarded, and when copies are switched off;
  // a live section gets none.
  void CopiesGoWhenNoLongerNeeded() {
    QTemporaryDir root;
    TMainForm::SetRecoveryFolder(root.path());
    {
      TFrameFixture f;
      auto* autosave = Child<TAutosave>(&f.Form, "Autosave");
      const QDir session(autosave->SessionFolder());
      auto notes = [&] { return static_cast<int>(session.entryList({QStringLiteral("*.note")}, QDir::Files).size()); };
      TMDIChild* cube = f.NewBody(0, 4);
      f.NewSection(QStringLiteral("3"));
      autosave->CopyNow();
      QCOMPARE(notes(), 1);
      cube->Document.MarkSaved();
      autosave->CopyNow();
      QCOMPARE(notes(), 0);
      cube->Document.ScaleBody(2);
      autosave->CopyNow();
      QCOMPARE(notes(), 1);
      f.Prompts.SaveAnswers << TSaveAnswer::Discard;
      QVERIFY(cube->close());
      autosave->CopyNow();
      QCOMPARE(notes(), 1);  // The section, on its own now, is kept.
      f.NewBody(0, 3);
      autosave->CopyNow();
      QCOMPARE(notes(), 2);
      autosave->SetInterval(0);
      autosave->CopyNow();
      QVERIFY(QTest::qWaitFor([&] { return notes() == 0; }, WaitMs));
    }
    TMainForm::SetRecoveryFolder(QString());
  }

  // Each copy is the body as it is then: after a turn, whose copy reuses the
  // index of the structure kept from the copy before, and after a change of
  // structure and its undo.
  void CopiesFollowTurnsAndNewStructures() {
    QTemporaryDir root;
    TMainForm::SetRecoveryFolder(root.path());
    {
      TFrameFixture f;
      auto* autosave = Child<TAutosave>(&f.Form, "Autosave");
      const QDir session(autosave->SessionFolder());
      TMDIChild* cube = f.NewBody(0, 4);
      auto copy = [&] {
        autosave->CopyNow();
        const QStringList bodies = session.entryList({QStringLiteral("*.body")}, QDir::Files);
        return bodies.size() == 1 ? Bytes(session.filePath(bodies[0])) : QByteArray();
      };
      auto text = [&] { return QByteArray::fromStdString(cube->Body().SaveToText()); };
      QCOMPARE(copy(), text());
      cube->Document.RotateBy({0, 3, 0.5});
      QCOMPARE(copy(), text());
      cube->Document.ChangeBody([](TObj& body) { Extrude(body, 50); }, TChange::Dimension, TStartRule::Keep);
      QCOMPARE(cube->Body().GetDim(), 5);
      QCOMPARE(copy(), text());
      cube->Document.Undo();
      QCOMPARE(copy(), text());
    }
    TMainForm::SetRecoveryFolder(QString());
  }

  // The view menu's line sets the interval and keeps it in the settings;
  // a value out of range or no number is refused and changes nothing.
  void IntervalIsAskedAndKept() {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("tessarim.ini"));
    TMainForm::SetSettingsFile(ini);
    {
      TFrameFixture f;
      f.Prompts.Answers << QStringLiteral("5");
      f.Trigger("AutosaveAct");
      QCOMPARE(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("autosave/interval")).toInt(), 5);
      f.Prompts.Answers << QStringLiteral("-1") << QStringLiteral("abc") << QStringLiteral("86401");
      f.Trigger("AutosaveAct");
      f.Trigger("AutosaveAct");
      f.Trigger("AutosaveAct");
      QCOMPARE(static_cast<int>(f.Prompts.Errors.size()), 3);
      QVERIFY(f.Prompts.Queries.last().endsWith(QStringLiteral("|5")));
      QCOMPARE(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("autosave/interval")).toInt(), 5);
    }
    TMainForm::SetSettingsFile(QString());
  }

private:
  static std::string GeneratedBodyText(int n) {
    TObj body;
    TBodyParams params;
    params.Dimensions = n;
    params.Detail = 8;
    GenerateBody(body, params);
    return body.SaveToText();
  }
};

TESSARIM_UI_TEST(AutosaveTest)
#include "AutosaveTest.moc"
