#pragma once

// Gives the memory of freed bodies back to the system: the pool's chunks that
// hold nothing in use (PoolTrim), then the free pages of the C library's heap
// where the library can return them (glibc). For the moment after a document
// window has gone: a closed large body would otherwise stay in the process's
// resident memory.
void ReleaseFreeMemory();
