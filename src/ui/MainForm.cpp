#include "ui/MainForm.h"

#include <algorithm>
#include <memory>

#include <QAction>
#include <QCloseEvent>
#include <QSettings>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>

#include "construct/Extrude.h"
#include "construct/Hull.h"
#include "construct/Pyramid.h"
#include "construct/Revolve.h"
#include "document/SectionRefusal.h"
#include "model/Body.h"
#include "model/Errors.h"
#include "model/FileFormats.h"
#include "ui/AboutBox.h"
#include "ui/BoundMenuItem.h"
#include "ui/CommandRunner.h"
#include "ui/Convert.h"
#include "ui/CreatorForm.h"
#include "ui/DXTimer.h"
#include "ui/FreeMemory.h"
#include "ui/ImageList.h"
#include "ui/MDIChild.h"
#include "ui/OperationPrompts.h"
#include "ui/PictureCommands.h"
#include "ui/Prompts.h"
#include "ui/RotPlanesForm.h"
#include "ui/RotateForm.h"
#include "ui/VectorForm.h"

namespace {

constexpr int NoImage = -1;
constexpr int StatusPanelWidth = 80;

const Qt::Alignment StatusAlignments[3] = {Qt::AlignCenter, Qt::AlignCenter,
                                           Qt::AlignLeft | Qt::AlignVCenter};

}  // namespace

QString TMainForm::StatusText(int panel, int first, int second) {
  switch (panel) {
    case 0: return tr("Yatay: b%1 - b%2").arg(first).arg(second);
    case 1: return tr("Dikey: b%1 - b%2").arg(first).arg(second);
    default: return tr("%1 boyutlu.").arg(first);
  }
}

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QStringLiteral("Tessarim"));
  setWindowIcon(TImageList::ProgramIcon());
  resize(661, 344);
  // No tool bar switching menu on a right click.
  setContextMenuPolicy(Qt::NoContextMenu);

  MdiArea = new QMdiArea(this);
  MdiArea->setObjectName(QStringLiteral("MdiArea"));
  setCentralWidget(MdiArea);
  // Closing a window activates the one that was active before it.
  MdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
  MdiArea->viewport()->installEventFilter(this);
  connect(MdiArea, &QMdiArea::subWindowActivated, this, &TMainForm::UpdateWindowCommands);
  connect(MdiArea, &QMdiArea::subWindowActivated, this, &TMainForm::UpdateMenus);

  ImageList1 = new TImageList(this);
  CreateActions();
  CreateMenus();
  CreateToolBar();
  CreateStatusBar();
  CreateFileDialogs();
  CreateTimer();
  ReadSettings();
  UpdateWindowCommands();
  UpdateMenus();
}

TMainForm::~TMainForm() {
  // The area still reports activations while QWidget's destructor closes its
  // windows, when this object is no longer a TMainForm.
  MdiArea->viewport()->removeEventFilter(this);
  disconnect(MdiArea, nullptr, this, nullptr);
  // The documents go first, closed ones waiting to be freed included; they no
  // longer report to this frame.
  for (TMDIChild* document : MdiArea->findChildren<TMDIChild*>()) {
    disconnect(document, nullptr, this, nullptr);
    delete document;
  }
}

