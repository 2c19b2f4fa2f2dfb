#pragma once

#include <rapidjson/fwd.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sonarin {

/// A value in a JSON text that may have any shape. Looking up what is not there gives a missing value, so lookups
/// chain: `json["catalogue"]["url"].asString().value_or("")`. Each value keeps its document alive.
class Json {
public:
    /// A missing value.
    Json() = default;

    /// None unless the text is exactly one JSON value, nested however deep.
    static std::optional<Json> parse(std::string_view text);

    bool exists() const { return value_ != nullptr; }
    bool isObject() const;
    bool isArray() const;

    Json operator[](std::string_view key) const;

    /// In the order of the text; empty for a value of another type.
    std::vector<Json> elements() const;
    std::vector<std::pair<std::string, Json>> members() const;

    /// Each gives none for a value of another type. An integer is a double too, but 1.0 is no int.
    std::optional<bool> asBool() const;
    std::optional<int> asInt() const;
    std::optional<double> asDouble() const;
    std::optional<std::string> asString() const;

private:
    template <typename Owner>
    Json(const std::shared_ptr<Owner>& owner, const rapidjson::Value& value) : value_(owner, &value)
    {
    }

    std::shared_ptr<const rapidjson::Value> value_;
};

} // namespace sonarin
