#pragma once

#include <cmath>
#include <functional>
#include <string>

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "DialogTestSupport.h"
#include "RecordingPrompts.h"
#include "model/Body.h"
#include "ui/CreatorForm.h"
#include "ui/DrawArea.h"
#include "ui/MDIChild.h"
#include "ui/MainForm.h"
#include "ui/SpinEdit.h"

// The frame's parts, found by their names.
inline QAction* Action(const TMainForm& form, const char* name) { return Child<QAction>(&form, name); }
inline QMdiArea* Area(const TMainForm& form) { return Child<QMdiArea>(&form, "MdiArea"); }
inline QString StatusText(const TMainForm& form, int panel) {
  const QByteArray name = "StatusPanel" + QByteArray::number(panel);
  return Child<QLabel>(&form, name.constData())->text();
}
// A document window's drawing area.
inline TDrawArea* DrawArea(const TMDIChild* window) { return Child<TDrawArea>(window, "DXDraw"); }

// Runs `answer` on the first modal window that becomes active and that
// `handles` accepts (which it answers), so that several dialogs of one command
// can be answered in turn.
inline void WhenModal(std::function<bool(QWidget*)> handles) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, handles] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isActiveWindow() || !handles(modal)) return;
    timer->stop();
    timer->deleteLater();
  });
  timer->start();
}

// A shown, active frame with its dialogs, prompts answered from a list, and a
// temporary current folder (New looks for a file of the new name there).
struct TFrameFixture {
  TFrameFixture() {
    QDir::setCurrent(Folder.path());
    Form.show();
    Form.activateWindow();
    Form.CreateDialogs();
  }
  ~TFrameFixture() { QDir::setCurrent(QDir::tempPath()); }

  bool WaitActive() { return QTest::qWaitForWindowActive(&Form); }

  // New, with the new-body dialog answered: OK for the kind (0 cube, 1 sphere)
  // and dimensions given, Cancel for kind -1. Returns the new window.
  TMDIChild* NewBody(int kind, int dimensions, int detail = 8) {
    AnswerNewBody(kind, dimensions, detail);
    Trigger("FileNew1");
    return Form.ActiveDocument();
  }

  // Answers the new-body dialog when it shows, as NewBody does.
  void AnswerNewBody(int kind, int dimensions, int detail = 8) {
    auto* creator = Child<TCreatorForm>(&Form, "CreatorForm");
    WhenModal([creator, kind, dimensions, detail](QWidget* modal) {
      if (modal != creator) return false;
      if (kind < 0) {
        Child<QPushButton>(creator, "CancelBtn")->click();
        return true;
      }
      Child<QListWidget>(creator, "ObjListBox")->setCurrentRow(kind);
      Child<TSpinEdit>(creator, "DimCountUpDown")->setValue(dimensions);
      Child<TSpinEdit>(creator, "DetailUpDown")->setValue(detail);
      Child<QPushButton>(creator, "OkBtn")->click();
      return true;
    });
  }

  // New section of the active document with the answer given.
  TMDIChild* NewSection(const QString& answer) {
    Prompts.Answers << answer;
    Trigger("NewIntersectionAct");
    return Form.ActiveDocument();
  }

  void Trigger(const char* action) { Action(Form, action)->trigger(); }
  void Activate(TMDIChild* window) { Area(Form)->setActiveSubWindow(window); }
  QString Status(int panel) const { return StatusText(Form, panel); }

  QTemporaryDir Folder;
  TRecordingPrompts Prompts;
  TMainForm Form;
};

// The body's file text: equal texts are equal bodies (coordinates to the
// 23-character reals of the format).
inline std::string Text(TObj& body) {
  return body.SaveToText();
}

// The largest difference between the coordinates of two bodies' vertices,
// in list order; infinity when the vertex counts differ.
inline double Distance(const TObj& a, const TObj& b) {
  if (a.Lists[0].size() != b.Lists[0].size()) return INFINITY;
  double worst = 0;
  for (std::size_t i = 0; i < a.Lists[0].size(); ++i) {
    for (int k = 0; k < MaxDim; ++k)
      worst = std::max(worst, std::abs(a.Lists[0][i]->Coords->X[k] - b.Lists[0][i]->Coords->X[k]));
  }
  return worst;
}
