#pragma once

#include <functional>

#include <QObject>
#include <QStringList>

class QDialog;
class QFileDialog;
class QInputDialog;
class QMessageBox;
class TSessionFiles;
class TSessionRandom;

// Answers every dialog of the application at random while it lives, as a
// careless person would: a message box with any of its buttons; a one-line
// prompt with Cancel, or OK on a typed value from a table of good, boundary
// and bad inputs; a file dialog with Cancel or a name from the session's
// files; any other dialog (the program's own) after a few changes to its
// controls, with one of its push buttons or its close box. A dialog still
// open after its answer (a file dialog that went into a folder) is answered
// again, and after a few tries cancelled.
//
// It watches the show events of the application's windows: a dialog is
// answered from inside its own modal loop, a few event passes after it shows.
class TDialogAnswerer : public QObject {
  Q_OBJECT
public:
  TDialogAnswerer(TSessionRandom& random, TSessionFiles& files);
  ~TDialogAnswerer() override;

  // What the dialogs of the current step showed and how they were answered;
  // the driver clears it before each step.
  struct TStepLog {
    int Dialogs = 0;
    // Some dialog was answered with OK on a value, a file or changed
    // controls, or a question with yes: the command went on, and may fail.
    bool WentOn = false;
    QStringList Errors;    // Texts of the error boxes (critical icon).
    QStringList Messages;  // Texts of the other message boxes.
    QStringList Answers;   // One line per answer, for the trace.
  };
  TStepLog Log;

  // Called now and then while a dialog is open, before it is answered: the
  // driver closes a window meanwhile (as a timer or another program might),
  // the source of a section being asked for, say.
  std::function<void()> Meanwhile;

  // The good, boundary and bad texts typed into prompts and edits.
  static const QStringList& TypedValues();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Schedule(QDialog* dialog, int attempt, int passes);
  void Answer(QDialog* dialog, int attempt);
  void AnswerMessageBox(QMessageBox* box);
  void AnswerInput(QInputDialog* dialog);
  void AnswerFile(QFileDialog* dialog, int attempt);
  void AnswerOwn(QDialog* dialog, int attempt);
  void ChangeSomeControl(QDialog* dialog);
  QString Typed();

  TSessionRandom& Random;
  TSessionFiles& Files;
};
