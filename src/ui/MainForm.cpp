#include "ui/MainForm.h"

#include <algorithm>
#include <memory>

#include <QAction>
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
#include "model/Body.h"
#include "model/Errors.h"
#include "model/FileFormats.h"
#include "ui/AboutBox.h"
#include "ui/BoundMenuItem.h"
#include "ui/CommandRunner.h"
#include "ui/Convert.h"
#include "ui/CreatorForm.h"
#include "ui/DXTimer.h"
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
constexpr int MeasureRunTicks = 360;

const char* const StatusStartTexts[3] = {"Yatay: b0 - b0", "Dikey: b0 - b0", "0 boyutlu."};
// The longest texts the panels show, so that the default font never clips them.
const char* const StatusWidestTexts[3] = {"Yatay: b9 - b9", "Dikey: b9 - b9", "10 boyutlu."};
const Qt::Alignment StatusAlignments[3] = {Qt::AlignCenter, Qt::AlignCenter,
                                           Qt::AlignLeft | Qt::AlignVCenter};

}  // namespace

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

QAction* TMainForm::AddAction(const char* name, const char* caption, const char* shortcut,
                              int image, bool enabled, const char* category,
                              std::function<void()> handler) {
  auto* action = new QAction(ActionList1);
  action->setObjectName(QString::fromLatin1(name));
  action->setText(QString::fromUtf8(caption));
  // The hint is the caption without its mnemonic mark.
  const QString hint = QString::fromUtf8(caption).remove(QLatin1Char('&'));
  action->setToolTip(hint);
  action->setStatusTip(hint);
  if (shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
  if (image != NoImage) action->setIcon(ImageList1->Icon(image));
  action->setEnabled(enabled);
  if (category) action->setProperty("Category", QString::fromLatin1(category));
  connect(action, &QAction::triggered, this,
          [this, handler = std::move(handler)] { RunCommand(this, handler); });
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
  FileNew1 = AddAction("FileNew1", "&Yeni...", "Ctrl+N", 6, on, "File",
                       handler(&TMainForm::FileNew1Execute));
  FileOpen1 = AddAction("FileOpen1", "&Aç...", "Ctrl+O", 7, on, "File",
                        handler(&TMainForm::FileOpen1Execute));
  FileClose1 = AddAction("FileClose1", "Kapat", none, NoImage, off, "File",
                         handler(&TMainForm::CloseActiveDocument));
  FileSave1 = AddAction("FileSave1", "&Kaydet", "Ctrl+S", 8, on, "File",
                        handler(&TMainForm::FileSave1Execute));
  FileSaveAs1 = AddAction("FileSaveAs1", "&Farklı kaydet...", none, NoImage, on, "File",
                          handler(&TMainForm::FileSaveAs1Execute));
  FileExit1 = AddAction("FileExit1", "Çıkış", none, NoImage, on, "File",
                        handler(&TMainForm::FileExit1Execute));
  WindowCascade1 = AddAction("WindowCascade1", "&Basamakla", none, 17, off, "Window",
                             handler(&TMainForm::CascadeDocuments));
  WindowTileHorizontal1 = AddAction("WindowTileHorizontal1", "&Yatay döşe", none, 15, off, "Window",
                                    [this] { TileDocuments(TTiling::Rows); });
  WindowTileVertical1 = AddAction("WindowTileVertical1", "&Dikey döşe", none, 16, off, "Window",
                                  [this] { TileDocuments(TTiling::Columns); });
  WindowMinimizeAll1 = AddAction("WindowMinimizeAll1", "Tümünü &simgeleştir", none, NoImage, off,
                                 "Window", handler(&TMainForm::MinimizeAllDocuments));
  WindowArrangeAll1 = AddAction("WindowArrangeAll1", "Simgeleri düzenle", none, NoImage, off,
                                "Window", handler(&TMainForm::ArrangeIcons));
  HelpAbout1 = AddAction("HelpAbout1", "&Hakkında...", none, NoImage, on, "Help",
                         handler(&TMainForm::HelpAbout1Execute));
  RotateAct = AddAction("RotateAct", "&Açılı döndür...", "Ctrl+A", 21, off, none,
                        handler(&TMainForm::RotateActExecute));
  RotatingPlanesAct = AddAction("RotatingPlanesAct", "&Döndürme ve öteleme...", "Ctrl+D", 22, off,
                                none, handler(&TMainForm::RotatingPlanesActExecute));
  NewIntersectionAct = AddAction("NewIntersectionAct", "Yeni &arakesit...", none, 0, off, none,
                                 handler(&TMainForm::NewIntersectionActExecute));
  UpdateIntersectionsAct = AddAction("UpdateIntersectionsAct", "Arakesitleri &güncelle", none, 12,
                                     off, none, handler(&TMainForm::UpdateIntersectionsActExecute));
  UpdateIntersectionsAct->setCheckable(true);
  MakePrismAct = AddAction("MakePrismAct", "&Prizmalaştır...", none, 18, off, none,
                           handler(&TMainForm::MakePrismActExecute));
  MakeCylinderAct = AddAction("MakeCylinderAct", "&Silindirleştir...", none, 19, off, none,
                              handler(&TMainForm::MakeCylinderActExecute));
  Reload = AddAction("Reload", "Tekrar yükle", none, NoImage, on, "File",
                     handler(&TMainForm::ReloadExecute));
  // The reload command has no hint; its menu item has one of its own.
  Reload->setToolTip(QString());
  Reload->setStatusTip(QString());
  VectorizeAct = AddAction("VectorizeAct", "Yer vektörü...", none, 25, off, none,
                           handler(&TMainForm::VectorizeActExecute));
  MakePyramidAct = AddAction("MakePyramidAct", "P&iramitleştir...", none, 20, off, none,
                             handler(&TMainForm::MakePyramidActExecute));
  ScaleAct = AddAction("ScaleAct", "&Boyutlandır...", none, 23, off, none,
                       handler(&TMainForm::ScaleActExecute));
  CenterizeAct = AddAction("CenterizeAct", "&Merkezle", none, 24, off, none,
                           handler(&TMainForm::CenterizeActExecute));

  SimplifyAct = AddAction("SimplifyAct", "Sadeleştir", none, 14, off, none,
                          handler(&TMainForm::Button1Click));
  CheckAct = AddAction("CheckAct", "Kontrol et", none, 13, off, none,
                       handler(&TMainForm::Button2Click));
  MeasureAct = AddAction("MeasureAct", "Ölç", none, 1, on, none, handler(&TMainForm::Button3Click));
  HullAct = AddAction("HullAct", "Dışbükey örtü...", none, NoImage, off, none,
                      handler(&TMainForm::HullActExecute));
  HullAct->setStatusTip(QStringLiteral("Etkin cismin köşelerinin dışbükey örtüsünü yeni bir pencerede kurar"));
  HullAct->setToolTip(HullAct->statusTip());

  using TEnabling = TBoundMenuItem::TEnabling;
  Tekrarykle1 = new TBoundMenuItem(QStringLiteral("Tekrarykle1"), Reload, QKeySequence(),
                                   TEnabling::Own, this);
  Tekrarykle1->SetOwnHint(QStringLiteral("Tekrar yükle"));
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
  auto addMenu = [this](const char* name, const char* caption, const char* hint) {
    QMenu* menu = MainMenu1->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QString::fromLatin1(name));
    if (hint) {
      menu->menuAction()->setStatusTip(QString::fromUtf8(hint));
      menu->menuAction()->setToolTip(QString::fromUtf8(hint));
    }
    return menu;
  };

  Cisim1 = addMenu("Cisim1", "&Cisim", "Cisim");
  Cisim1->addActions({FileNew1, FileOpen1, Tekrarykle1, FileClose1, FileSave1, FileSaveAs1});
  Cisim1->addSeparator();
  PictureCommands = new TPictureCommands(this, [this] { return ActiveDocument(); });
  Cisim1->addActions(PictureCommands->Actions());
  Cisim1->addSeparator();
  Cisim1->addAction(FileExit1);

  Dzen1 = addMenu("Dzen1", "&Düzen", nullptr);
  Dzen1->addActions({RotateAct, Yervektr1, Dndrmeveteleme1});
  Dzen1->addSeparator();
  Dzen1->addActions({UpdateIntersectionsAct, Yeniarakesit1});
  Dzen1->addSeparator();
  Dzen1->addActions({CenterizeAct, ScaleAct});
  Dzen1->addSeparator();
  Dzen1->addActions({MakePrismAct, MakePyramidAct, MakeCylinderAct, HullAct});
  Dzen1->addSeparator();
  Dzen1->addActions({SimplifyAct, CheckAct, MeasureAct});

  Pencere1 = addMenu("Pencere1", "&Pencere", "Window related commands");
  Pencere1->addActions({WindowCascade1, WindowTileHorizontal1, WindowTileVertical1,
                        WindowMinimizeAll1, WindowArrangeAll1});
  connect(Pencere1, &QMenu::aboutToShow, this, &TMainForm::UpdateWindowMenu);

  Yardm1 = addMenu("Yardm1", "&Yardım", "Help topics");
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
    auto* panel = new QLabel(QString::fromUtf8(StatusStartTexts[i]), StatusBar);
    panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(StatusAlignments[i]);
    const int needed = panel->fontMetrics().horizontalAdvance(QString::fromUtf8(StatusWidestTexts[i])) +
                       2 * panel->frameWidth() + 8;
    panel->setFixedWidth(std::max(StatusPanelWidth, needed));
    StatusBar->addWidget(panel);
    StatusPanels.push_back(panel);
  }
}

