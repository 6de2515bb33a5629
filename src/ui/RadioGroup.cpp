#include "ui/RadioGroup.h"

#include <QRadioButton>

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
  return -1;
}

void TRadioGroup::SetItemIndex(int index) {
  if (index < 0 || index >= Buttons.size()) return;
  Buttons[index]->setChecked(true);
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  // The items share the height below the caption evenly.
  const int top = fontMetrics().height();
  const int count = static_cast<int>(Buttons.size());
  if (count == 0) return;
  const int each = (height() - top - 2) / count;
  for (int i = 0; i < count; ++i) Buttons[i]->setGeometry(8, top + i * each, width() - 12, each);
}
