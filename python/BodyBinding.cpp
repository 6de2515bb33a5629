/*
 * Defines the Python class Body over TPyBody. Each method checks its Python arguments with the GIL
 * held, does the core's work under the core lock (with the GIL released when the work may take
 * long), then turns the result back into Python objects. Reads go through Object or Scratch and
 * keep the cached arrays. Changes go through Change, or through ChangeOnCopy and Replace for the
 * constructions, so the vertex and incidence arrays are rebuilt on the next read. Methods that
 * change the body return the same Python object, so calls can chain.
 */
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include "construct/Extrude.h"
#include "construct/Pyramid.h"
#include "construct/Revolve.h"
#include "construct/Section.h"
#include "document/Picture.h"
#include "geometry/Matrix.h"
#include "model/Errors.h"
#include "model/FileFormats.h"
#include "python/Bindings.h"
#include "python/CoreLock.h"
#include "python/PyArgs.h"
#include "python/PyArrays.h"
#include "python/PyBody.h"
#include "python/PyErrors.h"
#include "python/PyMessages.h"
#include "python/PyRender.h"
#include "render/Overlay.h"

namespace py = pybind11;
using namespace pybind11::literals;

namespace {

// Runs a construction that raises or rebuilds the body on a copy of it and
// keeps the result only when it succeeds: some constructions leave a body
// half built when they find a fault in it, and a refusal must leave the
// user's body as it was.
template <class TChangeWork>
void ChangeOnCopy(TPyBody& body, TChangeWork change) {
  // The copy, the change and the swap run under one hold of the core lock. When change throws, the
  // copy is destroyed while the lock is still held, and the body keeps its old object and its
  // arrays.
  WithoutGil([&] {
    std::unique_ptr<TObj> copy = body.Copy();
    change(*copy);
    body.Replace(std::move(copy));
  });
}

// One count for each dimension from 0 to dim, so the vector has dim + 1 entries; a cube gives 8,
// 12, 6, 1.
std::vector<std::size_t> CountsOf(TPyBody& body) {
  return WithCore([&] {
    const TObj& object = body.Object();
    std::vector<std::size_t> counts;
    for (int k = 0; k <= object.GetDim(); ++k) counts.push_back(object.Lists[k].size());
    return counts;
  });
}

py::array Vertices(TPyBody& body) {
  // A still-valid cached array costs only the lock with the GIL held. Only when the body has
  // changed since the last read is the array built again, with the GIL released.
  std::shared_ptr<const TVertexArray> vertices = WithCore([&] { return body.CachedVertices(); });
  if (!vertices) vertices = WithoutGil([&] { return body.Vertices(); });
  const auto dim = static_cast<py::ssize_t>(vertices->Dim);
  const double* data = vertices->Coords.data();
  // Rows of dim doubles in C order: for dim 4, rows are 32 bytes apart and columns 8. The array
  // shares vertices, so it stays as it was through later changes of the body.
  return ReadOnlyView<double>(vertices, data, {static_cast<py::ssize_t>(vertices->Count), dim},
                              {dim * static_cast<py::ssize_t>(sizeof(double)), sizeof(double)});
}

py::tuple Faces(TPyBody& body, long long k) {
  const int dim = WithCore([&] { return body.Object().GetDim(); });
  // Only 1 .. dim is served, so k = 0 is refused, and for a cube so is k = 4.
  if (k < 1 || k > dim) throw TRefusedError(Msg::PyFacesDimension(dim, k));
  const std::shared_ptr<const TIncidence> incidence = WithoutGil([&] { return body.Incidence(); });
  const auto& offsets = incidence->Offsets[static_cast<std::size_t>(k)];
  // An empty offset list means no element of dimension k. The answer still keeps one more offset
  // than elements, using a static [0] that outlives every array made over it.
  if (offsets.empty()) {
    // No element of this dimension: one offset, no index.
    static const std::vector<uint32_t> none{0};
    return py::make_tuple(ReadOnlyView<uint32_t>(incidence, none), ReadOnlyView<uint32_t>(incidence, {}));
  }
  // For edges, offsets [0, 2, 4] with indices [0, 1, 1, 2] would say that edge 0 joins vertices 0
  // and 1, and edge 1 joins vertices 1 and 2.
  return py::make_tuple(ReadOnlyView<uint32_t>(incidence, offsets),
                        ReadOnlyView<uint32_t>(incidence, incidence->Bounds[static_cast<std::size_t>(k)]));
}

py::object Check(TPyBody& body) {
  // The consistency fault is caught inside the released section, and only its message leaves it.
  // The sentence is made after the GIL is back. Any other error passes on to the exception
  // translator.
  const std::optional<TMessage> fault = WithoutGil([&]() -> std::optional<TMessage> {
    try {
      body.Object().Check();
    } catch (const TEnsureError& e) {
      return e.Message();
    }
    return std::nullopt;
  });
  if (!fault) return py::none();
  return py::str(SentenceOf(*fault));
}

// The turn of `tessarim-cli rotate`: the same matrix from the same angle.
void Rotate(TPyBody& body, long long a, long long b, double degrees) {
  // Checked before the GIL is released, since the refusal writes the value through Python's repr.
  FiniteReal(degrees, "degrees");
  WithoutGil([&] {
    const int d = body.Object().GetDim();
    // Both axes must lie in 0 .. d - 1. When a = b the matrix is the identity, yet the body still
    // goes through Change, so its arrays are dropped. Example: 90 degrees becomes pi / 2 radians.
    if (a < 0 || b < 0 || a >= d || b >= d) throw TRefusedError(Msg::CliPlaneOutside(a, b, d));
    TObj& object = body.Change();
    TMatrix m;
    m.Dim = d;
    if (a != b)
      SetRotation(m, static_cast<int>(a), static_cast<int>(b), degrees * std::numbers::pi / 180.0);
    else
      SetIdentity(m);
    object.Transform(m);
  });
}

std::unique_ptr<TPyBody> SectionOf(TPyBody& body, int k, const py::object& position) {
  // Read while the GIL is held; inside the released section the core sees only the TPosition.
  const TPosition at = PositionOf(position, "position");
  std::unique_ptr<TObj> section = WithoutGil([&] {
    TObj& object = body.Scratch();
    const TPosition before = object.GetPosition();
    // The position is set on the user's body for the cut only, and put back on both success and
    // failure, so the body keeps its own position.
    object.SetPosition(at);
    std::unique_ptr<TObj> target;
    try {
      SectionInto(object, target, k);
    } catch (...) {
      object.SetPosition(before);
      throw;
    }
    object.SetPosition(before);
    return target;
  });
  return NewBody(std::move(section));
}

std::vector<int> SectionsOf(const py::object& sections) {
  // A single int stands for one section; any other sequence is cast whole. The default empty tuple
  // asks for no section, and (3, 2) asks for two.
  if (py::isinstance<py::int_>(sections)) return {sections.cast<int>()};
  return sections.cast<std::vector<int>>();
}

py::array Render(TPyBody& body, long long width, long long height, const py::object& sections,
                 const py::object& position, double zoom, bool fit, bool axes, bool depthCue,
                 const std::string& faces) {
  const auto side = static_cast<long long>(MaxPictureSide);
  // Each side must lie in 1 .. MaxPictureSide. The zoom test is negated so that a NaN zoom, which
  // fails every comparison, is refused as well.
  if (width < 1 || height < 1 || width > side || height > side)
    throw TRefusedError(Msg::PictureSizeOutside(width, height, static_cast<int>(MaxPictureSide)));
  if (!(zoom >= MinZoom && zoom <= MaxZoom)) throw TRefusedError(Msg::PyZoomRange(zoom));
  TRenderRequest request;
  request.Width = static_cast<uint32_t>(width);
  request.Height = static_cast<uint32_t>(height);
  request.Sections = SectionsOf(sections);
  request.Position = PositionOf(position, "position");
  request.Zoom = zoom;
  request.Fit = fit;
  request.Axes = axes;
  request.DepthCue = depthCue;
  const std::optional<TFaces> facesMode = FacesNamed(faces);
  if (!facesMode) throw TRefusedError(Msg::CliNotAFacesMode("faces", faces));
  request.Faces = *facesMode;
  // The rendered bytes move to the heap, and the capsule takes them over, freeing them when numpy
  // drops the last view. A picture of 800 by 600 is 1 440 000 bytes, in rows of 2 400.
  auto pixels = std::make_unique<std::vector<uint8_t>>(
      WithoutGil([&] { return RenderPicture(body.Scratch(), request); }));
  // The picture is the caller's to keep and to draw on: a writable array over
  // the rendered bytes.
  uint8_t* data = pixels->data();
  py::capsule base(pixels.release(), [](void* p) { delete static_cast<std::vector<uint8_t>*>(p); });
  return py::array_t<uint8_t>({static_cast<py::ssize_t>(height), static_cast<py::ssize_t>(width), py::ssize_t{3}},
                              data, base);
}

std::string Repr(TPyBody& body) {
  const std::vector<std::size_t> counts = CountsOf(body);
  // counts has dim + 1 entries, so its size less one is the dimension. A cube reads
  // tessarim.Body(dim=3, f_vector=[8, 12, 6, 1]).
  std::string text = "tessarim.Body(dim=" + std::to_string(counts.size() - 1) + ", f_vector=[";
  for (std::size_t k = 0; k < counts.size(); ++k) text += (k ? ", " : "") + std::to_string(counts[k]);
  return text + "])";
}

}  // namespace

