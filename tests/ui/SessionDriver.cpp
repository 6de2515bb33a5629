#include "SessionDriver.h"

#include <algorithm>
#include <exception>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QMimeData>
#include <QRegularExpression>
#include <QSet>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include "DialogAnswerer.h"
#include "SessionFiles.h"
#include "SessionRandom.h"
#include "support/BodyIntegrity.h"
#include "ui/Autosave.h"
#include "ui/DrawArea.h"
#include "ui/MDIChild.h"
#include "ui/MainForm.h"
#include "ui/RecoveryDialog.h"

namespace {

// Commands that cannot fail unless a dialog of theirs went on with a typed
// value, a file or a yes: arranging windows, closing one, the about box,
// switching the sections' updates, centring, simplifying and the measuring
// run. Commands not named here (and commands added later) may fail.
const QSet<QString> CannotFail{"WindowCascade1", "WindowTileHorizontal1", "WindowTileVertical1",
                               "WindowMinimizeAll1", "WindowArrangeAll1", "FileClose1", "HelpAbout1",
                               "UpdateIntersectionsAct", "CenterizeAct", "SimplifyAct", "MeasureAct"};

// Items whose enabled state is their own rather than the rule of the document
// commands: the reload item keeps what the last activation gave it; the
// sweep commands follow the sections and the frame timer; stopping a
// recording follows the recording of drags.
const QSet<QString> OwnEnabling{"Tekrarykle1", "SweepAct", "SweepUpAct", "SweepDownAct", "StopRecordAct"};

// The commands that build a new body out of open ones, in a window of its own.
const char* const CombiningCommands[] = {"ProductAct", "JoinAct", "FreeSumAct", "DualAct"};
// The items of the recent files, enabled while they are listed.
bool IsRecentFile(const QString& name) {
  return name.startsWith(QLatin1String("RecentFile"));
}

// Steps kept in the trace of a fault.
constexpr int TraceSteps = 25;

// Every this many steps the program is killed (its frame goes without a
// clean exit, its copies made current first) and started again.
constexpr int KillEvery = 80;

// The frame's panels, by name.
QStringList PanelTexts(const TMainForm& form) {
  QStringList texts;
  for (int i = 0; i < 3; ++i) {
    const auto* panel = form.findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(i));
    texts << (panel ? panel->text() : QString());
  }
  return texts;
}

// A body's dimension and element counts, "3: 8 12 6 1".
QString Shape(const TObj& body) {
  QStringList counts;
  for (int k = 0; k <= body.GetDim() && k <= MaxDim; ++k) counts << QString::number(body.Lists[k].size());
  return QStringLiteral("%1: %2").arg(body.GetDim()).arg(counts.join(QLatin1Char(' ')));
}

bool HasToken(const QString& text, const QString& token) {
  return text.contains(QRegularExpression(QStringLiteral("(^|[^0-9A-Za-z])%1([^0-9]|$)")
                                              .arg(QRegularExpression::escape(token))));
}

class TSession {
public:
  TSession(std::uint64_t seed, bool trace);
  ~TSession();
  TSessionOutcome Run(int steps);

private:
  // The steps.
  void Step();
  void TriggerCommand();
  void PressShortcut();
  void UsePopupMenu();
  void Drag();
  void DoubleClick();
  void Activate();
  void CloseWindow();
  void Reshape();
  void Ticks();
  void DamageFile();
  void Combine();
  // The program ends without a clean exit and starts again, recovering
  // every copy; the first disagreement with the documents it had.
  QString KillAndRestart();
  void StartFrame();
  void StartAnswerer();
  void DropFiles();

  // After a step: lets the queued work and the deferred deletions run.
  void Settle();
  // The first disagreement between the documents and what the frame shows.
  QString CheckState();
  QString CheckDocument(const TMDIChild* window, const QList<TMDIChild*>& windows);
  // Whether a document's body must pass its consistency check now.
  bool MustBeConsistent(const TDocument& document, bool consistent);
  QString CheckWindowList(const QList<TMDIChild*>& windows);
  QString CheckStatusBar();
  QString CheckCommands(const QList<TMDIChild*>& windows);

