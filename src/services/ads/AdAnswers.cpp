/*
 * Turns the JSON texts of the ad and location services into plain structures. Text that does not
 * parse is replaced by an empty JSON value, so the shape checks that catch a wrong root catch it
 * too.
 */
#include "services/ads/AdAnswers.h"

#include "engine/storage/Json.h"

namespace sonarin {

std::optional<HouseAdList> parseHouseAdList(std::string_view text)
{
    const Json root = Json::parse(text).value_or(Json());
    if (!root.isObject())
        return std::nullopt;

    HouseAdList list{.title = root["title_id"].asString(), .description = root["desc_id"].asString()};
    for (const Json& unit : root["ads"].elements()) {
        // One element that is not an object rejects the whole list, including the units already
        // read.
        if (!unit.isObject())
            return std::nullopt;
        list.units.push_back({
            .clickable = unit["clickable"].asInt().value_or(0) != 0,
            .id = unit["id_unit"].asInt().value_or(0),
            .name = unit["name_unit"].asString().value_or(""),
            .urlImage = unit["url_image"].asString(),
        });
    }
    return list;
}

std::optional<NativeAdItem> parseNativeAd(std::string_view text)
{
    const std::vector<Json> items = Json::parse(text).value_or(Json())["items"].elements();
    if (items.empty() || !items.front().isObject())
        return std::nullopt;

    NativeAdItem ad;
    const auto required = [&](std::string_view key) {
        const auto value = items.front()[key].asString();
        // The stored views outlive the text, since each key passed below is a string literal.
        if (!value)
            ad.missingKeys.push_back(key);
        return value.value_or("");
    };
    ad.iconUrl = required("creative_url");
    ad.impressionUrl = required("imp_url");
    ad.clickUrl = required("click_url");
    ad.title = required("title");
    ad.advertiser = required("displayed_advertiser");
    return ad;
}

std::string parseLocation(std::string_view text)
{
    const Json root = Json::parse(text).value_or(Json());
    // An object whose country is "Peru" gives Peru, while an array gives an empty string.
    return root.isObject() ? root["country"].asString().value_or(std::string(text)) : "";
}

} // namespace sonarin
