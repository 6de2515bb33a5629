/*
 * Keeps the recent-files list, saves it to an INI file and rebuilds the submenu from it. The
 * constructor loads at most MaxFiles entries. Add and Remove change the list and then call Store,
 * which writes the list when there is a settings file and rebuilds the menu, so every change
 * reaches both.
 */
#include "ui/RecentFiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace {

const QString Key = QStringLiteral("Files/Recent");

}  // namespace

TRecentFiles::TRecentFiles(const QString& settingsFile, QObject* parent)
    : QObject(parent), SettingsFile(settingsFile) {
  setObjectName(QStringLiteral("RecentFiles"));
  RecentMenu = new QMenu(tr("&Son açılanlar"), qobject_cast<QWidget*>(parent));
  RecentMenu->setObjectName(QStringLiteral("RecentMenu"));
  RecentMenu->menuAction()->setObjectName(QStringLiteral("RecentMenu"));
  RecentMenu->menuAction()->setStatusTip(tr("Son açılan ya da kaydedilen cisim dosyaları"));
  if (!SettingsFile.isEmpty()) {
    const QSettings settings(SettingsFile, QSettings::IniFormat);
    // Extra stored entries are dropped: twelve saved paths load as the first ten.
    List = settings.value(Key).toStringList().mid(0, MaxFiles);
  }
  FillMenu();
}

void TRecentFiles::Add(const QString& path) {
  // Normalised so that a relative path, or one with "..", matches its earlier entry and moves it
  // instead of adding a second one.
  const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  List.removeAll(absolute);
  List.prepend(absolute);
  while (List.size() > MaxFiles) List.removeLast();
  Store();
}

void TRecentFiles::Remove(const QString& path) {
  // Compared as given, not normalised; nothing is written when the path was not listed.
  if (List.removeAll(path) == 0) return;
  Store();
}

void TRecentFiles::Store() {
  if (!SettingsFile.isEmpty()) {
    QSettings settings(SettingsFile, QSettings::IniFormat);
    settings.setValue(Key, List);
  }
  FillMenu();
}

void TRecentFiles::FillMenu() {
  // An item may be the one whose choice changed the list: it goes once its
  // signal has returned.
  for (QAction* item : RecentMenu->actions()) {
    RecentMenu->removeAction(item);
    // deleteLater, not delete, because this may run inside the triggered signal of one of these
    // actions.
    item->deleteLater();
  }
  for (int i = 0; i < List.size(); ++i) {
    const QString path = List[i];
    // "&1" .. "&9", then "1&0": each a key of its own.
    const QString number = i < 9 ? QStringLiteral("&%1").arg(i + 1) : QStringLiteral("1&0");
    // Ampersands in file names are doubled so they show as text instead of marking a shortcut key.
    QAction* item = RecentMenu->addAction(QStringLiteral("%1 %2").arg(number, QFileInfo(path).fileName().replace(QLatin1Char('&'), QStringLiteral("&&"))));
    item->setObjectName(QStringLiteral("RecentFile%1").arg(i));
    item->setStatusTip(path);
    item->setToolTip(path);
    connect(item, &QAction::triggered, this, [this, path] { emit OpenRequested(path); });
  }
  // The submenu is disabled while the list is empty.
  RecentMenu->setEnabled(!List.isEmpty());
}