QAction* TMainForm::AddAction(const char* name, const QString& caption, const char* shortcut,
                              int image, bool enabled, const char* category,
                              std::function<void()> handler) {
  auto* action = new QAction(ActionList1);
  action->setObjectName(QString::fromLatin1(name));
  action->setText(caption);
  // The hint is the caption without its mnemonic mark.
  const QString hint = QString(caption).remove(QLatin1Char('&'));
  action->setToolTip(hint);
  action->setStatusTip(hint);
  if (shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
  if (image != NoImage) action->setIcon(ImageList1->Icon(image));
  action->setEnabled(enabled);
  if (category) action->setProperty("Category", QString::fromLatin1(category));
  // The frame looks again after every command, also one that stopped
  // half-way: a construction stopped by a consistency message has already
  // changed the body (its dimension, say).
  connect(action, &QAction::triggered, this, [this, handler = std::move(handler)] {
    RunCommand(this, handler);
    UpdateMenus();
  });
  // Actions of the window answer their shortcuts wherever they are shown.
  addAction(action);
  return action;
}

void TMainForm::CreateActions() {
  ActionList1 = new QObject(this);
  ActionList1->setObjectName(QStringLiteral("ActionList1"));
  const char* const none = nullptr;
  const bool on = true;
  const bool off = false;
  auto handler = [this](void (TMainForm::*member)()) { return [this, member] { (this->*member)(); }; };

  // The window commands start disabled: there is no document window yet.
  FileNew1 = AddAction("FileNew1", tr("&Yeni..."), "Ctrl+N", 6, on, "File",
                       handler(&TMainForm::FileNew1Execute));
  FileOpen1 = AddAction("FileOpen1", tr("&Aç..."), "Ctrl+O", 7, on, "File",
                        handler(&TMainForm::FileOpen1Execute));
  FileClose1 = AddAction("FileClose1", tr("Kapat"), none, NoImage, off, "File",
                         handler(&TMainForm::CloseActiveDocument));
  FileSave1 = AddAction("FileSave1", tr("&Kaydet"), "Ctrl+S", 8, on, "File",
                        handler(&TMainForm::FileSave1Execute));
  FileSaveAs1 = AddAction("FileSaveAs1", tr("&Farklı kaydet..."), none, NoImage, on, "File",
                          handler(&TMainForm::FileSaveAs1Execute));
  FileExit1 = AddAction("FileExit1", tr("Çıkış"), none, NoImage, on, "File",
                        handler(&TMainForm::FileExit1Execute));
  WindowCascade1 = AddAction("WindowCascade1", tr("&Basamakla"), none, 17, off, "Window",
                             handler(&TMainForm::CascadeDocuments));
  WindowTileHorizontal1 = AddAction("WindowTileHorizontal1", tr("&Yatay döşe"), none, 15, off, "Window",
                                    [this] { TileDocuments(TTiling::Rows); });
  WindowTileVertical1 = AddAction("WindowTileVertical1", tr("&Dikey döşe"), none, 16, off, "Window",
                                  [this] { TileDocuments(TTiling::Columns); });
  WindowMinimizeAll1 = AddAction("WindowMinimizeAll1", tr("Tümünü &simgeleştir"), none, NoImage, off,
                                 "Window", handler(&TMainForm::MinimizeAllDocuments));
  WindowArrangeAll1 = AddAction("WindowArrangeAll1", tr("Simgeleri düzenle"), none, NoImage, off,
                                "Window", handler(&TMainForm::ArrangeIcons));
  HelpAbout1 = AddAction("HelpAbout1", tr("&Hakkında..."), none, NoImage, on, "Help",
                         handler(&TMainForm::HelpAbout1Execute));
  RotateAct = AddAction("RotateAct", tr("&Açılı döndür..."), "Ctrl+A", 21, off, none,
                        handler(&TMainForm::RotateActExecute));
  RotatingPlanesAct = AddAction("RotatingPlanesAct", tr("&Döndürme ve öteleme..."), "Ctrl+D", 22, off,
                                none, handler(&TMainForm::RotatingPlanesActExecute));
  NewIntersectionAct = AddAction("NewIntersectionAct", tr("Yeni &arakesit..."), none, 0, off, none,
                                 handler(&TMainForm::NewIntersectionActExecute));
  UpdateIntersectionsAct = AddAction("UpdateIntersectionsAct", tr("Arakesitleri &güncelle"), none, 12,
                                     off, none, handler(&TMainForm::UpdateIntersectionsActExecute));
  UpdateIntersectionsAct->setCheckable(true);
  MakePrismAct = AddAction("MakePrismAct", tr("&Prizmalaştır..."), none, 18, off, none,
                           handler(&TMainForm::MakePrismActExecute));
  MakeCylinderAct = AddAction("MakeCylinderAct", tr("&Silindirleştir..."), none, 19, off, none,
                              handler(&TMainForm::MakeCylinderActExecute));
  Reload = AddAction("Reload", tr("Tekrar yükle"), none, NoImage, on, "File",
                     handler(&TMainForm::ReloadExecute));
  // The reload command has no hint; its menu item has one of its own.
  Reload->setToolTip(QString());
  Reload->setStatusTip(QString());
  VectorizeAct = AddAction("VectorizeAct", tr("Yer vektörü..."), none, 25, off, none,
                           handler(&TMainForm::VectorizeActExecute));
  MakePyramidAct = AddAction("MakePyramidAct", tr("P&iramitleştir..."), none, 20, off, none,
                             handler(&TMainForm::MakePyramidActExecute));
  ScaleAct = AddAction("ScaleAct", tr("&Boyutlandır..."), none, 23, off, none,
                       handler(&TMainForm::ScaleActExecute));
  CenterizeAct = AddAction("CenterizeAct", tr("&Merkezle"), none, 24, off, none,
                           handler(&TMainForm::CenterizeActExecute));

  SimplifyAct = AddAction("SimplifyAct", tr("Sadeleştir"), none, 14, off, none,
                          handler(&TMainForm::Button1Click));
  CheckAct = AddAction("CheckAct", tr("Kontrol et"), none, 13, off, none,
                       handler(&TMainForm::Button2Click));
  MeasureAct = AddAction("MeasureAct", tr("Ölç"), none, 1, on, none, handler(&TMainForm::Button3Click));
  HullAct = AddAction("HullAct", tr("Dışbükey örtü..."), none, NoImage, off, none,
                      handler(&TMainForm::HullActExecute));
  HullAct->setStatusTip(tr("Etkin cismin köşelerinin dışbükey örtüsünü yeni bir pencerede kurar"));
  HullAct->setToolTip(HullAct->statusTip());

  // Undo, the start pose and the view aids. Their captions go through the
  // translation; their hints say what they do.
  auto hint = [](QAction* action, const QString& text) {
    action->setToolTip(text);
    action->setStatusTip(text);
  };
  UndoAct = AddAction("UndoAct", tr("G&eri al"), "Ctrl+Z", NoImage, off, none,
                      handler(&TMainForm::UndoActExecute));
  hint(UndoAct, tr("Cisimdeki son değişikliği geri alır"));
  RedoAct = AddAction("RedoAct", tr("&Yinele"), "Ctrl+Y", NoImage, off, none,
                      handler(&TMainForm::RedoActExecute));
  hint(RedoAct, tr("Geri alınan değişikliği yeniden yapar"));
  StartPoseAct = AddAction("StartPoseAct", tr("Başlangıç &konumu"), "Ctrl+Home", NoImage, off, none,
                           handler(&TMainForm::StartPoseActExecute));
  hint(StartPoseAct, tr("Cismi açıldığı ya da üretildiği konuma ve yöne geri getirir"));
  ZoomInAct = AddAction("ZoomInAct", tr("&Yakınlaştır"), "Ctrl++", NoImage, off, none,
                        handler(&TMainForm::ZoomInActExecute));
  hint(ZoomInAct, tr("Çizimi pencerenin ortasına göre büyütür"));
  ZoomOutAct = AddAction("ZoomOutAct", tr("&Uzaklaştır"), "Ctrl+-", NoImage, off, none,
                         handler(&TMainForm::ZoomOutActExecute));
  hint(ZoomOutAct, tr("Çizimi pencerenin ortasına göre küçültür"));
  FitAct = AddAction("FitAct", tr("&Pencereye sığdır"), "Ctrl+0", NoImage, off, none,
                     handler(&TMainForm::FitActExecute));
  hint(FitAct, tr("Çizimi pencereyi dolduracak biçimde ölçekler"));
  AxesAct = AddAction("AxesAct", tr("&Eksenler"), none, NoImage, on, none,
                      handler(&TMainForm::AxesActExecute));
  AxesAct->setCheckable(true);
  hint(AxesAct, tr("Cismin eksenlerinin nereye baktığını pencerenin köşesinde gösterir"));
  DepthCueAct = AddAction("DepthCueAct", tr("&Derinlik ipucu"), none, NoImage, on, none,
                          handler(&TMainForm::DepthCueActExecute));
  DepthCueAct->setCheckable(true);
  hint(DepthCueAct, tr("İnce ayrıtları derinliğe göre griye boyar: yakınlar koyu, uzaklar açık"));
  SweepAct = AddAction("SweepAct", tr("&Kesit taraması"), none, NoImage, off, none,
                       handler(&TMainForm::SweepActExecute));
  SweepAct->setCheckable(true);
  hint(SweepAct, tr("Kesiti cismin son ekseni boyunca baştan sona ve geri gezdirir"));
  SweepUpAct = AddAction("SweepUpAct", tr("Kesiti ile&rlet"), "PgUp", NoImage, off, none,
                         [this] { SweepStep(1); });
  hint(SweepUpAct, tr("Cismi son ekseni boyunca bir adım kaydırır"));
  SweepDownAct = AddAction("SweepDownAct", tr("Kesiti geri &çek"), "PgDown", NoImage, off, none,
                           [this] { SweepStep(-1); });
  hint(SweepDownAct, tr("Cismi son ekseni boyunca bir adım geri kaydırır"));

  using TEnabling = TBoundMenuItem::TEnabling;
  Tekrarykle1 = new TBoundMenuItem(QStringLiteral("Tekrarykle1"), Reload, QKeySequence(),
                                   TEnabling::Own, this);
  Tekrarykle1->SetOwnHint(QString(Reload->text()).remove(QLatin1Char('&')));
  Tekrarykle1->setEnabled(false);
  Yervektr1 = new TBoundMenuItem(QStringLiteral("Yervektr1"), VectorizeAct,
                                 QKeySequence(QStringLiteral("Ctrl+V")), TEnabling::FollowAction, this);
  Dndrmeveteleme1 = new TBoundMenuItem(QStringLiteral("Dndrmeveteleme1"), RotatingPlanesAct,
                                       QKeySequence(QStringLiteral("Ctrl+M")),
                                       TEnabling::FollowAction, this);
  Yeniarakesit1 = new TBoundMenuItem(QStringLiteral("Yeniarakesit1"), NewIntersectionAct,
                                     QKeySequence(QStringLiteral("Ctrl+I")), TEnabling::FollowAction,
                                     this);
  addActions({Tekrarykle1, Yervektr1, Dndrmeveteleme1, Yeniarakesit1});
}

void TMainForm::CreateMenus() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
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
  PictureCommands = new TPictureCommands(this, [this] { return ActiveDocument(); });
  Cisim1->addActions(PictureCommands->Actions());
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
  Dzen1->addActions({MakePrismAct, MakePyramidAct, MakeCylinderAct, HullAct});
  Dzen1->addSeparator();
  Dzen1->addActions({SimplifyAct, CheckAct, MeasureAct});

  Gorunum1 = addMenu("Gorunum1", tr("&Görünüm"), QString());
  Gorunum1->addActions({ZoomInAct, ZoomOutAct, FitAct});
  Gorunum1->addSeparator();
  Gorunum1->addActions({AxesAct, DepthCueAct});
  Gorunum1->addSeparator();
  Gorunum1->addActions({SweepAct, SweepUpAct, SweepDownAct});

  // The hints of the window and help menus are English in Turkish too, as designed.
  Pencere1 = addMenu("Pencere1", tr("&Pencere"), tr("Window related commands"));
  Pencere1->addActions({WindowCascade1, WindowTileHorizontal1, WindowTileVertical1,
                        WindowMinimizeAll1, WindowArrangeAll1});
  connect(Pencere1, &QMenu::aboutToShow, this, &TMainForm::UpdateWindowMenu);

  Yardm1 = addMenu("Yardm1", tr("&Yardım"), tr("Help topics"));
  Yardm1->addAction(HelpAbout1);
}

