/*
 * Checks the main frame as it starts and as document windows come and go: the action list row by
 * row against ActionTable, the menus, tool bar and status bar, unique mnemonics and shortcuts,
 * dialog layout, and the window commands. Language tests take their rows from
 * ActionListAtStart_data, one Turkish and one English, and install the language with
 * TLanguageScope before building the frame, which restores Turkish when it goes out of scope.
 * Tests that need focus or geometry show the frame and wait until it is exposed or active.
 * SetDocumentCommandsEnabled switches the document commands as the frame does, so bound menu
 * items, tool bar buttons and shortcuts can be checked without a document.
 */
#include <algorithm>
#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QPushButton>
#include <QToolBar>

#include "DialogTestSupport.h"
#include "DocumentTestSupport.h"
#include "RecordingPrompts.h"
#include "UiTestMain.h"
#include "text/Language.h"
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

// One expected action: object name, Turkish and English captions, shortcut text, whether an icon
// is set and whether the action is enabled at start.
struct TActionRow {
  const char* Name;
  const char* Caption;  // Turkish, as designed.
  const char* English;
  const char* Shortcut;
  bool HasImage;
  bool Enabled;
};

// The action list in its order, as the program starts.
const TActionRow ActionTable[] = {
    {"FileNew1", "&Yeni...", "&New...", "Ctrl+N", true, true},
    {"FileOpen1", "&Aç...", "&Open...", "Ctrl+O", true, true},
    {"FileClose1", "Kapat", "&Close", "", false, false},
    {"FileSave1", "&Kaydet", "&Save", "Ctrl+S", true, false},
    {"FileSaveAs1", "&Farklı kaydet...", "Save &as...", "", false, false},
    {"FileExit1", "Çıkış", "E&xit", "", false, true},
    {"WindowCascade1", "&Basamakla", "&Cascade", "", true, false},
    {"WindowTileHorizontal1", "&Yatay döşe", "Tile &horizontally", "", true, false},
    {"WindowTileVertical1", "&Dikey döşe", "Tile &vertically", "", true, false},
    {"WindowMinimizeAll1", "Tümünü &simgeleştir", "&Minimise all", "", false, false},
    {"WindowArrangeAll1", "Simgeleri düzenle", "&Arrange icons", "", false, false},
    {"NewViewAct", "Yeni &görünüm", "&New view", "", false, false},
    {"HelpAbout1", "&Hakkında...", "&About...", "", false, true},
    {"RotateAct", "&Açılı döndür...", "Rotate by an &angle...", "Ctrl+A", true, false},
    {"RotatingPlanesAct", "&Döndürme ve öteleme...", "&Rotation and shift...", "Ctrl+D", true, false},
    {"NewIntersectionAct", "Yeni &arakesit...", "New &section...", "", true, false},
    {"UpdateIntersectionsAct", "Arakesitleri &güncelle", "&Update sections", "", true, false},
    {"MakePrismAct", "&Prizmalaştır...", "Make a pr&ism...", "", true, false},
    {"MakeCylinderAct", "&Silindirleştir...", "Re&volve...", "", true, false},
    {"Reload", "Tekrar yükle", "&Reload", "", false, true},
    {"VectorizeAct", "Yer vektörü...", "&Position vector...", "", true, false},
    {"MakePyramidAct", "P&iramitleştir...", "Make a p&yramid...", "", true, false},
    {"ScaleAct", "&Boyutlandır...", "Sca&le...", "", true, false},
    {"CenterizeAct", "&Merkezle", "&Centre", "", true, false},
    {"SimplifyAct", "Sadeleştir", "Simpli&fy", "", true, false},
    {"CheckAct", "Kontrol et", "Chec&k", "", true, false},
    {"MeasureAct", "Ölç", "&Measure", "", true, true},
    {"HullAct", "Dışbükey örtü...", "Convex &hull...", "", false, false},
    {"ProductAct", "Ça&rpım...", "Pro&duct...", "", false, false},
    {"JoinAct", "Bir&leşim...", "&Join...", "", false, false},
    {"FreeSumAct", "&Toplam...", "Fr&ee sum...", "", false, false},
    {"DualAct", "İki&z", "Dual", "", false, false},
    {"UndoAct", "G&eri al", "U&ndo", "Ctrl+Z", false, false},
    {"RedoAct", "&Yinele", "Red&o", "Ctrl+Y", false, false},
    {"StartPoseAct", "Başlangıç &konumu", "Back to s&tart", "Ctrl+Home", false, false},
    {"ZoomInAct", "&Yakınlaştır", "Zoom &in", "Ctrl++", false, false},
    {"ZoomOutAct", "&Uzaklaştır", "Zoom &out", "Ctrl+-", false, false},
    {"FitAct", "&Pencereye sığdır", "&Fit to window", "Ctrl+0", false, false},
    {"AxesAct", "&Eksenler", "&Axes", "", false, true},
    {"DepthCueAct", "&Derinlik ipucu", "&Depth cue", "", false, true},
    {"SweepAct", "&Kesit taraması", "Section &sweep", "", false, false},
    {"SweepUpAct", "Kesiti ile&rlet", "Sweep for&ward", "PgUp", false, false},
    {"SweepDownAct", "Kesiti geri &çek", "Sweep &back", "PgDown", false, false},
    {"AutosaveAct", "Kurtar&ma kopyaları...", "Recovery &copies...", "", false, true},
};

