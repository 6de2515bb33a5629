#include "ui/SpinEdit.h"

#include <QLineEdit>

TSpinEdit::TSpinEdit(const QString& name, const QString& editName, int minimum, int maximum,
                     int step, int value, QWidget* parent)
    : QSpinBox(parent) {
  setObjectName(name);
  lineEdit()->setObjectName(editName);
  setRange(minimum, maximum);
  setSingleStep(step);
  setValue(value);
  setWrapping(false);
}

void TSpinEdit::SetEditReadOnly(bool readOnly) {
  // QAbstractSpinBox::setReadOnly would also stop the arrows; only the typing
  // is to be refused.
  lineEdit()->setReadOnly(readOnly);
}
