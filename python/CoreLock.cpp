/*
 * One recursive mutex for all bodies, built on first call.
 */
#include "python/CoreLock.h"

std::recursive_mutex& CoreMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}