void TMainForm::CreateFileDialogs() {
  // One filter per format, and all files, which is chosen at first: a body
  // file may have any name.
  const QStringList filters{QString::fromUtf8(BodyFilesFilter), QString::fromUtf8(OffFilesFilter),
                            QString::fromUtf8(AllFilesFilter)};
  OpenDialog = new QFileDialog(this);
  OpenDialog->setObjectName(QStringLiteral("OpenDialog"));
  OpenDialog->setWindowTitle(QStringLiteral("Aç"));
  OpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
  // Any name is accepted: a name that does not exist starts a new body.
  OpenDialog->setFileMode(QFileDialog::AnyFile);
  OpenDialog->setNameFilters(filters);
  OpenDialog->selectNameFilter(filters.last());

  SaveDialog = new QFileDialog(this);
  SaveDialog->setObjectName(QStringLiteral("SaveDialog"));
  SaveDialog->setWindowTitle(QStringLiteral("Farklı kaydet"));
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
        DXTimer->SetEnabled(false);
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
  // A double-click opens the planes dialog of the active document, which is this one.
  connect(child, &TMDIChild::PlanesRequested, this,
          [this] { RunCommand(this, [this] { RotatingPlanesActExecute(); }); });
  MdiArea->addSubWindow(child);
  child->setWindowTitle(caption);
  child->show();
  MdiArea->setActiveSubWindow(child);
  return child;
}

