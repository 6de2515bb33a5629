#pragma once

#include <QLineEdit>

// An axis field: a fixed "b" followed by one position that takes a digit,
// "+" or "-". The text reads back with the "b" and with a blank for an empty
// position ("b5", "b "). It starts as "b ".
class TAxisEdit : public QLineEdit {
  Q_OBJECT
public:
  TAxisEdit(const QString& name, QWidget* parent);

  // The field's text including the "b" and a blank for an empty position.
  QString Text() const { return displayText(); }
  // Sets the text ("b" and one character); the change signal follows.
  void SetText(const QString& text) { setText(text); }

protected:
  // Entering the field by keyboard or by the program selects the axis
  // character, so that the next key typed replaces it.
  void focusInEvent(QFocusEvent* event) override;
  // Characters that the position cannot take are refused without a change.
  void keyPressEvent(QKeyEvent* event) override;
};