void TMainForm::CreateToolBar() {
  ToolBar2 = new QToolBar(this);
  ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
  ToolBar2->setMovable(false);
  ToolBar2->setFloatable(false);
  ToolBar2->setIconSize(QSize(TImageList::Size, TImageList::Size));
  ToolBar2->setToolButtonStyle(Qt::ToolButtonIconOnly);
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
}

void TMainForm::CreateFileDialogs() {
  // One filter per format, and all files, which is chosen at first: a body
  // file may have any name.
  const QStringList filters{BodyFilesFilter(), OffFilesFilter(), AllFilesFilter()};
  OpenDialog = new QFileDialog(this);
  OpenDialog->setObjectName(QStringLiteral("OpenDialog"));
  OpenDialog->setWindowTitle(tr("Aç"));
  OpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
  // Any name is accepted: a name that does not exist starts a new body.
  OpenDialog->setFileMode(QFileDialog::AnyFile);
  OpenDialog->setNameFilters(filters);
  OpenDialog->selectNameFilter(filters.last());

  SaveDialog = new QFileDialog(this);
  SaveDialog->setObjectName(QStringLiteral("SaveDialog"));
  SaveDialog->setWindowTitle(tr("Farklı kaydet"));
  SaveDialog->setAcceptMode(QFileDialog::AcceptSave);
  SaveDialog->setFileMode(QFileDialog::AnyFile);
  SaveDialog->setOption(QFileDialog::DontConfirmOverwrite);
  SaveDialog->setNameFilters(filters);
  SaveDialog->selectNameFilter(filters.last());
}

