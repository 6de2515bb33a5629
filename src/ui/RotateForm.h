#pragma once

#include <QDialog>

#include "document/Document.h"

class QComboBox;
class QLabel;
class QPushButton;
class TAxisEdit;

// The rotate-by-an-angle dialog: the plane as two axis fields and the angle in
// degrees, typed or chosen from the angles between the diagonals of cubes.
// Typing into the first axis field moves on to the second, from there to the
// angle, so that two digits and Enter confirm.
class TRotateForm : public QDialog {
  Q_OBJECT
public:
  explicit TRotateForm(QWidget* parent = nullptr);

  // Shows the plane in the axis fields ("b2", "b0").
  void SetPlane(int axis1, int axis2);

  // The rotation that the dialog shows: the angle read with "." as the
  // decimal separator whatever the locale, in radians, and the two axes.
  // Throws the conversion error (TError, NotAFloat) of an angle that is no
  // number, then that of an axis field without a digit, the first field
  // first.
  TRotation Rotation() const;

  // The angle field's text.
  QString AngleText() const;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void FormShow();
  void R1EditChange();
  void R2EditChange();

  QLabel* Label2;
  QLabel* Label1;
  TAxisEdit* R1Edit;
  TAxisEdit* R2Edit;
  QComboBox* REdit;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;
};
