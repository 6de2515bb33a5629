#include <utility>

#include <QAction>
#include <QComboBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTest>
#include <QUrl>

#include "DocumentTestSupport.h"
#include "UiTestMain.h"
#include "construct/Generators.h"
#include "model/FileFormats.h"
#include "ui/CommandLine.h"
#include "ui/PropertiesPanel.h"
#include "ui/RotateForm.h"
#include "ui/VectorForm.h"

namespace {

// Runs During while the first prompt is open, then answers as
// TRecordingPrompts does. Installs itself over the fixture's prompts.
class TPromptsDuring : public TRecordingPrompts {
public:
  bool InputQuery(QWidget* parent, const QString& caption, const QString& label, QString& value) override {
    if (During) std::exchange(During, nullptr)();
    return TRecordingPrompts::InputQuery(parent, caption, label, value);
  }
  std::function<void()> During;
};

// Writes a generated body into a file of the folder; returns its path.
QString WriteBody(const QTemporaryDir& folder, const char* name, TBodyKind kind, int dimensions) {
  TObj body;
  TBodyParams params;
  params.Kind = kind;
  params.Dimensions = dimensions;
  params.Detail = 8;
  GenerateBody(body, params);
  const QString path = folder.filePath(QString::fromLatin1(name));
  const std::string local = QFile::encodeName(path).toStdString();
  SaveBody(body, local, FormatOfPath(local));
  return path;
}

QString PanelText(const TMainForm& form, const char* name) {
  return Child<QLabel>(Child<TPropertiesPanel>(&form, "PropertiesDock"), name)->text();
}

QStringList Captions(const TMainForm& form) {
  QStringList captions;
  for (const TMDIChild* document : form.Documents()) captions << document->Caption();
  return captions;
}

}  // namespace

// What the desktop program's buttons say they do, and what a desktop program
// does: files from the command line and by drop, recent files, keyboard
// turning, the properties panel.
class DesktopTest : public QObject {
  Q_OBJECT
private slots:
  // Cancel at the section prompt opens nothing, letters there neither; the
  // new-body dialog cancelled leaves no window to ask about, also when it
  // was reached through a name that does not exist; a body refused for its
  // size keeps the dialog open, and Cancel then leaves nothing either.
  void CancelCancels() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    TMDIChild* cube = f.NewBody(0, 3);
    f.Trigger("NewIntersectionAct");
    QCOMPARE(f.Prompts.Queries.size(), 1);
    QCOMPARE(f.Form.DocumentCount(), 1);
    QVERIFY(cube->Document.Sections().empty());
    QCOMPARE(f.Form.ActiveDocument(), cube);
    f.NewSection(QStringLiteral("abc"));
    QCOMPARE(f.Prompts.Errors, QStringList({"'abc' is not a valid integer value"}));
    QCOMPARE(f.Form.DocumentCount(), 1);

    QCOMPARE(f.NewBody(-1, 0), cube);
    f.AnswerNewBody(-1, 0);
    QCOMPARE(f.Form.OpenDocument(f.Folder.filePath(QStringLiteral("missing.body")), nullptr), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(f.Form.DocumentCount(), 1);

    auto* creator = Child<TCreatorForm>(&f.Form, "CreatorForm");
    bool openAfterRefusal = false;
    WhenModal([&](QWidget* modal) {
      if (modal != creator) return false;
      Child<QListWidget>(creator, "ObjListBox")->setCurrentRow(1);
      Child<TSpinEdit>(creator, "DimCountUpDown")->setValue(10);
      Child<TSpinEdit>(creator, "DetailUpDown")->setValue(256);
      Child<QPushButton>(creator, "OkBtn")->click();
      openAfterRefusal = creator->isVisible();
      Child<QPushButton>(creator, "CancelBtn")->click();
      return true;
    });
    f.Trigger("FileNew1");
    QVERIFY(openAfterRefusal);
    QCOMPARE(f.Prompts.Errors.size(), 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(f.Form.DocumentCount(), 1);

    // Closing the frame asks about the cube alone: no empty window was left.
    f.Form.close();
    QCOMPARE(f.Prompts.SaveQuestions.size(), 1);
  }

  // A value typed into the position vector's component field counts on
  // Enter, Tab, OK and before another component is chosen; one out of range
  // or no number is refused with a message and the dialog stays open.
  void TypedVectorValuesCount() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    TMDIChild* window = f.NewBody(0, 3);
    auto* vector = Child<TVectorForm>(&f.Form, "VectorForm");
    auto* edit = Child<QLineEdit>(vector, "CoordEdit");
    auto* track = Child<QSlider>(vector, "CoordTrack");
    bool openAfterOutOfRange = false;
    bool keptFocus = false;
    WhenModalActive([&](QWidget*) {
      edit->setFocus();
      edit->setText(QStringLiteral("200"));
      QTest::keyClick(edit, Qt::Key_Return);
      openAfterOutOfRange = vector->isVisible();
      edit->setText(QStringLiteral("abc"));
      QTest::keyClick(edit, Qt::Key_Tab);
      keptFocus = QApplication::focusWidget() == edit;
      edit->setText(QStringLiteral("12.5"));
      QTest::keyClick(edit, Qt::Key_Return);
    });
    f.Trigger("VectorizeAct");
    QVERIFY(openAfterOutOfRange);
    QVERIFY(keptFocus);
    QCOMPARE(f.Prompts.Errors.size(), 2);
    QVERIFY(f.Prompts.Errors[0].contains(QStringLiteral("200")));
    QCOMPARE(f.Prompts.Errors[1], QStringLiteral("'abc' is not a valid floating point value"));
    QCOMPARE(window->Body().Position[2], 12.5);

    // Typed, then another component chosen; typed, then OK.
    WhenModalActive([&](QWidget*) {
      edit->setText(QStringLiteral("3"));
      Child<TSpinEdit>(vector, "CoordsUpDown")->setValue(0);
      edit->setText(QStringLiteral("-7.25"));
      Child<QPushButton>(vector, "OkBtn")->click();
    });
    f.Trigger("VectorizeAct");
    QCOMPARE(window->Body().Position[2], 3.0);
    QCOMPARE(window->Body().Position[0], -7.25);
    QCOMPARE(track->value(), -7);
    QCOMPARE(f.Prompts.Errors.size(), 2);
  }

