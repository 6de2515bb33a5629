/*
 * Builds the application's main frame: an MDI area of document windows (TMDIChild), the actions,
 * menus, tool bar and status panels that act on the active one, and the settings and recovery
 * copies around them. The constructor creates the command families, then the actions that call
 * into them, then the menus and tool bar that place those actions, so the order of the Create
 * calls matters. Every action runs its handler through RunCommand and then UpdateMenus, which
 * reads the active document and sets the status panels and the enabled and checked states from it.
 * Window activation, child add and remove events and the children's signals feed UpdateMenus and
 * UpdateWindowCommands; several refreshes are queued so that they see the area after it has
 * settled. Settings are read into the actions at start and written back only on a close that every
 * document allowed.
 */
#include "ui/MainForm.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

#include "model/Body.h"
#include "ui/AboutBox.h"
#include "ui/Autosave.h"
#include "ui/BoundMenuItem.h"
#include "ui/CombineCommands.h"
#include "ui/CommandRunner.h"
#include "ui/CreatorForm.h"
#include "ui/EditCommands.h"
#include "ui/FileCommands.h"
#include "ui/FreeMemory.h"
#include "ui/ImageList.h"
#include "ui/MDIChild.h"
#include "ui/PictureCommands.h"
#include "ui/Prompts.h"
#include "ui/PropertiesPanel.h"
#include "ui/RecentFiles.h"
#include "ui/RotPlanesForm.h"
#include "ui/RotateForm.h"
#include "ui/VectorForm.h"
#include "ui/ViewCommands.h"
#include "ui/FacesMenu.h"
#include "ui/ProjectionMenu.h"
#include "ui/WindowCommands.h"

namespace {

// Marks an AddAction call that sets no icon; any other value is passed to ImageList1->Icon.
constexpr int NoImage = -1;
// Lower bound in pixels on a text panel's width; CreateStatusBar widens a panel past it when its
// longest text needs more.
constexpr int StatusPanelWidth = 80;

// One alignment per text panel, indexed by the same panel number StatusText takes: the two
// drag-plane panels centred, the dimension panel left-aligned.
const Qt::Alignment StatusAlignments[3] = {Qt::AlignCenter, Qt::AlignCenter,
                                           Qt::AlignLeft | Qt::AlignVCenter};

// A function-local static, so the path can be set through SetSettingsFile before any frame exists
// and is read during construction (RecentFiles, ReadSettings). An empty path turns off every
// settings read and write below.
QString& SettingsPath() {
  static QString path;
  return path;
}

// Same pattern for the recovery folder: the constructor creates the autosave only when this is
// non-empty, so it has to be set before the frame is built.
QString& RecoveryPath() {
  static QString path;
  return path;
}

}  // namespace

// Panel 0 shows the horizontal drag plane's two axes, panel 1 the vertical one's, and any other
// number the dimension in first, with second unused. For example StatusText(1, 2, 3) gives the
// vertical text with "b2 - b3".
QString TMainForm::StatusText(int panel, int first, int second) {
  switch (panel) {
    case 0: return tr("Yatay: b%1 - b%2").arg(first).arg(second);
    case 1: return tr("Dikey: b%1 - b%2").arg(first).arg(second);
    default: return tr("%1 boyutlu.").arg(first);
  }
}

// Each Create step uses what the earlier ones built, and ReadSettings comes last so it can set the
// actions' checks, the menus' defaults and the interval the autosave takes.
TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QStringLiteral("Tessarim"));
  setWindowIcon(TImageList::ProgramIcon());
  resize(661, 344);
  // No tool bar switching menu on a right click.
  setContextMenuPolicy(Qt::NoContextMenu);

  // The area is a child of the frame, so the frame's destructor has to deal with its windows
  // before QWidget tears it down.
  MdiArea = new QMdiArea(this);
  MdiArea->setObjectName(QStringLiteral("MdiArea"));
  setCentralWidget(MdiArea);
  // Closing a window activates the one that was active before it.
  MdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
  // The area's own signals miss windows being added or destroyed; the viewport's child events
  // catch them (see eventFilter).
  MdiArea->viewport()->installEventFilter(this);
  // Activating a window moves focus to its view; a window that is closed but not yet freed can
  // still be activated and is skipped.
  connect(MdiArea, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* window) {
    auto* document = qobject_cast<TMDIChild*>(window);
    if (document && !document->IsClosed()) document->FocusView();
  });
  // The three handlers on this signal run in connection order: focus first, then the window
  // commands, then the document commands.
  connect(MdiArea, &QMdiArea::subWindowActivated, this, &TMainForm::UpdateWindowCommands);
  connect(MdiArea, &QMdiArea::subWindowActivated, this, &TMainForm::UpdateMenus);

  ImageList1 = new TImageList(this);
  // Kept unless ReadSettings finds a number under autosave/interval.
  AutosaveInterval = TAutosave::DefaultInterval;
  setAcceptDrops(true);
  // Must come before CreateActions: handlersOf copies each family pointer into the handlers it
  // builds, so a family created later would be captured as null.
  CreateCommands();
  CreateActions();
  CreateKeyTurns();
  // Uses the actions and bound items from CreateActions and the recent-files and properties
  // objects from CreateCommands.
  CreateMenus();
  CreateToolBar();
  CreateStatusBar();
  // Also sets AutosaveInterval, which the autosave created next takes.
  ReadSettings();
  if (!RecoveryPath().isEmpty()) {
    // The autosave is parented to the frame but deleted by hand in the destructor, before the
    // documents are.
    Autosave = new TAutosave(RecoveryPath(), this);
    Autosave->SetInterval(AutosaveInterval);
    // Failures are shown for ten seconds over the status panels instead of interrupting with a
    // box.
    connect(Autosave, &TAutosave::Failed, this,
            [this](const QString& message) { StatusBar->showMessage(message, 10000); });
  }
  // With no document yet these two calls disable the document and window commands.
  UpdateWindowCommands();
  UpdateMenus();
}

