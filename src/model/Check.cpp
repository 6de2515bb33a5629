#include "model/Body.h"
#include "model/Errors.h"

// Reports the first violated invariant, in a fixed order, each condition tested
// before anything it guards is read.
void TObj::Check() const {
  const int d = GetDim();
  Ensure(d >= 0 && d <= MaxDim, "cismin boyutu sınırların dışında!");
  for (int k = 0; k <= d; ++k) {
    for (const TElement* e : Lists[k]) {
      Ensure(e != nullptr, "eleman nil!");
      Ensure(e->Dim >= 0 && e->Dim <= d, "elemanın boyutu sınırların dışında!");
      Ensure(e->Dim == k, "eleman yanlış listede veya boyutu yanlış!");
      if (e->Coords) {
        Ensure(e->Dim == 0, "elemanın vektörü var, boyutu 0 değil!");
        Ensure(e->Coords->Count == d, "vektörün boyut sayısı yanlış!");
        Ensure(!e->HasBounds, "vektör var, liste de var!");
        continue;
      }
      Ensure(e->Dim != 0, "eleman 0 boyutlu vektörü yok!");
      Ensure(e->HasBounds, "ne vektör var, ne liste var!");
      if (e->Dim == 1) Ensure(e->Bounds.size() == 2, "çizgi hatası!");
      for (const TElement* b : e->Bounds) {
        Ensure(b != nullptr, "eleman nil!");
        Ensure(b->Dim == e->Dim - 1, "elemanın boyutu yanlış!");
      }
    }
  }
}
