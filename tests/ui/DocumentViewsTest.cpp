// Several windows on one document ("New view"): one body, turned together,
// each window with its own projection and zoom; closing one keeps the
// document, closing the last asks whether to save it.
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "DocumentTestSupport.h"
#include "UiTestMain.h"
#include "ui/Autosave.h"

namespace {

QAction* ProjectionItem(const TMainForm& form, const char* projection) {
  return form.findChild<QAction*>(QStringLiteral("Projection_%1").arg(QLatin1String(projection)));
}

QStringList WindowListItems(TMainForm& form) {
  auto* menu = Child<QMenu>(&form, "Pencere1");
  emit menu->aboutToShow();
  QStringList items;
  for (QAction* action : menu->actions())
    if (!action->isSeparator() && action->objectName().isEmpty()) items << action->text();
  return items;
}

void DragOnce(TMDIChild* window) {
  TDrawArea* area = DrawArea(window);
  QTest::mousePress(area, Qt::LeftButton, {}, QPoint(20, 20));
  QTest::mouseMove(area, QPoint(60, 45));
  QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(60, 45));
}

}  // namespace

class DocumentViewsTest : public QObject {
  Q_OBJECT
private slots:
  // A second view shows the same body under "name:2" (the first becomes
  // "name:1"); a drag in either redraws both; projection and zoom are each
  // view's own, and the projection's change is undone from the menu.
  void ViewsShareTheBodyAndKeepTheirSettings() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    TMDIChild* first = f.NewBody(0, 4);
    QVERIFY(first);
    QVERIFY(Action(f.Form, "NewViewAct")->isEnabled());
    f.Trigger("NewViewAct");
    TMDIChild* second = f.Form.ActiveDocument();
    QVERIFY(second && second != first);
    QCOMPARE(&second->Document, &first->Document);
    QCOMPARE(first->ViewCaption(), QStringLiteral("Adsız1:1"));
    QCOMPARE(second->ViewCaption(), QStringLiteral("Adsız1:2"));
    QCOMPARE(second->Caption(), QStringLiteral("Adsız1"));
    QVERIFY(second->isWindowModified());
    const QStringList items = WindowListItems(f.Form);
    QCOMPARE(items.size(), 2);
    QVERIFY(items[1].endsWith(QStringLiteral("Adsız1:2*")));
    QCOMPARE(f.Form.DocumentCount(), 2);

    // The second view's own projection and zoom.
    ProjectionItem(f.Form, "orthographic")->trigger();
    f.Trigger("ZoomInAct");
    QCOMPARE(second->Document.Projection(), TProjection::Orthographic);
    f.Activate(first);
    QCOMPARE(f.Form.ActiveDocument(), first);
    QCOMPARE(first->Document.Projection(), TProjection::Perspective);
    QCOMPARE(first->Document.Zoom(), 1.0);
    f.Activate(second);
    QCOMPARE(second->Document.Projection(), TProjection::Orthographic);
    QVERIFY(second->Document.Zoom() > 1.0);

    // A drag in the first view turns the body in the second.
    const QImage before = DrawArea(second)->BackImage().copy();
    f.Activate(first);
    DragOnce(first);
    QVERIFY(DrawArea(second)->BackImage() != before);

