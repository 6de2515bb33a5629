#pragma once

#include <QAction>
#include <QPointer>

// A menu item bound to an action: it shows the action's caption, image, hints
// and (unless its enabled state is its own) its enabled state, and a choice
// of it triggers the action. It may carry a shortcut of its own, which then
// works in addition to the action's and is the one the menu shows.
class TBoundMenuItem : public QAction {
  Q_OBJECT
public:
  enum class TEnabling { FollowAction, Own };

  TBoundMenuItem(const QString& name, QAction* action, const QKeySequence& shortcut,
                 TEnabling enabling, QObject* parent);

  QAction* Action() const { return Target; }

  // A hint of the item's own in place of the action's.
  void SetOwnHint(const QString& hint);

private:
  void Follow();

  QPointer<QAction> Target;
  TEnabling Enabling;
  QString OwnHint;
};
