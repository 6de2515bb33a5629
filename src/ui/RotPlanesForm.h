#pragma once

#include <QDialog>

#include "document/Navigation.h"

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

  // Shows a navigation: the plane fields, the shift fields, then the modes
  // with their fields enabled.
  void SetNavigation(const TNavigation& navigation);

  // Reads the dialog back into navigation: the six fields in the order H1, H2,
  // H3, V1, V2, V3, enabled or not, then the two modes. A field whose axis is
  // not below dimension leaves its value. A field without a digit throws the
  // conversion error; the fields before it have then been read, the modes
  // have not.
  void ReadNavigation(TNavigation& navigation, int dimension) const;

protected:
  void showEvent(QShowEvent* event) override;

private:
  // The enabling rule of each group, run on a click in the group and when a
  // navigation is shown: item 1 ("Öteleme") enables the shift field, item 0
  // the two plane fields; disabled fields take the button face.
  void HGroupClick();
  void VGroupClick();
  void SetModes(TDragMode horizontal, TDragMode vertical);
  void FormShow();
  void H1EditChange();
  void H2EditChange();
  void H3EditChange();
  void V1EditChange();
  void V2EditChange();
  void V3EditChange();
  void FocusVertical();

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
};
