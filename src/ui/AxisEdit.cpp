#include "ui/AxisEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

TAxisEdit::TAxisEdit(const QString& name, QWidget* parent) : QLineEdit(parent) {
  setObjectName(name);
  // "b" is a mask character of its own, so it is escaped; "#" takes a digit,
  // "+" or "-" and may stay empty; the blank shows as a space.
  setInputMask(QStringLiteral("\\b#; "));
  setText(QStringLiteral("b "));
}

void TAxisEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason &&
      reason != Qt::PopupFocusReason) {
    setSelection(1, 1);
  }
}

void TAxisEdit::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  if (typed.size() == 1 && typed[0].isPrint() && !(event->modifiers() & Qt::ControlModifier)) {
    const QChar c = typed[0];
    if (!(c.isDigit() && c.unicode() < 128) && c != u'+' && c != u'-') {
      QApplication::beep();
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}
