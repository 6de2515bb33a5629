#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "model/Body.h"
#include "model/FlatBody.h"

// The coordinates of a body's vertices side by side, Dim per vertex in the
// order of the vertex list: what Body.vertices shows without a copy.
struct TVertexArray {
  int Dim = 0;
  std::size_t Count = 0;
  std::vector<double> Coords;
};

// The body behind a tessarim.Body. The model keeps each vertex's coordinates
// in a vector of its own; the arrays that Python reads are made from them
// once and kept until the body changes, so that reading them again is the
// time of a view. The arrays are shared with the numpy arrays made over them:
// a change of the body makes new ones and leaves those already handed out as
// they were, and they outlive the body.
//
// Every member requires the core lock (python/CoreLock.h); the destructor
// takes it.
class TPyBody {
public:
  explicit TPyBody(std::unique_ptr<TObj> body);
  ~TPyBody();
  TPyBody(const TPyBody&) = delete;
  TPyBody& operator=(const TPyBody&) = delete;

  const TObj& Object() const { return *Body; }
  // The body for the operations that write only its elements' scratch links
  // (Twin, Number, Mark): copying, cutting, saving. The arrays stay valid.
  TObj& Scratch() { return *Body; }
  // The body to change in place; the arrays made so far are dropped.
  TObj& Change();
  // Puts body in place of the one held; the arrays made so far are dropped.
  void Replace(std::unique_ptr<TObj> body);
  // A deep copy of the body.
  std::unique_ptr<TObj> Copy();

  // The vertex coordinates, made when the body has changed since the last call.
  std::shared_ptr<const TVertexArray> Vertices();
  // The vertex array when it is still valid, else null.
  std::shared_ptr<const TVertexArray> CachedVertices() const { return VertexCache; }
  // The incidences of the elements of dimension 1 .. the body's dimension
  // (model/FlatBody.h: TIncidence), made when the body has changed since the
  // last call; for a body of dimension 0, none. Throws TRefusedError
  // (PyFacesUnindexed) for a body whose boundary lists leave its lists.
  std::shared_ptr<const TIncidence> Incidence();

private:
  std::unique_ptr<TObj> Body;
  std::shared_ptr<const TVertexArray> VertexCache;
  std::shared_ptr<const TIncidence> IncidenceCache;
};
