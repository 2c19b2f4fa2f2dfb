#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sonarin::content {

/// What stands between runs of any of the separators.
std::vector<std::string> tokens(std::string_view text, std::string_view separators);

/// Throws `std::invalid_argument` unless the whole token is a number.
double toNumber(std::string_view token);

} // namespace sonarin::content
