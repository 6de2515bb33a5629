#pragma once

#include <functional>

#include <QMainWindow>
#include <QPointer>
#include <QVector>

class QAction;
class QFileDialog;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class TAboutBox;
class TBoundMenuItem;
class TCreatorForm;
class TDXTimer;
class TImageList;
class TMDIChild;
class TPictureCommands;
class TRotateForm;
class TRotPlanesForm;
class TVectorForm;

// The main window: an MDI frame with the menu bar, the tool bar, the status
// bar, the whole command set, the two file dialogs and the frame timer. Every
// command is a QAction that runs its handler (named after the action) through
// the one command runner, which shows what the handler raises. The frame
// shows the state of the active document window: it looks again whenever a
// window is activated or tells that its state changed (UpdateMenus).
//
// The widgets are private; each has an objectName (the action's, the menu's,
// "StatusPanel0" ...) by which tests find it.
class TMainForm : public QMainWindow {
  Q_OBJECT
public:
  // The filters of the open and save dialogs, in their order; all files is
  // chosen at first. A file's format follows its extension, whatever filter
  // showed it; saving under the OFF filter adds ".off" to a name without an
  // extension.
  static QString BodyFilesFilter() { return tr("Cisim dosyaları (*.body)"); }
  static QString OffFilesFilter() { return tr("OFF dosyaları (*.off *.OFF)"); }
  static QString AllFilesFilter() { return tr("Tüm dosyalar (*)"); }

  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  // Creates the five dialogs, hidden, in the order of start-up: about box,
  // new body, planes, rotate, position vector. Called once, after the frame
  // has been shown.
  void CreateDialogs();

  // The active document window, or nullptr (also while the last active window
  // is closing).
  TMDIChild* ActiveDocument() const;
  // The number of open document windows, sections included.
  int DocumentCount() const;

  // A new document window in the client area, shown and active, with the
  // given caption and an empty body of dimension 10.
  TMDIChild* AddDocumentWindow(const QString& caption);

  // Creates a document window and fills it: with a section of source (the
  // dimension asked for with a prompt) when source is given, else from the
  // file name when it exists (under the wait cursor; an OFF file when the
  // name ends in ".off", a body file otherwise), else with a new body
  // from the new-body dialog. The caption is the file-name part of name, the
  // folder its directory part (empty for a bare name). Returns the window, or
  // nullptr when source already holds the most sections or the new window
  // was closed while its prompt or dialog was open. Throws what the
  // prompt's conversion or the load throws, and TRefusedError for a section
  // that the document refuses (TDocument::OpenSection); the new window is
  // closed again before the throw.
  TMDIChild* OpenDocument(const QString& name, TMDIChild* source);

  // Ticks done in the measuring run.
  int MeasureTicks() const { return Ticks; }

  // Where the frame keeps its size and position and the view toggles
  // between runs (an INI file); empty, as at first, keeps nothing. The
  // program sets it before it creates the frame; tests give a file of their
  // own or none, never the user's.
  static void SetSettingsFile(const QString& path);

  // Asks whether to save a modified document (save, discard, cancel) and
  // saves it when told to. True when the document may be closed or
  // reloaded: it was not modified, it was saved, or its changes were discarded.
  bool MaySave(TMDIChild* document);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Closing the frame asks about every modified document first; a cancel
  // keeps everything open.
  void closeEvent(QCloseEvent* event) override;

private:
  void CreateActions();
  void CreateMenus();
  void CreateToolBar();
  void CreateStatusBar();
  void CreateFileDialogs();
  void CreateTimer();
  QAction* AddAction(const char* name, const QString& caption, const char* shortcut, int image,
                     bool enabled, const char* category, std::function<void()> handler);

  // The text of status panel 0 (the horizontal plane of axes first and
  // second), 1 (the vertical plane) or 2 (the dimension, first).
  static QString StatusText(int panel, int first, int second = 0);

  // Shows the active document's state, or the state without a document: the
  // status bar, the check mark of the update-sections command, the reload
  // item and the document commands.
  void UpdateMenus();
  // Enables or disables the ten document commands and the simplify, check
  // and hull commands together.
  void SetDocumentCommandsEnabled(bool enabled);
  // Brings the window commands and the window list up to date with the
  // document windows.
  void UpdateWindowCommands();
  void UpdateWindowMenu();

  // Shows the open or the save dialog modally. Returns true after OK, with the
  // chosen path.
  bool ExecuteOpenDialog(QString& path);
  bool ExecuteSaveDialog(QString& path);

