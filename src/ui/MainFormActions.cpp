// How the frame is put together: its actions (with the arrow keys' turns),
// menus, tool bar and status bar. What the commands do lives in the command
// rooms (FileCommands, EditCommands, ViewCommands, WindowCommands, ...).
#include "ui/MainForm.h"

#include <algorithm>

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "model/Body.h"
#include "ui/AboutBox.h"
#include "ui/BoundMenuItem.h"
#include "ui/CombineCommands.h"
#include "ui/CommandRunner.h"
#include "ui/EditCommands.h"
#include "ui/FacesMenu.h"
#include "ui/FileCommands.h"
#include "ui/ImageList.h"
#include "ui/MDIChild.h"
#include "ui/PictureCommands.h"
#include "ui/ProjectionMenu.h"
#include "ui/PropertiesPanel.h"
#include "ui/RecentFiles.h"
#include "ui/ViewCommands.h"
#include "ui/WindowCommands.h"

namespace {

// Passed as the image of AddAction to mean no icon; AddAction then skips setIcon, so the action
// shows text only in menus and is never given an icon from ImageList1.
constexpr int NoImage = -1;
// The least width of the three coordinate panels; CreateStatusBar makes a panel wider only when
// its longest text needs more.
constexpr int StatusPanelWidth = 80;

// Indexed by panel number 0 to 2: the two plane panels are centred, the dimension panel is
// left-aligned and centred vertically. The zoom panel, number 3, sets its own alignment and is not
// in this table.
const Qt::Alignment StatusAlignments[3] = {Qt::AlignCenter, Qt::AlignCenter,
                                           Qt::AlignLeft | Qt::AlignVCenter};

}  // namespace

// Makes eight actions that are in no menu or tool bar; they exist only for their shortcuts. Each
// passes its own direction and angle to EditCommands, so EditCommands must exist before this runs.
void TMainForm::CreateKeyTurns() {
  // Name is the objectName that tests find; Key is a key sequence text; Horizontal and Vertical
  // are the signs given to TurnByKey, -1, 0 or 1, with at most one of them not 0.
  struct TKeyTurn {
    const char* Name;
    const char* Key;
    int Horizontal, Vertical;
    double Degrees;
  };
  // Plain arrows use the coarse angle; the Shift variants use the fine one.
  constexpr double coarse = TEditCommands::KeyTurnDegrees;
  constexpr double fine = TEditCommands::FineKeyTurnDegrees;
  // Left and Right turn along the horizontal with -1 and +1; Up and Down turn along the vertical
  // with +1 and -1. For example, Shift+Up gives (0, 1, fine).
  const TKeyTurn turns[] = {
      {"TurnLeftAct", "Left", -1, 0, coarse},         {"TurnRightAct", "Right", 1, 0, coarse},
      {"TurnUpAct", "Up", 0, 1, coarse},              {"TurnDownAct", "Down", 0, -1, coarse},
      {"FineTurnLeftAct", "Shift+Left", -1, 0, fine}, {"FineTurnRightAct", "Shift+Right", 1, 0, fine},
      {"FineTurnUpAct", "Shift+Up", 0, 1, fine},      {"FineTurnDownAct", "Shift+Down", 0, -1, fine},
  };
  for (const TKeyTurn& turn : turns) {
    auto* action = new QAction(this);
    action->setObjectName(QString::fromLatin1(turn.Name));
    action->setShortcut(QKeySequence(QString::fromLatin1(turn.Key)));
    // The lambda copies these values; capturing turn would refer to an element of the local table,
    // which is gone once this method returns.
    const int horizontal = turn.Horizontal, vertical = turn.Vertical;
    const double degrees = turn.Degrees;
    connect(action, &QAction::triggered, this, [this, horizontal, vertical, degrees] {
      // The inner lambda takes the outer lambda's copies by reference and is handed to RunCommand
      // at once. Then UpdateMenus runs even when the turn raised, as with every AddAction command.
      RunCommand(this, [&] { EditCommands->TurnByKey(horizontal, vertical, degrees); });
      UpdateMenus();
    });
    // Having no menu item, a key turn answers its shortcut only because it belongs to the frame.
    addAction(action);
  }
}

