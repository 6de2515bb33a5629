#pragma once

#include <functional>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>

// The descendant of parent with this objectName (a widget, an action, a
// menu). The widgets of the program's windows are private; tests reach them
// by the names that the windows give them. Stops the test run when there is
// none, naming it.
template <class T = QWidget>
T* Child(const QObject* parent, const char* name) {
  T* child = parent->findChild<T*>(QString::fromLatin1(name));
  if (!child) qFatal("no %s named %s in %s", T::staticMetaObject.className(), name, qPrintable(parent->objectName()));
  return child;
}

// Shows a dialog without a modal loop and waits until it has the focus, so
// that key presses reach it as they would from a person.
inline bool ShowActive(QDialog& dialog) {
  dialog.show();
  dialog.activateWindow();
  return QTest::qWaitForWindowActive(&dialog);
}

// The control that has the focus, by name: an unnamed part counts as the
// named control it belongs to, and an up-down with its edit in one control
// as that edit.
inline QString FocusName() {
  QWidget* w = QApplication::focusWidget();
  while (w && w->objectName().isEmpty()) w = w->parentWidget();
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
    if (auto* edit = spin->findChild<QLineEdit*>()) return edit->objectName();
  }
  return w ? w->objectName() : QString();
}

// The controls that the Tab key visits, starting from `start`.
inline QStringList TabChain(QWidget* start, int count) {
  start->setFocus(Qt::TabFocusReason);
  QStringList names{FocusName()};
  for (int i = 0; i < count; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    names << FocusName();
  }
  return names;
}

// Runs `answer` on the modal dialog that is about to be shown, once it has
// become the active window; the caller then runs the command that shows it.
inline void WhenModalActive(std::function<void(QWidget*)> answer) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, answer] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isActiveWindow()) return;
    timer->stop();
    timer->deleteLater();
    answer(modal);
  });
  timer->start();
}
