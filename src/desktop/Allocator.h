#pragma once

#include <malloc.h>

namespace sonarin::desktop {

/// Left to itself, the C library keeps the memory of every picture that a worker has decoded and thrown away, some
/// 70 MB over all songs. This has it give large blocks back at once.
inline void returnLargeBlocksToTheSystem()
{
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
}

} // namespace sonarin::desktop