void TMainForm::CreateTimer() {
  DXTimer = new TDXTimer(this);
  DXTimer->setObjectName(QStringLiteral("DXTimer"));
  connect(DXTimer, &TDXTimer::Tick, this, [this] {
    RunCommand(this, [this] {
      try {
        DXTimerTimer();
      } catch (...) {
        // One message, not one per tick.
        StopTimerRun();
        throw;
      }
    });
  });
}

void TMainForm::CreateDialogs() {
  AboutBox = new TAboutBox(this);
  CreatorForm = new TCreatorForm(this);
  RotPlanesForm = new TRotPlanesForm(this);
  RotateForm = new TRotateForm(this);
  VectorForm = new TVectorForm(this);
}

TMDIChild* TMainForm::ActiveDocument() const {
  // The current window stays the active document also while another
  // application has the focus.
  auto* document = qobject_cast<TMDIChild*>(MdiArea->currentSubWindow());
  return document && !document->IsClosed() ? document : nullptr;
}

int TMainForm::DocumentCount() const {
  // A closed window is freed a little later; it no longer counts.
  int count = 0;
  for (QMdiSubWindow* window : MdiArea->subWindowList()) {
    const auto* document = qobject_cast<TMDIChild*>(window);
    if (!document || !document->IsClosed()) ++count;
  }
  return count;
}

TMDIChild* TMainForm::AddDocumentWindow(const QString& caption) {
  // The right button's menu: the frame's own commands, which the items
  // mirror with their captions, enabled and checked states.
  auto* child = new TMDIChild({{RotateAct, VectorizeAct, RotatingPlanesAct},
                               {UpdateIntersectionsAct, NewIntersectionAct},
                               {CenterizeAct, ScaleAct},
                               {MakePrismAct, MakePyramidAct, MakeCylinderAct}});
  connect(child, &TMDIChild::StateChanged, this, &TMainForm::UpdateMenus);
  // The body of a closed window is gone by the time it is destroyed; its
  // memory goes back to the system once the event loop is back, once for
  // all the windows destroyed together.
  connect(child, &QObject::destroyed, this, [this] {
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
  child->CloseQuery = [this](TMDIChild* document) { return MaySave(document); };
  child->Document.SetShowAxes(AxesAct->isChecked());
  child->Document.SetDepthCue(DepthCueAct->isChecked());
  // A double-click opens the planes dialog of the active document, which is this one.
  connect(child, &TMDIChild::PlanesRequested, this,
          [this] { RunCommand(this, [this] { RotatingPlanesActExecute(); }); });
  MdiArea->addSubWindow(child);
  child->SetCaption(caption);
  child->show();
  MdiArea->setActiveSubWindow(child);
  return child;
}

void TMainForm::UpdateMenus() {
  const TMDIChild* document = ActiveDocument();
  if (document) {
    const TNavigation& n = document->Document.Navigation;
    StatusPanels[0]->setText(StatusText(0, n.Horizontal.Axis1, n.Horizontal.Axis2));
    StatusPanels[1]->setText(StatusText(1, n.Vertical.Axis1, n.Vertical.Axis2));
    StatusPanels[2]->setText(StatusText(2, document->Document.Body().GetDim()));
    UpdateIntersectionsAct->setChecked(document->Document.UpdateSections());
    Tekrarykle1->setEnabled(!document->NoFile);
  } else {
    // The reload item keeps its state.
    for (int i = 0; i < 3; ++i) StatusPanels[i]->setText(StatusText(i, 0, 0));
    UpdateIntersectionsAct->setChecked(false);
  }
  SetDocumentCommandsEnabled(document != nullptr);

  const double zoom = document ? document->Document.Zoom() : 1.0;
  StatusPanels[3]->setText(tr("Büyütme: %1").arg(QString::number(zoom, 'g', 3)));
  StatusPanels[3]->setVisible(zoom != 1.0);
  UndoAct->setEnabled(document && document->Document.CanUndo());
  RedoAct->setEnabled(document && document->Document.CanRedo());
  for (QAction* action : {StartPoseAct, ZoomInAct, ZoomOutAct, FitAct}) action->setEnabled(document != nullptr);
  const bool sections = document && !document->Document.Sections().empty();
  SweepAct->setEnabled(sections || (DXTimer->Enabled() && TimerRun == TTimerRun::Sweep));
  SweepUpAct->setEnabled(sections);
  SweepDownAct->setEnabled(sections);
}

void TMainForm::SetDocumentCommandsEnabled(bool enabled) {
  for (QAction* action :
       {RotateAct, RotatingPlanesAct, NewIntersectionAct, UpdateIntersectionsAct, MakePrismAct,
        MakeCylinderAct, VectorizeAct, MakePyramidAct, ScaleAct, CenterizeAct, SimplifyAct,
        CheckAct, HullAct}) {
    action->setEnabled(enabled);
  }
  PictureCommands->SetDocumentActive(enabled);
}

bool TMainForm::ExecuteOpenDialog(QString& path) {
  if (OpenDialog->exec() != QDialog::Accepted || OpenDialog->selectedFiles().isEmpty()) return false;
  path = OpenDialog->selectedFiles().first();
  return true;
}

bool TMainForm::ExecuteSaveDialog(QString& path) {
  if (SaveDialog->exec() != QDialog::Accepted || SaveDialog->selectedFiles().isEmpty()) return false;
  path = SaveDialog->selectedFiles().first();
  // The format follows the name; a name without an extension chosen under the
  // OFF filter is meant as an OFF file.
  if (SaveDialog->selectedNameFilter() == OffFilesFilter() && QFileInfo(path).suffix().isEmpty())
    path += QStringLiteral(".off");
  return true;
}

// --- Window commands -------------------------------------------------------

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == MdiArea->viewport() &&
      (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved)) {
    // A window being added or destroyed is not yet, or still, in the area's
    // list; look again once the event has been handled.
    QMetaObject::invokeMethod(this, &TMainForm::UpdateWindowCommands, Qt::QueuedConnection);
  }
  return QMainWindow::eventFilter(watched, event);
}

