/*
 * A menu action that mirrors another action's text, icon and hints, and its enabled state under
 * FollowAction, refreshing on each change of that action; triggering it triggers the other action.
 */
#include "ui/BoundMenuItem.h"

TBoundMenuItem::TBoundMenuItem(const QString& name, QAction* action, const QKeySequence& shortcut,
                               TEnabling enabling, QObject* parent)
    : QAction(parent), Target(action), Enabling(enabling) {
  setObjectName(name);
  setShortcut(shortcut);
  Follow();
  connect(action, &QAction::changed, this, &TBoundMenuItem::Follow);
  connect(this, &QAction::triggered, this, [this] {
    // Once Target is null, triggering does nothing.
    if (Target) Target->trigger();
  });
}

void TBoundMenuItem::SetOwnHint(const QString& hint) {
  OwnHint = hint;
  // Runs Follow again so that the new hint shows at once.
  Follow();
}

void TBoundMenuItem::Follow() {
  if (!Target) return;
  setText(Target->text());
  setIcon(Target->icon());
  // An empty own hint falls back to the target's hints.
  setToolTip(OwnHint.isEmpty() ? Target->toolTip() : OwnHint);
  setStatusTip(OwnHint.isEmpty() ? Target->statusTip() : OwnHint);
  if (Enabling == TEnabling::FollowAction) setEnabled(Target->isEnabled());
}
