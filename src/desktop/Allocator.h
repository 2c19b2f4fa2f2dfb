#pragma once

#include <malloc.h>

namespace sonarin::desktop {

/// Left to itself, the C library gives each thread a heap of its own, and each heap keeps the memory of the pictures
/// that were decoded in it: some 60 MB over all songs. Call this before any thread starts.
inline void shareOneHeap()
{
    mallopt(M_ARENA_MAX, 1);
}

} // namespace sonarin::desktop
