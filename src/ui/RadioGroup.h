#pragma once

#include <QGroupBox>
#include <QStringList>
#include <QVector>

class QRadioButton;

// A framed group of radio buttons, one per item, stacked in its client area.
// ItemIndex is the checked item; setting it from the program does not emit
// Click, a click of the user does.
class TRadioGroup : public QGroupBox {
  Q_OBJECT
public:
  TRadioGroup(const QString& name, const QString& caption, const QStringList& items,
              QWidget* parent);

  int ItemIndex() const;
  void SetItemIndex(int index);
  QRadioButton* Button(int index) const { return Buttons.value(index); }

signals:
  void Click();

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  QVector<QRadioButton*> Buttons;
};
