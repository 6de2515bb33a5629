/*
 * Carries out the window menu's commands on the sub-windows of one QMdiArea. Tile and ArrangeIcons
 * share ArrangeIconsBelow, which lines the minimised windows up along the bottom and returns where
 * their rows begin; Tile fits the other visible windows above that line. FillWindowList keeps the
 * actions and separator it added, so that the next fill can delete them first.
 */
#include "ui/WindowCommands.h"

#include <algorithm>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

#include "ui/MDIChild.h"

TWindowCommands::TWindowCommands(QObject* frame, QMdiArea* area) : QObject(frame), Area(area) {
  setObjectName(QStringLiteral("WindowCommands"));
}

void TWindowCommands::FillWindowList(QMenu* menu) {
  // Deleting the old actions and separator takes them out of the menu, so repeated fills do not
  // pile up.
  for (QAction* item : WindowListItems) delete item;
  WindowListItems.clear();
  delete WindowListSeparator;
  WindowListSeparator = nullptr;

  const QList<QMdiSubWindow*> windows = Area->subWindowList();
  if (windows.isEmpty()) return;
  WindowListSeparator = menu->addSeparator();
  const QMdiSubWindow* current = Area->currentSubWindow();
  for (qsizetype i = 0; i < windows.size(); ++i) {
    QMdiSubWindow* window = windows[i];
    // Only the first nine entries get an accelerator, &1 to &9; the tenth reads a plain 10.
    const QString number = i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QStringLiteral("%1 ").arg(i + 1);
    const auto* document = qobject_cast<const TMDIChild*>(window);
    const QString title = document ? document->ViewCaption() + (document->isWindowModified() ? QStringLiteral("*") : QString())
                                   : window->windowTitle();
    QAction* item = menu->addAction(number + title);
    item->setCheckable(true);
    item->setChecked(window == current);
    // The QPointer turns a click on a window closed since the fill into nothing.
    connect(item, &QAction::triggered, this, [this, target = QPointer<QMdiSubWindow>(window)] {
      if (target) Area->setActiveSubWindow(target);
    });
    WindowListItems.push_back(item);
  }
}

void TWindowCommands::CloseActive() {
  if (QMdiSubWindow* window = Area->currentSubWindow()) window->close();
}

void TWindowCommands::Cascade() {
  Area->cascadeSubWindows();
}

void TWindowCommands::Tile(TTiling tiling) {
  QList<QMdiSubWindow*> windows;
  bool anyMinimized = false;
  for (QMdiSubWindow* window : Area->subWindowList()) {
    if (window->isHidden()) continue;
    if (window->isMinimized()) {
      anyMinimized = true;
    } else {
      windows.push_back(window);
    }
  }
  QRect area = Area->viewport()->rect();
  // ArrangeIconsBelow returns the top of the icon rows. QRect's bottom is inclusive, hence the
  // minus 1.
  if (anyMinimized) area.setBottom(ArrangeIconsBelow() - 1);
  const int count = static_cast<int>(windows.size());
  for (int i = 0; i < count; ++i) {
    QMdiSubWindow* window = windows[i];
    if (window->isMaximized()) window->showNormal();
    if (tiling == TTiling::Rows) {
      // Integer division hands the remainder to later windows. A height of 100 shared by 3 gives
      // tops 0, 33 and 66 with heights 33, 33 and 34. With no visible window, count is 0 and the
      // loop does not run.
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

void TWindowCommands::MinimizeAll() {
  for (QMdiSubWindow* window : Area->subWindowList()) window->showMinimized();
}

void TWindowCommands::ArrangeIcons() {
  ArrangeIconsBelow();
}

int TWindowCommands::ArrangeIconsBelow() {
  const QRect area = Area->viewport()->rect();
  int left = 0;
  // This is one past the viewport's last row, where the first icon row puts its bottom.
  int bottom = area.bottom() + 1;
  int rowHeight = 0;
  for (QMdiSubWindow* window : Area->subWindowList()) {
    if (window->isHidden() || !window->isMinimized()) continue;
    const QSize size = window->size();
    // A row takes at least one icon, even one wider than the viewport.
    if (left > 0 && left + size.width() > area.width()) {
      bottom -= rowHeight;
      left = 0;
      rowHeight = 0;
    }
    window->move(left, bottom - size.height());
    left += size.width();
    rowHeight = std::max(rowHeight, size.height());
  }
  // Example: with width 300 and height 400, three 160x30 icons each get a row, at y 370, 340 and
  // 310, and 310 is returned. With no icons, 400 is returned.
  return bottom - rowHeight;
}
