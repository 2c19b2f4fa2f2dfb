/*
 * Resolves CSS variables in text and in lists of declarations. `substitute` and `valueOf` call
 * each other, so that a fallback may itself contain `var(`. `declare` resolves each value before
 * storing it, which is why a stored value is inserted as it is and not searched again.
 */
#include "content/Variables.h"

#include <fmt/core.h>

#include <stdexcept>

namespace sonarin::content {
namespace {

constexpr auto none = std::string_view::npos;

/// Where the bracket closes that opened just before `text`.
std::size_t closingBracket(std::string_view text)
{
    // Starts at 1 for the bracket already passed. In "--a, var(--b, red)) x" the depth goes 1, 2,
    // 1, 0, so the second ')' is the one found.
    int depth = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        depth += (text[i] == '(') - (text[i] == ')');
        if (depth == 0)
            return i;
    }
    throw std::runtime_error("var( is not closed");
}

std::string valueOf(std::string_view arguments, const Variables& variables)
{
    // Only the first comma separates, so the fallback in "--a, rgb(1, 2, 3)" is "rgb(1, 2, 3)". It
    // is resolved only if the name is unknown.
    const auto comma = arguments.find(',');
    const auto name = trimmed(arguments.substr(0, comma));
    if (const auto found = variables.find(name); found != variables.end())
        return found->second;
    if (comma == none)
        throw std::runtime_error(fmt::format("unknown variable {}", name));
    return substitute(trimmed(arguments.substr(comma + 1)), variables);
}

} // namespace

std::string substitute(std::string_view text, const Variables& variables)
{
    constexpr std::string_view opening = "var(";
    std::string result;
    for (auto start = text.find(opening); start != none; start = text.find(opening)) {
        result += text.substr(0, start);
        text.remove_prefix(start + opening.size());
        const auto end = closingBracket(text);
        result += valueOf(text.substr(0, end), variables);
        text.remove_prefix(end + 1);
    }
    return result += text;
}

std::vector<Entry> declarationsOf(std::string_view text)
{
    std::vector<Entry> declarations;
    for (const auto piece : split(text, ';'))
        if (!trimmed(piece).empty())
            declarations.push_back(Entry::parse(piece));
    return declarations;
}

std::string declare(std::string_view declarations, Variables& variables)
{
    std::string others;
    for (const auto& [name, value] : declarationsOf(declarations)) {
        // "--a: 1; --b: var(--a)" sets both to 1, since a value sees the variables set before it.
        // Other declarations keep their `var(` as written.
        if (name.starts_with("--"))
            variables.insert_or_assign(std::string(name), substitute(value, variables));
        else
            others += fmt::format("{}: {};", name, value);
    }
    return others;
}

} // namespace sonarin::content