// The commands of the navigation aids: checkable toggles, and a hint of
// their own for each.
const char* const Toggles[] = {"AxesAct", "DepthCueAct", "SweepAct"};
// Commands whose status tip is a sentence of their own and equal to the tool tip;
// ActionListAtStart checks them apart from the hints derived from captions.
const char* const AidCommands[] = {"UndoAct", "RedoAct", "StartPoseAct", "ZoomInAct", "ZoomOutAct", "FitAct",
                                   "AxesAct", "DepthCueAct", "SweepAct", "SweepUpAct", "SweepDownAct",
                                   "AutosaveAct", "NewViewAct"};

// The commands whose hint says more than their caption.
const struct {
  // Hint is the Turkish status tip and English the English one; either replaces the caption-based
  // hint in ActionListAtStart.
  const char* Name;
  const char* Hint;
  const char* English;
} LongHints[] = {
    {"HullAct", "Etkin cismin köşelerinin dışbükey örtüsünü yeni bir pencerede kurar",
     "Builds the convex hull of the active body's vertices in a new window"},
    {"ProductAct", "Etkin cisimle seçilen bir cismin Kartezyen çarpımını yeni bir pencerede kurar",
     "Builds the Cartesian product of the active body and a chosen one in a new window"},
    {"JoinAct",
     "Etkin cisimle seçilen bir cismi ayrı uzaylara koyup birleştirir (her öğeyi ötekinin her öğesine bağlar); "
     "sonucu yeni bir pencerede açar",
     "Joins the active body and a chosen one, placed in spaces of their own (every element joined to every "
     "element of the other), in a new window"},
    {"FreeSumAct",
     "Etkin cisimle seçilen bir cismin serbest toplamını (ayrı eksenlerdeki iki dışbükey cismin ortak örtüsünü) "
     "yeni bir pencerede kurar",
     "Builds the free sum of the active body and a chosen one (the hull of the two convex bodies in axes of "
     "their own) in a new window"},
    {"DualAct", "Etkin dışbükey cismin ikizini (fasetleri köşe, köşeleri faset olan cismi) yeni bir pencerede kurar",
     "Builds the dual of the active convex body (its facets become vertices and its vertices facets) in a new "
     "window"},
};

// Installs a language for the life of a test and puts Turkish back.
class TLanguageScope {
public:
  // qFatal ends the run at once if the language cannot be installed, rather than letting every
  // caption comparison go on under the wrong language.
  explicit TLanguageScope(bool english) {
    if (!InstallLanguage(english ? TLanguage::English : TLanguage::Turkish)) qFatal("cannot install the language");
  }
  // Turkish is put back whatever was installed, so the next test starts from the designed
  // language; the result of the call is not checked.
  ~TLanguageScope() { InstallLanguage(TLanguage::Turkish); }
  // Not copyable, so each scope restores the language once.
  TLanguageScope(const TLanguageScope&) = delete;
  TLanguageScope& operator=(const TLanguageScope&) = delete;
};

// The letter after a menu text's mnemonic mark, lower case; none for a text without one.
QChar Mnemonic(const QString& text) {
  // The loop stops one short of the end, so a trailing '&' has no letter; a doubled "&&" is a
  // literal ampersand and is stepped over with the extra ++i. Examples: "Save &as..." gives 'a',
  // "A&&B" gives none, "&&x&Y" gives 'y'.
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
    ++i;
  }
  // A null QChar, which the caller tests with isNull to skip texts without a mnemonic.
  return {};
}

// A menu or tool bar as names, "-" for a separator.
QStringList Names(const QList<QAction*>& actions) {
  QStringList names;
  for (const QAction* action : actions) {
    names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
  }
  return names;
}

// Every window added here gets the same size, 200 by 120, before any tiling or arranging moves it.
TMDIChild* AddDocument(TMainForm& form, const QString& title) {
  TMDIChild* child = form.AddDocumentWindow(title);
  child->resize(200, 120);
  return child;
}

QMenu* Menu(const TMainForm& form, const char* name) { return Child<QMenu>(&form, name); }

// The seventeen commands that act on the active document.
const char* const DocumentCommands[] = {"RotateAct", "RotatingPlanesAct", "NewIntersectionAct",
                                        "UpdateIntersectionsAct", "MakePrismAct", "MakeCylinderAct",
                                        "VectorizeAct", "MakePyramidAct", "ScaleAct",
                                        "CenterizeAct", "SimplifyAct", "CheckAct", "HullAct",
                                        "ProductAct", "JoinAct", "FreeSumAct", "DualAct"};

