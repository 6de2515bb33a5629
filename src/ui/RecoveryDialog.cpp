/*
 * Builds the start-up dialog from the copies found and from the report of the ones set aside, and
 * records which button closed it so the caller can read it after the dialog ends. The constructor
 * fills a checkable list with one row per copy, in the order of the vector passed in. A row's
 * index is therefore that copy's index in the vector, and Ticked returns those indices. With no
 * copies, only the report of set-aside files and a single closing button stay visible.
 */
#include "ui/RecoveryDialog.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "text/MessageText.h"

TRecoveryDialog::TRecoveryDialog(QWidget* parent, const std::vector<TRecoveryCopy>& copies,
                                 const QStringList& setAside, const QString& asideFolder)
    : QDialog(parent) {
  setObjectName(QStringLiteral("RecoveryDialog"));
  setWindowTitle(tr("Kurtarılan belgeler"));
  auto* layout = new QVBoxLayout(this);

  auto* intro = new QLabel(tr("Tessarim düzgün kapanmadı; bu belgelerin kurtarma kopyaları kaldı. İşaretli "
                              "olanları açabilir ya da silebilirsiniz; ötekiler bir sonraki açılışa kalır."),
                           this);
  intro->setWordWrap(true);
  layout->addWidget(intro);
  CopyList = new QListWidget(this);
  CopyList->setObjectName(QStringLiteral("CopyList"));
  // Each row can be ticked but not selected, and every row starts ticked, so by default all copies
  // are opened or deleted.
  for (const TRecoveryCopy& copy : copies) {
    auto* item = new QListWidgetItem(CopyLine(copy.Note), CopyList);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
  layout->addWidget(CopyList);
  // With no copies there is nothing to tick: the introduction and the list are hidden, and only
  // the set-aside report can show.
  intro->setVisible(!copies.empty());
  CopyList->setVisible(!copies.empty());

  AsideLabel = new QLabel(this);
  AsideLabel->setObjectName(QStringLiteral("AsideLabel"));
  AsideLabel->setWordWrap(true);
  // Selectable text lets the user copy the folder path out of the label.
  AsideLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  if (!setAside.isEmpty())
    AsideLabel->setText(tr("Okunamayan kopyalar silinmedi, %1 klasörüne kondu:").arg(asideFolder) +
                        QLatin1Char('\n') + setAside.join(QLatin1Char('\n')));
  AsideLabel->setVisible(!setAside.isEmpty());
  layout->addWidget(AsideLabel);

  auto* buttons = new QDialogButtonBox(this);
  auto* open = buttons->addButton(tr("Aç"), QDialogButtonBox::AcceptRole);
  open->setObjectName(QStringLiteral("OpenButton"));
  auto* remove = buttons->addButton(tr("Sil"), QDialogButtonBox::DestructiveRole);
  remove->setObjectName(QStringLiteral("DeleteButton"));
  // With no copies this is the only visible button, labelled "Tamam"; it still records Later.
  auto* later = buttons->addButton(copies.empty() ? tr("Tamam") : tr("Sonra"), QDialogButtonBox::RejectRole);
  later->setObjectName(QStringLiteral("LaterButton"));
  open->setVisible(!copies.empty());
  remove->setVisible(!copies.empty());
  // Every button goes through Finish, so Chosen is set before the dialog closes. Escape or the
  // window's close button rejects without Finish and leaves Chosen at its initial Later.
  connect(open, &QPushButton::clicked, this, [this] { Finish(TChoice::Open); });
  connect(remove, &QPushButton::clicked, this, [this] { Finish(TChoice::Delete); });
  connect(later, &QPushButton::clicked, this, [this] { Finish(TChoice::Later); });
  layout->addWidget(buttons);
  resize(520, 300);
}

// For example, a note named "kup" in dimension 4 with counts {16, 32} gives "kup — <local short
// date> — 4 boyutlu: 16 · 32". Time is read as seconds since the epoch, and each count is
// formatted by CountText.
QString TRecoveryDialog::CopyLine(const TRecoveryNote& note) {
  QStringList counts;
  for (std::size_t count : note.Counts) counts << CountText(static_cast<double>(count));
  const QDateTime time = QDateTime::fromSecsSinceEpoch(note.Time);
  return tr("%1 — %2 — %3 boyutlu: %4")
      .arg(QString::fromStdString(note.Name), QLocale().toString(time, QLocale::ShortFormat))
      .arg(note.Dim)
      .arg(counts.join(QStringLiteral(" · ")));
}

// The indices come out ascending; the result is empty when nothing is ticked or when there were no
// copies.
std::vector<std::size_t> TRecoveryDialog::Ticked() const {
  std::vector<std::size_t> ticked;
  for (int i = 0; i < CopyList->count(); ++i)
    if (CopyList->item(i)->checkState() == Qt::Checked) ticked.push_back(static_cast<std::size_t>(i));
  return ticked;
}

// Open and Delete accept, Later rejects, so the result of exec alone tells whether the ticked
// copies are to be acted on.
void TRecoveryDialog::Finish(TChoice choice) {
  Chosen = choice;
  if (choice == TChoice::Later) {
    reject();
  } else {
    accept();
  }
}