  // The handlers, one per command.
  void FileNew1Execute();
  void FileOpen1Execute();
  void FileSave1Execute();
  void FileSaveAs1Execute();
  void ReloadExecute();
  void FileExit1Execute();
  void HelpAbout1Execute();
  void NewIntersectionActExecute();
  void UpdateIntersectionsActExecute();
  void RotateActExecute();
  void RotatingPlanesActExecute();
  void VectorizeActExecute();
  void MakePrismActExecute();
  void MakeCylinderActExecute();
  void MakePyramidActExecute();
  void ScaleActExecute();
  void CenterizeActExecute();
  // Opens the hull of the active body's vertices in a new window; a refusal
  // opens nothing and leaves the active body as it was.
  void HullActExecute();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void DXTimerTimer();
  void UndoActExecute();
  void RedoActExecute();
  void StartPoseActExecute();
  void ZoomInActExecute();
  void ZoomOutActExecute();
  void FitActExecute();
  void AxesActExecute();
  void DepthCueActExecute();
  void SweepActExecute();
  void SweepStep(int steps);
  // Saves one document under its path, or asks for one; false when the
  // save was cancelled or failed (the failure has been shown).
  bool SaveDocument(TMDIChild* document, bool askForPath);
  void ReadSettings();
  void WriteSettings();
  // The timer's run ends: the measuring run's step closes, a sweep stops.
  void StopTimerRun();

  // The standard window commands. Tiling in rows gives every window the
  // whole width, in columns the whole height; minimised windows stay as icons
  // along the bottom and the others share the space above them.
  enum class TTiling { Rows, Columns };
  void CloseActiveDocument();
  void CascadeDocuments();
  void TileDocuments(TTiling tiling);
  void MinimizeAllDocuments();
  // Lines the minimised windows up from the bottom left, row by row upwards.
  void ArrangeIcons();
  // Arranges the icons and returns the top of the lowest free space above them.
  int ArrangeIconsBelow();

  // The actions, in the order of the action list.
  QAction* FileNew1;
  QAction* FileOpen1;
  QAction* FileClose1;
  QAction* FileSave1;
  QAction* FileSaveAs1;
  QAction* FileExit1;
  QAction* WindowCascade1;
  QAction* WindowTileHorizontal1;
  QAction* WindowTileVertical1;
  QAction* WindowMinimizeAll1;
  QAction* WindowArrangeAll1;
  QAction* HelpAbout1;
  QAction* RotateAct;
  QAction* RotatingPlanesAct;
  QAction* NewIntersectionAct;
  QAction* UpdateIntersectionsAct;
  QAction* MakePrismAct;
  QAction* MakeCylinderAct;
  QAction* Reload;
  QAction* VectorizeAct;
  QAction* MakePyramidAct;
  QAction* ScaleAct;
  QAction* CenterizeAct;
  // The commands of the simplify, check and measuring-run buttons, offered at
  // the end of the edit menu.
  QAction* SimplifyAct;
  QAction* CheckAct;
  QAction* MeasureAct;
  QAction* HullAct;
  // The undo commands and the way back to the start, at the top of the edit
  // menu; the view menu's commands.
  QAction* UndoAct;
  QAction* RedoAct;
  QAction* StartPoseAct;
  QAction* ZoomInAct;
  QAction* ZoomOutAct;
  QAction* FitAct;
  QAction* AxesAct;
  QAction* DepthCueAct;
  QAction* SweepAct;
  QAction* SweepUpAct;
  QAction* SweepDownAct;

  // Holds the actions above as children, in this order.
  QObject* ActionList1;
  TImageList* ImageList1;

  QMenuBar* MainMenu1;
  QMenu* Cisim1;
  QMenu* Dzen1;
  QMenu* Gorunum1;
  QMenu* Pencere1;
  QMenu* Yardm1;
  // Menu items with a shortcut or an enabled state of their own.
  TBoundMenuItem* Tekrarykle1;
  TBoundMenuItem* Yervektr1;
  TBoundMenuItem* Dndrmeveteleme1;
  TBoundMenuItem* Yeniarakesit1;

  QToolBar* ToolBar2;
  QStatusBar* StatusBar;
  QVector<QLabel*> StatusPanels;
  QFileDialog* OpenDialog;
  QFileDialog* SaveDialog;
  TDXTimer* DXTimer;
  QMdiArea* MdiArea;
  QAction* WindowListSeparator = nullptr;
  QVector<QAction*> WindowListItems;

  TAboutBox* AboutBox = nullptr;
  TCreatorForm* CreatorForm = nullptr;
  TRotPlanesForm* RotPlanesForm = nullptr;
  TRotateForm* RotateForm = nullptr;
  TVectorForm* VectorForm = nullptr;
  // Save, copy and record pictures of the active document ("&Cisim").
  TPictureCommands* PictureCommands = nullptr;

  int Ticks = 0;
  // What the frame timer drives: the measuring run or a sweep, and the
  // document of the run.
  enum class TTimerRun { Measure, Sweep };
  TTimerRun TimerRun = TTimerRun::Measure;
  QPointer<TMDIChild> RunDocument;
  // A release of the memory of destroyed windows is queued.
  bool MemoryReleasePending = false;
};
