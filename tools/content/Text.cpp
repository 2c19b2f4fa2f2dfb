#include "content/Text.h"

namespace sonarin::content {

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view space = " \t\r\n";
    const auto first = text.find_first_not_of(space);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<SourceLine> sourceLines(std::string_view text)
{
    std::vector<SourceLine> lines;
    int number = 0;
    for (const auto raw : split(text, '\n')) {
        ++number;
        if (const auto line = trimmed(raw); !line.empty() && !line.starts_with('#'))
            lines.push_back({number, line});
    }
    return lines;
}

} // namespace sonarin::content
