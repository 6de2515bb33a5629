/*
 * Builds a submenu of three exclusive, checkable actions, one per face mode, each keeping its mode
 * as an int in its data. Triggering one records the mode as the default and applies it to the
 * active document, if any. Opening the menu checks the action of the active document's mode, or of
 * the default without a document.
 */
#include "ui/FacesMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "ui/DocumentWindows.h"
#include "ui/MDIChild.h"

TFacesMenu::TFacesMenu(QWidget* frame, TDocumentWindows& windows) : QObject(frame), Windows(windows) {
  setObjectName(QStringLiteral("FacesMenu"));
  Submenu = new QMenu(tr("Yüzey&ler"), frame);
  Submenu->setObjectName(QStringLiteral("FacesMenu1"));
  Submenu->menuAction()->setObjectName(QStringLiteral("FacesMenuAct"));
  const QString menuHint = tr("Cismin yüzeylerinin doldurulup doldurulmayacağını seçer");
  Submenu->menuAction()->setStatusTip(menuHint);
  Submenu->menuAction()->setToolTip(menuHint);
  Group = new QActionGroup(this);
  const struct {
    TFaces Faces;
    QString Caption;
    QString Hint;
  } items[] = {
      {TFaces::Off, tr("&Kapalı"), tr("Yalnız ayrıtları çizer")},
      {TFaces::Translucent, tr("&Yarı saydam"),
       tr("Yüzeyleri sınıflarının renginde yarı saydam doldurur: cismin içi görünür")},
      {TFaces::Opaque, tr("&Donuk"),
       tr("Yüzeyleri sınıflarının renginde donuk doldurur: en yakın yüzey arkasındakileri örter")},
  };
  for (const auto& item : items) {
    QAction* action = Submenu->addAction(item.Caption);
    action->setObjectName(QStringLiteral("Faces_%1").arg(QString::fromLatin1(FacesName(item.Faces))));
    action->setCheckable(true);
    action->setStatusTip(item.Hint);
    action->setToolTip(item.Hint);
    action->setData(static_cast<int>(item.Faces));
    Group->addAction(action);
    const TFaces faces = item.Faces;
    // The default changes even without an active document, so the choice still reaches windows
    // opened later.
    connect(action, &QAction::triggered, this, [this, faces] {
      DefaultFaces = faces;
      if (TMDIChild* document = Windows.ActiveDocument()) document->Document.SetFaces(faces);
    });
  }
  // This file sets the checks only at construction, in SetDefault and on a click, so each opening
  // reads the active document's mode anew.
  connect(Submenu, &QMenu::aboutToShow, this, [this] {
    TMDIChild* document = Windows.ActiveDocument();
    ShowChecked(document ? document->Document.Faces() : DefaultFaces);
  });
  ShowChecked(DefaultFaces);
}

void TFacesMenu::SetDefault(TFaces faces) {
  DefaultFaces = faces;
  ShowChecked(faces);
}

void TFacesMenu::ShowChecked(TFaces faces) {
  // Matches by the int kept in each action's data.
  for (QAction* action : Group->actions()) action->setChecked(action->data().toInt() == static_cast<int>(faces));
}
