/*
 * Carries out the frame's view commands on the active document or on every open document window,
 * and runs the frame timer for one run at a time: a section sweep or a measuring run. TimerRun
 * says which run the timer drives and RunDocument holds its document. StopTimerRun is where every
 * run ends, and it stops a sweep or closes the measuring step as TimerRun says.
 */
#include "ui/ViewCommands.h"

#include <QMdiArea>

#include "model/Errors.h"
#include "ui/CommandRunner.h"
#include "ui/DXTimer.h"
#include "ui/DocumentWindows.h"
#include "ui/MDIChild.h"
#include "ui/Prompts.h"

TViewCommands::TViewCommands(QWidget* frame, QMdiArea* area, TDocumentWindows& windows)
    : QObject(frame), Frame(frame), Area(area), Windows(windows) {
  setObjectName(QStringLiteral("ViewCommands"));
  DXTimer = new TDXTimer(frame);
  DXTimer->setObjectName(QStringLiteral("DXTimer"));
  // Each tick goes through RunCommand with the frame as its widget.
  connect(DXTimer, &TDXTimer::Tick, this, [this] {
    RunCommand(Frame, [this] {
      try {
        DXTimerTimer();
      } catch (...) {
        // One message, not one per tick.
        StopTimerRun();
        throw;
      }
    });
  });
}

void TViewCommands::ZoomIn() {
  if (TMDIChild* document = Windows.ActiveDocument()) document->Document.ZoomBy(1);
}

void TViewCommands::ZoomOut() {
  if (TMDIChild* document = Windows.ActiveDocument()) document->Document.ZoomBy(-1);
}

void TViewCommands::Fit() {
  if (TMDIChild* document = Windows.ActiveDocument()) document->Document.FitToWindow();
}

void TViewCommands::ShowAxes(bool shown) {
  for (TMDIChild* document : Area->findChildren<TMDIChild*>())
    if (!document->IsClosed()) document->Document.SetShowAxes(shown);
}

void TViewCommands::ShowDepthCue(bool shown) {
  for (TMDIChild* document : Area->findChildren<TMDIChild*>())
    if (!document->IsClosed()) document->Document.SetDepthCue(shown);
}

bool TViewCommands::SweepRunning() const {
  return DXTimer->Enabled() && TimerRun == TTimerRun::Sweep;
}

void TViewCommands::Sweep() {
  // A second call while the sweep runs only stops it.
  if (SweepRunning()) {
    StopTimerRun();
    return;
  }
  TMDIChild* document = Windows.ActiveDocument();
  // The active document is read before this stop. The stop also ends a measuring run, even when no
  // document is active and nothing new starts.
  StopTimerRun();
  if (!document) return;
  // On refusal the timer stays off and TimerRun keeps its old value.
  if (!document->Document.StartSweep()) throw TRefusedError(TMessageId::SweepNoExtent);
  TimerRun = TTimerRun::Sweep;
  RunDocument = document;
  emit SweepChanged(true);
  // This is integer division: were SweepSteps 200, each tick would come 20 ms after the last.
  DXTimer->SetInterval(SweepPassMilliseconds / TDocument::SweepSteps);
  DXTimer->SetEnabled(true);
}

void TViewCommands::SweepStep(int steps) {
  TMDIChild* document = Windows.ActiveDocument();
  if (!document || document->Document.Sections().empty()) return;
  // Only a sweep stops here; a measuring run keeps turning.
  if (SweepRunning()) StopTimerRun();
  document->Document.SweepBy(steps);
}

void TViewCommands::Measure() {
  // This is read before StopTimerRun turns the timer off. A running measuring run is stopped, and
  // from idle or a sweep a new measuring run starts with Ticks at 0.
  const bool start = !(DXTimer->Enabled() && TimerRun == TTimerRun::Measure);
  StopTimerRun();
  Ticks = 0;
  TimerRun = TTimerRun::Measure;
  // The measuring run goes as fast as the machine draws.
  DXTimer->SetInterval(0);
  DXTimer->SetEnabled(start);
}

void TViewCommands::StopTimerRun() {
  DXTimer->SetEnabled(false);
  // RunDocument is a QPointer, so a closed document reads as null and is skipped.
  if (RunDocument) {
    if (TimerRun == TTimerRun::Sweep)
      RunDocument->Document.StopSweep();
    else
      RunDocument->Document.EndStep();
  }
  RunDocument = nullptr;
  // This is emitted on every stop, even when no sweep ran.
  emit SweepChanged(false);
}

void TViewCommands::DXTimerTimer() {
  if (TimerRun == TTimerRun::Sweep) {
    // A null RunDocument means the swept document was closed.
    if (!RunDocument || !RunDocument->Document.SweepTick()) StopTimerRun();
    return;
  }
  TMDIChild* document = Windows.ActiveDocument();
  if (!document) {
    // Nothing to turn: the run ends without a report.
    StopTimerRun();
    return;
  }
  // The run is one undo step of each document it turns.
  if (RunDocument != document) {
    if (RunDocument) RunDocument->Document.EndStep();
    RunDocument = document;
  }
  document->Document.MeasureTick();
  // Ticks count across documents, so a change of active document does not restart the run.
  if (++Ticks >= MeasuringRunTicks) {
    StopTimerRun();
    // The frame rate is read after the timer has stopped.
    const QString rate = tr("Ölçüm turu: saniyede %1 kare").arg(DXTimer->FrameRate());
    emit Status(rate);
    ShowTitledMessage(Frame, tr("Ölçüm turu"), rate);
  }
}
