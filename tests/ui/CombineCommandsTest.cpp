#include <cmath>
#include <vector>

#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QTest>

#include "DocumentTestSupport.h"
#include "UiTestMain.h"
#include "construct/Budget.h"

namespace {

// The new-body dialog's kinds by their place in its list.
constexpr int CubeKind = 0;
constexpr int SphereKind = 1;
constexpr int ToroidKind = 6;

// What the operand dialog showed when it was answered.
struct TShown {
  QString Title;
  QString First;
  QStringList Names;
  int Selected = -1;
  bool HeightShown = false;
};

// Answers the operand dialog when it shows: row `row` (none: the row it
// offers), the height typed when the field shows, then the button named.
void AnswerOperandForm(TShown& shown, int row = -1, const QString& height = {},
                       const char* button = "OkBtn") {
  WhenModal([&shown, row, height, button](QWidget* modal) {
    if (modal->objectName() != QStringLiteral("OperandForm")) return false;
    auto* list = Child<QListWidget>(modal, "OperandList");
    auto* heightEdit = Child<QLineEdit>(modal, "HeightEdit");
    shown.Title = modal->windowTitle();
    shown.First = Child<QLabel>(modal, "FirstLabel")->text();
    shown.Names.clear();
    for (int i = 0; i < list->count(); ++i) shown.Names << list->item(i)->text();
    shown.Selected = list->currentRow();
    shown.HeightShown = heightEdit->isVisible();
    if (row >= 0) list->setCurrentRow(row);
    if (shown.HeightShown) heightEdit->setText(height);
    Child<QPushButton>(modal, button)->click();
    return true;
  });
}

std::vector<std::size_t> Counts(const TObj& body) {
  std::vector<std::size_t> counts;
  for (int k = 0; k <= body.GetDim(); ++k) counts.push_back(body.Lists[k].size());
  return counts;
}

double Circumradius(const TObj& body) {
  double largest = 0;
  for (const TElement* vertex : body.Lists[0]) {
    double sum = 0;
    for (int k = 0; k < body.GetDim(); ++k) sum += vertex->Coords->X[k] * vertex->Coords->X[k];
    largest = std::max(largest, std::sqrt(sum));
  }
  return largest;
}

// Every open document's body as text, its undo state and the active one:
// what a command that opens a new document must leave as it was.
struct TSnapshot {
  explicit TSnapshot(TFrameFixture& f) : Count(f.Form.DocumentCount()), Active(f.Form.ActiveDocument()) {
    for (QMdiSubWindow* sub : Area(f.Form)->subWindowList()) {
      auto* window = qobject_cast<TMDIChild*>(sub);
      if (!window || window->IsClosed()) continue;
      Bodies << QString::fromStdString(Text(window->Body()));
      Undo << window->Document.CanUndo();
    }
  }
  bool operator==(const TSnapshot&) const = default;
  int Count;
  TMDIChild* Active;
  QStringList Bodies;
  QList<bool> Undo;
};

}  // namespace

class CombineCommandsTest : public QObject {
  Q_OBJECT
private slots:
  // The product of a square and a pentagon is the 4,5-duoprism, in a new
  // window named after both; the dialog lists the open documents and offers
  // the one active before; the two bodies stay as they were.
  void ProductOfSquareAndPentagon() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    TMDIChild* square = f.NewBody(CubeKind, 2);
    TMDIChild* pentagon = f.NewBody(SphereKind, 2, 5);
    QCOMPARE(pentagon->Body().Lists[0].size(), std::size_t(5));
    f.Activate(square);
    const TSnapshot before(f);
    TShown shown;
    AnswerOperandForm(shown);
    f.Trigger("ProductAct");
    QVERIFY2(f.Prompts.Errors.isEmpty(), qPrintable(f.Prompts.Errors.join('/')));
    QCOMPARE(shown.Title, QStringLiteral("Çarpım"));
    QVERIFY(shown.First.contains(square->Caption()));
    QCOMPARE(shown.Names, QStringList({square->Caption(), pentagon->Caption()}));
    QCOMPARE(shown.Selected, 1);
    QVERIFY(!shown.HeightShown);

