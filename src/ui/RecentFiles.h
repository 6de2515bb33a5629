#pragma once

#include <QObject>
#include <QStringList>

class QMenu;

// The files opened or saved last ("Son açılanlar"), newest first, at most
// MaxFiles, as absolute paths; kept between runs in the frame's settings
// file (none kept without one). Its menu lists them as "1 name", "2 name",
// ... with the path as the hint; choosing one asks for it to be opened
// (OpenRequested). A file that has gone is removed from the list by the one
// who finds it so (Remove).
class TRecentFiles : public QObject {
  Q_OBJECT
public:
  static constexpr int MaxFiles = 10;

  // settingsFile: the INI file of the frame, or empty to keep the list only
  // while the program runs. parent (the frame) also parents the menu.
  TRecentFiles(const QString& settingsFile, QObject* parent);

  // The submenu ("RecentMenu") for the frame's file menu.
  QMenu* Menu() const { return RecentMenu; }
  QStringList Files() const { return List; }

  // Puts path (made absolute) first, dropping an older entry of it and the
  // oldest beyond MaxFiles.
  void Add(const QString& path);
  void Remove(const QString& path);

signals:
  void OpenRequested(const QString& path);

private:
  void Store();
  void FillMenu();

  QString SettingsFile;
  QStringList List;
  QMenu* RecentMenu;
};
