#pragma once

#include <QDialog>
#include <QSize>

#include "document/Picture.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The save-picture dialog: the file name (PNG, or SVG when it ends in .svg),
// the size (the window's, or typed), and for SVG a transparent background.
// It produces the parameters of the picture; the command saves it.
class TPictureForm : public QDialog {
  Q_OBJECT
public:
  explicit TPictureForm(QWidget* parent = nullptr);

  // Before showing: the window's size, offered as the first choice and as
  // the start of the typed size.
  void SetWindowSize(QSize size);

  // What the dialog shows. The name is taken as typed.
  TPictureParams Params() const;
  // Whether the drawing is to be scaled so that the body fills the picture
  // (FitZoom). On by itself while the size differs from the window's, until
  // the user sets it; each SetWindowSize starts that anew.
  bool Fit() const;

private:
  void Browse();
  void UpdateControls();

  QLineEdit* FileNameEdit;
  QPushButton* BrowseButton;
  QRadioButton* WindowSizeRadio;
  QRadioButton* TypedSizeRadio;
  QSpinBox* WidthEdit;
  QSpinBox* HeightEdit;
  QCheckBox* TransparentCheck;
  QCheckBox* FitCheck;
  bool FitChosen = false;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;
  QSize WindowSize{800, 600};
};