  // Every action of the menus (each refreshed as it would be when opened),
  // the tool bar and the active document's popup menu, once each.
  QList<QAction*> AllCommands();
  QList<TMDIChild*> Windows() const;
  // One line per document window: its caption, body and links.
  QString DescribeWindows() const;
  TMDIChild* RandomWindow();
  // Starts the trace of a step; command names the action that it triggers.
  void Note(const QString& what, bool cannotFail, const QString& command = {});
  void Triggered(QAction* action, const QString& how);

  TSessionRandom Random;
  bool Tracing;
  QTemporaryDir Folder;
  QTemporaryDir RecoveryRoot;
  std::unique_ptr<TSessionFiles> Files;
  std::unique_ptr<TDialogAnswerer> Answerer;
  std::unique_ptr<TMainForm> Form;
  QMdiArea* Area = nullptr;
  QSet<QString> EnabledAtStart;
  QStringList StartPanels;
  int StepNumber = 0;
  bool StepCannotFail = false;
  // The step may have read a file into a body (open, new, reload).
  bool StepLoads = false;
  QString StepCommand;
  // What the step itself found wrong.
  QString StepFault;
  // Documents that may hold an inconsistent body: sections (a cut through a
  // body that is not convex can give an edge with more than two ends) and
  // documents read from a file that is (or was) inconsistent. Whatever is
  // built from them may be inconsistent too.
  QSet<const TDocument*> MayBeInconsistent;
  QSet<const TDocument*> Seen;
  QStringList Trace;
};

TSession::TSession(std::uint64_t seed, bool trace) : Random(seed), Tracing(trace) {
  QDir::setCurrent(Folder.path());
  Files = std::make_unique<TSessionFiles>(Folder.path());
  StartAnswerer();
  TMainForm::SetRecoveryFolder(RecoveryRoot.path());
  StartFrame();
  for (QAction* action : AllCommands()) {
    if (action->isEnabled()) EnabledAtStart << action->objectName();
  }
  StartPanels = PanelTexts(*Form);
}

TSession::~TSession() {
  TMainForm::SetRecoveryFolder(QString());
  QDir::setCurrent(QDir::tempPath());
}

void TSession::StartAnswerer() {
  Answerer = std::make_unique<TDialogAnswerer>(Random, *Files);
  Answerer->Meanwhile = [this] {
    if (TMDIChild* window = RandomWindow()) {
      Answerer->Log.Answers << QStringLiteral("meanwhile %1 closes").arg(window->windowTitle());
      window->close();
    }
  };
}

void TSession::StartFrame() {
  Form = std::make_unique<TMainForm>();
  Form->resize(900, 650);
  Form->show();
  Form->activateWindow();
  // Copies left behind are all opened again.
  QTimer recovery;
  QObject::connect(&recovery, &QTimer::timeout, [] {
    if (auto* dialog = qobject_cast<TRecoveryDialog*>(QApplication::activeModalWidget()))
      dialog->findChild<QPushButton*>(QStringLiteral("OpenButton"))->click();
  });
  recovery.start(10);
  Form->CreateDialogs();
  recovery.stop();
  // The recovery dialog had the focus.
  Form->activateWindow();
  // The measuring run ticks only while the application is active.
  if (!QTest::qWaitForWindowActive(Form.get())) qWarning("the frame did not become active");
  Area = Form->findChild<QMdiArea*>(QStringLiteral("MdiArea"));
  Settle();
}

