#pragma once

#include <QObject>
#include <QPointer>

class QMdiArea;
class QWidget;
class TDocumentWindows;
class TDXTimer;
class TMDIChild;

// The view commands of the frame: zoom in and out, fit to window, the axes
// overlay and the depth cue of every window, the section sweep and its
// steps, and the frame timer with what it drives: the measuring run (360
// turns of the active document, then the frames per second achieved) or a
// sweep. The frame owns the actions and calls these handlers; it asks
// whether a sweep runs to show the sweep command's state.
class TViewCommands : public QObject {
  Q_OBJECT
public:
  // frame parents the timer ("DXTimer") and the message of the measuring
  // run; area holds the document windows, windows tells the active one.
  TViewCommands(QWidget* frame, QMdiArea* area, TDocumentWindows& windows);

  void ZoomIn();
  void ZoomOut();
  void Fit();
  // The toggles hold for every window.
  void ShowAxes(bool shown);
  void ShowDepthCue(bool shown);
  // Starts a sweep of the active document's sections, or stops the one
  // running. The sweep keeps a fixed pace, SweepPassMilliseconds from one end
  // of the body to the other, however fast the machine draws (a body that
  // takes longer to draw a step sweeps slower). Throws TRefusedError
  // (SweepNoExtent) for a body without extent.
  static constexpr int SweepPassMilliseconds = 4000;
  void Sweep();
  // Moves the active document's body along its last axis by steps of the
  // sweep (a document without sections stays), stopping a running sweep.
  void SweepStep(int steps);
  // Starts the measuring run, or stops the one running.
  void Measure();

  // Stops what the timer drives: the measuring run's step closes, a sweep
  // puts its body back.
  void StopTimerRun();
  // Whether the timer drives a sweep now.
  bool SweepRunning() const;
  // Ticks done in the measuring run.
  int MeasureTicks() const { return Ticks; }

signals:
  // A sweep started or ended.
  void SweepChanged(bool running);
  // A line for the status bar: the frame rate of a finished measuring run.
  void Status(const QString& text);

private:
  void DXTimerTimer();

  QWidget* Frame;
  QMdiArea* Area;
  TDocumentWindows& Windows;
  TDXTimer* DXTimer;
  int Ticks = 0;
  // What the frame timer drives, and the document of the run.
  enum class TTimerRun { Measure, Sweep };
  TTimerRun TimerRun = TTimerRun::Measure;
  QPointer<TMDIChild> RunDocument;
};
