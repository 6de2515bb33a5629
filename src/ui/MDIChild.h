#pragma once

#include <QMdiSubWindow>

// A document window inside the frame. It shows one body and is freed when it
// closes.
//
// FIXME: only the window itself so far; the body, the navigation, the section
// links and the drawing come with the document windows.
class TMDIChild : public QMdiSubWindow {
  Q_OBJECT
public:
  explicit TMDIChild(QWidget* parent = nullptr) : QMdiSubWindow(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
  }
};
