#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QStatusBar>
#include <QTest>

#include "DocumentTestSupport.h"
#include "UiTestMain.h"
#include "geometry/Matrix.h"
#include "ui/BoundMenuItem.h"
#include "ui/DXTimer.h"
#include "ui/DrawArea.h"
#include "ui/RotPlanesForm.h"

namespace {

QStringList StatusTexts(const TMainForm& form) {
  return {StatusText(form, 0), StatusText(form, 1), StatusText(form, 2)};
}

QStringList Titles(const TDocument& source) {
  QStringList titles;
  for (const TDocument* section : source.Sections()) titles << TMDIChild::Of(section)->Caption();
  return titles;
}

// Pixels of the window's last frame that are pure red and pure black.
struct TInk {
  int Red = 0;
  int Black = 0;
};

TInk Ink(const TMDIChild* window) {
  const QImage& image = DrawArea(window)->BackImage();
  TInk ink;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* row = image.constScanLine(y);
    for (int x = 0; x < image.width(); ++x) {
      const uchar* p = row + 3 * x;  // Blue, green, red.
      if (p[0] == 0 && p[1] == 0 && p[2] == 255) ++ink.Red;
      if (p[0] == 0 && p[1] == 0 && p[2] == 0) ++ink.Black;
    }
  }
  return ink;
}

// A left-button drag by (dx, dy) pixels in one move.
void Drag(TMDIChild* window, int dx, int dy) {
  const QPoint start(60, 50);
  TDrawArea* area = DrawArea(window);
  QTest::mousePress(area, Qt::LeftButton, {}, start);
  QTest::mouseMove(area, start + QPoint(dx, dy));
  QTest::mouseRelease(area, Qt::LeftButton, {}, start + QPoint(dx, dy));
}

}  // namespace

class DocumentWindowTest : public QObject {
  Q_OBJECT
private slots:
  // New bodies and sections take the lowest number that no open window
  // has, so that two windows never share a name (and a save one file); a
  // cancelled new body leaves no window. A document holds at most ten
  // sections.
  void Names() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    TMDIChild* first = f.NewBody(0, 3);
    QCOMPARE(first->Caption(), QStringLiteral("Adsız1"));
    QVERIFY(first->Folder.isEmpty());
    TMDIChild* second = f.NewBody(0, 2);
    QCOMPARE(second->Caption(), QStringLiteral("Adsız2"));
    QCOMPARE(f.NewBody(-1, 0), second);
    QCOMPARE(f.Form.DocumentCount(), 2);
    QCOMPARE(f.NewBody(0, 2)->Caption(), QStringLiteral("Adsız3"));

    f.Activate(first);
    TMDIChild* is1 = f.NewSection("2");
    QCOMPARE(f.Prompts.Queries.last(), QStringLiteral("Yeni arakesit...|Boyut sayısı:|2"));
    QCOMPARE(is1->Caption(), QStringLiteral("Adsız1-is1"));
    QCOMPARE(is1->Body().GetDim(), 2);
    QCOMPARE(is1->Document.Source(), &first->Document);
    QVERIFY(is1->NoFile);
    QCOMPARE(f.Status(2), QStringLiteral("2 boyutlu."));

    f.Activate(first);
    f.NewSection("1");
    // Closing the first of two: the next section takes the name freed.
    is1->close();
    QCOMPARE(Titles(first->Document), QStringList({"Adsız1-is2"}));
    f.Activate(first);
    QCOMPARE(f.NewSection("0")->Caption(), QStringLiteral("Adsız1-is1"));
    f.Activate(first);
    QCOMPARE(f.NewSection("2")->Caption(), QStringLiteral("Adsız1-is3"));
    // Closing the second of three keeps the first and the third in order.
    TMDIChild::Of(first->Document.Sections()[1])->close();
    QCOMPARE(Titles(first->Document), QStringList({"Adsız1-is2", "Adsız1-is3"}));
    QCOMPARE(first->Document.Sections()[1]->Body().GetDim(), 2);

    QCOMPARE(f.Form.DocumentCount(), 5);

    for (int i = 2; i < TDocument::MaxSections; ++i) {
      f.Activate(first);
      f.NewSection("2");
    }
    QCOMPARE(first->Document.Sections().size(), std::size_t(10));
    const int windows = f.Form.DocumentCount();
    const qsizetype prompts = f.Prompts.Queries.size();
    f.Activate(first);
    f.NewSection("2");
    QCOMPARE(f.Form.DocumentCount(), windows);
    QCOMPARE(f.Prompts.Queries.size(), prompts);
    f.Prompts.Answers.clear();

