#pragma once

#include "content/Sources.h"

#include <functional>
#include <string>

namespace sonarin::content {

/// Hands each "name: value # comment" line of a file to `take`. What that throws becomes a `SourceError` for the line.
void readFields(Sources& sources, const Path& file,
                const std::function<void(const std::string& name, const std::string& value)>& take);

/// Throws unless the whole text is a number from 0 to 1000.
double parseNumber(std::string_view text);

} // namespace sonarin::content
