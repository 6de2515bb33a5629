#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "geometry/Matrix.h"
#include "geometry/Vector.h"
#include "model/Element.h"

// A body's position vector: added to the coordinates before projecting and
// cutting. What the position-vector dialog edits and `--position` gives.
struct TPosition {
  double X[MaxDim] = {};
};

// A scaling about the origin, in percent: what the scale command's prompt and
// `tessarim-cli scale` produce (TObj::Scale takes Percent / 100).
struct TScaleParams {
  double Percent = 100;
};

// A body: a cell complex of dimension 0 .. MaxDim. Lists[k] owns the elements
// of dimension k; every element of dimension k > 0 lists its boundary elements
// of dimension k - 1. The dimension is View.Dim.
//
// The class holds the body's data and the model's own operations; the file
// format, the check and the simplification live in files of their own
// (model/BodyFile.cpp, Check.cpp, Simplify.cpp). The constructions and the
// drawing are free functions in construct/ and render/.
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

  TPosition GetPosition() const;
  void SetPosition(const TPosition& position);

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
  // The same for the vertices first .. last - 1 of Lists[0] alone (last at
  // most its size). Ranges that do not overlap may run on threads of their
  // own.
  void Transform(const TMatrix& m, std::size_t first, std::size_t last);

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
};
