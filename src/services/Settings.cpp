/*
 * Reads a JSON file into a Settings value that starts from the defaults, and holds the settings in
 * force. readSettings passes the path to read, which parses the file, has readGroup fill in the
 * values by key, then checks and tidies the whole. A fault anywhere abandons the result, so the
 * caller gets complete settings or an exception. Nothing here puts them in force; the caller
 * assigns them to settings().
 */
#include "services/Settings.h"

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace sonarin {
namespace {

/// What is wrong with the file. It never quotes a value, which might be the password, and gives each key escaped, lest
/// a zero byte in one cut the line short or a line break split it.
using Fault = std::runtime_error;

/// Every text setting, by its key; a dot joins a group's name to its member's.
std::map<std::string, std::string*> textsOf(Settings& settings)
{
    // The pointers lead into the given object, so the map must not outlive it. A new text setting
    // needs a row here, or readGroup refuses its key.
    return {
        {"catalogue.url", &settings.catalogue.url},           {"catalogue.user", &settings.catalogue.user},
        {"catalogue.password", &settings.catalogue.password}, {"house_ads.url", &settings.houseAds.url},
        {"native_ads.url", &settings.nativeAds.url},          {"native_ads.spot", &settings.nativeAds.spot},
        {"geolocation.url", &settings.geolocation.url},       {"ca_file", &settings.caFile},
        {"offline_ad.package", &settings.offlineAd.package},  {"store.url", &settings.store.url},
        {"store.package", &settings.store.package},           {"links.privacy", &settings.links.privacy},
        {"links.youtube", &settings.links.youtube},           {"links.maker", &settings.links.maker},
        {"links.facebook", &settings.links.facebook},         {"social.facebook", &settings.social.facebook},
        {"social.instagram", &settings.social.instagram},     {"social.twitter", &settings.social.twitter},
        {"social.google_plus", &settings.social.googlePlus},
    };
}

std::string readText(const std::string& key, const Json& value)
{
    auto text = value.asString();
    if (!text)
        throw Fault(fmt::format("{:?} must be a text", key));
    // The system's calls would end a path, an address or a password there.
    if (text->find('\0') != std::string::npos)
        throw Fault(fmt::format("{:?} must be a text without a zero byte", key));
    return *std::move(text);
}

void readOtherApps(const std::string& key, const Json& value, Settings::OtherApps& apps)
{
    const std::vector<Json> elements = value.elements();
    // The list replaces the defaults whole; a shorter one is refused, not filled up.
    if (elements.size() != apps.size())
        throw Fault(fmt::format("{:?} must be a list of {} texts", key, apps.size()));
    for (std::size_t i = 0; i < apps.size(); ++i)
        apps[i] = readText(fmt::format("{}[{}]", key, i), elements[i]);
}

void readGroup(const std::string& prefix, const Json& group, Settings& settings)
{
    const auto texts = textsOf(settings);
    // A key left out of the file keeps its default. For "store" holding "url", no text is called
    // "store", but "store.url" begins with "store.", so the group is entered and "store.url" is
    // found there. The dot in that test keeps "cat" from passing as "catalogue". Since each group
    // must lead to a known key, nesting cannot run deep.
    for (const auto& [name, value] : group.members()) {
        const std::string key = prefix + name;
        if (key == "other_apps")
            readOtherApps(key, value, settings.otherApps);
        else if (texts.contains(key))
            *texts.at(key) = readText(key, value);
        else if (std::ranges::none_of(texts, [&](const auto& text) { return text.first.starts_with(key + '.'); }))
            throw Fault(fmt::format("{:?} is not a setting", key));
        else if (!value.isObject())
            throw Fault(fmt::format("{:?} must be an object", key));
        else
            readGroup(key + '.', value, settings);
    }
}

Json parse(const std::filesystem::path& file)
{
    const auto text = files::read(file);
    if (!text)
        throw Fault("it cannot be read");
    const auto json = Json::parse(*text);
    // An array or a bare text is refused too, as readGroup needs members.
    if (!json || !json->isObject())
        throw Fault("it is not a JSON object");
    return *json;
}

Settings read(const std::filesystem::path& file)
{
    Settings result;
    readGroup("", parse(file), result);

    // An empty address passes, for it means that the service is not used.
    if (!result.catalogue.url.empty() && !result.catalogue.url.starts_with("https://"))
        throw Fault("\"catalogue.url\" must begin with https://, since the password is sent there");
    if (!result.caFile.empty()) {
        // A relative name counts from the settings file's folder; an absolute one replaces the
        // folder and stays as it is.
        result.caFile = file.parent_path() / result.caFile;
        if (!files::exists(result.caFile))
            throw Fault("\"ca_file\" names no file");
    }
    // Paths are appended later, so closing slashes would double. An empty text stays empty, as
    // npos + 1 is 0. The store address is left out because an identifier, not a path, follows it.
    for (std::string* base :
         {&result.catalogue.url, &result.houseAds.url, &result.nativeAds.url, &result.geolocation.url})
        base->erase(base->find_last_not_of('/') + 1);
    return result;
}

} // namespace

Settings::OtherApps Settings::exampleApps()
{
    OtherApps apps;
    // The counter rises before use, so the names run from game1 to game16.
    std::ranges::generate(apps, [number = 0]() mutable { return fmt::format("com.example.game{}", ++number); });
    return apps;
}

Settings& settings()
{
    // Made at the first call and shared by reference, so assigning to it changes what every later
    // reader sees.
    static Settings inForce;
    return inForce;
}

Settings readSettings(const std::filesystem::path& file)
{
    try {
        // Makes a relative path absolute, so a certificate path built from it survives a change of
        // working directory.
        return read(std::filesystem::current_path() / file);
    } catch (const Fault& fault) {
        // Fault is only another name for std::runtime_error, so file system errors are caught here
        // as well and also gain the file's name.
        throw Fault(fmt::format("settings file {}: {}", file.string(), fault.what()));
    }
}

} // namespace sonarin