// Enables or disables them as the frame does for an active document or none.
void SetDocumentCommandsEnabled(const TMainForm& form, bool enabled) {
  // Sets each of the seventeen actions directly; the checks that follow such calls look at the
  // menu items and tool bar buttons that follow these actions.
  for (const char* name : DocumentCommands) Action(form, name)->setEnabled(enabled);
}

}  // namespace

class MainFormTest : public QObject {
  Q_OBJECT
private slots:
  // One Turkish row and one English row; Menus, MnemonicsAndShortcutsAreUnique and DialogTextsFit
  // call this from their own _data functions.
  void ActionListAtStart_data() {
    QTest::addColumn<bool>("english");
    QTest::newRow("Turkish") << false;
    QTest::newRow("English") << true;
  }
  void ActionListAtStart() {
    QFETCH(bool, english);
    // Installed before the frame is built, since the frame takes its captions from the language
    // present when it is made.
    const TLanguageScope language(english);
    TMainForm form;
    // Direct children only, in creation order; every comparison below depends on this order
    // matching the table's.
    const QList<QAction*> actions =
        Child<QObject>(&form, "ActionList1")->findChildren<QAction*>(Qt::FindDirectChildrenOnly);
    // The counts must match first, so that indexing ActionTable by an action's position stays in
    // range.
    QCOMPARE(actions.size(), qsizetype(std::size(ActionTable)));
    for (qsizetype i = 0; i < actions.size(); ++i) {
      const TActionRow& row = ActionTable[i];
      const QAction* action = actions[i];
      const QString name = QString::fromLatin1(row.Name);
      QCOMPARE(action->objectName(), name);
      const QString caption = QString::fromUtf8(english ? row.English : row.Caption);
      QCOMPARE(action->text(), caption);
      QCOMPARE(action->shortcut(), QKeySequence(QString::fromLatin1(row.Shortcut)));
      QVERIFY2(action->icon().isNull() != row.HasImage, row.Name);
      QVERIFY2(action->isEnabled() == row.Enabled, row.Name);
      // Only UpdateIntersectionsAct and the three toggles may be checkable, and none may be
      // checked at start.
      const bool toggle = std::find_if(std::begin(Toggles), std::end(Toggles),
                                       [&](const char* t) { return name == QLatin1String(t); }) != std::end(Toggles);
      QCOMPARE(action->isCheckable(), name == QLatin1String("UpdateIntersectionsAct") || toggle);
      QVERIFY(!action->isChecked());
      const bool aid = std::find_if(std::begin(AidCommands), std::end(AidCommands),
                                    [&](const char* t) { return name == QLatin1String(t); }) != std::end(AidCommands);
      // An aid command's status tip must be at least six characters longer than its caption and
      // equal to its tool tip; the caption-based hint check is skipped for it.
      if (aid) {
        // A sentence of its own, not the caption.
        QVERIFY2(action->statusTip().size() > action->text().size() + 5, row.Name);
        QCOMPARE(action->toolTip(), action->statusTip());
        continue;
      }
      // For other actions the hint is the caption with its '&' marks removed, so "&Farklı
      // kaydet..." expects "Farklı kaydet..."; Reload expects an empty hint, and a LongHints entry
      // replaces either.
      QString hint = name == QLatin1String("Reload") ? QString() : QString(caption).remove(QLatin1Char('&'));
      for (const auto& own : LongHints) {
        if (name == QLatin1String(own.Name)) hint = QString::fromUtf8(english ? own.English : own.Hint);
      }
      QCOMPARE(action->statusTip(), hint);
    }
    // The tool bar button's tool tip drops the mnemonic mark as well.
    QCOMPARE(Child<QToolBar>(&form, "ToolBar2")->widgetForAction(Action(form, "FileNew1"))->toolTip(),
             english ? QStringLiteral("New...") : QStringLiteral("Yeni..."));
  }

  void FrameAtStart() {
    TMainForm form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Tessarim"));
    QCOMPARE(form.size(), QSize(661, 344));
    QVERIFY(qobject_cast<QMdiArea*>(form.centralWidget()));
    QCOMPARE(form.centralWidget(), Area(form));
    QVERIFY(Area(form)->subWindowList().isEmpty());
    QCOMPARE(form.ActiveDocument(), nullptr);
    QVERIFY(!Child<TDXTimer>(&form, "DXTimer")->Enabled());
    QCOMPARE(form.menuBar(), Child<QMenuBar>(&form, "MainMenu1"));
    // findChild searches the whole tree, so each helper only has to exist somewhere below the
    // frame.
    for (const char* name : {"ImageList1", "OpenDialog", "SaveDialog", "DXTimer", "StatusBar", "ToolBar2"})
      QVERIFY2(form.findChild<QObject*>(name), name);
  }

