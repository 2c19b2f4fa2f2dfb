#pragma once

#include <string>

namespace sonarin {

/// A layer with this base hears from `SongsVar` for as long as its scene is the running one.
class CatalogueListener {
public:
    virtual ~CatalogueListener() = default;

    /// The fetch has ended, well or not, and the songs are registered.
    virtual void onCatalogueSettled() {}

    virtual void onDownloadProgress(const std::string& /*codename*/, double /*percent*/) {}
    virtual void onDownloadFailed(const std::string& /*codename*/) {}
    virtual void onDownloadComplete(const std::string& /*codename*/) {}
};

} // namespace sonarin
