#pragma once

#include <vector>

#include <QDialog>
#include <QStringList>

#include "ui/Recovery.h"

class QLabel;
class QListWidget;
class QPushButton;

// The dialog at start that offers the recovery copies left behind
// ("Kurtarılan belgeler"): one ticked line per copy (its name, when it was
// taken, its dimension and element counts), and below them the copies that
// could not be read and where they were set aside. "Aç" opens the ticked
// copies, "Sil" deletes them, "Sonra" keeps every copy for the next start;
// the copies not ticked always stay. Widgets by name: "CopyList",
// "AsideLabel", "OpenButton", "DeleteButton", "LaterButton".
class TRecoveryDialog : public QDialog {
  Q_OBJECT
public:
  enum class TChoice { Later, Open, Delete };

  TRecoveryDialog(QWidget* parent, const std::vector<TRecoveryCopy>& copies, const QStringList& setAside,
                  const QString& asideFolder);

  // What the user chose, and the indices of the ticked copies.
  TChoice Choice() const { return Chosen; }
  std::vector<std::size_t> Ticked() const;

  // The line of a copy in the list.
  static QString CopyLine(const TRecoveryNote& note);

private:
  void Finish(TChoice choice);

  QListWidget* CopyList;
  QLabel* AsideLabel;
  TChoice Chosen = TChoice::Later;
};
