/*
 * Tests RunCommand, which runs a callable under a parent widget and returns whether it finished
 * without throwing. The TRecordingPrompts object in scope collects what the runner shows: plain
 * messages in Messages, error boxes in Errors. The cases cover a clean run, each exception kind in
 * both languages, and the wait cursor's lifetime against the error box.
 */
#include <stdexcept>

#include <QApplication>
#include <QCursor>
#include <QTest>

#include <cerrno>

#include "RecordingPrompts.h"
#include "UiTestMain.h"
#include "model/Errors.h"
#include "model/ModelMessages.h"
#include "text/Language.h"
#include "ui/CommandRunner.h"

class CommandRunnerTest : public QObject {
  Q_OBJECT
private slots:
  void CommandThatSucceedsShowsNothing() {
    TRecordingPrompts prompts;
    bool ran = false;
    // A callable that returns normally makes RunCommand return true.
    QVERIFY(RunCommand(nullptr, [&] { ran = true; }));
    QVERIFY(ran);
    QVERIFY(prompts.Messages.isEmpty());
    QVERIFY(prompts.Errors.isEmpty());
  }

  // What a command raises is shown once, in the box for its kind and in the
  // language installed, and the runner reports the command as not completed.
  void RaisedErrorsAreShown_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("plainBox");
    // The kind column picks which exception the lambda throws (0 ensure, 1 file, 2 refused, other
    // standard). The plainBox column is true only for the ensure kind, whose text goes to Messages
    // rather than Errors.
    QTest::newRow("ensure") << false << 0 << QStringLiteral("Bağsız hiperkenar hatası") << true;
    QTest::newRow("file") << false << 1 << QStringLiteral("'x.txt' okunamıyor: Erişim engellendi") << false;
    QTest::newRow("refused") << false << 2
                             << QStringLiteral("10 boyutlu bir cisim yükseltilemez: üstünde başka boyut yok.") << false;
    QTest::newRow("standard") << false << 3 << QStringLiteral("Beklenmeyen hata: out of range") << false;
    QTest::newRow("ensure, English") << true << 0 << QStringLiteral("Unbound hyperedge error") << true;
    QTest::newRow("file, English") << true << 1 << QStringLiteral("cannot read 'x.txt': Permission denied")
                                   << false;
    QTest::newRow("standard, English") << true << 3 << QStringLiteral("Unexpected error: out of range") << false;
  }
  void RaisedErrorsAreShown() {
    QFETCH(bool, english);
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(bool, plainBox);
    QVERIFY(InstallLanguage(english ? TLanguage::English : TLanguage::Turkish));
    TRecordingPrompts prompts;
    const bool done = RunCommand(nullptr, [&] {
      switch (kind) {
        case 0: throw TEnsureError(TMessageId::UnboundHyperedge);
        case 1: throw TFileError(Msg::CannotRead("x.txt", EACCES));
        case 2: throw TRefusedError(Msg::CannotRaiseAboveMaxDim(10));
        default: throw std::out_of_range("out of range");
      }
    });
    // Turkish is restored before the checks, so a failing QVERIFY, which returns early, cannot
    // leave English installed for later tests.
    InstallLanguage(TLanguage::Turkish);
    QVERIFY(!done);
    // Exactly one copy of the text must land in the chosen list, and the other list must stay
    // empty.
    QCOMPARE(plainBox ? prompts.Messages : prompts.Errors, QStringList{message});
    QVERIFY((plainBox ? prompts.Errors : prompts.Messages).isEmpty());
  }

  void WaitCursorIsOnDuringTheCommandAndGoneBeforeTheMessage() {
    // ShowError records whether an override cursor is still set, then forwards to the base so
    // Errors is still filled. The flag starts true, so a ShowError that never runs fails the
    // check.
    struct TCursorSpy : TRecordingPrompts {
      bool CursorAtMessage = true;
      void ShowError(QWidget* parent, const QString& text) override {
        CursorAtMessage = QApplication::overrideCursor() != nullptr;
        TRecordingPrompts::ShowError(parent, text);
      }
    } prompts;
    Qt::CursorShape during = Qt::ArrowCursor;
    RunCommand(
        nullptr,
        [&] {
          during = QApplication::overrideCursor()->shape();
          // A file error is shown through ShowError, as in the file row of the table above.
          throw TFileError(Msg::CannotRead("x.txt", EIO));
        },
        TCursorMode::Wait);
    QCOMPARE(during, Qt::WaitCursor);
    QVERIFY(!prompts.CursorAtMessage);
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    // The cursor must also be restored on the success path, not only after a throw.
    QVERIFY(RunCommand(nullptr, [] {}, TCursorMode::Wait));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
  }

  void NormalModeLeavesTheCursorAlone() {
    TRecordingPrompts prompts;
    // The flag starts true, so a callable that never ran cannot pass.
    bool overridden = true;
    RunCommand(nullptr, [&] { overridden = QApplication::overrideCursor() != nullptr; });
    QVERIFY(!overridden);
  }
};

TESSARIM_UI_TEST(CommandRunnerTest)
#include "CommandRunnerTest.moc"