QString TSession::KillAndRestart() {
  auto* autosave = Form->findChild<TAutosave*>(QStringLiteral("Autosave"));
  if (!autosave) return QStringLiteral("the frame keeps no recovery copies");
  autosave->CopyNow();
  const bool kept = autosave->Interval() > 0;
  // What must come back: every modified document but the live sections,
  // whose body can be written.
  QStringList expected;
  auto describe = [](TMDIChild* window) {
    const QString folder = window->Folder.isEmpty() ? QString() : QFileInfo(window->Folder).absoluteFilePath();
    return QStringLiteral("%1|%2|%3|%4")
        .arg(window->Caption(), folder, window->NoFile ? QStringLiteral("new") : QStringLiteral("file"),
             QString::number(qHash(QByteArray::fromStdString(window->Body().SaveToText()))));
  };
  // A body that cannot be written has no new copy; its last one, taken
  // while it could be written, may come back.
  QStringList unwritable;
  // One copy a document, however many windows show it.
  QSet<const TDocument*> counted;
  for (TMDIChild* window : Windows()) {
    if (window->Document.Source() || !window->Document.Modified() || counted.contains(&window->Document)) continue;
    counted << &window->Document;
    try {
      expected << describe(window);
    } catch (const std::exception&) {
      unwritable << window->Caption();
    }
  }
  Trace << QStringLiteral("step %1: killed and started again, %2 documents to recover%3")
               .arg(StepNumber)
               .arg(expected.size())
               .arg(kept ? QString() : QStringLiteral(" (copies off)"));
  if (Tracing) qInfo("%s", qPrintable(Trace.back()));
  if (!kept) expected.clear();
  Answerer.reset();
  Form.reset();
  Settle();
  StartFrame();
  StartAnswerer();
  Seen.clear();
  MayBeInconsistent.clear();
  // Two windows may share a caption (one file opened twice); a copy of an
  // unwritable body is matched by its caption, one window each.
  QStringList recovered;
  QStringList missing = expected;
  for (TMDIChild* window : Windows()) {
    // A recovered body is what a file gave: it may be as inconsistent as
    // the body it was copied from.
    MayBeInconsistent << &window->Document;
    if (!window->Document.Modified()) return QStringLiteral("a recovered document is not modified");
    QString found;
    try {
      found = describe(window);
    } catch (const std::exception&) {
    }
    if (!found.isEmpty() && missing.removeOne(found)) {
      recovered << found;
    } else if (!unwritable.removeOne(window->Caption())) {
      recovered << (found.isEmpty() ? window->Caption() + QStringLiteral(" (cannot be written)") : found);
    }
  }
  expected.sort();
  recovered.sort();
  if (recovered != expected) {
    return QStringLiteral("after a restart the documents are\n  %1\nnot\n  %2")
        .arg(recovered.join(QStringLiteral("\n  ")), expected.join(QStringLiteral("\n  ")));
  }
  return {};
}

TSessionOutcome TSession::Run(int steps) {
  TSessionOutcome outcome;
  auto fail = [&](const QString& fault) {
    outcome.Fault = fault + QStringLiteral("\nwindows:\n") + DescribeWindows();
    outcome.Trace = Trace;
    return outcome;
  };
  if (!Area) return fail(QStringLiteral("the frame has no client area"));
  for (StepNumber = 1; StepNumber <= steps; ++StepNumber) {
    Answerer->Log = {};
    StepFault.clear();
    const QString before = Tracing ? DescribeWindows() : QString();
    QElapsedTimer clock;
    clock.start();
    Step();
    Settle();
    if (Tracing && clock.elapsed() > 500) {
      qInfo("step %d took %lld ms; before it:\n%s", StepNumber, clock.elapsed(), qPrintable(before));
    }
    outcome.Steps = StepNumber;
    for (const QString& answer : Answerer->Log.Answers) Trace.back() += QStringLiteral("\n      ") + answer;
    if (StepCannotFail && !Answerer->Log.WentOn && !Answerer->Log.Errors.isEmpty()) {
      return fail(QStringLiteral("an error box in a step that cannot fail: %1").arg(Answerer->Log.Errors.join(" / ")));
    }
    if (!StepFault.isEmpty()) return fail(StepFault);
    const QString fault = CheckState();
    if (!fault.isEmpty()) return fail(fault);
    if (StepNumber % KillEvery == 0) {
      const QString lost = KillAndRestart();
      if (!lost.isEmpty()) return fail(lost);
    }
  }

  // The end: half of the sessions through the exit command, then the frame
  // goes with whatever is still open.
  Trace << QStringLiteral("end");
  if (Random.Chance(0.5)) {
    if (QAction* exit = Form->findChild<QAction*>(QStringLiteral("FileExit1"))) exit->trigger();
    Settle();
  }
  Form.reset();
  Settle();
  const QStringList written = Files->CheckWritten();
  if (!written.isEmpty()) return fail(written.join(QLatin1Char('\n')));
  return outcome;
}

void TSession::Note(const QString& what, bool cannotFail, const QString& command) {
  StepCannotFail = cannotFail;
  StepCommand = command;
  StepLoads = command == QLatin1String("FileOpen1") || command == QLatin1String("FileNew1") ||
              command == QLatin1String("Reload") || command == QLatin1String("Tekrarykle1") ||
              command == QLatin1String("Drop") || IsRecentFile(command);
  Trace << QStringLiteral("step %1: %2").arg(StepNumber).arg(what);
  while (Trace.size() > TraceSteps) Trace.removeFirst();
  if (Tracing) qInfo("step %d: %s\n%s", StepNumber, qPrintable(what), qPrintable(DescribeWindows()));
}

