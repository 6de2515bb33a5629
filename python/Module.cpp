/*
 * Builds the module tessarim: its doc text, then the error type, the class Body and the
 * body-making functions.
 */
#include <pybind11/pybind11.h>

#include "python/Bindings.h"
#include "python/PyErrors.h"

PYBIND11_MODULE(tessarim, module) {
  module.doc() =
      "Tessarim: build, cut, check and draw polytopes of up to ten dimensions, on the core of the desktop program "
      "and tessarim-cli, with numpy arrays in and out.";
  DefineErrors(module);
  DefineBody(module);
  DefineFunctions(module);
}
