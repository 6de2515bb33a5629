/*
 * Keeps an integer position shared by two auto-repeating arrow buttons and a separate line edit,
 * and takes over that edit's Up and Down keys. Each step first rereads the edit's text, so a typed
 * value counts as the starting point. Every new position is clamped to Min..Max.
 */
#include "ui/UpDown.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

// The starting position is clamped before it is written into the buddy; for example, 200 in the
// range -150..150 shows as 150.
TUpDown::TUpDown(const QString& name, QLineEdit* buddy, int minimum, int maximum, int increment,
                 int position, QWidget* parent)
    : QWidget(parent), Buddy(buddy), Min(minimum), Max(maximum), Increment(increment),
      Pos(std::clamp(position, minimum, maximum)) {
  setObjectName(name);
  // Neither the control nor its buttons take focus, so clicking the arrows leaves the focus in the
  // buddy.
  setFocusPolicy(Qt::NoFocus);
  auto makeButton = [this](Qt::ArrowType arrow, bool up) {
    auto* button = new QToolButton(this);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    connect(button, &QToolButton::clicked, this, [this, up] { StepBy(up); });
    return button;
  };
  UpButton = makeButton(Qt::UpArrow, true);
  DownButton = makeButton(Qt::DownArrow, false);
  Buddy->installEventFilter(this);
  Buddy->setText(QString::number(Pos));
}

void TUpDown::ReadBuddy() {
  bool ok = false;
  const int typed = Buddy->text().trimmed().toInt(&ok, 10);
  // Text that is not a base-10 integer, or that lies outside the range, leaves Pos unchanged.
  if (ok && typed >= Min && typed <= Max) Pos = typed;
}

int TUpDown::Position() {
  ReadBuddy();
  return Pos;
}

void TUpDown::SetPosition(int position) {
  Pos = std::clamp(position, Min, Max);
  Buddy->setText(QString::number(Pos));
}

void TUpDown::StepBy(bool up) {
  ReadBuddy();
  // With increment 1, Pos 150 and Max 150, next stays 150: the buddy is not rewritten, but Click
  // is still emitted.
  const int next = std::clamp(up ? Pos + Increment : Pos - Increment, Min, Max);
  if (next != Pos) {
    Pos = next;
    Buddy->setText(QString::number(Pos));
  }
  emit Click(up);
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Buddy && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
      // Up and Down are swallowed even while the control is disabled, so the buddy never moves its
      // cursor with them.
      if (isEnabled()) StepBy(key->key() == Qt::Key_Up);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TUpDown::resizeEvent(QResizeEvent*) {
  // With an odd height, the lower button gets the extra pixel.
  const int upper = height() / 2;
  UpButton->setGeometry(0, 0, width(), upper);
  DownButton->setGeometry(0, upper, width(), height() - upper);
}
