#pragma once

#include <memory>
#include <string>

namespace sonarin {

class Sprite;

/// The built-in ad for another of the maker's apps, which needs no network.
class TamroOfflineAds {
public:
    TamroOfflineAds() = delete;

    static void setOfflineData(std::string title, std::string description, std::string package, std::string iconPath);

    static std::string getTitleID() { return _titleID; }
    static std::string getDescriptionID() { return _descriptionID; }
    static std::string getPackageName() { return _packageName; }
    static std::string getIconPath() { return _iconPath; }
    static std::unique_ptr<Sprite> getIcon();

    /// Opens the advertised app's store page.
    static void openAd();

private:
    static inline std::string _titleID;
    static inline std::string _descriptionID;
    static inline std::string _packageName;
    static inline std::string _iconPath;
};

} // namespace sonarin
