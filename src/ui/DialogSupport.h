#pragma once

#include <QString>

class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// Shared set-up of the program's dialogs: a fixed client area, a title bar
// with a close box only, the given place on the screen (a negative left
// leaves the place to the window system), and the platform's font family at
// the 8 points for which the fixed places of the controls are made.
void SetUpDialog(QDialog& dialog, const QString& name, const QString& caption, int width,
                 int height, int left, int top);

// A label sized to its text with its top left corner at (left, top), moved
// left as far as needed to keep its text inside its parent when the parent
// already has its size (a font wider than the designed one, a longer
// translation).
QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, int left, int top);

// A label in front of a control: at (left, top) when its text ends before
// `limit`, else moved left so that it does (wide fonts).
QLabel* AddLeadingLabel(QWidget* parent, const QString& name, const QString& text, int left,
                        int top, int limit);

// A push button at the given place. A default button is pressed by Enter.
enum class TButtonKind { Normal, Default };
QPushButton* AddButton(QWidget* parent, const QString& name, const QString& text, int left,
                       int top, int width, int height, TButtonKind kind = TButtonKind::Normal);

// The button row of a dialog laid out by layouts: its default button and its
// cancel button, right-aligned, accepting and rejecting the dialog.
QHBoxLayout* AddOkCancelRow(QDialog& dialog, const QString& okText, const QString& cancelText, QPushButton*& ok,
                            QPushButton*& cancel);
