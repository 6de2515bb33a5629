/*
 * Builds the dialog that gathers recording parameters: the motion, the plane and angle of a turn,
 * the frame count, the frame size, the fit option and the target. UpdateControls runs whenever the
 * motion or the size changes. It enables the frame count only for a sweep or a turn, and the axes
 * and angle only for a turn. Until the user clicks the fit box, it checks that box exactly when
 * the typed size differs from WindowSize. SetWindowSize resets the size and the fit default before
 * the dialog is shown. Params reads the controls into a TRecordingParams.
 */
#include "ui/RecordForm.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/DialogSupport.h"

#include "document/Picture.h"

namespace {

// The range is set before the value, so the value is clamped into it.
QSpinBox* NumberEdit(QWidget* parent, const char* name, int low, int high, int value) {
  auto* edit = new QSpinBox(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setRange(low, high);
  edit->setValue(value);
  return edit;
}

QRadioButton* Radio(QWidget* parent, const char* name, const QString& text) {
  auto* radio = new QRadioButton(text, parent);
  radio->setObjectName(QString::fromLatin1(name));
  return radio;
}

}  // namespace

TRecordForm::TRecordForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("RecordForm"));
  setWindowTitle(tr("Kaydı başlat"));

  MeasuringRunRadio = Radio(this, "MeasuringRunRadio", tr("Ölçüm turu (%1 adım)").arg(MeasuringRunTicks));
  DragRadio = Radio(this, "DragRadio", tr("Sürüklemeler (kayıt durdurulana kadar)"));
  SweepRadio = Radio(this, "SweepRadio", tr("Arakesit taraması (cisim son ekseni boyunca kayar)"));
  TurnRadio = Radio(this, "TurnRadio", tr("Döndürme"));
  // The measuring run is the motion chosen at the start.
  MeasuringRunRadio->setChecked(true);

  TargetEdit = new QLineEdit(this);
  TargetEdit->setObjectName(QStringLiteral("TargetEdit"));
  TargetEdit->setToolTip(tr("Adı .gif ile biten bir dosya, ya da PNG kareleri için uzantısız bir klasör adı"));
  TargetEdit->setMinimumWidth(260);
  BrowseButton = new QPushButton(tr("Gözat..."), this);
  BrowseButton->setObjectName(QStringLiteral("BrowseButton"));
  auto* targetRow = new QHBoxLayout;
  targetRow->addWidget(TargetEdit);
  targetRow->addWidget(BrowseButton);

  // Both sides are limited to MaxPictureSide, cast to int for the spin boxes.
  const int side = static_cast<int>(MaxPictureSide);
  WidthEdit = NumberEdit(this, "WidthEdit", 1, side, 800);
  HeightEdit = NumberEdit(this, "HeightEdit", 1, side, 600);
  auto* sizeRow = new QHBoxLayout;
  sizeRow->addWidget(WidthEdit);
  sizeRow->addWidget(new QLabel(QStringLiteral("×"), this));
  sizeRow->addWidget(HeightEdit);
  sizeRow->addStretch();

  FramesEdit = NumberEdit(this, "FramesEdit", 1, MaxRecordingFrames, 36);
  // Axes run from 0 to MaxDim - 1; the defaults 0 and 1 pick the b0–b1 plane.
  Axis1Edit = NumberEdit(this, "Axis1Edit", 0, MaxDim - 1, 0);
  Axis2Edit = NumberEdit(this, "Axis2Edit", 0, MaxDim - 1, 1);
  Axis1Edit->setPrefix(QStringLiteral("b"));
  Axis2Edit->setPrefix(QStringLiteral("b"));
  DegreesEdit = new QDoubleSpinBox(this);
  DegreesEdit->setObjectName(QStringLiteral("DegreesEdit"));
  // Allows up to a hundred full turns either way.
  DegreesEdit->setRange(-36000.0, 36000.0);
  DegreesEdit->setDecimals(2);
  DegreesEdit->setValue(360.0);
  auto* turnRow = new QHBoxLayout;
  turnRow->addWidget(Axis1Edit);
  turnRow->addWidget(Axis2Edit);
  turnRow->addWidget(new QLabel(tr("Açı:"), this));
  turnRow->addWidget(DegreesEdit);
  turnRow->addStretch();

  FitCheck = new QCheckBox(tr("Cismi kareye sığdır"), this);
  FitCheck->setObjectName(QStringLiteral("FitCheck"));
  FitCheck->setToolTip(tr("Çizimi, cisim kaydın başında karenin boyutunu dolduracak biçimde ölçekler"));

  QHBoxLayout* buttons = AddOkCancelRow(*this, tr("&Başlat"), tr("İptal"), OkBtn, CancelBtn);

  auto* motions = new QVBoxLayout;
  for (QRadioButton* radio : {MeasuringRunRadio, DragRadio, SweepRadio, TurnRadio}) {
    motions->addWidget(radio);
    // toggled fires for the button turned off and for the one turned on. UpdateControls only reads
    // the current state, so both runs end the same.
    connect(radio, &QRadioButton::toggled, this, &TRecordForm::UpdateControls);
  }
  auto* form = new QFormLayout;
  form->addRow(tr("Kaydedilecek:"), motions);
  form->addRow(tr("Düzlem:"), turnRow);
  auto* framesRow = new QHBoxLayout;
  framesRow->addWidget(FramesEdit);
  framesRow->addStretch();
  form->addRow(tr("Kare sayısı:"), framesRow);
  form->addRow(tr("Kare boyutu:"), sizeRow);
  form->addRow(QString(), FitCheck);
  form->addRow(tr("Hedef:"), targetRow);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);

  connect(BrowseButton, &QPushButton::clicked, this, &TRecordForm::Browse);
  connect(WidthEdit, &QSpinBox::valueChanged, this, &TRecordForm::UpdateControls);
  connect(HeightEdit, &QSpinBox::valueChanged, this, &TRecordForm::UpdateControls);
  // clicked fires only on a user click, not on setChecked, so the automatic checks in
  // UpdateControls never count as the user's choice.
  connect(FitCheck, &QCheckBox::clicked, this, [this] { FitChosen = true; });
  UpdateControls();
}

