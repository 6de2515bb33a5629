/*
 * Provides helpers that give dialogs a fixed size, title flags and a small font, and that place
 * labels and buttons at given pixel positions. AddLabel shifts a label left when its text would
 * run past a fixed-width parent's edge, and AddLeadingLabel does the same against a caller's
 * limit. AddOkCancelRow is for layout-based dialogs: it returns a right-aligned OK/Cancel row
 * already wired to accept and reject.
 */
#include "ui/DialogSupport.h"

#include <algorithm>

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

void SetUpDialog(QDialog& dialog, const QString& name, const QString& caption, int width,
                 int height, int left, int top) {
  dialog.setObjectName(name);
  dialog.setWindowTitle(caption);
  // Shows a title bar with only a close button and asks Windows not to offer resizing.
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  QFont font = dialog.font();
  // Set on the dialog, so controls made later inherit the 8-point font.
  font.setPointSize(8);
  dialog.setFont(font);
  dialog.setFixedSize(width, height);
  dialog.setSizeGripEnabled(false);
  // A negative left or top leaves placement to the window system.
  if (left >= 0 && top >= 0) dialog.move(left, top);
}

namespace {

constexpr int LabelEdgeMargin = 5;

}  // namespace

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, int left, int top) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->move(left, top);
  label->adjustSize();
  // The ink of the last letter may reach past the text's advance.
  const int ink = label->fontMetrics().tightBoundingRect(text).right() + 1;
  const int right = left + std::max(label->width(), ink);
  // A label never touches the dialog's edge: the margin of the controls.
  const int room = parent->width() - LabelEdgeMargin;
  // Applies only when the parent's width is fixed (minimum equals maximum, as SetUpDialog makes
  // it). In a 225-wide dialog the room is 220, so a label at 96 that ends at 230 moves to 86.
  if (parent->minimumWidth() == parent->maximumWidth() && right > room)
    label->move(std::max(0, left - (right - room)), top);
  return label;
}

QPushButton* AddButton(QWidget* parent, const QString& name, const QString& text, int left,
                       int top, int width, int height, TButtonKind kind) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setGeometry(left, top, width, height);
  if (kind == TButtonKind::Default) button->setDefault(true);
  return button;
}

QLabel* AddLeadingLabel(QWidget* parent, const QString& name, const QString& text, int left,
                        int top, int limit) {
  QLabel* label = AddLabel(parent, name, text, left, top);
  // geometry().right() is left + width − 1, so a label reaching the limit is moved to end just
  // before it, never left of 0.
  if (label->geometry().right() >= limit) label->move(std::max(0, limit - label->width()), top);
  return label;
}

QHBoxLayout* AddOkCancelRow(QDialog& dialog, const QString& okText, const QString& cancelText, QPushButton*& ok,
                            QPushButton*& cancel) {
  ok = new QPushButton(okText, &dialog);
  ok->setObjectName(QStringLiteral("OkBtn"));
  ok->setDefault(true);
  cancel = new QPushButton(cancelText, &dialog);
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  // Wired here, so dialogs that use this row need no connections of their own for OK and Cancel.
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}
