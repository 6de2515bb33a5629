#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TAxisEdit;
class TRadioGroup;

// The rotation and translation planes dialog: for the horizontal and for the
// vertical drag, whether it turns (in the plane of two axes) or shifts (along
// one axis), and those axes. Only the fields of the chosen mode are enabled;
// typing into a field moves on to the next enabled one, and finally to OK.
class TRotPlanesForm : public QDialog {
  Q_OBJECT
public:
  explicit TRotPlanesForm(QWidget* parent = nullptr);

  TRadioGroup* HGroup;
  TRadioGroup* VGroup;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  TAxisEdit* H1Edit;
  TAxisEdit* H2Edit;
  TAxisEdit* H3Edit;
  TAxisEdit* V1Edit;
  TAxisEdit* V2Edit;
  TAxisEdit* V3Edit;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;

  // The enabling rule of each group, run on a click in the group and by the
  // command that fills the dialog: item 1 ("Öteleme") enables the shift
  // field, item 0 the two plane fields; disabled fields take the button face.
  void HGroupClick();
  void VGroupClick();

protected:
  void showEvent(QShowEvent* event) override;

private:
  void FormShow();
  void H1EditChange();
  void H2EditChange();
  void H3EditChange();
  void V1EditChange();
  void V2EditChange();
  void V3EditChange();
  void FocusVertical();
};
