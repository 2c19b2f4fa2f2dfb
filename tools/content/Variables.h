#pragma once

#include <map>
#include <string>
#include <string_view>

namespace sonarin::content {

/// CSS custom properties by their whole names, as in {"--fur", "#b0753f"}.
using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces each `var(--name)` and `var(--name, fallback)`. Throws `std::invalid_argument` for an unknown name.
std::string substitute(std::string_view text, const Variables& variables);

/// Sets, in order, the variables that "--a: 1; fill: red" declares, and returns the other declarations.
std::string declare(std::string_view declarations, Variables& variables);

} // namespace sonarin::content
