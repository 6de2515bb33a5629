#pragma once

#include <optional>

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The dialog of the commands that combine the active body with a second one
// (product, join, free sum): it names the first body, lists the open
// documents for the second, and for the join asks for the height as well.
// The command fills it before each use and reads the choice after OK.
class TOperandForm : public QDialog {
  Q_OBJECT
public:
  explicit TOperandForm(QWidget* parent = nullptr);

  // Fills the dialog: its caption, the first body's name, the names of the
  // documents to choose from with row `selected` chosen, and whether the
  // height is asked for (its field then starts empty).
  void SetUp(const QString& caption, const QString& first, const QStringList& names, int selected,
             bool askHeight);

  // The chosen row, or -1 when none is.
  int Selected() const;

  // The height typed, or none when the field is empty (the join's default).
  // Throws TError when the text is no number.
  std::optional<double> Height() const;

private:
  QLabel* FirstLabel;
  QListWidget* OperandList;
  QLabel* HeightLabel;
  QLineEdit* HeightEdit;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;
  bool AskHeight = false;
};