void TMainForm::UpdateWindowCommands() {
  const bool any = !MdiArea->subWindowList().isEmpty();
  FileClose1->setEnabled(MdiArea->currentSubWindow() != nullptr);
  for (QAction* action : {WindowCascade1, WindowTileHorizontal1, WindowTileVertical1,
                          WindowMinimizeAll1, WindowArrangeAll1}) {
    action->setEnabled(any);
  }
}

void TMainForm::UpdateWindowMenu() {
  for (QAction* item : WindowListItems) delete item;
  WindowListItems.clear();
  delete WindowListSeparator;
  WindowListSeparator = nullptr;

  const QList<QMdiSubWindow*> windows = MdiArea->subWindowList();
  if (windows.isEmpty()) return;
  WindowListSeparator = Pencere1->addSeparator();
  const QMdiSubWindow* current = MdiArea->currentSubWindow();
  for (qsizetype i = 0; i < windows.size(); ++i) {
    QMdiSubWindow* window = windows[i];
    const QString number = i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QStringLiteral("%1 ").arg(i + 1);
    const auto* document = qobject_cast<const TMDIChild*>(window);
    const QString title = document ? document->Caption() + (document->isWindowModified() ? QStringLiteral("*") : QString())
                                   : window->windowTitle();
    QAction* item = Pencere1->addAction(number + title);
    item->setCheckable(true);
    item->setChecked(window == current);
    connect(item, &QAction::triggered, this, [this, target = QPointer<QMdiSubWindow>(window)] {
      if (target) MdiArea->setActiveSubWindow(target);
    });
    WindowListItems.push_back(item);
  }
}

void TMainForm::CloseActiveDocument() {
  if (QMdiSubWindow* window = MdiArea->currentSubWindow()) window->close();
}

void TMainForm::CascadeDocuments() {
  MdiArea->cascadeSubWindows();
}

void TMainForm::TileDocuments(TTiling tiling) {
  QList<QMdiSubWindow*> windows;
  bool anyMinimized = false;
  for (QMdiSubWindow* window : MdiArea->subWindowList()) {
    if (window->isHidden()) continue;
    if (window->isMinimized()) {
      anyMinimized = true;
    } else {
      windows.push_back(window);
    }
  }
  QRect area = MdiArea->viewport()->rect();
  if (anyMinimized) area.setBottom(ArrangeIconsBelow() - 1);
  const int count = static_cast<int>(windows.size());
  for (int i = 0; i < count; ++i) {
    QMdiSubWindow* window = windows[i];
    if (window->isMaximized()) window->showNormal();
    if (tiling == TTiling::Rows) {
      const int top = area.top() + area.height() * i / count;
      const int bottom = area.top() + area.height() * (i + 1) / count;
      window->setGeometry(area.left(), top, area.width(), bottom - top);
    } else {
      const int left = area.left() + area.width() * i / count;
      const int right = area.left() + area.width() * (i + 1) / count;
      window->setGeometry(left, area.top(), right - left, area.height());
    }
  }
}

void TMainForm::MinimizeAllDocuments() {
  for (QMdiSubWindow* window : MdiArea->subWindowList()) window->showMinimized();
}

void TMainForm::ArrangeIcons() {
  ArrangeIconsBelow();
}

int TMainForm::ArrangeIconsBelow() {
  const QRect area = MdiArea->viewport()->rect();
  int left = 0;
  int bottom = area.bottom() + 1;
  int rowHeight = 0;
  for (QMdiSubWindow* window : MdiArea->subWindowList()) {
    if (window->isHidden() || !window->isMinimized()) continue;
    const QSize size = window->size();
    if (left > 0 && left + size.width() > area.width()) {
      bottom -= rowHeight;
      left = 0;
      rowHeight = 0;
    }
    window->move(left, bottom - size.height());
    left += size.width();
    rowHeight = std::max(rowHeight, size.height());
  }
  return bottom - rowHeight;
}

