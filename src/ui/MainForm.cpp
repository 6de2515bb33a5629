#include "ui/MainForm.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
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

QString& SettingsPath() {
  static QString path;
  return path;
}

QString& RecoveryPath() {
  static QString path;
  return path;
}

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
  connect(MdiArea, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* window) {
    auto* document = qobject_cast<TMDIChild*>(window);
    if (document && !document->IsClosed()) document->FocusView();
  });
  connect(MdiArea, &QMdiArea::subWindowActivated, this, &TMainForm::UpdateWindowCommands);
  connect(MdiArea, &QMdiArea::subWindowActivated, this, &TMainForm::UpdateMenus);

  ImageList1 = new TImageList(this);
  AutosaveInterval = TAutosave::DefaultInterval;
  setAcceptDrops(true);
  CreateCommands();
  CreateActions();
  CreateKeyTurns();
  CreateMenus();
  CreateToolBar();
  CreateStatusBar();
  ReadSettings();
  if (!RecoveryPath().isEmpty()) {
    Autosave = new TAutosave(RecoveryPath(), this);
    Autosave->SetInterval(AutosaveInterval);
    connect(Autosave, &TAutosave::Failed, this,
            [this](const QString& message) { StatusBar->showMessage(message, 10000); });
  }
  UpdateWindowCommands();
  UpdateMenus();
}

TMainForm::~TMainForm() {
  // Without a clean exit (Finish) the copies stay for the next start; the
  // documents closing below are not discarded.
  delete Autosave;
  Autosave = nullptr;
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

void TMainForm::CreateCommands() {
  FileCommands = new TFileCommands(this, *this);
  EditCommands = new TEditCommands(this, *this);
  ViewCommands = new TViewCommands(this, MdiArea, *this);
  ProjectionMenu = new TProjectionMenu(this, *this);
  FacesMenu = new TFacesMenu(this, *this);
  WindowCommands = new TWindowCommands(this, MdiArea);
  CombineCommands = new TCombineCommands(this, MdiArea, *this);
  connect(EditCommands, &TEditCommands::Status, this, &TMainForm::ShowStatus);
  connect(ViewCommands, &TViewCommands::Status, this, &TMainForm::ShowStatus);

  RecentFiles = new TRecentFiles(SettingsFile(), this);
  connect(FileCommands, &TFileCommands::FileUsed, RecentFiles, &TRecentFiles::Add);
  connect(RecentFiles, &TRecentFiles::OpenRequested, this, &TMainForm::OpenRecent);

  PropertiesPanel = new TPropertiesPanel(this);
  addDockWidget(Qt::RightDockWidgetArea, PropertiesPanel);
  // Hidden at first: the documents keep the whole client area.
  PropertiesPanel->hide();
  connect(EditCommands, &TEditCommands::Checked, PropertiesPanel, &TPropertiesPanel::SetVerdict);
}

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
  FileCommands->OpenFiles(paths);
  UpdateMenus();
}

void TMainForm::OpenRecent(const QString& path) {
  if (!QFileInfo(path).isFile()) {
    RecentFiles->Remove(path);
    ShowMessage(this, tr("\"%1\" artık yok; son açılanlardan çıkarıldı.").arg(path));
    return;
  }
  OpenFiles({path});
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); }))
    event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
  QStringList paths;
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) paths << url.toLocalFile();
  if (paths.isEmpty()) return;
  event->acceptProposedAction();
  // The files open once the drop has ended: an error box inside the drop
  // would hold the dragging program up.
  QMetaObject::invokeMethod(this, [this, paths] { OpenFiles(paths); }, Qt::QueuedConnection);
}

void TMainForm::ShowFacesDeferred(const TMDIChild* document) {
  if (!document->Document.FacesDeferred()) return;
  const QString text = tr("Yüzeyler sürükleme bitince çizilir (%1 yüzey)")
                           .arg(QLocale().toString(static_cast<qulonglong>(document->Document.FaceCount())));
  if (StatusBar->currentMessage() != text) ShowStatus(text);
}

void TMainForm::ShowStatus(const QString& text) {
  StatusBar->showMessage(text, StatusMessageMilliseconds);
}

