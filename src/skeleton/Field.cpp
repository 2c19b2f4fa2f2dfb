/*
 * Pairs each JSON value with the path that leads to it, so that a misfit can be reported by its
 * place. `parse()` makes the top with an empty path, and `find()`, `members()` and `items()` hand
 * out children whose path is longer by a key or an index. The readers of plain values check type
 * and range, and every misfit ends in `refuse()`, which throws.
 */
#include "skeleton/Field.h"

#include "skeleton/NameOrder.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace sonarin {

Field Field::parse(std::string_view text)
{
    std::optional<Json> top = Json::parse(text);
    if (!top)
        throw FormatError("it is not JSON");
    return {std::move(*top), ""};
}

Field::Field(Json value, std::string path) : value_(std::move(value)), path_(std::move(path)) {}

void Field::allowOnly(std::initializer_list<std::string_view> keys) const
{
    // Going through `members()` means that a value that is no object, or has a key twice, is
    // refused here as well.
    for (const auto& [key, member] : members())
        if (std::ranges::find(keys, key) == keys.end())
            member.refuse("is not part of the format");
}

Field Field::operator[](std::string_view key) const
{
    std::optional<Field> member = find(key);
    // `refuse()` does not return, so the optional holds a value below.
    if (!member)
        refuse(fmt::format("lacks \"{}\"", key));
    return std::move(*member);
}

std::optional<Field> Field::find(std::string_view key) const
{
    const Json member = object()[key];
    if (!member.exists())
        return std::nullopt;
    // From the top, "pages" gives "/pages"; the first item of that list is then "/pages/0", and
    // its size "/pages/0/size".
    return Field(member, fmt::format("{}/{}", path_, key));
}

std::vector<std::pair<std::string, Field>> Field::members() const
{
    std::vector<std::pair<std::string, Field>> members;
    std::set<std::string, NameOrder> seen;
    for (const auto& [key, member] : object().members()) {
        // Repeated keys are caught here and not in `find()`, so an object read only by key is not
        // checked for them.
        if (!seen.insert(key).second)
            refuse(fmt::format("has \"{}\" twice", key));
        members.emplace_back(key, Field(member, fmt::format("{}/{}", path_, key)));
    }
    return members;
}

std::vector<Field> Field::items(std::size_t atLeast, std::size_t atMost) const
{
    if (!value_.isArray())
        refuse("must be a list");
    std::vector<Field> items;
    for (const Json& item : value_.elements())
        items.push_back({item, fmt::format("{}/{}", path_, items.size())});
    if (items.size() < atLeast || items.size() > atMost)
        refuse(items.size() < atLeast ? "has too few items" : "has too many items");
    return items;
}

std::string Field::text() const
{
    std::optional<std::string> text = value_.asString();
    if (!text)
        refuse("must be a text");
    return std::move(*text);
}

double Field::number(double min, double max) const
{
    const std::optional<double> number = value_.asDouble();
    // Written as a negated "within range" because comparisons with NaN are false: this form
    // refuses NaN, where `< min || > max` would let it through.
    if (!number || !(*number >= min && *number <= max))
        refuse(fmt::format("must be a number from {} to {}", min, max));
    return *number;
}

int Field::integer(int min, int max) const
{
    const std::optional<int> number = value_.asInt();
    if (!number || *number < min || *number > max)
        refuse(fmt::format("must be a whole number from {} to {}", min, max));
    return *number;
}

void Field::refuse(std::string_view reason) const
{
    // The top has an empty path and is called "it"; others read like "/pages/0/size/1 must be a
    // whole number from 0 to 8192".
    throw FormatError(fmt::format("{} {}", path_.empty() ? "it" : path_, reason));
}

const Json& Field::object() const
{
    if (!value_.isObject())
        refuse("must be an object");
    return value_;
}

} // namespace sonarin
