/*
 * Checks, through the main form and its menu actions, that a projection choice changes the active
 * document, carries over to document windows opened after it, and comes back in a new form from
 * the settings file. It also checks that the menu's check marks follow the active window's own
 * projection. Both forms read and write a settings file in a temporary folder, and the test clears
 * that setting at the end.
 */
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "UiTestMain.h"
#include "ui/MDIChild.h"
#include "ui/MainForm.h"

namespace {

QAction* ProjectionMenuItem(const TMainForm& form, const char* projection) {
  return form.findChild<QAction*>(QStringLiteral("Projection_%1").arg(QLatin1String(projection)));
}

}  // namespace

class ProjectionMenuTest : public QObject {
  Q_OBJECT
private slots:
  // A choice sets the active window's projection and that of the windows
  // opened after it; it comes back from the settings, and the menu shows the
  // active window's own projection.
  void ChoiceHoldsForNewWindowsAndIsRemembered() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tessarim.ini"));
    // The settings go to a fresh file in the temporary folder, so the second form can only find
    // Schlegel there if the first form stored it.
    TMainForm::SetSettingsFile(file);
    {
      TMainForm form;
      TMDIChild* first = form.AddDocumentWindow(QStringLiteral("a"));
      QCOMPARE(first->Document.Projection(), TProjection::Perspective);
      QVERIFY(ProjectionMenuItem(form, "perspective")->isChecked());
      ProjectionMenuItem(form, "schlegel")->trigger();
      QCOMPARE(first->Document.Projection(), TProjection::Schlegel);
      TMDIChild* second = form.AddDocumentWindow(QStringLiteral("b"));
      QCOMPARE(second->Document.Projection(), TProjection::Schlegel);
      second->Document.SetProjection(TProjection::Orthographic);
      // Emitting aboutToShow by hand runs the menu's refresh without opening a popup; the second
      // window, now active, holds Orthographic.
      emit form.findChild<QMenu*>(QStringLiteral("ProjectionMenu1"))->aboutToShow();
      QVERIFY(ProjectionMenuItem(form, "orthographic")->isChecked());
      QVERIFY(!ProjectionMenuItem(form, "schlegel")->isChecked());
      // The form is shown and closed as a person would close it before the second form is built
      // from the same settings file.
      form.show();
      QVERIFY(QTest::qWaitForWindowExposed(&form));
      QVERIFY(form.close());
    }
    {
      TMainForm form;
      QCOMPARE(form.AddDocumentWindow(QStringLiteral("c"))->Document.Projection(), TProjection::Schlegel);
    }
    // An empty name resets the settings file for the tests that follow.
    TMainForm::SetSettingsFile(QString());
    QFile::remove(file);
  }
};

TESSARIM_UI_TEST(ProjectionMenuTest)
#include "ProjectionMenuTest.moc"