void TSession::Triggered(QAction* action, const QString& how) {
  const QString name = action->objectName();
  // The window list's items have no name: they only activate a window.
  Note(QStringLiteral("%1 %2").arg(how, name.isEmpty() ? QStringLiteral("\"%1\"").arg(action->text()) : name),
       name.isEmpty() || CannotFail.contains(name), name);
}

void TSession::Step() {
  const int windows = static_cast<int>(Area->subWindowList().size());
  // Many windows make every drag slow: closing grows likelier with their number.
  const int closeWeight = 4 + 3 * std::max(0, windows - 6);
  const int weights[] = {45, 6, 5, 12, 3, 7, closeWeight, 4, 8, 3, 4, 2};
  int total = 0;
  for (int w : weights) total += w;
  int pick = Random.Int(0, total - 1);
  int kind = 0;
  while (pick >= weights[kind]) pick -= weights[kind++];
  switch (kind) {
    case 0: return TriggerCommand();
    case 1: return PressShortcut();
    case 2: return UsePopupMenu();
    case 3: return Drag();
    case 4: return DoubleClick();
    case 5: return Activate();
    case 6: return CloseWindow();
    case 7: return Reshape();
    case 8: return Ticks();
    case 9: return DamageFile();
    case 10: return Combine();
    default: return DropFiles();
  }
}

QList<QAction*> TSession::AllCommands() {
  QList<QAction*> found;
  QSet<QAction*> seen;
  auto add = [&](QAction* action) {
    if (action->isSeparator() || action->menu() || !action->isVisible() || seen.contains(action)) return;
    seen << action;
    found << action;
  };
  std::function<void(QMenu*)> walk = [&](QMenu* menu) {
    emit menu->aboutToShow();
    for (QAction* action : menu->actions()) {
      if (action->menu()) {
        walk(action->menu());
      } else {
        add(action);
      }
    }
  };
  for (QAction* top : Form->menuBar()->actions()) {
    if (top->menu()) walk(top->menu());
  }
  for (QToolBar* bar : Form->findChildren<QToolBar*>()) {
    for (QAction* action : bar->actions()) add(action);
  }
  if (TMDIChild* active = Form->ActiveDocument()) {
    if (auto* popup = active->findChild<QMenu*>(QStringLiteral("PopupMenu1"))) walk(popup);
  }
  return found;
}

QList<TMDIChild*> TSession::Windows() const {
  QList<TMDIChild*> windows;
  for (QMdiSubWindow* window : Area->subWindowList()) {
    if (auto* document = qobject_cast<TMDIChild*>(window)) windows << document;
  }
  return windows;
}

QString TSession::DescribeWindows() const {
  if (!Area) return {};
  QStringList lines;
  const TMDIChild* active = Form ? Form->ActiveDocument() : nullptr;
  for (const TMDIChild* window : Windows()) {
    const TDocument* source = window->Document.Source();
    lines << QStringLiteral("  %1%2: dimension and counts %3%4, %5 sections")
                 .arg(window == active ? QStringLiteral("* ") : QString(), window->windowTitle(),
                      Shape(window->Document.Body()),
                      source ? QStringLiteral(", section of %1").arg(TMDIChild::Of(source)->windowTitle()) : QString())
                 .arg(window->Document.Sections().size());
  }
  return lines.join(QLatin1Char('\n'));
}

TMDIChild* TSession::RandomWindow() {
  const QList<TMDIChild*> windows = Windows();
  return windows.isEmpty() ? nullptr : Random.Pick(windows);
}

// --- Steps -------------------------------------------------------------------

void TSession::TriggerCommand() {
  QList<QAction*> enabled;
  for (QAction* action : AllCommands()) {
    // The exit command ends sessions; it runs at the end only.
    if (action->isEnabled() && action->objectName() != QLatin1String("FileExit1")) enabled << action;
  }
  if (enabled.isEmpty()) return Note(QStringLiteral("no command enabled"), true);
  QAction* action = Random.Pick(enabled);
  Triggered(action, QStringLiteral("command"));
  action->trigger();
}

