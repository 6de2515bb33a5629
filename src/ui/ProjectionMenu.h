#pragma once

#include <QObject>

#include "render/Projection.h"

class QActionGroup;
class QMenu;
class QWidget;
class TDocumentWindows;

// The view menu's "Projection" submenu: one checked item per projection
// (render/Projection.h). Choosing one sets the active document's projection
// and makes it the default of the windows opened after it; the menu shows the
// active document's projection whenever it opens.
class TProjectionMenu : public QObject {
  Q_OBJECT
public:
  TProjectionMenu(QWidget* frame, TDocumentWindows& windows);

  QMenu* Menu() const { return Submenu; }

  // The projection of new windows, which the frame remembers in its settings
  // by ProjectionName.
  TProjection Default() const { return DefaultProjection; }
  void SetDefault(TProjection projection);

private:
  void ShowChecked(TProjection projection);

  TDocumentWindows& Windows;
  QMenu* Submenu;
  QActionGroup* Group;
  TProjection DefaultProjection = TProjection::Perspective;
};