void TMainForm::CreateDialogs() {
  AboutBox = new TAboutBox(this);
  CreatorForm = new TCreatorForm(this);
  RotPlanesForm = new TRotPlanesForm(this);
  RotateForm = new TRotateForm(this);
  VectorForm = new TVectorForm(this);
  FileCommands->SetCreatorForm(CreatorForm);
  EditCommands->SetDialogs(RotateForm, RotPlanesForm, VectorForm);
  if (Autosave) Autosave->OfferRecovery(this, *this);
}

TMDIChild* TMainForm::ActiveDocument() const {
  // The current window stays the active document also while another
  // application has the focus.
  auto* document = qobject_cast<TMDIChild*>(MdiArea->currentSubWindow());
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
    if (!document || !document->IsClosed()) ++count;
  }
  return count;
}

QList<TMDIChild*> TMainForm::Documents() const {
  QList<TMDIChild*> documents;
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
  auto* child = new TMDIChild(PopupActions());
  // One copy per document: its first window is watched, and the copy
  // follows the document's other windows when it closes.
  if (Autosave) Autosave->Watch(child);
  child->Document.SetShowAxes(AxesAct->isChecked());
  child->Document.SetDepthCue(DepthCueAct->isChecked());
  child->Document.SetProjection(ProjectionMenu->Default());
  child->Document.SetFaces(FacesMenu->Default());
  child->SetCaption(caption);
  ShowChild(child);
  return child;
}

void TMainForm::NewView() {
  TMDIChild* document = ActiveDocument();
  if (!document) return;
  auto* child = new TMDIChild(PopupActions(), *document);
  ShowChild(child);
  // Drawn once it has its size.
  child->Document.RedrawView(child);
}

void TMainForm::ShowChild(TMDIChild* child) {
  connect(child, &TMDIChild::StateChanged, this, &TMainForm::UpdateMenus);
  // Every frame of the active document shows in the properties panel (its
  // counts at once, a pass over the body only once the frames pause).
  connect(child, &TMDIChild::Presented, this, [this, child] {
    if (child != ActiveDocument()) return;
    PropertiesPanel->ShowDocument(child);
    ShowFacesDeferred(child);
  });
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
  // Closing one of several views of a document keeps the document: only
  // the last asks whether to save it.
  child->CloseQuery = [this](TMDIChild* document) { return document->Views().size() > 1 || MaySave(document); };
  // A double-click opens the planes dialog of the active document, which is this one.
  connect(child, &TMDIChild::PlanesRequested, this,
          [this] { RunCommand(this, [this] { EditCommands->RotatingPlanes(); }); });
  MdiArea->addSubWindow(child);
  child->show();
  MdiArea->setActiveSubWindow(child);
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
  // A maximised document shows its caption in the frame's title, whose "*"
  // follows the frame's own modified state; the area does not bring it back
  // when another window closes and this one becomes active again. It sets
  // the title after the activation: the mark is set once that is done.
  if (!ModifiedMarkPending) {
    ModifiedMarkPending = true;
    QMetaObject::invokeMethod(this, &TMainForm::ShowModifiedMark, Qt::QueuedConnection);
  }

  const double zoom = document ? document->Document.Zoom() : 1.0;
  StatusPanels[3]->setText(tr("Büyütme: %1").arg(QString::number(zoom, 'g', 3)));
  ZoomShown = zoom != 1.0;
  // While a hint or a result is shown over the panels, the zoom panel waits
  // with them rather than being drawn over the text (CreateStatusBar).
  if (StatusBar->currentMessage().isEmpty()) StatusPanels[3]->setVisible(ZoomShown);
  UndoAct->setEnabled(document && document->Document.CanUndo());
  RedoAct->setEnabled(document && document->Document.CanRedo());
  for (QAction* action : {StartPoseAct, ZoomInAct, ZoomOutAct, FitAct}) action->setEnabled(document != nullptr);
  const bool sections = document && !document->Document.Sections().empty();
  SweepAct->setEnabled(sections || ViewCommands->SweepRunning());
  SweepUpAct->setEnabled(sections);
  SweepDownAct->setEnabled(sections);
  PropertiesPanel->ShowDocument(ActiveDocument());
}

void TMainForm::ShowModifiedMark() {
  ModifiedMarkPending = false;
  const TMDIChild* document = ActiveDocument();
  if (windowTitle().contains(QLatin1String("[*]"))) setWindowModified(document && document->isWindowModified());
}