TMainForm::~TMainForm() {
  // Without a clean exit (Finish) the copies stay for the next start; the
  // documents closing below are not discarded.
  delete Autosave;
  // Cleared so that AddDocumentWindow, closeEvent and ChangeAutosaveInterval, which all test it,
  // do not reach the deleted object.
  Autosave = nullptr;
  // The area still reports activations while QWidget's destructor closes its
  // windows, when this object is no longer a TMainForm.
  MdiArea->viewport()->removeEventFilter(this);
  // Cuts every connection from the area to this frame, including the three activation handlers
  // made in the constructor.
  disconnect(MdiArea, nullptr, this, nullptr);
  // The documents go first, closed ones waiting to be freed included; they no
  // longer report to this frame.
  for (TMDIChild* document : MdiArea->findChildren<TMDIChild*>()) {
    // findChildren searches recursively, so it also finds closed documents still waiting to be
    // freed; each one is cut off first so its StateChanged and destroyed handlers, which touch
    // this frame, do not run while it is being deleted.
    disconnect(document, nullptr, this, nullptr);
    delete document;
  }
}

void TMainForm::CreateCommands() {
  // Each family is a child of the frame and is given a reference to it as well.
  FileCommands = new TFileCommands(this, *this);
  EditCommands = new TEditCommands(this, *this);
  ViewCommands = new TViewCommands(this, MdiArea, *this);
  ProjectionMenu = new TProjectionMenu(this, *this);
  FacesMenu = new TFacesMenu(this, *this);
  WindowCommands = new TWindowCommands(this, MdiArea);
  CombineCommands = new TCombineCommands(this, MdiArea, *this);
  connect(EditCommands, &TEditCommands::Status, this, &TMainForm::ShowStatus);
  connect(ViewCommands, &TViewCommands::Status, this, &TMainForm::ShowStatus);

  // Reads SettingsFile(), so the settings path has to be set before the frame is constructed.
  RecentFiles = new TRecentFiles(SettingsFile(), this);
  // Files the file commands report as used enter the recent list; choosing an entry comes back
  // through OpenRecent.
  connect(FileCommands, &TFileCommands::FileUsed, RecentFiles, &TRecentFiles::Add);
  connect(RecentFiles, &TRecentFiles::OpenRequested, this, &TMainForm::OpenRecent);

  PropertiesPanel = new TPropertiesPanel(this);
  // Docked on the right; PropertiesAct, made in CreateMenus, is this dock's own toggle action.
  addDockWidget(Qt::RightDockWidgetArea, PropertiesPanel);
  // Hidden at first: the documents keep the whole client area.
  PropertiesPanel->hide();
  // The result of a consistency check goes straight to the properties panel.
  connect(EditCommands, &TEditCommands::Checked, PropertiesPanel, &TPropertiesPanel::SetVerdict);
}

// Eight actions that have shortcuts and belong to no menu or tool bar: Horizontal is -1 for left
// and +1 for right, Vertical +1 for up and -1 for down, each with the coarse or the fine step from
// TEditCommands.
void TMainForm::CreateKeyTurns() {
  struct TKeyTurn {
    const char* Name;
    const char* Key;
    int Horizontal, Vertical;
    double Degrees;
  };
  constexpr double coarse = TEditCommands::KeyTurnDegrees;
  constexpr double fine = TEditCommands::FineKeyTurnDegrees;
  const TKeyTurn turns[] = {
      {"TurnLeftAct", "Left", -1, 0, coarse},         {"TurnRightAct", "Right", 1, 0, coarse},
      {"TurnUpAct", "Up", 0, 1, coarse},              {"TurnDownAct", "Down", 0, -1, coarse},
      {"FineTurnLeftAct", "Shift+Left", -1, 0, fine}, {"FineTurnRightAct", "Shift+Right", 1, 0, fine},
      {"FineTurnUpAct", "Shift+Up", 0, 1, fine},      {"FineTurnDownAct", "Shift+Down", 0, -1, fine},
  };
  // Each action is parented to the frame and added to it, which makes its shortcut active anywhere
  // in the frame's window.
  for (const TKeyTurn& turn : turns) {
    auto* action = new QAction(this);
    action->setObjectName(QString::fromLatin1(turn.Name));
    action->setShortcut(QKeySequence(QString::fromLatin1(turn.Key)));
    // Copied into locals so that the handler keeps values rather than a reference into the table,
    // which is gone once this method returns.
    const int horizontal = turn.Horizontal, vertical = turn.Vertical;
    const double degrees = turn.Degrees;
    connect(action, &QAction::triggered, this, [this, horizontal, vertical, degrees] {
      RunCommand(this, [&] { EditCommands->TurnByKey(horizontal, vertical, degrees); });
      // Each turn is an undoable step, so the undo and redo states have to be read again.
      UpdateMenus();
    });
    addAction(action);
  }
}

// The text gives the turn angles as literals; it does not read them from TEditCommands's
// constants.
void TMainForm::ShowKeys() {
  ShowTitledMessage(
      this, tr("Klavye"),
      tr("Sol ve sağ ok tuşları etkin cismi yatay sürükleme düzleminde, yukarı ve aşağı ok tuşları dikey "
         "sürükleme düzleminde 5° döndürür (öteleme kipinde öteler), bir sürükleme gibi; Shift ile 1°. Her "
         "basış geri alınabilir bir adımdır.\n\n"
         "Page Up ve Page Down cismi son ekseni boyunca kaydırır (canlı arakesitlerle). Ctrl+Z geri alır, "
         "Ctrl+Y yineler, Ctrl+Home cismi başlangıç konumuna getirir; Ctrl++, Ctrl+- ve Ctrl+0 yakınlaştırır, "
         "uzaklaştırır ve pencereye sığdırır."));
}

