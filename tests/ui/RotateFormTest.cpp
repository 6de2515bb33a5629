/*
 * Tests the angle-rotation dialog: its starting texts, size and layout, the list of preset angles,
 * typing that moves the focus from the axis fields to the angle, Enter and Escape, which keys an
 * axis field takes, the tab order, and that the angle is kept between showings. TRotateControls
 * looks up the controls by object name once per test. ShowActive, FocusName and TabChain from the
 * support header drive the focus checks.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "DialogTestSupport.h"
#include "UiTestMain.h"
#include "ui/AxisEdit.h"
#include "ui/RotateForm.h"

// The dialog's controls, found by their names.
struct TRotateControls {
  // Child finds each control by its object name, so these names must match the ones the dialog
  // gives its controls.
  explicit TRotateControls(const TRotateForm& form)
      : R1Edit(Child<TAxisEdit>(&form, "R1Edit")),
        R2Edit(Child<TAxisEdit>(&form, "R2Edit")),
        REdit(Child<QComboBox>(&form, "REdit")),
        OkBtn(Child<QPushButton>(&form, "OkBtn")),
        CancelBtn(Child<QPushButton>(&form, "CancelBtn")) {}
  TAxisEdit* R1Edit;
  TAxisEdit* R2Edit;
  QComboBox* REdit;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;
};

class RotateFormTest : public QObject {
  Q_OBJECT
private slots:
  void StartState() {
    TRotateForm form;
    const TRotateControls c(form);
    QCOMPARE(form.windowTitle(), QStringLiteral("Açılı döndür..."));
    QCOMPARE(form.size(), QSize(166, 87));
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    // An axis field shows "b" and one position, which is blank at the start.
    QCOMPARE(c.R1Edit->Text(), QStringLiteral("b "));
    QCOMPARE(c.R2Edit->Text(), QStringLiteral("b "));
    QCOMPARE(form.AngleText(), QStringLiteral("45.00"));
    QStringList items;
    for (int i = 0; i < c.REdit->count(); ++i) items << c.REdit->itemText(i);
    QCOMPARE(items, QStringList({"90.00", "45.00", "35.26", "30.00", "26.57", "24.09", "22.21",
                                 "20.70", "19.47"}));
    QCOMPARE(c.R1Edit->geometry(), QRect(8, 24, 25, 21));
    QCOMPARE(c.REdit->geometry(), QRect(72, 24, 89, 21));
    QCOMPARE(c.OkBtn->text(), QStringLiteral("&Tamam"));
    QVERIFY(c.OkBtn->isDefault());
    QCOMPARE(c.CancelBtn->text(), QStringLiteral("İptal"));
  }

  // The list angles are arctan(1 / sqrt(k)) in degrees.
  void ListHoldsTheCubeDiagonalAngles() {
    TRotateForm form;
    const TRotateControls c(form);
    // Worked example: k = 3 gives atan(1 / 1.732) = 30.00 degrees, and k = 8 gives atan(0.3536) =
    // 19.47 degrees, the last item.
    for (int k = 1; k < c.REdit->count(); ++k) {
      const double degrees = std::atan(1.0 / std::sqrt(double(k))) * 180.0 / M_PI;
      QCOMPARE(c.REdit->itemText(k), QString::number(degrees, 'f', 2));
    }
  }

  // Two digits lead from the first axis field to the angle, and Enter accepts.
  void TypingWalksToTheAngleAndEnterAccepts() {
    TRotateForm form;
    const TRotateControls c(form);
    // Other digits are set first, so the checks show that a typed digit replaces the old one.
    c.R1Edit->SetText("b3");
    c.R2Edit->SetText("b4");
    QVERIFY(ShowActive(form));
    QCOMPARE(FocusName(), QStringLiteral("R1Edit"));
    // One digit fills the position and moves the focus on to the next field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0);
    QCOMPARE(c.R1Edit->Text(), QStringLiteral("b0"));
    QCOMPARE(FocusName(), QStringLiteral("R2Edit"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
    QCOMPARE(c.R2Edit->Text(), QStringLiteral("b2"));
    QCOMPARE(FocusName(), QStringLiteral("REdit"));
    QTest::keyClicks(QApplication::focusWidget(), "30");
    // Typed text replaces the combo box's edit text as it stands, so the angle reads "30" and not
    // the list's "30.00".
    QCOMPARE(form.AngleText(), QStringLiteral("30"));
    QSignalSpy accepted(&form, &QDialog::accepted);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(form.result(), int(QDialog::Accepted));
  }

  void AxisFieldTakesOnlyDigitsAndSigns() {
    TRotateForm form;
    const TRotateControls c(form);
    QVERIFY(ShowActive(form));
    QWidget* edit = c.R1Edit;
    edit->setFocus(Qt::TabFocusReason);
    // Letters are refused: the text stays "b " and the focus does not move.
    QTest::keyClick(edit, Qt::Key_X);
    QTest::keyClick(edit, Qt::Key_B);
    QCOMPARE(c.R1Edit->Text(), QStringLiteral("b "));
    QCOMPARE(FocusName(), QStringLiteral("R1Edit"));
    QTest::keyClick(edit, Qt::Key_Minus);
    QCOMPARE(c.R1Edit->Text(), QStringLiteral("b-"));
    // A digit is set again, to show that a sign replaces a digit as well.
    c.R1Edit->SetText("b7");
    c.R1Edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(c.R1Edit, Qt::Key_Plus);
    QCOMPARE(c.R1Edit->Text(), QStringLiteral("b+"));
    // Clearing the position leaves a blank after the "b".
    c.R1Edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(c.R1Edit, Qt::Key_Delete);
    QCOMPARE(c.R1Edit->Text(), QStringLiteral("b "));
  }

  void ChoosingFromTheListPutsItsText() {
    TRotateForm form;
    const TRotateControls c(form);
    // Index 8 is the k = 8 angle, 19.47 degrees.
    c.REdit->setCurrentIndex(8);
    QCOMPARE(form.AngleText(), QStringLiteral("19.47"));
  }

  void TabOrder() {
    TRotateForm form;
    const TRotateControls c(form);
    QVERIFY(ShowActive(form));
    // Five tab presses from REdit come back to it; R2Edit comes before R1Edit in this order.
    QCOMPARE(TabChain(c.REdit, 5), QStringList({"REdit", "OkBtn", "CancelBtn", "R2Edit", "R1Edit", "REdit"}));
  }

  // Escape cancels; the angle typed last is there at the next showing.
  void KeepsTheAngleBetweenUses() {
    TRotateForm form;
    const TRotateControls c(form);
    QVERIFY(ShowActive(form));
    c.REdit->setEditText("12.5");
    QSignalSpy rejected(&form, &QDialog::rejected);
    // Escape rejects and hides the dialog; the text typed before it is still there at the next
    // showing, and the focus goes back to R1Edit.
    QTest::keyClick(&form, Qt::Key_Escape);
    QCOMPARE(rejected.count(), 1);
    QVERIFY(form.isHidden());
    QVERIFY(ShowActive(form));
    QCOMPARE(form.AngleText(), QStringLiteral("12.5"));
    QCOMPARE(FocusName(), QStringLiteral("R1Edit"));
  }
};

TESSARIM_UI_TEST(RotateFormTest)
#include "RotateFormTest.moc"
