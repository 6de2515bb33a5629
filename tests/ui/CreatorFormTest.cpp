/*
 * Drives the new-body dialog through its widgets: the kinds list, the three up-downs with their
 * ranges and steps, focus and tab order, the choice kept between openings, the 4-dimensional kinds
 * that lock the dimension up-down, and the last kind, which opens a diagram dialog before anything
 * is built. Tests read the chosen values back through Params() and, once Target points at a body,
 * check what OK builds into it.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "DialogTestSupport.h"
#include "UiTestMain.h"
#include "construct/DiagramMessages.h"
#include "construct/Wythoff.h"
#include "model/Body.h"
#include "text/MessageText.h"
#include "ui/CreatorForm.h"
#include "ui/DiagramExamples.h"
#include "ui/DiagramForm.h"
#include "ui/SpinEdit.h"

namespace {

// Every value an up-down passes through from its minimum up to where it stops.
QList<int> Walk(TSpinEdit* upDown) {
  // Starting at the minimum, each stepBy(1) is recorded until the value stops changing, which ends
  // the walk at the upper end.
  upDown->setValue(upDown->minimum());
  QList<int> values{upDown->value()};
  for (;;) {
    upDown->stepBy(1);
    if (upDown->value() == values.last()) return values;
    values << upDown->value();
  }
}

// Both ends are included: Range(10, 500, 10) is 10, 20, ..., 500, which is fifty values.
QList<int> Range(int from, int to, int step) {
  QList<int> values;
  for (int v = from; v <= to; v += step) values << v;
  return values;
}

}  // namespace

// The dialog's controls, found by their names.
struct TCreatorControls {
  explicit TCreatorControls(const TCreatorForm& form)
      : DimCountUpDown(Child<TSpinEdit>(&form, "DimCountUpDown")),
        SizeUpDown(Child<TSpinEdit>(&form, "SizeUpDown")),
        DetailUpDown(Child<TSpinEdit>(&form, "DetailUpDown")),
        ObjListBox(Child<QListWidget>(&form, "ObjListBox")),
        OkBtn(Child<QPushButton>(&form, "OkBtn")) {}
  TSpinEdit* DimCountUpDown;
  TSpinEdit* SizeUpDown;
  TSpinEdit* DetailUpDown;
  QListWidget* ObjListBox;
  QPushButton* OkBtn;
};

class CreatorFormTest : public QObject {
  Q_OBJECT
private slots:
  void StartState() {
    TCreatorForm form;
    const TCreatorControls c(form);
    QCOMPARE(form.windowTitle(), QStringLiteral("Yeni cisim..."));
    QCOMPARE(form.size(), QSize(225, 167));
    QStringList kinds;
    for (int i = 0; i < c.ObjListBox->count(); ++i) kinds << c.ObjListBox->item(i)->text();
    // Row order matters here: other tests pick kinds by row (row 2 is Silindir, and the last row
    // is the diagram kind).
    QCOMPARE(kinds, QStringList({"Küp", "Küre", "Silindir", "Koni", "Simplex", "Nokta", "Toroid", "Çapraz politop",
                                 "24 hücreli", "120 hücreli", "600 hücreli", "Coxeter–Dynkin…"}));
    QCOMPARE(c.ObjListBox->currentRow(), 0);
    QCOMPARE(c.ObjListBox->selectionMode(), QAbstractItemView::SingleSelection);
    const TBodyParams params = form.Params();
    QVERIFY(params.Kind == TBodyKind::Cube);
    QCOMPARE(params.Dimensions, 3);
    QCOMPARE(params.Size, 100);
    QCOMPARE(params.Detail, 16);
    QCOMPARE(c.DimCountUpDown->Edit()->objectName(), QStringLiteral("Edit1"));
    QCOMPARE(c.SizeUpDown->Edit()->text(), QStringLiteral("100"));
    QVERIFY(c.OkBtn->isDefault());
  }

  void RangesAndSteps() {
    TCreatorForm form;
    const TCreatorControls c(form);
    // Dimensions run from 0 to 10 by 1, size from 10 to 500 by 10, and detail from 4 to 256 by 4,
    // which gives detail 64 values.
    QCOMPARE(Walk(c.DimCountUpDown), Range(0, 10, 1));
    QCOMPARE(Walk(c.SizeUpDown), Range(10, 500, 10));
    QCOMPARE(Walk(c.DetailUpDown), Range(4, 256, 4));
  }

  void ValuesChangeOnlyWithTheArrows() {
    TCreatorForm form;
    const TCreatorControls c(form);
    QVERIFY(ShowActive(form));
    c.SizeUpDown->setFocus(Qt::TabFocusReason);
    // The typed digit is ignored and the value stays 100. Only the Up arrow moves it, by the step
    // of 10.
    QTest::keyClicks(QApplication::focusWidget(), "7");
    QCOMPARE(c.SizeUpDown->value(), 100);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(c.SizeUpDown->value(), 110);
    QCOMPARE(c.SizeUpDown->Edit()->text(), QStringLiteral("110"));
  }

  // The list has the focus at the first opening; a second opening shows the
  // kind and values chosen the first time.
  void KeepsTheChoiceBetweenUses() {
    TCreatorForm form;
    const TCreatorControls c(form);
    QVERIFY(ShowActive(form));
    QCOMPARE(FocusName(), QStringLiteral("ObjListBox"));
    // Two Down presses move from row 0 (Küp) to row 2 (Silindir). From the defaults, one step
    // gives 3 + 1 = 4 dimensions, and two steps give 16 + 2 × 4 = 24 detail.
    QTest::keyClick(c.ObjListBox, Qt::Key_Down);
    QTest::keyClick(c.ObjListBox, Qt::Key_Down);
    c.DimCountUpDown->stepBy(1);
    c.DetailUpDown->stepBy(2);
    QSignalSpy accepted(&form, &QDialog::accepted);
    QTest::mouseClick(c.OkBtn, Qt::LeftButton);
    QCOMPARE(accepted.count(), 1);
    // OK hides the dialog. Showing the same object again must still report Cylinder, 4 and 24.
    QVERIFY(form.isHidden());
    QVERIFY(ShowActive(form));
    const TBodyParams params = form.Params();
    QVERIFY(params.Kind == TBodyKind::Cylinder);
    QCOMPARE(params.Dimensions, 4);
    QCOMPARE(params.Detail, 24);
  }

  // The three cells have 4 dimensions: while one is chosen the dimensions
  // show 4 and stay; another kind brings back what was shown before.
  void FourDimensionalCellsFixTheDimensions() {
    TCreatorForm form;
    const TCreatorControls c(form);
    QVERIFY(ShowActive(form));
    c.DimCountUpDown->setValue(6);
    const auto choose = [&](const char* caption) {
      // Exactly one item must carry the caption. The click lands in the centre of its rectangle in
      // the viewport, as a user's click would.
      const QList<QListWidgetItem*> items = c.ObjListBox->findItems(QString::fromUtf8(caption), Qt::MatchExactly);
      QCOMPARE(items.size(), qsizetype(1));
      QTest::mouseClick(c.ObjListBox->viewport(), Qt::LeftButton, {},
                        c.ObjListBox->visualItemRect(items[0]).center());
      QCOMPARE(c.ObjListBox->currentItem(), items[0]);
    };
    // The 4-dimensional kinds are near the end of the list; scrolling first puts their rectangles
    // inside the viewport so that the clicks hit them.
    c.ObjListBox->scrollToBottom();
    choose("24 hücreli");
    QCOMPARE(c.DimCountUpDown->value(), 4);
    QVERIFY(!c.DimCountUpDown->isEnabled());
    QCOMPARE(form.Params().Dimensions, 4);
    choose("600 hücreli");
    // Moving between two 4-dimensional kinds keeps 4. Only a kind outside them brings back the 6
    // set earlier.
    QCOMPARE(c.DimCountUpDown->value(), 4);
    choose("Çapraz politop");
    QCOMPARE(c.DimCountUpDown->value(), 6);
    QVERIFY(c.DimCountUpDown->isEnabled());
    QVERIFY(form.Params().Kind == TBodyKind::Orthoplex);
    choose("120 hücreli");

    TObj body;
    // With Target set, OK builds the chosen kind into that body: 4 dimensions and 120 entries in
    // Lists[3], as many as the 120-cell has cells.
    form.Target = &body;
    QTest::mouseClick(c.OkBtn, Qt::LeftButton);
    QCOMPARE(body.GetDim(), 4);
    QCOMPARE(body.Lists[3].size(), std::size_t{120});
  }

  // The last kind asks for a diagram: its own dialog opens on OK, shows
  // the counts or the refusal of what is typed, and its OK builds the
  // diagram's polytope; its Cancel comes back to the new-body dialog.
  void DiagramKindAsksForADiagram() {
    TCreatorForm form;
    const TCreatorControls c(form);
    QVERIFY(ShowActive(form));
    c.DimCountUpDown->setValue(6);
    // The last row is the diagram kind, and the dimension up-down is disabled just as for the
    // fixed 4-dimensional kinds.
    c.ObjListBox->setCurrentRow(c.ObjListBox->count() - 1);
    QVERIFY(form.Params().Kind == TBodyKind::Wythoff);
    QVERIFY(!c.DimCountUpDown->isEnabled());

    bool answered = false;
    // The handler runs once the modal diagram dialog is active. Its Cancel returns to the new-body
    // dialog, which stays visible.
    WhenModalActive([&](QWidget* modal) {
      auto* dialog = qobject_cast<TDiagramForm*>(modal);
      QVERIFY(dialog);
      Child<QPushButton>(dialog, "DiagramCancelBtn")->click();
      answered = true;
    });
    QTest::mouseClick(c.OkBtn, Qt::LeftButton);
    QVERIFY(answered);
    QVERIFY(form.isVisible());

    TObj body;
    form.Target = &body;
    QString shown;
    WhenModalActive([&](QWidget* modal) {
      auto* edit = Child<QLineEdit>(modal, "DiagramEdit");
      auto* ok = Child<QPushButton>(modal, "DiagramOkBtn");
      const auto* forecast = Child<QLabel>(modal, "ForecastLabel");
      edit->clear();
      // This text is refused: OK is disabled, and the forecast shows the message of
      // Msg::DiagramSnubNode(7) instead of counts.
      QTest::keyClicks(edit, "x3o3o3s");
      QVERIFY(!ok->isEnabled());
      QCOMPARE(forecast->text(), MessageText(Msg::DiagramSnubNode(7)));
      edit->clear();
      QTest::keyClicks(edit, "x3o3o *b3o");
      QVERIFY(ok->isEnabled());
      shown = forecast->text();
      Child<TSpinEdit>(modal, "SizeUpDown")->setValue(70);
      ok->click();
    });
    QTest::mouseClick(c.OkBtn, Qt::LeftButton);
    // For x3o3o *b3o the forecast totals 8 + 24 + 32 + 16 + 1 = 81, and its 16 matches Lists[3] of
    // the body that was built.
    QCOMPARE(shown, QStringLiteral("4 boyutlu; köşelerden başlayarak eleman sayıları: 8 · 24 · 32 · 16 · 1 (toplam 81)"));
    QVERIFY(form.isHidden());
    QCOMPARE(body.GetDim(), 4);
    QCOMPARE(body.Lists[3].size(), std::size_t{16});
    // The size set to 70 in the diagram dialog becomes the creator's size afterwards, and Params
    // keeps the diagram text.
    QCOMPARE(c.SizeUpDown->value(), 70);
    QCOMPARE(form.Params().Diagram, std::string("x3o3o *b3o"));
    // Another kind brings back the dimensions shown before.
    c.ObjListBox->setCurrentRow(0);
    QCOMPARE(c.DimCountUpDown->value(), 6);
    QVERIFY(c.DimCountUpDown->isEnabled());
  }

  // Every example is a diagram that the program builds, and choosing it puts
  // it into the text.
  void ExamplesAreAccepted() {
    TDiagramForm dialog;
    auto* list = Child<QListWidget>(&dialog, "ExampleList");
    QCOMPARE(list->count(), static_cast<int>(DiagramExamples().size()));
    for (int row = 0; row < list->count(); ++row) {
      list->setCurrentRow(row);
      const TBodyParams params = dialog.Params();
      const TDiagramExample& example = DiagramExamples()[static_cast<std::size_t>(row)];
      QCOMPARE(params.Diagram, std::string(example.Diagram));
      QVERIFY2(Child<QPushButton>(&dialog, "DiagramOkBtn")->isEnabled(), example.Diagram);
      // Dimensions is compared only when the example gives a positive value.
      if (example.Dimensions > 0) QCOMPARE(params.Dimensions, example.Dimensions);
    }
  }

  void OkWithoutATargetOnlyCloses() {
    TCreatorForm form;
    const TCreatorControls c(form);
    QVERIFY(ShowActive(form));
    // Return on the focused widget reaches the default OK button. With no Target nothing is built,
    // and no override cursor may be left set.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
  }

  void TabOrder() {
    TCreatorForm form;
    const TCreatorControls c(form);
    QVERIFY(ShowActive(form));
    // The expected chain starts at Edit1, passes the list and both buttons, and ends at Edit1
    // again, so tabbing forms a closed loop.
    QCOMPARE(TabChain(c.DimCountUpDown, 6), QStringList({"Edit1", "Edit2", "Edit3", "ObjListBox", "OkBtn", "CancelBtn",
                                 "Edit1"}));
  }
};

TESSARIM_UI_TEST(CreatorFormTest)
#include "CreatorFormTest.moc"