void TMainForm::UpdateMenus() {
  const TMDIChild* document = ActiveDocument();
  if (document) {
    const TNavigation& n = document->Document.Navigation;
    StatusPanels[0]->setText(QStringLiteral("Yatay: b%1 - b%2").arg(n.Horizontal.Axis1).arg(n.Horizontal.Axis2));
    StatusPanels[1]->setText(QStringLiteral("Dikey: b%1 - b%2").arg(n.Vertical.Axis1).arg(n.Vertical.Axis2));
    StatusPanels[2]->setText(QStringLiteral("%1 boyutlu.").arg(document->Document.Body().GetDim()));
    UpdateIntersectionsAct->setChecked(document->Document.UpdateSections);
    Tekrarykle1->setEnabled(!document->NoFile);
  } else {
    // The reload item keeps its state.
    for (int i = 0; i < 3; ++i) StatusPanels[i]->setText(QString::fromUtf8(StatusStartTexts[i]));
    UpdateIntersectionsAct->setChecked(false);
  }
  SetDocumentCommandsEnabled(document != nullptr);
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
  if (SaveDialog->selectedNameFilter() == QString::fromUtf8(OffFilesFilter) && QFileInfo(path).suffix().isEmpty())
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
    QAction* item = Pencere1->addAction(number + window->windowTitle());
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

  try {
    if (source) {
      const int sourceDim = source->Body().GetDim();
      const QString answer = InputBox(this, QStringLiteral("Yeni arakesit..."),
                                      QStringLiteral("Boyut sayısı:"), QString::number(sourceDim - 1));
      const int n = StrToInt(answer);
      // The source window may have closed while the prompt was open.
      const TSectionOutcome outcome =
          sourceWindow ? sourceWindow->Document.OpenSection(child->Document, n) : TSectionOutcome::SourceClosed;
      switch (outcome) {
        case TSectionOutcome::Opened:
          break;
        case TSectionOutcome::SourceClosed:
          throw TRefusedError("Arakesitin alınacağı pencere kapandı.");
        case TSectionOutcome::NothingToCut:
          throw TRefusedError("0 boyutlu bir cismin arakesiti alınamaz.");
        case TSectionOutcome::DimensionOutOfRange:
          throw TRefusedError(QStringLiteral("Arakesitin boyut sayısı 0 ile %1 arasında olmalıdır.")
                                  .arg(sourceDim - 1)
                                  .toStdString());
        case TSectionOutcome::TooManySections:
          throw TRefusedError("Bir cismin en çok 10 arakesiti olabilir.");
      }
      child->NoFile = true;
    } else if (file.isFile()) {
      TWaitCursor wait;
      LoadFile(child->Body(), path);
      child->Document.BodyChanged(TChange::Dimension);
      child->NoFile = false;
    } else {
      // The dialog's OK builds the body; after Cancel it stays empty, of
      // dimension 10.
      CreatorForm->Target = &child->Body();
      CreatorForm->exec();
      CreatorForm->Target = nullptr;
      child->Document.BodyChanged(TChange::Dimension);
      child->NoFile = true;
    }
  } catch (...) {
    // No empty, half-read or unlinked window is left behind.
    CreatorForm->Target = nullptr;
    child->close();
    throw;
  }
  UpdateMenus();
  return child;
}