void TMainForm::OpenFiles(const QStringList& paths) {
  // The file commands do the opening and report errors; the frame only refreshes afterwards.
  FileCommands->OpenFiles(paths);
  UpdateMenus();
}

void TMainForm::OpenRecent(const QString& path) {
  // isFile is false for a missing path and also for one that now names a folder; either way the
  // entry is removed and reported rather than opened.
  if (!QFileInfo(path).isFile()) {
    RecentFiles->Remove(path);
    ShowMessage(this, tr("\"%1\" artık yok; son açılanlardan çıkarıldı.").arg(path));
    return;
  }
  OpenFiles({path});
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  // The drop is offered only when at least one URL is a local file; otherwise the event is left
  // unaccepted and the cursor shows no drop.
  if (std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); }))
    event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
  // Non-local URLs in a mixed drop are skipped without a message.
  QStringList paths;
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) paths << url.toLocalFile();
  // Leaves the drop unaccepted when nothing usable is in it.
  if (paths.isEmpty()) return;
  // The paths are copied into the queued call, since the event and its mime data are gone by the
  // time it runs.
  event->acceptProposedAction();
  // The files open once the drop has ended: an error box inside the drop
  // would hold the dragging program up.
  QMetaObject::invokeMethod(this, [this, paths] { OpenFiles(paths); }, Qt::QueuedConnection);
}

void TMainForm::ShowFacesDeferred(const TMDIChild* document) {
  // Nothing is shown for a document whose faces are drawn at once.
  if (!document->Document.FacesDeferred()) return;
  const QString text = tr("Yüzeyler sürükleme bitince çizilir (%1 yüzey)")
                           .arg(QLocale().toString(static_cast<qulonglong>(document->Document.FaceCount())));
  // Frames during a drag call this repeatedly; an equal message is not shown again, so its timeout
  // is not restarted on every frame.
  if (StatusBar->currentMessage() != text) ShowStatus(text);
}

void TMainForm::ShowStatus(const QString& text) {
  // After the timeout the message clears and the bar brings its panels back (see CreateStatusBar).
  StatusBar->showMessage(text, StatusMessageMilliseconds);
}

