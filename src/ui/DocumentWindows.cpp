/*
 * Collects all open windows' captions into a set, then counts up from 1.
 */
#include "ui/DocumentWindows.h"

#include <QSet>
#include <QString>

#include "ui/MDIChild.h"

QString FreeCaption(const TDocumentWindows& windows, const QString& prefix) {
  QSet<QString> taken;
  for (const TMDIChild* document : windows.Documents()) taken.insert(document->Caption());
  // Stops by n = window count + 1 at most.
  for (int n = 1;; ++n) {
    QString caption = prefix + QString::number(n);
    if (!taken.contains(caption)) return caption;
  }
}
