/*
 * Holds the body and the two arrays made from it. The arrays are built on first read and reused;
 * Change or Replace drops them so the next read rebuilds them. Arrays already handed out keep
 * their shared data.
 */
#include "python/PyBody.h"

#include <cmath>
#include <limits>
#include <utility>

#include "model/Errors.h"
#include "python/CoreLock.h"

TPyBody::TPyBody(std::unique_ptr<TObj> body) : Body(std::move(body)) {}

// The elements go back to the core's pool, which only one thread may touch.
TPyBody::~TPyBody() {
  // The lock is taken here because Python may drop the object on any thread that holds the GIL.
  std::lock_guard lock(CoreMutex());
  Body.reset();
}

TObj& TPyBody::Change() {
  VertexCache.reset();
  IncidenceCache.reset();
  return *Body;
}

void TPyBody::Replace(std::unique_ptr<TObj> body) {
  // The old body is freed by the assignment, under the caller's hold of the lock.
  Change();
  Body = std::move(body);
}

std::unique_ptr<TObj> TPyBody::Copy() {
  auto copy = std::make_unique<TObj>();
  Body->CopyTo(*copy);
  return copy;
}

std::shared_ptr<const TVertexArray> TPyBody::Vertices() {
  if (VertexCache) return VertexCache;
  auto array = std::make_shared<TVertexArray>();
  const int d = Body->GetDim();
  const TElementList& vertices = Body->Lists[0];
  array->Dim = d;
  array->Count = vertices.size();
  array->Coords.resize(array->Count * static_cast<std::size_t>(d));
  double* out = array->Coords.data();
  for (const TElement* v : vertices) {
    // A vertex without coordinates (which the check reports) shows as NaN.
    for (int i = 0; i < d; ++i)
      *out++ = v && v->Coords ? v->Coords->X[i] : std::numeric_limits<double>::quiet_NaN();
  }
  VertexCache = std::move(array);
  return VertexCache;
}

std::shared_ptr<const TIncidence> TPyBody::Incidence() {
  if (IncidenceCache) return IncidenceCache;
  auto incidence = std::make_shared<TIncidence>();
  // A body of dimension 0 gets an empty incidence without being indexed.
  if (Body->GetDim() >= 1) {
    TBodyIndex index;
    if (!IndexBody(*Body, index)) throw TRefusedError(TMessageId::PyFacesUnindexed);
    *incidence = std::move(index.Incidence);
  }
  IncidenceCache = std::move(incidence);
  return IncidenceCache;
}
