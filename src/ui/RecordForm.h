#pragma once

#include <QDialog>
#include <QSize>

#include "document/Recording.h"

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The recording dialog: what to record (the measuring run, the user's drags
// until the recording is stopped, a sweep of the sections, or a turn), where
// (a .gif file, or a folder for numbered PNG frames), the frame size and the
// frames of a sweep or turn. It produces the parameters of the recording.
class TRecordForm : public QDialog {
  Q_OBJECT
public:
  explicit TRecordForm(QWidget* parent = nullptr);

  // Before showing: the window's size, the start of the frame size.
  void SetWindowSize(QSize size);

  // What the dialog shows. The target is taken as typed.
  TRecordingParams Params() const;
  // Whether the frames are to be scaled so that the body, as it stands when
  // the recording starts, fills them (FitZoom). On by itself while the frame
  // size differs from the window's, until the user sets it; each
  // SetWindowSize starts that anew.
  bool Fit() const;

private:
  void Browse();
  void UpdateControls();

  QRadioButton* MeasuringRunRadio;
  QRadioButton* DragRadio;
  QRadioButton* SweepRadio;
  QRadioButton* TurnRadio;
  QLineEdit* TargetEdit;
  QPushButton* BrowseButton;
  QSpinBox* WidthEdit;
  QSpinBox* HeightEdit;
  QSpinBox* FramesEdit;
  QSpinBox* Axis1Edit;
  QSpinBox* Axis2Edit;
  QDoubleSpinBox* DegreesEdit;
  QCheckBox* FitCheck;
  bool FitChosen = false;
  QSize WindowSize{800, 600};
  QPushButton* OkBtn;
  QPushButton* CancelBtn;
};
