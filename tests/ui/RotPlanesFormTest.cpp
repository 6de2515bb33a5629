#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "DialogTestSupport.h"
#include "ui/AxisEdit.h"
#include "ui/RadioGroup.h"
#include "ui/RotPlanesForm.h"

namespace {

// Enabled and white, or disabled in the colour of the buttons.
void CheckField(TAxisEdit* edit, bool enabled) {
  QCOMPARE(edit->isEnabled(), enabled);
  const QColor base = edit->palette().color(edit->backgroundRole());
  if (enabled) {
    QCOMPARE(base, QColor(Qt::white));
  } else {
    QCOMPARE(base, edit->palette().color(QPalette::Active, QPalette::Button));
  }
}

}  // namespace

class RotPlanesFormTest : public QObject {
  Q_OBJECT
private slots:
  void StartState() {
    TRotPlanesForm form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Döndürme ve öteleme..."));
    QCOMPARE(form.size(), QSize(270, 162));
    QCOMPARE(form.HGroup->title(), QStringLiteral("Yatayda"));
    QCOMPARE(form.VGroup->title(), QStringLiteral("Dikeyde"));
    QCOMPARE(form.HGroup->Button(0)->text(), QStringLiteral("Döndürme"));
    QCOMPARE(form.HGroup->Button(1)->text(), QStringLiteral("Öteleme"));
    QCOMPARE(form.HGroup->ItemIndex(), 0);
    QCOMPARE(form.VGroup->ItemIndex(), 0);
    for (TAxisEdit* edit : {form.H1Edit, form.H2Edit, form.V1Edit, form.V2Edit}) CheckField(edit, true);
    CheckField(form.H3Edit, false);
    CheckField(form.V3Edit, false);
    QCOMPARE(form.H3Edit->geometry(), QRect(80, 88, 41, 21));
    QCOMPARE(form.V1Edit->geometry(), QRect(152, 88, 25, 21));
    QVERIFY(form.OkBtn->isDefault());
  }

  // A click on "Öteleme" swaps the enabled fields of that side only, and a
  // click on "Döndürme" swaps them back.
  void GroupsEnableTheirFields() {
    TRotPlanesForm form;
    QVERIFY(ShowActive(form));
    QTest::mouseClick(form.HGroup->Button(1), Qt::LeftButton);
    QCOMPARE(form.HGroup->ItemIndex(), 1);
    CheckField(form.H1Edit, false);
    CheckField(form.H2Edit, false);
    CheckField(form.H3Edit, true);
    CheckField(form.V1Edit, true);
    CheckField(form.V3Edit, false);
    QTest::mouseClick(form.HGroup->Button(0), Qt::LeftButton);
    CheckField(form.H1Edit, true);
    CheckField(form.H2Edit, true);
    CheckField(form.H3Edit, false);
    QTest::mouseClick(form.VGroup->Button(1), Qt::LeftButton);
    CheckField(form.V1Edit, false);
    CheckField(form.V2Edit, false);
    CheckField(form.V3Edit, true);
  }

  // The fields pass the focus on to the next enabled field as they are typed
  // into, the shift fields skipping the plane fields of the other side.
  void FocusChain_data() {
    QTest::addColumn<int>("hMode");
    QTest::addColumn<int>("vMode");
    QTest::addColumn<QStringList>("visited");
    QTest::newRow("turn, turn") << 0 << 0
                                << QStringList({"H1Edit", "H2Edit", "V1Edit", "V2Edit", "OkBtn"});
    QTest::newRow("shift, turn") << 1 << 0 << QStringList({"H3Edit", "V1Edit", "V2Edit", "OkBtn"});
    QTest::newRow("turn, shift") << 0 << 1 << QStringList({"H1Edit", "H2Edit", "V3Edit", "OkBtn"});
    QTest::newRow("shift, shift") << 1 << 1 << QStringList({"H3Edit", "V3Edit", "OkBtn"});
  }
  void FocusChain() {
    QFETCH(int, hMode);
    QFETCH(int, vMode);
    QFETCH(QStringList, visited);
    TRotPlanesForm form;
    form.HGroup->SetItemIndex(hMode);
    form.VGroup->SetItemIndex(vMode);
    form.HGroupClick();
    form.VGroupClick();
    QVERIFY(ShowActive(form));
    QStringList seen{FocusName()};
    int digit = 1;
    while (seen.last() != QLatin1String("OkBtn") && seen.size() < 8) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_0 + digit++));
      seen << FocusName();
    }
    QCOMPARE(seen, visited);
  }

  // The fill order of the planes command: both groups on "Döndürme" for the
  // plane fields, on "Öteleme" for the shift fields, then the modes.
  void FillingInTheCommandsOrderKeepsEveryValue() {
    TRotPlanesForm form;
    form.HGroup->SetItemIndex(0);
    form.VGroup->SetItemIndex(0);
    form.HGroupClick();
    form.VGroupClick();
    form.H1Edit->SetText("b2");
    form.H2Edit->SetText("b0");
    form.V1Edit->SetText("b1");
    form.V2Edit->SetText("b2");
    form.HGroup->SetItemIndex(1);
    form.VGroup->SetItemIndex(1);
    form.HGroupClick();
    form.VGroupClick();
    form.H3Edit->SetText("b2");
    form.V3Edit->SetText("b0");
    form.HGroup->SetItemIndex(1);
    form.VGroup->SetItemIndex(0);
    form.HGroupClick();
    form.VGroupClick();
    QVERIFY(ShowActive(form));
    QCOMPARE(FocusName(), QStringLiteral("H3Edit"));
    QStringList texts;
    for (TAxisEdit* edit : {form.H1Edit, form.H2Edit, form.H3Edit, form.V1Edit, form.V2Edit, form.V3Edit})
      texts << edit->Text();
    QCOMPARE(texts, QStringList({"b2", "b0", "b2", "b1", "b2", "b0"}));
    CheckField(form.H3Edit, true);
    CheckField(form.V3Edit, false);
  }

  void TabOrder() {
    // With every field enabled, to see the whole order.
    TRotPlanesForm form;
    QVERIFY(ShowActive(form));
    form.H3Edit->setEnabled(true);
    form.V3Edit->setEnabled(true);
    QCOMPARE(TabChain(form.V1Edit, 10),
             QStringList({"V1Edit", "V2Edit", "OkBtn", "CancelBtn", "HGroup", "H1Edit", "H2Edit",
                          "VGroup", "H3Edit", "V3Edit", "V1Edit"}));
  }
};

QTEST_MAIN(RotPlanesFormTest)
#include "RotPlanesFormTest.moc"