QAction* TMainForm::AddAction(const char* name, const QString& caption, const char* shortcut,
                              int image, bool enabled, const char* category,
                              std::function<void()> handler) {
  // Owned by ActionList1, which CreateActions makes before its first call here.
  auto* action = new QAction(ActionList1);
  action->setObjectName(QString::fromLatin1(name));
  action->setText(caption);
  // The hint is the caption without its mnemonic mark.
  const QString hint = QString(caption).remove(QLatin1Char('&'));
  action->setToolTip(hint);
  action->setStatusTip(hint);
  // A null shortcut or category leaves the action without one.
  if (shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
  if (image != NoImage) action->setIcon(ImageList1->Icon(image));
  action->setEnabled(enabled);
  if (category) action->setProperty("Category", QString::fromLatin1(category));
  // The frame looks again after every command, also one that stopped
  // half-way: a construction stopped by a consistency message has already
  // changed the body (its dimension, say).
  connect(action, &QAction::triggered, this, [this, handler = std::move(handler)] {
    // RunCommand wraps the handler; UpdateMenus then runs whether the command finished or not.
    RunCommand(this, handler);
    UpdateMenus();
  });
  // Actions of the window answer their shortcuts wherever they are shown.
  addAction(action);
  return action;
}

void TMainForm::CreateActions() {
  // A plain object that holds every AddAction action as a child, so they are destroyed with the
  // frame and can be found by object name.
  ActionList1 = new QObject(this);
  ActionList1->setObjectName(QStringLiteral("ActionList1"));
  const char* const none = nullptr;
  const bool on = true;
  const bool off = false;
  // The handlers of a command family, by member.
  auto handlersOf = [](auto* family) {
    // Given a family pointer, returns a function that takes a member pointer and gives back a
    // no-argument handler calling that member; for example file(&TFileCommands::New) calls
    // FileCommands->New().
    return [family](auto member) { return [family, member] { (family->*member)(); }; };
  };
  const auto file = handlersOf(FileCommands);
  const auto edit = handlersOf(EditCommands);
  const auto view = handlersOf(ViewCommands);
  const auto windows = handlersOf(WindowCommands);

  // The window commands start disabled: there is no document window yet.
  FileNew1 = AddAction("FileNew1", tr("&Yeni..."), "Ctrl+N", 6, on, "File",
                       file(&TFileCommands::New));
  // Of the file commands only New, Open, Exit and Reload start enabled; Close, Save and Save As
  // wait for UpdateWindowCommands and UpdateMenus.
  FileOpen1 = AddAction("FileOpen1", tr("&Aç..."), "Ctrl+O", 7, on, "File",
                        file(&TFileCommands::Open));
  FileClose1 = AddAction("FileClose1", tr("Kapat"), none, NoImage, off, "File",
                         windows(&TWindowCommands::CloseActive));
  // Saving needs a document: the two start disabled, as the window commands.
  FileSave1 = AddAction("FileSave1", tr("&Kaydet"), "Ctrl+S", 8, off, "File",
                        file(&TFileCommands::Save));
  FileSaveAs1 = AddAction("FileSaveAs1", tr("&Farklı kaydet..."), none, NoImage, off, "File",
                          file(&TFileCommands::SaveAs));
  FileExit1 = AddAction("FileExit1", tr("Çıkış"), none, NoImage, on, "File",
                        [this] { close(); });
  WindowCascade1 = AddAction("WindowCascade1", tr("&Basamakla"), none, 17, off, "Window",
                             windows(&TWindowCommands::Cascade));
  WindowTileHorizontal1 = AddAction("WindowTileHorizontal1", tr("&Yatay döşe"), none, 15, off, "Window",
                                    [this] { WindowCommands->Tile(TWindowCommands::TTiling::Rows); });
  WindowTileVertical1 = AddAction("WindowTileVertical1", tr("&Dikey döşe"), none, 16, off, "Window",
                                  [this] { WindowCommands->Tile(TWindowCommands::TTiling::Columns); });
  WindowMinimizeAll1 = AddAction("WindowMinimizeAll1", tr("Tümünü &simgeleştir"), none, NoImage, off,
                                 "Window", windows(&TWindowCommands::MinimizeAll));
  WindowArrangeAll1 = AddAction("WindowArrangeAll1", tr("Simgeleri düzenle"), none, NoImage, off,
                                "Window", windows(&TWindowCommands::ArrangeIcons));
  // No category is passed, so this action gets no Category property; the same holds for the edit,
  // view and combine actions below.
  NewViewAct = AddAction("NewViewAct", tr("Yeni &görünüm"), none, NoImage, off, none, [this] { NewView(); });
  NewViewAct->setStatusTip(tr("Etkin belgeyi ikinci bir pencerede gösterir: aynı cisim, kendi izdüşümü ve büyütmesiyle"));
  NewViewAct->setToolTip(NewViewAct->statusTip());
  HelpAbout1 = AddAction("HelpAbout1", tr("&Hakkında..."), none, NoImage, on, "Help",
                         [this] { AboutBox->exec(); });
  RotateAct = AddAction("RotateAct", tr("&Açılı döndür..."), "Ctrl+A", 21, off, none,
                        edit(&TEditCommands::Rotate));
  RotatingPlanesAct = AddAction("RotatingPlanesAct", tr("&Döndürme ve öteleme..."), "Ctrl+D", 22, off,
                                none, edit(&TEditCommands::RotatingPlanes));
  NewIntersectionAct = AddAction("NewIntersectionAct", tr("Yeni &arakesit..."), none, 0, off, none,
                                 edit(&TEditCommands::NewSection));
  UpdateIntersectionsAct = AddAction("UpdateIntersectionsAct", tr("Arakesitleri &güncelle"), none, 12,
                                     off, none, [this] { UpdateIntersectionsAct->setChecked(EditCommands->ToggleUpdateSections()); });
  UpdateIntersectionsAct->setCheckable(true);
  MakePrismAct = AddAction("MakePrismAct", tr("&Prizmalaştır..."), none, 18, off, none,
                           edit(&TEditCommands::Prism));
  MakeCylinderAct = AddAction("MakeCylinderAct", tr("&Silindirleştir..."), none, 19, off, none,
                              edit(&TEditCommands::Revolve));
  // Starts enabled here, but its menu item Tekrarykle1 keeps its own enabled state, which
  // UpdateMenus sets from the active document.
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
  // Starts enabled and is left out of SetDocumentCommandsEnabled, so it stays available with no
  // document open.
  MeasureAct = AddAction("MeasureAct", tr("Ölç"), none, 1, on, none, view(&TViewCommands::Measure));
  HullAct = AddAction("HullAct", tr("Dışbükey örtü..."), none, NoImage, off, none,
                      edit(&TEditCommands::Hull));
  HullAct->setStatusTip(tr("Etkin cismin köşelerinin dışbükey örtüsünü yeni bir pencerede kurar"));
  HullAct->setToolTip(HullAct->statusTip());
  // Each combine action starts disabled, with the same hint as tool tip and status tip;
  // SetDocumentCommandsEnabled turns all four on together.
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
    // A small helper that puts the same text in the tool tip and the status tip.
    action->setToolTip(text);
    action->setStatusTip(text);
  };
  // Undo and redo start disabled; UpdateMenus enables each only when the active document's history
  // allows it.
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
  // By the time triggered fires, isChecked already holds the new state; the same state is read for
  // each new window in AddDocumentWindow and saved by WriteSettings.
  AxesAct = AddAction("AxesAct", tr("&Eksenler"), none, NoImage, on, none,
                      [this] { ViewCommands->ShowAxes(AxesAct->isChecked()); });
  AxesAct->setCheckable(true);
  hint(AxesAct, tr("Cismin eksenlerinin nereye baktığını pencerenin köşesinde gösterir"));
  DepthCueAct = AddAction("DepthCueAct", tr("&Derinlik ipucu"), none, NoImage, on, none,
                          [this] { ViewCommands->ShowDepthCue(DepthCueAct->isChecked()); });
  DepthCueAct->setCheckable(true);
  hint(DepthCueAct, tr("İnce ayrıtları derinliğe göre griye boyar: yakınlar koyu, uzaklar açık"));
  SweepAct = AddAction("SweepAct", tr("&Kesit taraması"), none, NoImage, off, none,
                       view(&TViewCommands::Sweep));
  SweepAct->setCheckable(true);
  hint(SweepAct, tr("Kesiti cismin son ekseni boyunca baştan sona ve geri gezdirir"));
  // Keeps the check in step when the sweep starts or stops by itself rather than through this
  // action.
  connect(ViewCommands, &TViewCommands::SweepChanged, SweepAct, &QAction::setChecked);
  SweepUpAct = AddAction("SweepUpAct", tr("Kesiti ile&rlet"), "PgUp", NoImage, off, none,
                         [this] { ViewCommands->SweepStep(1); });
  hint(SweepUpAct, tr("Cismi son ekseni boyunca bir adım kaydırır"));
  SweepDownAct = AddAction("SweepDownAct", tr("Kesiti geri &çek"), "PgDown", NoImage, off, none,
                           [this] { ViewCommands->SweepStep(-1); });
  hint(SweepDownAct, tr("Cismi son ekseni boyunca bir adım geri kaydırır"));
  // Starts enabled and is left out of the document commands, so the interval can be changed with
  // no document open.
  AutosaveAct = AddAction("AutosaveAct", tr("Kurtar&ma kopyaları..."), none, NoImage, on, none,
                          [this] { ChangeAutosaveInterval(); });
  hint(AutosaveAct, tr("Değişen belgelerin kurtarma kopyalarının ne sıklıkla alınacağını ayarlar"));

  using TEnabling = TBoundMenuItem::TEnabling;
  // Second menu entries for existing actions, with shortcuts of their own; Tekrarykle1 takes
  // TEnabling::Own and the other three FollowAction.
  Tekrarykle1 = new TBoundMenuItem(QStringLiteral("Tekrarykle1"), Reload, QKeySequence(),
                                   TEnabling::Own, this);
  // Its hint is the reload caption without the mnemonic mark, since Reload's own tips were cleared
  // above.
  Tekrarykle1->SetOwnHint(QString(Reload->text()).remove(QLatin1Char('&')));
  // Starts disabled; UpdateMenus enables it only for an active document whose NoFile is false.
  Tekrarykle1->setEnabled(false);
  Yervektr1 = new TBoundMenuItem(QStringLiteral("Yervektr1"), VectorizeAct,
                                 QKeySequence(QStringLiteral("Ctrl+V")), TEnabling::FollowAction, this);
  Dndrmeveteleme1 = new TBoundMenuItem(QStringLiteral("Dndrmeveteleme1"), RotatingPlanesAct,
                                       QKeySequence(QStringLiteral("Ctrl+M")),
                                       TEnabling::FollowAction, this);
  Yeniarakesit1 = new TBoundMenuItem(QStringLiteral("Yeniarakesit1"), NewIntersectionAct,
                                     QKeySequence(QStringLiteral("Ctrl+I")), TEnabling::FollowAction,
                                     this);
  // Added to the frame so that their shortcuts (Ctrl+V, Ctrl+M, Ctrl+I) work anywhere in the
  // window.
  addActions({Tekrarykle1, Yervektr1, Dndrmeveteleme1, Yeniarakesit1});
}

