// Included by name alone so that the benchmark of the section can compile this
// file into itself to compare against it.
#include "SectionReference.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Anything that is not a dimension-0 element with a coordinate vector makes SectionEdge return
// nullptr.
bool IsVertex(const TElement* e) { return e != nullptr && e->Dim == 0 && e->Coords != nullptr; }

TElement* ReducedCopy(const TElement& v, int k) {
  TElement* copy = CopyElement(v);
  // Only the first k coordinates stay counted, which drops the cut axis.
  copy->Coords->Count = k;
  return copy;
}

// Returns a new 1-cell with its own two vertex copies when both ends are exactly zero, and a new
// vertex when the ends lie strictly on opposite sides. Otherwise it returns nullptr, including
// when a single end is exactly zero.
TElement* SectionEdge(TObj& section, const TElement& edge, const double position[MaxDim]) {
  const int k = section.GetDim();
  if (k < 0 || k >= MaxDim) return nullptr;
  if (edge.Bounds.size() < 2) return nullptr;
  const TElement* p = edge.Bounds[0];
  const TElement* q = edge.Bounds[1];
  if (!IsVertex(p) || !IsVertex(q)) return nullptr;

  double fp = position[k] + p->Coords->X[k];
  double fq = position[k] + q->Coords->X[k];

  if (fp == 0 && fq == 0) {
    TElement* pc = ReducedCopy(*p, k);
    TElement* qc = ReducedCopy(*q, k);
    TElement* s = NewCell(1);
    s->Bounds = {pc, qc};
    pc->Mark = 7;
    qc->Mark = 7;
    section.Lists[0].Append(pc);
    section.Lists[0].Append(qc);
    section.Lists[1].Append(s);
    return s;
  }

  if ((fp < 0 && fq > 0) || (fp > 0 && fq < 0)) {
    TElement* v = NewVertex(k);
    v->Color = p->Color;
    // The swap makes p the negative end, so t is found the same way for either order. Example: fp
    // -1 and fq 3 give t 0.25, a quarter of the way from p.
    if (fp > 0) {
      std::swap(p, q);
      std::swap(fp, fq);
    }
    const double t = -fp / (fq - fp);
    for (int i = 0; i < k; ++i)
      v->Coords->X[i] = (q->Coords->X[i] - p->Coords->X[i]) * t + p->Coords->X[i];
    section.Lists[0].Append(v);
    return v;
  }

  return nullptr;
}

// The image is built only from boundary twins of the highest dimension m; lower ones are skipped.
// At least m+2 are needed. Example: a square face with two cut edges has m 0 and j 2, which gives
// a 1-cell on the two new vertices.
TElement* SectionCell(TObj& section, const TElement& e) {
  int m = -1;
  int j = 0;
  for (const TElement* b : e.Bounds) {
    if (b == nullptr || b->Twin == nullptr) continue;
    const int dim = b->Twin->Dim;
    if (dim > m) {
      m = dim;
      j = 1;
    } else if (dim == m) {
      ++j;
    }
  }
  if (m < 0 || j < m + 2 || m + 1 > section.GetDim()) return nullptr;
  TElement* c = NewCell(m + 1);
  c->Bounds.reserve(static_cast<std::size_t>(j));
  for (const TElement* b : e.Bounds)
    if (b != nullptr && b->Twin != nullptr && b->Twin->Dim == m) c->Bounds.push_back(b->Twin);
  section.Lists[m + 1].Append(c);
  return c;
}

}  // namespace

std::unique_ptr<TObj> SectionReference(TObj& body) {
  const int n = body.GetDim();
  auto section = std::make_unique<TObj>();
  section->SetDim(n - 1);
  // Clearing every Twin first means vertices, and elements whose cut gives nothing, carry no link
  // from an earlier cut.
  for (const TElementList& list : body.Lists)
    for (TElement* e : list)
      if (e != nullptr) e->Twin = nullptr;
  for (TElement* e : body.Lists[1])
    if (e != nullptr) e->Twin = SectionEdge(*section, *e, body.Position);
  // Dimensions go upward, so a cell's boundaries already hold their twins when SectionCell reads
  // them.
  for (int i = 2; i <= n; ++i)
    for (TElement* e : body.Lists[i])
      if (e != nullptr) e->Twin = SectionCell(*section, *e);
  return section;
}

std::unique_ptr<TObj> SectionIntoReference(TObj& source, int dimension, bool& generalPosition) {
  generalPosition = true;
  if (dimension >= source.GetDim()) {
    auto copy = std::make_unique<TObj>();
    source.CopyTo(*copy);
    return copy;
  }
  generalPosition = InGeneralPosition(source);
  auto section = SectionReference(source);
  while (dimension < section->GetDim()) {
    generalPosition = generalPosition && InGeneralPosition(*section);
    section = SectionReference(*section);
  }
  return section;
}

bool InGeneralPosition(const TObj& body) {
  const int n = body.GetDim();
  // Outside 1..MaxDim there is no cutting axis to test.
  if (n < 1 || n > MaxDim) return true;
  double s = 1;
  auto widen = [&s](double x) {
    if (std::isfinite(x)) s = std::max(s, std::fabs(x));
  };
  for (const TElement* v : body.Lists[0])
    if (IsVertex(v))
      for (int i = 0; i < std::min<int>(v->Coords->Count, MaxDim); ++i) widen(v->Coords->X[i]);
  for (int i = 0; i < n; ++i) widen(body.Position[i]);
  const int k = n - 1;
  for (const TElement* v : body.Lists[0])
    if (IsVertex(v) && std::fabs(body.Position[k] + v->Coords->X[k]) <= 1e-9 * s) return false;
  return true;
}
