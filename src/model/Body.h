#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "geometry/Matrix.h"
#include "geometry/Vector.h"
#include "model/Element.h"

struct TDrawState;

// A body: a cell complex of dimension 0 .. MaxDim. Lists[k] owns the elements
// of dimension k; every element of dimension k > 0 lists its boundary elements
// of dimension k - 1. The dimension is View.Dim.
//
// The operations that the constructions, the file format, the check, the
// projection and the rasteriser add are declared here and defined in the
// files named beside them.
class TObj {
public:
  // Dimension 10, View the identity, eleven empty lists, Position all 0.
  TObj();
  TObj(const TObj&) = delete;
  TObj& operator=(const TObj&) = delete;
  ~TObj() = default;

  std::array<TElementList, MaxDim + 1> Lists;
  double Position[MaxDim] = {};
  TMatrix View;

  int GetDim() const { return View.Dim; }
  void SetDim(int dim) { View.Dim = dim; }

  // Frees every element of all eleven lists; the dimension stays.
  void ClearLists();

  // Deep copy into dest: View, Position and lists 0 .. dimension (dest's lists
  // above the dimension are left as they were). Sets every element's Twin to
  // its copy.
  void CopyTo(TObj& dest);

  // Raises the dimension by one; every vertex takes value as its new last
  // coordinate. Throws TRefusedError for a body of dimension MaxDim.
  void AddCoordinate(double value);

  // A new vertex (in no list, owned by the caller) at the mean of all vertices.
  // Throws TRefusedError when a body of dimension >= 1 has no vertices.
  std::unique_ptr<TElement> Centroid() const;

  // Moves every vertex by minus the centroid. Does nothing without vertices.
  void Centre();

  // Multiplies every vertex coordinate by factor.
  void Scale(double factor);

  // Applies m to the coordinates of every vertex.
  void Transform(const TMatrix& m);

  // model/BodyFile.cpp. Replaces the elements and the dimension by those of the
  // file; Position and View entries stay. All or nothing: on failure (TFileError)
  // the body is unchanged.
  void LoadFromFile(const std::string& fileName);
  // model/BodyFile.cpp. Writes the body; the target is replaced only when the
  // whole body has been written. Throws TFileError.
  void SaveToFile(const std::string& fileName);
  // model/BodyFile.cpp. The same reader on text already in memory; sourceName
  // names the input in error messages.
  void LoadFromText(std::string_view text, const std::string& sourceName);
  // model/BodyFile.cpp. The exact bytes that SaveToFile writes. Sets Number on
  // every element of lists 0 .. dimension. Throws TFileError for a body that
  // cannot be written (a missing boundary entry).
  std::string SaveToText();

  // model/Check.cpp. Throws TEnsureError with the first violated condition.
  void Check() const;

  // model/Simplify.cpp. Merges equal elements, drops repeated references and
  // degenerate elements.
  void Simplify();

  // construct/Extrude.cpp. The prism of depth h one dimension higher: the
  // body's own vertices at +h/2 on the new axis, their copies at -h/2; each
  // list reads own elements, copies, side cells. Throws TRefusedError, body
  // unchanged, at dimension MaxDim or beyond the memory budget; TEnsureError
  // ("Bağsız hiperkenar hatası") for an unswept boundary element, leaving the
  // raised dimension and the new coordinate but no copies or sides.
  void Extrude(double h);
  // Joins every vertex to its Twin by a side edge and every element marked 1
  // to its Twin by a side cell; raises the dimension by one. Throws
  // TRefusedError at dimension MaxDim, TEnsureError as Extrude.
  void BuildSides();

  // construct/Pyramid.cpp. Joins every element to the apex (which the body
  // takes, as its last vertex) by a cone one dimension higher; the dimension
  // stays.
  void ConeTo(TElement* apex);
  // The pyramid one dimension higher with its apex at h on the new axis above
  // the centroid. Throws TRefusedError, body unchanged, at dimension MaxDim,
  // without vertices or beyond the memory budget.
  void MakePyramid(double h);

  // construct/Revolve.cpp. Sweeps the body about the plane of axis and a new
  // last axis in steps of 2 pi / detail over ratio of a full turn (exactly 1
  // closes the turn and caps hollow shells). Nothing changes when detail x
  // ratio < 1. Throws TRefusedError, body unchanged, at dimension MaxDim, for
  // an axis outside 0 .. dimension - 1, a non-finite detail x ratio or a body
  // beyond the memory budget; TEnsureError as Extrude, leaving the body empty.
  void Revolve(int axis, double detail, double ratio);

  // construct/Section.cpp. Copies this body into target and cuts the copy
  // while `dimension` is below its dimension. Replaces the object in target.
  void SectionInto(std::unique_ptr<TObj>& target, int dimension);

  // render/Project.cpp. Gives every vertex a Screen vector of `keep` coordinates.
  void Project(int keep);

  // render/Rasteriser.cpp. Draws every edge into the drawing that is in
  // progress, in list order. Numbers the vertices 1, 2, ... in list order, as
  // saving does.
  void DrawEdges(TDrawState& state, bool bold) const;
};
