#include "ui/VectorForm.h"

#include <algorithm>
#include <cmath>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSlider>

#include "ui/CommandRunner.h"
#include "ui/Convert.h"
#include "ui/DialogSupport.h"
#include "ui/SpinEdit.h"
#include "ui/UpDown.h"

namespace {

constexpr int TrackLimit = 150;

// The track bar position of a component: rounded to the nearest integer,
// halves to the even neighbour, and kept within the bar.
int TrackPosition(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = std::nearbyint(value);
  return static_cast<int>(std::clamp(rounded, double(-TrackLimit), double(TrackLimit)));
}

}  // namespace

TVectorForm::TVectorForm(QWidget* parent) : QDialog(parent) {
  SetUpDialog(*this, QStringLiteral("VectorForm"), tr("Yer vektörü..."), 505, 88, 192, 120);

  // The labels end before the fields that they name.
  Label1 = AddLeadingLabel(this, QStringLiteral("Label1"), tr("Koordinat:"), 11, 10, 62);
  Label2 = AddLeadingLabel(this, QStringLiteral("Label2"), tr("Bileşen:"), 22, 34, 62);

  CoordsUpDown = new TSpinEdit(QStringLiteral("CoordsUpDown"), QStringLiteral("CoordsEdit"), 0,
                               MaxDim - 1, 1, 0, this);
  CoordsUpDown->setGeometry(64, 8, 55, 21);
  CoordsUpDown->SetEditReadOnly(true);
  CoordsEdit = CoordsUpDown->Edit();

  CoordEdit = new QLineEdit(this);
  CoordEdit->setObjectName(QStringLiteral("CoordEdit"));
  CoordEdit->setGeometry(64, 32, 41, 21);
  CoordUpDown = new TUpDown(QStringLiteral("CoordUpDown"), CoordEdit, -TrackLimit, TrackLimit, 1, 0,
                            this);
  CoordUpDown->setGeometry(105, 32, 14, 21);

  CoordTrack = new QSlider(Qt::Horizontal, this);
  CoordTrack->setObjectName(QStringLiteral("CoordTrack"));
  CoordTrack->setGeometry(120, 22, 377, 25);
  CoordTrack->setRange(-TrackLimit, TrackLimit);
  CoordTrack->setSingleStep(1);
  CoordTrack->setPageStep(2);
  CoordTrack->setTickInterval(10);
  CoordTrack->setTickPosition(QSlider::TicksBelow);
  CoordTrack->setValue(0);

  OkBtn = AddButton(this, QStringLiteral("OkBtn"), tr("Tamam"), 360, 56, 65, 25, TButtonKind::Default);
  CancelBtn = AddButton(this, QStringLiteral("CancelBtn"), tr("İptal"), 432, 56, 67, 25);
  connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  setTabOrder(CoordsUpDown, OkBtn);
  setTabOrder(OkBtn, CancelBtn);
  setTabOrder(CancelBtn, CoordTrack);
  setTabOrder(CoordTrack, CoordEdit);

  connect(CoordsUpDown, &QSpinBox::valueChanged, this, &TVectorForm::CoordsUpDownClick);
  connect(CoordTrack, &QSlider::valueChanged, this, &TVectorForm::CoordTrackChange);
  connect(CoordUpDown, &TUpDown::Click, this,
          [this] { RunCommand(this, [this] { CoordUpDownClick(); }); });
}

int TVectorForm::Coordinate() const {
  return CoordsUpDown->value();
}

void TVectorForm::SetCoordinate(int index) {
  const QSignalBlocker blocker(CoordsUpDown);
  CoordsUpDown->setValue(index);
}

void TVectorForm::FocusSelector() {
  CoordsUpDown->setFocus();
}

void TVectorForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TVectorForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TVectorForm::FormShow() {
  CoordsUpDownClick();
}

void TVectorForm::CoordsUpDownClick() {
  const int i = Coordinate();
  CoordEdit->setText(FloatToStr(Vector.X[i]));
  // Moving the bar runs CoordTrackChange, which replaces the component by the
  // bar's position; a bar already at that position leaves the value exact.
  CoordTrack->setValue(TrackPosition(Vector.X[i]));
}

void TVectorForm::CoordTrackChange() {
  const int position = CoordTrack->value();
  Vector.X[Coordinate()] = position;
  CoordEdit->setText(QString::number(position));
}

void TVectorForm::CoordUpDownClick() {
  Vector.X[Coordinate()] = StrToFloat(CoordEdit->text());
  CoordTrack->setValue(CoordUpDown->Position());
}
