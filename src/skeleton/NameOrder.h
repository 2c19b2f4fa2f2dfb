#pragma once

#include <cstdint>
#include <string_view>

namespace sonarin {

/// The order of the names in the sorted maps of a skeleton or an atlas, which a file may have by the hundred thousand:
/// sorted rather than hashed, so that no choice of names can make a lookup slow. It counts its comparisons on each
/// thread, for a test to hold the reading of a file to n log n of them.
struct NameOrder {
    using is_transparent = void;

    static inline thread_local std::uint64_t comparisons = 0;

    bool operator()(std::string_view left, std::string_view right) const
    {
        ++comparisons;
        return left < right;
    }
};

} // namespace sonarin
