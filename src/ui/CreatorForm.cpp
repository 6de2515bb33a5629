/*
 * Builds the new-body dialog at fixed pixel positions through the dialog helpers. The kind list
 * drives KindChanged, which locks or frees the dimension up-down and remembers the user's free
 * value. OK first asks for a diagram when the kind needs one. It then runs the generator through
 * RunCommand, and accepts only when that succeeds. Params reads the current state of all the
 * controls.
 */
#include "ui/CreatorForm.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "text/MessageText.h"
#include "ui/CommandRunner.h"
#include "ui/DiagramForm.h"
#include "ui/DialogSupport.h"
#include "ui/SpinEdit.h"

TCreatorForm::TCreatorForm(QWidget* parent) : QDialog(parent) {
  // A fixed 225 × 167 dialog placed at 211, 294.
  SetUpDialog(*this, QStringLiteral("CreatorForm"), tr("Yeni cisim..."), 225, 167, 211, 294);

  Label1 = AddLabel(this, QStringLiteral("Label1"), tr("Boyut sayısı:"), 8, 8);
  Label2 = AddLabel(this, QStringLiteral("Label2"), tr("Büyüklük:"), 8, 48);
  Label3 = AddLabel(this, QStringLiteral("Label3"), tr("Detay:"), 8, 88);
  Label4 = AddLabel(this, QStringLiteral("Label4"), tr("Cisim:"), 96, 8);

  // Each up-down gets the same width and height and a read-only edit; top is its vertical
  // position.
  auto makeUpDown = [this](const char* name, const char* edit, int minimum, int maximum, int step,
                           int value, int top) {
    auto* upDown = new TSpinEdit(QString::fromLatin1(name), QString::fromLatin1(edit), minimum,
                                 maximum, step, value, this);
    upDown->setGeometry(8, top, 80, 21);
    // The values change only with the arrows.
    upDown->SetEditReadOnly(true);
    return upDown;
  };
  DimCountUpDown = makeUpDown("DimCountUpDown", "Edit1", 0, MaxDim, 1, 3, 24);
  SizeUpDown = makeUpDown("SizeUpDown", "Edit2", 10, 500, 10, 100, 64);
  DetailUpDown = makeUpDown("DetailUpDown", "Edit3", 4, 256, 4, 16, 104);

  ObjListBox = new QListWidget(this);
  ObjListBox->setObjectName(QStringLiteral("ObjListBox"));
  ObjListBox->setGeometry(96, 24, 121, 101);
  ObjListBox->setSelectionMode(QAbstractItemView::SingleSelection);
  // Rows follow the order of BodyKinds(), and KindChanged and Params cast a row straight to
  // TBodyKind, so row i stands for the kind whose value is i.
  for (const TBodyKindInfo& kind : BodyKinds()) ObjListBox->addItem(MessageText(kind.Caption));
  // Connected before FormCreate selects row 0, so the first kind's locking takes effect at once.
  connect(ObjListBox, &QListWidget::currentRowChanged, this, &TCreatorForm::KindChanged);

  OkBtn = AddButton(this, QStringLiteral("OkBtn"), tr("&Tamam"), 64, 133, 73, 25, TButtonKind::Default);
  CancelBtn = AddButton(this, QStringLiteral("CancelBtn"), tr("İptal"), 144, 133, 73, 25);
  // A body that the generator refuses (too large, say) keeps the dialog
  // open with its message shown, so that the user can choose a smaller one
  // or cancel: an accepted dialog always leaves a body behind.
  connect(OkBtn, &QPushButton::clicked, this, [this] {
    // For a diagram kind, cancelling the diagram dialog returns here with this dialog still open.
    if (Params().Kind == TBodyKind::Wythoff && !ChooseDiagram()) return;
    // RunCommand shows the generator's error and returns false, so a refused body keeps the dialog
    // open.
    if (RunCommand(this, [this] { OkBtnClick(); })) accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  setTabOrder(DimCountUpDown, SizeUpDown);
  setTabOrder(SizeUpDown, DetailUpDown);
  setTabOrder(DetailUpDown, ObjListBox);
  setTabOrder(ObjListBox, OkBtn);
  setTabOrder(OkBtn, CancelBtn);

  FormCreate();
}

void TCreatorForm::FormCreate() {
  ObjListBox->setCurrentRow(0);
  // The list has the focus when the dialog first opens; later it keeps
  // whatever had the focus when it closed.
  ObjListBox->setFocus();
}

void TCreatorForm::KindChanged(int row) {
  // A missing kind, as for row -1 when nothing is selected, counts as free and unlocked.
  const TBodyKindInfo* kind = FindBodyKind(static_cast<TBodyKind>(row));
  const bool fixed = kind && kind->FixedDimensions >= 0;
  // A diagram brings its own number of dimensions.
  const bool locked = fixed || (kind && kind->Kind == TBodyKind::Wythoff);
  // The shown value is saved only while the control is enabled, so the fixed number never
  // overwrites it. Say the user has 5 and picks the 24-cell: 5 is saved and 4 is shown. Picking
  // the cube then skips the save and shows 5 again.
  if (DimCountUpDown->isEnabled()) FreeDimensions = DimCountUpDown->value();
  DimCountUpDown->setValue(fixed ? kind->FixedDimensions : FreeDimensions);
  DimCountUpDown->setEnabled(!locked);
}

TBodyParams TCreatorForm::Params() const {
  TBodyParams params;
  params.Kind = static_cast<TBodyKind>(ObjListBox->currentRow());
  const TBodyKindInfo* kind = FindBodyKind(params.Kind);
  // A fixed count comes from the kind itself, whatever the up-down shows.
  params.Dimensions = kind && kind->FixedDimensions >= 0 ? kind->FixedDimensions : DimCountUpDown->value();
  params.Size = SizeUpDown->value();
  params.Detail = DetailUpDown->value();
  // The last chosen diagram is passed along whatever the kind.
  params.Diagram = Diagram;
  return params;
}

bool TCreatorForm::ChooseDiagram() {
  if (!DiagramForm) DiagramForm = new TDiagramForm(this);
  DiagramForm->SetSize(SizeUpDown->value());
  if (DiagramForm->exec() != QDialog::Accepted) return false;
  const TBodyParams chosen = DiagramForm->Params();
  Diagram = chosen.Diagram;
  SizeUpDown->setValue(chosen.Size);
  return true;
}

void TCreatorForm::OkBtnClick() {
  // Without a Target nothing is built, yet the call returns normally and the dialog is accepted.
  if (!Target) return;
  // The guard's destructor restores the cursor before RunCommand shows any error.
  TWaitCursor wait;
  GenerateBody(*Target, Params());
}
