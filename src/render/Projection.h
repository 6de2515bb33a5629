#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "model/Body.h"
#include "model/FlatBody.h"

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
// - Schlegel: a perspective along the last axis from a point on the eye's side
//   just outside the body (a twentieth of its depth beyond its nearest point),
//   scaled so that the nearest part keeps its size: everything farther
//   appears inside it (a convex polytope facing the eye with a facet shows
//   every other cell inside that facet). Then on as the perspective.
// The last three act only when there is a coordinate to drop; a body of
// `keep` or fewer dimensions is seen as the perspective sees it.
enum class TProjection : uint8_t { Perspective, Orthographic, Stereographic, Schlegel };

// The command line's names: "perspective", "orthographic", "stereographic",
// "schlegel"; nothing for any other.
std::optional<TProjection> ProjectionNamed(std::string_view name);
const char* ProjectionName(TProjection projection);

// How a body is projected: the kind and a scale applied to every coordinate
// before it is reduced (1 but for the sections of a Schlegel diagram, whose
// hyperplane the diagram shrinks before the perspective goes on).
struct TProjectionMap {
  TProjection Kind = TProjection::Perspective;
  double Scale = 1.0;

  bool IsPlainPerspective() const { return Kind == TProjection::Perspective && Scale == 1.0; }
};

// Fills every vertex's Screen as Project(body, keep) does, in the way of the
// map; the plain perspective is Project itself. Returns the map that draws
// the body's live sections, which lie in its hyperplane "last coordinate =
// 0", onto the image of that hyperplane, so that they lie over the body as
// with the perspective (the perspective and the stereographic projection fix
// that hyperplane; the Schlegel diagram shrinks it by a factor).
TProjectionMap ProjectAs(TObj& body, int keep, const TProjectionMap& map);

// The same for a body in flat form, two coordinates, as ProjectFlat.
TProjectionMap ProjectFlatAs(TFlatBody& body, const TProjectionMap& map);

// The images of a body's vertices with `keep` coordinates (0 .. MaxDim) in the
// way of the map, as ProjectAs(body, keep, map) would leave them in their
// Screen vectors, without touching the body: `keep` values per vertex of
// Lists[0], in list order, all NaN for a vertex without a position. What the
// filled faces take their depth and their shading from (render/DrawFaces.h).
void VertexImagesAs(const TObj& body, int keep, const TProjectionMap& map, std::vector<double>& images);

// The same for a body in flat form (Position zero, View the identity).
void FlatVertexImagesAs(const TFlatBody& body, int keep, const TProjectionMap& map, std::vector<double>& images);
