#include "catalogue/Catalogue.h"

#include "engine/base/Log.h"
#include "engine/storage/Json.h"

#include <algorithm>

namespace sonarin {
namespace {

/// The root of a catalogue's text, or a missing value: only an object with a list of songs is one, so that an error
/// that a server words as a JSON object leaves the stored catalogue as it is.
Json rootOf(std::string_view text)
{
    Json root = Json::parse(text).value_or(Json());
    return root.isObject() && root["songs"].isArray() ? root : Json();
}

bool isPlainName(std::string_view name)
{
    const auto forbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' ' || c == '\x7f'; };
    return name != "." && name != ".." && std::ranges::none_of(name, forbidden);
}

Catalogue::Entry readEntry(const Json& json)
{
    const auto codename = json["codename"].asString();
    const auto version = json["version"].asInt();
    return {
        .song = {.version = version.value_or(0),
                 .codename = codename.value_or(""),
                 .title = json["title"].asString().value_or(""),
                 .path = json["path"].asString().value_or(""),
                 .category = json["category"].asInt().value_or(0),
                 .available = json["available"].asInt() == 1},
        .named = codename.has_value(),
        .versioned = version.has_value(),
    };
}

} // namespace

bool Catalogue::recognises(std::string_view text)
{
    return rootOf(text).isObject();
}

std::optional<Catalogue> Catalogue::parse(std::string_view text)
{
    const Json root = rootOf(text);
    if (!root.isObject())
        return std::nullopt;

    Catalogue catalogue{.appVersion = root["app_version"].asInt(), .forcedUpdate = root["forced_update"].asInt() == 1};
    for (int number = 0; const Json& element : root["songs"].elements()) {
        ++number;
        Entry entry = readEntry(element);
        if (!element.isObject())
            log::error("Song {} of the catalogue is skipped: it is not an object", number);
        else if (!isPlainName(entry.song.codename) || !isPlainName(entry.song.path))
            log::error("Song {} of the catalogue is skipped: its codename or path is not a plain name", number);
        else
            catalogue.entries.push_back(std::move(entry));
    }
    return catalogue;
}

} // namespace sonarin
