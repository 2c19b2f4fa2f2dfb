#include "services/Settings.h"

#include "engine/base/Log.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace sonarin {
namespace {

/// What is wrong with the file. It never quotes a value, which might be the password.
struct Fault : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Every text setting, by its key; a dot joins a group's name to its member's.
std::map<std::string, std::string*> textsOf(Settings& settings)
{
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

std::string readText(const std::string& key, const rapidjson::Value& value)
{
    if (!value.IsString())
        throw Fault(fmt::format("\"{}\" must be a text", key));
    return value.GetString();
}

void readOtherApps(const std::string& key, const rapidjson::Value& value, Settings::OtherApps& apps)
{
    if (!value.IsArray() || value.Size() != apps.size())
        throw Fault(fmt::format("\"{}\" must be a list of {} texts", key, apps.size()));
    for (rapidjson::SizeType i = 0; i < apps.size(); ++i)
        apps[i] = readText(fmt::format("{}[{}]", key, i), value[i]);
}

void readGroup(const std::string& prefix, const rapidjson::Value& group, Settings& settings)
{
    const auto texts = textsOf(settings);
    for (const auto& [name, value] : group.GetObject()) {
        const std::string key = prefix + name.GetString();
        if (key == "other_apps")
            readOtherApps(key, value, settings.otherApps);
        else if (texts.contains(key))
            *texts.at(key) = readText(key, value);
        else if (std::ranges::none_of(texts, [&](const auto& text) { return text.first.starts_with(key + '.'); }))
            throw Fault(fmt::format("\"{}\" is not a setting", key));
        else if (!value.IsObject())
            throw Fault(fmt::format("\"{}\" must be an object", key));
        else
            readGroup(key + '.', value, settings);
    }
}

rapidjson::Document parse(const std::filesystem::path& file)
{
    std::ostringstream text;
    if (!(text << std::ifstream(file).rdbuf()))
        throw Fault("it is empty or cannot be read");

    rapidjson::Document document;
    if (document.Parse<rapidjson::kParseIterativeFlag>(text.str().c_str()).HasParseError())
        throw Fault(fmt::format("it is not JSON at byte {}: {}", document.GetErrorOffset(),
                                rapidjson::GetParseError_En(document.GetParseError())));
    if (!document.IsObject())
        throw Fault("it must hold a JSON object");
    return document;
}

Settings read(const std::filesystem::path& file)
{
    Settings result;
    readGroup("", parse(file), result);

    if (!result.catalogue.url.empty() && !result.catalogue.url.starts_with("https://"))
        throw Fault("\"catalogue.url\" must begin with https://, since the password is sent there");
    if (!result.caFile.empty() && !std::ifstream(result.caFile))
        throw Fault("\"ca_file\" names a file that cannot be read");
    for (std::string* base :
         {&result.catalogue.url, &result.houseAds.url, &result.nativeAds.url, &result.geolocation.url})
        base->erase(base->find_last_not_of('/') + 1);
    return result;
}

} // namespace

Settings::OtherApps Settings::exampleApps()
{
    OtherApps apps;
    std::ranges::generate(apps, [number = 0]() mutable { return fmt::format("com.example.game{}", ++number); });
    return apps;
}

Settings& settings()
{
    static Settings inForce;
    return inForce;
}

std::optional<Settings> readSettings(const std::filesystem::path& file)
{
    try {
        return read(file);
    } catch (const Fault& fault) {
        log::error("Settings file {}: {}", file.string(), fault.what());
        return std::nullopt;
    }
}

} // namespace sonarin
