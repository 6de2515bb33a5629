#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "DialogTestSupport.h"
#include "RecordingPrompts.h"
#include "ui/AboutBox.h"
#include "ui/BoundMenuItem.h"
#include "ui/CreatorForm.h"
#include "ui/DXTimer.h"
#include "ui/ImageList.h"
#include "ui/MDIChild.h"
#include "ui/MainForm.h"
#include "ui/RotPlanesForm.h"
#include "ui/RotateForm.h"
#include "ui/VectorForm.h"

namespace {

struct TActionRow {
  const char* Name;
  const char* Caption;
  const char* Shortcut;
  bool HasImage;
  bool Enabled;
};

// The action list in its order, as the program starts.
const TActionRow ActionTable[] = {
    {"FileNew1", "&Yeni...", "Ctrl+N", true, true},
    {"FileOpen1", "&Aç...", "Ctrl+O", true, true},
    {"FileClose1", "Kapat", "", false, false},
    {"FileSave1", "&Kaydet", "Ctrl+S", true, true},
    {"FileSaveAs1", "&Farklı kaydet...", "", false, true},
    {"FileExit1", "Çıkış", "", false, true},
    {"WindowCascade1", "&Basamakla", "", true, false},
    {"WindowTileHorizontal1", "&Yatay döşe", "", true, false},
    {"WindowTileVertical1", "&Dikey döşe", "", true, false},
    {"WindowMinimizeAll1", "Tümünü &simgeleştir", "", false, false},
    {"WindowArrangeAll1", "Simgeleri düzenle", "", false, false},
    {"HelpAbout1", "&Hakkında...", "", false, true},
    {"RotateAct", "&Açılı döndür...", "Ctrl+A", true, false},
    {"RotatingPlanesAct", "&Döndürme ve öteleme...", "Ctrl+D", true, false},
    {"NewIntersectionAct", "Yeni &arakesit...", "", true, false},
    {"UpdateIntersectionsAct", "Arakesitleri &güncelle", "", true, false},
    {"MakePrismAct", "&Prizmalaştır...", "", true, false},
    {"MakeCylinderAct", "&Silindirleştir...", "", true, false},
    {"Reload", "Tekrar yükle", "", false, true},
    {"VectorizeAct", "Yer vektörü...", "", true, false},
    {"MakePyramidAct", "P&iramitleştir...", "", true, false},
    {"ScaleAct", "&Boyutlandır...", "", true, false},
    {"CenterizeAct", "&Merkezle", "", true, false},
    {"SimplifyAct", "Sadeleştir", "", true, false},
    {"CheckAct", "Kontrol et", "", true, false},
    {"MeasureAct", "Ölç", "", true, true},
};

// A menu or tool bar as names, "-" for a separator.
QStringList Names(const QList<QAction*>& actions) {
  QStringList names;
  for (const QAction* action : actions) {
    names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
  }
  return names;
}

TMDIChild* AddDocument(TMainForm& form, const QString& title) {
  auto* child = new TMDIChild(&form);
  child->setWindowTitle(title);
  form.ClientArea()->addSubWindow(child);
  child->resize(200, 120);
  child->show();
  return child;
}

}  // namespace

class MainFormTest : public QObject {
  Q_OBJECT
private slots:
  void ActionListAtStart() {
    TMainForm form;
    const QList<QAction*> actions = form.ActionList1->findChildren<QAction*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(actions.size(), qsizetype(std::size(ActionTable)));
    for (qsizetype i = 0; i < actions.size(); ++i) {
      const TActionRow& row = ActionTable[i];
      const QAction* action = actions[i];
      const QString name = QString::fromLatin1(row.Name);
      QCOMPARE(action->objectName(), name);
      QCOMPARE(action->text(), QString::fromUtf8(row.Caption));
      QCOMPARE(action->shortcut(), QKeySequence(QString::fromLatin1(row.Shortcut)));
      QVERIFY2(action->icon().isNull() != row.HasImage, row.Name);
      QVERIFY2(action->isEnabled() == row.Enabled, row.Name);
      QCOMPARE(action->isCheckable(), name == QLatin1String("UpdateIntersectionsAct"));
      QVERIFY(!action->isChecked());
      const QString hint = name == QLatin1String("Reload")
                               ? QString()
                               : QString::fromUtf8(row.Caption).remove(QLatin1Char('&'));
      QCOMPARE(action->statusTip(), hint);
    }
    QCOMPARE(form.ToolBar2->widgetForAction(form.FileNew1)->toolTip(), QStringLiteral("Yeni..."));
  }

