#include "catalogue/Package.h"

#include "engine/base/Handle.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <unzip.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace sonarin::package {
namespace {

constexpr std::size_t maxNameLength = 511;
constexpr std::size_t chunkSize = 8192;

void require(bool condition, const char* fault)
{
    if (!condition)
        throw std::runtime_error(fault);
}

bool staysInside(std::string name)
{
    std::ranges::replace(name, '\\', '/');
    return !name.empty() && !name.starts_with('/') && name.find('\0') == std::string::npos &&
           ('/' + name + '/').find("/../") == std::string::npos;
}

/// Not so for a folder, or for a name that the file system refuses.
bool canHoldAFile(const std::filesystem::path& path)
{
    using enum std::filesystem::file_type;
    std::error_code error;
    const auto type = std::filesystem::status(path, error).type();
    return type == regular || type == not_found;
}

/// It is no more than its end record, which minizip does not find at the very start of a file.
bool hasNoEntries(const std::string& archive)
{
    const std::string endRecord = "PK\5\6" + std::string(18, '\0');
    return files::size(archive) == endRecord.size() && files::read(archive) == endRecord;
}

/// Reads an archive into a folder of drafts, and then gives those their real names.
class Unpacking {
public:
    Unpacking(const std::string& archive, const std::string& root)
        : archive_(unzOpen64(archive.c_str())), root_(root),
          draftFolder_(root + std::filesystem::path(archive).filename().string() + ".unpacking/")
    {
    }

    /// This also clears away what a killed process has left of the same package. Each package has a folder of its
    /// own, so that two programs that share a data folder never mix their drafts.
    ~Unpacking() { files::removeDirectory(draftFolder_); }

    Unpacking(const Unpacking&) = delete;
    Unpacking& operator=(const Unpacking&) = delete;

    void readEntries()
    {
        unz_global_info64 contents{};
        require(archive_ && unzGetGlobalInfo64(archive_.get(), &contents) == UNZ_OK, "it is not a zip archive");
        require(files::createDirectories(draftFolder_), "a folder cannot be created");
        for (ZPOS64_T entry = 0; entry < contents.number_entry; ++entry) {
            require(entry == 0 || unzGoToNextFile(archive_.get()) == UNZ_OK, "its list of entries is corrupt");
            readEntry();
        }
    }

    void putInPlace()
    {
        require(std::ranges::all_of(drafts_, canHoldAFile, &Draft::target), "a file cannot have its name");
        const auto markers = std::ranges::stable_partition(
            drafts_, [](const Draft& draft) { return draft.target.filename() != marker; });
        for (const Draft& draft : markers)
            files::remove(draft.target);
        for (const Draft& draft : drafts_)
            require(files::rename(draft.file, draft.target), "a file cannot be put in place");
    }

private:
    struct Draft {
        std::string file;
        std::filesystem::path target;
    };

    void readEntry()
    {
        unz_file_info64 info{};
        std::string name(maxNameLength + 1, '\0');
        require(unzGetCurrentFileInfo64(archive_.get(), &info, name.data(), name.size(), nullptr, 0, nullptr, 0) ==
                    UNZ_OK,
                "its list of entries is corrupt");
        require(info.size_filename <= maxNameLength, "an entry's name is too long");
        name.resize(info.size_filename);
        require(staysInside(name), "an entry's name leads out of the folder");

        const std::filesystem::path target = root_ + name;
        require(files::createDirectories(target.parent_path()), "a folder cannot be created");
        if (name.ends_with('/'))
            return;
        drafts_.push_back({draftFolder_ + std::to_string(drafts_.size()), target});
        copyEntry(drafts_.back().file, info.uncompressed_size);
    }

    void copyEntry(const std::string& path, ZPOS64_T size)
    {
        require(unzOpenCurrentFile(archive_.get()) == UNZ_OK, "an entry cannot be opened");
        std::ofstream file(path, std::ios::binary);
        std::array<char, chunkSize> chunk{};
        ZPOS64_T copied = 0;
        int length = 0;
        while (file && (length = unzReadCurrentFile(archive_.get(), chunk.data(), chunk.size())) > 0) {
            file.write(chunk.data(), length);
            copied += length;
        }
        file.close();
        require(file.good(), "a file cannot be written");
        // Closing compares the checksum, but only of an entry that was as long as announced.
        require(length == 0 && copied == size && unzCloseCurrentFile(archive_.get()) == UNZ_OK, "an entry is corrupt");
    }

    Handle<void, unzClose> archive_;
    std::string root_;
    std::string draftFolder_;
    std::vector<Draft> drafts_;
};

} // namespace

bool unpack(const std::string& archive, const std::string& root)
{
    if (hasNoEntries(archive))
        return true;
    try {
        Unpacking unpacking(archive, root);
        unpacking.readEntries();
        unpacking.putInPlace();
        return true;
    } catch (const std::runtime_error& fault) {
        log::error("Cannot unpack {}: {}", archive, fault.what());
        return false;
    }
}

} // namespace sonarin::package
