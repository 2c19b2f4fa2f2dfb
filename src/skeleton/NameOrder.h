#pragma once

#include <functional>

namespace sonarin {

/// The order of the names in the sorted maps of a skeleton or an atlas, which a file may have by the hundred thousand:
/// sorted rather than hashed, so that no choice of names can make a lookup slow.
using NameOrder = std::less<>;

} // namespace sonarin
