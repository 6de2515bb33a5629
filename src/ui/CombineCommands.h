#pragma once

#include <memory>

#include <QObject>

#include "model/Body.h"

class QMdiArea;
class QString;
class QWidget;
class TDocumentWindows;
class TOperandForm;

// The commands of the edit menu that build a new body out of open ones: the
// Cartesian product, the join and the free sum of the active body with a
// second one chosen among the open documents (the active one included: a
// square times itself is a 4-cube), and the dual of the active body. Each
// result opens in a new document window; the bodies it came from stay as
// they were, and their undo histories have no step for it. A refusal of the
// construction (the dimensions add up to more than ten, a body that is not
// convex or does not hold its origin inside, the memory budget) opens
// nothing. The frame owns the actions and calls these handlers.
class TCombineCommands : public QObject {
  Q_OBJECT
public:
  // frame parents the dialog; area holds the document windows, listed in its
  // order; windows tells the active one and opens the new one.
  TCombineCommands(QWidget* frame, QMdiArea* area, TDocumentWindows& windows);

  // The binary commands ask for the second body ("OperandForm"), offering
  // first the document that was active before the active one; the join asks
  // for the height too, its default (an empty field) the larger of the two
  // bodies' diameters. Cancel, or the first or the chosen document closing
  // while the dialog is open, opens nothing. A height that is no number
  // throws TError; the construction's refusals throw TRefusedError (and a
  // body that fails its check TEnsureError), nothing opened.
  void Product();
  void Join();
  void FreeSum();
  // The dual of the active body, at once: no dialog.
  void Dual();

private:
  enum class TBinary { Product, Join, FreeSum };
  void Combine(TBinary kind);
  // A new document window with this caption holding body, made by a command:
  // its history starts here, and it counts as modified until it is saved.
  void OpenResult(const QString& caption, std::unique_ptr<TObj> body);

  QWidget* Frame;
  QMdiArea* Area;
  TDocumentWindows& Windows;
  TOperandForm* OperandForm = nullptr;
};
