/*
 * Edits a vector one component at a time. A spin box with a read-only field picks the index, a
 * text field with its own arrows holds the value, and a slider from -150 to 150 shows that value
 * rounded. Shown and ShownText record which component the field belongs to and what it last
 * displayed. CommitTyped writes a changed field into that component and refuses values outside the
 * slider's range; it runs before switching component, before Enter or Tab leave the field, and
 * before OK accepts. The slider and the arrows write the component directly, while
 * CoordsUpDownClick refreshes all three controls from the chosen component.
 */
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
#include "ui/Prompts.h"
#include "ui/SpinEdit.h"
#include "ui/UpDown.h"

namespace {

// This limit bounds the slider and the arrows, and also the values CommitTyped accepts.
constexpr int TrackLimit = 150;

// The track bar position of a component: rounded to the nearest integer,
// halves to the even neighbour, and kept within the bar.
int TrackPosition(double value) {
  // NaN has no nearest integer and puts the bar at 0. Otherwise, in the default rounding mode, 2.5
  // gives 2, 3.5 gives 4, and -200 gives -150.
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
  // The index can change only through the arrows; it is never typed.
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
  // A page step of 2 applies to clicks on the groove and to Page Up or Page Down.
  CoordTrack->setPageStep(2);
  CoordTrack->setTickInterval(10);
  CoordTrack->setTickPosition(QSlider::TicksBelow);
  CoordTrack->setValue(0);

  OkBtn = AddButton(this, QStringLiteral("OkBtn"), tr("Tamam"), 360, 56, 65, 25, TButtonKind::Default);
  CancelBtn = AddButton(this, QStringLiteral("CancelBtn"), tr("İptal"), 432, 56, 67, 25);
  // OK accepts only after a typed value has been taken; a refused value keeps the dialog open with
  // the field selected.
  connect(OkBtn, &QPushButton::clicked, this, [this] {
    if (CommitTyped()) accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  setTabOrder(CoordsUpDown, OkBtn);
  setTabOrder(OkBtn, CancelBtn);
  setTabOrder(CancelBtn, CoordTrack);
  setTabOrder(CoordTrack, CoordEdit);

  connect(CoordsUpDown, &QSpinBox::valueChanged, this, [this] {
    // What was typed for the component shown before belongs to it; a refused
    // value keeps that component chosen.
    const int chosen = Coordinate();
    // While CommitTyped checks the value, and possibly shows its error, the selector shows the
    // component the typed value belongs to.
    SetCoordinate(Shown);
    if (!CommitTyped()) return;
    SetCoordinate(chosen);
    CoordsUpDownClick();
  });
  CoordEdit->installEventFilter(this);
  connect(CoordTrack, &QSlider::valueChanged, this, &TVectorForm::CoordTrackChange);
  connect(CoordUpDown, &TUpDown::Click, this,
          [this] { RunCommand(this, [this] { CoordUpDownClick(); }); });
}

int TVectorForm::Coordinate() const {
  return CoordsUpDown->value();
}

void TVectorForm::SetCoordinate(int index) {
  // Blocking the signals keeps programmatic index changes from running the valueChanged handler
  // and its commit.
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
  // Escape without modifiers is swallowed rather than rejecting the dialog, so only Cancel closes
  // it without OK.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool TVectorForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == CoordEdit && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // A refused value stops the key: Enter does not close the dialog, Tab
    // does not leave the field.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab) &&
        !CommitTyped())
      return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TVectorForm::FormShow() {
  CoordsUpDownClick();
}

void TVectorForm::CoordsUpDownClick() {
  const int i = Coordinate();
  // ShownText is set before the field's text, so the freshly shown value never counts as typed.
  Shown = i;
  ShownText = FloatToStr(Vector.X[i]);
  CoordEdit->setText(ShownText);
  // Moving the bar runs CoordTrackChange, which replaces the component by the
  // bar's position; a bar already at that position leaves the value exact.
  CoordTrack->setValue(TrackPosition(Vector.X[i]));
}

void TVectorForm::CoordTrackChange() {
  const int position = CoordTrack->value();
  // The bar writes whole numbers, and it records its text as shown so that CommitTyped sees
  // nothing typed.
  Vector.X[Coordinate()] = position;
  ShownText = QString::number(position);
  CoordEdit->setText(ShownText);
}

void TVectorForm::CoordUpDownClick() {
  // The arrows have stepped the field's text; it becomes the component, and the bar follows the
  // arrows' position. If the bar's value changes, CoordTrackChange writes that same integer again.
  Vector.X[Coordinate()] = StrToFloat(CoordEdit->text());
  ShownText = CoordEdit->text();
  CoordTrack->setValue(CoordUpDown->Position());
}

bool TVectorForm::CommitTyped() {
  const QString text = CoordEdit->text();
  // A commit already in progress, or a field unchanged since it was last shown, passes at once
  // without checking.
  if (Committing || text == ShownText) return true;
  Committing = true;
  double value = 0;
  bool taken = RunCommand(this, [&] { value = StrToFloat(text); });
  // The check is written so that NaN fails it too. For example, "151" converts but is refused with
  // the range message, while text that does not convert fails inside StrToFloat.
  if (taken && !(value >= -TrackLimit && value <= TrackLimit)) {
    ShowError(this, tr("Bileşen %1 ile %2 arasında olmalıdır; \"%3\" bu aralıkta değil.")
                        .arg(-TrackLimit)
                        .arg(TrackLimit)
                        .arg(text.trimmed()));
    taken = false;
  }
  // The value goes to Shown, not Coordinate(), because the selector may already point at the next
  // component.
  if (taken) Vector.X[Shown] = value;
  Committing = false;
  if (!taken) {
    CoordEdit->setFocus();
    CoordEdit->selectAll();
    return false;
  }
  ShownText = text;
  // The bar shows the value rounded; the component keeps it exact.
  const QSignalBlocker blocker(CoordTrack);
  // With the bar's signal blocked, CoordTrackChange does not replace the exact value: a component
  // of 12.4 stays 12.4 while the bar shows 12.
  CoordTrack->setValue(TrackPosition(Vector.X[Shown]));
  return true;
}