    // A closed source leaves its sections open on their own.
    TDocument* section = first->Document.Sections()[0];
    first->close();
    QCOMPARE(section->Source(), nullptr);
    // With "Adsız1" closed, the next new body takes its name, not a second
    // "Adsız3" (the window count plus one).
    QCOMPARE(f.NewBody(0, 1)->Caption(), QStringLiteral("Adsız1"));
    QVERIFY(f.Prompts.Errors.isEmpty());
  }

  void StatusAndCommandsFollowTheActiveDocument() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    TMDIChild* cube = f.NewBody(0, 3);
    QCOMPARE(StatusTexts(f.Form), QStringList({"Yatay: b2 - b0", "Dikey: b1 - b2", "3 boyutlu."}));
    QAction* updateSections = Action(f.Form, "UpdateIntersectionsAct");
    QVERIFY(Action(f.Form, "RotateAct")->isEnabled());
    QVERIFY(Action(f.Form, "CenterizeAct")->isEnabled());
    QVERIFY(updateSections->isChecked());
    QVERIFY(!Action(f.Form, "Tekrarykle1")->isEnabled());
    QStringList popup;
    for (const QAction* a : Child<QMenu>(cube, "PopupMenu1")->actions())
      popup << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    QCOMPARE(popup, QStringList({"RotateAct", "VectorizeAct", "RotatingPlanesAct", "-",
                                 "UpdateIntersectionsAct", "NewIntersectionAct", "-", "CenterizeAct",
                                 "ScaleAct", "-", "MakePrismAct", "MakePyramidAct", "MakeCylinderAct"}));

    // Update sections is the document's own state.
    updateSections->trigger();
    QVERIFY(!cube->Document.UpdateSections());
    QVERIFY(!updateSections->isChecked());
    TMDIChild* point = f.NewBody(5, 0);
    QCOMPARE(StatusTexts(f.Form), QStringList({"Yatay: b0 - b0", "Dikey: b0 - b0", "0 boyutlu."}));
    QVERIFY(updateSections->isChecked());
    f.Activate(cube);
    QVERIFY(!updateSections->isChecked());
    QCOMPARE(f.Status(2), QStringLiteral("3 boyutlu."));

    // Closing one of two leaves the other active with its commands.
    QPointer<TMDIChild> closing(cube);
    cube->close();
    QTRY_VERIFY(!closing);
    QCOMPARE(f.Form.ActiveDocument(), point);
    QVERIFY(Action(f.Form, "RotateAct")->isEnabled());
    QCOMPARE(f.Status(2), QStringLiteral("0 boyutlu."));

    // Closing the last one resets the status bar and disables the commands.
    point->Document.Navigation.Horizontal.Axis1 = 4;
    point->NavigationChanged();
    QCOMPARE(f.Status(0), QStringLiteral("Yatay: b4 - b0"));
    closing = point;
    point->close();
    QCOMPARE(f.Form.ActiveDocument(), nullptr);
    QTRY_VERIFY(!closing);
    QCOMPARE(StatusTexts(f.Form), QStringList({"Yatay: b0 - b0", "Dikey: b0 - b0", "0 boyutlu."}));
    for (const char* name : {"RotateAct", "RotatingPlanesAct", "NewIntersectionAct", "UpdateIntersectionsAct",
                             "MakePrismAct", "MakeCylinderAct", "VectorizeAct", "MakePyramidAct", "ScaleAct",
                             "CenterizeAct"})
      QVERIFY2(!Action(f.Form, name)->isEnabled(), name);
    QVERIFY(!updateSections->isChecked());
  }

  // 180 pixels turn by one radian, 90 pixels shift by 20 in shift mode; a
  // click without a move and a double-click leave no change and no drag.
  void Drag() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    TMDIChild* window = f.NewBody(0, 3);
    TObj expected;
    window->Body().CopyTo(expected);

    ::Drag(window, 180, 0);
    QVERIFY(!window->Document.Dragging());
    TMatrix turn;
    turn.Dim = 3;
    SetRotation(turn, 2, 0, 1.0);
    expected.Transform(turn);
    QVERIFY(Distance(window->Body(), expected) < 1e-9);

    // Straight down turns in the vertical plane (1, 2).
    ::Drag(window, 0, -90);
    SetRotation(turn, 1, 2, -0.5);
    expected.Transform(turn);
    QVERIFY(Distance(window->Body(), expected) < 1e-9);

    window->Document.Navigation.Horizontal.Mode = TDragMode::Shift;
    ::Drag(window, 90, 0);
    QCOMPARE(window->Body().Position[2], 20.0);
    QVERIFY(Distance(window->Body(), expected) < 1e-9);

    TDrawArea* area = DrawArea(window);
    QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(30, 30));
    QTest::mouseMove(area, QPoint(90, 60));
    QVERIFY(!window->Document.Dragging());
    QCOMPARE(window->Body().Position[2], 20.0);
    QVERIFY(Distance(window->Body(), expected) < 1e-9);

    // The double-click opens the planes dialog; afterwards moving turns nothing.
    bool planesShown = false;
    auto* planes = Child<QDialog>(&f.Form, "RotPlanesForm");
    WhenModalActive([&](QWidget* modal) {
      planesShown = modal == planes;
      Child<QPushButton>(planes, "CancelBtn")->click();
    });
    QTest::mouseDClick(area, Qt::LeftButton, {}, QPoint(30, 30));
    QVERIFY(planesShown);
    QVERIFY(!window->Document.Dragging());
    QTest::mouseMove(area, QPoint(120, 90));
    QCOMPARE(window->Body().Position[2], 20.0);
    QVERIFY(Distance(window->Body(), expected) < 1e-9);
  }

  // Two sections follow a drag of their source and are drawn bold red over
  // it; with Update sections off they stay; a resize or a tiling draws them
  // again from their last projection.
  void SectionCascade() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    TMDIChild* source = f.NewBody(1, 4);
    source->resize(400, 300);
    f.Activate(source);
    TMDIChild* solid = f.NewSection("3");
    f.Activate(source);
    TMDIChild* slice = f.NewSection("2");
    f.Activate(source);
    QVERIFY(!solid->Body().Lists[0].empty());
    QVERIFY(!slice->Body().Lists[1].empty());
    const TInk before = Ink(source);
    QVERIFY(before.Red > 0);
    QVERIFY(before.Black > 0);

    const std::string solidText = Text(solid->Body());
    const std::string sliceText = Text(slice->Body());
    const QImage solidImage = DrawArea(solid)->BackImage().copy();
    ::Drag(source, 40, 25);
    QVERIFY(Text(solid->Body()) != solidText);
    QVERIFY(Text(slice->Body()) != sliceText);
    QVERIFY(DrawArea(solid)->BackImage() != solidImage);
    QVERIFY(Ink(source).Red > 0);
    QCOMPARE(solid->Body().GetDim(), 3);

    // Off: the sections keep their bodies and pictures, the source shows no overlay.
    f.Trigger("UpdateIntersectionsAct");
    QVERIFY(!source->Document.UpdateSections());
    const std::string kept = Text(solid->Body());
    const QImage keptImage = DrawArea(solid)->BackImage().copy();
    ::Drag(source, 40, 25);
    QCOMPARE(Text(solid->Body()), kept);
    QCOMPARE(DrawArea(solid)->BackImage(), keptImage);
    QCOMPARE(Ink(source).Red, 0);

    // On again, then a resize: the new size, the sections still drawn (from
    // their last projection).
    f.Trigger("UpdateIntersectionsAct");
    ::Drag(source, 1, 0);
    QVERIFY(Ink(source).Red > 0);
    const TDrawArea* area = DrawArea(source);
    const QSize old = area->size();
    source->resize(320, 260);
    QTRY_VERIFY(area->size() != old);
    const QImage& image = area->BackImage();
    QCOMPARE(image.size(), area->size() * area->devicePixelRatio());
    QVERIFY(Ink(source).Red > 0);
    QVERIFY(Ink(source).Black > 0);
    // So does a redraw brought on by another window: tiling, and a close.
    f.Trigger("WindowTileVertical1");
    QTRY_VERIFY(Ink(source).Red > 0);
    QVERIFY(f.Prompts.Errors.isEmpty());
  }

  // The measuring run turns the active body 360 times by 0.1 radian and then
  // reports the frame rate; a second press stops it silently.
  void MeasuringRun() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    TMDIChild* window = f.NewBody(0, 3);

    const TDXTimer* timer = Child<TDXTimer>(&f.Form, "DXTimer");
    f.Trigger("MeasureAct");
    QTRY_VERIFY(f.Form.MeasureTicks() > 0);
    f.Trigger("MeasureAct");
    QVERIFY(!timer->Enabled());
    QVERIFY(f.Prompts.Messages.isEmpty());
    TObj expected;
    window->Body().CopyTo(expected);

    f.Trigger("MeasureAct");
    QCOMPARE(f.Form.MeasureTicks(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!timer->Enabled(), 30000);
    QCOMPARE(f.Form.MeasureTicks(), 360);
    // The result box has a title, and the status bar shows the rate too.
    const QString rate = QStringLiteral("Ölçüm turu: saniyede %1 kare").arg(timer->FrameRate());
    QCOMPARE(f.Prompts.Messages, QStringList({QStringLiteral("Ölçüm turu|") + rate}));
    QCOMPARE(f.Form.statusBar()->currentMessage(), rate);

    TMatrix step;
    step.Dim = 3;
    SetRotation(step, 1, 2, 0.1);
    for (int i = 0; i < 360; ++i) expected.Transform(step);
    QVERIFY(Distance(window->Body(), expected) < 1e-6);
  }
};

TESSARIM_UI_TEST(DocumentWindowTest)
#include "DocumentWindowTest.moc"