// The returned unique_ptr hands the new TPyBody to pybind11, which owns it from then on.
std::unique_ptr<TPyBody> NewBody(std::unique_ptr<TObj> body) {
  return std::make_unique<TPyBody>(std::move(body));
}

void DefineBody(py::module_& module) {
  py::class_<TPyBody> body(module, "Body", R"(A body: a cell complex of 0 to 10 dimensions.

Made by tessarim.load, generate, wythoff, hull and the constructions. The
methods that change it (simplify, rotate, scale, centre, prism, pyramid,
revolve) change it in place and return it, so that they chain; a refusal
raises tessarim.Error and leaves it as it was. copy() gives an independent
body.)");
  body.def_property_readonly(
          "dim", [](TPyBody& b) { return WithCore([&] { return b.Object().GetDim(); }); },
          "The number of dimensions, 0 to 10.")
      .def_property_readonly("f_vector", &CountsOf,
                             "The number of elements of each dimension from 0 (the vertices) up to dim: a "
                             "polytope has 1 element of its own dimension.")
      .def_property_readonly("vertices", &Vertices,
                             "The vertex coordinates as a read-only float64 array of shape (n, dim), in the order "
                             "of the body file. Made once after each change and shared by every read: no copy.")
      .def("faces", &Faces, "k"_a,
           "The elements of dimension k (1 .. dim) as two read-only uint32 arrays (offsets, indices): element e "
           "is bounded by the (k-1)-elements indices[offsets[e]:offsets[e+1]], in order; for k = 1 these are "
           "vertices, rows of `vertices`.")
      .def("check", &Check, "None when the body is consistent, else the sentence of the first fault.")
      .def(
          "simplify",
          [](py::object self) {
            // self is taken as a Python object so the same object comes back for chaining.
            // simplify changes the body in place, without a copy.
            TPyBody& b = self.cast<TPyBody&>();
            WithoutGil([&] { b.Change().Simplify(); });
            return self;
          },
          "Merges equal elements (vertices within 0.5), drops repeated references and degenerate elements.")
      .def("section", &SectionOf, "k"_a, "position"_a = py::none(),
           "A new body: the section by the hyperplane on which the last coordinate (plus position's) is zero, "
           "again and again down to k dimensions; at or above dim, a copy.")
      .def(
          "rotate",
          [](py::object self, long long a, long long b, double degrees) {
            Rotate(self.cast<TPyBody&>(), a, b, degrees);
            return self;
          },
          "a"_a, "b"_a, "degrees"_a, "Turns the body by degrees in the plane of axes a and b (0-based).")
      .def(
          "scale",
          [](py::object self, double percent) {
            // Checked before the release. A percent of 50 halves every coordinate, because Scale
            // gets 0.5.
            FiniteReal(percent, "percent");
            TPyBody& b = self.cast<TPyBody&>();
            WithoutGil([&] { b.Change().Scale(percent / 100.0); });
            return self;
          },
          "percent"_a, "Multiplies every coordinate by percent / 100.")
      .def(
          "centre",
          [](py::object self) {
            TPyBody& b = self.cast<TPyBody&>();
            WithoutGil([&] { b.Change().Centre(); });
            return self;
          },
          "Moves the centroid of the vertices to the origin.")
      .def(
          "prism",
          [](py::object self, double depth) {
            FiniteReal(depth, "depth");
            // prism, pyramid and revolve build on a copy, so a refused construction leaves the
            // body and its arrays as they were.
            ChangeOnCopy(self.cast<TPyBody&>(), [&](TObj& o) { Extrude(o, depth); });
            return self;
          },
          "depth"_a, "Raises the body into the prism of this depth on a new last axis.")
      .def(
          "pyramid",
          [](py::object self, double height) {
            FiniteReal(height, "height");
            ChangeOnCopy(self.cast<TPyBody&>(), [&](TObj& o) { MakePyramid(o, height); });
            return self;
          },
          "height"_a, "Raises the body into the pyramid with its apex at height above the centroid.")
      .def(
          "revolve",
          [](py::object self, int axis, double detail, double ratio) {
            ChangeOnCopy(self.cast<TPyBody&>(), [&](TObj& o) { Revolve(o, axis, detail, ratio); });
            return self;
          },
          "axis"_a, "detail"_a, "ratio"_a = 1.0,
          "Sweeps the body about the plane of axis and a new last axis in steps of a full turn / detail, over "
          "ratio of a turn (exactly 1 closes it).")
      .def("render", &Render, "width"_a = 800, "height"_a = 600, "sections"_a = py::tuple(),
           "position"_a = py::none(), "zoom"_a = 1.0, "fit"_a = false, "axes"_a = false, "depth_cue"_a = false,
           "faces"_a = "off",
           "The perspective wireframe as `tessarim-cli render` draws it into a PNG, as an (height, width, 3) "
           "uint8 RGB array: each of sections (a dimension, or a sequence of them) a live section drawn bold red; "
           "position added to the coordinates; zoom (1/64 .. 64) or fit; the axes overlay and the depth cue; faces "
           "\"off\", \"translucent\" or \"opaque\", filled as `render --faces` fills them.")
      .def(
          "save",
          [](TPyBody& b, const py::object& path) {
            // The path becomes text while the GIL is held, since os.fsdecode is a Python call.
            // Saving goes through Scratch, so the cached arrays stay valid.
            const std::string name = PathOf(path);
            WithoutGil([&] { SaveBody(b.Scratch(), name, FormatOfPath(name)); });
          },
          "path"_a,
          "Writes the body: an OFF file when the name ends in .off, else a body file. The file is replaced only "
          "once everything has been written.")
      .def(
          "copy", [](TPyBody& b) { return NewBody(WithoutGil([&] { return b.Copy(); })); },
          "An independent copy of the body.")
      .def("__copy__", [](TPyBody& b) { return NewBody(WithoutGil([&] { return b.Copy(); })); })
      .def(
          "__deepcopy__", [](TPyBody& b, py::dict) { return NewBody(WithoutGil([&] { return b.Copy(); })); },
          "memo"_a)
      .def("__repr__", &Repr);
}