// Gives every command the same shape: a child of ActionList1, a hint, and a handler run through
// RunCommand. It needs ActionList1 to exist, and ImageList1 too whenever image is not NoImage. A
// null shortcut or category leaves that part unset.
QAction* TMainForm::AddAction(const char* name, const QString& caption, const char* shortcut,
                              int image, bool enabled, const char* category,
                              std::function<void()> handler) {
  auto* action = new QAction(ActionList1);
  action->setObjectName(QString::fromLatin1(name));
  action->setText(caption);
  // The hint is the caption without its mnemonic mark.
  const QString hint = QString(caption).remove(QLatin1Char('&'));
  // The same text serves as tooltip and status tip. Callers who want a longer hint overwrite both
  // afterwards, as NewViewAct, HullAct and the hint lambda of CreateActions do.
  action->setToolTip(hint);
  action->setStatusTip(hint);
  if (shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
  if (image != NoImage) action->setIcon(ImageList1->Icon(image));
  action->setEnabled(enabled);
  // Kept as a dynamic property: "File", "Window" or "Help". Actions given none get no property at
  // all.
  if (category) action->setProperty("Category", QString::fromLatin1(category));
  // The frame looks again after every command, also one that stopped
  // half-way: a construction stopped by a consistency message has already
  // changed the body (its dimension, say).
  connect(action, &QAction::triggered, this, [this, handler = std::move(handler)] {
    // The handler was moved into the lambda, so each action owns its own copy. What the handler
    // raises is shown by RunCommand, and the frame looks again just after.
    RunCommand(this, handler);
    UpdateMenus();
  });
  // Actions of the window answer their shortcuts wherever they are shown.
  addAction(action);
  // Returned so the caller can keep the pointer in its member and change the hints, checkability
  // or connections.
  return action;
}

// handlersOf copies each family pointer at the moment it is called. FileCommands, EditCommands,
// ViewCommands, WindowCommands and CombineCommands must therefore already exist, or their handlers
// hold null. ImageList1 must exist for the icons.
void TMainForm::CreateActions() {
  ActionList1 = new QObject(this);
  ActionList1->setObjectName(QStringLiteral("ActionList1"));
  // Names for AddAction's arguments: none for a missing shortcut or category, on and off for the
  // starting enabled state.
  const char* const none = nullptr;
  const bool on = true;
  const bool off = false;
  // The handlers of a command family, by member.
  auto handlersOf = [](auto* family) {
    return [family](auto member) { return [family, member] { (family->*member)(); }; };
  };
  const auto file = handlersOf(FileCommands);
  const auto edit = handlersOf(EditCommands);
  const auto view = handlersOf(ViewCommands);
  const auto windows = handlersOf(WindowCommands);

  // The window commands start disabled: there is no document window yet.
  FileNew1 = AddAction("FileNew1", tr("&Yeni..."), "Ctrl+N", 6, on, "File",
                       file(&TFileCommands::New));
  FileOpen1 = AddAction("FileOpen1", tr("&Aç..."), "Ctrl+O", 7, on, "File",
                        file(&TFileCommands::Open));
  // Listed under "File", but its handler comes from the window family, and it starts disabled like
  // the window commands.
  FileClose1 = AddAction("FileClose1", tr("Kapat"), none, NoImage, off, "File",
                         windows(&TWindowCommands::CloseActive));
  // Saving needs a document: the two start disabled, as the window commands.
  FileSave1 = AddAction("FileSave1", tr("&Kaydet"), "Ctrl+S", 8, off, "File",
                        file(&TFileCommands::Save));
  FileSaveAs1 = AddAction("FileSaveAs1", tr("&Farklı kaydet..."), none, NoImage, off, "File",
                          file(&TFileCommands::SaveAs));
  // Goes through close(), so closeEvent still asks about each modified document, and a cancel
  // keeps the frame open.
  FileExit1 = AddAction("FileExit1", tr("Çıkış"), none, NoImage, on, "File",
                        [this] { close(); });
  WindowCascade1 = AddAction("WindowCascade1", tr("&Basamakla"), none, 17, off, "Window",
                             windows(&TWindowCommands::Cascade));
  // Horizontal and vertical tiling share one window command and differ only in the tiling passed.
  WindowTileHorizontal1 = AddAction("WindowTileHorizontal1", tr("&Yatay döşe"), none, 15, off, "Window",
                                    [this] { WindowCommands->Tile(TWindowCommands::TTiling::Rows); });
  WindowTileVertical1 = AddAction("WindowTileVertical1", tr("&Dikey döşe"), none, 16, off, "Window",
                                  [this] { WindowCommands->Tile(TWindowCommands::TTiling::Columns); });
  WindowMinimizeAll1 = AddAction("WindowMinimizeAll1", tr("Tümünü &simgeleştir"), none, NoImage, off,
                                 "Window", windows(&TWindowCommands::MinimizeAll));
  WindowArrangeAll1 = AddAction("WindowArrangeAll1", tr("Simgeleri düzenle"), none, NoImage, off,
                                "Window", windows(&TWindowCommands::ArrangeIcons));
  // No category, and a longer hint than the caption, set just below on both tips.
  NewViewAct = AddAction("NewViewAct", tr("Yeni &görünüm"), none, NoImage, off, none, [this] { NewView(); });
  NewViewAct->setStatusTip(tr("Etkin belgeyi ikinci bir pencerede gösterir: aynı cisim, kendi izdüşümü ve büyütmesiyle"));
  NewViewAct->setToolTip(NewViewAct->statusTip());
  // Reads AboutBox when triggered, not now. AboutBox stays null until CreateDialogs has run after
  // the frame is shown.
  HelpAbout1 = AddAction("HelpAbout1", tr("&Hakkında..."), none, NoImage, on, "Help",
                         [this] { AboutBox->exec(); });
  RotateAct = AddAction("RotateAct", tr("&Açılı döndür..."), "Ctrl+A", 21, off, none,
                        edit(&TEditCommands::Rotate));
  RotatingPlanesAct = AddAction("RotatingPlanesAct", tr("&Döndürme ve öteleme..."), "Ctrl+D", 22, off,
                                none, edit(&TEditCommands::RotatingPlanes));
  NewIntersectionAct = AddAction("NewIntersectionAct", tr("Yeni &arakesit..."), none, 0, off, none,
                                 edit(&TEditCommands::NewSection));
  // Qt flips the check mark before triggered fires; the handler then replaces it with what
  // ToggleUpdateSections returns. The mark thus shows the document's state, not a local toggle.
  UpdateIntersectionsAct = AddAction("UpdateIntersectionsAct", tr("Arakesitleri &güncelle"), none, 12,
                                     off, none, [this] { UpdateIntersectionsAct->setChecked(EditCommands->ToggleUpdateSections()); });
  UpdateIntersectionsAct->setCheckable(true);
  MakePrismAct = AddAction("MakePrismAct", tr("&Prizmalaştır..."), none, 18, off, none,
                           edit(&TEditCommands::Prism));
  MakeCylinderAct = AddAction("MakeCylinderAct", tr("&Silindirleştir..."), none, 19, off, none,
                              edit(&TEditCommands::Revolve));
  // Enabled, unlike the other document commands. The menu shows it through Tekrarykle1, whose
  // enabled state is its own, so the action's state does not decide the menu's.
  Reload = AddAction("Reload", tr("Tekrar yükle"), none, NoImage, on, "File",
                     file(&TFileCommands::Reload));
  // The reload command has no hint; its menu item has one of its own.
  Reload->setToolTip(QString());
  Reload->setStatusTip(QString());
  VectorizeAct = AddAction("VectorizeAct", tr("Yer vektörü..."), none, 25, off, none,
                           edit(&TEditCommands::PositionVector));
  MakePyramidAct = AddAction("MakePyramidAct", tr("P&iramitleştir..."), none, 20, off, none,
                             edit(&TEditCommands::Pyramid));
  ScaleAct = AddAction("ScaleAct", tr("&Boyutlandır..."), none, 23, off, none,
                       edit(&TEditCommands::Scale));
  CenterizeAct = AddAction("CenterizeAct", tr("&Merkezle"), none, 24, off, none,
                           edit(&TEditCommands::Centre));

  SimplifyAct = AddAction("SimplifyAct", tr("Sadeleştir"), none, 14, off, none,
                          edit(&TEditCommands::Simplify));
  CheckAct = AddAction("CheckAct", tr("Kontrol et"), none, 13, off, none,
                       edit(&TEditCommands::Check));
  // The only command among these that starts enabled; it belongs to the view family even though it
  // is shown in the edit menu.
  MeasureAct = AddAction("MeasureAct", tr("Ölç"), none, 1, on, none, view(&TViewCommands::Measure));
  HullAct = AddAction("HullAct", tr("Dışbükey örtü..."), none, NoImage, off, none,
                      edit(&TEditCommands::Hull));
  HullAct->setStatusTip(tr("Etkin cismin köşelerinin dışbükey örtüsünü yeni bir pencerede kurar"));
  HullAct->setToolTip(HullAct->statusTip());
  // Created after the hull so that these commands follow it. Each starts disabled, with no
  // shortcut or icon, and with a hint of its own in place of the caption.
  const auto combine = handlersOf(CombineCommands);
  auto combineAction = [&](const char* name, const QString& caption, auto member, const QString& hint) {
    QAction* action = AddAction(name, caption, none, NoImage, off, none, combine(member));
    action->setStatusTip(hint);
    action->setToolTip(hint);
    return action;
  };
  ProductAct = combineAction("ProductAct", tr("Ça&rpım..."), &TCombineCommands::Product,
                             tr("Etkin cisimle seçilen bir cismin Kartezyen çarpımını yeni bir pencerede kurar"));
  JoinAct = combineAction("JoinAct", tr("Bir&leşim..."), &TCombineCommands::Join,
                          tr("Etkin cisimle seçilen bir cismi ayrı uzaylara koyup birleştirir (her öğeyi ötekinin "
                             "her öğesine bağlar); sonucu yeni bir pencerede açar"));
  FreeSumAct = combineAction("FreeSumAct", tr("&Toplam..."), &TCombineCommands::FreeSum,
                             tr("Etkin cisimle seçilen bir cismin serbest toplamını (ayrı eksenlerdeki iki dışbükey "
                                "cismin ortak örtüsünü) yeni bir pencerede kurar"));
  DualAct = combineAction("DualAct", tr("İki&z"), &TCombineCommands::Dual,
                          tr("Etkin dışbükey cismin ikizini (fasetleri köşe, köşeleri faset olan cismi) yeni bir "
                             "pencerede kurar"));

  // Undo, the start pose and the view aids. Their captions go through the
  // translation; their hints say what they do.
  auto hint = [](QAction* action, const QString& text) {
    action->setToolTip(text);
    action->setStatusTip(text);
  };
  UndoAct = AddAction("UndoAct", tr("G&eri al"), "Ctrl+Z", NoImage, off, none,
                      edit(&TEditCommands::Undo));
  hint(UndoAct, tr("Cisimdeki son değişikliği geri alır"));
  RedoAct = AddAction("RedoAct", tr("&Yinele"), "Ctrl+Y", NoImage, off, none,
                      edit(&TEditCommands::Redo));
  hint(RedoAct, tr("Geri alınan değişikliği yeniden yapar"));
  StartPoseAct = AddAction("StartPoseAct", tr("Başlangıç &konumu"), "Ctrl+Home", NoImage, off, none,
                           edit(&TEditCommands::StartPose));
  hint(StartPoseAct, tr("Cismi açıldığı ya da üretildiği konuma ve yöne geri getirir"));
  ZoomInAct = AddAction("ZoomInAct", tr("&Yakınlaştır"), "Ctrl++", NoImage, off, none,
                        view(&TViewCommands::ZoomIn));
  hint(ZoomInAct, tr("Çizimi pencerenin ortasına göre büyütür"));
  ZoomOutAct = AddAction("ZoomOutAct", tr("&Uzaklaştır"), "Ctrl+-", NoImage, off, none,
                         view(&TViewCommands::ZoomOut));
  hint(ZoomOutAct, tr("Çizimi pencerenin ortasına göre küçültür"));
  FitAct = AddAction("FitAct", tr("&Pencereye sığdır"), "Ctrl+0", NoImage, off, none,
                     view(&TViewCommands::Fit));
  hint(FitAct, tr("Çizimi pencereyi dolduracak biçimde ölçekler"));
  // Starts enabled and checkable. By the time triggered fires, isChecked already holds the new
  // state, which the handler passes on.
  AxesAct = AddAction("AxesAct", tr("&Eksenler"), none, NoImage, on, none,
                      [this] { ViewCommands->ShowAxes(AxesAct->isChecked()); });
  AxesAct->setCheckable(true);
  hint(AxesAct, tr("Cismin eksenlerinin nereye baktığını pencerenin köşesinde gösterir"));
  DepthCueAct = AddAction("DepthCueAct", tr("&Derinlik ipucu"), none, NoImage, on, none,
                          [this] { ViewCommands->ShowDepthCue(DepthCueAct->isChecked()); });
  DepthCueAct->setCheckable(true);
  hint(DepthCueAct, tr("İnce ayrıtları derinliğe göre griye boyar: yakınlar koyu, uzaklar açık"));
  // Its check mark is set both by Qt's toggle and by SweepChanged below, so it follows the view
  // family when a sweep starts or stops.
  SweepAct = AddAction("SweepAct", tr("&Kesit taraması"), none, NoImage, off, none,
                       view(&TViewCommands::Sweep));
  SweepAct->setCheckable(true);
  hint(SweepAct, tr("Kesiti cismin son ekseni boyunca baştan sona ve geri gezdirir"));
  // The action's check mark follows each state that ViewCommands reports for the sweep.
  connect(ViewCommands, &TViewCommands::SweepChanged, SweepAct, &QAction::setChecked);
  // PgUp steps by +1 and PgDown by -1; both start disabled like the other document commands.
  SweepUpAct = AddAction("SweepUpAct", tr("Kesiti ile&rlet"), "PgUp", NoImage, off, none,
                         [this] { ViewCommands->SweepStep(1); });
  hint(SweepUpAct, tr("Cismi son ekseni boyunca bir adım kaydırır"));
  SweepDownAct = AddAction("SweepDownAct", tr("Kesiti geri &çek"), "PgDown", NoImage, off, none,
                           [this] { ViewCommands->SweepStep(-1); });
  hint(SweepDownAct, tr("Cismi son ekseni boyunca bir adım geri kaydırır"));
  // Enabled without a document, since the interval belongs to the settings and not to a window.
  AutosaveAct = AddAction("AutosaveAct", tr("Kurtar&ma kopyaları..."), none, NoImage, on, none,
                          [this] { ChangeAutosaveInterval(); });
  hint(AutosaveAct, tr("Değişen belgelerin kurtarma kopyalarının ne sıklıkla alınacağını ayarlar"));

  using TEnabling = TBoundMenuItem::TEnabling;
  // Disabled at first and enabled on its own terms by UpdateMenus. It has no shortcut. Its hint is
  // the stripped caption of Reload, "Tekrar yükle", because Reload's own hints were cleared.
  Tekrarykle1 = new TBoundMenuItem(QStringLiteral("Tekrarykle1"), Reload, QKeySequence(),
                                   TEnabling::Own, this);
  Tekrarykle1->SetOwnHint(QString(Reload->text()).remove(QLatin1Char('&')));
  Tekrarykle1->setEnabled(false);
  // These three follow their action's enabled state but carry shortcuts of their own: Ctrl+V,
  // Ctrl+M and Ctrl+I. RotatingPlanesAct thus answers both Ctrl+D and Ctrl+M.
  Yervektr1 = new TBoundMenuItem(QStringLiteral("Yervektr1"), VectorizeAct,
                                 QKeySequence(QStringLiteral("Ctrl+V")), TEnabling::FollowAction, this);
  Dndrmeveteleme1 = new TBoundMenuItem(QStringLiteral("Dndrmeveteleme1"), RotatingPlanesAct,
                                       QKeySequence(QStringLiteral("Ctrl+M")),
                                       TEnabling::FollowAction, this);
  Yeniarakesit1 = new TBoundMenuItem(QStringLiteral("Yeniarakesit1"), NewIntersectionAct,
                                     QKeySequence(QStringLiteral("Ctrl+I")), TEnabling::FollowAction,
                                     this);
  // Added to the frame for the same reason as the actions in AddAction: so their shortcuts work
  // without the menu being open.
  addActions({Tekrarykle1, Yervektr1, Dndrmeveteleme1, Yeniarakesit1});
}

// Dereferences RecentFiles, ProjectionMenu, FacesMenu, PropertiesPanel and WindowCommands, so they
// must exist before this runs, and so must every action from CreateActions. PictureCommands is
// created here, in the middle of the file menu.
void TMainForm::CreateMenus() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  // An empty hint leaves the menu's own action without tips, as for the edit and view menus.
  auto addMenu = [this](const char* name, const QString& caption, const QString& hint) {
    QMenu* menu = MainMenu1->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty()) {
      menu->menuAction()->setStatusTip(hint);
      menu->menuAction()->setToolTip(hint);
    }
    return menu;
  };

  Cisim1 = addMenu("Cisim1", tr("&Cisim"), tr("Cisim"));
  Cisim1->addActions({FileNew1, FileOpen1, Tekrarykle1, FileClose1, FileSave1, FileSaveAs1});
  Cisim1->addSeparator();
  // Handed a function rather than a window, so it looks up the active document each time it runs,
  // even after windows open, close or change.
  PictureCommands = new TPictureCommands(this, [this] { return ActiveDocument(); });
  Cisim1->addActions(PictureCommands->Actions());
  Cisim1->addSeparator();
  // The recent files' submenu sits between the pictures and the exit item.
  Cisim1->addMenu(RecentFiles->Menu());
  Cisim1->addSeparator();
  Cisim1->addAction(FileExit1);

  Dzen1 = addMenu("Dzen1", tr("&Düzen"), QString());
  Dzen1->addActions({UndoAct, RedoAct});
  Dzen1->addSeparator();
  Dzen1->addActions({RotateAct, Yervektr1, Dndrmeveteleme1, StartPoseAct});
  Dzen1->addSeparator();
  Dzen1->addActions({UpdateIntersectionsAct, Yeniarakesit1});
  Dzen1->addSeparator();
  Dzen1->addActions({CenterizeAct, ScaleAct});
  Dzen1->addSeparator();
  Dzen1->addActions({MakePrismAct, MakePyramidAct, MakeCylinderAct, HullAct, ProductAct, JoinAct, FreeSumAct,
                     DualAct});
  Dzen1->addSeparator();
  Dzen1->addActions({SimplifyAct, CheckAct, MeasureAct});

  Gorunum1 = addMenu("Gorunum1", tr("&Görünüm"), QString());
  Gorunum1->addActions({ZoomInAct, ZoomOutAct, FitAct});
  Gorunum1->addSeparator();
  Gorunum1->addActions({AxesAct, DepthCueAct});
  Gorunum1->addMenu(ProjectionMenu->Menu());
  Gorunum1->addMenu(FacesMenu->Menu());
  Gorunum1->addSeparator();
  Gorunum1->addActions({SweepAct, SweepUpAct, SweepDownAct});
  Gorunum1->addSeparator();
  Gorunum1->addAction(AutosaveAct);
  // The dock's own toggle action, renamed and captioned. It is not created by AddAction, so it has
  // no category, no tooltip and no command runner.
  PropertiesAct = PropertiesPanel->toggleViewAction();
  PropertiesAct->setObjectName(QStringLiteral("PropertiesAct"));
  PropertiesAct->setText(tr("Ö&zellikler"));
  PropertiesAct->setStatusTip(tr("Etkin cismin boyutunu, öğe sayılarını, sınırlayan kutusunu ve dosyasını gösterir"));
  Gorunum1->addAction(PropertiesAct);

  // The hints of the window and help menus are English in Turkish too, as designed.
  Pencere1 = addMenu("Pencere1", tr("&Pencere"), tr("Window related commands"));
  // The window menu is listed only in the menu bar; cascade and the two tilings are also on the
  // tool bar.
  Pencere1->addAction(NewViewAct);
  Pencere1->addSeparator();
  Pencere1->addActions({WindowCascade1, WindowTileHorizontal1, WindowTileVertical1,
                        WindowMinimizeAll1, WindowArrangeAll1});
  // The list of open windows is rebuilt each time the menu opens, so it never needs updating as
  // windows come and go.
  connect(Pencere1, &QMenu::aboutToShow, this, [this] { WindowCommands->FillWindowList(Pencere1); });

  Yardm1 = addMenu("Yardm1", tr("&Yardım"), tr("Help topics"));
  Yardm1->addAction(HelpAbout1);
  // Built outside AddAction: its parent is the frame and not ActionList1, it has no shortcut, and
  // it runs ShowKeys directly, without RunCommand or UpdateMenus.
  HelpKeysAct = new QAction(tr("&Klavye..."), this);
  HelpKeysAct->setObjectName(QStringLiteral("HelpKeysAct"));
  HelpKeysAct->setStatusTip(tr("Cismi klavyeyle döndürmeyi ve öbür kısayolları anlatır"));
  connect(HelpKeysAct, &QAction::triggered, this, &TMainForm::ShowKeys);
  Yardm1->addAction(HelpKeysAct);
}

