#include "python/PyErrors.h"

#include <exception>
#include <new>

#include "model/Errors.h"
#include "text/Language.h"
#include "text/MessageText.h"

namespace py = pybind11;

namespace {

// The refusals that say a body would not fit in memory: the budget of the
// constructions and Qhull out of memory.
bool SaysNoMemory(TMessageId id) {
  return id == TMessageId::TooManyElements || id == TMessageId::HullTooManyElements || id == TMessageId::HullNoMemory;
}

// Raises an exception of type `type` with the sentence and the identifier.
void Raise(PyObject* type, const std::string& sentence, const char* id) {
  py::object error = py::reinterpret_steal<py::object>(PyObject_CallFunction(type, "s", sentence.c_str()));
  if (!error) return;  // The call has set its own exception.
  error.attr("id") = py::str(id);
  PyErr_SetObject(type, error.ptr());
}

}  // namespace

std::string SentenceOf(const TMessage& message) {
  return MessageText(message).toStdString();
}

void DefineErrors(py::module_& module) {
  InstallLanguage(SystemLanguage());
  static py::exception<TError> error(module, "Error", PyExc_ValueError);
  error.doc() = "A refusal of tessarim: its sentence is what the programs print; `id` names the message.";
  py::register_exception_translator([](std::exception_ptr thrown) {
    try {
      if (thrown) std::rethrow_exception(thrown);
    } catch (const TError& e) {
      const TMessageId id = e.Message().Id;
      Raise(SaysNoMemory(id) ? PyExc_MemoryError : error.ptr(), SentenceOf(e.Message()), MessageIdName(id));
    } catch (const std::bad_alloc&) {
      // The command line's words for it.
      Raise(PyExc_MemoryError, TranslateText("Cli", "bellek yetersiz").toStdString(), "NoMemory");
    }
  });
}