  // An angle that is no number and a scale of 0 % are refused with a
  // message and leave the body; a negative scale (a mirror image) is allowed.
  void BadAngleAndZeroScaleAreRefused() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    TMDIChild* window = f.NewBody(0, 3);
    const std::string before = Text(window->Body());
    auto* rotate = Child<TRotateForm>(&f.Form, "RotateForm");
    WhenModalActive([&](QWidget*) {
      Child<QComboBox>(rotate, "REdit")->setEditText(QStringLiteral("abc"));
      Child<QPushButton>(rotate, "OkBtn")->click();
    });
    f.Trigger("RotateAct");
    QCOMPARE(f.Prompts.Errors, QStringList({"'abc' is not a valid floating point value"}));
    QCOMPARE(Text(window->Body()), before);
    QVERIFY(!window->Document.CanUndo());

    f.Prompts.Answers = {QStringLiteral("0")};
    f.Trigger("ScaleAct");
    QCOMPARE(f.Prompts.Errors.size(), 2);
    QCOMPARE(Text(window->Body()), before);
    for (int i = 0; i < 2; ++i) {
      f.Prompts.Answers = {QStringLiteral("-100")};
      f.Trigger("ScaleAct");
      QCOMPARE(Text(window->Body()) == before, i == 1);
    }
    QCOMPARE(f.Prompts.Errors.size(), 2);
  }

  // The status bar and the title say what is so: the dimension of the
  // source while the section prompt is open, the verdict of a sound check,
  // the zoom panel waiting under a message; the frame's title keeps the "*"
  // of the maximised modified document after another window closes; saving
  // needs a document.
  void TheScreenTellsTheTruth() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    QVERIFY(!Action(f.Form, "FileSave1")->isEnabled());
    QVERIFY(!Action(f.Form, "FileSaveAs1")->isEnabled());
    TMDIChild* cube = f.NewBody(0, 3);
    QVERIFY(Action(f.Form, "FileSave1")->isEnabled());
    QVERIFY(Action(f.Form, "FileSaveAs1")->isEnabled());

    QString during;
    {
      TPromptsDuring prompts;
      prompts.During = [&] { during = f.Status(2); };
      f.Trigger("NewIntersectionAct");
    }
    // The fixture's prompts answer again.
    SetPromptProvider(&f.Prompts);
    QCOMPARE(during, QStringLiteral("3 boyutlu."));

    f.Trigger("CheckAct");
    QCOMPARE(f.Form.statusBar()->currentMessage(), QStringLiteral("Kontrol edildi: cisim tutarlı, hata bulunmadı."));
    auto* zoom = Child<QLabel>(&f.Form, "StatusPanel3");
    f.Trigger("ZoomInAct");
    QVERIFY(!zoom->isVisible());
    f.Form.statusBar()->clearMessage();
    QVERIFY(zoom->isVisible());

    cube->showMaximized();
    TMDIChild* other = f.NewBody(0, 2);
    QVERIFY(other->isMaximized());
    other->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(f.Form.ActiveDocument(), cube);
    QTRY_VERIFY(f.Form.windowTitle().contains(QStringLiteral("Adsız1")));
    QTRY_VERIFY(f.Form.isWindowModified());

    cube->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!Action(f.Form, "FileSave1")->isEnabled());
  }

  // tessarim FILE... opens each file in its own window; a missing or bad
  // file shows its error and the others still open. The same for files
  // dropped on the frame.
  void FilesFromTheCommandLineAndByDrop() {
    QCOMPARE(CommandLineFiles({"tessarim", "a.body", "-style=fusion", "--", "-b.off", "c"}),
             QStringList({"a.body", "-b.off", "c"}));

    TFrameFixture f;
    QVERIFY(f.WaitActive());
    const QString cube = WriteBody(f.Folder, "cube.body", TBodyKind::Cube, 3);
    const QString cell = WriteBody(f.Folder, "cell.off", TBodyKind::Cell24, 4);
    const QString bad = f.Folder.filePath(QStringLiteral("bad.body"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a body\r\n");
    file.close();
    f.Form.OpenFiles({cube, f.Folder.filePath(QStringLiteral("missing.body")), bad, cell});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(Captions(f.Form), QStringList({"cube.body", "cell.off"}));
    QCOMPARE(f.Prompts.Errors.size(), 2);
    QVERIFY(f.Prompts.Errors[0].contains(QStringLiteral("missing.body")));
    QCOMPARE(f.Form.Documents()[1]->Body().GetDim(), 4);
    QVERIFY(!f.Form.Documents()[1]->Document.Modified());

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(cube), QUrl(QStringLiteral("https://example.invalid/x.body"))});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f.Form, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f.Form, &drop);
    QTRY_COMPARE(f.Form.DocumentCount(), 3);
    QCOMPARE(f.Form.ActiveDocument()->Caption(), QStringLiteral("cube.body"));
    QCOMPARE(f.Prompts.Errors.size(), 2);
  }

  // Files opened and saved are listed newest first in the file menu, and
  // kept in the settings file; one that has gone leaves the list with a
  // message.
  void RecentFiles() {
    QTemporaryDir settings;
    TMainForm::SetSettingsFile(settings.filePath(QStringLiteral("tessarim.ini")));
    {
      TFrameFixture f;
      QVERIFY(f.WaitActive());
      const QString first = WriteBody(f.Folder, "first.body", TBodyKind::Cube, 2);
      const QString second = WriteBody(f.Folder, "second.body", TBodyKind::Simplex, 3);
      f.Form.OpenFiles({first, second});
      auto* menu = Child<QMenu>(&f.Form, "RecentMenu");
      QCOMPARE(menu->actions().size(), 2);
      QCOMPARE(menu->actions()[0]->text(), QStringLiteral("&1 second.body"));
      QCOMPARE(menu->actions()[1]->statusTip(), QFileInfo(first).absoluteFilePath());

      // Chosen from the menu: opened again, and first in the list.
      menu->actions()[1]->trigger();
      QCOMPARE(f.Form.DocumentCount(), 3);
      QCOMPARE(menu->actions()[0]->text(), QStringLiteral("&1 first.body"));

      QFile::remove(second);
      menu->actions()[1]->trigger();
      QCOMPARE(f.Form.DocumentCount(), 3);
      QCOMPARE(f.Prompts.Messages.size(), 1);
      QVERIFY(f.Prompts.Messages[0].contains(QStringLiteral("second.body")));
      QCOMPARE(menu->actions().size(), 1);
      f.Form.close();
    }
    // The next run finds the list.
    {
      TMainForm form;
      QCOMPARE(Child<QMenu>(&form, "RecentMenu")->actions().size(), 1);
    }
    TMainForm::SetSettingsFile(QString());
  }

  // The arrow keys turn the active body as a drag would, by 5° (1° with
  // Shift) in the horizontal and vertical drag planes; each press is one
  // undo step, and undo gives every coordinate back.
  void ArrowKeysTurnTheBody() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    TMDIChild* window = f.NewBody(0, 3);
    // The keys are the frame's: it is the active window again after the dialog.
    f.Form.activateWindow();
    QVERIFY(f.WaitActive());
    TObj start;
    window->Body().CopyTo(start);

    // Five fine steps make one coarse step.
    TObj coarse;
    QTest::keyClick(&f.Form, Qt::Key_Right);
    window->Body().CopyTo(coarse);
    QVERIFY(Distance(window->Body(), start) > 1);
    f.Trigger("UndoAct");
    QCOMPARE(Text(window->Body()), Text(start));
    for (int i = 0; i < 5; ++i) QTest::keyClick(&f.Form, Qt::Key_Right, Qt::ShiftModifier);
    QVERIFY(Distance(window->Body(), coarse) < 1e-9);
    for (int i = 0; i < 5; ++i) f.Trigger("UndoAct");
    QCOMPARE(Text(window->Body()), Text(start));
    QVERIFY(!window->Document.CanUndo());

    // Up undoes down; 72 presses of one key turn all the way round.
    QTest::keyClick(&f.Form, Qt::Key_Down);
    QTest::keyClick(&f.Form, Qt::Key_Up);
    QVERIFY(Distance(window->Body(), start) < 1e-9);
    for (int i = 0; i < 72; ++i) QTest::keyClick(&f.Form, Qt::Key_Left);
    QVERIFY(Distance(window->Body(), start) < 1e-9);
    QVERIFY(f.Prompts.Errors.isEmpty());
  }

  // The panel shows the active body's figures: the 24-cell's f-vector 24,
  // 96, 96, 24, 1, its Euler characteristic 1, its box once the changes
  // pause; a live section shows its own; a check's verdict stays until the
  // counts change.
  void PropertiesPanel() {
    TFrameFixture f;
    QVERIFY(f.WaitActive());
    Action(f.Form, "PropertiesAct")->trigger();
    TMDIChild* cell = f.NewBody(8, 4);
    QCOMPARE(PanelText(f.Form, "DimValue"), QStringLiteral("4"));
    QCOMPARE(PanelText(f.Form, "CountsValue"), QStringLiteral("24, 96, 96, 24, 1"));
    QCOMPARE(PanelText(f.Form, "TotalValue"), QStringLiteral("241"));
    QCOMPARE(PanelText(f.Form, "EulerValue"), QStringLiteral("1"));
    QTRY_VERIFY(PanelText(f.Form, "BoxValue").startsWith(QStringLiteral("b0: ")));
    QCOMPARE(PanelText(f.Form, "BoxValue").count(QLatin1Char('\n')), 3);
    QVERIFY(!PanelText(f.Form, "MemoryValue").isEmpty());
    QVERIFY(PanelText(f.Form, "CheckValue").startsWith(QStringLiteral("denetlenmedi")));
    f.Trigger("CheckAct");
    QCOMPARE(PanelText(f.Form, "CheckValue"), QStringLiteral("tutarlı"));

    // A turn changes the box, not the counts or the verdict.
    const QString box = PanelText(f.Form, "BoxValue");
    f.Form.activateWindow();
    QVERIFY(f.WaitActive());
    QTest::keyClick(&f.Form, Qt::Key_Right);
    QCOMPARE(PanelText(f.Form, "CountsValue"), QStringLiteral("24, 96, 96, 24, 1"));
    QCOMPARE(PanelText(f.Form, "CheckValue"), QStringLiteral("tutarlı"));
    QTRY_VERIFY(PanelText(f.Form, "BoxValue") != box);

    // The central section of the 24-cell: a cuboctahedron, or what the cut
    // gives; its counts sum to an Euler characteristic of 1 too.
    f.NewSection(QStringLiteral("3"));
    QCOMPARE(PanelText(f.Form, "DimValue"), QStringLiteral("3"));
    QCOMPARE(PanelText(f.Form, "EulerValue"), QStringLiteral("1"));
    QVERIFY(PanelText(f.Form, "CheckValue").startsWith(QStringLiteral("denetlenmedi")));
    QCOMPARE(PanelText(f.Form, "FileValue"), QStringLiteral("yok (kaydedilmedi)"));

    // A prism changes the counts: the verdict no longer holds.
    f.Activate(cell);
    f.Prompts.Answers = {QStringLiteral("50")};
    f.Trigger("MakePrismAct");
    QCOMPARE(PanelText(f.Form, "DimValue"), QStringLiteral("5"));
    QCOMPARE(PanelText(f.Form, "EulerValue"), QStringLiteral("1"));
    QVERIFY(PanelText(f.Form, "CheckValue").startsWith(QStringLiteral("denetlenmedi")));

    // A file shows its name and format.
    const QString path = WriteBody(f.Folder, "cell.off", TBodyKind::Cell24, 4);
    f.Form.OpenFiles({path});
    QCOMPARE(PanelText(f.Form, "FileValue"), path);
    QCOMPARE(PanelText(f.Form, "FormatValue"), QStringLiteral("OFF dosyası"));
    QVERIFY(f.Prompts.Errors.isEmpty());
  }
};

TESSARIM_UI_TEST(DesktopTest)
#include "DesktopTest.moc"
