#pragma once

#include <QObject>

class QWidget;
class TMDIChild;
class TDocumentWindows;
class TRotateForm;
class TRotPlanesForm;
class TVectorForm;

// The commands of the edit menu on the active document: undo and redo, turns
// by an angle, the drag planes, the position vector, back to the start, the
// live sections (a new one, and whether they follow), centre and scale, the
// constructions (prism, pyramid, revolution, convex hull), simplify, check.
// The frame owns the actions and calls these handlers.
class TEditCommands : public QObject {
  Q_OBJECT
public:
  // frame parents the prompts; windows are the frame's document windows.
  TEditCommands(QWidget* frame, TDocumentWindows& windows);

  // The dialogs of the commands, set once the frame has created them.
  void SetDialogs(TRotateForm* rotate, TRotPlanesForm* planes, TVectorForm* vector);

  void Undo();
  void Redo();
  // A turn by an angle in a plane, from the rotate dialog (which starts at
  // the horizontal drag plane). A plane with an axis outside the body turns
  // nothing, without a message.
  void Rotate();
  // The drag planes from the planes dialog; the frame shows them at once,
  // also when a bad field stops the reading half-way.
  void RotatingPlanes();
  void PositionVector();
  void StartPose();
  // Turns (or, in shift mode, shifts) the active body as a drag would by
  // `degrees` in each direction: right (horizontal 1) or left (-1), up
  // (vertical 1) or down (-1), in the horizontal and vertical drag planes.
  // One undoable step.
  void TurnByKey(int horizontal, int vertical, double degrees);
  // The step of an arrow key, and of an arrow key with Shift.
  static constexpr double KeyTurnDegrees = 5.0;
  static constexpr double FineKeyTurnDegrees = 1.0;
  // Opens a new section of the active document (TFileCommands::OpenDocument).
  void NewSection();
  // Switches the active document's sections following it off or on; returns
  // whether they follow now (false without a document).
  bool ToggleUpdateSections();
  void Centre();
  void Scale();
  void Prism();
  void Pyramid();
  void Revolve();
  // Opens the hull of the active body's vertices in a new window; a refusal
  // opens nothing and leaves the active body as it was.
  void Hull();
  // As it always has, the simplification leaves the picture as it was.
  void Simplify();
  // A fault is reported by the message of what Check throws; a sound body
  // says so in the status bar (Status). Either verdict is kept for the
  // document (Checked).
  void Check();

signals:
  // A line for the status bar.
  void Status(const QString& text);
  // The active document was checked: its verdict, empty when it is sound.
  void Checked(TMDIChild* document, const QString& fault);

private:
  QWidget* Frame;
  TDocumentWindows& Windows;
  TRotateForm* RotateForm = nullptr;
  TRotPlanesForm* RotPlanesForm = nullptr;
  TVectorForm* VectorForm = nullptr;
};
