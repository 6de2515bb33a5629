/*
 * Answers each top-level dialog that the application shows, at random, from inside that dialog's
 * own modal loop. The application-wide event filter sees the dialog's Show event and queues a
 * delayed call through Schedule. When that call finally runs, Answer picks a handler by the
 * dialog's class and then queues itself again with the next attempt number. This repeats until the
 * dialog is hidden or destroyed, or is cancelled after MostAttempts tries. Every step writes into
 * the shared Log, and draws its choices from Random and Files.
 */
#include "DialogAnswerer.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include "SessionFiles.h"
#include "SessionRandom.h"

namespace {

// Answers that a person gives, then the edges of the ranges, then nonsense.
const QStringList GoodValues{"1", "2", "3", "4", "8", "50", "100", "150", "b0", "b1", "b2", "b3",
                             "0.5", "45.00", "90", "-30"};
const QStringList BoundaryValues{"0", "-0", "-1", "10", "11", "b9", "b10", "1e-300", "0.0001",
                                 "360", "-360", "1e6", "2147483647", "-2147483648"};
const QStringList BadValues{"", "abc", "1e400", "-1e400", "nan", "inf", "99999999999999999999",
                            "-99999999999999999999", "1,5", "1.5.5", " ", "b", "bx", "b-1",
                            "0x10", "+5", "  7  ", QString(300, QLatin1Char('9')),
                            QStringLiteral("çğıöşü"), QStringLiteral("١٢"), "b 1", "5%"};

// A dialog is tried this many times before it is cancelled.
constexpr int MostAttempts = 4;

// Walks the parents up to the window, so that the inner edit or arrow buttons of a spin box or
// combo box are left out and the compound control is changed as a whole.
bool IsPartOfCompound(const QWidget* widget) {
  for (const QWidget* p = widget->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
    if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p)) return true;
  }
  return false;
}

bool Usable(const QWidget* widget) { return widget->isVisible() && widget->isEnabled(); }

}  // namespace

// Built once, on the first call: the good values, then the boundary values, then the bad ones.
const QStringList& TDialogAnswerer::TypedValues() {
  static const QStringList all = GoodValues + BoundaryValues + BadValues;
  return all;
}

// The filter is installed on the application, so the Show event of every object passes through
// eventFilter until the destructor removes it; Random and Files are kept as references and must
// outlive this object.
TDialogAnswerer::TDialogAnswerer(TSessionRandom& random, TSessionFiles& files) : Random(random), Files(files) {
  qApp->installEventFilter(this);
}

TDialogAnswerer::~TDialogAnswerer() {
  qApp->removeEventFilter(this);
}

// Kinds 0 and 1 pick a good value, kind 2 a boundary value and any other kind a bad one.
QString TDialogAnswerer::Typed() {
  const int kind = Random.Int(0, 3);
  return Random.Pick(kind < 2 ? GoodValues : kind == 2 ? BoundaryValues : BadValues);
}

// Only Show events of QDialog objects that are windows count; dialogs embedded as child widgets
// are ignored, and the event is never swallowed.
bool TDialogAnswerer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (dialog && dialog->isWindow()) {
      ++Log.Dialogs;
      // A few passes of the event loop first: the measuring run ticks on
      // under an open dialog.
      Schedule(dialog, 0, Random.Int(0, 3));
    }
  }
  return QObject::eventFilter(watched, event);
}

// Each hop is a queued call, run on a later pass of the event loop; with passes 2 there are two
// requeues, and Answer runs on the third call.
void TDialogAnswerer::Schedule(QDialog* dialog, int attempt, int passes) {
  QMetaObject::invokeMethod(
      this,
      [this, target = QPointer<QDialog>(dialog), attempt, passes] {
        // The QPointer becomes null if the dialog was destroyed while the call waited, and the
        // call is then dropped.
        if (!target) return;
        if (passes > 0) {
          Schedule(target, attempt, passes - 1);
        } else {
          Answer(target, attempt);
        }
      },
      Qt::QueuedConnection);
}

