#pragma once

#include <QObject>

#include "render/Faces.h"

class QActionGroup;
class QMenu;
class QWidget;
class TDocumentWindows;

// The view menu's "Faces" submenu: one checked item per way of drawing the
// faces (render/Faces.h: off, translucent, opaque). Choosing one sets it for
// the active document and makes it the default of the windows opened after
// it; the menu shows the active document's choice whenever it opens.
class TFacesMenu : public QObject {
  Q_OBJECT
public:
  TFacesMenu(QWidget* frame, TDocumentWindows& windows);

  QMenu* Menu() const { return Submenu; }

  // The faces of new windows, which the frame remembers in its settings by
  // FacesName.
  TFaces Default() const { return DefaultFaces; }
  void SetDefault(TFaces faces);

private:
  void ShowChecked(TFaces faces);

  TDocumentWindows& Windows;
  QMenu* Submenu;
  QActionGroup* Group;
  TFaces DefaultFaces = TFaces::Off;
};