void TRecordForm::SetWindowSize(QSize size) {
  WindowSize = size;
  // Cleared so the fit box follows the size again for this showing.
  FitChosen = false;
  // Each setValue may run UpdateControls with only one side updated; the call at the end settles
  // the state.
  WidthEdit->setValue(size.width());
  HeightEdit->setValue(size.height());
  UpdateControls();
}

bool TRecordForm::Fit() const {
  return FitCheck->isChecked();
}

TRecordingParams TRecordForm::Params() const {
  TRecordingParams params;
  // The radios share one parent and so are exclusive; Turn is what is left when none of the others
  // is checked.
  params.Motion = MeasuringRunRadio->isChecked() ? TRecordingMotion::MeasuringRun
                  : DragRadio->isChecked()       ? TRecordingMotion::Drag
                  : SweepRadio->isChecked()      ? TRecordingMotion::Sweep
                                                 : TRecordingMotion::Turn;
  params.Target = TargetEdit->text().toStdString();
  params.Width = static_cast<uint32_t>(WidthEdit->value());
  params.Height = static_cast<uint32_t>(HeightEdit->value());
  params.Frames = FramesEdit->value();
  params.Axis1 = Axis1Edit->value();
  params.Axis2 = Axis2Edit->value();
  params.Degrees = DegreesEdit->value();
  return params;
}

void TRecordForm::Browse() {
  const QString name = QFileDialog::getSaveFileName(this, tr("Kaydı başlat"), TargetEdit->text(),
                                                    tr("GIF canlandırması (*.gif);;PNG kareleri için klasör (*)"));
  // An empty name means the file dialog was cancelled, so the typed target stays.
  if (!name.isEmpty()) TargetEdit->setText(name);
}

void TRecordForm::UpdateControls() {
  const bool turn = TurnRadio->isChecked();
  // The frame count is used only by a sweep or a turn.
  FramesEdit->setEnabled(turn || SweepRadio->isChecked());
  Axis1Edit->setEnabled(turn);
  Axis2Edit->setEnabled(turn);
  DegreesEdit->setEnabled(turn);
  // E.g. with a window of 800×600, typing 1024×768 checks the box, and typing 800×600 again
  // unchecks it.
  if (!FitChosen) FitCheck->setChecked(QSize(WidthEdit->value(), HeightEdit->value()) != WindowSize);
}