void TDialogAnswerer::Answer(QDialog* dialog, int attempt) {
  // The dialog may have closed between the queuing and this call.
  if (!dialog->isVisible()) return;
  // A dialog under another modal one waits for it, as a person must.
  QWidget* top = QApplication::activeModalWidget();
  if (top && top != dialog && top->isVisible()) {
    // The attempt number stays the same, so time spent waiting under another modal dialog does not
    // use up tries.
    Schedule(dialog, attempt, 1);
    return;
  }
  // Only on the first try, and 5% of the time; Meanwhile may close this dialog, so its visibility
  // is checked again.
  if (attempt == 0 && Meanwhile && Random.Chance(0.05)) {
    Meanwhile();
    if (!dialog->isVisible()) return;
  }
  // Attempts 0 to 3 have already answered; the fifth call cancels the dialog instead.
  if (attempt >= MostAttempts) {
    Log.Answers << QStringLiteral("%1: still open, cancelled").arg(dialog->metaObject()->className());
    dialog->reject();
    return;
  }
  if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
    AnswerMessageBox(box);
  } else if (auto* input = qobject_cast<QInputDialog*>(dialog)) {
    AnswerInput(input);
  } else if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
    AnswerFile(files, attempt);
  } else {
    AnswerOwn(dialog, attempt);
  }
  // Whatever the answer, a dialog that stays open is answered again.
  const QPointer<QDialog> target(dialog);
  // Queued whatever the handler did; if the answer closed or destroyed the dialog, the check
  // inside the call ends the chain.
  QMetaObject::invokeMethod(
      this,
      [this, target, attempt] {
        if (target && target->isVisible()) Answer(target, attempt + 1);
      },
      Qt::QueuedConnection);
}

void TDialogAnswerer::AnswerMessageBox(QMessageBox* box) {
  (box->icon() == QMessageBox::Critical ? Log.Errors : Log.Messages) << box->text();
  const QList<QAbstractButton*> buttons = box->buttons();
  // A box without buttons can only be rejected.
  if (buttons.isEmpty()) {
    box->reject();
    return;
  }
  QAbstractButton* button = Random.Pick(buttons);
  const QMessageBox::ButtonRole role = box->buttonRole(button);
  // A box with a single accepting button gives no real choice, so it does not mark the command as
  // going on.
  if (buttons.size() > 1 && (role == QMessageBox::AcceptRole || role == QMessageBox::YesRole)) Log.WentOn = true;
  Log.Answers << QStringLiteral("box \"%1\": %2").arg(box->text().left(60), button->text());
  button->click();
}

void TDialogAnswerer::AnswerInput(QInputDialog* dialog) {
  // One prompt in five is cancelled.
  if (Random.Chance(0.2)) {
    Log.Answers << QStringLiteral("prompt \"%1\": cancel").arg(dialog->labelText());
    dialog->reject();
    return;
  }
  QString typed;
  switch (dialog->inputMode()) {
    case QInputDialog::TextInput:
      typed = Typed();
      dialog->setTextValue(typed);
      break;
    case QInputDialog::IntInput:
      dialog->setIntValue(Random.Int(dialog->intMinimum(), dialog->intMaximum()));
      typed = QString::number(dialog->intValue());
      break;
    case QInputDialog::DoubleInput:
      // Spreads the value over the range in hundredths, for example minimum 0, maximum 10 and a
      // pick of 37 give 3.7.
      dialog->setDoubleValue(dialog->doubleMinimum() +
                             (dialog->doubleMaximum() - dialog->doubleMinimum()) * Random.Int(0, 100) / 100);
      // The value is read back from the dialog, so the log shows what the dialog actually kept.
      typed = QString::number(dialog->doubleValue());
      break;
  }
  Log.WentOn = true;
  Log.Answers << QStringLiteral("prompt \"%1\": \"%2\"").arg(dialog->labelText(), typed.left(40));
  dialog->accept();
}

void TDialogAnswerer::AnswerFile(QFileDialog* dialog, int attempt) {
  // A file dialog cancels itself on its last try (attempt 3, since 3 + 1 >= 4) rather than being
  // left for Answer to cancel.
  if (Random.Chance(0.15) || attempt + 1 >= MostAttempts) {
    Log.Answers << QStringLiteral("file dialog: cancel");
    dialog->reject();
    return;
  }
  const bool open = dialog->acceptMode() == QFileDialog::AcceptOpen;
  const QString path = Random.Pick(open ? Files.OpenAnswers() : Files.SaveAnswers());
  // An empty path is logged as "(empty)" so that the trace line still shows it.
  Log.Answers << QStringLiteral("file dialog: %1").arg(path.isEmpty() ? QStringLiteral("(empty)") : path);
  Log.WentOn = true;
  // Typed into the name field, as a person would.
  if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
    name->setText(path);
  } else {
    dialog->selectFile(path);
  }
  static_cast<QDialog*>(dialog)->accept();
}