void TSession::PressShortcut() {
  QList<QPair<QAction*, QKeySequence>> keys;
  for (QAction* action : Form->findChildren<QAction*>()) {
    if (action->objectName() == QLatin1String("FileExit1")) continue;
    for (const QKeySequence& key : action->shortcuts()) keys.append({action, key});
  }
  if (keys.isEmpty()) return Note(QStringLiteral("no shortcut"), true);
  const auto& [action, key] = Random.Pick(keys);
  Triggered(action, QStringLiteral("shortcut %1 of").arg(key.toString()));
  const QKeyCombination first = key[0];
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Form.get();
  QTest::keyClick(target, first.key(), first.keyboardModifiers());
}

void TSession::UsePopupMenu() {
  TMDIChild* window = Form->ActiveDocument();
  if (!window) return Note(QStringLiteral("no popup menu without a document"), true);
  auto* draw = window->findChild<TDrawArea*>(QStringLiteral("DXDraw"));
  auto* popup = window->findChild<QMenu*>(QStringLiteral("PopupMenu1"));
  if (!draw || !popup) return Note(QStringLiteral("a document window without its drawing area or menu"), true);
  const QPoint at(Random.Int(0, std::max(0, draw->width() - 1)), Random.Int(0, std::max(0, draw->height() - 1)));
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, draw->mapToGlobal(at));
  QApplication::sendEvent(draw, &event);
  QList<QAction*> items;
  for (QAction* action : popup->actions()) {
    if (!action->isSeparator() && action->isEnabled()) items << action;
  }
  popup->hide();
  if (items.isEmpty()) return Note(QStringLiteral("popup menu with nothing enabled"), true);
  QAction* action = Random.Pick(items);
  Triggered(action, QStringLiteral("popup"));
  action->trigger();
}

void TSession::Drag() {
  TMDIChild* window = RandomWindow();
  if (!window) return Note(QStringLiteral("no window to drag in"), true);
  auto* draw = window->findChild<TDrawArea*>(QStringLiteral("DXDraw"));
  if (!draw) return Note(QStringLiteral("a document window without its drawing area"), true);
  // Now and then beyond the edges, as a drag that leaves the window does.
  auto point = [&] {
    return QPoint(Random.Int(-30, draw->width() + 30), Random.Int(-30, draw->height() + 30));
  };
  const int moves = Random.Int(1, 8);
  const bool release = Random.Chance(0.85);
  Note(QStringLiteral("drag in %1, %2 moves%3").arg(window->windowTitle()).arg(moves)
           .arg(release ? QString() : QStringLiteral(", no release")),
       true);
  QTest::mousePress(draw, Qt::LeftButton, {}, point());
  for (int i = 0; i < moves && draw; ++i) QTest::mouseMove(draw, point());
  if (release) QTest::mouseRelease(draw, Qt::LeftButton, {}, point());
}

void TSession::DoubleClick() {
  TMDIChild* window = RandomWindow();
  if (!window) return Note(QStringLiteral("no window to double-click"), true);
  auto* draw = window->findChild<TDrawArea*>(QStringLiteral("DXDraw"));
  if (!draw) return Note(QStringLiteral("a document window without its drawing area"), true);
  const Qt::MouseButton button = Random.Chance(0.8) ? Qt::LeftButton : Qt::RightButton;
  Note(QStringLiteral("double-click in %1").arg(window->windowTitle()), true);
  // A window rolled up or squeezed by the frame may have a drawing area of
  // no size at all (a width or height of -1 then).
  QTest::mouseDClick(draw, button, {},
                     QPoint(Random.Int(0, std::max(0, draw->width())), Random.Int(0, std::max(0, draw->height()))));
}

void TSession::Activate() {
  TMDIChild* window = RandomWindow();
  if (!window) return Note(QStringLiteral("no window to activate"), true);
  Note(QStringLiteral("activate %1").arg(window->windowTitle()), true);
  Area->setActiveSubWindow(window);
}

void TSession::CloseWindow() {
  TMDIChild* window = RandomWindow();
  if (!window) return Note(QStringLiteral("no window to close"), true);
  Note(QStringLiteral("close box of %1").arg(window->windowTitle()), true);
  window->close();
}

