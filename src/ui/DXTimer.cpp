/*
 * Wraps a zero-interval QTimer that fires only while it is enabled and the application is active;
 * UpdateRunning reconciles those two flags after each change. Every tick is counted, and once a
 * span reaches 1000 ms the rate is recomputed and a new span begins.
 */
#include "ui/DXTimer.h"

#include <cmath>

#include <QElapsedTimer>
#include <QGuiApplication>

TDXTimer::TDXTimer(QObject* parent, TClock clock) : QObject(parent), Clock(std::move(clock)) {
  // The default clock captures a shared QElapsedTimer, which keeps it alive for as long as the
  // lambda lives.
  if (!Clock) {
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    Clock = [elapsed] { return elapsed->elapsed(); };
  }
  Timer.setInterval(0);
  connect(&Timer, &QTimer::timeout, this, &TDXTimer::OnTimeout);
  // The initial state is read here; after that, the state signal keeps it current.
  ApplicationActive = QGuiApplication::applicationState() == Qt::ApplicationActive;
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
          &TDXTimer::ApplicationStateChanged);
}

void TDXTimer::SetEnabled(bool enabled) {
  if (enabled == IsEnabled) return;
  IsEnabled = enabled;
  if (IsEnabled) StartSpan();
  UpdateRunning();
}

void TDXTimer::ApplicationStateChanged(Qt::ApplicationState state) {
  const bool active = state == Qt::ApplicationActive;
  if (active == ApplicationActive) return;
  ApplicationActive = active;
  // A pause must not count as a slow span.
  if (ApplicationActive) StartSpan();
  UpdateRunning();
}

void TDXTimer::UpdateRunning() {
  if (IsEnabled && ApplicationActive) {
    // Started only when idle, because start restarts a running timer.
    if (!Timer.isActive()) Timer.start();
  } else {
    Timer.stop();
  }
}

void TDXTimer::StartSpan() {
  SpanStart = Clock();
  SpanTicks = 0;
}

void TDXTimer::OnTimeout() {
  ++SpanTicks;
  const qint64 now = Clock();
  const qint64 span = now - SpanStart;
  if (span >= 1000) {
    // 75 ticks over 1250 ms give 75 × 1000 / 1250 = 60.
    Rate = static_cast<int>(std::lround(static_cast<double>(SpanTicks) * 1000.0 / span));
    SpanStart = now;
    SpanTicks = 0;
  }
  emit Tick();
}