void TMainForm::CreateMenus() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  // A menu gets a hint only when the text given is non-empty; the edit and view menus pass an
  // empty string.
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
  // The menu shows the bound item Tekrarykle1, not the Reload action itself.
  Cisim1->addActions({FileNew1, FileOpen1, Tekrarykle1, FileClose1, FileSave1, FileSaveAs1});
  Cisim1->addSeparator();
  // The callback looks up the active document each time it is called, not once here.
  PictureCommands = new TPictureCommands(this, [this] { return ActiveDocument(); });
  Cisim1->addActions(PictureCommands->Actions());
  Cisim1->addSeparator();
  // The recent-files submenu is owned and filled by RecentFiles.
  Cisim1->addMenu(RecentFiles->Menu());
  Cisim1->addSeparator();
  Cisim1->addAction(FileExit1);

  Dzen1 = addMenu("Dzen1", tr("&Düzen"), QString());
  Dzen1->addActions({UndoAct, RedoAct});
  Dzen1->addSeparator();
  // Yervektr1 and Dndrmeveteleme1 stand in the menu for VectorizeAct and RotatingPlanesAct, which
  // the tool bar shows directly.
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
  // The dock's own toggle action, so checking it shows or hides the panel and closing the dock
  // clears the check.
  PropertiesAct = PropertiesPanel->toggleViewAction();
  PropertiesAct->setObjectName(QStringLiteral("PropertiesAct"));
  PropertiesAct->setText(tr("Ö&zellikler"));
  PropertiesAct->setStatusTip(tr("Etkin cismin boyutunu, öğe sayılarını, sınırlayan kutusunu ve dosyasını gösterir"));
  Gorunum1->addAction(PropertiesAct);

  // The hints of the window and help menus are English in Turkish too, as designed.
  Pencere1 = addMenu("Pencere1", tr("&Pencere"), tr("Window related commands"));
  Pencere1->addAction(NewViewAct);
  Pencere1->addSeparator();
  Pencere1->addActions({WindowCascade1, WindowTileHorizontal1, WindowTileVertical1,
                        WindowMinimizeAll1, WindowArrangeAll1});
  // The window list is rebuilt each time the menu opens, so it always matches the windows that
  // exist at that moment.
  connect(Pencere1, &QMenu::aboutToShow, this, [this] { WindowCommands->FillWindowList(Pencere1); });

  Yardm1 = addMenu("Yardm1", tr("&Yardım"), tr("Help topics"));
  Yardm1->addAction(HelpAbout1);
  HelpKeysAct = new QAction(tr("&Klavye..."), this);
  HelpKeysAct->setObjectName(QStringLiteral("HelpKeysAct"));
  HelpKeysAct->setStatusTip(tr("Cismi klavyeyle döndürmeyi ve öbür kısayolları anlatır"));
  connect(HelpKeysAct, &QAction::triggered, this, &TMainForm::ShowKeys);
  Yardm1->addAction(HelpKeysAct);
}

void TMainForm::CreateToolBar() {
  // The tool bar shares its actions with the menus, so enabling or checking one changes both
  // places.
  ToolBar2 = new QToolBar(this);
  ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
  ToolBar2->setMovable(false);
  ToolBar2->setFloatable(false);
  ToolBar2->setIconSize(QSize(TImageList::Size, TImageList::Size));
  ToolBar2->setToolButtonStyle(Qt::ToolButtonIconOnly);
  // A fixed height and no moving or floating keep the bar in one place at the top.
  ToolBar2->setFixedHeight(30);
  // A small indent before the first button.
  ToolBar2->setContentsMargins(4, 0, 0, 0);
  addToolBar(Qt::TopToolBarArea, ToolBar2);

  ToolBar2->addActions({FileNew1, FileOpen1, FileSave1});
  ToolBar2->addSeparator();
  ToolBar2->addActions({WindowCascade1, WindowTileHorizontal1, WindowTileVertical1});
  ToolBar2->addSeparator();
  ToolBar2->addActions({RotateAct, VectorizeAct, RotatingPlanesAct});
  ToolBar2->addSeparator();
  ToolBar2->addActions({NewIntersectionAct, UpdateIntersectionsAct});
  ToolBar2->addSeparator();
  ToolBar2->addActions({ScaleAct, CenterizeAct});
  ToolBar2->addSeparator();
  ToolBar2->addActions({MakePrismAct, MakePyramidAct, MakeCylinderAct});
}

