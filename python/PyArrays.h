#pragma once

#include <memory>
#include <vector>

#include <pybind11/numpy.h>

// A read-only numpy array over data that owner keeps alive: no copy is made,
// and the array holds a share of owner for as long as it (or a view of it)
// lives. Shape and strides as numpy takes them (strides in bytes).
template <class T>
pybind11::array ReadOnlyView(std::shared_ptr<const void> owner, const T* data, std::vector<pybind11::ssize_t> shape,
                             std::vector<pybind11::ssize_t> strides) {
  auto* share = new std::shared_ptr<const void>(std::move(owner));
  pybind11::capsule base(share, [](void* p) { delete static_cast<std::shared_ptr<const void>*>(p); });
  pybind11::array array(pybind11::dtype::of<T>(), std::move(shape), std::move(strides), data, base);
  pybind11::detail::array_proxy(array.ptr())->flags &= ~pybind11::detail::npy_api::NPY_ARRAY_WRITEABLE_;
  return array;
}

// A read-only one-dimensional array over a vector of owner.
template <class T>
pybind11::array ReadOnlyView(std::shared_ptr<const void> owner, const std::vector<T>& values) {
  return ReadOnlyView<T>(std::move(owner), values.data(), {static_cast<pybind11::ssize_t>(values.size())},
                         {static_cast<pybind11::ssize_t>(sizeof(T))});
}
