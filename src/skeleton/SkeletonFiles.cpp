/*
 * Reads a skeleton file and its atlas, loads the atlas's pages, and lets all who ask for the same
 * pair of names share one object. The reading and parsing sit in a static function that can run
 * ahead on a worker and hands back a fault as text. load() takes that result, logs the fault if
 * there is one, and then loads the textures itself. It must have returned true before data() or
 * page() is used.
 */
#include "skeleton/SkeletonFiles.h"

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"
#include "skeleton/Field.h"

#include <filesystem>
#include <map>

namespace sonarin {

namespace {

// In bytes: 8 << 20 is 8,388,608, or 8 MiB. It is checked before the file is read into memory.
constexpr std::uintmax_t largestFile = 8 << 20;

// Weak, so that an entry does not keep its files alive. No lock guards the map, so share() must
// not be called from two threads at once.
std::map<std::pair<std::string, std::string>, std::weak_ptr<SkeletonFiles>> shared;

/// Adds the file's name to whatever is wrong with it.
auto parseFile(const std::string& file, auto parse)
try {
    if (files::size(file) > largestFile)
        throw FormatError("it is too large");
    const std::optional<std::string> text = files::read(file);
    if (!text)
        throw FormatError("it is missing");
    return parse(*text);
} catch (const FormatError& error) {
    throw FormatError(fmt::format("Cannot use {}: {}", file, error.what()));
}

} // namespace

std::shared_ptr<SkeletonFiles> SkeletonFiles::share(const std::string& jsonFile, const std::string& atlasFile)
{
    std::erase_if(shared, [](const auto& entry) { return entry.second.expired(); });
    // A pair not seen before gets an empty weak pointer here, whose lock() gives null, so it goes
    // on to be filled below.
    std::weak_ptr<SkeletonFiles>& entry = shared[{jsonFile, atlasFile}];
    if (auto held = entry.lock())
        return held;
    auto fresh = std::make_shared<SkeletonFiles>(jsonFile, atlasFile);
    entry = fresh;
    return fresh;
}

// The job gets its own copies of the names instead of `this`, so it does not depend on the object
// while it runs. The names must be declared before `contents_`, as members are initialised in that
// order.
SkeletonFiles::SkeletonFiles(std::string jsonFile, std::string atlasFile)
    : jsonFile_(std::move(jsonFile)), atlasFile_(std::move(atlasFile)),
      contents_([json = jsonFile_, atlas = atlasFile_] { return read(json, atlas); })
{
}

bool SkeletonFiles::load()
{
    const Contents& contents = contents_.get();
    if (!contents.fault.empty()) {
        // A song may make a dozen skeletons of one bad file, which is one fault.
        log::errorOnce("{}", contents.fault);
        return false;
    }
    // The number of pages held is also the index of the next one. After a failure at the third
    // page, another call resumes there, and after a success it has nothing left to do.
    while (pages_.size() < contents.atlas.pages.size()) {
        const Atlas::Page& page = contents.atlas.pages[pages_.size()];
        std::shared_ptr<Texture> texture = textures::load(pathOf(page));
        if (!texture)
            return false;
        // Regions are given in pixels of the stated size, so on a page of another size they would
        // cut out the wrong parts.
        if (texture->size() != page.size) {
            log::errorOnce("Cannot use {}: the page {} is not of the size it states", atlasFile_, page.file);
            return false;
        }
        pages_.push_back(std::move(texture));
    }
    return true;
}

SkeletonFiles::Contents SkeletonFiles::read(const std::string& jsonFile, const std::string& atlasFile)
try {
    // The atlas comes first because the skeleton's pictures look up their regions in it.
    Atlas atlas = parseFile(atlasFile, Atlas::parse);
    SkeletonData data = parseFile(jsonFile, [&](std::string_view text) { return SkeletonData::parse(text, atlas); });
    return {std::move(atlas), std::move(data)};
} catch (const FormatError& error) {
    return {.fault = error.what()};
}

std::string SkeletonFiles::pathOf(const Atlas::Page& page) const
{
    // A page is named relative to the atlas: "a/b.atlas" with the page "c.png" gives "a/c.png".
    return std::filesystem::path(atlasFile_).replace_filename(page.file);
}

} // namespace sonarin
