#pragma once

// What a drag of the mouse along one direction does.
enum class TDragMode { Turn, Shift };

// One direction of the mouse, horizontal or vertical: a turn of the body in
// the plane (Axis1, Axis2), or a shift of its Position along ShiftAxis.
// Axes count from 0; an axis that is not below the body's dimension makes the
// drag do nothing.
struct TDragAxis {
  TDragMode Mode = TDragMode::Turn;
  int Axis1 = 0;
  int Axis2 = 0;
  int ShiftAxis = 0;
};

// How a document's body follows the mouse: what the planes dialog edits.
struct TNavigation {
  TDragAxis Horizontal;
  TDragAxis Vertical;
};

// The default drag planes for a body of dimension d: a horizontal drag turns
// the last axis against axis 0, a vertical drag axis 1 against the last; the
// shift axes are the last and 0. For d of 0 or less every plane is (0, 0) and
// the shift axes stay. (Defined in document/Document.cpp.)
void SetDefaultNavigation(TNavigation& navigation, int d);
