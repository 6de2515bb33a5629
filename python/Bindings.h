#pragma once

#include <memory>

#include <pybind11/pybind11.h>

#include "model/Body.h"

class TPyBody;

// The parts of the module tessarim, each defined on the module in a file of
// its own: the class Body (BodyBinding.cpp) and the functions that make
// bodies (Functions.cpp).
void DefineBody(pybind11::module_& module);
void DefineFunctions(pybind11::module_& module);

// A new Body for Python that owns body.
std::unique_ptr<TPyBody> NewBody(std::unique_ptr<TObj> body);