void TSession::Reshape() {
  TMDIChild* window = RandomWindow();
  const int how = Random.Int(0, 4);
  if (!window || how == 4) {
    const QSize size(Random.Int(100, 1200), Random.Int(100, 900));
    Note(QStringLiteral("frame resized to %1x%2").arg(size.width()).arg(size.height()), true);
    Form->resize(size);
    return;
  }
  switch (how) {
    case 0:
      Note(QStringLiteral("maximise %1").arg(window->windowTitle()), true);
      window->showMaximized();
      break;
    case 1:
      Note(QStringLiteral("minimise %1").arg(window->windowTitle()), true);
      window->showMinimized();
      break;
    case 2:
      Note(QStringLiteral("restore %1").arg(window->windowTitle()), true);
      window->showNormal();
      break;
    default: {
      const QSize size(Random.Int(0, 800), Random.Int(0, 600));
      Note(QStringLiteral("resize %1 to %2x%3").arg(window->windowTitle()).arg(size.width()).arg(size.height()), true);
      window->resize(size);
    }
  }
}

void TSession::Ticks() {
  const int passes = Random.Int(1, 30);
  Note(QStringLiteral("%1 passes of the event loop").arg(passes), true);
  for (int i = 0; i < passes; ++i) QCoreApplication::processEvents();
}

void TSession::DamageFile() {
  // A file of an open document when there is one, else an input.
  QStringList candidates;
  for (TMDIChild* window : Windows()) {
    if (!window->Folder.isEmpty() && QFileInfo(window->FilePath()).isFile()) candidates << window->FilePath();
  }
  if (candidates.isEmpty()) {
    for (const QString& path : Files->OpenAnswers()) {
      if (QFileInfo(path).isFile() && QFileInfo(path).isWritable()) candidates << path;
    }
  }
  if (candidates.isEmpty()) return Note(QStringLiteral("no file to damage"), true);
  const QString path = Random.Pick(candidates);
  QByteArray content;
  {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) content = file.readAll();
  }
  const QByteArray damaged[] = {
      content.left(content.size() / 2),
      QByteArray(),
      QByteArray("garbage\r\n\x01\x02"),
      QByteArray("2\r\n\r\n1\r\n 1 2 7\r\n\r\n3\r\n 1 2\r\n 2 3\r\n 3 1\r\n\r\n3\r\n 0 0\r\n 1 0\r\n 0 1\r\n"),
      QByteArray("4OFF\n5 10 10 5\n"),
      QByteArray(content).replace('1', '-'),
  };
  const int which = Random.Int(0, static_cast<int>(std::size(damaged)) - 1);
  Note(QStringLiteral("damage %1 (way %2)").arg(path).arg(which), true);
  Files->Damage(path, damaged[which]);
}

void TSession::Combine() {
  QList<QAction*> enabled;
  for (const char* name : CombiningCommands) {
    auto* action = Form->findChild<QAction*>(QString::fromLatin1(name));
    if (action && action->isEnabled()) enabled << action;
  }
  if (enabled.isEmpty()) return Note(QStringLiteral("no combining command enabled"), true);
  // The bodies combined stay as they were. Sections are left out: a sweep
  // running under the dialog cuts them anew.
  QList<QPair<QPointer<TMDIChild>, QString>> before;
  for (TMDIChild* window : Windows()) {
    if (!window->Document.Source()) before.append({window, Shape(window->Document.Body())});
  }
  QAction* action = Random.Pick(enabled);
  Triggered(action, QStringLiteral("combine"));
  action->trigger();
  for (const auto& [window, shape] : before) {
    if (!window || window->IsClosed() || Shape(window->Document.Body()) == shape) continue;
    StepFault = QStringLiteral("%1 changed %2 from %3 to %4")
                    .arg(action->objectName(), window->windowTitle(), shape, Shape(window->Document.Body()));
    return;
  }
}

void TSession::DropFiles() {
  // One to three of the session's files, now and then one that does not
  // exist, dropped on the frame as from a file manager.
  QList<QUrl> urls;
  const int count = Random.Int(1, 3);
  for (int i = 0; i < count; ++i) {
    QString path = Files->OpenAnswers().isEmpty() ? QString() : Random.Pick(Files->OpenAnswers());
    if (path.isEmpty() || Random.Chance(0.15)) path = QDir(Files->Root()).filePath(QStringLiteral("gone.body"));
    urls << QUrl::fromLocalFile(path);
  }
  QStringList names;
  for (const QUrl& url : urls) names << QFileInfo(url.toLocalFile()).fileName();
  Note(QStringLiteral("drop %1").arg(names.join(QStringLiteral(", "))), false, QStringLiteral("Drop"));
  QMimeData data;
  data.setUrls(urls);
  const QPoint at(Random.Int(0, std::max(0, Form->width() - 1)), Random.Int(0, std::max(0, Form->height() - 1)));
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Form.get(), &enter);
  if (!enter.isAccepted()) return;
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Form.get(), &drop);
  // The files open once the drop has ended.
  QCoreApplication::processEvents();
}

