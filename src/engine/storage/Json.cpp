/*
 * Parses JSON text into one shared document and hands out values that point into it. `Json::parse`
 * fills a `Document`, whose number handling replaces the library's, and returns its root. Lookups
 * and lists pass the same ownership on to each child, so a child outlives the value it came from.
 * A missing value or one of another type gives an empty result and not an error.
 */
#include "engine/storage/Json.h"

#include <rapidjson/document.h>

#include <charconv>

namespace sonarin {
namespace {

/// Converts numbers itself, because RapidJSON 1.1 reads outside its table of powers for an extreme exponent.
class Document : public rapidjson::Document {
public:
    bool read(std::string_view text)
    {
        // The iterative parser keeps its place on the heap, so deep nesting cannot exhaust the
        // call stack. The second flag sends each number to `RawNumber` as text.
        constexpr unsigned flags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
        rapidjson::MemoryStream bytes(text.data(), text.size());
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(bytes);
        bool valid = false;
        auto generate = [&](rapidjson::Document&) {
            // Passing `*this` as the handler is what makes the reader find this class's
            // `RawNumber`. `Populate` takes the finished root only when this gives true, and does
            // not return the outcome itself, hence `valid`.
            valid = !rapidjson::Reader().Parse<flags>(input, *this).IsError();
            return valid;
        };
        Populate(generate);
        return valid;
    }

    /// The reader calls this. A number that no double can hold becomes null.
    bool RawNumber(const char* text, rapidjson::SizeType length, bool /*copy*/)
    {
        const auto convert = [&](auto& number) {
            const auto [end, error] = std::from_chars(text, text + length, number);
            return error == std::errc() && end == text + length;
        };
        // The whole text must convert: `7` becomes an int, while `1.0` stops at the point and
        // `2147483648` overflows, so both become doubles. `1e400` fits neither and becomes null.
        if (int integer = 0; convert(integer))
            return Int(integer);
        double real = 0;
        return convert(real) ? Double(real) : Null();
    }
};

} // namespace

std::optional<Json> Json::parse(std::string_view text)
{
    // The parser would take a zero byte for the end of the text.
    if (text.find('\0') != std::string_view::npos)
        return std::nullopt;
    const auto document = std::make_shared<Document>();
    if (!document->read(text))
        return std::nullopt;
    return Json(document, *document);
}

bool Json::isObject() const
{
    return value_ && value_->IsObject();
}

bool Json::isArray() const
{
    return value_ && value_->IsArray();
}

Json Json::operator[](std::string_view key) const
{
    if (!isObject())
        return {};
    for (const auto& [name, value] : value_->GetObject()) {
        // Compared by length, as a name may hold an escaped zero character. Of duplicate names the
        // first wins here, though `members` lists them all.
        if (std::string_view(name.GetString(), name.GetStringLength()) == key)
            return {value_, value};
    }
    return {};
}

std::vector<Json> Json::elements() const
{
    std::vector<Json> elements;
    if (isArray()) {
        for (const auto& element : value_->GetArray())
            elements.push_back({value_, element});
    }
    return elements;
}

std::vector<std::pair<std::string, Json>> Json::members() const
{
    std::vector<std::pair<std::string, Json>> members;
    if (isObject()) {
        for (const auto& [name, value] : value_->GetObject())
            members.emplace_back(std::string(name.GetString(), name.GetStringLength()), Json(value_, value));
    }
    return members;
}

std::optional<bool> Json::asBool() const
{
    return value_ && value_->IsBool() ? std::optional(value_->GetBool()) : std::nullopt;
}

std::optional<int> Json::asInt() const
{
    return value_ && value_->IsInt() ? std::optional(value_->GetInt()) : std::nullopt;
}

std::optional<double> Json::asDouble() const
{
    return value_ && value_->IsNumber() ? std::optional(value_->GetDouble()) : std::nullopt;
}

std::optional<std::string> Json::asString() const
{
    if (!value_ || !value_->IsString())
        return std::nullopt;
    return std::string(value_->GetString(), value_->GetStringLength());
}

} // namespace sonarin