// --- Command handlers --------------------------------------------------------

void TMainForm::FileNew1Execute() {
  OpenDocument(QStringLiteral("Adsız%1").arg(DocumentCount() + 1), nullptr);
}

void TMainForm::FileOpen1Execute() {
  QString path;
  if (!ExecuteOpenDialog(path)) return;
  OpenDocument(path, nullptr);
}

void TMainForm::FileSave1Execute() {
  TMDIChild* document = ActiveDocument();
  if (!document) return;
  // A document without a folder has never been saved under a path of its own.
  if (document->Folder.isEmpty()) {
    FileSaveAs1Execute();
    return;
  }
  SaveFile(document->Body(), document->FilePath());
}

void TMainForm::FileSaveAs1Execute() {
  TMDIChild* document = ActiveDocument();
  if (!document) return;
  QString path;
  if (!ExecuteSaveDialog(path)) return;
  path = QDir::fromNativeSeparators(path);
  // The file first: when it fails, the caption and folder stay.
  SaveFile(document->Body(), path);
  const QFileInfo file(path);
  document->setWindowTitle(file.fileName());
  document->Folder = path.contains(QLatin1Char('/')) ? file.path() : QString();
}

void TMainForm::ReloadExecute() {
  TMDIChild* document = ActiveDocument();
  if (!document) return;
  // The load is all or nothing: after a failure the body is as it was. The
  // navigation stays, whatever the file's dimension.
  LoadFile(document->Body(), document->FilePath());
  document->Document.BodyChanged(TChange::Coordinates);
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
  document->Document.UpdateSections = !document->Document.UpdateSections;
  UpdateIntersectionsAct->setChecked(document->Document.UpdateSections);
}

