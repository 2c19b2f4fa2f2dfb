#pragma once

#include "engine/base/Worker.h"
#include "skeleton/SkeletonData.h"

#include <memory>
#include <string>
#include <vector>

namespace sonarin {

class Texture;

/// A skeleton file, its atlas and the atlas's pages, read once and shared for as long as anybody holds them.
class SkeletonFiles {
public:
    /// Reads nothing yet.
    static std::shared_ptr<SkeletonFiles> share(const std::string& jsonFile, const std::string& atlasFile);

    SkeletonFiles(std::string jsonFile, std::string atlasFile);

    /// Has a worker read the skeleton file and the atlas.
    void readAhead() const { contents_.start(); }

    /// Finishes what is left to read. False when a file is unusable, which is logged once.
    bool load();

    const std::string& jsonFile() const { return jsonFile_; }

    // Only after `load` has succeeded.
    const SkeletonData& data() { return contents_.get().data; }
    const std::shared_ptr<Texture>& page(std::size_t index) const { return pages_[index]; }

private:
    struct Contents {
        Atlas atlas;
        SkeletonData data;
        std::string fault; ///< Empty when all is well.
    };

    static Contents read(const std::string& jsonFile, const std::string& atlasFile);

    std::string pathOf(const Atlas::Page& page) const;

    std::string jsonFile_;
    std::string atlasFile_;
    Ahead<Contents> contents_;
    std::vector<std::shared_ptr<Texture>> pages_;
};

} // namespace sonarin
