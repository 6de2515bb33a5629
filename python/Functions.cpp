/*
 * Makes the module functions that build new bodies: load, generate and wythoff, hull, the two-body
 * constructions, dual, and also KINDS and language. Each one checks its Python arguments while the
 * GIL is held. It then builds a fresh TObj with the GIL released and the core lock taken, and
 * wraps it with NewBody. An argument that fails its check is refused before any body is made.
 */
#include <optional>
#include <string>
#include <utility>

#include <pybind11/stl.h>

#include "construct/CoxeterDiagram.h"
#include "construct/Dual.h"
#include "construct/FreeSum.h"
#include "construct/Generators.h"
#include "construct/Hull.h"
#include "construct/Join.h"
#include "construct/Product.h"
#include "model/Errors.h"
#include "model/FileFormats.h"
#include "python/Bindings.h"
#include "python/CoreLock.h"
#include "python/PyArgs.h"
#include "python/PyBody.h"
#include "python/PyMessages.h"
#include "text/Language.h"

namespace py = pybind11;
using namespace pybind11::literals;

namespace {

std::unique_ptr<TPyBody> Load(const py::object& path) {
  // The path is read with the GIL held, and the file format is chosen from the name.
  const std::string name = PathOf(path);
  return NewBody(WithoutGil([&] {
    auto body = std::make_unique<TObj>();
    LoadBody(*body, name, FormatOfPath(name));
    return body;
  }));
}

// The parameters of `tessarim-cli generate`, checked by its rules, with
// Python's names of the arguments. dim None: the kind's own dimensions, else 3.
TBodyParams GenerateParams(const std::string& kind, const std::optional<long long>& dim, long long size,
                           long long detail, const std::optional<std::string>& diagram) {
  const TBodyKindInfo* info = FindBodyKind(kind);
  // An unknown kind is refused with the names of every known kind, comma-separated, in the order
  // of BodyKinds.
  if (!info) {
    std::string known;
    for (const TBodyKindInfo& each : BodyKinds()) known += std::string(known.empty() ? "" : ", ") + each.Name;
    throw TRefusedError(Msg::CliUnknownKind(kind, known));
  }
  TBodyParams params;
  params.Kind = info->Kind;
  // Without dim, the default of a fresh TBodyParams is used; a diagram or a kind of fixed
  // dimensions overrides it below.
  long long dimensions = dim.value_or(params.Dimensions);
  if (params.Kind == TBodyKind::Wythoff) {
    if (!diagram) throw TRefusedError(TMessageId::PyWythoffNeedsDiagram);
    // The diagram fixes the dimensions: its node count must match an explicit dim, and it is used
    // when dim is None.
    const TCoxeterDiagram parsed = ParseDiagram(*diagram);
    if (dim && *dim != parsed.Nodes) throw TRefusedError(Msg::PyDiagramDimensions(parsed.Text, parsed.Nodes, *dim));
    dimensions = parsed.Nodes;
    params.Diagram = *diagram;
  } else if (diagram) {
    throw TRefusedError(TMessageId::PyDiagramOnlyForWythoff);
  }
  // A kind of fixed dimensions refuses any other explicit dim, and takes its own when dim is None.
  if (info->FixedDimensions >= 0) {
    if (dim && *dim != info->FixedDimensions)
      throw TRefusedError(Msg::PyFixedDimensions(info->Noun, info->FixedDimensions, *dim));
    dimensions = info->FixedDimensions;
  }
  // The ranges of the new-body dialog.
  params.Dimensions = InRange(dimensions, 0, MaxDim, 1, "dim");
  params.Size = InRange(size, 10, 500, 10, "size");
  params.Detail = InRange(detail, 4, 256, 4, "detail");
  return params;
}

std::unique_ptr<TPyBody> Generate(const std::string& kind, const std::optional<long long>& dim, long long size,
                                  long long detail, const std::optional<std::string>& diagram) {
  const TBodyParams params = GenerateParams(kind, dim, size, detail, diagram);
  return NewBody(WithoutGil([&] {
    auto body = std::make_unique<TObj>();
    GenerateBody(*body, params);
    return body;
  }));
}

std::unique_ptr<TPyBody> Hull(const py::object& points) {
  // The points become rows while the GIL is held; their count and their finiteness are left to
  // CreateHull.
  const std::vector<TPoint> rows = PointsOf(points, "points");
  return NewBody(WithoutGil([&] {
    auto body = std::make_unique<TObj>();
    CreateHull(*body, rows);
    return body;
  }));
}

// A construction of two bodies into a new one.
template <class TMake>
std::unique_ptr<TPyBody> Combine(TPyBody& a, TPyBody& b, TMake make) {
  // Both bodies are read as const through Object under one hold of the lock, and the result is a
  // new body.
  return NewBody(WithoutGil([&] { return make(a.Object(), b.Object()); }));
}

}  // namespace

