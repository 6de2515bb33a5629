#include "ui/CommandRunner.h"

#include <exception>
#include <new>

#include <QApplication>
#include <QCursor>
#include <QString>

#include "model/Errors.h"
#include "text/MessageText.h"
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
    ShowMessage(parent, MessageText(e.Message()));
  } catch (const TError& e) {
    ShowError(parent, MessageText(e.Message()));
  } catch (const std::bad_alloc&) {
    ShowError(parent, QCoreApplication::translate("CommandRunner", "Bellek yetersiz."));
  } catch (const std::exception& e) {
    // A fault of the program or a library, in the library's words.
    ShowError(parent, QCoreApplication::translate("CommandRunner", "Beklenmeyen hata: %1").arg(QString::fromUtf8(e.what())));
  } catch (...) {
    // Nothing may escape into the event loop.
    ShowError(parent, QCoreApplication::translate("CommandRunner", "Beklenmeyen hata."));
  }
  return false;
}
