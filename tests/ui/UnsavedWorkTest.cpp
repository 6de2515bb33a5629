// The question before unsaved work is lost, undo from the menu, the view
// toggles and the remembered frame.
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "DocumentTestSupport.h"
#include "UiTestMain.h"

class UnsavedWorkTest : public QObject {
  Q_OBJECT
private slots:
  // A new body is modified: its title carries the mark, and closing asks.
  // Cancel keeps it open; discard closes it; a document opened from a file
  // and left alone closes without a question.
  void ClosingAsksAboutModifiedDocuments() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    TMDIChild* cube = f.NewBody(0, 3);
    QVERIFY(cube->isWindowModified());
    QVERIFY(cube->windowTitle().endsWith(QStringLiteral("[*]")));
    QCOMPARE(cube->Caption(), QStringLiteral("Adsız1"));
    f.Prompts.SaveAnswers << TSaveAnswer::Cancel;
    QVERIFY(!cube->close());
    QCOMPARE(f.Prompts.SaveQuestions.size(), 1);
    QVERIFY(f.Prompts.SaveQuestions[0].contains(QStringLiteral("Adsız1")));
    QCOMPARE(f.Form.DocumentCount(), 1);

    // Saved under a name, it is no longer modified; a drag makes it so again,
    // and an undo back to the saved state clears the mark.
    const QString path = f.Folder.filePath(QStringLiteral("kup.body"));
    Child<QFileDialog>(&f.Form, "SaveDialog")->setOption(QFileDialog::DontUseNativeDialog);
    WhenModal([path](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      if (!dialog) return false;
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (!name) return false;
      name->setText(path);
      static_cast<QDialog*>(dialog)->accept();
      return true;
    });
    f.Trigger("FileSave1");
    QVERIFY(!cube->isWindowModified());
    QCOMPARE(cube->Caption(), QStringLiteral("kup.body"));
    QVERIFY(!Action(f.Form, "UndoAct")->isEnabled());
    TDrawArea* area = DrawArea(cube);
    QTest::mousePress(area, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(area, QPoint(40, 30));
    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(40, 30));
    QVERIFY(cube->isWindowModified());
    QVERIFY(Action(f.Form, "UndoAct")->isEnabled());
    f.Trigger("UndoAct");
    QVERIFY(!cube->isWindowModified());
    QVERIFY(Action(f.Form, "RedoAct")->isEnabled());
    QVERIFY(cube->close());
    QCOMPARE(f.Prompts.SaveQuestions.size(), 1);
  }

  // Closing the frame asks about each modified document; a cancel keeps the
  // frame and every document open, save writes the file.
  void ClosingTheFrameAsksAndCancelKeepsEverything() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    TMDIChild* cube = f.NewBody(0, 3);
    cube->Folder = f.Folder.path();
    cube->SetCaption(QStringLiteral("a.body"));
    f.NewBody(1, 3);
    f.Prompts.SaveAnswers << TSaveAnswer::Save << TSaveAnswer::Cancel;
    QVERIFY(!f.Form.close());
    QCOMPARE(f.Prompts.SaveQuestions.size(), 2);
    QVERIFY(QFile::exists(f.Folder.filePath(QStringLiteral("a.body"))));
    QVERIFY(!cube->isWindowModified());
    QCOMPARE(f.Form.DocumentCount(), 2);
    QVERIFY(f.Form.isVisible());
  }

  // Reloading a modified document asks first; cancel keeps the changes.
  void ReloadAsks() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    TMDIChild* cube = f.NewBody(0, 3);
    cube->Folder = f.Folder.path();
    cube->SetCaption(QStringLiteral("b.body"));
    cube->Body().SaveToFile(f.Folder.filePath(QStringLiteral("b.body")).toStdString());
    cube->Document.ScaleBody(2);
    const std::string scaled = Text(cube->Body());
    f.Prompts.SaveAnswers << TSaveAnswer::Cancel;
    f.Trigger("Reload");
    QCOMPARE(Text(cube->Body()), scaled);
    f.Prompts.SaveAnswers << TSaveAnswer::Discard;
    f.Trigger("Reload");
    QVERIFY(Text(cube->Body()) != scaled);
    QVERIFY(!cube->isWindowModified());
    // The reload is a step: undo gives the scaled body back.
    f.Trigger("UndoAct");
    QCOMPARE(Text(cube->Body()), scaled);
  }

  // The zoom shows in the status bar while it is not 1.
  void ZoomInTheStatusBar() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    f.NewBody(0, 3);
    auto* panel = Child<QLabel>(&f.Form, "StatusPanel3");
    QVERIFY(!panel->isVisible());
    f.Trigger("ZoomInAct");
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->text(), QStringLiteral("Büyütme: 1.25"));
    f.Trigger("ZoomOutAct");
    QVERIFY(!panel->isVisible());
  }

  // Without a settings file nothing is kept; with one, the toggles and the
  // frame's size come back, and a first start is at the designed size.
  void SettingsOnlyWhereNamed() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tessarim.ini"));
    TMainForm::SetSettingsFile(file);
    {
      TMainForm form;
      QCOMPARE(form.size(), QSize(661, 344));
      QVERIFY(!Action(form, "AxesAct")->isChecked());
      QVERIFY(!Action(form, "DepthCueAct")->isChecked());
      form.show();
      QVERIFY(QTest::qWaitForWindowExposed(&form));
      form.resize(700, 400);
      Action(form, "AxesAct")->trigger();
      QVERIFY(form.close());
    }
    {
      TMainForm form;
      QVERIFY(Action(form, "AxesAct")->isChecked());
      QVERIFY(!Action(form, "DepthCueAct")->isChecked());
      QCOMPARE(form.size(), QSize(700, 400));
    }
    TMainForm::SetSettingsFile(QString());
    QFile::remove(file);
    {
      TMainForm form;
      form.show();
      QVERIFY(form.close());
    }
    QVERIFY(!QFile::exists(file));
  }
};

TESSARIM_UI_TEST(UnsavedWorkTest)
#include "UnsavedWorkTest.moc"