void TMainForm::RotateActExecute() {
  TMDIChild* document = ActiveDocument();
  if (!document) return;
  const TDragAxis& horizontal = document->Document.Navigation.Horizontal;
  RotateForm->SetPlane(horizontal.Axis1, horizontal.Axis2);
  if (RotateForm->exec() != QDialog::Accepted) return;
  // A plane with an axis outside the body turns nothing, without a message.
  document->Document.RotateBy(RotateForm->Rotation());
}

void TMainForm::RotatingPlanesActExecute() {
  TMDIChild* document = ActiveDocument();
  if (!document) return;
  RotPlanesForm->SetNavigation(document->Document.Navigation);
  if (RotPlanesForm->exec() != QDialog::Accepted) return;
  RotPlanesForm->ReadNavigation(document->Document.Navigation, document->Body().GetDim());
}

void TMainForm::VectorizeActExecute() {
  TMDIChild* document = ActiveDocument();
  if (!document) return;
  const TObj& body = document->Body();
  VectorForm->FocusSelector();
  VectorForm->SetPosition(body.GetPosition());
  VectorForm->SetCoordinate(std::max(body.GetDim() - 1, 0));
  if (VectorForm->exec() != QDialog::Accepted) return;
  // The body is reached anew after the dialog's modal loop.
  document->Body().SetPosition(VectorForm->Position());
  document->Document.BodyChanged(TChange::Coordinates);
}

void TMainForm::MakePrismActExecute() {
  TMDIChild* document = ActiveDocument();
  if (!document) return;
  TPrismParams params;
  if (!AskPrism(this, params)) return;
  Extrude(document->Body(), params.Depth);
  document->Document.BodyChanged(TChange::Dimension);
}

void TMainForm::MakeCylinderActExecute() {
  TMDIChild* document = ActiveDocument();
  if (!document) return;
  TRevolveParams params;
  if (!AskRevolve(this, params)) return;
  Revolve(document->Body(), params.Axis, params.Detail, params.Ratio);
  document->Document.BodyChanged(TChange::Dimension);
}

void TMainForm::MakePyramidActExecute() {
  TMDIChild* document = ActiveDocument();
  if (!document) return;
  TPyramidParams params;
  if (!AskPyramid(this, params)) return;
  MakePyramid(document->Body(), params.Height);
  document->Document.BodyChanged(TChange::Dimension);
}

void TMainForm::ScaleActExecute() {
  TMDIChild* document = ActiveDocument();
  if (!document) return;
  TScaleParams params;
  if (!AskScale(this, params)) return;
  document->Body().Scale(params.Percent / 100.0);
  document->Document.BodyChanged(TChange::Coordinates);
}

void TMainForm::CenterizeActExecute() {
  if (TMDIChild* document = ActiveDocument()) document->Body().Centre();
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
  TMDIChild* child = AddDocumentWindow(QStringLiteral("%1-örtü").arg(document->Caption()));
  child->Document.BodySlot() = std::move(hull);
  child->Document.BodyChanged(TChange::Dimension);
  child->NoFile = true;
  UpdateMenus();
}

void TMainForm::Button1Click() {
  if (TMDIChild* document = ActiveDocument()) document->Body().Simplify();
}

void TMainForm::Button2Click() {
  // A fault is reported by the message of what Check throws; a sound body
  // says nothing.
  if (TMDIChild* document = ActiveDocument()) document->Body().Check();
}

void TMainForm::Button3Click() {
  Ticks = 0;
  DXTimer->SetEnabled(!DXTimer->Enabled());
}

void TMainForm::DXTimerTimer() {
  TMDIChild* document = ActiveDocument();
  if (!document) {
    // Nothing to turn: the run ends without a report.
    DXTimer->SetEnabled(false);
    return;
  }
  document->Document.ApplyDrag(0.0, 0.1);
  if (++Ticks >= MeasureRunTicks) {
    DXTimer->SetEnabled(false);
    ShowMessage(this, QString::number(DXTimer->FrameRate()));
  }
}
