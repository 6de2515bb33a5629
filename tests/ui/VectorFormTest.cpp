#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include "DialogTestSupport.h"
#include "RecordingPrompts.h"
#include "ui/SpinEdit.h"
#include "ui/UpDown.h"
#include "ui/VectorForm.h"

class VectorFormTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { QLocale::setDefault(QLocale::c()); }

  void StartState() {
    TVectorForm form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Yer vektörü..."));
    QCOMPARE(form.size(), QSize(505, 88));
    QCOMPARE(form.CoordsEdit->objectName(), QStringLiteral("CoordsEdit"));
    QCOMPARE(form.CoordsEdit->text(), QStringLiteral("0"));
    QVERIFY(form.CoordsEdit->isReadOnly());
    QCOMPARE(form.CoordEdit->text(), QStringLiteral("0"));
    QCOMPARE(form.CoordTrack->value(), 0);
    QCOMPARE(form.CoordTrack->minimum(), -150);
    QCOMPARE(form.CoordTrack->maximum(), 150);
    QCOMPARE(form.CoordTrack->tickInterval(), 10);
    QCOMPARE(form.CoordTrack->tickPosition(), QSlider::TicksBelow);
    QCOMPARE(form.CoordTrack->geometry(), QRect(120, 22, 377, 25));
    QCOMPARE(form.CoordUpDown->geometry(), QRect(105, 32, 14, 21));
    QCOMPARE(form.OkBtn->text(), QStringLiteral("Tamam"));
    QVERIFY(form.OkBtn->isDefault());
  }

  void SelectorStopsAtZeroAndNine() {
    TVectorForm form;
    form.CoordsUpDown->stepBy(-1);
    QCOMPARE(form.Coordinate(), 0);
    for (int i = 0; i < 12; ++i) form.CoordsUpDown->stepBy(1);
    QCOMPARE(form.Coordinate(), 9);
    QCOMPARE(form.CoordsEdit->text(), QStringLiteral("9"));
  }

  void DraggingTheTrackSetsTheComponent() {
    TVectorForm form;
    form.SetCoordinate(3);
    form.CoordTrack->setValue(37);
    QCOMPARE(form.Vector[3], 37.0);
    QCOMPARE(form.CoordEdit->text(), QStringLiteral("37"));
  }

  // 400 shows exactly, the bar goes to 150, and that move makes the value 150.
  void ComponentBeyondTheBarIsClampedWhenTheBarMoves() {
    TVectorForm form;
    form.Vector[1] = 400;
    form.CoordsUpDown->stepBy(1);
    QCOMPARE(form.CoordTrack->value(), 150);
    QCOMPARE(form.Vector[1], 150.0);
    QCOMPARE(form.CoordEdit->text(), QStringLiteral("150"));
  }

  // When the bar already stands where the value rounds to, the value and its
  // text stay exact.
  void ComponentStaysExactWhenTheBarDoesNotMove() {
    TVectorForm form;
    form.CoordTrack->setValue(150);
    form.Vector[0] = 400;
    form.Vector[1] = 12.5;
    form.CoordsUpDownClick();
    QCOMPARE(form.CoordEdit->text(), QStringLiteral("400"));
    QCOMPARE(form.Vector[0], 400.0);
    // 12.5 rounds to the even 12: the bar moves and the value follows it.
    form.CoordsUpDown->stepBy(1);
    QCOMPARE(form.CoordTrack->value(), 12);
    QCOMPARE(form.Vector[1], 12.0);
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
    form.CoordTrack->setValue(77);
    form.Vector[0] = value;
    form.CoordsUpDownClick();
    QCOMPARE(form.CoordTrack->value(), position);
  }

  void UpArrowStepsFromTheFieldsInteger() {
    TVectorForm form;
    form.SetCoordinate(2);
    form.CoordEdit->setText("12");
    form.CoordUpDown->StepBy(true);
    QCOMPARE(form.CoordEdit->text(), QStringLiteral("13"));
    QCOMPARE(form.Vector[2], 13.0);
    QCOMPARE(form.CoordTrack->value(), 13);
  }

  // Text that is no integer in range is only a starting point when it is one;
  // otherwise the step starts from the up-down's last position.
  void UpArrowWithTextOutsideItsRange() {
    TVectorForm form;
    form.CoordEdit->setText("5");
    form.CoordUpDown->StepBy(true);
    QCOMPARE(form.Vector[0], 6.0);
    form.CoordEdit->setText("400");
    form.CoordUpDown->StepBy(false);
    QCOMPARE(form.CoordEdit->text(), QStringLiteral("5"));
    QCOMPARE(form.Vector[0], 5.0);
  }

  // A field that holds no number when the arrow is clicked at its limit: the
  // conversion error is shown and the component keeps its value.
  void ArrowOnTextThatIsNoNumberShowsTheError() {
    TRecordingPrompts prompts;
    TVectorForm form;
    form.CoordEdit->setText("150");
    form.CoordUpDown->StepBy(true);
    QCOMPARE(form.Vector[0], 150.0);
    form.CoordEdit->setText("abc");
    form.CoordUpDown->StepBy(true);
    QCOMPARE(prompts.Errors, QStringList{"'abc' is not a valid floating point value"});
    QCOMPARE(form.Vector[0], 150.0);
  }

  void ShowingDisplaysTheSelectedComponent() {
    TVectorForm form;
    form.Vector[4] = -20;
    form.SetCoordinate(4);
    QCOMPARE(form.CoordEdit->text(), QStringLiteral("0"));
    QVERIFY(ShowActive(form));
    QCOMPARE(form.CoordEdit->text(), QStringLiteral("-20"));
    QCOMPARE(form.CoordTrack->value(), -20);
  }

  void EscapeDoesNotCancel() {
    TVectorForm form;
    form.FocusSelector();
    QVERIFY(ShowActive(form));
    QCOMPARE(FocusName(), QStringLiteral("CoordsEdit"));
    QSignalSpy rejected(&form, &QDialog::rejected);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(form.isVisible());
    QCOMPARE(rejected.count(), 0);
    QTest::mouseClick(form.CancelBtn, Qt::LeftButton);
    QCOMPARE(rejected.count(), 1);
  }

  void TabOrder() {
    TVectorForm form;
    QVERIFY(ShowActive(form));
    QCOMPARE(TabChain(form.CoordsUpDown, 5), QStringList({"CoordsEdit", "OkBtn", "CancelBtn", "CoordTrack", "CoordEdit",
                                 "CoordsEdit"}));
  }
};

QTEST_MAIN(VectorFormTest)
#include "VectorFormTest.moc"