// --- Documents -----------------------------------------------------------------

namespace {

// Whether the document window that a command began with is still open after
// the command's modal dialog or prompt: a window can close meanwhile (and is
// then freed inside the dialog's event loop), and the command ends with it.
bool StillOpen(const QPointer<TMDIChild>& document) {
  return document && !document->IsClosed();
}

std::string LocalPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

// Open, reload and save read and write the format of the file's extension
// (".off" is OFF, anything else the body file).
void LoadFile(TObj& body, const QString& path) {
  const std::string local = LocalPath(path);
  LoadBody(body, local, FormatOfPath(local));
}

void SaveFile(TObj& body, const QString& path) {
  const std::string local = LocalPath(path);
  SaveBody(body, local, FormatOfPath(local));
}

}  // namespace

TMDIChild* TMainForm::OpenDocument(const QString& name, TMDIChild* source) {
  if (source && !source->Document.HasRoomForSection()) return nullptr;
  const QPointer<TMDIChild> sourceWindow(source);

  const QString path = QDir::fromNativeSeparators(name);
  const QFileInfo file(path);
  TMDIChild* child = AddDocumentWindow(file.fileName());
  child->Folder = path.contains(QLatin1Char('/')) ? file.path() : QString();
  // The new window too may close while its prompt or dialog is open; it is
  // then freed inside that dialog's event loop.
  const QPointer<TMDIChild> window(child);

  try {
    if (source) {
      const int sourceDim = source->Body().GetDim();
      const QString answer = InputBox(this, tr("Yeni arakesit..."), tr("Boyut sayısı:"), QString::number(sourceDim - 1));
      const int n = StrToInt(answer);
      if (!StillOpen(window)) return nullptr;
      // The source window may have closed while the prompt was open.
      const TSectionOutcome outcome =
          sourceWindow ? sourceWindow->Document.OpenSection(child->Document, n) : TSectionOutcome::SourceClosed;
      if (outcome != TSectionOutcome::Opened)
        throw TRefusedError(Msg::SectionRefused(outcome, sourceDim, n, TSectionRequest::Prompt));
      child->NoFile = true;
    } else if (file.isFile()) {
      TWaitCursor wait;
      const std::string local = LocalPath(path);
      child->Document.OpenFile(local, FormatOfPath(local));
      child->NoFile = false;
    } else {
      // The dialog's OK builds the body; after Cancel it stays empty, of
      // dimension 10.
      CreatorForm->Target = &child->Body();
      // A window that closes takes its body away from the dialog.
      const QMetaObject::Connection closing = connect(child, &TMDIChild::StateChanged, CreatorForm, [this, window] {
        if (!StillOpen(window)) CreatorForm->Target = nullptr;
      });
      CreatorForm->exec();
      disconnect(closing);
      CreatorForm->Target = nullptr;
      if (!StillOpen(window)) return nullptr;
      // A new body has no file: it counts as modified until it is saved.
      child->Document.Open(TBodyOrigin::Made);
      child->NoFile = true;
    }
  } catch (...) {
    // No empty, half-read or unlinked window is left behind.
    CreatorForm->Target = nullptr;
    if (window) window->close();
    throw;
  }
  UpdateMenus();
  return child;
}

// --- Command handlers --------------------------------------------------------

void TMainForm::FileNew1Execute() {
  OpenDocument(tr("Adsız%1").arg(DocumentCount() + 1), nullptr);
}

void TMainForm::FileOpen1Execute() {
  QString path;
  if (!ExecuteOpenDialog(path)) return;
  OpenDocument(path, nullptr);
}

void TMainForm::FileSave1Execute() {
  if (TMDIChild* document = ActiveDocument()) SaveDocument(document, false);
}

void TMainForm::FileSaveAs1Execute() {
  if (TMDIChild* document = ActiveDocument()) SaveDocument(document, true);
}

bool TMainForm::SaveDocument(TMDIChild* document, bool askForPath) {
  const QPointer<TMDIChild> window(document);
  // A document without a folder has never been saved under a path of its own.
  if (askForPath || document->Folder.isEmpty()) {
    QString path;
    if (!ExecuteSaveDialog(path) || !StillOpen(window)) return false;
    path = QDir::fromNativeSeparators(path);
    // The file first: when it fails, the caption and folder stay.
    SaveFile(document->Body(), path);
    const QFileInfo file(path);
    document->SetCaption(file.fileName());
    document->Folder = path.contains(QLatin1Char('/')) ? file.path() : QString();
  } else {
    SaveFile(document->Body(), document->FilePath());
  }
  document->Document.MarkSaved();
  return true;
}

bool TMainForm::MaySave(TMDIChild* document) {
  if (!document || document->IsClosed() || !document->Document.Modified()) return true;
  const QPointer<TMDIChild> window(document);
  switch (AskSave(this, tr("\"%1\" değişti. Kaydedilsin mi?").arg(document->Caption()))) {
    case TSaveAnswer::Discard:
      return true;
    case TSaveAnswer::Cancel:
      return false;
    case TSaveAnswer::Save:
      break;
  }
  // Closed meanwhile by another way: there is nothing left to save.
  if (!StillOpen(window)) return true;
  // A failed save is shown, and the document stays open.
  bool saved = false;
  RunCommand(this, [&] { saved = SaveDocument(document, false); });
  return saved;
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // Another window may close (and be freed) while a question is open: each
  // is asked about only while it still exists.
  QList<QPointer<QMdiSubWindow>> windows;
  for (QMdiSubWindow* window : MdiArea->subWindowList()) windows << window;
  for (const QPointer<QMdiSubWindow>& window : windows) {
    if (window && !MaySave(qobject_cast<TMDIChild*>(window.data()))) {
      event->ignore();
      return;
    }
  }
  StopTimerRun();
  WriteSettings();
  QMainWindow::closeEvent(event);
}