// A fixed, icon-only bar. It shares its actions with the menus, so a command disabled in one is
// disabled in the other.
void TMainForm::CreateToolBar() {
  ToolBar2 = new QToolBar(this);
  ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
  ToolBar2->setMovable(false);
  ToolBar2->setFloatable(false);
  // Icons are drawn at TImageList::Size, the size ImageList1 gives.
  ToolBar2->setIconSize(QSize(TImageList::Size, TImageList::Size));
  ToolBar2->setToolButtonStyle(Qt::ToolButtonIconOnly);
  // The height is fixed no matter the icon size or style.
  ToolBar2->setFixedHeight(30);
  // A small indent before the first button.
  ToolBar2->setContentsMargins(4, 0, 0, 0);
  addToolBar(Qt::TopToolBarArea, ToolBar2);

  ToolBar2->addActions({FileNew1, FileOpen1, FileSave1});
  ToolBar2->addSeparator();
  ToolBar2->addActions({WindowCascade1, WindowTileHorizontal1, WindowTileVertical1});
  ToolBar2->addSeparator();
  // Uses VectorizeAct and RotatingPlanesAct themselves, not their bound menu items, so the buttons
  // carry no Ctrl+V or Ctrl+M.
  ToolBar2->addActions({RotateAct, VectorizeAct, RotatingPlanesAct});
  ToolBar2->addSeparator();
  ToolBar2->addActions({NewIntersectionAct, UpdateIntersectionsAct});
  ToolBar2->addSeparator();
  ToolBar2->addActions({ScaleAct, CenterizeAct});
  ToolBar2->addSeparator();
  ToolBar2->addActions({MakePrismAct, MakePyramidAct, MakeCylinderAct});
}

