#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "model/Body.h"
#include "model/FlatBody.h"
#include "render/FacetPlanes.h"
#include "render/SchlegelFrame.h"

// The ways of seeing a body of more dimensions on the screen. Each takes a
// vertex's coordinates plus Position through View, as the perspective does,
// and then reduces them:
// - Perspective: the perspective drop (render/Project.h), the designed view.
// - Orthographic: the coordinates from `keep` up are dropped, with no division.
// - Stereographic: for bodies whose vertices lie near a sphere about the
//   origin: each vertex is sent from a pole on the last axis, on the eye's
//   side just beyond the sphere through the farthest vertex (1/64 of its
//   radius), onto the hyperplane of the other axes; a sphere about the origin
//   keeps its equator, and its half near the eye grows without bound as it
//   nears the pole. Then on as the perspective.
// - Schlegel: a perspective from a point just outside the facet that faces
//   the eye, so that the whole body appears inside that facet (the facet's
//   image made as wide as the body; render/FacetPlanes.h chooses it and the
//   point, render/SchlegelFrame.h maps): a tesseract shows one cube holding
//   the seven others in every pose. A body without two usable facets is seen
//   from a point on the last axis on the eye's side, a twentieth of its depth
//   beyond its nearest point, with that nearest part keeping its size. Then
//   on as the perspective.
// The last three act only when there is a coordinate to drop; a body of
// `keep` or fewer dimensions is seen as the perspective sees it.
enum class TProjection : uint8_t { Perspective, Orthographic, Stereographic, Schlegel };

// The command line's names: "perspective", "orthographic", "stereographic",
// "schlegel"; nothing for any other.
std::optional<TProjection> ProjectionNamed(std::string_view name);
const char* ProjectionName(TProjection projection);

// How a body is projected: the kind, and the frame of a Schlegel diagram that
// is fixed already. A map with a frame sends every point through it (a point
// of fewer coordinates than the frame's with zeros after its own) and then on
// as the perspective, whatever its kind, as long as the frame has more
// coordinates than are kept: so the sections of a Schlegel diagram are drawn
// where the diagram draws their points, and the diagram's faces where its
// edges are.
struct TProjectionMap {
  TProjection Kind = TProjection::Perspective;
  std::shared_ptr<const TSchlegelFrame> Frame = nullptr;

  bool IsPlainPerspective() const { return Kind == TProjection::Perspective && !Frame; }
};

// Whether two maps project alike.
bool SameMap(const TProjectionMap& a, const TProjectionMap& b);

// Fills every vertex's Screen as Project(body, keep) does, in the way of the
// map; the plain perspective is Project itself. Returns the map that draws
// the body's live sections, which lie in its hyperplane "last coordinate =
// 0", onto the image of that hyperplane, so that they lie over the body as
// with the perspective (the perspective and the stereographic projection fix
// that hyperplane; a Schlegel diagram hands on its frame). facets, when
// given, keeps the body's facets for the Schlegel diagram from one call to
// the next (see render/FacetPlanes.h for when it must be forgotten); without
// it they are found anew.
TProjectionMap ProjectAs(TObj& body, int keep, const TProjectionMap& map, TFacetPlanes* facets = nullptr);

// The same for a body in flat form, two coordinates, as ProjectFlat. Its
// facets are not looked for: a Schlegel diagram without a frame sees it by
// the rule for a body without facets.
TProjectionMap ProjectFlatAs(TFlatBody& body, const TProjectionMap& map);

// The images of a body's vertices with `keep` coordinates (0 .. MaxDim) in the
// way of the map, as ProjectAs(body, keep, map) would leave them in their
// Screen vectors, without touching the body: `keep` values per vertex of
// Lists[0], in list order, all NaN for a vertex without a position. What the
// filled faces take their depth and their shading from (render/DrawFaces.h).
// A Schlegel diagram without a frame finds its own, as ProjectAs without
// facets: the map that ProjectAs returned, or a map with its frame, repeats
// that projection without the search.
void VertexImagesAs(const TObj& body, int keep, const TProjectionMap& map, std::vector<double>& images);

// The same for a body in flat form (Position zero, View the identity).
void FlatVertexImagesAs(const TFlatBody& body, int keep, const TProjectionMap& map, std::vector<double>& images);