void TMainForm::ReloadExecute() {
  TMDIChild* document = ActiveDocument();
  if (!document) return;
  if (!MaySave(document)) return;
  // The load is all or nothing: after a failure the body is as it was. The
  // navigation stays, whatever the file's dimension. The reloaded body is
  // where the way back to the start leads.
  document->Document.ChangeBody([&](TObj& body) { LoadFile(body, document->FilePath()); },
                                TChange::Coordinates, TStartRule::Reset);
  document->Document.MarkSaved();
}

void TMainForm::FileExit1Execute() {
  close();
}

void TMainForm::HelpAbout1Execute() {
  AboutBox->exec();
}

void TMainForm::NewIntersectionActExecute() {
  TMDIChild* document = ActiveDocument();
  if (!document) return;
  const QString name = QStringLiteral("%1-is%2").arg(document->Caption()).arg(document->Document.Sections().size() + 1);
  OpenDocument(name, document);
}

void TMainForm::UpdateIntersectionsActExecute() {
  TMDIChild* document = ActiveDocument();
  if (!document) {
    // The action inverted its check mark before this ran.
    UpdateIntersectionsAct->setChecked(false);
    return;
  }
  document->Document.SetUpdateSections(!document->Document.UpdateSections());
  UpdateIntersectionsAct->setChecked(document->Document.UpdateSections());
}

void TMainForm::RotateActExecute() {
  const QPointer<TMDIChild> document = ActiveDocument();
  if (!document) return;
  const TDragAxis& horizontal = document->Document.Navigation.Horizontal;
  RotateForm->SetPlane(horizontal.Axis1, horizontal.Axis2);
  if (RotateForm->exec() != QDialog::Accepted || !StillOpen(document)) return;
  // A plane with an axis outside the body turns nothing, without a message.
  document->Document.RotateBy(RotateForm->Rotation());
}

void TMainForm::RotatingPlanesActExecute() {
  const QPointer<TMDIChild> document = ActiveDocument();
  if (!document) return;
  RotPlanesForm->SetNavigation(document->Document.Navigation);
  if (RotPlanesForm->exec() != QDialog::Accepted || !StillOpen(document)) return;
  // The status bar shows the new planes at once, also when a bad field has
  // stopped the reading half-way with the fields before it read.
  try {
    RotPlanesForm->ReadNavigation(document->Document.Navigation, document->Body().GetDim());
  } catch (...) {
    UpdateMenus();
    throw;
  }
  UpdateMenus();
}

void TMainForm::VectorizeActExecute() {
  const QPointer<TMDIChild> document = ActiveDocument();
  if (!document) return;
  const TObj& body = document->Body();
  VectorForm->FocusSelector();
  VectorForm->SetPosition(body.GetPosition());
  VectorForm->SetCoordinate(std::max(body.GetDim() - 1, 0));
  if (VectorForm->exec() != QDialog::Accepted || !StillOpen(document)) return;
  // The body is reached anew after the dialog's modal loop.
  document->Document.MoveTo(VectorForm->Position());
}

void TMainForm::MakePrismActExecute() {
  const QPointer<TMDIChild> document = ActiveDocument();
  if (!document) return;
  TPrismParams params;
  if (!AskPrism(this, params) || !StillOpen(document)) return;
  document->Document.ChangeBody([&](TObj& body) { Extrude(body, params.Depth); }, TChange::Dimension,
                                TStartRule::Keep);
}

void TMainForm::MakeCylinderActExecute() {
  const QPointer<TMDIChild> document = ActiveDocument();
  if (!document) return;
  TRevolveParams params;
  if (!AskRevolve(this, params) || !StillOpen(document)) return;
  document->Document.ChangeBody([&](TObj& body) { Revolve(body, params.Axis, params.Detail, params.Ratio); },
                                TChange::Dimension, TStartRule::Keep);
}

void TMainForm::MakePyramidActExecute() {
  const QPointer<TMDIChild> document = ActiveDocument();
  if (!document) return;
  TPyramidParams params;
  if (!AskPyramid(this, params) || !StillOpen(document)) return;
  document->Document.ChangeBody([&](TObj& body) { MakePyramid(body, params.Height); }, TChange::Dimension,
                                TStartRule::Keep);
}

void TMainForm::ScaleActExecute() {
  const QPointer<TMDIChild> document = ActiveDocument();
  if (!document) return;
  TScaleParams params;
  if (!AskScale(this, params) || !StillOpen(document)) return;
  document->Document.ScaleBody(params.Percent / 100.0);
}

void TMainForm::CenterizeActExecute() {
  if (TMDIChild* document = ActiveDocument()) document->Document.CentreBody();
}

void TMainForm::HullActExecute() {
  TMDIChild* document = ActiveDocument();
  if (!document) return;
  // The hull is built before the window opens, so that a refusal opens none.
  auto hull = std::make_unique<TObj>();
  {
    TWaitCursor wait;
    CreateHull(*hull, VertexPoints(document->Body()));
  }
  TMDIChild* child = AddDocumentWindow(tr("%1-örtü").arg(document->Caption()));
  // A new document: its history starts here (the source's has no step for
  // it), and it counts as modified until it is saved.
  child->Document.Open(std::move(hull), TBodyOrigin::Made);
  child->NoFile = true;
  UpdateMenus();
}

