#pragma once

#include <QDockWidget>
#include <QHash>
#include <QPointer>

#include "document/BodyFigures.h"

class QFormLayout;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QTimer;
class TMDIChild;

// The properties panel ("Özellikler", a dock beside the documents): the
// active document's dimension, its element count per dimension (the
// f-vector) and their total, its Euler characteristic, the box around its
// vertices, the verdict of its last check, its file and the file's format,
// and the memory its body holds. A live section shows the same. While the
// document's faces are filled, the classes of its faces are listed with their
// colours and counts (ui/FaceLegend.h), each with a box that shows or hides
// the class.
//
// It is cheap to keep up to date on every frame of a drag: the counts take a
// few steps whatever the body's size, and the two figures that need a pass
// over the body (the box and the memory) are worked out once the changes
// pause for SettleMilliseconds, and only while the panel is shown. A check
// runs on demand (the check command): its verdict stays shown until the
// counts of the body change.
class TPropertiesPanel : public QDockWidget {
  Q_OBJECT
public:
  static constexpr int SettleMilliseconds = 250;

  explicit TPropertiesPanel(QWidget* parent = nullptr);

  // Shows document (nullptr: no document): the counts at once, the box and
  // the memory once the changes pause.
  void ShowDocument(TMDIChild* document);
  // The verdict of a check of document: empty when it is sound, else the
  // first fault.
  void SetVerdict(TMDIChild* document, const QString& fault);

protected:
  void showEvent(QShowEvent* event) override;

private:
  // The box and the memory of the document shown.
  void ShowSettled();
  QLabel* AddRow(const char* name, const QString& caption);
  void ShowFaceClasses();
  void FaceClassClicked(QListWidgetItem* item);
  static void SetText(QLabel* label, const QString& text);

  QPointer<TMDIChild> Document;
  QTimer* Settle;
  QLabel* DimValue;
  QLabel* CountsValue;
  QLabel* TotalValue;
  QLabel* EulerValue;
  QLabel* BoxValue;
  QLabel* CheckValue;
  QLabel* FileValue;
  QLabel* FormatValue;
  QLabel* MemoryValue;
  QListWidget* FaceClassList;
  QFormLayout* Form;

  // The verdicts of the checks, with the counts that the body had then.
  struct TVerdict {
    TBodyFigures Figures;
    QString Fault;
  };
  QHash<const TMDIChild*, TVerdict> Verdicts;
};
