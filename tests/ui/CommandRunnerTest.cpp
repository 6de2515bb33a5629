#include <stdexcept>

#include <QApplication>
#include <QCursor>
#include <QTest>

#include "RecordingPrompts.h"
#include "model/Errors.h"
#include "ui/CommandRunner.h"

class CommandRunnerTest : public QObject {
  Q_OBJECT
private slots:
  void CommandThatSucceedsShowsNothing() {
    TRecordingPrompts prompts;
    bool ran = false;
    QVERIFY(RunCommand(nullptr, [&] { ran = true; }));
    QVERIFY(ran);
    QVERIFY(prompts.Messages.isEmpty());
    QVERIFY(prompts.Errors.isEmpty());
  }

  // What a command raises is shown once, in the box for its kind, and the
  // runner reports the command as not completed.
  void RaisedErrorsAreShown_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("plainBox");
    QTest::newRow("ensure") << 0 << QStringLiteral("Bağsız hiperkenar hatası") << true;
    QTest::newRow("file") << 1 << QStringLiteral("x.txt: cannot be read") << false;
    QTest::newRow("refused") << 2 << QStringLiteral("Cisim çok büyük.") << false;
    QTest::newRow("standard") << 3 << QStringLiteral("out of range") << false;
  }
  void RaisedErrorsAreShown() {
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(bool, plainBox);
    TRecordingPrompts prompts;
    const std::string text = message.toStdString();
    const bool done = RunCommand(nullptr, [&] {
      switch (kind) {
        case 0: throw TEnsureError(text);
        case 1: throw TFileError(text);
        case 2: throw TRefusedError(text);
        default: throw std::out_of_range(text);
      }
    });
    QVERIFY(!done);
    QCOMPARE(plainBox ? prompts.Messages : prompts.Errors, QStringList{message});
    QVERIFY((plainBox ? prompts.Errors : prompts.Messages).isEmpty());
  }

  void WaitCursorIsOnDuringTheCommandAndGoneBeforeTheMessage() {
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
          throw TFileError("broken");
        },
        TCursorMode::Wait);
    QCOMPARE(during, Qt::WaitCursor);
    QVERIFY(!prompts.CursorAtMessage);
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    QVERIFY(RunCommand(nullptr, [] {}, TCursorMode::Wait));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
  }

  void NormalModeLeavesTheCursorAlone() {
    TRecordingPrompts prompts;
    bool overridden = true;
    RunCommand(nullptr, [&] { overridden = QApplication::overrideCursor() != nullptr; });
    QVERIFY(!overridden);
  }
};

QTEST_MAIN(CommandRunnerTest)
#include "CommandRunnerTest.moc"