// --- Checks ----------------------------------------------------------------------

void TSession::Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

QString TSession::CheckState() {
  const QList<TMDIChild*> windows = Windows();
  // Forget the documents that have gone: their addresses may come back.
  QSet<const TDocument*> open;
  for (const TMDIChild* window : windows) open << &window->Document;
  Seen &= open;
  MayBeInconsistent &= open;
  if (windows.size() != Area->subWindowList().size()) return QStringLiteral("a window in the client area is no document window");
  for (const TMDIChild* window : windows) {
    const QString fault = CheckDocument(window, windows);
    if (!fault.isEmpty()) return QStringLiteral("%1: %2").arg(window->windowTitle(), fault);
  }
  if (Form->DocumentCount() != windows.size()) {
    return QStringLiteral("the frame counts %1 documents, the area holds %2").arg(Form->DocumentCount()).arg(windows.size());
  }
  TMDIChild* active = Form->ActiveDocument();
  if (active && !windows.contains(active)) return QStringLiteral("the active document is not in the client area");
  for (const QString& fault : {CheckWindowList(windows), CheckStatusBar(), CheckCommands(windows)}) {
    if (!fault.isEmpty()) return fault;
  }
  return {};
}

QString TSession::CheckDocument(const TMDIChild* window, const QList<TMDIChild*>& windows) {
  const TDocument& document = window->Document;
  if (window->IsClosed() || document.IsClosed()) return QStringLiteral("a closed document is still in the client area");
  const auto& views = document.Views();
  if (std::find(views.begin(), views.end(), window) == views.end()) {
    return QStringLiteral("the document does not draw into its window");
  }
  if (!window->Views().contains(const_cast<TMDIChild*>(window))) return QStringLiteral("the window is not among its document's views");
  for (const TMDIChild* view : window->Views()) {
    if (&view->Document != &document) return QStringLiteral("a view of this document shows another");
    if (!windows.contains(view)) return QStringLiteral("a view of this document is not in the client area");
  }
  if (static_cast<qsizetype>(views.size()) != window->Views().size()) {
    return QStringLiteral("the document counts %1 views, its windows %2").arg(views.size()).arg(window->Views().size());
  }
  QString inconsistency;
  try {
    document.Body().Check();
  } catch (const std::exception& e) {
    inconsistency = QString::fromUtf8(e.what());
  }
  if (MustBeConsistent(document, inconsistency.isEmpty())) {
    return QStringLiteral("the body fails its check: %1").arg(inconsistency);
  }
  const std::string stray = body_integrity::StrayReference(document.Body());
  if (!stray.empty()) return QStringLiteral("the body has a stray reference: %1").arg(QString::fromStdString(stray));
  if (const TDocument* source = document.Source()) {
    if (!windows.contains(TMDIChild::Of(source))) return QStringLiteral("the source of this section is not open");
    const auto& siblings = source->Sections();
    if (std::find(siblings.begin(), siblings.end(), &document) == siblings.end()) {
      return QStringLiteral("the source does not list this section");
    }
  }
  for (const TDocument* section : document.Sections()) {
    if (section->Source() != &document) return QStringLiteral("a section of this document has another source");
    if (!windows.contains(TMDIChild::Of(section))) return QStringLiteral("a section of this document is not open");
  }
  return {};
}

bool TSession::MustBeConsistent(const TDocument& document, bool consistent) {
  const bool first = !Seen.contains(&document);
  Seen << &document;
  if (document.Source()) MayBeInconsistent << &document;
  if (consistent || MayBeInconsistent.contains(&document)) return false;
  // A body read from a file may be inconsistent; a new one built by a
  // command must not be, nor may a command spoil a consistent one.
  if (StepLoads && (first || StepCommand == QLatin1String("Reload") || StepCommand == QLatin1String("Tekrarykle1"))) {
    MayBeInconsistent << &document;
    return false;
  }
  return true;
}

