#pragma once

#include <string_view>
#include <vector>

namespace sonarin::content {

/// Without the white space at either end.
std::string_view trimmed(std::string_view text);

/// The pieces between the separators, empty ones too.
std::vector<std::string_view> split(std::string_view text, char separator);

/// A line of a source file.
struct SourceLine {
    int number = 0; ///< Counted from 1.
    std::string_view text;
};

/// The trimmed lines that are neither empty nor begin with '#'.
std::vector<SourceLine> sourceLines(std::string_view text);

} // namespace sonarin::content
