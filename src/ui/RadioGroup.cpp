/*
 * Lays out a QGroupBox of radio buttons by hand. The constructor adds one button per item and
 * forwards each user click as Click. resizeEvent stacks the buttons in equal slots inside the
 * box's content area. ItemIndex and SetItemIndex read and set the checked button by position.
 */
#include "ui/RadioGroup.h"

#include <algorithm>

#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

TRadioGroup::TRadioGroup(const QString& name, const QString& caption, const QStringList& items,
                         QWidget* parent)
    : QGroupBox(caption, parent) {
  setObjectName(name);
  for (const QString& item : items) {
    auto* button = new QRadioButton(item, this);
    connect(button, &QRadioButton::clicked, this, &TRadioGroup::Click);
    Buttons.push_back(button);
  }
}

int TRadioGroup::ItemIndex() const {
  for (int i = 0; i < Buttons.size(); ++i) {
    if (Buttons[i]->isChecked()) return i;
  }
  // -1 when no button is checked.
  return -1;
}

void TRadioGroup::SetItemIndex(int index) {
  // An index out of range is ignored.
  if (index < 0 || index >= Buttons.size()) return;
  Buttons[index]->setChecked(true);
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  // The items share the room inside the frame evenly, below the caption: on
  // the frame line they would be cut by it.
  const int count = static_cast<int>(Buttons.size());
  if (count == 0) return;
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  const QRect inside = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
  // E.g. content from 20 to 119 with a font height of 16 gives top 21 and bottom 118, so three
  // items get 98 / 3 = 32 pixels each.
  const int top = std::max(inside.top(), fontMetrics().height()) + 1;
  const int bottom = inside.bottom() - 1;
  // At least one pixel per slot, even when the box is too short.
  const int each = std::max((bottom - top + 1) / count, 1);
  for (int i = 0; i < count; ++i) Buttons[i]->setGeometry(inside.left() + 6, top + i * each, inside.width() - 8, each);
}
