#include "ui/CommandRunner.h"

#include <exception>
#include <new>

#include <QApplication>
#include <QCursor>
#include <QString>

#include "model/Errors.h"
#include "ui/Prompts.h"

TWaitCursor::TWaitCursor() {
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

TWaitCursor::~TWaitCursor() {
  QApplication::restoreOverrideCursor();
}

bool RunCommand(QWidget* parent, const std::function<void()>& command, TCursorMode cursor) {
  try {
    if (cursor == TCursorMode::Wait) {
      TWaitCursor wait;
      command();
    } else {
      command();
    }
    return true;
  } catch (const TEnsureError& e) {
    // The consistency message is the whole report; the command just stops.
    ShowMessage(parent, QString::fromUtf8(e.what()));
  } catch (const std::bad_alloc&) {
    ShowError(parent, QStringLiteral("Bellek yetersiz."));
  } catch (const std::exception& e) {
    ShowError(parent, QString::fromUtf8(e.what()));
  } catch (...) {
    // Nothing may escape into the event loop.
    ShowError(parent, QStringLiteral("Beklenmeyen hata."));
  }
  return false;
}
