#pragma once

#include <functional>

#include <QObject>
#include <QTimer>

// The frame timer: while enabled it ticks at every pass of the event loop
// (a zero-interval timer), but only while the application is the active one;
// it pauses when another application becomes active and resumes afterwards.
// It also keeps its own frame rate: the ticks of the last span of at least
// 1000 ms, times 1000, divided by the length of that span, rounded.
class TDXTimer : public QObject {
  Q_OBJECT
public:
  // The clock gives milliseconds from any fixed origin; tests pass their own.
  using TClock = std::function<qint64()>;

  explicit TDXTimer(QObject* parent = nullptr, TClock clock = {});

  bool Enabled() const { return IsEnabled; }
  // Switching on starts a new span for the frame rate.
  void SetEnabled(bool enabled);

  // The pause between ticks in milliseconds: 0 (the default) ticks at every
  // pass of the event loop, as fast as the machine draws.
  void SetInterval(int milliseconds) { Timer.setInterval(milliseconds); }

  // 0 until the first span of at least 1000 ms has ended.
  int FrameRate() const { return Rate; }

  // Whether the timer is really firing now (enabled and the application active).
  bool Running() const { return Timer.isActive(); }

signals:
  // One tick.
  void Tick();

private:
  void ApplicationStateChanged(Qt::ApplicationState state);
  void UpdateRunning();
  void OnTimeout();
  void StartSpan();

  QTimer Timer;
  TClock Clock;
  bool IsEnabled = false;
  bool ApplicationActive = false;
  int Rate = 0;
  qint64 SpanStart = 0;
  qint64 SpanTicks = 0;
};
