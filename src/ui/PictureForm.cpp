/*
 * Builds the save-picture dialog: a file name with a browse button, a size taken from the window
 * or typed in, a fit check and a transparency check. SetWindowSize gives it the window's frame
 * size before a showing, and Params and Fit read the answers after OK. UpdateControls runs on
 * every relevant change, enabling the size fields and the transparency check and suggesting the
 * fit check. FitChosen is shared between these: once the user clicks the fit check, the suggestion
 * stops until the next SetWindowSize.
 */
#include "ui/PictureForm.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/DialogSupport.h"

namespace {

QSpinBox* SideEdit(QWidget* parent, const char* name) {
  auto* edit = new QSpinBox(parent);
  edit->setObjectName(QString::fromLatin1(name));
  // Typed sides stay between 1 and MaxPictureSide. setValue, including the one in SetWindowSize,
  // clamps a larger window side into this range.
  edit->setRange(1, static_cast<int>(MaxPictureSide));
  return edit;
}

}  // namespace

TPictureForm::TPictureForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PictureForm"));
  setWindowTitle(tr("Resmi kaydet"));

  FileNameEdit = new QLineEdit(this);
  FileNameEdit->setObjectName(QStringLiteral("FileNameEdit"));
  FileNameEdit->setToolTip(tr("PNG resmi; adı .svg ile biterse SVG çizimi"));
  FileNameEdit->setMinimumWidth(260);
  BrowseButton = new QPushButton(tr("Gözat..."), this);
  BrowseButton->setObjectName(QStringLiteral("BrowseButton"));
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(FileNameEdit);
  nameRow->addWidget(BrowseButton);

  WindowSizeRadio = new QRadioButton(this);
  WindowSizeRadio->setObjectName(QStringLiteral("WindowSizeRadio"));
  // Both radio buttons share this parent, so they are exclusive by default, and checking one
  // unchecks the other. The window's size is the default choice.
  WindowSizeRadio->setChecked(true);
  TypedSizeRadio = new QRadioButton(tr("Bu boyut:"), this);
  TypedSizeRadio->setObjectName(QStringLiteral("TypedSizeRadio"));
  WidthEdit = SideEdit(this, "WidthEdit");
  HeightEdit = SideEdit(this, "HeightEdit");
  auto* typedRow = new QHBoxLayout;
  typedRow->addWidget(TypedSizeRadio);
  typedRow->addWidget(WidthEdit);
  typedRow->addWidget(new QLabel(QStringLiteral("×"), this));
  typedRow->addWidget(HeightEdit);
  typedRow->addStretch();

  TransparentCheck = new QCheckBox(tr("Saydam arka plan (yalnız SVG)"), this);
  TransparentCheck->setObjectName(QStringLiteral("TransparentCheck"));

  FitCheck = new QCheckBox(tr("Cismi resme sığdır"), this);
  FitCheck->setObjectName(QStringLiteral("FitCheck"));
  FitCheck->setToolTip(tr("Çizimi, cisim resmin boyutunu dolduracak biçimde ölçekler"));

  QHBoxLayout* buttons = AddOkCancelRow(*this, tr("&Tamam"), tr("İptal"), OkBtn, CancelBtn);

  auto* form = new QFormLayout;
  form->addRow(tr("Dosya adı:"), nameRow);
  auto* sizes = new QVBoxLayout;
  sizes->addWidget(WindowSizeRadio);
  sizes->addLayout(typedRow);
  form->addRow(tr("Boyut:"), sizes);
  form->addRow(QString(), FitCheck);
  form->addRow(QString(), TransparentCheck);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);

  connect(BrowseButton, &QPushButton::clicked, this, &TPictureForm::Browse);
  connect(FileNameEdit, &QLineEdit::textChanged, this, &TPictureForm::UpdateControls);
  connect(TypedSizeRadio, &QRadioButton::toggled, this, &TPictureForm::UpdateControls);
  connect(WidthEdit, &QSpinBox::valueChanged, this, &TPictureForm::UpdateControls);
  connect(HeightEdit, &QSpinBox::valueChanged, this, &TPictureForm::UpdateControls);
  // clicked fires only on user action, not on setChecked. The automatic suggestion in
  // UpdateControls therefore never marks the choice as the user's.
  connect(FitCheck, &QCheckBox::clicked, this, [this] { FitChosen = true; });
  // Fills the window-size radio's text and the spin boxes, and sets the initial enabled states.
  SetWindowSize(WindowSize);
}

void TPictureForm::SetWindowSize(QSize size) {
  WindowSize = size;
  // A new window size drops the user's fit choice, so the check is again suggested from the sizes.
  FitChosen = false;
  WindowSizeRadio->setText(tr("Pencerenin boyutu (%1 × %2)").arg(size.width()).arg(size.height()));
  // While the typed size is chosen, the user's numbers are kept. Otherwise the spin boxes follow
  // the window, so switching to a typed size starts from it.
  if (!TypedSizeRadio->isChecked()) {
    WidthEdit->setValue(size.width());
    HeightEdit->setValue(size.height());
  }
  UpdateControls();
}

bool TPictureForm::Fit() const {
  return FitCheck->isChecked();
}

TPictureParams TPictureForm::Params() const {
  TPictureParams params;
  params.FileName = FileNameEdit->text().toStdString();
  const bool typed = TypedSizeRadio->isChecked();
  // The window choice uses WindowSize itself, not the spin boxes, whose values may have been
  // clamped.
  params.Width = static_cast<uint32_t>(typed ? WidthEdit->value() : WindowSize.width());
  params.Height = static_cast<uint32_t>(typed ? HeightEdit->value() : WindowSize.height());
  // Transparency counts only while the check is enabled, which needs an .svg name. A PNG name
  // gives White even if the box stays checked.
  params.Background = TransparentCheck->isEnabled() && TransparentCheck->isChecked() ? TSvgBackground::Transparent
                                                                                       : TSvgBackground::White;
  return params;
}

void TPictureForm::Browse() {
  const QString name = QFileDialog::getSaveFileName(this, tr("Resmi kaydet"), FileNameEdit->text(),
                                                    tr("PNG resmi (*.png);;SVG çizimi (*.svg)"));
  // An empty name means the file dialog was cancelled, so the typed name stays.
  if (!name.isEmpty()) FileNameEdit->setText(name);
}

void TPictureForm::UpdateControls() {
  const bool typed = TypedSizeRadio->isChecked();
  WidthEdit->setEnabled(typed);
  HeightEdit->setEnabled(typed);
  // The fit check is suggested only for a typed size that differs from the window's. For example,
  // with an 800×600 window, typing 1024×768 checks it, typing 800×600 unchecks it, and choosing
  // the window size unchecks it.
  if (!FitChosen) FitCheck->setChecked(typed && QSize(WidthEdit->value(), HeightEdit->value()) != WindowSize);
  // Transparency is enabled only when HasExtension finds the name ending in .svg.
  TransparentCheck->setEnabled(HasExtension(FileNameEdit->text().toStdString(), ".svg"));
}
