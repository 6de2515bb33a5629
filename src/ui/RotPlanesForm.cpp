/*
 * Edits the two drag axes of a navigation. For each of the horizontal and vertical drags, a
 * two-item radio group picks turning or shifting; two fields hold the turning plane and a third
 * holds the shift axis. The group handlers enable only the fields of the chosen mode, and each
 * field's textChanged moves the focus to the next enabled field and on to OK. SetNavigation writes
 * all six fields by switching the modes on the way, and ReadNavigation reads them back, keeping
 * only axes below the dimension. The modes are the state everything else depends on, including
 * where the focus may go.
 */
#include "ui/RotPlanesForm.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include "ui/AxisEdit.h"
#include "ui/Convert.h"
#include "ui/DialogSupport.h"
#include "ui/RadioGroup.h"

namespace {

// Enabled fields are white, disabled ones take the colour of the dialog's
// buttons, so that the fields of the other mode read as out of use.
void PaintAxisEdit(TAxisEdit* edit) {
  // Only the Base role changes. The disabled colour is copied once from the active button face
  // when the field is made, so it does not follow later palette changes.
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Active, QPalette::Button));
  palette.setColor(QPalette::Active, QPalette::Base, Qt::white);
  palette.setColor(QPalette::Inactive, QPalette::Base, Qt::white);
  edit->setPalette(palette);
}

// Item 0 of each group is Turn and item 1 is Shift; ModeIndex and ModeOf must keep this pairing in
// both directions.
int ModeIndex(TDragMode mode) {
  return mode == TDragMode::Shift ? 1 : 0;
}

TDragMode ModeOf(const TRadioGroup* group) {
  // Any index other than 1, including none selected, reads as Turn.
  return group->ItemIndex() == 1 ? TDragMode::Shift : TDragMode::Turn;
}

QString AxisText(int axis) {
  // Axis 2 is written as "b2".
  return QStringLiteral("b%1").arg(axis);
}

void ApplyMode(const TRadioGroup* group, TAxisEdit* first, TAxisEdit* second, TAxisEdit* shift) {
  const bool shifting = group->ItemIndex() == 1;
  first->setEnabled(!shifting);
  second->setEnabled(!shifting);
  shift->setEnabled(shifting);
}

}  // namespace

TRotPlanesForm::TRotPlanesForm(QWidget* parent) : QDialog(parent) {
  SetUpDialog(*this, QStringLiteral("RotPlanesForm"), tr("Döndürme ve öteleme..."), 270, 162, 231, 189);

  const QStringList modes = {tr("Döndürme"), tr("Öteleme")};
  HGroup = new TRadioGroup(QStringLiteral("HGroup"), tr("Yatayda"), modes, this);
  HGroup->setGeometry(8, 8, 113, 49);
  // Both groups start in turning mode, which matches the shift fields being disabled below.
  HGroup->SetItemIndex(0);
  VGroup = new TRadioGroup(QStringLiteral("VGroup"), tr("Dikeyde"), modes, this);
  VGroup->setGeometry(152, 8, 113, 49);
  VGroup->SetItemIndex(0);

  Label1 = AddLabel(this, QStringLiteral("Label1"), tr("Döndürme:"), 8, 72);
  Label2 = AddLabel(this, QStringLiteral("Label2"), tr("Öteleme"), 80, 72);
  Label3 = AddLabel(this, QStringLiteral("Label3"), tr("Döndürme:"), 152, 72);
  Label4 = AddLabel(this, QStringLiteral("Label4"), tr("Öteleme"), 224, 72);

  auto makeEdit = [this](const char* name, int left, int width) {
    auto* edit = new TAxisEdit(QString::fromLatin1(name), this);
    edit->setGeometry(left, 88, width, 21);
    PaintAxisEdit(edit);
    return edit;
  };
  H1Edit = makeEdit("H1Edit", 8, 25);
  H2Edit = makeEdit("H2Edit", 40, 25);
  H3Edit = makeEdit("H3Edit", 80, 41);
  V1Edit = makeEdit("V1Edit", 152, 25);
  V2Edit = makeEdit("V2Edit", 184, 25);
  V3Edit = makeEdit("V3Edit", 224, 41);
  H3Edit->setEnabled(false);
  V3Edit->setEnabled(false);

  OkBtn = AddButton(this, QStringLiteral("OkBtn"), tr("&Tamam"), 8, 128, 73, 25, TButtonKind::Default);
  CancelBtn = AddButton(this, QStringLiteral("CancelBtn"), tr("İptal"), 88, 128, 73, 25);
  connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  // A group takes part in the tab order through its buttons.
  const QList<QWidget*> order = {V1Edit, V2Edit, OkBtn, CancelBtn, HGroup->Button(0),
                                 HGroup->Button(1), H1Edit, H2Edit, VGroup->Button(0),
                                 VGroup->Button(1), H3Edit, V3Edit};
  // Chaining neighbours visits the widgets in the list's order, starting at the vertical plane
  // fields rather than at the groups.
  for (qsizetype i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);

  connect(HGroup, &TRadioGroup::Click, this, &TRotPlanesForm::HGroupClick);
  connect(VGroup, &TRadioGroup::Click, this, &TRotPlanesForm::VGroupClick);
  // SetText in SetNavigation also fires these handlers, which is why it switches the modes before
  // writing each set of fields.
  connect(H1Edit, &QLineEdit::textChanged, this, &TRotPlanesForm::H1EditChange);
  connect(H2Edit, &QLineEdit::textChanged, this, &TRotPlanesForm::H2EditChange);
  connect(H3Edit, &QLineEdit::textChanged, this, &TRotPlanesForm::H3EditChange);
  connect(V1Edit, &QLineEdit::textChanged, this, &TRotPlanesForm::V1EditChange);
  connect(V2Edit, &QLineEdit::textChanged, this, &TRotPlanesForm::V2EditChange);
  connect(V3Edit, &QLineEdit::textChanged, this, &TRotPlanesForm::V3EditChange);
}