void TMainForm::Button1Click() {
  // As it always has, the simplification leaves the picture as it was.
  if (TMDIChild* document = ActiveDocument())
    document->Document.ChangeBody([](TObj& body) { body.Simplify(); }, TChange::Coordinates, TStartRule::Keep,
                                  false);
}

void TMainForm::Button2Click() {
  // A fault is reported by the message of what Check throws; a sound body
  // says nothing.
  if (TMDIChild* document = ActiveDocument()) document->Body().Check();
}

void TMainForm::Button3Click() {
  const bool start = !(DXTimer->Enabled() && TimerRun == TTimerRun::Measure);
  StopTimerRun();
  Ticks = 0;
  TimerRun = TTimerRun::Measure;
  DXTimer->SetEnabled(start);
}

void TMainForm::StopTimerRun() {
  DXTimer->SetEnabled(false);
  if (RunDocument) {
    if (TimerRun == TTimerRun::Sweep)
      RunDocument->Document.StopSweep();
    else
      RunDocument->Document.EndStep();
  }
  RunDocument = nullptr;
  SweepAct->setChecked(false);
}

void TMainForm::DXTimerTimer() {
  if (TimerRun == TTimerRun::Sweep) {
    if (!RunDocument || !RunDocument->Document.SweepTick()) StopTimerRun();
    return;
  }
  TMDIChild* document = ActiveDocument();
  if (!document) {
    // Nothing to turn: the run ends without a report.
    StopTimerRun();
    return;
  }
  // The run is one undo step of each document it turns.
  if (RunDocument != document) {
    if (RunDocument) RunDocument->Document.EndStep();
    RunDocument = document;
  }
  document->Document.MeasureTick();
  if (++Ticks >= MeasuringRunTicks) {
    StopTimerRun();
    ShowMessage(this, QString::number(DXTimer->FrameRate()));
  }
}

void TMainForm::UndoActExecute() {
  if (TMDIChild* document = ActiveDocument()) document->Document.Undo();
}

void TMainForm::RedoActExecute() {
  if (TMDIChild* document = ActiveDocument()) document->Document.Redo();
}

void TMainForm::StartPoseActExecute() {
  if (TMDIChild* document = ActiveDocument()) document->Document.BackToStart();
}

void TMainForm::ZoomInActExecute() {
  if (TMDIChild* document = ActiveDocument()) document->Document.ZoomBy(1);
}

void TMainForm::ZoomOutActExecute() {
  if (TMDIChild* document = ActiveDocument()) document->Document.ZoomBy(-1);
}

void TMainForm::FitActExecute() {
  if (TMDIChild* document = ActiveDocument()) document->Document.FitToWindow();
}

void TMainForm::AxesActExecute() {
  // The toggles hold for every window.
  for (TMDIChild* document : MdiArea->findChildren<TMDIChild*>()) {
    if (!document->IsClosed()) document->Document.SetShowAxes(AxesAct->isChecked());
  }
}

void TMainForm::DepthCueActExecute() {
  for (TMDIChild* document : MdiArea->findChildren<TMDIChild*>()) {
    if (!document->IsClosed()) document->Document.SetDepthCue(DepthCueAct->isChecked());
  }
}

void TMainForm::SweepActExecute() {
  if (DXTimer->Enabled() && TimerRun == TTimerRun::Sweep) {
    StopTimerRun();
    return;
  }
  TMDIChild* document = ActiveDocument();
  StopTimerRun();
  if (!document) return;
  if (!document->Document.StartSweep())
    throw TRefusedError(TMessageId::SweepNoExtent);
  TimerRun = TTimerRun::Sweep;
  RunDocument = document;
  SweepAct->setChecked(true);
  DXTimer->SetEnabled(true);
}

void TMainForm::SweepStep(int steps) {
  TMDIChild* document = ActiveDocument();
  if (!document || document->Document.Sections().empty()) return;
  if (DXTimer->Enabled() && TimerRun == TTimerRun::Sweep) StopTimerRun();
  document->Document.SweepBy(steps);
}

// --- Settings ------------------------------------------------------------------

namespace {

QString& SettingsPath() {
  static QString path;
  return path;
}

}  // namespace

void TMainForm::SetSettingsFile(const QString& path) {
  SettingsPath() = path;
}

void TMainForm::ReadSettings() {
  if (SettingsPath().isEmpty()) return;
  QSettings settings(SettingsPath(), QSettings::IniFormat);
  const QByteArray geometry = settings.value(QStringLiteral("Frame/Geometry")).toByteArray();
  if (!geometry.isEmpty()) restoreGeometry(geometry);
  AxesAct->setChecked(settings.value(QStringLiteral("View/Axes"), false).toBool());
  DepthCueAct->setChecked(settings.value(QStringLiteral("View/DepthCue"), false).toBool());
}

void TMainForm::WriteSettings() {
  if (SettingsPath().isEmpty()) return;
  QSettings settings(SettingsPath(), QSettings::IniFormat);
  settings.setValue(QStringLiteral("Frame/Geometry"), saveGeometry());
  settings.setValue(QStringLiteral("View/Axes"), AxesAct->isChecked());
  settings.setValue(QStringLiteral("View/DepthCue"), DepthCueAct->isChecked());
}
