#pragma once

#include <functional>

#include <QMainWindow>
#include <QVector>

#include "ui/DocumentWindows.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class TAboutBox;
class TAutosave;
class TBoundMenuItem;
class TCombineCommands;
class TCreatorForm;
class TEditCommands;
class TFileCommands;
class TImageList;
class TMDIChild;
class TPictureCommands;
class TPropertiesPanel;
class TRecentFiles;
class TRotateForm;
class TRotPlanesForm;
class TVectorForm;
class TViewCommands;
class TFacesMenu;
class TProjectionMenu;
class TWindowCommands;

// The main window: an MDI frame with the menu bar, the tool bar, the status
// bar and the whole command set. Every command is a QAction that runs its
// handler through the one command runner, which shows what the handler
// raises. The handlers live in command families of their own, one per menu:
// files (ui/FileCommands.h, with the two file dialogs), edits (ui/
// EditCommands.h, and ui/CombineCommands.h for products and duals), the view (ui/ViewCommands.h, with the frame timer), the
// windows (ui/WindowCommands.h) and pictures (ui/PictureCommands.h); the
// frame keeps the actions, the menus and the state, and shows the state of
// the active document window: it looks again whenever a window is activated
// or tells that its state changed (UpdateMenus).
//
// The widgets are private; each has an objectName (the action's, the menu's,
// "StatusPanel0" ...) by which tests find it.
class TMainForm : public QMainWindow, public TDocumentWindows {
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
  // has been shown. Then offers the recovery copies left behind, when there
  // are any (TAutosave::OfferRecovery).
  void CreateDialogs();

  // TDocumentWindows.
  TMDIChild* ActiveDocument() const override;
  int DocumentCount() const override;
  QList<TMDIChild*> Documents() const override;
  TMDIChild* AddDocumentWindow(const QString& caption) override;
  // TFileCommands::OpenDocument, then UpdateMenus when a window opened.
  TMDIChild* OpenDocument(const QString& name, TMDIChild* source) override;
  // Shows the active document's state, or the state without a document: the
  // status bar, the check mark of the update-sections command, the reload
  // item and the document commands.
  void UpdateMenus() override;

  // Ticks done in the measuring run.
  int MeasureTicks() const;

  // Shows a line in the status bar (a command's result) for
  // StatusMessageMilliseconds, or until a hint replaces it.
  static constexpr int StatusMessageMilliseconds = 10000;
  void ShowStatus(const QString& text);
  // While a drag leaves the faces of a large body out (TDocument::
  // FacesDeferred), says so in the status bar.
  void ShowFacesDeferred(const TMDIChild* document);

  // Where the frame keeps its size and position and the view toggles
  // between runs (an INI file); empty, as at first, keeps nothing. The
  // program sets it before it creates the frame; tests give a file of their
  // own or none, never the user's.
  static void SetSettingsFile(const QString& path);
  static QString SettingsFile();

  // Asks whether to save a modified document (TFileCommands::MaySave).
  bool MaySave(TMDIChild* document);

  // The recovery folder (ui/Autosave.h): where the frame keeps copies of
  // its modified documents while it runs, and from where CreateDialogs
  // offers those that a program which did not exit cleanly left; empty, as
  // at first, keeps no copies. The program sets it before it creates the
  // frame; tests give a folder of their own or none, never the user's. The
  // interval between copies is kept with the settings, under
  // "autosave/interval" (seconds, 0 for none).
  static void SetRecoveryFolder(const QString& path);
  // Opens each file in a window of its own (TFileCommands::OpenFiles): the
  // files named on the command line, and those dropped on the frame.
  void OpenFiles(const QStringList& paths);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Closing the frame asks about every modified document first; a cancel
  // keeps everything open.
  void closeEvent(QCloseEvent* event) override;
  // Local files dragged onto the frame are offered to it; dropped, each opens
  // in a window of its own.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

private:
  void CreateCommands();
  void CreateActions();
  void CreateMenus();
  void CreateToolBar();
  void CreateStatusBar();
  QAction* AddAction(const char* name, const QString& caption, const char* shortcut, int image,
                     bool enabled, const char* category, std::function<void()> handler);
  // The groups of a document window's popup menu.
  QList<QList<QAction*>> PopupActions() const;
  // Wires a new document window to the frame, adds it to the area, shows it
  // and makes it active.
  void ShowChild(TMDIChild* child);
  // "New view": another window on the active document (TMDIChild), with the
  // settings of the active view, active.
  void NewView();

  // The text of status panel 0 (the horizontal plane of axes first and
  // second), 1 (the vertical plane) or 2 (the dimension, first).
  static QString StatusText(int panel, int first, int second = 0);

  // Enables or disables the ten document commands and the simplify, check,
  // hull, product, join, free sum and dual commands together.
  void SetDocumentCommandsEnabled(bool enabled);
  // The frame's "*" (in its title while a document is maximised) as the
  // active document's, once the area has set the title.
  void ShowModifiedMark();
  bool ModifiedMarkPending = false;
  // Brings the window commands up to date with the document windows.
  void UpdateWindowCommands();

  void ReadSettings();
  void WriteSettings();
  // Asks for the interval of the recovery copies and keeps it.
  void ChangeAutosaveInterval();

  // The arrow-key turns of the active document: Left, Right, Up and Down by
  // TEditCommands::KeyTurnDegrees, with Shift by FineKeyTurnDegrees.
  void CreateKeyTurns();
  // Opens a recent file; one that has gone leaves the list with a message.
  void OpenRecent(const QString& path);
  // The help on the keyboard.
  void ShowKeys();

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
  QAction* NewViewAct;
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
  // The products, joins, free sums and duals, after the hull.
  QAction* ProductAct;
  QAction* JoinAct;
  QAction* FreeSumAct;
  QAction* DualAct;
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
  // The interval of the recovery copies, at the end of the view menu.
  QAction* AutosaveAct;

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
  QMdiArea* MdiArea;

  TAboutBox* AboutBox = nullptr;
  TCreatorForm* CreatorForm = nullptr;
  TRotPlanesForm* RotPlanesForm = nullptr;
  TRotateForm* RotateForm = nullptr;
  TVectorForm* VectorForm = nullptr;

  // The command families, one per menu.
  TFileCommands* FileCommands = nullptr;
  TEditCommands* EditCommands = nullptr;
  TViewCommands* ViewCommands = nullptr;
  TProjectionMenu* ProjectionMenu = nullptr;
  TFacesMenu* FacesMenu = nullptr;
  TWindowCommands* WindowCommands = nullptr;
  // New bodies out of open ones, in the edit menu after the constructions.
  TCombineCommands* CombineCommands = nullptr;
  // Save, copy and record pictures of the active document ("&Cisim").
  TPictureCommands* PictureCommands = nullptr;

  // The recovery copies, while a recovery folder is set.
  TAutosave* Autosave = nullptr;
  int AutosaveInterval;
  // The recent files in the file menu, and the properties panel (a dock,
  // toggled by PropertiesAct in the view menu).
  TRecentFiles* RecentFiles = nullptr;
  TPropertiesPanel* PropertiesPanel = nullptr;
  QAction* PropertiesAct = nullptr;
  QAction* HelpKeysAct = nullptr;

  // Whether the zoom panel is to be shown: the active document's zoom is not 1.
  bool ZoomShown = false;

  // A release of the memory of destroyed windows is queued.
  bool MemoryReleasePending = false;
};
