/*
 * Builds the diagram dialog with layouts rather than fixed positions. Editing the diagram text
 * runs DiagramChanged, which asks ForecastDiagram for element counts or a refusal. It sets the
 * label, the enabled state of OK and Dimensions from the answer. Choosing an example only writes
 * its diagram into the edit, which triggers the same path. Params reads the edit, the size and
 * Dimensions.
 */
#include "ui/DiagramForm.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "construct/Wythoff.h"
#include "text/MessageText.h"
#include "ui/DialogSupport.h"
#include "ui/DiagramExamples.h"
#include "ui/SpinEdit.h"

TDiagramForm::TDiagramForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("DiagramForm"));
  setWindowTitle(tr("Coxeter–Dynkin diyagramı"));

  DiagramEdit = new QLineEdit(this);
  DiagramEdit->setObjectName(QStringLiteral("DiagramEdit"));
  DiagramEdit->setToolTip(
      tr("Düğümler x (halkalı) ya da o, aralarında dal dereceleri: x4o3o3o tesserakt; *b parçanın ikinci düğümüne "
         "döner (x3o3o *b3o); boşlukla ayrılan parçalar çarpılır (x3o x5o)"));
  DiagramEdit->setMinimumWidth(300);
  DiagramLabel = new QLabel(tr("&Diyagram:"), this);
  DiagramLabel->setObjectName(QStringLiteral("DiagramLabel"));
  DiagramLabel->setBuddy(DiagramEdit);

  ExampleList = new QListWidget(this);
  ExampleList->setObjectName(QStringLiteral("ExampleList"));
  ExampleList->setSelectionMode(QAbstractItemView::SingleSelection);
  for (const TDiagramExample& example : DiagramExamples()) {
    // Each row shows the name and the diagram, while UserRole holds the bare diagram that
    // ExampleChosen copies into the edit.
    auto* item = new QListWidgetItem(QStringLiteral("%1   %2").arg(ExampleName(example), QString::fromUtf8(example.Diagram)),
                                     ExampleList);
    item->setData(Qt::UserRole, QString::fromUtf8(example.Diagram));
  }
  ExampleList->setMinimumHeight(200);
  ExamplesLabel = new QLabel(tr("Ö&rnekler:"), this);
  ExamplesLabel->setObjectName(QStringLiteral("ExamplesLabel"));
  ExamplesLabel->setBuddy(ExampleList);

  // Ranges from 10 to 500 in steps of 10 and starts at 100.
  SizeUpDown = new TSpinEdit(QStringLiteral("SizeUpDown"), QStringLiteral("SizeEdit"), 10, 500, 10, 100, this);
  SizeUpDown->SetEditReadOnly(true);
  SizeLabel = new QLabel(tr("Büyüklük:"), this);
  SizeLabel->setObjectName(QStringLiteral("SizeLabel"));
  auto* sizeRow = new QHBoxLayout;
  sizeRow->addWidget(SizeUpDown);
  sizeRow->addStretch();

  ForecastLabel = new QLabel(this);
  ForecastLabel->setObjectName(QStringLiteral("ForecastLabel"));
  ForecastLabel->setWordWrap(true);
  // Keeps room for at least three lines of forecast text.
  ForecastLabel->setMinimumHeight(3 * ForecastLabel->fontMetrics().lineSpacing());
  ForecastLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);

  // The helper connects OK to accept and Cancel to reject, and gives generic names that are
  // replaced just below.
  QHBoxLayout* buttons = AddOkCancelRow(*this, tr("&Tamam"), tr("İptal"), OkBtn, CancelBtn);
  OkBtn->setObjectName(QStringLiteral("DiagramOkBtn"));
  CancelBtn->setObjectName(QStringLiteral("DiagramCancelBtn"));

  auto* form = new QFormLayout;
  form->addRow(DiagramLabel, DiagramEdit);
  form->addRow(ExamplesLabel, ExampleList);
  form->addRow(SizeLabel, sizeRow);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(ForecastLabel);
  layout->addLayout(buttons);

  // Connected before the default example is selected, so that selection fills the edit and runs
  // the forecast when the dialog opens.
  connect(DiagramEdit, &QLineEdit::textChanged, this, &TDiagramForm::DiagramChanged);
  connect(ExampleList, &QListWidget::currentRowChanged, this, &TDiagramForm::ExampleChosen);
  // The tesseract to start with.
  for (int row = 0; row < ExampleList->count(); ++row)
    if (ExampleList->item(row)->data(Qt::UserRole).toString() == QLatin1String("x4o3o3o")) ExampleList->setCurrentRow(row);
  DiagramEdit->setFocus();
}

TBodyParams TDiagramForm::Params() const {
  TBodyParams params;
  params.Kind = TBodyKind::Wythoff;
  params.Diagram = DiagramEdit->text().toStdString();
  // This is 0 while the text is refused, and OK is disabled then.
  params.Dimensions = Dimensions;
  params.Size = SizeUpDown->value();
  return params;
}

void TDiagramForm::SetSize(int size) { SizeUpDown->setValue(size); }

void TDiagramForm::ExampleChosen() {
  // When the selection is cleared there is no current item, and the text is left as it was.
  if (const QListWidgetItem* item = ExampleList->currentItem())
    DiagramEdit->setText(item->data(Qt::UserRole).toString());
}

void TDiagramForm::DiagramChanged() {
  const TDiagramForecast forecast = ForecastDiagram(DiagramEdit->text().toStdString());
  OkBtn->setEnabled(forecast.Accepted);
  if (!forecast.Accepted) {
    Dimensions = 0;
    ForecastLabel->setText(MessageText(forecast.Refusal));
    return;
  }
  QStringList counts;
  // Lists N[0] through N[Dim], which is Dim + 1 counts starting from the vertices.
  for (int k = 0; k <= forecast.Counts.Dim; ++k) counts << CountText(forecast.Counts.N[k]);
  Dimensions = forecast.Counts.Dim;
  // The counts are separated by a middle dot, in either language.
  ForecastLabel->setText(tr("%1 boyutlu; köşelerden başlayarak eleman sayıları: %2 (toplam %3)")
                             .arg(Dimensions)
                             .arg(counts.join(QStringLiteral(" · ")))
                             .arg(CountText(forecast.Counts.Total())));
}
