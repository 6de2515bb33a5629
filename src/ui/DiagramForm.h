#pragma once

#include <QDialog>

#include "construct/BodyParams.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TSpinEdit;

// The dialog of a uniform polytope, opened by the new-body dialog's
// "Coxeter–Dynkin…": a Coxeter–Dynkin diagram, typed or taken from a list of
// named examples, and the size (the circumradius). Whenever the text
// changes, a line below it shows the element counts of the diagram's
// polytope or why the text is refused (construct/Wythoff.h:
// ForecastDiagram); OK is enabled only while the text is accepted. The dialog
// only chooses: the new-body dialog builds the body from Params().
class TDiagramForm : public QDialog {
  Q_OBJECT
public:
  explicit TDiagramForm(QWidget* parent = nullptr);

  // The kind wythoff with the diagram and size shown, and the diagram's
  // number of dimensions while it is accepted.
  TBodyParams Params() const;

  // Shows the size (10 .. 500 in steps of 10).
  void SetSize(int size);

private:
  // Shows the forecast of the text and enables OK accordingly.
  void DiagramChanged();
  // Puts the chosen example's diagram into the text.
  void ExampleChosen();

  QLabel* DiagramLabel;
  QLineEdit* DiagramEdit;
  QLabel* ExamplesLabel;
  QListWidget* ExampleList;
  QLabel* SizeLabel;
  TSpinEdit* SizeUpDown;  // 10 .. 500, step 10; its read-only edit is SizeEdit.
  QLabel* ForecastLabel;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;
  int Dimensions = 0;  // Of the accepted text; 0 while refused.
};
