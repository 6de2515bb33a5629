/*
 * Checks the faces menu against a live frame: a choice fills the active window's faces, becomes
 * the starting choice of windows added later, and is read back from the settings file by a second
 * frame. It also ticks a face class off and on in the properties panel, using the white pixel
 * count of the drawing as the measure of how much the faces cover. The settings file is set to a
 * path inside a temporary folder before any frame is built, and the file is removed at the end.
 */
#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "UiTestMain.h"
#include "construct/BodyParams.h"
#include "ui/DrawArea.h"
#include "ui/MDIChild.h"
#include "ui/MainForm.h"
#include "ui/PropertiesPanel.h"

namespace {

// Finds a faces entry by its object name, "Faces_" followed by the choice, such as
// "Faces_translucent".
QAction* FacesItem(const TMainForm& form, const char* faces) {
  return form.findChild<QAction*>(QStringLiteral("Faces_%1").arg(QLatin1String(faces)));
}

// Counts pixels that are exactly white; filled faces cover background, so the count drops when
// faces are drawn and comes back when they are hidden.
int WhitePixels(const QImage& image) {
  int white = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) white += image.pixelColor(x, y) == Qt::white ? 1 : 0;
  return white;
}

}  // namespace

class FacesMenuTest : public QObject {
  Q_OBJECT
private slots:
  // A choice fills the active window's faces and those of the windows opened
  // after it; it comes back from the settings, and the menu shows the active
  // window's own choice.
  void ChoiceFillsTheFacesAndIsRemembered() {
    // One file serves both frames below, so the second frame reads what the first left there.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tessarim.ini"));
    TMainForm::SetSettingsFile(file);
    {
      // Scoped so the first frame is destroyed before the second is built.
      TMainForm form;
      form.resize(800, 600);
      form.show();
      QVERIFY(QTest::qWaitForWindowExposed(&form));
      TMDIChild* first = form.AddDocumentWindow(QStringLiteral("a"));
      // A 4-cube; its 24 square faces form the single class that the legend and the panel list
      // show below.
      first->Document.OpenGenerated({TBodyKind::Cube, 4, 100, 16});
      first->Document.MarkSaved();  // Closing asks nothing.
      QCOMPARE(first->Document.Faces(), TFaces::Off);
      QVERIFY(FacesItem(form, "off")->isChecked());
      const TDrawArea* area = first->findChild<TDrawArea*>(QStringLiteral("DXDraw"));
      // White count with faces off: the baseline for the translucent check and for the
      // hidden-class check.
      const int whiteBefore = WhitePixels(area->BackImage());
      QVERIFY(area->Legend().isEmpty());

      FacesItem(form, "translucent")->trigger();
      QCOMPARE(first->Document.Faces(), TFaces::Translucent);
      QVERIFY(WhitePixels(area->BackImage()) < whiteBefore);
      // One class, the 24 squares of the 4-cube, in the legend.
      QCOMPARE(area->Legend().size(), 1);
      QVERIFY(area->Legend()[0].Text.contains(QStringLiteral("24")));

      // The properties panel lists the class; unticking it hides its faces.
      auto* panel = form.findChild<TPropertiesPanel*>();
      QVERIFY(panel);
      panel->show();
      auto* list = form.findChild<QListWidget*>(QStringLiteral("FaceClassList"));
      QVERIFY(list);
      panel->ShowDocument(first);
      QCOMPARE(list->count(), 1);
      list->item(0)->setCheckState(Qt::Unchecked);
      QTRY_VERIFY(first->Document.FaceClassHidden(4));
      // With the only class hidden, no face is drawn, so the count equals the faces-off baseline.
      QCOMPARE(WhitePixels(area->BackImage()), whiteBefore);
      list->item(0)->setCheckState(Qt::Checked);
      QTRY_VERIFY(!first->Document.FaceClassHidden(4));

      // Added after the translucent choice, so it starts translucent.
      TMDIChild* second = form.AddDocumentWindow(QStringLiteral("b"));
      QCOMPARE(second->Document.Faces(), TFaces::Translucent);
      second->Document.SetFaces(TFaces::Opaque);
      // Emitted by hand so the menu sets its checks from the active window, the second, which
      // chose opaque for itself.
      emit form.findChild<QMenu*>(QStringLiteral("FacesMenu1"))->aboutToShow();
      QVERIFY(FacesItem(form, "opaque")->isChecked());
      QVERIFY(!FacesItem(form, "translucent")->isChecked());
      QVERIFY(form.close());
    }
    {
      TMainForm form;
      // A fresh frame gives a new window translucent faces, read from the settings file.
      QCOMPARE(form.AddDocumentWindow(QStringLiteral("c"))->Document.Faces(), TFaces::Translucent);
    }
    TMainForm::SetSettingsFile(QString());
    QFile::remove(file);
  }
};

TESSARIM_UI_TEST(FacesMenuTest)
#include "FacesMenuTest.moc"
