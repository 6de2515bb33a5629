/*
 * Builds the projection submenu and keeps its checks in step with the active document. The
 * constructor makes one checkable action per projection in a QActionGroup and stores the
 * projection's integer in each action's data. Choosing an action records it as DefaultProjection
 * and, when a document is active, changes that document's projection. Each time the submenu opens,
 * ShowChecked marks the active document's projection, or the default when no document is active,
 * so the checks need not follow window switches.
 */
#include "ui/ProjectionMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "ui/DocumentWindows.h"
#include "ui/MDIChild.h"

TProjectionMenu::TProjectionMenu(QWidget* frame, TDocumentWindows& windows) : QObject(frame), Windows(windows) {
  setObjectName(QStringLiteral("ProjectionMenu"));
  Submenu = new QMenu(tr("&İzdüşüm"), frame);
  Submenu->setObjectName(QStringLiteral("ProjectionMenu1"));
  Submenu->menuAction()->setObjectName(QStringLiteral("ProjectionMenuAct"));
  // A QActionGroup is exclusive unless told otherwise, so checking one item unchecks the rest.
  Group = new QActionGroup(this);
  const struct {
    TProjection Projection;
    QString Caption;
    QString Hint;
  } items[] = {
      {TProjection::Perspective, tr("&Perspektif"), tr("Fazla koordinatları göze uzaklığa bölerek düşürür")},
      {TProjection::Orthographic, tr("&Dik"), tr("Fazla koordinatları bölmeden atar")},
      {TProjection::Stereographic, tr("&Stereografik"),
       tr("Bir küre üzerindeki köşeleri son eksendeki kutuptan düzleme izdüşürür")},
      {TProjection::Schlegel, tr("S&chlegel"), tr("Cismi göze en yakın yanının hemen dışındaki bir noktadan gösterir")},
  };
  for (const auto& item : items) {
    QAction* action = Submenu->addAction(item.Caption);
    action->setObjectName(QStringLiteral("Projection_%1").arg(QString::fromLatin1(ProjectionName(item.Projection))));
    action->setCheckable(true);
    action->setStatusTip(item.Hint);
    action->setToolTip(item.Hint);
    // The enum's integer lets ShowChecked match an action to a projection without a separate
    // table.
    action->setData(static_cast<int>(item.Projection));
    Group->addAction(action);
    // Copied by value so each lambda keeps its own projection after the loop moves on.
    const TProjection projection = item.Projection;
    connect(action, &QAction::triggered, this, [this, projection] {
      // Updated even with no document open, so the choice still reaches windows opened later.
      DefaultProjection = projection;
      if (TMDIChild* document = Windows.ActiveDocument()) document->Document.ChangeProjection(projection);
    });
  }
  connect(Submenu, &QMenu::aboutToShow, this, [this] {
    TMDIChild* document = Windows.ActiveDocument();
    ShowChecked(document ? document->Document.Projection() : DefaultProjection);
  });
  ShowChecked(DefaultProjection);
}

void TProjectionMenu::SetDefault(TProjection projection) {
  DefaultProjection = projection;
  ShowChecked(projection);
}

// Matches each action's data against the projection, e.g. Orthographic leaves only the second item
// checked.
void TProjectionMenu::ShowChecked(TProjection projection) {
  for (QAction* action : Group->actions())
    action->setChecked(action->data().toInt() == static_cast<int>(projection));
}
