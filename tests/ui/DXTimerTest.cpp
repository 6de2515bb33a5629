#include <memory>

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVector>

#include "UiTestMain.h"
#include "ui/DXTimer.h"

namespace {

// The timer reads the clock once when a span starts and once per tick; this
// clock moves on by Step milliseconds at every reading.
struct TSteppingClock {
  qint64 Now = 0;
  qint64 Step = 10;
};

void SetApplicationActive(bool active) {
  emit qGuiApp->applicationStateChanged(active ? Qt::ApplicationActive : Qt::ApplicationInactive);
}

// Runs the timer for exactly `ticks` ticks and returns the frame rate seen
// after each of them.
QVector<int> Run(TDXTimer& timer, int ticks) {
  QVector<int> rates;
  auto connection = QObject::connect(&timer, &TDXTimer::Tick, [&] {
    rates.push_back(timer.FrameRate());
    if (rates.size() == ticks) timer.SetEnabled(false);
  });
  timer.SetEnabled(true);
  [&] { QTRY_VERIFY(!timer.Enabled()); }();
  QObject::disconnect(connection);
  return rates;
}

}  // namespace

class DXTimerTest : public QObject {
  Q_OBJECT
private slots:
  void StartsOffWithNoRate() {
    TDXTimer timer;
    QVERIFY(!timer.Enabled());
    QVERIFY(!timer.Running());
    QCOMPARE(timer.FrameRate(), 0);
  }

  // Ten milliseconds per tick is a hundred ticks per second; the rate is
  // known from the tick that completes a span of 1000 ms on.
  void CountsTicksPerSecond() {
    auto clock = std::make_shared<TSteppingClock>();
    TDXTimer timer(nullptr, [clock] { return clock->Now += clock->Step; });
    SetApplicationActive(true);

    const QVector<int> first = Run(timer, 150);
    QCOMPARE(first.size(), 150);
    QCOMPARE(first[98], 0);
    QCOMPARE(first[99], 100);

    // A run shorter than a second keeps the rate of the last full span.
    clock->Step = 20;
    const QVector<int> second = Run(timer, 30);
    QCOMPARE(second.last(), 100);
    // A full span at 20 ms per tick.
    const QVector<int> third = Run(timer, 50);
    QCOMPARE(third.last(), 50);
  }

  void PausesWhileAnotherApplicationIsActive() {
    TDXTimer timer;
    SetApplicationActive(true);
    QSignalSpy ticks(&timer, &TDXTimer::Tick);
    timer.SetEnabled(true);
    QTRY_VERIFY(ticks.count() > 0);

    SetApplicationActive(false);
    QVERIFY(timer.Enabled());
    QVERIFY(!timer.Running());
    const auto paused = ticks.count();
    QTest::qWait(50);
    QCOMPARE(ticks.count(), paused);

    SetApplicationActive(true);
    QVERIFY(timer.Running());
    QTRY_VERIFY(ticks.count() > paused);
    timer.SetEnabled(false);
    QVERIFY(!timer.Running());
  }

  void SwitchedOnWhileInactiveStartsOnActivation() {
    TDXTimer timer;
    SetApplicationActive(false);
    timer.SetEnabled(true);
    QVERIFY(!timer.Running());
    SetApplicationActive(true);
    QVERIFY(timer.Running());
    timer.SetEnabled(false);
  }
};

TESSARIM_UI_TEST(DXTimerTest)
#include "DXTimerTest.moc"
