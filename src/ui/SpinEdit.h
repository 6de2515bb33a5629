#pragma once

#include <QSpinBox>

// An up-down control with its edit in one control: the spin box carries the
// up-down's name and range, its edit the edit's name. With a read-only edit
// the value changes only through the arrows (mouse or arrow keys).
class TSpinEdit : public QSpinBox {
  Q_OBJECT
public:
  TSpinEdit(const QString& name, const QString& editName, int minimum, int maximum, int step,
            int value, QWidget* parent);

  QLineEdit* Edit() const { return lineEdit(); }
  void SetEditReadOnly(bool readOnly);
};
