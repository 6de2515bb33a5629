// Not a test: takes pictures of the frame and its dialogs for a person to look
// at. Run under a virtual X server; the language follows the environment, as
// in the program:
//   xvfb-run -s "-screen 0 1280x800x24" build/tests/ui/ui_screenshots OUTDIR
//   LANGUAGE=en xvfb-run -s "-screen 0 1280x800x24" build/tests/ui/ui_screenshots OUTDIR
#include <QApplication>
#include <QFileDialog>
#include <QDir>
#include <QLabel>
#include <QLibraryInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "DocumentTestSupport.h"
#include "text/Language.h"
#include "ui/AboutBox.h"
#include "ui/DrawArea.h"
#include "ui/ImageList.h"
#include "ui/CreatorForm.h"
#include "ui/DiagramForm.h"
#include "ui/MDIChild.h"
#include "ui/MainForm.h"
#include "ui/OperandForm.h"
#include "ui/PictureForm.h"
#include "ui/RadioGroup.h"
#include "ui/RecordForm.h"
#include "ui/RotPlanesForm.h"
#include "ui/RotateForm.h"
#include "ui/VectorForm.h"

namespace {

void Settle() {
  for (int i = 0; i < 10; ++i) {
    QApplication::processEvents();
    QTest::qWait(30);
  }
}

void Save(const QPixmap& picture, const QString& dir, const QString& name) {
  const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
  if (!picture.save(path)) qWarning("could not write %s", qPrintable(path));
}

// The screen around a window (popups included when they lie inside the rect).
QPixmap Grab(QRect rect) {
  return QGuiApplication::primaryScreen()->grabWindow(0, rect.x(), rect.y(), rect.width(),
                                                      rect.height());
}

void ShootDialog(QDialog* dialog, const QString& dir, const QString& name) {
  dialog->show();
  dialog->activateWindow();
  Settle();
  Save(Grab(dialog->frameGeometry()), dir, name);
  dialog->hide();
  Settle();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tessarim"));
  const TLanguage language = SystemLanguage();
  InstallLanguage(language);
  QTranslator qtTexts;
  if (language == TLanguage::Turkish &&
      qtTexts.load(QStringLiteral("qtbase_tr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTexts);
  }
  const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
  // The folder may not exist yet: the first picture goes there at once.
  QDir().mkpath(dir);

  QApplication::setWindowIcon(TImageList::ProgramIcon());

  // The 26 images at their size, enlarged four times without smoothing.
  {
    TImageList images;
    QPixmap sheet(13 * 80, 2 * 140 + 50);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int i = 0; i < TImageList::Count; ++i) {
      const int x = (i % 13) * 80;
      const int y = (i / 13) * 140;
      const QPixmap small = images.Icon(i).pixmap(16, 16);
      p.drawPixmap(x + 8, y + 8, small.scaled(64, 64));
      p.drawPixmap(x + 24, y + 90, small);
      p.drawText(x + 48, y + 104, QString::number(i));
    }
    p.drawPixmap(8, 285, TImageList::ProgramPixmap(41));
    p.end();
    Save(sheet, dir, QStringLiteral("images"));
  }
  // The program's icon in the hicolor sizes that `cmake --install` puts in
  // place (data/icons/SIZE/tessarim.png).
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QString folder = QStringLiteral("icons/%1").arg(size);
    QDir(dir).mkpath(folder);
    Save(TImageList::ProgramPixmap(size), QDir(dir).filePath(folder), QStringLiteral("tessarim"));
  }

  TMainForm form;
  form.move(10, 10);
  form.show();
  form.CreateDialogs();
  Settle();
  Save(Grab(form.frameGeometry()), dir, QStringLiteral("frame"));

  // Two stand-in document windows, so that the window and document commands
  // are enabled, named as the frame names a new body and its section.
  const QString untitled = QCoreApplication::translate("TFileCommands", "Adsız") + QStringLiteral("1");
  for (const QString& title : {untitled, untitled + QStringLiteral("-is1")})
    form.AddDocumentWindow(title)->resize(240, 150);
  Action(form, "WindowTileVertical1")->trigger();
  Settle();

  for (const char* name : {"Cisim1", "Dzen1", "Gorunum1", "Pencere1"}) {
    QMenu* menu = Child<QMenu>(&form, name);
    Child<QMenuBar>(&form, "MainMenu1")->setActiveAction(menu->menuAction());
    Settle();
    Save(Grab(form.frameGeometry().united(menu->geometry())), dir,
         QStringLiteral("menu-") + menu->objectName());
    menu->hide();
    Settle();
  }

  auto* creator = Child<TCreatorForm>(&form, "CreatorForm");
  ShootDialog(creator, dir, QStringLiteral("creator"));
  // The new-body dialog where it opens, over the frame.
  creator->show();
  creator->activateWindow();
  Settle();
  Save(Grab(form.frameGeometry().united(creator->frameGeometry())), dir, QStringLiteral("creator-over-frame"));
  creator->hide();
  Settle();
  ShootDialog(Child<QDialog>(&form, "RotateForm"), dir, QStringLiteral("rotate"));
  auto* planes = Child<TRotPlanesForm>(&form, "RotPlanesForm");
  TNavigation shifting;
  shifting.Horizontal.Mode = TDragMode::Shift;
  planes->SetNavigation(shifting);
  ShootDialog(planes, dir, QStringLiteral("planes"));
  planes->SetNavigation(TNavigation());
  auto* vector = Child<TVectorForm>(&form, "VectorForm");
  TPosition position;
  position.X[0] = 37;
  vector->SetPosition(position);
  ShootDialog(vector, dir, QStringLiteral("vector"));
  ShootDialog(Child<QDialog>(&form, "AboutBox"), dir, QStringLiteral("about"));
  TPictureForm picture(&form);
  picture.SetWindowSize(QSize(412, 327));
  ShootDialog(&picture, dir, QStringLiteral("picture"));
  TRecordForm record(&form);
  record.SetWindowSize(QSize(412, 327));
  ShootDialog(&record, dir, QStringLiteral("record"));
  // The open dialog with its filters, as Qt draws it where no desktop offers its own.
  auto* open = Child<QFileDialog>(&form, "OpenDialog");
  open->setOption(QFileDialog::DontUseNativeDialog);
  ShootDialog(open, dir, QStringLiteral("open"));

  // A working session: a 4-dimensional sphere, its 3-dimensional section, a
  // drag of the sphere; the section is drawn bold red over it.
  for (QMdiSubWindow* window : Area(form)->subWindowList()) window->close();
  Settle();
  form.resize(900, 560);
  TRecordingPrompts prompts;
  WhenModal([creator](QWidget* modal) {
    if (modal != creator) return false;
    Child<QListWidget>(creator, "ObjListBox")->setCurrentRow(1);
    Child<TSpinEdit>(creator, "DimCountUpDown")->setValue(4);
    Child<TSpinEdit>(creator, "DetailUpDown")->setValue(16);
    Child<QPushButton>(creator, "OkBtn")->click();
    return true;
  });
  // The properties panel beside the documents, for this session and the next.
  Action(form, "PropertiesAct")->trigger();
  Action(form, "FileNew1")->trigger();
  TMDIChild* sphere = form.ActiveDocument();
  prompts.Answers << QStringLiteral("3");
  Action(form, "NewIntersectionAct")->trigger();
  TMDIChild* section = form.ActiveDocument();
  Action(form, "WindowTileVertical1")->trigger();
  Area(form)->setActiveSubWindow(sphere);
  Settle();
  const QPoint start(80, 80);
  TDrawArea* sphereArea = DrawArea(sphere);
  QTest::mousePress(sphereArea, Qt::LeftButton, {}, start);
  for (int step = 1; step <= 10; ++step) {
    QTest::mouseMove(sphereArea, start + QPoint(4 * step, 3 * step));
    QApplication::processEvents();
  }
  QTest::mouseRelease(sphereArea, Qt::LeftButton, {}, start + QPoint(40, 30));
  Settle();
  Save(Grab(form.frameGeometry()), dir, QStringLiteral("sections"));
  Save(QPixmap::fromImage(sphereArea->BackImage()), dir, QStringLiteral("sections-source"));
  Save(QPixmap::fromImage(DrawArea(section)->BackImage()), dir, QStringLiteral("sections-section"));

  // The navigation aids on the same session: the drawing fitted to the
  // window, the axes overlay and the depth cue; then each alone.
  Action(form, "AxesAct")->trigger();
  Action(form, "DepthCueAct")->trigger();
  Action(form, "FitAct")->trigger();
  Settle();
  Save(Grab(form.frameGeometry()), dir, QStringLiteral("aids"));
  Save(QPixmap::fromImage(sphereArea->BackImage()), dir, QStringLiteral("aids-source"));
  Action(form, "DepthCueAct")->trigger();
  Settle();
  Save(QPixmap::fromImage(sphereArea->BackImage()), dir, QStringLiteral("aids-axes"));
  Action(form, "AxesAct")->trigger();
  Action(form, "DepthCueAct")->trigger();
  Settle();
  Save(QPixmap::fromImage(sphereArea->BackImage()), dir, QStringLiteral("aids-depth-cue"));
  Action(form, "DepthCueAct")->trigger();
  // The faces on the same session: translucent, with their legend and the
  // section as a red solid; then the wireframe again.
  Action(form, "Faces_translucent")->trigger();
  Settle();
  Save(Grab(form.frameGeometry()), dir, QStringLiteral("faces"));
  Action(form, "Faces_off")->trigger();
  sphere->Document.SetZoom(1.0);
  Settle();
  // The measuring run recorded into a GIF, with its progress dialog on the
  // screen half-way.
  {
    QTemporaryDir recordings;
    WhenModal([&](QWidget* modal) {
      if (modal->objectName() != QStringLiteral("RecordForm")) return false;
      Child<QRadioButton>(modal, "MeasuringRunRadio")->setChecked(true);
      Child<QLineEdit>(modal, "TargetEdit")->setText(recordings.filePath(QStringLiteral("run.gif")));
      Child<QPushButton>(modal, "OkBtn")->click();
      return true;
    });
    QTimer::singleShot(1500, &form, [&] { Save(Grab(form.frameGeometry()), dir, QStringLiteral("record-progress")); });
    Action(form, "RecordAct")->trigger();
    Settle();
  }

  // The document's own menu on the right button.
  QMenu* popup = Child<QMenu>(sphere, "PopupMenu1");
  popup->popup(sphereArea->mapToGlobal(QPoint(40, 40)));
  Settle();
  Save(Grab(form.frameGeometry().united(popup->geometry())), dir, QStringLiteral("popup"));
  popup->hide();

  // The new-body dialog with the 120-cell chosen, and the 120-cell beside the
  // hull of a sphere's vertices.
  for (QMdiSubWindow* window : Area(form)->subWindowList()) window->close();
  Settle();
  auto* kinds = Child<QListWidget>(creator, "ObjListBox");
  const auto newBody = [&](int row, int dimensions) {
    WhenModal([creator, kinds, row, dimensions](QWidget* modal) {
      if (modal != creator) return false;
      kinds->setCurrentRow(row);
      if (row != 9) Child<TSpinEdit>(creator, "DimCountUpDown")->setValue(dimensions);
      Child<TSpinEdit>(creator, "DetailUpDown")->setValue(8);
      Child<QPushButton>(creator, "OkBtn")->click();
      return true;
    });
    Action(form, "FileNew1")->trigger();
  };
  kinds->setCurrentRow(9);
  ShootDialog(creator, dir, QStringLiteral("creator-cell"));
  newBody(9, 4);
  newBody(1, 3);
  Action(form, "HullAct")->trigger();
  Action(form, "WindowTileVertical1")->trigger();
  Settle();
  Save(Grab(form.frameGeometry()), dir, QStringLiteral("hull"));

  // The diagram dialog with 4_21 typed, then with a text it refuses; then
  // 4_21 built through it, turned, with its live 7-dimensional section.
  {
    TDiagramForm diagram(&form);
    auto* text = Child<QLineEdit>(&diagram, "DiagramEdit");
    text->setText(QStringLiteral("x3o3o3o3o3o3o *e3o"));
    ShootDialog(&diagram, dir, QStringLiteral("diagram"));
    text->setText(QStringLiteral("x3o3o3o3o *c3o3o3o3o"));
    ShootDialog(&diagram, dir, QStringLiteral("diagram-refused"));
  }
  // The dialog of the join, which asks for the second body and the height.
  {
    TOperandForm operand(&form);
    operand.SetUp(QCoreApplication::translate("TCombineCommands", "Birleşim"), QStringLiteral("kare.body"),
                  {QStringLiteral("kare.body"), QStringLiteral("beşgen.body"), QStringLiteral("kare.body-ikiz")}, 1,
                  true);
    ShootDialog(&operand, dir, QStringLiteral("operand"));
  }
  // Closes every window and builds the body of a diagram through the
  // new-body dialog's last kind and the diagram dialog.
  const auto newDiagramBody = [&](const QString& diagram) {
    for (QMdiSubWindow* window : Area(form)->subWindowList()) window->close();
    Settle();
    WhenModal([creator, kinds, diagram](QWidget* modal) {
      if (modal != creator) return false;
      kinds->setCurrentRow(kinds->count() - 1);
      WhenModal([diagram](QWidget* nested) {
        auto* text = nested->findChild<QLineEdit*>(QStringLiteral("DiagramEdit"));
        if (!text) return false;
        text->setText(diagram);
        Child<QPushButton>(nested, "DiagramOkBtn")->click();
        return true;
      });
      Child<QPushButton>(creator, "OkBtn")->click();
      return true;
    });
    Action(form, "FileNew1")->trigger();
  };
  newDiagramBody(QStringLiteral("x3o3o3o3o3o3o *e3o"));
  TMDIChild* gosset = form.ActiveDocument();
  prompts.Answers << QStringLiteral("7");
  Action(form, "NewIntersectionAct")->trigger();
  Action(form, "WindowTileVertical1")->trigger();
  Area(form)->setActiveSubWindow(gosset);
  Settle();
  TDrawArea* gossetArea = DrawArea(gosset);
  QTest::mousePress(gossetArea, Qt::LeftButton, {}, start);
  for (int step = 1; step <= 10; ++step) {
    QTest::mouseMove(gossetArea, start + QPoint(5 * step, 2 * step));
    QApplication::processEvents();
  }
  QTest::mouseRelease(gossetArea, Qt::LeftButton, {}, start + QPoint(50, 20));
  Settle();
  Save(Grab(form.frameGeometry()), dir, QStringLiteral("diagram-session"));

  // Two views of one body: the truncated tesseract in perspective with
  // translucent faces, and beside it a second view as a Schlegel diagram
  // (in the start pose, where a cell faces the eye).
  newDiagramBody(QStringLiteral("x4x3o3o"));
  Action(form, "Faces_translucent")->trigger();
  Action(form, "NewViewAct")->trigger();
  Action(form, "Projection_schlegel")->trigger();
  Action(form, "Faces_off")->trigger();
  Action(form, "WindowTileVertical1")->trigger();
  Settle();
  Save(Grab(form.frameGeometry()), dir, QStringLiteral("views"));

  for (const QString& error : prompts.Errors) qWarning("error: %s", qPrintable(error));
  return 0;
}
