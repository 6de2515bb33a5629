#pragma once

#include <QDialog>

#include "model/Body.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class TSpinEdit;
class TUpDown;

// The position-vector dialog. It edits a working copy of a body's ten
// position components: the selector chooses a component, which then shows in
// the component field, on the track bar (rounded, within -150 .. 150) and is
// changed by the track bar, the component's up-down, or a value typed into
// the field. A typed value counts on Enter, Tab, OK, or before another
// component is chosen; one that is no number or lies outside -150 .. 150 is
// refused with a message, and the dialog stays open with the field to mend.
class TVectorForm : public QDialog {
  Q_OBJECT
public:
  explicit TVectorForm(QWidget* parent = nullptr);

  // The working copy. Setting it shows nothing yet: the selected component
  // shows when the dialog does.
  TPosition Position() const { return Vector; }
  void SetPosition(const TPosition& position) { Vector = position; }

  // The selected component, and setting it from the program (no click runs).
  int Coordinate() const;
  void SetCoordinate(int index);
  // Makes the selector the control that has the focus when the dialog opens.
  void FocusSelector();

protected:
  void showEvent(QShowEvent* event) override;
  // Escape does not cancel this dialog.
  void keyPressEvent(QKeyEvent* event) override;
  // Enter and Tab in the component field commit what was typed first.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void FormShow();
  // A click on the selector: shows the selected component.
  void CoordsUpDownClick();
  // The track bar's position changed.
  void CoordTrackChange();
  // A click on the component's up-down, which has already written its new
  // position into the component field. Throws TError when the field does not
  // hold a real number; the component then keeps its value.
  void CoordUpDownClick();
  // Takes the value typed into the component field for the component it
  // shows. True when the field holds nothing new or a number within the
  // track bar's range; otherwise the message has been shown, the field has
  // the focus with its text selected, and the component keeps its value.
  bool CommitTyped();

  QLabel* Label1;
  QLabel* Label2;
  // The selector (0 .. 9); its read-only edit is named CoordsEdit.
  TSpinEdit* CoordsUpDown;
  QLineEdit* CoordsEdit;
  QLineEdit* CoordEdit;
  TUpDown* CoordUpDown;
  QSlider* CoordTrack;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;

  TPosition Vector;
  // The component that the field shows, and the text it was last given.
  int Shown = 0;
  QString ShownText;
  // A commit is showing its message: the focus moving away is no new commit.
  bool Committing = false;
};
