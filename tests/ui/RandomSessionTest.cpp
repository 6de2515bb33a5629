// Random sessions of the desktop program (tests/ui/SessionDriver.h). In ctest
// a few sessions with fixed seeds; scripts/fuzz runs more for a while. The
// environment chooses:
//   TESSARIM_SESSION_SEED     the first session's seed (default 1; session i
//                             has seed + i)
//   TESSARIM_SESSIONS         the number of sessions (default 3)
//   TESSARIM_SESSION_STEPS    steps per session (default 250)
//   TESSARIM_SESSION_SECONDS  if set, no new session starts after this time
//   TESSARIM_SESSION_TRACE=1  print every step as it starts
// A failing session prints its seed and the command that replays it.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include "SessionDriver.h"
#include "SessionFiles.h"
#include "UiTestMain.h"
#include "construct/Budget.h"

namespace {

qint64 Setting(const char* name, qint64 fallback) {
  bool ok = false;
  const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
  return ok ? value : fallback;
}

// Bodies stay small enough for drags to be quick under the sanitizers: a
// construction beyond this many elements is refused, which exercises the
// refusals as well.
constexpr double SessionElements = 5000;

// The offscreen platform warns of every window feature it lacks; those lines
// would bury the report.
QtMessageHandler QtHandler = nullptr;
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support"))) return;
  QtHandler(type, context, text);
}

}  // namespace

class RandomSessionTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() {
    QtHandler = qInstallMessageHandler(QuietHandler);
    // Closing the frame must not end the test's event loops.
    QApplication::setQuitOnLastWindowClosed(false);
    // File dialogs as widgets, so that they can be answered like the others.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    if (!MakeFileModesBinding()) qWarning("files of mode 000 stay readable: the unreadable input is read");
    SetMemoryBudget(static_cast<std::uint64_t>(SessionElements * BytesPerElement));
  }

  void cleanupTestCase() { SetMemoryBudget(0); }

  void Sessions() {
    const qint64 first = Setting("TESSARIM_SESSION_SEED", 1);
    const qint64 count = Setting("TESSARIM_SESSIONS", 3);
    const int steps = static_cast<int>(Setting("TESSARIM_SESSION_STEPS", 250));
    const qint64 seconds = Setting("TESSARIM_SESSION_SECONDS", -1);
    const bool trace = Setting("TESSARIM_SESSION_TRACE", 0) != 0;
    QElapsedTimer clock;
    clock.start();
    qint64 sessions = 0;
    qint64 total = 0;
    for (qint64 seed = first; seed < first + count; ++seed) {
      if (seconds >= 0 && clock.elapsed() >= seconds * 1000) break;
      qInfo("session seed %lld", seed);
      const TSessionOutcome outcome = RunSession(static_cast<std::uint64_t>(seed), steps, trace);
      ++sessions;
      total += outcome.Steps;
      if (!outcome.Fault.isEmpty()) {
        const QString report =
            QStringLiteral("seed %1, step %2: %3\nlast steps:\n%4\nreplay: TESSARIM_SESSION_SEED=%1 "
                           "TESSARIM_SESSIONS=1 TESSARIM_SESSION_STEPS=%5 QT_QPA_PLATFORM=offscreen %6 "
                           "RandomSessionTest")
                .arg(seed)
                .arg(outcome.Steps)
                .arg(outcome.Fault, outcome.Trace.join(QLatin1Char('\n')))
                .arg(steps)
                .arg(QCoreApplication::applicationFilePath());
        QFAIL(qPrintable(report));
      }
    }
    qInfo("%lld sessions, %lld steps, seeds %lld to %lld, %lld ms", sessions, total, first,
          first + sessions - 1, clock.elapsed());
  }
};

TESSARIM_UI_TEST(RandomSessionTest)
#include "RandomSessionTest.moc"
