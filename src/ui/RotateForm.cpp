#include "ui/RotateForm.h"

#include <cmath>
#include <numbers>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QShowEvent>

#include "model/Errors.h"
#include "ui/AxisEdit.h"
#include "ui/Convert.h"
#include "ui/DialogSupport.h"

namespace {

// The text of a real typed into the angle: "." as the decimal separator
// whatever the locale, an optional sign and exponent, nothing else. Anything
// else is refused with the conversion error of the other prompts.
double ReadAngle(const QString& text) {
  static const QRegularExpression number(
      QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
  bool ok = false;
  const double value = number.match(text.trimmed()).hasMatch() ? text.trimmed().toDouble(&ok) : 0.0;
  if (!ok || !std::isfinite(value)) throw TError(TMessage{TMessageId::NotAFloat, {text.toStdString()}});
  return value;
}

}  // namespace

TRotateForm::TRotateForm(QWidget* parent) : QDialog(parent) {
  SetUpDialog(*this, QStringLiteral("RotateForm"), tr("Açılı döndür..."), 166, 87, 193, 208);

  Label2 = AddLabel(this, QStringLiteral("Label2"), tr("Düzlem:"), 8, 8);
  Label1 = AddLabel(this, QStringLiteral("Label1"), tr("Açı:"), 72, 8);

  R1Edit = new TAxisEdit(QStringLiteral("R1Edit"), this);
  R1Edit->setGeometry(8, 24, 25, 21);
  R2Edit = new TAxisEdit(QStringLiteral("R2Edit"), this);
  R2Edit->setGeometry(40, 24, 25, 21);

  REdit = new QComboBox(this);
  REdit->setObjectName(QStringLiteral("REdit"));
  REdit->setGeometry(72, 24, 89, 21);
  REdit->setEditable(true);
  REdit->setInsertPolicy(QComboBox::NoInsert);
  // What is typed stays as typed: no completion from the list.
  REdit->setCompleter(nullptr);
  // arctan(1 / sqrt(k)) in degrees for k = 0 .. 8.
  REdit->addItems({"90.00", "45.00", "35.26", "30.00", "26.57", "24.09", "22.21", "20.70",
                   "19.47"});
  REdit->setCurrentIndex(1);
  REdit->setEditText(QStringLiteral("45.00"));

  OkBtn = AddButton(this, QStringLiteral("OkBtn"), tr("&Tamam"), 32, 56, 65, 25, TButtonKind::Default);
  CancelBtn = AddButton(this, QStringLiteral("CancelBtn"), tr("İptal"), 104, 56, 57, 25);
  connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  setTabOrder(REdit, OkBtn);
  setTabOrder(OkBtn, CancelBtn);
  setTabOrder(CancelBtn, R2Edit);
  setTabOrder(R2Edit, R1Edit);

  connect(R1Edit, &QLineEdit::textChanged, this, &TRotateForm::R1EditChange);
  connect(R2Edit, &QLineEdit::textChanged, this, &TRotateForm::R2EditChange);
}

void TRotateForm::SetPlane(int axis1, int axis2) {
  R1Edit->SetText(QStringLiteral("b%1").arg(axis1));
  R2Edit->SetText(QStringLiteral("b%1").arg(axis2));
}

TRotation TRotateForm::Rotation() const {
  TRotation rotation;
  rotation.Radians = ReadAngle(AngleText()) / 180.0 * std::numbers::pi;
  rotation.Axis1 = StrToAxis(R1Edit->Text());
  rotation.Axis2 = StrToAxis(R2Edit->Text());
  return rotation;
}

QString TRotateForm::AngleText() const {
  return REdit->currentText();
}

void TRotateForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TRotateForm::FormShow() {
  R1Edit->setFocus();
}

void TRotateForm::R1EditChange() {
  R2Edit->setFocus();
}

void TRotateForm::R2EditChange() {
  REdit->setFocus();
  // Like a field entered with the keyboard: what is typed next replaces the angle.
  REdit->lineEdit()->selectAll();
}
