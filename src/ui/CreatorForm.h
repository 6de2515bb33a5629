#pragma once

#include <string>

#include <QDialog>

#include "construct/Generators.h"

class QLabel;
class QListWidget;
class QPushButton;
class TDiagramForm;
class TObj;
class TSpinEdit;

// The new-body dialog: the kind of body from a list and its number of
// dimensions, size and detail with up-downs. OK builds the body into Target
// (under the wait cursor) before the dialog closes as accepted; a body the
// generator refuses shows its message and keeps the dialog open. Cancel
// leaves Target alone and rejects.
// While a kind of one number of dimensions (the 24-, 120- and 600-cell) is
// chosen, the dimensions show that number and cannot be changed; choosing
// another kind brings back the number shown before. The last kind,
// "Coxeter–Dynkin…", takes its dimensions from a diagram: while it is chosen
// the dimensions cannot be changed, and OK opens the diagram dialog
// (ui/DiagramForm.h), made at its first use and kept, with the size shown
// here. Its OK builds the diagram's polytope into Target and closes both
// dialogs, taking its size back; its Cancel comes back here.
class TCreatorForm : public QDialog {
  Q_OBJECT
public:
  explicit TCreatorForm(QWidget* parent = nullptr);

  // The body that OK fills; set by the command that shows the dialog. Not owned.
  TObj* Target = nullptr;

  // The parameters that the controls show now.
  TBodyParams Params() const;

private:
  void FormCreate();
  // Fixes or frees the number of dimensions for the kind in row.
  void KindChanged(int row);
  // Runs the generator of the selected kind on Target under the wait cursor.
  // Throws what the generator throws (the cursor is restored first).
  void OkBtnClick();
  // Asks for a diagram; true when one was chosen (Diagram then holds it).
  bool ChooseDiagram();

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  // 0 .. 10, step 1; its read-only edit is Edit1.
  TSpinEdit* DimCountUpDown;
  // 10 .. 500, step 10; its read-only edit is Edit2.
  TSpinEdit* SizeUpDown;
  // 4 .. 256, step 4; its read-only edit is Edit3.
  TSpinEdit* DetailUpDown;
  QListWidget* ObjListBox;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;
  // The number of dimensions shown before a kind fixed it.
  int FreeDimensions = 3;
  // The diagram dialog, once used.
  TDiagramForm* DiagramForm = nullptr;
  // The diagram last chosen there.
  std::string Diagram;
};