// Panels 0 to 2 hold text and panel 3 the zoom; UpdateMenus indexes StatusPanels by these
// positions, so their order here matters.
void TMainForm::CreateStatusBar() {
  StatusBar = statusBar();
  StatusBar->setObjectName(QStringLiteral("StatusBar"));
  for (int i = 0; i < 3; ++i) {
    auto* panel = new QLabel(StatusText(i, 0, 0), StatusBar);
    panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(StatusAlignments[i]);
    // The longest text the panel shows, so that the default font never clips it.
    const int widest = i == 2 ? MaxDim : 9;
    // The plane panels are measured with 9 for both axes and the dimension panel with MaxDim. For
    // example a text 70 px wide inside a 1 px frame needs 70 + 2 + 8 = 80, so the panel gets
    // max(80, 80) = 80.
    const int needed = panel->fontMetrics().horizontalAdvance(StatusText(i, widest, widest)) +
                       2 * panel->frameWidth() + 8;
    panel->setFixedWidth(std::max(StatusPanelWidth, needed));
    StatusBar->addWidget(panel);
    StatusPanels.push_back(panel);
  }
  // The zoom, shown only while it is not 1.
  auto* zoom = new QLabel(StatusBar);
  // Its text and visibility are set by UpdateMenus; it starts hidden, as with no document the zoom
  // is 1.
  zoom->setObjectName(QStringLiteral("StatusPanel3"));
  zoom->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  zoom->setAlignment(Qt::AlignCenter);
  StatusBar->addWidget(zoom);
  zoom->hide();
  StatusPanels.push_back(zoom);
  // The bar hides its panels while it shows a message and brings back those
  // it hid; the zoom panel comes back as the active document's zoom says.
  connect(StatusBar, &QStatusBar::messageChanged, this, [this](const QString& message) {
    // An empty message means the message was cleared; the zoom panel's visibility then follows
    // ZoomShown again.
    if (message.isEmpty()) StatusPanels[3]->setVisible(ZoomShown);
  });
}

void TMainForm::CreateDialogs() {
  // The dialogs are children of the frame and are handed to the families that use them.
  AboutBox = new TAboutBox(this);
  CreatorForm = new TCreatorForm(this);
  RotPlanesForm = new TRotPlanesForm(this);
  RotateForm = new TRotateForm(this);
  VectorForm = new TVectorForm(this);
  FileCommands->SetCreatorForm(CreatorForm);
  EditCommands->SetDialogs(RotateForm, RotPlanesForm, VectorForm);
  // Offered last, once the file and edit commands have their dialogs.
  if (Autosave) Autosave->OfferRecovery(this, *this);
}

TMDIChild* TMainForm::ActiveDocument() const {
  // The current window stays the active document also while another
  // application has the focus.
  auto* document = qobject_cast<TMDIChild*>(MdiArea->currentSubWindow());
  // Null when there is no current window, when it is not a TMDIChild, or when it is closed but not
  // yet freed.
  if (!document || document->IsClosed()) return nullptr;
  // A command on the active window acts on its own view of the document.
  document->FocusView();
  return document;
}

int TMainForm::DocumentCount() const {
  // A closed window is freed a little later; it no longer counts.
  int count = 0;
  for (QMdiSubWindow* window : MdiArea->subWindowList()) {
    const auto* document = qobject_cast<TMDIChild*>(window);
    // A sub-window that is not a TMDIChild still counts; only a closed TMDIChild does not.
    if (!document || !document->IsClosed()) ++count;
  }
  return count;
}

QList<TMDIChild*> TMainForm::Documents() const {
  QList<TMDIChild*> documents;
  // Creation order, not activation order, and only open TMDIChild windows.
  for (QMdiSubWindow* window : MdiArea->subWindowList(QMdiArea::CreationOrder)) {
    auto* document = qobject_cast<TMDIChild*>(window);
    if (document && !document->IsClosed()) documents << document;
  }
  return documents;
}

QList<QList<QAction*>> TMainForm::PopupActions() const {
  // The right button's menu: the frame's own commands, which the items
  // mirror with their captions, enabled and checked states.
  return {{RotateAct, VectorizeAct, RotatingPlanesAct},
          {UpdateIntersectionsAct, NewIntersectionAct},
          {CenterizeAct, ScaleAct},
          {MakePrismAct, MakePyramidAct, MakeCylinderAct}};
}

TMDIChild* TMainForm::AddDocumentWindow(const QString& caption) {
  // The watch comes before the window is shown, so the document is watched from its first window.
  auto* child = new TMDIChild(PopupActions());
  // One copy per document: its first window is watched, and the copy
  // follows the document's other windows when it closes.
  if (Autosave) Autosave->Watch(child);
  // A new document takes the frame's current view settings: axes and depth cue from the checks,
  // projection and faces from the two menus' defaults.
  child->Document.SetShowAxes(AxesAct->isChecked());
  child->Document.SetDepthCue(DepthCueAct->isChecked());
  child->Document.SetProjection(ProjectionMenu->Default());
  child->Document.SetFaces(FacesMenu->Default());
  child->SetCaption(caption);
  ShowChild(child);
  return child;
}

void TMainForm::NewView() {
  // Nothing happens with no active document.
  TMDIChild* document = ActiveDocument();
  if (!document) return;
  // A second window on the same document, built from the active one.
  auto* child = new TMDIChild(PopupActions(), *document);
  // The redraw follows ShowChild because the view has its size only once it is added and shown.
  ShowChild(child);
  // Drawn once it has its size.
  child->Document.RedrawView(child);
}

