/*
 * Fills the properties dock with facts about one document, cheaply enough to run on every frame of
 * a drag. ShowDocument writes the counts, the check verdict and the file at once. For a new
 * document it queues ShowSettled right away; for the same document it restarts the single-shot
 * Settle timer. That way the bounding box and the memory, which need a pass over the body, wait
 * until the changes pause, and are worked out only while the dock is visible. SetVerdict stores
 * each check result with the counts it was made for, and a verdict is shown only while those
 * counts still match. The face-class list is rebuilt only when its lines differ, and its boxes
 * reach the document through a queued call.
 */
#include "ui/PropertiesPanel.h"

#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPixmap>
#include <QShowEvent>
#include <QTimer>

#include "model/FileFormats.h"
#include "ui/FaceLegend.h"
#include "ui/MDIChild.h"

namespace {

// Dimension and per-dimension counts must both agree; this decides whether a stored verdict still
// describes the body.
bool SameCounts(const TBodyFigures& a, const TBodyFigures& b) {
  return a.Dim == b.Dim && a.Counts == b.Counts;
}

// Uses the default locale's digit grouping for large counts.
QString Number(std::size_t value) {
  return QLocale().toString(static_cast<qulonglong>(value));
}

QString Real(double value) {
  // Six significant digits, e.g. 0.123456789 becomes 0.123457 with the locale's decimal sign.
  return QLocale().toString(value, 'g', 6);
}

}  // namespace

TPropertiesPanel::TPropertiesPanel(QWidget* parent) : QDockWidget(tr("Özellikler"), parent) {
  setObjectName(QStringLiteral("PropertiesDock"));
  auto* page = new QWidget(this);
  Form = new QFormLayout(page);
  Form->setLabelAlignment(Qt::AlignLeft | Qt::AlignTop);
  DimValue = AddRow("DimValue", tr("Boyut sayısı:"));
  CountsValue = AddRow("CountsValue", tr("Öğeler (0'dan yukarı):"));
  TotalValue = AddRow("TotalValue", tr("Toplam öğe:"));
  EulerValue = AddRow("EulerValue", tr("Euler karakteristiği:"));
  BoxValue = AddRow("BoxValue", tr("Sınırlayan kutu:"));
  CheckValue = AddRow("CheckValue", tr("Kontrol:"));
  FileValue = AddRow("FileValue", tr("Dosya:"));
  FormatValue = AddRow("FormatValue", tr("Biçim:"));
  MemoryValue = AddRow("MemoryValue", tr("Bellek:"));
  FaceClassList = new QListWidget(this);
  FaceClassList->setObjectName(QStringLiteral("FaceClassList"));
  FaceClassList->setToolTip(tr("Bir sınıfın kutusu o sınıfın yüzeylerini gösterir ya da gizler"));
  FaceClassList->setSelectionMode(QAbstractItemView::NoSelection);
  Form->addRow(tr("Yüzey sınıfları:"), FaceClassList);
  connect(FaceClassList, &QListWidget::itemChanged, this, &TPropertiesPanel::FaceClassClicked);
  setWidget(page);

  Settle = new QTimer(this);
  Settle->setSingleShot(true);
  Settle->setInterval(SettleMilliseconds);
  connect(Settle, &QTimer::timeout, this, &TPropertiesPanel::ShowSettled);
  // Starts in the empty state, so every label shows a dash before any document arrives.
  ShowDocument(nullptr);
}

QLabel* TPropertiesPanel::AddRow(const char* name, const QString& caption) {
  auto* value = new QLabel(this);
  value->setObjectName(QString::fromLatin1(name));
  value->setTextInteractionFlags(Qt::TextSelectableByMouse);
  value->setWordWrap(true);
  Form->addRow(caption, value);
  return value;
}

void TPropertiesPanel::SetText(QLabel* label, const QString& text) {
  // A drag shows the panel again at every frame; an unchanged label is not
  // laid out and painted again.
  if (label->text() != text) label->setText(text);
}