void DefineFunctions(py::module_& module) {
  py::list kinds;
  // The names follow the order of BodyKinds, held in a tuple.
  for (const TBodyKindInfo& info : BodyKinds()) kinds.append(info.Name);
  module.attr("KINDS") = py::tuple(kinds);

  module.def("load", &Load, "path"_a,
             "Reads a body file, or an OFF file when the name ends in .off (in any case).");
  module.def("generate", &Generate, "kind"_a, "dim"_a = py::none(), "size"_a = 100, "detail"_a = 16,
             "diagram"_a = py::none(),
             "Generates a body as `tessarim-cli generate` does: kind one of KINDS; dim 0 to 10 (default 3; the 24-, "
             "120- and 600-cell have 4, a diagram as many as its nodes); size 10 to 500 in steps of 10; detail 4 to "
             "256 in steps of 4; diagram, for the kind wythoff only, a Coxeter-Dynkin diagram such as 'x3o4o3o'.");
  module.def(
      "wythoff",
      [](const std::string& diagram, long long size) {
        // detail 16 matches generate's default. With no dim given, the diagram alone sets the
        // dimensions.
        return Generate("wythoff", std::nullopt, size, 16, diagram);
      },
      "diagram"_a, "size"_a = 100,
      "The uniform polytope of a Coxeter-Dynkin diagram ('x4o3o3o', 'x3o3o *b3o', 'x3o x5o') with circumradius "
      "size: generate('wythoff', diagram=diagram, size=size).");
  module.def("hull", &Hull, "points"_a,
             "The convex hull of the rows of an (n, d) array of reals, d from 1 to 10, as `tessarim-cli hull` builds "
             "it from a points file.");
  module.def(
      "product", [](TPyBody& a, TPyBody& b) { return Combine(a, b, MakeProduct); }, "a"_a, "b"_a,
      "The Cartesian product: a's axes first, then b's.");
  module.def(
      "join",
      [](TPyBody& a, TPyBody& b, std::optional<double> height) {
        TJoinParams params;
        // Without height, params keeps its own default; a given height must be finite.
        if (height) params.Height = FiniteReal(*height, "height");
        return Combine(a, b, [&](const TObj& x, const TObj& y) { return MakeJoin(x, y, params); });
      },
      "a"_a, "b"_a, "height"_a = py::none(),
      "The join of a and b in skew spaces, a at -height/2 and b at +height/2 on a new last axis (by default the "
      "larger of their diameters).");
  module.def(
      "tegum", [](TPyBody& a, TPyBody& b) { return Combine(a, b, MakeFreeSum); }, "a"_a, "b"_a,
      "The free sum (tegum) of two convex bodies about their origins.");
  module.def(
      "dual", [](TPyBody& body) { return NewBody(WithoutGil([&] { return MakeDual(body.Object()); })); }, "body"_a,
      "The dual of a convex body that holds the origin strictly inside.");
  module.def(
      "language", [] { return CurrentLanguage() == TLanguage::English ? "en" : "tr"; },
      "The language of the messages, chosen from the environment as the programs choose it: 'tr' or 'en'.");
}
