#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace sonarin::content {

/// The row of `table` with this name; the error for an unknown one lists those there are.
const auto& named(const auto& table, std::string_view name)
{
    std::string known;
    for (const auto& row : table) {
        if (row.name == name)
            return row;
        known += fmt::format(" {}", row.name);
    }
    throw std::runtime_error(fmt::format("\"{}\" is not one of:{}", name, known));
}

} // namespace sonarin::content