// Writing a field moves the focus on, which only an enabled field takes: each
// group is switched to the mode whose fields are written.
void TRotPlanesForm::SetNavigation(const TNavigation& navigation) {
  const TDragAxis& h = navigation.Horizontal;
  const TDragAxis& v = navigation.Vertical;
  SetModes(TDragMode::Turn, TDragMode::Turn);
  H1Edit->SetText(AxisText(h.Axis1));
  H2Edit->SetText(AxisText(h.Axis2));
  V1Edit->SetText(AxisText(v.Axis1));
  V2Edit->SetText(AxisText(v.Axis2));
  SetModes(TDragMode::Shift, TDragMode::Shift);
  H3Edit->SetText(AxisText(h.ShiftAxis));
  V3Edit->SetText(AxisText(v.ShiftAxis));
  // The navigation's own modes come last, so the enabling left in place is theirs, whichever
  // fields were written before.
  SetModes(h.Mode, v.Mode);
}

void TRotPlanesForm::ReadNavigation(TNavigation& navigation, int dimension) const {
  // StrToAxis throws on a field without a digit. A value of dimension or above keeps the old axis:
  // with dimension 4, "b3" is taken and "b5" is not.
  auto read = [dimension](const TAxisEdit* edit, int& field) {
    const int value = StrToAxis(edit->Text());
    if (value < dimension) field = value;
  };
  TDragAxis& h = navigation.Horizontal;
  TDragAxis& v = navigation.Vertical;
  // Disabled fields are read too, so each drag keeps both its plane and its shift axis whichever
  // mode is chosen.
  read(H1Edit, h.Axis1);
  read(H2Edit, h.Axis2);
  read(H3Edit, h.ShiftAxis);
  read(V1Edit, v.Axis1);
  read(V2Edit, v.Axis2);
  read(V3Edit, v.ShiftAxis);
  h.Mode = ModeOf(HGroup);
  v.Mode = ModeOf(VGroup);
}

void TRotPlanesForm::SetModes(TDragMode horizontal, TDragMode vertical) {
  HGroup->SetItemIndex(ModeIndex(horizontal));
  VGroup->SetItemIndex(ModeIndex(vertical));
  // The handlers are called directly, so the fields follow the new modes whether or not
  // SetItemIndex emits Click.
  HGroupClick();
  VGroupClick();
}

void TRotPlanesForm::HGroupClick() {
  ApplyMode(HGroup, H1Edit, H2Edit, H3Edit);
}

void TRotPlanesForm::VGroupClick() {
  ApplyMode(VGroup, V1Edit, V2Edit, V3Edit);
}

void TRotPlanesForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only a show requested by the program runs FormShow, not one coming from the window system, so
  // the focus is placed when the dialog opens.
  if (!event->spontaneous()) FormShow();
}

void TRotPlanesForm::FormShow() {
  // The focus goes to the first horizontal field that the current mode enables, and then the
  // enabling of both groups is applied again.
  if (H1Edit->isEnabled()) {
    H1Edit->setFocus();
  } else {
    H3Edit->setFocus();
  }
  HGroupClick();
  VGroupClick();
}

// Focus goes only to enabled fields; a disabled one would refuse it.
void TRotPlanesForm::H1EditChange() {
  H2Edit->setFocus();
}

// H2 and H3 each end the horizontal drag, so from either the focus goes to the vertical drag.
void TRotPlanesForm::H2EditChange() {
  FocusVertical();
}

void TRotPlanesForm::H3EditChange() {
  FocusVertical();
}

void TRotPlanesForm::V1EditChange() {
  V2Edit->setFocus();
}

void TRotPlanesForm::V2EditChange() {
  // V2 and V3 each end the vertical drag, so the next Enter goes to OK.
  OkBtn->setFocus();
}

void TRotPlanesForm::V3EditChange() {
  OkBtn->setFocus();
}

void TRotPlanesForm::FocusVertical() {
  // The vertical group's mode decides: V1 when turning, V3 when shifting.
  if (V1Edit->isEnabled()) {
    V1Edit->setFocus();
  } else {
    V3Edit->setFocus();
  }
}