void TPropertiesPanel::ShowDocument(TMDIChild* document) {
  // A closed document counts as none, so its figures are never read.
  if (document && document->IsClosed()) document = nullptr;
  if (document != Document) {
    // A new document: the box and the memory are worked out at once.
    Document = document;
    SetText(BoxValue, QString());
    SetText(MemoryValue, QString());
    // A zero-delay shot fills the box and memory on the next event-loop turn instead of after the
    // pause. While the dock is hidden, showEvent does it later.
    if (isVisible()) QTimer::singleShot(0, this, &TPropertiesPanel::ShowSettled);
  } else if (isVisible()) {
    // Restarting on each call delays the pass until SettleMilliseconds go by with no call.
    Settle->start();
  }
  ShowFaceClasses();
  if (!document) {
    for (QLabel* label : {DimValue, CountsValue, TotalValue, EulerValue, BoxValue, CheckValue, FileValue,
                          FormatValue, MemoryValue})
      SetText(label, QStringLiteral("–"));
    return;
  }
  const TBodyFigures figures = document->Document.Figures();
  SetText(DimValue, QString::number(figures.Dim));
  QStringList counts;
  // Counts from index 0 through Dim, joined with commas.
  for (int k = 0; k <= figures.Dim; ++k) counts << Number(figures.Counts[k]);
  SetText(CountsValue, counts.join(QStringLiteral(", ")));
  SetText(TotalValue, Number(figures.Total()));
  SetText(EulerValue, QLocale().toString(static_cast<qlonglong>(figures.Euler())));

  // Shown only when a verdict was stored for this document and the counts have not changed since;
  // otherwise the label asks for a check.
  const auto verdict = Verdicts.constFind(document);
  if (verdict == Verdicts.constEnd() || !SameCounts(verdict->Figures, figures))
    SetText(CheckValue, tr("denetlenmedi (Düzen menüsünde \"Kontrol et\")"));
  else
    SetText(CheckValue, verdict->Fault.isEmpty() ? tr("tutarlı") : verdict->Fault);

  // A new body saved under a name has a file too.
  if (document->NoFile && document->Folder.isEmpty()) {
    SetText(FileValue, tr("yok (kaydedilmedi)"));
    SetText(FormatValue, QStringLiteral("–"));
  } else {
    // Used whenever the document has a file or a folder, which covers a new body saved under a
    // name.
    const QString path = document->FilePath();
    SetText(FileValue, path);
    SetText(FormatValue, FormatOfPath(path.toStdString()) == TFileFormat::Off ? tr("OFF dosyası")
                                                                            : tr("Cisim dosyası"));
  }
}

void TPropertiesPanel::SetVerdict(TMDIChild* document, const QString& fault) {
  if (!document) return;
  // Connected once, on the first verdict for a document, so the hash drops the entry when the
  // document is destroyed. Later verdicts only overwrite it.
  if (!Verdicts.contains(document))
    connect(document, &QObject::destroyed, this, [this, document] { Verdicts.remove(document); });
  Verdicts.insert(document, {document->Document.Figures(), fault});
  // The labels are refreshed only when this document is the one on display.
  if (document == Document) ShowDocument(document);
}

void TPropertiesPanel::showEvent(QShowEvent* event) {
  QDockWidget::showEvent(event);
  // Catches up on the pass skipped while the dock was hidden.
  ShowSettled();
}

void TPropertiesPanel::ShowSettled() {
  // Document is a QPointer and becomes null when the child is destroyed, so a pending timer or
  // queued call then does nothing.
  if (!Document || Document->IsClosed()) return;
  const TBoundingBox box = Document->Document.BoundingBox();
  QStringList lines;
  if (box.Empty) {
    lines << tr("köşe yok");
  } else {
    for (int k = 0; k < box.Dim; ++k)
      lines << tr("b%1: %2 … %3").arg(k).arg(Real(box.Low[k]), Real(box.High[k]));
  }
  SetText(BoxValue, lines.join(QLatin1Char('\n')));
  SetText(MemoryValue, QLocale().formattedDataSize(static_cast<qint64>(Document->Document.MemoryHeld())));
}

void TPropertiesPanel::ShowFaceClasses() {
  const QList<TLegendLine> lines = Document ? FaceLegend(Document->Document) : QList<TLegendLine>();
  // Rebuilt only when a line changed: a drag shows the panel at every frame.
  bool same = FaceClassList->count() == lines.size();
  for (int i = 0; same && i < lines.size(); ++i) {
    const QListWidgetItem* item = FaceClassList->item(i);
    // A line counts as unchanged only when its key, text and shown state all agree with the item.
    same = item->data(Qt::UserRole).toUInt() == lines[i].Key && item->text() == lines[i].Text &&
           (item->checkState() == Qt::Checked) == !lines[i].Hidden;
  }
  if (same) return;
  // Blocked so that setting the check states while rebuilding does not reach FaceClassClicked and
  // change the document.
  const QSignalBlocker blocker(FaceClassList);
  FaceClassList->clear();
  for (const TLegendLine& line : lines) {
    QPixmap swatch(12, 12);
    swatch.fill(line.Colour);
    auto* item = new QListWidgetItem(QIcon(swatch), line.Text, FaceClassList);
    item->setData(Qt::UserRole, line.Key);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(line.Hidden ? Qt::Unchecked : Qt::Checked);
  }
  // With no face classes, both the list and its caption are hidden.
  FaceClassList->setVisible(!lines.isEmpty());
  if (QWidget* label = Form->labelForField(FaceClassList)) label->setVisible(!lines.isEmpty());
}

void TPropertiesPanel::FaceClassClicked(QListWidgetItem* item) {
  // The redraw shows the panel again, which may rebuild the list: not while
  // the list reports a change of one of its items.
  const uint32_t key = item->data(Qt::UserRole).toUInt();
  const bool hidden = item->checkState() != Qt::Checked;
  // Queued: the document changes only after itemChanged has returned, so the redraw it causes may
  // clear and rebuild the list.
  QMetaObject::invokeMethod(
      this,
      [this, key, hidden] {
        // The document may have closed before the queued call runs.
        if (Document && !Document->IsClosed()) Document->Document.SetFaceClassHidden(key, hidden);
      },
      Qt::QueuedConnection);
}