  void StatusBarAtStart() {
    TMainForm form;
    // Both navigation panels are centred; the dimension panel is left-aligned and centred
    // vertically.
    const Qt::Alignment alignments[3] = {Qt::AlignCenter, Qt::AlignCenter,
                                         Qt::AlignLeft | Qt::AlignVCenter};
    const QStringList texts = {"Yatay: b0 - b0", "Dikey: b0 - b0", "0 boyutlu."};
    for (int i = 0; i < 3; ++i) {
      // Panels are found by object name StatusPanel0 to StatusPanel2, in the same order as
      // StatusText's index.
      QCOMPARE(StatusText(form, i), texts[i]);
      auto* panel = Child<QStatusBar>(&form, "StatusBar")->findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(i));
      QVERIFY(panel);
      QCOMPARE(panel->alignment(), alignments[i]);
      // The width floor holds whatever the font; the fit test that follows uses the panel's own
      // font.
      QVERIFY(panel->width() >= 80);
      // The panel holds its widest text in the font it is drawn with.
      QVERIFY(panel->fontMetrics().horizontalAdvance(i == 2 ? "10 boyutlu." : "Yatay: b9 - b9") <=
              panel->contentsRect().width());
    }
  }

  void Menus_data() { ActionListAtStart_data(); }
  void Menus() {
    QFETCH(bool, english);
    const TLanguageScope language(english);
    TMainForm form;
    // Top-level captions are compared with their '&' marks kept.
    const QList<QAction*> top = Child<QMenuBar>(&form, "MainMenu1")->actions();
    QStringList captions;
    for (const QAction* a : top) captions << a->text();
    QCOMPARE(captions, english ? QStringList({"&Body", "&Edit", "&View", "&Window", "&Help"})
                               : QStringList({"&Cisim", "&Düzen", "&Görünüm", "&Pencere", "&Yardım"}));
    // The Body menu's status tip follows the language, unlike the Window and Help tips below.
    QCOMPARE(Menu(form, "Cisim1")->menuAction()->statusTip(), english ? QStringLiteral("Body") : QStringLiteral("Cisim"));
    // English in Turkish too, as designed.
    QCOMPARE(Menu(form, "Pencere1")->menuAction()->statusTip(), QStringLiteral("Window related commands"));
    QCOMPARE(Menu(form, "Yardm1")->menuAction()->statusTip(), QStringLiteral("Help topics"));

    // Tekrarykle1 is the bound menu item; the Reload action itself is in none of the menus listed
    // here.
    QCOMPARE(Names(Menu(form, "Cisim1")->actions()),
             QStringList({"FileNew1", "FileOpen1", "Tekrarykle1", "FileClose1", "FileSave1",
                          "FileSaveAs1", "-", "SavePictureAct", "CopyPictureAct", "RecordAct", "StopRecordAct",
                          "-", "RecentMenu", "-", "FileExit1"}));
    // The edit menu shows three bound items, Yervektr1, Dndrmeveteleme1 and Yeniarakesit1, in
    // place of their actions, which the tool bar shows instead.
    QCOMPARE(Names(Menu(form, "Dzen1")->actions()),
             QStringList({"UndoAct", "RedoAct", "-", "RotateAct", "Yervektr1", "Dndrmeveteleme1", "StartPoseAct",
                          "-", "UpdateIntersectionsAct",
                          "Yeniarakesit1", "-", "CenterizeAct", "ScaleAct", "-", "MakePrismAct",
                          "MakePyramidAct", "MakeCylinderAct", "HullAct", "ProductAct", "JoinAct", "FreeSumAct",
                          "DualAct", "-", "SimplifyAct", "CheckAct",
                          "MeasureAct"}));
    QCOMPARE(Names(Menu(form, "Gorunum1")->actions()),
             QStringList({"ZoomInAct", "ZoomOutAct", "FitAct", "-", "AxesAct", "DepthCueAct", "ProjectionMenuAct",
                          "FacesMenuAct", "-", "SweepAct", "SweepUpAct", "SweepDownAct", "-", "AutosaveAct", "PropertiesAct"}));
    // Seven fixed entries; when the menu is about to show, a separator and one entry for each open
    // document are added after them.
    QCOMPARE(Names(Menu(form, "Pencere1")->actions()),
             QStringList({"NewViewAct", "-", "WindowCascade1", "WindowTileHorizontal1", "WindowTileVertical1",
                          "WindowMinimizeAll1", "WindowArrangeAll1"}));
    QCOMPARE(Names(Menu(form, "Yardm1")->actions()), QStringList({"HelpAbout1", "HelpKeysAct"}));
  }

  // The items with shortcuts of their own show them and mirror their action.
  void MenuItemsOfTheirOwn() {
    TMainForm form;
    const struct {
      const char* Item;
      const char* Action;
      const char* Shortcut;
    } items[] = {{"Yervektr1", "VectorizeAct", "Ctrl+V"},
                 {"Dndrmeveteleme1", "RotatingPlanesAct", "Ctrl+M"},
                 {"Yeniarakesit1", "NewIntersectionAct", "Ctrl+I"}};
    // Each bound item has its own shortcut, different from its action's (Ctrl+M here against
    // Ctrl+D on RotatingPlanesAct), and shows the action's text and icon; equal cache keys show
    // the same icon.
    for (const auto& entry : items) {
      const TBoundMenuItem* item = Child<TBoundMenuItem>(&form, entry.Item);
      const QAction* action = Action(form, entry.Action);
      QCOMPARE(item->shortcut(), QKeySequence(QString::fromLatin1(entry.Shortcut)));
      QCOMPARE(item->text(), action->text());
      QCOMPARE(item->icon().cacheKey(), action->icon().cacheKey());
      QVERIFY(!item->isEnabled());
    }
    // The items follow their actions' enabled state both ways.
    SetDocumentCommandsEnabled(form, true);
    for (const auto& entry : items) QVERIFY(Child<TBoundMenuItem>(&form, entry.Item)->isEnabled());
    SetDocumentCommandsEnabled(form, false);
    for (const auto& entry : items) QVERIFY(!Child<TBoundMenuItem>(&form, entry.Item)->isEnabled());

    // The reload item has a state of its own and a hint where the action has none.
    TBoundMenuItem* reloadItem = Child<TBoundMenuItem>(&form, "Tekrarykle1");
    QAction* reload = Action(form, "Reload");
    QCOMPARE(reloadItem->text(), QStringLiteral("Tekrar yükle"));
    QCOMPARE(reloadItem->statusTip(), QStringLiteral("Tekrar yükle"));
    QVERIFY(!reloadItem->isEnabled());
    QVERIFY(reload->isEnabled());
    // The reload item does not follow the document commands: enabling them leaves it off, and once
    // it is enabled by hand, disabling them leaves it on.
    SetDocumentCommandsEnabled(form, true);
    QVERIFY(!reloadItem->isEnabled());
    reloadItem->setEnabled(true);
    SetDocumentCommandsEnabled(form, false);
    QVERIFY(reloadItem->isEnabled());
    // Triggering the item must trigger the Reload action exactly once.
    QSignalSpy reloads(reload, &QAction::triggered);
    reloadItem->trigger();
    QCOMPARE(reloads.count(), 1);
  }

  // Within the menu bar and within each menu no two entries share a mnemonic
  // letter, in either language, and no two commands share a shortcut. The
  // designed Turkish edit menu gives "&Açılı döndür..." and "Yeni &arakesit..."
  // the same letter; that pair is kept as designed, and nothing else.
  void MnemonicsAndShortcutsAreUnique_data() { ActionListAtStart_data(); }
  void MnemonicsAndShortcutsAreUnique() {
    QFETCH(bool, english);
    const TLanguageScope language(english);
    TMainForm form;
    // The menu bar and every QMenu under the frame are checked, each on its own.
    QList<QWidget*> menus{Child<QMenuBar>(&form, "MainMenu1")};
    for (QMenu* menu : form.findChildren<QMenu*>()) menus << menu;
    QStringList clashes;
    for (const QWidget* menu : menus) {
      // Letters are kept per menu, so one letter in two different menus is allowed.
      QHash<QChar, QString> taken;
      for (const QAction* a : menu->actions()) {
        const QChar letter = Mnemonic(a->text());
        if (letter.isNull()) continue;
        // A clash is recorded as "earlier / later"; the later entry then holds the letter.
        if (taken.contains(letter)) clashes << taken[letter] + QStringLiteral(" / ") + a->objectName();
        taken.insert(letter, a->objectName());
      }
    }
    // The order in the expected clash follows the edit menu, RotateAct before Yeniarakesit1.
    QCOMPARE(clashes, english ? QStringList() : QStringList({"RotateAct / Yeniarakesit1"}));

    // Shortcuts must be unique over every named action in the frame, bound menu items included;
    // Ctrl+D on RotatingPlanesAct and Ctrl+M on its item are different keys, so they pass.
    QHash<QKeySequence, QString> shortcuts;
    for (const QAction* a : form.findChildren<QAction*>()) {
      // Qt's own parts (the file dialogs) have their own keys.
      if (a->shortcut().isEmpty() || a->objectName().isEmpty() || a->objectName().startsWith(QLatin1String("qt_")))
        continue;
      // On a repeat the message names both owners of the key.
      QVERIFY2(!shortcuts.contains(a->shortcut()),
               qPrintable(shortcuts.value(a->shortcut()) + QStringLiteral(" / ") + a->objectName()));
      shortcuts.insert(a->shortcut(), a->objectName());
    }
  }

  // The status bar and the dialogs speak the language installed when the
  // frame was made.
  void StatusBarAndDialogsInEnglish() {
    const TLanguageScope language(true);
    TMainForm form;
    QCOMPARE(StatusText(form, 0), QStringLiteral("Horizontal: b0 - b0"));
    QCOMPARE(StatusText(form, 1), QStringLiteral("Vertical: b0 - b0"));
    QCOMPARE(StatusText(form, 2), QStringLiteral("0-dimensional."));
    form.CreateDialogs();
    const struct {
      const char* Dialog;
      const char* Caption;
    } dialogs[] = {{"AboutBox", "About"},
                   {"CreatorForm", "New body..."},
                   {"RotPlanesForm", "Rotation and shift..."},
                   {"RotateForm", "Rotate by an angle..."},
                   {"VectorForm", "Position vector..."}};
    for (const auto& d : dialogs) QCOMPARE(Child<QDialog>(&form, d.Dialog)->windowTitle(), QString::fromUtf8(d.Caption));
    QCOMPARE(Child<QPushButton>(&form, "CancelBtn")->text(), QStringLiteral("Cancel"));
    QStringList kinds;
    const auto* list = Child<QListWidget>(&form, "ObjListBox");
    for (int i = 0; i < list->count(); ++i) kinds << list->item(i)->text();
    // The body kinds in ObjListBox, in list order, in English.
    QCOMPARE(kinds, QStringList({"Cube", "Sphere", "Cylinder", "Cone", "Simplex", "Point", "Toroid", "Cross-polytope",
                                 "24-cell", "120-cell", "600-cell", "Coxeter–Dynkin…"}));
  }

  // Every label and button of every dialog shows its whole text inside the
  // dialog, clear of the controls beside it, in either language.
  void DialogTextsFit_data() { ActionListAtStart_data(); }
  void DialogTextsFit() {
    QFETCH(bool, english);
    const TLanguageScope language(english);
    TMainForm form;
    form.CreateDialogs();
    for (QDialog* dialog : form.findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
      // File dialogs are Qt's own and are skipped.
      if (qobject_cast<QFileDialog*>(dialog)) continue;
      for (QWidget* w : dialog->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<QLabel*>(w);
        const auto* button = qobject_cast<QPushButton*>(w);
        // Only single-line labels and push buttons are checked; a wrapped label lays out its own
        // lines.
        if (!(label && !label->wordWrap()) && !button) continue;
        const QString where = dialog->objectName() + QLatin1Char('.') + w->objectName();
        const QString text = label ? label->text() : button->text();
        // The advance is measured without the '&' marks, which are not drawn as characters.
        const int textWidth = w->fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&')));
        // The widget's origin in dialog coordinates, for the inside-the-dialog check.
        const QPoint at = w->mapTo(dialog, QPoint(0, 0));
        // The ink of the text, not its advance, must stay inside.
        const int inkEnd = w->fontMetrics().tightBoundingRect(QString(text).remove(QLatin1Char('&'))).right() + 1;
        // The text's end is the smaller of its ink end and the widget's width, since the widget
        // clips what goes past it; that end must not pass the dialog's right edge.
        QVERIFY2(at.x() >= 0 && at.x() + std::min(inkEnd, w->width()) <= dialog->width(),
                 qPrintable(where + QStringLiteral(" at %1, text %2 wide, in %3").arg(at.x()).arg(inkEnd).arg(dialog->width())));
        if (button) {
          // A button must be at least eight pixels wider than its text.
          QVERIFY2(textWidth + 8 <= button->width(), qPrintable(where + QStringLiteral(": ") + text));
          continue;
        }
        // The label's text rectangle, from its left edge and as wide as the text or the label,
        // whichever is narrower, must not meet any visible sibling that is not a label.
        for (QWidget* other : w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
          if (other == w || other->isHidden() || qobject_cast<QLabel*>(other)) continue;
          const QRect textRect(w->geometry().topLeft(), QSize(std::min(textWidth, w->width()), w->height()));
          QVERIFY2(!other->geometry().intersects(textRect),
                   qPrintable(where + QStringLiteral(" overlaps ") + other->objectName() + QStringLiteral(": ") + text));
        }
      }
    }
  }

  // An active document enables the document commands, together; without one
  // they are disabled again.
  void DocumentCommandsSwitchTogether() {
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TMDIChild* window = AddDocument(form, "a");
    QCOMPARE(form.ActiveDocument(), window);
    for (const char* name : DocumentCommands) QVERIFY2(Action(form, name)->isEnabled(), name);
    window->close();
    QCOMPARE(form.ActiveDocument(), nullptr);
    for (const char* name : DocumentCommands) QVERIFY2(!Action(form, name)->isEnabled(), name);
    // MeasureAct and FileNew1 are not document commands and stay enabled with no document.
    QVERIFY(Action(form, "MeasureAct")->isEnabled());
    QVERIFY(Action(form, "FileNew1")->isEnabled());
  }

  void ToolBar() {
    TMainForm form;
    const QToolBar* toolBar = Child<QToolBar>(&form, "ToolBar2");
    QCOMPARE(Names(toolBar->actions()),
             QStringList({"FileNew1", "FileOpen1", "FileSave1", "-", "WindowCascade1",
                          "WindowTileHorizontal1", "WindowTileVertical1", "-", "RotateAct",
                          "VectorizeAct", "RotatingPlanesAct", "-", "NewIntersectionAct",
                          "UpdateIntersectionsAct", "-", "ScaleAct", "CenterizeAct", "-",
                          "MakePrismAct", "MakePyramidAct", "MakeCylinderAct"}));
    QCOMPARE(toolBar->height(), 30);
    QCOMPARE(form.toolBarArea(const_cast<QToolBar*>(toolBar)), Qt::TopToolBarArea);
    // The button follows its action: off at start, on once the document commands are enabled.
    QVERIFY(!toolBar->widgetForAction(Action(form, "RotateAct"))->isEnabled());
    SetDocumentCommandsEnabled(form, true);
    QVERIFY(toolBar->widgetForAction(Action(form, "RotateAct"))->isEnabled());
  }

  // Each command key reaches its action once, Ctrl+D and Ctrl+M the same one,
  // and none while the commands are disabled.
  void Shortcuts() {
    TMainForm form;
    form.show();
    form.activateWindow();
    // The frame must be the active window for the key clicks to reach its shortcuts.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QSignalSpy planes(Action(form, "RotatingPlanesAct"), &QAction::triggered);
    QSignalSpy vector(Action(form, "VectorizeAct"), &QAction::triggered);
    QSignalSpy section(Action(form, "NewIntersectionAct"), &QAction::triggered);
    QSignalSpy rotate(Action(form, "RotateAct"), &QAction::triggered);
    QTest::keyClick(&form, Qt::Key_M, Qt::ControlModifier);
    QTest::keyClick(&form, Qt::Key_A, Qt::ControlModifier);
    // With the commands disabled at start, neither key triggers anything.
    QCOMPARE(planes.count() + rotate.count(), 0);

    // Enabled without a document, so that the handlers do nothing; again
    // before each key, as the frame looks again after every command.
    for (const Qt::Key key : {Qt::Key_D, Qt::Key_M, Qt::Key_V, Qt::Key_I, Qt::Key_A}) {
      SetDocumentCommandsEnabled(form, true);
      QTest::keyClick(&form, key, Qt::ControlModifier);
    }
    QCOMPARE(planes.count(), 2);
    QCOMPARE(vector.count(), 1);
    QCOMPARE(section.count(), 1);
    QCOMPARE(rotate.count(), 1);
  }

  void DialogsExistOnceAndHidden() {
    TMainForm form;
    form.CreateDialogs();
    QStringList names;
    for (QDialog* dialog : form.findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
      if (qobject_cast<QFileDialog*>(dialog)) continue;
      QVERIFY(dialog->isHidden());
      QCOMPARE(dialog->parent(), &form);
      // Equal minimum and maximum sizes give every dialog a fixed size.
      QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
      names << dialog->objectName();
    }
    // Exactly these five besides file dialogs, in creation order.
    QCOMPARE(names, QStringList({"AboutBox", "CreatorForm", "RotPlanesForm", "RotateForm", "VectorForm"}));
    QCOMPARE(Child<QDialog>(&form, "AboutBox")->size(), QSize(298, 125));
  }

  void AboutCommandShowsTheAboutBox() {
    TMainForm form;
    form.CreateDialogs();
    QWidget* shown = nullptr;
    QString focus;
    // Runs once the modal box is active: it records the box and the focused widget's name, then
    // presses Return on that widget to close the box.
    WhenModalActive([&](QWidget* modal) {
      shown = modal;
      focus = FocusName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    Action(form, "HelpAbout1")->trigger();
    QCOMPARE(shown, Child<QDialog>(&form, "AboutBox"));
    QCOMPARE(focus, QStringLiteral("OKButton"));
    // Return on the focused OK button closed the box, so it is hidden again after the modal run.
    QVERIFY(shown->isHidden());
  }

  void WindowCommandsFollowTheDocumentWindows() {
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QList<QAction*> anyWindow;
    for (const char* name : {"WindowCascade1", "WindowTileHorizontal1", "WindowTileVertical1",
                             "WindowMinimizeAll1", "WindowArrangeAll1"})
      anyWindow << Action(form, name);
    QAction* close = Action(form, "FileClose1");
    QMenu* windowMenu = Menu(form, "Pencere1");
    TMDIChild* first = AddDocument(form, "Adsız1");
    TMDIChild* second = AddDocument(form, "Adsız2");
    // Activated by hand; QTRY_VERIFY waits until the frame has enabled FileClose1 in answer.
    Area(form)->setActiveSubWindow(second);
    QTRY_VERIFY(close->isEnabled());
    for (QAction* a : anyWindow) QVERIFY(a->isEnabled());
    QCOMPARE(form.ActiveDocument(), second);
    QCOMPARE(form.DocumentCount(), 2);

    // The window menu lists both, the active one checked, and activates a choice.
    emit windowMenu->aboutToShow();
    // The first eight entries are the seven fixed ones and the separator; the documents follow in
    // window order.
    QList<QAction*> items = windowMenu->actions().mid(8);
    QCOMPARE(items.size(), 2);
    // Each document entry is numbered with its own mnemonic, "&1", "&2" and so on, before its
    // title.
    QCOMPARE(items[0]->text(), QStringLiteral("&1 Adsız1"));
    QVERIFY(!items[0]->isChecked());
    QVERIFY(items[1]->isChecked());
    items[0]->trigger();
    QCOMPARE(form.ActiveDocument(), first);

    // FileClose1 closes the active window, which is the first after the menu choice.
    close->trigger();
    QTRY_COMPARE(form.DocumentCount(), 1);
    emit windowMenu->aboutToShow();
    // Nine entries: the seven fixed ones, the separator and the one document left.
    QCOMPARE(windowMenu->actions().size(), 9);

    second->close();
    QTRY_VERIFY(!anyWindow[0]->isEnabled());
    for (QAction* a : anyWindow) QVERIFY(!a->isEnabled());
    QVERIFY(!close->isEnabled());
    emit windowMenu->aboutToShow();
    // With no document the separator goes as well, leaving the seven fixed entries.
    QCOMPARE(windowMenu->actions().size(), 7);
  }

  void TilingInRowsAndColumns() {
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QList<TMDIChild*> windows;
    for (const char* title : {"a", "b", "c"}) windows << AddDocument(form, title);
    // One window is maximized first, so the checks below show that tiling returns it to normal.
    windows[2]->showMaximized();
    const QRect area = Area(form)->viewport()->rect();

    Action(form, "WindowTileHorizontal1")->trigger();
    // Horizontal tiling stacks full-width rows in window order with no gap: each row starts one
    // pixel below the previous one's bottom, and the last ends on the viewport's bottom.
    int top = area.top();
    for (TMDIChild* w : windows) {
      QVERIFY(!w->isMaximized());
      QCOMPARE(w->geometry().left(), area.left());
      QCOMPARE(w->geometry().width(), area.width());
      QCOMPARE(w->geometry().top(), top);
      top = w->geometry().bottom() + 1;
    }
    QCOMPARE(top, area.bottom() + 1);

    // Vertical tiling lays full-height columns from left to right in the same way.
    Action(form, "WindowTileVertical1")->trigger();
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
    Action(form, "WindowMinimizeAll1")->trigger();
    for (TMDIChild* w : windows) QVERIFY(w->isMinimized());
    // The icons are moved apart, so arranging has to bring them back into a row.
    windows[0]->move(100, 10);
    windows[1]->move(30, 40);
    Action(form, "WindowArrangeAll1")->trigger();
    const QRect area = Area(form)->viewport()->rect();
    // Arranged icons sit on the viewport's bottom edge side by side, in window order, from the
    // left.
    QCOMPARE(windows[0]->geometry().bottomLeft(), QPoint(0, area.bottom()));
    QCOMPARE(windows[1]->geometry().bottomLeft(), QPoint(windows[0]->width(), area.bottom()));

    // Tiling leaves the icons where they are and uses the space above them.
    windows[1]->showNormal();
    Action(form, "WindowTileHorizontal1")->trigger();
    QVERIFY(windows[0]->isMinimized());
    QCOMPARE(windows[1]->geometry().top(), 0);
    // The restored window fills the space from the top down to one pixel above the row of icons.
    QCOMPARE(windows[1]->geometry().bottom(), windows[0]->geometry().top() - 1);
  }

  // The measuring run is switched by its command; without a document it
  // ends at the first tick with no report.
  void MeasuringRunWithoutADocument() {
    // Collects any message or error shown while the run goes on, for the checks at the end.
    TRecordingPrompts prompts;
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    const TDXTimer* timer = Child<TDXTimer>(&form, "DXTimer");
    Action(form, "MeasureAct")->trigger();
    QVERIFY(timer->Enabled());
    QCOMPARE(form.MeasureTicks(), 0);
    // Without a document the timer turns itself off, and nothing is reported.
    QTRY_VERIFY(!timer->Enabled());
    QVERIFY(prompts.Messages.isEmpty());
    QVERIFY(prompts.Errors.isEmpty());
  }
};

TESSARIM_UI_TEST(MainFormTest)
#include "MainFormTest.moc"
