/*
 * Splits text at separators and turns single tokens into numbers.
 */
#include "content/rig/Tokens.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace sonarin::content {

std::vector<std::string> tokens(std::string_view text, std::string_view separators)
{
    std::vector<std::string> found;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        // For a token that ends the text, end is npos: substr stops at the end, and the next
        // search finds nothing.
        found.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return found;
}

double toNumber(std::string_view token)
{
    double number = 0;
    const char* end = token.data() + token.size();
    const auto [stop, error] = std::from_chars(token.data(), end, number);
    // from_chars accepts the start of "2px" as well as "inf" and "nan", so all three tests are
    // needed.
    if (error != std::errc() || stop != end || !std::isfinite(number))
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", token));
    return number;
}

} // namespace sonarin::content
