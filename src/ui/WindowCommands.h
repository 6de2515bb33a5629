#pragma once

#include <QObject>
#include <QVector>

class QAction;
class QMdiArea;
class QMenu;

// The window commands of the frame: close the active document window,
// cascade, tile in rows or columns, minimise all, arrange the icons, and the
// list of open windows at the end of the window menu. The frame owns the
// actions and the menu and calls these handlers.
class TWindowCommands : public QObject {
  Q_OBJECT
public:
  // How tiling shares the space: in rows every window has the whole width,
  // in columns the whole height.
  enum class TTiling { Rows, Columns };

  // frame is the parent; area holds the windows.
  TWindowCommands(QObject* frame, QMdiArea* area);

  void CloseActive();
  void Cascade();
  // Minimised windows stay as icons along the bottom and the others share
  // the space above them.
  void Tile(TTiling tiling);
  void MinimizeAll();
  // Lines the minimised windows up from the bottom left, row by row upwards.
  void ArrangeIcons();

  // Puts the list of the windows at the end of the menu (the window menu,
  // about to show), numbered, the active window checked, after a separator,
  // in place of the list put there before.
  void FillWindowList(QMenu* menu);

private:
  // Arranges the icons and returns the top of the lowest free space above them.
  int ArrangeIconsBelow();

  QMdiArea* Area;
  QAction* WindowListSeparator = nullptr;
  QVector<QAction*> WindowListItems;
};