void TMainForm::SetDocumentCommandsEnabled(bool enabled) {
  for (QAction* action :
       {RotateAct, RotatingPlanesAct, NewIntersectionAct, UpdateIntersectionsAct, MakePrismAct,
        MakeCylinderAct, VectorizeAct, MakePyramidAct, ScaleAct, CenterizeAct, SimplifyAct,
        CheckAct, HullAct, ProductAct, JoinAct, FreeSumAct, DualAct, FileSave1, FileSaveAs1, NewViewAct}) {
    action->setEnabled(enabled);
  }
  PictureCommands->SetDocumentActive(enabled);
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

// --- Documents -----------------------------------------------------------------

TMDIChild* TMainForm::OpenDocument(const QString& name, TMDIChild* source) {
  TMDIChild* child = FileCommands->OpenDocument(name, source);
  if (child) UpdateMenus();
  return child;
}

bool TMainForm::MaySave(TMDIChild* document) {
  return FileCommands->MaySave(document);
}

void TMainForm::closeEvent(QCloseEvent* event) {
  if (!FileCommands->MaySaveAll(MdiArea->subWindowList())) {
    event->ignore();
    return;
  }
  ViewCommands->StopTimerRun();
  WriteSettings();
  // Every document was saved or discarded: no copy is needed any more.
  if (Autosave) Autosave->Finish();
  QMainWindow::closeEvent(event);
}

int TMainForm::MeasureTicks() const {
  return ViewCommands->MeasureTicks();
}

// --- Settings ------------------------------------------------------------------

QString TMainForm::SettingsFile() {
  return SettingsPath();
}

void TMainForm::SetSettingsFile(const QString& path) {
  SettingsPath() = path;
}

void TMainForm::SetRecoveryFolder(const QString& path) {
  RecoveryPath() = path;
}

void TMainForm::ReadSettings() {
  if (SettingsPath().isEmpty()) return;
  QSettings settings(SettingsPath(), QSettings::IniFormat);
  bool isNumber = false;
  const int interval = settings.value(QStringLiteral("autosave/interval")).toInt(&isNumber);
  if (isNumber) AutosaveInterval = std::clamp(interval, 0, TAutosave::MaxInterval);
  const QByteArray geometry = settings.value(QStringLiteral("Frame/Geometry")).toByteArray();
  if (!geometry.isEmpty()) restoreGeometry(geometry);
  AxesAct->setChecked(settings.value(QStringLiteral("View/Axes"), false).toBool());
  DepthCueAct->setChecked(settings.value(QStringLiteral("View/DepthCue"), false).toBool());
  const std::string projection = settings.value(QStringLiteral("View/Projection")).toString().toStdString();
  ProjectionMenu->SetDefault(ProjectionNamed(projection).value_or(TProjection::Perspective));
  const std::string faces = settings.value(QStringLiteral("View/Faces")).toString().toStdString();
  FacesMenu->SetDefault(FacesNamed(faces).value_or(TFaces::Off));
  PropertiesPanel->setVisible(settings.value(QStringLiteral("View/Properties"), false).toBool());
}

void TMainForm::WriteSettings() {
  if (SettingsPath().isEmpty()) return;
  QSettings settings(SettingsPath(), QSettings::IniFormat);
  settings.setValue(QStringLiteral("Frame/Geometry"), saveGeometry());
  settings.setValue(QStringLiteral("View/Axes"), AxesAct->isChecked());
  settings.setValue(QStringLiteral("View/DepthCue"), DepthCueAct->isChecked());
  settings.setValue(QStringLiteral("View/Projection"), QString::fromLatin1(ProjectionName(ProjectionMenu->Default())));
  settings.setValue(QStringLiteral("View/Faces"), QString::fromLatin1(FacesName(FacesMenu->Default())));
  settings.setValue(QStringLiteral("autosave/interval"), AutosaveInterval);
}

void TMainForm::ChangeAutosaveInterval() {
  if (!TAutosave::AskInterval(this, AutosaveInterval)) return;
  if (Autosave) Autosave->SetInterval(AutosaveInterval);
  // Kept at once: a program that does not end cleanly keeps it too.
  if (SettingsPath().isEmpty()) return;
  QSettings settings(SettingsPath(), QSettings::IniFormat);
  settings.setValue(QStringLiteral("autosave/interval"), AutosaveInterval);
  settings.setValue(QStringLiteral("View/Properties"), PropertiesPanel->isVisible());
}
