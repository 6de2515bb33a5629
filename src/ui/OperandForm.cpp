/*
 * Builds a dialog that shows the first body's name, lists the candidates for the second body in a
 * single-selection list, and can show a height field. SetUp refills every control before each
 * showing, and Selected and Height read the answers back after OK. OK is enabled only while a row
 * is selected, and this is re-checked both in SetUp and on every selection change.
 */
#include "ui/OperandForm.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Convert.h"
#include "ui/DialogSupport.h"

TOperandForm::TOperandForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("OperandForm"));

  FirstLabel = new QLabel(this);
  FirstLabel->setObjectName(QStringLiteral("FirstLabel"));
  // Plain text makes a body name with markup characters show literally, where Qt's default
  // automatic detection might render it as rich text.
  FirstLabel->setTextFormat(Qt::PlainText);

  OperandList = new QListWidget(this);
  OperandList->setObjectName(QStringLiteral("OperandList"));
  // Single selection means Selected reports at most one row.
  OperandList->setSelectionMode(QAbstractItemView::SingleSelection);
  OperandList->setMinimumWidth(260);
  auto* secondLabel = new QLabel(tr("İ&kinci cisim:"), this);
  secondLabel->setObjectName(QStringLiteral("SecondLabel"));
  secondLabel->setBuddy(OperandList);

  HeightEdit = new QLineEdit(this);
  HeightEdit->setObjectName(QStringLiteral("HeightEdit"));
  HeightEdit->setPlaceholderText(tr("iki cismin çaplarından büyüğü"));
  HeightEdit->setToolTip(tr("İkinci cismin birinciden uzaklığı, yeni son eksen boyunca"));
  HeightLabel = new QLabel(tr("&Yükseklik:"), this);
  HeightLabel->setObjectName(QStringLiteral("HeightLabel"));
  HeightLabel->setBuddy(HeightEdit);

  // Sets OkBtn and CancelBtn, which the selection handler below and SetUp both use, so it must run
  // before them.
  QHBoxLayout* buttons = AddOkCancelRow(*this, tr("&Tamam"), tr("İptal"), OkBtn, CancelBtn);

  auto* form = new QFormLayout;
  form->addRow(secondLabel, OperandList);
  form->addRow(HeightLabel, HeightEdit);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FirstLabel);
  layout->addLayout(form);
  layout->addLayout(buttons);

  // A double-click chooses the row and goes on, as OK does; without a row
  // chosen there is nothing to go on with.
  connect(OperandList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  connect(OperandList, &QListWidget::itemSelectionChanged, this, [this] { OkBtn->setEnabled(Selected() >= 0); });
}

void TOperandForm::SetUp(const QString& caption, const QString& first, const QStringList& names, int selected,
                         bool askHeight) {
  setWindowTitle(caption);
  FirstLabel->setText(tr("Birinci cisim: %1").arg(first));
  OperandList->clear();
  OperandList->addItems(names);
  // An out-of-range row leaves nothing selected, so OK starts disabled. For example, with three
  // names and selected set to 3 (or -1) no row is set.
  if (selected >= 0 && selected < OperandList->count()) OperandList->setCurrentRow(selected);
  OkBtn->setEnabled(Selected() >= 0);
  AskHeight = askHeight;
  HeightLabel->setVisible(askHeight);
  HeightEdit->setVisible(askHeight);
  // The field is cleared even when hidden, so a height typed for an earlier join never carries
  // over.
  HeightEdit->clear();
  OperandList->setFocus();
}

int TOperandForm::Selected() const {
  const QListWidgetItem* item = OperandList->currentItem();
  // A list can have a current item that is not selected, for example after a ctrl-click deselects
  // it, so both conditions are checked.
  return item && item->isSelected() ? OperandList->row(item) : -1;
}

std::optional<double> TOperandForm::Height() const {
  // When the height is not asked for, the result is none whatever the field holds. Text made only
  // of spaces also counts as empty.
  if (!AskHeight || HeightEdit->text().trimmed().isEmpty()) return std::nullopt;
  return StrToFloat(HeightEdit->text());
}