    // Undo: the turn, then the second view's projection, in that view.
    f.Trigger("UndoAct");
    QCOMPARE(DrawArea(second)->BackImage(), before);
    QVERIFY(Action(f.Form, "UndoAct")->isEnabled());
    f.Trigger("UndoAct");
    f.Activate(second);
    QCOMPARE(second->Document.Projection(), TProjection::Perspective);
    f.Trigger("RedoAct");
    QCOMPARE(second->Document.Projection(), TProjection::Orthographic);
  }

  // Closing one view keeps the document without a question, the other view
  // still drawing and named alone again; closing the last asks; saving in
  // one view names the document in both.
  void ClosingTheLastViewAsks() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    TMDIChild* first = f.NewBody(0, 3);
    f.Trigger("NewViewAct");
    TMDIChild* second = f.Form.ActiveDocument();
    second->Folder = f.Folder.path();
    second->SetCaption(QStringLiteral("kup.body"));
    QCOMPARE(first->ViewCaption(), QStringLiteral("kup.body:1"));
    QCOMPARE(first->FilePath(), f.Folder.filePath(QStringLiteral("kup.body")));

    QVERIFY(first->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(f.Prompts.SaveQuestions.size(), 0);
    QCOMPARE(f.Form.DocumentCount(), 1);
    QCOMPARE(second->windowTitle(), QStringLiteral("kup.body[*]"));
    QVERIFY(second->isWindowModified());
    const QImage before = DrawArea(second)->BackImage().copy();
    DragOnce(second);
    QVERIFY(DrawArea(second)->BackImage() != before);

    f.Prompts.SaveAnswers << TSaveAnswer::Cancel;
    QVERIFY(!second->close());
    QCOMPARE(f.Prompts.SaveQuestions.size(), 1);
    QVERIFY(f.Prompts.SaveQuestions[0].contains(QStringLiteral("kup.body")));
    f.Prompts.SaveAnswers << TSaveAnswer::Discard;
    QVERIFY(second->close());
    QCOMPARE(f.Form.DocumentCount(), 0);
  }

  // Closing the frame asks once about a document shown in two windows.
  void TheFrameAsksOncePerDocument() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    f.NewBody(0, 3);
    f.Trigger("NewViewAct");
    f.Prompts.SaveAnswers << TSaveAnswer::Cancel;
    QVERIFY(!f.Form.close());
    QCOMPARE(f.Prompts.SaveQuestions.size(), 1);
    f.Prompts.SaveAnswers << TSaveAnswer::Discard;
    QVERIFY(f.Form.close());
    QCOMPARE(f.Prompts.SaveQuestions.size(), 2);
  }

  // A document in two windows has one recovery copy; it stays while a window
  // of the document is open, whichever closes first, and goes with the last.
  void OneRecoveryCopyPerDocument() {
    QTemporaryDir root;
    TMainForm::SetRecoveryFolder(root.path());
    {
      TFrameFixture f;
      auto* autosave = Child<TAutosave>(&f.Form, "Autosave");
      const QDir session(autosave->SessionFolder());
      auto notes = [&] { return static_cast<int>(session.entryList({QStringLiteral("*.note")}, QDir::Files).size()); };
      TMDIChild* first = f.NewBody(0, 4);
      f.Trigger("NewViewAct");
      TMDIChild* second = f.Form.ActiveDocument();
      autosave->CopyNow();
      QCOMPARE(notes(), 1);
      QVERIFY(first->close());
      autosave->CopyNow();
      QCOMPARE(notes(), 1);
      second->Document.ScaleBody(2);
      autosave->CopyNow();
      QCOMPARE(notes(), 1);
      f.Prompts.SaveAnswers << TSaveAnswer::Discard;
      QVERIFY(second->close());
      autosave->CopyNow();
      QVERIFY(QTest::qWaitFor([&] { return notes() == 0; }, 20000));
    }
    TMainForm::SetRecoveryFolder(QString());
  }

  // A live section follows a drag in either view of its source and is drawn
  // in both.
  void LiveSectionsFollowEveryView() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    TMDIChild* source = f.NewBody(0, 4);
    f.Trigger("NewViewAct");
    TMDIChild* second = f.Form.ActiveDocument();
    f.Activate(source);
    TMDIChild* section = f.NewSection(QStringLiteral("3"));
    QVERIFY(section && section->Document.Source() == &source->Document);
    auto hasRed = [](const QImage& image) {
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          if (image.pixelColor(x, y) == QColor(255, 0, 0)) return true;
      return false;
    };
    QVERIFY(hasRed(DrawArea(source)->BackImage()));
    QVERIFY(hasRed(DrawArea(second)->BackImage()));
    const QImage cut = DrawArea(section)->BackImage().copy();
    f.Activate(second);
    DragOnce(second);
    QVERIFY(DrawArea(section)->BackImage() != cut);
    QVERIFY(hasRed(DrawArea(source)->BackImage()));
  }
};

TESSARIM_UI_TEST(DocumentViewsTest)
#include "DocumentViewsTest.moc"