QString TSession::CheckWindowList(const QList<TMDIChild*>& windows) {
  auto* menu = Form->findChild<QMenu*>(QStringLiteral("Pencere1"));
  if (!menu) return QStringLiteral("no window menu");
  emit menu->aboutToShow();
  // The window commands have names; the items of the list have none.
  QList<QAction*> items;
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator() && action->objectName().isEmpty()) items << action;
  }
  if (items.size() != windows.size()) {
    return QStringLiteral("the window list shows %1 items for %2 windows").arg(items.size()).arg(windows.size());
  }
  const QMdiSubWindow* current = Area->currentSubWindow();
  for (qsizetype i = 0; i < items.size(); ++i) {
    // The title as shown: its placeholder is the mark of a modified document.
    QString title = windows[i]->windowTitle();
    title.replace(QLatin1String("[*]"), windows[i]->isWindowModified() ? QStringLiteral("*") : QString());
    if (!items[i]->text().endsWith(title)) {
      return QStringLiteral("the window list shows \"%1\" for %2").arg(items[i]->text(), title);
    }
    if (items[i]->isChecked() != (windows[i] == current)) {
      return QStringLiteral("the window list's check mark is not on the active window");
    }
  }
  return {};
}

QString TSession::CheckStatusBar() {
  const QStringList panels = PanelTexts(*Form);
  const TMDIChild* active = Form->ActiveDocument();
  if (!active) {
    if (panels != StartPanels) return QStringLiteral("without a document the status bar shows %1").arg(panels.join(" | "));
    return {};
  }
  const TNavigation& n = active->Document.Navigation;
  const int dim = active->Document.Body().GetDim();
  const bool agrees = HasToken(panels[0], QStringLiteral("b%1").arg(n.Horizontal.Axis1)) &&
                      HasToken(panels[0], QStringLiteral("b%1").arg(n.Horizontal.Axis2)) &&
                      HasToken(panels[1], QStringLiteral("b%1").arg(n.Vertical.Axis1)) &&
                      HasToken(panels[1], QStringLiteral("b%1").arg(n.Vertical.Axis2)) &&
                      HasToken(panels[2], QString::number(dim));
  if (!agrees) {
    return QStringLiteral("the status bar shows %1 for a body of %2 dimensions turned in b%3-b%4 and b%5-b%6")
        .arg(panels.join(" | "))
        .arg(dim)
        .arg(n.Horizontal.Axis1)
        .arg(n.Horizontal.Axis2)
        .arg(n.Vertical.Axis1)
        .arg(n.Vertical.Axis2);
  }
  return {};
}

QString TSession::CheckCommands(const QList<TMDIChild*>& windows) {
  const TMDIChild* document = Form->ActiveDocument();
  const bool active = document != nullptr;
  for (QAction* action : AllCommands()) {
    const QString name = action->objectName();
    if (name.isEmpty() || OwnEnabling.contains(name) || IsRecentFile(name)) continue;
    bool expected = true;
    if (name == QLatin1String("UndoAct")) {
      expected = active && document->Document.CanUndo();
    } else if (name == QLatin1String("RedoAct")) {
      expected = active && document->Document.CanRedo();
    } else if (name == QLatin1String("RecordAct")) {
      // One recording of drags at a time: starting one is offered while
      // stopping one is not.
      const auto* stop = Form->findChild<QAction*>(QStringLiteral("StopRecordAct"));
      expected = active && !(stop && stop->isEnabled());
    } else if (EnabledAtStart.contains(name)) {
      expected = true;  // Offered without a document, so always.
    } else if (action->property("Category").toString() == QLatin1String("Window")) {
      expected = !windows.isEmpty();
    } else {
      expected = active;  // The document commands, and closing a window.
    }
    if (action->isEnabled() != expected) {
      return QStringLiteral("%1 is %2 with %3 windows, %4 active")
          .arg(name, action->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"))
          .arg(windows.size())
          .arg(active ? QStringLiteral("one") : QStringLiteral("none"));
    }
  }
  return {};
}

}  // namespace

TSessionOutcome RunSession(std::uint64_t seed, int steps, bool trace) {
  TSession session(seed, trace);
  return session.Run(steps);
}
