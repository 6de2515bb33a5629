#pragma once

#include <string>
#include <vector>

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include "construct/Hull.h"
#include "model/Body.h"

// The checks of the arguments that the module's functions take from Python,
// by the rules of the command line and the files. Each throws TRefusedError
// with a message that names the argument as Python spells it.

// value itself when it is finite (PyNotFinite otherwise).
double FiniteReal(double value, const std::string& argument);

// A position vector: None for the origin, or a sequence of at most MaxDim
// finite reals, the missing ones 0 (CliTooManyCoordinates, PyNotFinite).
TPosition PositionOf(const pybind11::object& position, const std::string& argument);

// value when it lies in low .. high in steps of step from low (CliOutOfRange).
int InRange(long long value, int low, int high, int step, const std::string& argument);

// The rows of a two-dimensional array of reals (any (n, d) array or nested
// sequence of integers or reals; PyArrayShape, PyArrayType). The number of
// coordinates and their finiteness are left to the hull, which refuses them
// in the words of its own.
std::vector<TPoint> PointsOf(const pybind11::object& points, const std::string& argument);

// The text of a path: a str, bytes or an os.PathLike.
std::string PathOf(const pybind11::object& path);
