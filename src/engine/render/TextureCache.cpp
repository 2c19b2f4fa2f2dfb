/*
 * Hands out one shared texture per version of a file, where path, inode, size and modification
 * time make the version. Both entry points go through the same entry, so a picture decoded ahead
 * is picked up by a later load while somebody holds it. The map keeps weak pointers, so entries
 * die with their last holder, while versions that failed to decode are remembered and refused at
 * once.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/base/Worker.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"

#include <sys/stat.h>

#include <map>
#include <set>

namespace sonarin::textures {
namespace {

constexpr off_t maxFileSize = 64 << 20;

/// Tells the contents of a path from what was there before and what comes after.
struct Version {
    std::string path;
    ino_t inode = 0;
    off_t size = 0;
    std::pair<time_t, long> modified;

    auto operator<=>(const Version&) const = default;
};

Version versionOf(const std::string& file)
{
    Version version{.path = files::resolve(file)};
    // A missing file keeps zeros here, so it counts as another version once it appears, and is
    // tried again.
    if (struct stat status{}; stat(version.path.c_str(), &status) == 0) {
        version.inode = status.st_ino;
        version.size = status.st_size;
        version.modified = {status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
    }
    return version;
}

std::optional<Bitmap> decode(const Version& version)
{
    const auto bytes = version.size <= maxFileSize ? files::read(version.path) : std::nullopt;
    auto image = bytes ? Image::decode(*bytes) : std::nullopt;
    if (!image)
        return std::nullopt;
    return Bitmap(*image);
}

struct Entry {
    explicit Entry(const Version& version) : bitmap([version] { return decode(version); }) {}

    Ahead<std::optional<Bitmap>> bitmap;
    std::optional<Texture> texture;
};

std::map<Version, std::weak_ptr<Entry>> entries;
std::set<Version> unusable;

std::shared_ptr<Entry> entryOf(const Version& version)
{
    if (auto held = entries[version].lock())
        return held;
    // The lookup above has just added an empty slot for this version. It must go too, or emplace
    // would keep it and the new entry would not be found again.
    std::erase_if(entries, [](const auto& entry) { return entry.second.expired(); });
    auto entry = std::make_shared<Entry>(version);
    entries.emplace(version, entry);
    return entry;
}

} // namespace

std::shared_ptr<Texture> load(const std::string& file)
{
    const Version version = versionOf(file);
    if (unusable.contains(version))
        return nullptr;

    const auto entry = entryOf(version);
    if (!entry->texture) {
        auto& bitmap = entry->bitmap.get();
        if (!bitmap) {
            log::error("The picture {} is {}", file, files::exists(file) ? "damaged or too large" : "missing");
            unusable.insert(version);
            return nullptr;
        }
        entry->texture.emplace(std::move(*bitmap), file);
    }
    // Points at the texture but owns the whole entry.
    return {entry, &*entry->texture};
}

std::shared_ptr<void> decodeAhead(const std::string& file)
{
    auto entry = entryOf(versionOf(file));
    entry->bitmap.start();
    return entry;
}

} // namespace sonarin::textures