void TMainForm::ShowChild(TMDIChild* child) {
  // Any change of the document's state refreshes the commands and panels.
  connect(child, &TMDIChild::StateChanged, this, &TMainForm::UpdateMenus);
  // Every frame of the active document shows in the properties panel (its
  // counts at once, a pass over the body only once the frames pause).
  connect(child, &TMDIChild::Presented, this, [this, child] {
    // Frames from a window that is not the active one are ignored, so the panel and face message
    // follow the active document only.
    if (child != ActiveDocument()) return;
    PropertiesPanel->ShowDocument(child);
    ShowFacesDeferred(child);
  });
  // The body of a closed window is gone by the time it is destroyed; its
  // memory goes back to the system once the event loop is back, once for
  // all the windows destroyed together.
  connect(child, &QObject::destroyed, this, [this] {
    // Coalesces: when three windows are destroyed together, the first sets the flag and queues one
    // release, the other two return here, and the queued call clears the flag and releases once.
    if (MemoryReleasePending) return;
    MemoryReleasePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          MemoryReleasePending = false;
          ReleaseFreeMemory();
        },
        Qt::QueuedConnection);
  });
  // Closing one of several views of a document keeps the document: only
  // the last asks whether to save it.
  child->CloseQuery = [this](TMDIChild* document) { return document->Views().size() > 1 || MaySave(document); };
  // A double-click opens the planes dialog of the active document, which is this one.
  connect(child, &TMDIChild::PlanesRequested, this,
          [this] { RunCommand(this, [this] { EditCommands->RotatingPlanes(); }); });
  // Adding comes before activating; activation fires subWindowActivated, which runs the
  // constructor's handlers for this window.
  MdiArea->addSubWindow(child);
  child->show();
  MdiArea->setActiveSubWindow(child);
}

void TMainForm::UpdateMenus() {
  const TMDIChild* document = ActiveDocument();
  if (document) {
    const TNavigation& n = document->Document.Navigation;
    // The drag planes' axis numbers of the active document go to the first two panels.
    StatusPanels[0]->setText(StatusText(0, n.Horizontal.Axis1, n.Horizontal.Axis2));
    StatusPanels[1]->setText(StatusText(1, n.Vertical.Axis1, n.Vertical.Axis2));
    StatusPanels[2]->setText(StatusText(2, document->Document.Body().GetDim()));
    UpdateIntersectionsAct->setChecked(document->Document.UpdateSections());
    // Only an active document that has a file on disk can be reloaded.
    Tekrarykle1->setEnabled(!document->NoFile);
  } else {
    // The reload item keeps its state.
    for (int i = 0; i < 3; ++i) StatusPanels[i]->setText(StatusText(i, 0, 0));
    UpdateIntersectionsAct->setChecked(false);
  }
  // Undo, redo, the view commands and the sweep commands are set separately below.
  SetDocumentCommandsEnabled(document != nullptr);
  // A maximised document shows its caption in the frame's title, whose "*"
  // follows the frame's own modified state; the area does not bring it back
  // when another window closes and this one becomes active again. It sets
  // the title after the activation: the mark is set once that is done.
  if (!ModifiedMarkPending) {
    ModifiedMarkPending = true;
    QMetaObject::invokeMethod(this, &TMainForm::ShowModifiedMark, Qt::QueuedConnection);
  }

  // With no document the zoom counts as 1. The comparison is exact: 1.0 hides the panel, 1.5 shows
  // it; 'g' with 3 digits shows 1.23456 as "1.23".
  const double zoom = document ? document->Document.Zoom() : 1.0;
  StatusPanels[3]->setText(tr("Büyütme: %1").arg(QString::number(zoom, 'g', 3)));
  ZoomShown = zoom != 1.0;
  // While a hint or a result is shown over the panels, the zoom panel waits
  // with them rather than being drawn over the text (CreateStatusBar).
  if (StatusBar->currentMessage().isEmpty()) StatusPanels[3]->setVisible(ZoomShown);
  // Enabled only with an active document whose history has a step to undo; redo likewise.
  UndoAct->setEnabled(document && document->Document.CanUndo());
  RedoAct->setEnabled(document && document->Document.CanRedo());
  for (QAction* action : {StartPoseAct, ZoomInAct, ZoomOutAct, FitAct}) action->setEnabled(document != nullptr);
  const bool sections = document && !document->Document.Sections().empty();
  // Stays enabled while a sweep is running even without sections, so the sweep can still be turned
  // off.
  SweepAct->setEnabled(sections || ViewCommands->SweepRunning());
  SweepUpAct->setEnabled(sections);
  SweepDownAct->setEnabled(sections);
  // With no active document the panel is given null.
  PropertiesPanel->ShowDocument(ActiveDocument());
}

void TMainForm::ShowModifiedMark() {
  // Cleared first so that an UpdateMenus during the rest of this call queues another one.
  ModifiedMarkPending = false;
  const TMDIChild* document = ActiveDocument();
  // Qt shows the modified mark only where the title holds the "[*]" placeholder; without it the
  // frame's modified state is left alone.
  if (windowTitle().contains(QLatin1String("[*]"))) setWindowModified(document && document->isWindowModified());
}

void TMainForm::SetDocumentCommandsEnabled(bool enabled) {
  // Save, Save As and New View are part of this list, so they follow the active document just as
  // the edit commands do.
  for (QAction* action :
       {RotateAct, RotatingPlanesAct, NewIntersectionAct, UpdateIntersectionsAct, MakePrismAct,
        MakeCylinderAct, VectorizeAct, MakePyramidAct, ScaleAct, CenterizeAct, SimplifyAct,
        CheckAct, HullAct, ProductAct, JoinAct, FreeSumAct, DualAct, FileSave1, FileSaveAs1, NewViewAct}) {
    action->setEnabled(enabled);
  }
  // The picture commands get the same switch.
  PictureCommands->SetDocumentActive(enabled);
}

