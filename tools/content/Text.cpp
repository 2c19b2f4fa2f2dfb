/*
 * Cuts text into views and turns tokens into numbers, throwing plain runtime errors that know no
 * place. `forEachEntry` ties the parts together: `sourceLines` drops comments and blank lines,
 * `Entry::parse` splits what is left at the colon, and `blaming` adds the file and line to what is
 * thrown. The views point into the caller's text, which has to outlive them.
 */
#include "content/Text.h"

#include <charconv>
#include <cmath>

namespace sonarin::content {
namespace {

constexpr auto none = std::string_view::npos;

template <typename Number>
Number parse(std::string_view token, std::string_view kind, auto isAllowed)
{
    Number number{};
    const char* end = token.data() + token.size();
    const auto [stop, error] = std::from_chars(token.data(), end, number);
    // `from_chars` stops at the first character that does not fit, so "12px" fails by `stop !=
    // end`. It also accepts "inf" and "nan", which `isfinite` turns away.
    if (error != std::errc() || stop != end || !std::isfinite(number) || !isAllowed(number))
        throw std::runtime_error(fmt::format("\"{}\" is not {}", token, kind));
    return number;
}

std::string_view withoutComment(std::string_view line)
{
    const auto words = tokens(line);
    // "key: F# # high" is cut before the lone '#'. If the first word starts with '#', the first
    // pass already returns, and just the indentation is left.
    for (const auto word : words)
        if (word == "#" || words.front().starts_with('#'))
            return {line.data(), word.data()};
    return line;
}

} // namespace

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(whiteSpace);
    return first == none ? "" : text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != none; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator counts even when empty, so "a;" gives "a" and "", and an
    // empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> tokens(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> found;
    for (auto start = text.find_first_not_of(separators); start != none;) {
        const auto end = text.find_first_of(separators, start);
        found.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return found;
}

double toNumber(std::string_view token)
{
    return parse<double>(token, "a number", [](double) { return true; });
}

double toPositive(std::string_view token)
{
    return parse<double>(token, "a number above 0", [](double number) { return number > 0; });
}

int toCount(std::string_view token)
{
    return parse<int>(token, "a whole number above 0", [](int number) { return number > 0; });
}

Entry Entry::parse(std::string_view text)
{
    const auto colon = text.find(':');
    if (colon == none)
        throw std::runtime_error(fmt::format(R"(expected "name: value", not "{}")", trimmed(text)));
    return {trimmed(text.substr(0, colon)), trimmed(text.substr(colon + 1))};
}

std::vector<SourceLine> sourceLines(const std::filesystem::path& file, std::string_view text)
{
    std::vector<SourceLine> lines;
    int number = 0;
    for (const auto whole : split(text, '\n')) {
        // Skipped lines count too, so that errors name the line as an editor shows it.
        ++number;
        if (const auto line = withoutComment(whole); !trimmed(line).empty())
            lines.push_back({{file, number}, line});
    }
    return lines;
}

void forEachEntry(const std::filesystem::path& file, std::string_view text, const std::function<void(Entry)>& take)
{
    for (const SourceLine& line : sourceLines(file, text))
        blaming(line.place, [&] { take(Entry::parse(line.text)); });
}

} // namespace sonarin::content
