#pragma once

#include "content/SourceError.h"

#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace sonarin::content {

inline constexpr std::string_view whiteSpace = " \t\r\n";

using Tokens = std::span<const std::string_view>;

/// Without the white space at either end.
std::string_view trimmed(std::string_view text);

/// The pieces between the separators, empty ones too.
std::vector<std::string_view> split(std::string_view text, char separator);

/// What stands between runs of any of the separators.
std::vector<std::string_view> tokens(std::string_view text, std::string_view separators = whiteSpace);

/// Each throws unless the whole token is such a number.
double toNumber(std::string_view token);
double toPositive(std::string_view token);
int toCount(std::string_view token); ///< A whole number from 1.

/// "name: value", both trimmed.
struct Entry {
    std::string_view name;
    std::string_view value;

    /// Throws without a colon.
    static Entry parse(std::string_view text);
};

/// A line of a text source, with its indentation and without its comment.
struct SourceLine {
    Place place;
    std::string_view text;
};

/// The lines that say something. A comment starts at a '#' that begins the line or stands alone, unlike those of
/// "F#" and "#00f".
std::vector<SourceLine> sourceLines(const std::filesystem::path& file, std::string_view text);

/// Hands `take` each line of a source that consists of entries, and blames the line for what it throws.
void forEachEntry(const std::filesystem::path& file, std::string_view text, const std::function<void(Entry)>& take);

} // namespace sonarin::content
