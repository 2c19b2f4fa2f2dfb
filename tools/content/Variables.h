#pragma once

#include "content/Text.h"

#include <map>
#include <string>
#include <string_view>

namespace sonarin::content {

/// CSS custom properties by their whole names, as in {"--fur", "#b0753f"}.
using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces each `var(--name)` and `var(--name, fallback)`. Throws for an unknown name.
std::string substitute(std::string_view text, const Variables& variables);

/// Takes "--a: 1; fill: red" apart.
std::vector<Entry> declarationsOf(std::string_view text);

/// Sets, in order, the variables among the declarations, and returns the others.
std::string declare(std::string_view declarations, Variables& variables);

} // namespace sonarin::content