    QCOMPARE(f.Form.DocumentCount(), 3);
    TMDIChild* product = f.Form.ActiveDocument();
    QCOMPARE(product->Caption(), square->Caption() + QStringLiteral(" × ") + pentagon->Caption());
    QCOMPARE(Counts(product->Body()), (std::vector<std::size_t>{20, 40, 29, 9, 1}));
    product->Body().Check();
    QCOMPARE(f.Status(2), QStringLiteral("4 boyutlu."));
    QVERIFY(product->NoFile);
    QVERIFY(product->Document.Modified());
    QVERIFY(!product->Document.CanUndo());
    f.Activate(square);
    QCOMPARE(TSnapshot(f).Bodies.mid(0, 2), before.Bodies);
    QVERIFY(!square->Document.CanUndo());
  }

  // Alone, the active body is offered with itself: a square times a square
  // is the 4-cube.
  void AloneTheBodyCombinesWithItself() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    TMDIChild* square = f.NewBody(CubeKind, 2);
    TShown shown;
    AnswerOperandForm(shown);
    f.Trigger("ProductAct");
    QCOMPARE(shown.Names, QStringList({square->Caption()}));
    QCOMPARE(shown.Selected, 0);
    QCOMPARE(Counts(f.Form.ActiveDocument()->Body()), (std::vector<std::size_t>{16, 32, 24, 8, 1}));
  }

  // The join asks for the height: two segments joined are a tetrahedron,
  // at -h/2 and +h/2 on the new axis, h typed or by default the larger
  // diameter; the free sum of two squares is the 4,4-duopyramid.
  void JoinAndFreeSum() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    TMDIChild* segment = f.NewBody(SphereKind, 1);
    const double diameter = 2 * Circumradius(segment->Body());
    for (const QString& typed : {QStringLiteral("30"), QString()}) {
      f.Activate(segment);
      TShown shown;
      AnswerOperandForm(shown, 0, typed);
      f.Trigger("JoinAct");
      QVERIFY(shown.HeightShown);
      QCOMPARE(shown.Title, QStringLiteral("Birleşim"));
      TMDIChild* join = f.Form.ActiveDocument();
      QCOMPARE(join->Caption(), segment->Caption() + QStringLiteral(" ∗ ") + segment->Caption());
      QCOMPARE(Counts(join->Body()), (std::vector<std::size_t>{4, 6, 4, 1}));
      const double half = typed.isEmpty() ? diameter / 2 : 15;
      for (const TElement* vertex : join->Body().Lists[0]) QCOMPARE(std::abs(vertex->Coords->X[2]), half);
    }

    TMDIChild* square = f.NewBody(CubeKind, 2);
    TShown shown;
    AnswerOperandForm(shown, 3);
    f.Trigger("FreeSumAct");
    QCOMPARE(shown.Title, QStringLiteral("Toplam"));
    TMDIChild* tegum = f.Form.ActiveDocument();
    QCOMPARE(tegum->Caption(), square->Caption() + QStringLiteral(" ⊕ ") + square->Caption());
    QCOMPARE(Counts(tegum->Body()), (std::vector<std::size_t>{8, 24, 32, 16, 1}));
    QVERIFY(f.Prompts.Errors.isEmpty());
  }

  // The dual of the cube is the octahedron, as far from the centre; its dual
  // is a cube again. A body off centre is centred first.
  void DualOfTheCubeIsTheOctahedron() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    TMDIChild* cube = f.NewBody(CubeKind, 3);
    const TSnapshot before(f);
    f.Trigger("DualAct");
    QVERIFY(f.Prompts.Errors.isEmpty());
    TMDIChild* octahedron = f.Form.ActiveDocument();
    QCOMPARE(octahedron->Caption(), cube->Caption() + QStringLiteral("-ikiz"));
    QCOMPARE(Counts(octahedron->Body()), (std::vector<std::size_t>{6, 12, 8, 1}));
    QVERIFY(std::abs(Circumradius(octahedron->Body()) - Circumradius(cube->Body())) < 1e-9);
    QVERIFY(octahedron->NoFile);
    f.Trigger("DualAct");
    QCOMPARE(Counts(f.Form.ActiveDocument()->Body()), (std::vector<std::size_t>{8, 12, 6, 1}));
    f.Activate(cube);
    QCOMPARE(TSnapshot(f).Bodies.first(), before.Bodies.first());

    // A pyramid over a square, centred first, is its own dual.
    f.NewBody(CubeKind, 2);
    f.Prompts.Answers = {"100"};
    f.Trigger("MakePyramidAct");
    f.Trigger("CenterizeAct");
    f.Trigger("DualAct");
    QVERIFY(f.Prompts.Errors.isEmpty());
    QCOMPARE(Counts(f.Form.ActiveDocument()->Body()), (std::vector<std::size_t>{5, 8, 5, 1}));
  }

  // Cancel, Escape, the close box, and the chosen document closing while the
  // dialog is open: nothing opens and nothing changes.
  void NothingOpensWithoutAnAnswer() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    TMDIChild* square = f.NewBody(CubeKind, 2);
    f.NewBody(CubeKind, 1);
    f.Activate(square);
    const TSnapshot before(f);
    for (const char* action : {"ProductAct", "JoinAct", "FreeSumAct"}) {
      TShown shown;
      AnswerOperandForm(shown, -1, QStringLiteral("5"), "CancelBtn");
      f.Trigger(action);
      QVERIFY2(!shown.Title.isEmpty(), action);
      QVERIFY2(TSnapshot(f) == before, action);
    }
    for (const int how : {0, 1}) {
      WhenModal([how](QWidget* modal) {
        if (modal->objectName() != QStringLiteral("OperandForm")) return false;
        if (how == 0) {
          QTest::keyClick(modal, Qt::Key_Escape);
        } else {
          modal->close();
        }
        return true;
      });
      f.Trigger("ProductAct");
      QVERIFY(TSnapshot(f) == before);
    }
    QVERIFY(f.Prompts.Errors.isEmpty());

    // The chosen document closes meanwhile.
    TMDIChild* segment = f.NewBody(CubeKind, 1);
    f.Activate(square);
    WhenModal([segment](QWidget* modal) {
      if (modal->objectName() != QStringLiteral("OperandForm")) return false;
      Child<QListWidget>(modal, "OperandList")->setCurrentRow(2);
      segment->close();
      Child<QPushButton>(modal, "OkBtn")->click();
      return true;
    });
    f.Trigger("ProductAct");
    QVERIFY(TSnapshot(f) == before);
    QVERIFY(f.Prompts.Errors.isEmpty());
  }

  // A refusal shows the core's message in the error box, opens nothing and
  // leaves every document as it was (the first of them a pyramid when asked).
  void RefusalsLeaveTheDocuments_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("firstKind");
    QTest::addColumn<int>("firstDims");
    QTest::addColumn<bool>("pyramid");
    QTest::addColumn<int>("secondKind");
    QTest::addColumn<int>("secondDims");
    QTest::addColumn<QString>("height");
    QTest::addColumn<double>("budget");
    QTest::addColumn<QString>("says");
    QTest::newRow("product above ten dimensions")
        << "ProductAct" << CubeKind << 6 << false << CubeKind << 5 << QString() << 0.0 << "boyutlu olurdu";
    QTest::newRow("join above ten dimensions")
        << "JoinAct" << CubeKind << 5 << false << CubeKind << 5 << QString() << 0.0 << "boyutlu olurdu";
    QTest::newRow("join height no number")
        << "JoinAct" << CubeKind << 2 << false << CubeKind << 1 << "abc" << 0.0 << "'abc'";
    QTest::newRow("free sum of a toroid")
        << "FreeSumAct" << CubeKind << 2 << false << ToroidKind << 3 << QString() << 0.0 << "Toplamın ikinci cismi";
    QTest::newRow("free sum of a pyramid")
        << "FreeSumAct" << CubeKind << 2 << true << CubeKind << 2 << QString() << 0.0 << "Toplamın birinci cismi";
    QTest::newRow("dual of a toroid")
        << "DualAct" << ToroidKind << 3 << false << -1 << 0 << QString() << 0.0 << "dışbükey değil";
    QTest::newRow("dual of a pyramid") << "DualAct" << CubeKind << 2 << true << -1 << 0 << QString() << 0.0 << "Önce cismi ortalayın";
    QTest::newRow("product beyond the budget") << "ProductAct" << CubeKind << 4 << false << CubeKind << 4 << QString()
                                               << 300.0 << "Çarpım 6.561 elemandan oluşurdu";
  }
  void RefusalsLeaveTheDocuments() {
    QFETCH(QString, action);
    QFETCH(int, firstKind);
    QFETCH(int, firstDims);
    QFETCH(bool, pyramid);
    QFETCH(int, secondKind);
    QFETCH(int, secondDims);
    QFETCH(QString, height);
    QFETCH(double, budget);
    QFETCH(QString, says);
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    TMDIChild* first = f.NewBody(firstKind, firstDims, 6);
    if (pyramid) {
      // Its base lies in the plane through the origin: the origin is on its boundary.
      f.Prompts.Answers = {"100"};
      f.Trigger("MakePyramidAct");
    }
    if (secondKind >= 0) f.NewBody(secondKind, secondDims, 6);
    f.Activate(first);
    const TSnapshot before(f);
    SetMemoryBudget(static_cast<std::uint64_t>(budget * BytesPerElement));
    TShown shown;
    if (secondKind >= 0) AnswerOperandForm(shown, 1, height);
    f.Trigger(action.toLatin1().constData());
    SetMemoryBudget(0);
    QCOMPARE(f.Prompts.Errors.size(), 1);
    QVERIFY2(f.Prompts.Errors[0].contains(says), qPrintable(f.Prompts.Errors[0]));
    QVERIFY(TSnapshot(f) == before);
  }
};

TESSARIM_UI_TEST(CombineCommandsTest)
#include "CombineCommandsTest.moc"