  void FrameAtStart() {
    TMainForm form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Tessarim"));
    QCOMPARE(form.size(), QSize(661, 344));
    QVERIFY(qobject_cast<QMdiArea*>(form.centralWidget()));
    QVERIFY(form.ClientArea()->subWindowList().isEmpty());
    QCOMPARE(form.ActiveDocument(), nullptr);
    QVERIFY(!form.DXTimer->Enabled());
    QCOMPARE(form.MainMenu1->objectName(), QStringLiteral("MainMenu1"));
    QCOMPARE(form.findChild<QObject*>("ImageList1"), form.ImageList1);
    for (const char* name : {"OpenDialog", "SaveDialog", "DXTimer", "StatusBar", "ToolBar2"})
      QVERIFY2(form.findChild<QObject*>(name), name);
  }

  void StatusBarAtStart() {
    TMainForm form;
    const Qt::Alignment alignments[3] = {Qt::AlignCenter, Qt::AlignCenter,
                                         Qt::AlignLeft | Qt::AlignVCenter};
    const QStringList texts = {"Yatay: b0 - b0", "Dikey: b0 - b0", "0 boyutlu."};
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(form.StatusText(i), texts[i]);
      auto* panel = form.StatusBar->findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(i));
      QVERIFY(panel);
      QCOMPARE(panel->alignment(), alignments[i]);
      QVERIFY(panel->width() >= 80);
      // The panel holds its widest text in the font it is drawn with.
      QVERIFY(panel->fontMetrics().horizontalAdvance(i == 2 ? "10 boyutlu." : "Yatay: b9 - b9") <=
              panel->contentsRect().width());
    }
    form.SetStatusText(2, "3 boyutlu.");
    QCOMPARE(form.StatusText(2), QStringLiteral("3 boyutlu."));
  }

  void Menus() {
    TMainForm form;
    const QList<QAction*> top = form.MainMenu1->actions();
    QStringList captions;
    for (const QAction* a : top) captions << a->text();
    QCOMPARE(captions, QStringList({"&Cisim", "&Düzen", "&Pencere", "&Yardım"}));
    QCOMPARE(form.Cisim1->menuAction()->statusTip(), QStringLiteral("Cisim"));
    QCOMPARE(form.Pencere1->menuAction()->statusTip(), QStringLiteral("Window related commands"));
    QCOMPARE(form.Yardm1->menuAction()->statusTip(), QStringLiteral("Help topics"));

    QCOMPARE(Names(form.Cisim1->actions()),
             QStringList({"FileNew1", "FileOpen1", "Tekrarykle1", "FileClose1", "FileSave1",
                          "FileSaveAs1", "-", "FileExit1"}));
    QCOMPARE(Names(form.Dzen1->actions()),
             QStringList({"RotateAct", "Yervektr1", "Dndrmeveteleme1", "-", "UpdateIntersectionsAct",
                          "Yeniarakesit1", "-", "CenterizeAct", "ScaleAct", "-", "MakePrismAct",
                          "MakePyramidAct", "MakeCylinderAct", "-", "SimplifyAct", "CheckAct",
                          "MeasureAct"}));
    QCOMPARE(Names(form.Pencere1->actions()),
             QStringList({"WindowCascade1", "WindowTileHorizontal1", "WindowTileVertical1",
                          "WindowMinimizeAll1", "WindowArrangeAll1"}));
    QCOMPARE(Names(form.Yardm1->actions()), QStringList({"HelpAbout1"}));
  }

  // The items with shortcuts of their own show them and mirror their action.
  void MenuItemsOfTheirOwn() {
    TMainForm form;
    const struct {
      TBoundMenuItem* Item;
      QAction* Action;
      const char* Shortcut;
    } items[] = {{form.Yervektr1, form.VectorizeAct, "Ctrl+V"},
                 {form.Dndrmeveteleme1, form.RotatingPlanesAct, "Ctrl+M"},
                 {form.Yeniarakesit1, form.NewIntersectionAct, "Ctrl+I"}};
    for (const auto& entry : items) {
      QCOMPARE(entry.Item->shortcut(), QKeySequence(QString::fromLatin1(entry.Shortcut)));
      QCOMPARE(entry.Item->text(), entry.Action->text());
      QCOMPARE(entry.Item->icon().cacheKey(), entry.Action->icon().cacheKey());
      QVERIFY(!entry.Item->isEnabled());
    }
    form.SetDocumentCommandsEnabled(true);
    for (const auto& entry : items) QVERIFY(entry.Item->isEnabled());
    form.SetDocumentCommandsEnabled(false);
    for (const auto& entry : items) QVERIFY(!entry.Item->isEnabled());

    // The reload item has a state of its own and a hint where the action has none.
    QCOMPARE(form.Tekrarykle1->text(), QStringLiteral("Tekrar yükle"));
    QCOMPARE(form.Tekrarykle1->statusTip(), QStringLiteral("Tekrar yükle"));
    QVERIFY(!form.Tekrarykle1->isEnabled());
    QVERIFY(form.Reload->isEnabled());
    form.SetDocumentCommandsEnabled(true);
    QVERIFY(!form.Tekrarykle1->isEnabled());
    form.SetReloadItemEnabled(true);
    form.SetDocumentCommandsEnabled(false);
    QVERIFY(form.Tekrarykle1->isEnabled());
    QSignalSpy reload(form.Reload, &QAction::triggered);
    form.Tekrarykle1->trigger();
    QCOMPARE(reload.count(), 1);
  }

  void DocumentCommandsSwitchTogether() {
    TMainForm form;
    QList<QAction*> commands = {form.RotateAct, form.RotatingPlanesAct, form.NewIntersectionAct,
                                form.UpdateIntersectionsAct, form.MakePrismAct, form.MakeCylinderAct,
                                form.VectorizeAct, form.MakePyramidAct, form.ScaleAct,
                                form.CenterizeAct, form.SimplifyAct, form.CheckAct};
    form.SetDocumentCommandsEnabled(true);
    for (QAction* a : commands) QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
    form.SetDocumentCommandsEnabled(false);
    for (QAction* a : commands) QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
    QVERIFY(form.MeasureAct->isEnabled());
    QVERIFY(form.FileNew1->isEnabled());
  }

  void ToolBar() {
    TMainForm form;
    QCOMPARE(Names(form.ToolBar2->actions()),
             QStringList({"FileNew1", "FileOpen1", "FileSave1", "-", "WindowCascade1",
                          "WindowTileHorizontal1", "WindowTileVertical1", "-", "RotateAct",
                          "VectorizeAct", "RotatingPlanesAct", "-", "NewIntersectionAct",
                          "UpdateIntersectionsAct", "-", "ScaleAct", "CenterizeAct", "-",
                          "MakePrismAct", "MakePyramidAct", "MakeCylinderAct"}));
    QCOMPARE(form.ToolBar2->height(), 30);
    QCOMPARE(form.toolBarArea(form.ToolBar2), Qt::TopToolBarArea);
    QVERIFY(!form.ToolBar2->widgetForAction(form.RotateAct)->isEnabled());
    form.SetDocumentCommandsEnabled(true);
    QVERIFY(form.ToolBar2->widgetForAction(form.RotateAct)->isEnabled());
  }

  // Each command key reaches its action once, Ctrl+D and Ctrl+M the same one,
  // and none while the commands are disabled.
  void Shortcuts() {
    TMainForm form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QSignalSpy planes(form.RotatingPlanesAct, &QAction::triggered);
    QSignalSpy vector(form.VectorizeAct, &QAction::triggered);
    QSignalSpy section(form.NewIntersectionAct, &QAction::triggered);
    QSignalSpy rotate(form.RotateAct, &QAction::triggered);
    QTest::keyClick(&form, Qt::Key_M, Qt::ControlModifier);
    QTest::keyClick(&form, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(planes.count() + rotate.count(), 0);

    form.SetDocumentCommandsEnabled(true);
    QTest::keyClick(&form, Qt::Key_D, Qt::ControlModifier);
    QTest::keyClick(&form, Qt::Key_M, Qt::ControlModifier);
    QTest::keyClick(&form, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&form, Qt::Key_I, Qt::ControlModifier);
    QTest::keyClick(&form, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(planes.count(), 2);
    QCOMPARE(vector.count(), 1);
    QCOMPARE(section.count(), 1);
    QCOMPARE(rotate.count(), 1);
  }

  void DialogsExistOnceAndHidden() {
    TMainForm form;
    form.CreateDialogs();
    const QList<QDialog*> dialogs = {form.AboutBox, form.CreatorForm, form.RotPlanesForm,
                                     form.RotateForm, form.VectorForm};
    QStringList names;
    for (QDialog* dialog : dialogs) {
      QVERIFY(dialog);
      QVERIFY(dialog->isHidden());
      QCOMPARE(dialog->parent(), &form);
      QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
      names << dialog->objectName();
    }
    QCOMPARE(names, QStringList({"AboutBox", "CreatorForm", "RotPlanesForm", "RotateForm", "VectorForm"}));
    QCOMPARE(form.AboutBox->size(), QSize(298, 125));
  }

  void AboutCommandShowsTheAboutBox() {
    TMainForm form;
    form.CreateDialogs();
    QWidget* shown = nullptr;
    QString focus;
    WhenModalActive([&](QWidget* modal) {
      shown = modal;
      focus = FocusName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    form.HelpAbout1->trigger();
    QCOMPARE(shown, form.AboutBox);
    QCOMPARE(focus, QStringLiteral("OKButton"));
    QVERIFY(form.AboutBox->isHidden());
  }

  void WindowCommandsFollowTheDocumentWindows() {
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QList<QAction*> anyWindow = {form.WindowCascade1, form.WindowTileHorizontal1,
                                       form.WindowTileVertical1, form.WindowMinimizeAll1,
                                       form.WindowArrangeAll1};
    TMDIChild* first = AddDocument(form, "Adsız1");
    TMDIChild* second = AddDocument(form, "Adsız2");
    form.ClientArea()->setActiveSubWindow(second);
    QTRY_VERIFY(form.FileClose1->isEnabled());
    for (QAction* a : anyWindow) QVERIFY(a->isEnabled());
    QCOMPARE(form.ActiveDocument(), second);
    QCOMPARE(form.DocumentCount(), 2);

    // The window menu lists both, the active one checked, and activates a choice.
    emit form.Pencere1->aboutToShow();
    QList<QAction*> items = form.Pencere1->actions().mid(6);
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0]->text(), QStringLiteral("&1 Adsız1"));
    QVERIFY(!items[0]->isChecked());
    QVERIFY(items[1]->isChecked());
    items[0]->trigger();
    QCOMPARE(form.ActiveDocument(), first);

    form.FileClose1->trigger();
    QTRY_COMPARE(form.DocumentCount(), 1);
    emit form.Pencere1->aboutToShow();
    QCOMPARE(form.Pencere1->actions().size(), 7);

    second->close();
    QTRY_VERIFY(!form.WindowCascade1->isEnabled());
    for (QAction* a : anyWindow) QVERIFY(!a->isEnabled());
    QVERIFY(!form.FileClose1->isEnabled());
    emit form.Pencere1->aboutToShow();
    QCOMPARE(form.Pencere1->actions().size(), 5);
  }

  void TilingInRowsAndColumns() {
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QList<TMDIChild*> windows;
    for (const char* title : {"a", "b", "c"}) windows << AddDocument(form, title);
    windows[2]->showMaximized();
    const QRect area = form.ClientArea()->viewport()->rect();

    form.WindowTileHorizontal1->trigger();
    int top = area.top();
    for (TMDIChild* w : windows) {
      QVERIFY(!w->isMaximized());
      QCOMPARE(w->geometry().left(), area.left());
      QCOMPARE(w->geometry().width(), area.width());
      QCOMPARE(w->geometry().top(), top);
      top = w->geometry().bottom() + 1;
    }
    QCOMPARE(top, area.bottom() + 1);

    form.WindowTileVertical1->trigger();
    int left = area.left();
    for (TMDIChild* w : windows) {
      QCOMPARE(w->geometry().top(), area.top());
      QCOMPARE(w->geometry().height(), area.height());
      QCOMPARE(w->geometry().left(), left);
      left = w->geometry().right() + 1;
    }
    QCOMPARE(left, area.right() + 1);
  }

  void MinimiseAllAndArrangeIcons() {
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QList<TMDIChild*> windows;
    for (const char* title : {"a", "b"}) windows << AddDocument(form, title);
    form.WindowMinimizeAll1->trigger();
    for (TMDIChild* w : windows) QVERIFY(w->isMinimized());
    windows[0]->move(100, 10);
    windows[1]->move(30, 40);
    form.WindowArrangeAll1->trigger();
    const QRect area = form.ClientArea()->viewport()->rect();
    QCOMPARE(windows[0]->geometry().bottomLeft(), QPoint(0, area.bottom()));
    QCOMPARE(windows[1]->geometry().bottomLeft(), QPoint(windows[0]->width(), area.bottom()));

    // Tiling leaves the icons where they are and uses the space above them.
    windows[1]->showNormal();
    form.WindowTileHorizontal1->trigger();
    QVERIFY(windows[0]->isMinimized());
    QCOMPARE(windows[1]->geometry().top(), 0);
    QCOMPARE(windows[1]->geometry().bottom(), windows[0]->geometry().top() - 1);
  }

  // The measuring run is switched by its command; without a document it
  // ends at the first tick with no report.
  void MeasuringRunWithoutADocument() {
    TRecordingPrompts prompts;
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    form.MeasureAct->trigger();
    QVERIFY(form.DXTimer->Enabled());
    QCOMPARE(form.MeasureTicks, 0);
    QTRY_VERIFY(!form.DXTimer->Enabled());
    QVERIFY(prompts.Messages.isEmpty());
    QVERIFY(prompts.Errors.isEmpty());
  }
};

QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
