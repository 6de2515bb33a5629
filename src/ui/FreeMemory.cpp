#include "ui/FreeMemory.h"

// Any C library header says which library it is.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "geometry/Pool.h"

void ReleaseFreeMemory() {
  PoolTrim();
#if defined(__GLIBC__)
  // glibc keeps freed pages inside its heap (the pool's chunks among them)
  // until asked; the larger blocks it maps on their own go back at once.
  malloc_trim(0);
#endif
}
