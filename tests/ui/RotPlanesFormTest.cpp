#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "DialogTestSupport.h"
#include "UiTestMain.h"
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

// The dialog's controls, found by their names.
struct TPlanesControls {
  explicit TPlanesControls(const TRotPlanesForm& form)
      : HGroup(Child<TRadioGroup>(&form, "HGroup")),
        VGroup(Child<TRadioGroup>(&form, "VGroup")),
        H1Edit(Child<TAxisEdit>(&form, "H1Edit")),
        H2Edit(Child<TAxisEdit>(&form, "H2Edit")),
        H3Edit(Child<TAxisEdit>(&form, "H3Edit")),
        V1Edit(Child<TAxisEdit>(&form, "V1Edit")),
        V2Edit(Child<TAxisEdit>(&form, "V2Edit")),
        V3Edit(Child<TAxisEdit>(&form, "V3Edit")),
        OkBtn(Child<QPushButton>(&form, "OkBtn")) {}
  TRadioGroup* HGroup;
  TRadioGroup* VGroup;
  TAxisEdit* H1Edit;
  TAxisEdit* H2Edit;
  TAxisEdit* H3Edit;
  TAxisEdit* V1Edit;
  TAxisEdit* V2Edit;
  TAxisEdit* V3Edit;
  QPushButton* OkBtn;
};

// A navigation with the given modes and axes 0.
TNavigation Modes(TDragMode horizontal, TDragMode vertical) {
  TNavigation navigation;
  navigation.Horizontal.Mode = horizontal;
  navigation.Vertical.Mode = vertical;
  return navigation;
}

}  // namespace

class RotPlanesFormTest : public QObject {
  Q_OBJECT
private slots:
  void StartState() {
    TRotPlanesForm form;
    const TPlanesControls c(form);
    QCOMPARE(form.windowTitle(), QStringLiteral("Döndürme ve öteleme..."));
    QCOMPARE(form.size(), QSize(270, 162));
    QCOMPARE(c.HGroup->title(), QStringLiteral("Yatayda"));
    QCOMPARE(c.VGroup->title(), QStringLiteral("Dikeyde"));
    QCOMPARE(c.HGroup->Button(0)->text(), QStringLiteral("Döndürme"));
    QCOMPARE(c.HGroup->Button(1)->text(), QStringLiteral("Öteleme"));
    QCOMPARE(c.HGroup->ItemIndex(), 0);
    QCOMPARE(c.VGroup->ItemIndex(), 0);
    for (TAxisEdit* edit : {c.H1Edit, c.H2Edit, c.V1Edit, c.V2Edit}) CheckField(edit, true);
    CheckField(c.H3Edit, false);
    CheckField(c.V3Edit, false);
    QCOMPARE(c.H3Edit->geometry(), QRect(80, 88, 41, 21));
    QCOMPARE(c.V1Edit->geometry(), QRect(152, 88, 25, 21));
    QVERIFY(c.OkBtn->isDefault());
  }

  // A click on "Öteleme" swaps the enabled fields of that side only, and a
  // click on "Döndürme" swaps them back.
  void GroupsEnableTheirFields() {
    TRotPlanesForm form;
    const TPlanesControls c(form);
    QVERIFY(ShowActive(form));
    QTest::mouseClick(c.HGroup->Button(1), Qt::LeftButton);
    QCOMPARE(c.HGroup->ItemIndex(), 1);
    CheckField(c.H1Edit, false);
    CheckField(c.H2Edit, false);
    CheckField(c.H3Edit, true);
    CheckField(c.V1Edit, true);
    CheckField(c.V3Edit, false);
    QTest::mouseClick(c.HGroup->Button(0), Qt::LeftButton);
    CheckField(c.H1Edit, true);
    CheckField(c.H2Edit, true);
    CheckField(c.H3Edit, false);
    QTest::mouseClick(c.VGroup->Button(1), Qt::LeftButton);
    CheckField(c.V1Edit, false);
    CheckField(c.V2Edit, false);
    CheckField(c.V3Edit, true);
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
    const TPlanesControls c(form);
    auto mode = [](int index) { return index == 1 ? TDragMode::Shift : TDragMode::Turn; };
    form.SetNavigation(Modes(mode(hMode), mode(vMode)));
    QVERIFY(ShowActive(form));
    QStringList seen{FocusName()};
    int digit = 1;
    while (seen.last() != QLatin1String("OkBtn") && seen.size() < 8) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_0 + digit++));
      seen << FocusName();
    }
    QCOMPARE(seen, visited);
  }

  // Shown, every field keeps its value whatever the modes (filling in a field
  // moves the focus on, which a disabled field would refuse), and the dialog
  // reads back what it showed.
  void ShowsAndReadsBackANavigation() {
    TRotPlanesForm form;
    const TPlanesControls c(form);
    const TNavigation shown{{TDragMode::Shift, 2, 0, 2}, {TDragMode::Turn, 1, 2, 0}};
    form.SetNavigation(shown);
    QVERIFY(ShowActive(form));
    QCOMPARE(FocusName(), QStringLiteral("H3Edit"));
    QStringList texts;
    for (TAxisEdit* edit : {c.H1Edit, c.H2Edit, c.H3Edit, c.V1Edit, c.V2Edit, c.V3Edit})
      texts << edit->Text();
    QCOMPARE(texts, QStringList({"b2", "b0", "b2", "b1", "b2", "b0"}));
    CheckField(c.H3Edit, true);
    CheckField(c.V3Edit, false);

    TNavigation read = Modes(TDragMode::Turn, TDragMode::Shift);
    form.ReadNavigation(read, 3);
    for (const auto& [got, want] :
         {std::pair{read.Horizontal, shown.Horizontal}, std::pair{read.Vertical, shown.Vertical}}) {
      QVERIFY(got.Mode == want.Mode);
      QCOMPARE(got.Axis1, want.Axis1);
      QCOMPARE(got.Axis2, want.Axis2);
      QCOMPARE(got.ShiftAxis, want.ShiftAxis);
    }
  }

  void TabOrder() {
    // With every field enabled, to see the whole order.
    TRotPlanesForm form;
    const TPlanesControls c(form);
    QVERIFY(ShowActive(form));
    c.H3Edit->setEnabled(true);
    c.V3Edit->setEnabled(true);
    QCOMPARE(TabChain(c.V1Edit, 10),
             QStringList({"V1Edit", "V2Edit", "OkBtn", "CancelBtn", "HGroup", "H1Edit", "H2Edit",
                          "VGroup", "H3Edit", "V3Edit", "V1Edit"}));
  }
};

TESSARIM_UI_TEST(RotPlanesFormTest)
#include "RotPlanesFormTest.moc"
