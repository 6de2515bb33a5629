/*
 * The child side of the autosave tests. RunChild removes the out= and recover= arguments, points
 * settings and recovery at the standard folders, and builds the frame. It arms a timer that
 * answers the recovery dialog raised inside CreateDialogs, then hands the remaining steps to
 * TChildScript, which runs them from the event loop. Every report file goes through WriteWhole, so
 * the parent process never reads a partly written file.
 */
#include "AutosaveChild.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include "RecordingPrompts.h"
#include "UiTestMain.h"
#include "document/Document.h"
#include "ui/Autosave.h"
#include "ui/MDIChild.h"
#include "ui/MainForm.h"
#include "ui/RecoveryDialog.h"

namespace {

// QSaveFile writes to a temporary file and renames it on commit. If opening fails, nothing is
// written and no error is raised.
void WriteWhole(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly)) {
    file.write(bytes);
    file.commit();
  }
}

class TChildScript : public QObject {
public:
  TChildScript(TMainForm& form, QStringList steps) : Form(form), Steps(std::move(steps)) {}

  QString Out;
  TRecordingPrompts Prompts;

  // Runs the steps from the event loop, one after another.
  void Next() {
    // A wait= step whose file is missing is put back and retried 50 ms later. Returning to the
    // event loop keeps autosave timers running in the meantime.
    while (!Steps.isEmpty()) {
      const QString step = Steps.takeFirst();
      if (step.startsWith(QLatin1String("wait="))) {
        const QString path = step.mid(5);
        if (!QFile::exists(path)) {
          Steps.prepend(step);
          QTimer::singleShot(50, this, [this] { Next(); });
          return;
        }
        continue;
      }
      Run(step);
      // errors.txt is rewritten in full after each step with every error so far.
      Errors();
    }
  }

  void Errors() {
    if (!Prompts.Errors.isEmpty())
      WriteWhole(QDir(Out).filePath(QStringLiteral("errors.txt")), Prompts.Errors.join('\n').toUtf8());
  }

private:
  // Only subwindows that are TMDIChild documents count, in the MDI area's order.
  QList<TMDIChild*> Windows() const {
    QList<TMDIChild*> windows;
    for (QMdiSubWindow* window : Form.findChild<QMdiArea*>(QStringLiteral("MdiArea"))->subWindowList())
      if (auto* document = qobject_cast<TMDIChild*>(window)) windows << document;
    return windows;
  }

  void Run(const QString& step) {
    const QString value = step.section(QLatin1Char('='), 1);
    if (step.startsWith(QLatin1String("cube="))) {
      // The caption is numbered after the open documents: with two already open, the new one is
      // Adsız3.
      TMDIChild* window = Form.AddDocumentWindow(QStringLiteral("Adsız%1").arg(Form.DocumentCount() + 1));
      window->Document.OpenGenerated({TBodyKind::Cube, value.toInt(), 100, 8});
      // Marks the document as having no file, which report writes as "none".
      window->NoFile = true;
    } else if (step.startsWith(QLatin1String("open="))) {
      Form.OpenDocument(value, nullptr);
    } else if (step == QLatin1String("turn")) {
      if (TMDIChild* window = Form.ActiveDocument()) {
        const int d = window->Body().GetDim();
        // Turns in the plane of the first and last axes by 0.3 radians.
        window->Document.RotateBy({0, d - 1, 0.3});
      }
    } else if (step == QLatin1String("report")) {
      QStringList lines;
      int i = 0;
      for (TMDIChild* window : Windows()) {
        lines << QStringLiteral("%1|%2|%3|%4")
                     .arg(window->Caption(), window->Folder,
                          window->NoFile ? QStringLiteral("none") : QStringLiteral("file"),
                          window->Document.Modified() ? QStringLiteral("modified") : QStringLiteral("saved"));
        QByteArray text;
        // If the body cannot be saved, the exception's text goes into the document file instead,
        // so the report still completes.
        try {
          text = QByteArray::fromStdString(window->Body().SaveToText());
        } catch (const std::exception& error) {
          text = error.what();
        }
        WriteWhole(QDir(Out).filePath(QStringLiteral("document-%1.body").arg(++i)), text);
      }
      WriteWhole(QDir(Out).filePath(QStringLiteral("report.txt")), lines.join('\n').toUtf8());
      // ready is written after report.txt and every body, so a parent that sees it can read the
      // rest.
      WriteWhole(QDir(Out).filePath(QStringLiteral("ready")), QByteArray());
    } else if (step == QLatin1String("quit")) {
      Form.close();
    }
  }

  TMainForm& Form;
  QStringList Steps;
};

// Answers the recovery dialog when it shows, and writes what it showed.
QTimer* AnswerRecovery(const QString& how, const QString& out) {
  // The dialog is modal and blocks the caller, so a polling timer answers it from inside its own
  // event loop, every 20 ms.
  auto* timer = new QTimer;
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [timer, how, out] {
    auto* dialog = qobject_cast<TRecoveryDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    QStringList lines;
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("CopyList"));
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    auto* aside = dialog->findChild<QLabel*>(QStringLiteral("AsideLabel"));
    lines << QStringLiteral("aside:") << aside->text();
    WriteWhole(QDir(out).filePath(QStringLiteral("dialog.txt")), lines.join('\n').toUtf8());
    // later and delete choose their button. Otherwise the copies are opened, or left for later
    // when the list is empty.
    const char* button = how == QLatin1String("later") ? "LaterButton"
                         : how == QLatin1String("delete") ? "DeleteButton"
                         : list->count() ? "OpenButton" : "LaterButton";
    dialog->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    // The timer answers once and then deletes itself.
    timer->stop();
    timer->deleteLater();
  });
  timer->start();
  return timer;
}

int RunChild(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tessarim"));
  QStringList steps;
  for (int i = 1; i < argc; ++i) steps << QString::fromLocal8Bit(argv[i]);
  QString out = QDir::currentPath();
  QString recover = QStringLiteral("open");
  for (const QString& step : steps) {
    if (step.startsWith(QLatin1String("out="))) out = step.mid(4);
    if (step.startsWith(QLatin1String("recover="))) recover = step.mid(8);
  }
  // out= and recover= are settings rather than steps, so they leave the script.
  steps.removeIf([](const QString& step) {
    return step.startsWith(QLatin1String("out=")) || step.startsWith(QLatin1String("recover="));
  });

  // As the program does it.
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  TMainForm::SetSettingsFile(QDir(folder).filePath(QStringLiteral("tessarim.ini")));
  TMainForm::SetRecoveryFolder(TAutosave::DefaultFolder());

  TMainForm form;
  TChildScript script(form, steps);
  script.Out = out;
  form.show();
  // QPointer becomes null once the timer has deleted itself. If no dialog appeared, the timer is
  // deleted here; if it did, deleting null does nothing.
  const QPointer<QTimer> answer = AnswerRecovery(recover, out);
  form.CreateDialogs();
  delete answer.data();
  script.Errors();
  // The steps start only once exec has started the event loop.
  QTimer::singleShot(0, &script, [&script] { script.Next(); });
  return QApplication::exec();
}

// Registered during static initialisation, so ui_tests can run RunChild under AutosaveChildName.
const bool Registered = RegisterUiTest(AutosaveChildName, RunChild);

}  // namespace