void TDialogAnswerer::AnswerOwn(QDialog* dialog, int attempt) {
  const int changes = Random.Int(0, 3);
  // Up to three changes; the loop stops early if a change closed the dialog.
  for (int i = 0; i < changes && dialog->isVisible(); ++i) ChangeSomeControl(dialog);
  if (!dialog->isVisible()) return;
  if (changes > 0) Log.WentOn = true;

  // 0 closes the dialog, 1 presses Escape, and 2 presses Enter when the focus is inside the
  // dialog; every other case, including 2 without such focus, clicks a push button.
  const int how = Random.Int(0, 9);
  if (how == 0) {
    Log.Answers << QStringLiteral("%1: close box").arg(dialog->objectName());
    dialog->close();
    return;
  }
  if (how == 1) {
    Log.Answers << QStringLiteral("%1: Escape").arg(dialog->objectName());
    QTest::keyClick(dialog, Qt::Key_Escape);
    return;
  }
  // The focus must lie inside this dialog, or the Enter key would go to some other window.
  if (how == 2 && QApplication::focusWidget() && dialog->isAncestorOf(QApplication::focusWidget())) {
    Log.Answers << QStringLiteral("%1: Enter").arg(dialog->objectName());
    Log.WentOn = true;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    return;
  }
  QList<QPushButton*> buttons;
  for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
    if (Usable(button) && !IsPartOfCompound(button)) buttons << button;
  }
  // With no usable push button left, the dialog is rejected.
  if (buttons.isEmpty()) {
    dialog->reject();
    return;
  }
  QPushButton* button = Random.Pick(buttons);
  // Case-sensitive match on the object name; any button whose name does not contain "Cancel"
  // counts as going on.
  if (!button->objectName().contains(QStringLiteral("Cancel"))) Log.WentOn = true;
  Log.Answers << QStringLiteral("%1: %2 (try %3)").arg(dialog->objectName(), button->objectName()).arg(attempt);
  button->click();
}

// Collects the usable editable controls, picks one of them, changes it and logs the change in a
// single line.
void TDialogAnswerer::ChangeSomeControl(QDialog* dialog) {
  QList<QWidget*> controls;
  for (QWidget* w : dialog->findChildren<QWidget*>()) {
    if (!Usable(w)) continue;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      // Read-only edits and edits inside spin boxes or combo boxes are skipped.
      if (!edit->isReadOnly() && !IsPartOfCompound(edit)) controls << w;
    } else if (qobject_cast<QComboBox*>(w) || qobject_cast<QSpinBox*>(w) || qobject_cast<QListWidget*>(w) ||
               qobject_cast<QSlider*>(w)) {
      controls << w;
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      // Radio buttons, check boxes and arrow buttons; the push buttons answer.
      if (!qobject_cast<QPushButton*>(button) && !IsPartOfCompound(button)) controls << w;
    }
  }
  if (controls.isEmpty()) return;
  QWidget* control = Random.Pick(controls);
  QString what;
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    const QString text = Typed();
    what = QStringLiteral("\"%1\"").arg(text.left(40));
    // Latin-1 and UTF-8 give the same bytes only for ASCII text, so "abc" may be typed key by key
    // while "çğıöşü" is always set directly.
    if (Random.Chance(0.5) && text.toLatin1() == text.toUtf8()) {
      // Keystroke by keystroke, so that the edit's own reactions run.
      edit->setFocus();
      edit->clear();
      QTest::keyClicks(edit, text);
    } else {
      edit->setText(text);
    }
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    // An editable combo gets typed text 60% of the time; otherwise it gets an item.
    if (combo->isEditable() && Random.Chance(0.6)) {
      const QString text = Typed();
      what = QStringLiteral("\"%1\"").arg(text.left(40));
      combo->setEditText(text);
    } else if (combo->count() > 0) {
      combo->setCurrentIndex(Random.Int(0, combo->count() - 1));
      what = QStringLiteral("item %1").arg(combo->currentIndex());
    }
  } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
    if (Random.Chance(0.5)) {
      spin->setValue(Random.Int(spin->minimum(), spin->maximum()));
    } else {
      // The step of -3 to 3 goes through the spin box, which keeps the value within its own range.
      spin->stepBy(Random.Int(-3, 3));
    }
    what = QString::number(spin->value());
  } else if (auto* list = qobject_cast<QListWidget*>(control)) {
    // An empty list keeps its current row, which is logged as it stands.
    if (list->count() > 0) list->setCurrentRow(Random.Int(0, list->count() - 1));
    what = QStringLiteral("row %1").arg(list->currentRow());
  } else if (auto* slider = qobject_cast<QSlider*>(control)) {
    slider->setValue(Random.Int(slider->minimum(), slider->maximum()));
    what = QString::number(slider->value());
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->click();
    what = QStringLiteral("click");
  }
  Log.Answers << QStringLiteral("%1.%2 := %3").arg(dialog->objectName(), control->objectName(), what);
}
