/*
 * Turns Python arguments into the core's values, each failed check throwing TRefusedError. Most of
 * these call into Python, so they run while the GIL is held.
 */
#include "python/PyArgs.h"

#include <cmath>

#include <pybind11/stl.h>

#include "model/Errors.h"
#include "python/PyMessages.h"

namespace py = pybind11;

namespace {

// Python's own writing of a real ("nan", "inf").
std::string Shown(double value) { return py::repr(py::float_(value)).cast<std::string>(); }

}  // namespace

double FiniteReal(double value, const std::string& argument) {
  if (!std::isfinite(value)) throw TRefusedError(Msg::PyNotFinite(argument, Shown(value)));
  return value;
}

TPosition PositionOf(const py::object& position, const std::string& argument) {
  TPosition result;
  // None gives the default TPosition, and fewer than MaxDim values leave the rest at their
  // default.
  if (position.is_none()) return result;
  const auto values = position.cast<std::vector<double>>();
  if (values.size() > static_cast<std::size_t>(MaxDim))
    throw TRefusedError(Msg::CliTooManyCoordinates(argument, MaxDim));
  for (std::size_t i = 0; i < values.size(); ++i) result.X[i] = FiniteReal(values[i], argument);
  return result;
}

int InRange(long long value, int low, int high, int step, const std::string& argument) {
  // A value below low is refused before the step test, so the modulo never sees a negative
  // difference. With low 10 and step 10, 250 passes and 255 fails.
  if (value >= low && value <= high && (value - low) % step == 0) return static_cast<int>(value);
  throw TRefusedError(Msg::CliOutOfRange(argument, low, high, step, value));
}

std::vector<TPoint> PointsOf(const py::object& points, const std::string& argument) {
  py::array array;
  try {
    // numpy.asarray accepts nested lists as well as arrays.
    array = py::module_::import("numpy").attr("asarray")(points);
  } catch (const py::error_already_set&) {
    // A ragged list of lists, or something numpy cannot make an array of.
    throw TRefusedError(Msg::PyArrayType(argument, py::str(py::type::handle_of(points).attr("__name__")).cast<std::string>()));
  }
  if (array.ndim() != 2) throw TRefusedError(Msg::PyArrayShape(argument, array.ndim()));
  // Whole numbers and reals; not booleans, complex numbers, texts or objects.
  const char kind = array.dtype().kind();
  if (kind != 'f' && kind != 'i' && kind != 'u')
    throw TRefusedError(Msg::PyArrayType(argument, py::str(array.dtype()).cast<std::string>()));
  // forcecast turns whole numbers into doubles in C order, so row i starts at data + i * d. A (0,
  // d) array gives no points.
  const auto reals = py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(array);
  if (!reals) throw py::error_already_set();
  const auto n = static_cast<std::size_t>(reals.shape(0));
  const auto d = static_cast<std::size_t>(reals.shape(1));
  const double* data = reals.data();
  std::vector<TPoint> result(n);
  for (std::size_t i = 0; i < n; ++i) result[i].assign(data + i * d, data + (i + 1) * d);
  return result;
}

std::string PathOf(const py::object& path) {
  // os.fsdecode turns bytes and PathLike objects into str, which then casts to a std::string.
  return py::module_::import("os").attr("fsdecode")(path).cast<std::string>();
}
