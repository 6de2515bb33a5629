/*
 * Exercises the position-vector dialog TVectorForm through its controls: a selector picks one of
 * the components 0 to 9, a track bar and an arrow pair edit it, and a text field shows it. Each
 * test builds a fresh form, finds its controls by object name through TVectorControls, drives
 * them, and compares Position() with the field's text and the bar's position. A value beyond the
 * bar's range shows exactly until the bar moves, and halves placed on the bar round to even.
 * initTestCase sets the C locale so that number texts do not depend on the machine.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include "DialogTestSupport.h"
#include "RecordingPrompts.h"
#include "UiTestMain.h"
#include "ui/SpinEdit.h"
#include "ui/UpDown.h"
#include "ui/VectorForm.h"

namespace {

// The dialog's controls, found by their names.
struct TVectorControls {
  // Holds pointers taken from the form, so it must not outlive the form it was built from.
  explicit TVectorControls(const TVectorForm& form)
      : CoordsUpDown(Child<TSpinEdit>(&form, "CoordsUpDown")),
        CoordsEdit(Child<QLineEdit>(&form, "CoordsEdit")),
        CoordEdit(Child<QLineEdit>(&form, "CoordEdit")),
        CoordUpDown(Child<TUpDown>(&form, "CoordUpDown")),
        CoordTrack(Child<QSlider>(&form, "CoordTrack")),
        OkBtn(Child<QPushButton>(&form, "OkBtn")),
        CancelBtn(Child<QPushButton>(&form, "CancelBtn")) {}
  TSpinEdit* CoordsUpDown;
  QLineEdit* CoordsEdit;
  QLineEdit* CoordEdit;
  TUpDown* CoordUpDown;
  QSlider* CoordTrack;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;
};

// Sets one component of the dialog's working copy.
void SetComponent(TVectorForm& form, int index, double value) {
  // The whole position is read and written back, so the other components keep their values.
  TPosition position = form.Position();
  position.X[index] = value;
  form.SetPosition(position);
}

}  // namespace

class VectorFormTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { QLocale::setDefault(QLocale::c()); }

  // Checks the fresh dialog: a -150..150 bar with a tick every 10, a read-only selector field, and
  // OK as the default button.
  void StartState() {
    TVectorForm form;
    const TVectorControls c(form);
    QCOMPARE(form.windowTitle(), QStringLiteral("Yer vektörü..."));
    QCOMPARE(form.size(), QSize(505, 88));
    QCOMPARE(c.CoordsEdit->objectName(), QStringLiteral("CoordsEdit"));
    QCOMPARE(c.CoordsEdit->text(), QStringLiteral("0"));
    QVERIFY(c.CoordsEdit->isReadOnly());
    QCOMPARE(c.CoordEdit->text(), QStringLiteral("0"));
    QCOMPARE(c.CoordTrack->value(), 0);
    QCOMPARE(c.CoordTrack->minimum(), -150);
    QCOMPARE(c.CoordTrack->maximum(), 150);
    QCOMPARE(c.CoordTrack->tickInterval(), 10);
    QCOMPARE(c.CoordTrack->tickPosition(), QSlider::TicksBelow);
    QCOMPARE(c.CoordTrack->geometry(), QRect(120, 22, 377, 25));
    QCOMPARE(c.CoordUpDown->geometry(), QRect(105, 32, 14, 21));
    QCOMPARE(c.OkBtn->text(), QStringLiteral("Tamam"));
    QVERIFY(c.OkBtn->isDefault());
  }

  void SelectorStopsAtZeroAndNine() {
    TVectorForm form;
    const TVectorControls c(form);
    // Stepping down from 0 stays at 0, and twelve steps up stop at 9 where they would otherwise
    // reach 12.
    c.CoordsUpDown->stepBy(-1);
    QCOMPARE(form.Coordinate(), 0);
    for (int i = 0; i < 12; ++i) c.CoordsUpDown->stepBy(1);
    QCOMPARE(form.Coordinate(), 9);
    QCOMPARE(c.CoordsEdit->text(), QStringLiteral("9"));
  }

  void DraggingTheTrackSetsTheComponent() {
    TVectorForm form;
    const TVectorControls c(form);
    form.SetCoordinate(3);
    // With component 3 selected, a bar move writes that component and its text, not component 0.
    c.CoordTrack->setValue(37);
    QCOMPARE(form.Position().X[3], 37.0);
    QCOMPARE(c.CoordEdit->text(), QStringLiteral("37"));
  }

  // 400 shows exactly, the bar goes to 150, and that move makes the value 150.
  void ComponentBeyondTheBarIsClampedWhenTheBarMoves() {
    TVectorForm form;
    const TVectorControls c(form);
    // Component 1 is set while component 0 is selected, so nothing shows it until the selector
    // steps to 1.
    SetComponent(form, 1, 400);
    c.CoordsUpDown->stepBy(1);
    QCOMPARE(c.CoordTrack->value(), 150);
    QCOMPARE(form.Position().X[1], 150.0);
    QCOMPARE(c.CoordEdit->text(), QStringLiteral("150"));
  }

  // When the bar already stands where the value rounds to, the value and its
  // text stay exact.
  void ComponentStaysExactWhenTheBarDoesNotMove() {
    TVectorForm form;
    const TVectorControls c(form);
    // The bar is put at 150 first, where 400 clamps, so showing the form does not move it.
    c.CoordTrack->setValue(150);
    SetComponent(form, 0, 400);
    SetComponent(form, 1, 12.5);
    QVERIFY(ShowActive(form));
    QCOMPARE(c.CoordEdit->text(), QStringLiteral("400"));
    QCOMPARE(form.Position().X[0], 400.0);
    // 12.5 rounds to the even 12: the bar moves and the value follows it.
    c.CoordsUpDown->stepBy(1);
    QCOMPARE(c.CoordTrack->value(), 12);
    QCOMPARE(form.Position().X[1], 12.0);
  }

  void HalvesRoundToEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("position");
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("3.5") << 3.5 << 4;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("-0.4") << -0.4 << 0;
    QTest::newRow("-1e9") << -1e9 << -150;
  }
  void HalvesRoundToEven() {
    QFETCH(double, value);
    QFETCH(int, position);
    TVectorForm form;
    const TVectorControls c(form);
    // The bar starts at 77, away from every expected position, so each row shows that the bar
    // moved; -0.4 rounds to 0 and -1e9 clamps to -150.
    c.CoordTrack->setValue(77);
    SetComponent(form, 0, value);
    QVERIFY(ShowActive(form));
    QCOMPARE(c.CoordTrack->value(), position);
  }

  void UpArrowStepsFromTheFieldsInteger() {
    TVectorForm form;
    const TVectorControls c(form);
    form.SetCoordinate(2);
    c.CoordEdit->setText("12");
    c.CoordUpDown->StepBy(true);
    QCOMPARE(c.CoordEdit->text(), QStringLiteral("13"));
    QCOMPARE(form.Position().X[2], 13.0);
    QCOMPARE(c.CoordTrack->value(), 13);
  }

  // Text that is no integer in range is only a starting point when it is one;
  // otherwise the step starts from the up-down's last position.
  void UpArrowWithTextOutsideItsRange() {
    TVectorForm form;
    const TVectorControls c(form);
    // From 5 the up arrow gives 6; the text 400 is then not taken as a start, so the down arrow
    // steps from its last position, 6, to 5 and replaces the text.
    c.CoordEdit->setText("5");
    c.CoordUpDown->StepBy(true);
    QCOMPARE(form.Position().X[0], 6.0);
    c.CoordEdit->setText("400");
    c.CoordUpDown->StepBy(false);
    QCOMPARE(c.CoordEdit->text(), QStringLiteral("5"));
    QCOMPARE(form.Position().X[0], 5.0);
  }

  // A field that holds no number when the arrow is clicked at its limit: the
  // conversion error is shown and the component keeps its value.
  void ArrowOnTextThatIsNoNumberShowsTheError() {
    // prompts is made before the form so that it records the error the arrow reports.
    TRecordingPrompts prompts;
    TVectorForm form;
    const TVectorControls c(form);
    // At 150, the top, the up arrow leaves the value at 150; with "abc" in the field, the same
    // click reports the conversion error.
    c.CoordEdit->setText("150");
    c.CoordUpDown->StepBy(true);
    QCOMPARE(form.Position().X[0], 150.0);
    c.CoordEdit->setText("abc");
    c.CoordUpDown->StepBy(true);
    QCOMPARE(prompts.Errors, QStringList{"'abc' is not a valid floating point value"});
    QCOMPARE(form.Position().X[0], 150.0);
  }

  void ShowingDisplaysTheSelectedComponent() {
    TVectorForm form;
    const TVectorControls c(form);
    SetComponent(form, 4, -20);
    // Selecting component 4 leaves the field unchanged; showing the form refreshes both the text
    // and the bar.
    form.SetCoordinate(4);
    QCOMPARE(c.CoordEdit->text(), QStringLiteral("0"));
    QVERIFY(ShowActive(form));
    QCOMPARE(c.CoordEdit->text(), QStringLiteral("-20"));
    QCOMPARE(c.CoordTrack->value(), -20);
  }

  void EscapeDoesNotCancel() {
    TVectorForm form;
    const TVectorControls c(form);
    // The selector's field takes focus once the form is shown; Escape there leaves the dialog open
    // without rejected, while the Cancel button emits it once.
    form.FocusSelector();
    QVERIFY(ShowActive(form));
    QCOMPARE(FocusName(), QStringLiteral("CoordsEdit"));
    QSignalSpy rejected(&form, &QDialog::rejected);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(form.isVisible());
    QCOMPARE(rejected.count(), 0);
    QTest::mouseClick(c.CancelBtn, Qt::LeftButton);
    QCOMPARE(rejected.count(), 1);
  }

  void TabOrder() {
    TVectorForm form;
    const TVectorControls c(form);
    QVERIFY(ShowActive(form));
    // The chain ends where it began, on CoordsEdit, after OK, Cancel, the bar and the component
    // field.
    QCOMPARE(TabChain(c.CoordsUpDown, 5), QStringList({"CoordsEdit", "OkBtn", "CancelBtn", "CoordTrack", "CoordEdit",
                                 "CoordsEdit"}));
  }
};

// Registers the class with the ui_tests runner, which runs it when it is named as the first
// argument.
TESSARIM_UI_TEST(VectorFormTest)
#include "VectorFormTest.moc"
