#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// A pair of arrow buttons bound to a separate edit (its buddy). A click, or
// the up and down keys in the buddy, steps the integer position by the
// increment within the range (no wrapping). The step starts from the buddy's
// text when that is an integer within the range, else from the last position.
// The buddy is rewritten only when the position changes, so a value outside
// the range stays in the buddy after a click against the limit; Click is
// emitted after every click all the same.
class TUpDown : public QWidget {
  Q_OBJECT
public:
  TUpDown(const QString& name, QLineEdit* buddy, int minimum, int maximum, int increment,
          int position, QWidget* parent);

  // The position, taken from the buddy first when it holds an integer within
  // the range.
  int Position();
  // Sets the position and writes it into the buddy.
  void SetPosition(int position);

  int Minimum() const { return Min; }
  int Maximum() const { return Max; }

  // One step, as a click on the upper (up true) or lower arrow.
  void StepBy(bool up);

signals:
  void Click(bool up);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void ReadBuddy();

  QLineEdit* Buddy;
  QToolButton* UpButton;
  QToolButton* DownButton;
  int Min;
  int Max;
  int Increment;
  int Pos;
};
