#pragma once

#include "engine/storage/Json.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sonarin {

/// Why a skeleton or atlas file cannot be used.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value in a skeleton or atlas file. Asking it for what it is not throws a `FormatError` that says where it stands.
class Field {
public:
    /// The value at the top of a file.
    static Field parse(std::string_view text);

    /// Refuses an object that has any other key.
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    Field operator[](std::string_view key) const;
    std::optional<Field> find(std::string_view key) const;
    std::vector<std::pair<std::string, Field>> members() const;
    std::vector<Field> items(std::size_t atLeast = 0, std::size_t atMost = SIZE_MAX) const;

    std::string text() const;
    double number(double min = -largest, double max = largest) const;
    int integer(int min, int max) const;

    [[noreturn]] void refuse(std::string_view reason) const;

private:
    static constexpr double largest = 1e6;

    Field(Json value, std::string path);

    const Json& object() const;

    Json value_;
    std::string path_;
};

} // namespace sonarin