// --- Window commands -------------------------------------------------------

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  // Only child add and remove events of the viewport trigger a refresh; every event is still
  // passed on to the base class.
  if (watched == MdiArea->viewport() &&
      (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved)) {
    // A window being added or destroyed is not yet, or still, in the area's
    // list; look again once the event has been handled.
    QMetaObject::invokeMethod(this, &TMainForm::UpdateWindowCommands, Qt::QueuedConnection);
  }
  // The filter never consumes an event itself.
  return QMainWindow::eventFilter(watched, event);
}

void TMainForm::UpdateWindowCommands() {
  // subWindowList also holds closed windows not yet freed, so they keep the arrangement commands
  // enabled until they go.
  const bool any = !MdiArea->subWindowList().isEmpty();
  // Closing needs a current window; the arrangement commands need only that some window exists.
  FileClose1->setEnabled(MdiArea->currentSubWindow() != nullptr);
  for (QAction* action : {WindowCascade1, WindowTileHorizontal1, WindowTileVertical1,
                          WindowMinimizeAll1, WindowArrangeAll1}) {
    action->setEnabled(any);
  }
}

// --- Documents -----------------------------------------------------------------

TMDIChild* TMainForm::OpenDocument(const QString& name, TMDIChild* source) {
  // A null result (nothing opened) is returned as it is, without a refresh.
  TMDIChild* child = FileCommands->OpenDocument(name, source);
  if (child) UpdateMenus();
  return child;
}

bool TMainForm::MaySave(TMDIChild* document) {
  // The question and the saving are left to the file commands; a false result makes ShowChild's
  // CloseQuery keep the window.
  return FileCommands->MaySave(document);
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // If any document refuses, the close is ignored and nothing is stopped or written.
  if (!FileCommands->MaySaveAll(MdiArea->subWindowList())) {
    event->ignore();
    return;
  }
  // A running timed run is stopped before the settings are written and the window closes.
  ViewCommands->StopTimerRun();
  WriteSettings();
  // Every document was saved or discarded: no copy is needed any more.
  if (Autosave) Autosave->Finish();
  // Reached only after every document was saved or discarded.
  QMainWindow::closeEvent(event);
}

int TMainForm::MeasureTicks() const {
  return ViewCommands->MeasureTicks();
}

// --- Settings ------------------------------------------------------------------

QString TMainForm::SettingsFile() {
  // Static: the path is shared by all frames.
  return SettingsPath();
}

void TMainForm::SetSettingsFile(const QString& path) {
  SettingsPath() = path;
}

void TMainForm::SetRecoveryFolder(const QString& path) {
  RecoveryPath() = path;
}

void TMainForm::ReadSettings() {
  // With no settings path the defaults set in the constructor stay.
  if (SettingsPath().isEmpty()) return;
  QSettings settings(SettingsPath(), QSettings::IniFormat);
  bool isNumber = false;
  const int interval = settings.value(QStringLiteral("autosave/interval")).toInt(&isNumber);
  // Read only when the stored value is a number and clamped to 0 to MaxInterval: -5 becomes 0, and
  // a missing or non-numeric value keeps the default.
  if (isNumber) AutosaveInterval = std::clamp(interval, 0, TAutosave::MaxInterval);
  const QByteArray geometry = settings.value(QStringLiteral("Frame/Geometry")).toByteArray();
  // Geometry is restored only when some was stored.
  if (!geometry.isEmpty()) restoreGeometry(geometry);
  AxesAct->setChecked(settings.value(QStringLiteral("View/Axes"), false).toBool());
  DepthCueAct->setChecked(settings.value(QStringLiteral("View/DepthCue"), false).toBool());
  const std::string projection = settings.value(QStringLiteral("View/Projection")).toString().toStdString();
  // An unknown or missing name falls back to the perspective projection, and for faces below to
  // Off.
  ProjectionMenu->SetDefault(ProjectionNamed(projection).value_or(TProjection::Perspective));
  const std::string faces = settings.value(QStringLiteral("View/Faces")).toString().toStdString();
  FacesMenu->SetDefault(FacesNamed(faces).value_or(TFaces::Off));
  // Hidden unless the stored value says otherwise.
  PropertiesPanel->setVisible(settings.value(QStringLiteral("View/Properties"), false).toBool());
}

void TMainForm::WriteSettings() {
  if (SettingsPath().isEmpty()) return;
  QSettings settings(SettingsPath(), QSettings::IniFormat);
  // The same keys that ReadSettings reads, except View/Properties.
  settings.setValue(QStringLiteral("Frame/Geometry"), saveGeometry());
  settings.setValue(QStringLiteral("View/Axes"), AxesAct->isChecked());
  settings.setValue(QStringLiteral("View/DepthCue"), DepthCueAct->isChecked());
  settings.setValue(QStringLiteral("View/Projection"), QString::fromLatin1(ProjectionName(ProjectionMenu->Default())));
  settings.setValue(QStringLiteral("View/Faces"), QString::fromLatin1(FacesName(FacesMenu->Default())));
  settings.setValue(QStringLiteral("autosave/interval"), AutosaveInterval);
}

void TMainForm::ChangeAutosaveInterval() {
  // Returns early when AskInterval reports false; otherwise the running autosave gets
  // AutosaveInterval.
  if (!TAutosave::AskInterval(this, AutosaveInterval)) return;
  if (Autosave) Autosave->SetInterval(AutosaveInterval);
  // Kept at once: a program that does not end cleanly keeps it too.
  if (SettingsPath().isEmpty()) return;
  // Written at once rather than only at close, so a program that ends without a clean exit still
  // keeps the new interval.
  QSettings settings(SettingsPath(), QSettings::IniFormat);
  settings.setValue(QStringLiteral("autosave/interval"), AutosaveInterval);
  settings.setValue(QStringLiteral("View/Properties"), PropertiesPanel->isVisible());
}