// Builds panels 0 to 2 and then the zoom panel as number 3; other code reaches them by index in
// StatusPanels, so this order must hold.
void TMainForm::CreateStatusBar() {
  StatusBar = statusBar();
  StatusBar->setObjectName(QStringLiteral("StatusBar"));
  for (int i = 0; i < 3; ++i) {
    // Starts each panel with the text for axes 0 and 0.
    auto* panel = new QLabel(StatusText(i, 0, 0), StatusBar);
    panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(StatusAlignments[i]);
    // The longest text the panel shows, so that the default font never clips it.
    const int widest = i == 2 ? MaxDim : 9;
    const int needed = panel->fontMetrics().horizontalAdvance(StatusText(i, widest, widest)) +
                       2 * panel->frameWidth() + 8;
    panel->setFixedWidth(std::max(StatusPanelWidth, needed));
    StatusBar->addWidget(panel);
    StatusPanels.push_back(panel);
  }
  // The zoom, shown only while it is not 1.
  auto* zoom = new QLabel(StatusBar);
  zoom->setObjectName(QStringLiteral("StatusPanel3"));
  zoom->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  zoom->setAlignment(Qt::AlignCenter);
  StatusBar->addWidget(zoom);
  zoom->hide();
  StatusPanels.push_back(zoom);
  // The bar hides its panels while it shows a message and brings back those
  // it hid; the zoom panel comes back as the active document's zoom says.
  connect(StatusBar, &QStatusBar::messageChanged, this, [this](const QString& message) {
    // An empty message means the bar has cleared its message. Only the zoom panel is set again
    // here, by ZoomShown, so a zoom of 1 keeps it hidden even if the bar had it visible before.
    if (message.isEmpty()) StatusPanels[3]->setVisible(ZoomShown);
  });
}
