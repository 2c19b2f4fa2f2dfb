#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the ad services answer. Any text may be given to the parsers: a value of the wrong type counts as a missing
// key, and a root or an element of the wrong shape makes the whole answer malformed.

namespace sonarin {

/// The answer of the maker's ad server.
struct HouseAdList {
    struct Unit {
        bool clickable = false;
        int id = 0;
        std::string name;
        std::optional<std::string> urlImage;
    };

    std::optional<std::string> title;
    std::optional<std::string> description;
    std::vector<Unit> units;
};

/// The first item in the answer of the native-ad network.
struct NativeAdItem {
    std::string iconUrl;
    std::string impressionUrl;
    std::string clickUrl;
    std::string title;
    std::string advertiser;
    std::vector<std::string_view> missingKeys; ///< The ad is usable only when there is none.
};

/// None for a malformed answer.
std::optional<HouseAdList> parseHouseAdList(std::string_view text);

/// None for a malformed answer, and for one without items.
std::optional<NativeAdItem> parseNativeAd(std::string_view text);

/// The country; the whole text when it names none, and empty when it is malformed.
std::string parseLocation(std::string_view text);

} // namespace sonarin
