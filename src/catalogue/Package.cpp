#include "catalogue/Package.h"

#include "engine/base/Handle.h"
#include "engine/base/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Files.h"

#include <unistd.h>
#include <unzip.h>

#include <algorithm>
#include <array>
#include <climits>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <vector>

namespace sonarin::package {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t maxNameLength = 511;
constexpr std::size_t chunkSize = 8192;

/// What minizip gives for a size announced in 64 bits, which it cannot read, nor unpack an entry of.
constexpr ZPOS64_T sizeInSixtyFourBits = 0xFFFF'FFFF;

/// A file is counted as its bytes rounded up to blocks of this size, and one block more for its name.
constexpr std::uintmax_t blockSize = 4096;

/// What must stay free once a package is in, for the store and the catalogue.
constexpr std::uintmax_t spareSpace = 16 << 20;

/// Ends the name of a package's folder of drafts, beside the package.
constexpr std::string_view draftsEnding = ".unpacking";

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

fs::file_type typeOf(const fs::path& path)
{
    std::error_code error;
    return fs::status(path, error).type();
}

/// Not so for a folder, or for a name that the file system refuses.
bool canHoldAFile(const fs::path& path)
{
    const auto type = typeOf(path);
    return type == fs::file_type::regular || type == fs::file_type::not_found;
}

/// A folder of folders alone, as an unpacking that failed halfway used to leave, which a file may replace.
bool holdsNoFiles(const fs::path& folder)
{
    std::error_code error;
    if (fs::symlink_status(folder, error).type() != fs::file_type::directory)
        return false;
    for (fs::recursive_directory_iterator entry(folder, error), end; entry != end; entry.increment(error))
        if (entry->symlink_status(error).type() != fs::file_type::directory)
            return false;
    return !error;
}

/// The folder itself, or the nearest one that holds it, which the disk's figures are of.
fs::path existingFolder(fs::path folder)
{
    std::error_code error;
    while (!fs::exists(folder, error) && folder.has_relative_path())
        folder = folder.parent_path();
    return folder;
}

/// On the disk that holds `folder` or would hold it; 0 when unknown.
std::uintmax_t freeSpace(const fs::path& folder)
{
    std::error_code error;
    const std::uintmax_t available = fs::space(existingFolder(folder), error).available;
    return error ? 0 : available;
}

/// Of a file or a folder, which the file system may otherwise refuse only once others have changed.
std::size_t longestNameIn(const fs::path& folder)
{
    const long longest = pathconf(existingFolder(folder).c_str(), _PC_NAME_MAX);
    return longest > 0 ? static_cast<std::size_t>(longest) : NAME_MAX;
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
        : archive_(unzOpen64(archive.c_str())), root_(fs::path(root).lexically_normal().parent_path()),
          draftFolder_(root + fs::path(archive).filename().string() + std::string(draftsEnding) + '/')
    {
    }

    /// This also clears away what a killed process has left of the same package.
    ~Unpacking() { files::removeDirectory(draftFolder_); }

    Unpacking(const Unpacking&) = delete;
    Unpacking& operator=(const Unpacking&) = delete;

    /// Learns every entry's name and size, and holds them against the folder and the disk.
    void survey()
    {
        unz_global_info64 contents{};
        require(archive_ && unzGetGlobalInfo64(archive_.get(), &contents) == UNZ_OK, "it is not a zip archive");
        for (ZPOS64_T entry = 0; entry < contents.number_entry; ++entry) {
            require(entry == 0 || unzGoToNextFile(archive_.get()) == UNZ_OK, "its list of entries is corrupt");
            surveyEntry();
        }
        checkShape();
        checkSpace();
    }

    void readEntries()
    {
        require(files::createDirectories(draftFolder_), "a folder cannot be created");
        for (const Draft& draft : drafts_)
            copyEntry(draft);
    }

    /// Each step is on disk before the next begins, so that a power cut, like a kill, leaves the song whole or
    /// without its marker.
    void putInPlace()
    {
        require(files::syncDisk(draftFolder_), "the files cannot be put on disk");
        const auto markers = std::ranges::stable_partition(
            drafts_, [](const Draft& draft) { return draft.target.filename() != marker; });
        for (const Draft& draft : markers)
            require(!files::remove(draft.target) || files::sync(draft.target.parent_path()),
                    "the marker cannot be removed");
        for (const fs::path& folder : obstacles_)
            require(files::removeDirectory(folder), "a folder cannot be removed");
        for (const fs::path& folder : folders_)
            require(files::createDirectories(folder), "a folder cannot be created");
        for (const Draft& draft : std::ranges::subrange(drafts_.begin(), markers.begin()))
            require(files::rename(draft.file, draft.target), "a file cannot be put in place");
        require(files::syncDisk(root_), "the files cannot be put on disk");
        for (const Draft& draft : markers)
            require(files::replace(draft.file, draft.target), "the marker cannot be put in place");
    }

private:
    struct Draft {
        fs::path target;
        unz64_file_pos entry;
        ZPOS64_T size;
        std::string file;
    };

    void surveyEntry()
    {
        unz_file_info64 info{};
        std::string name(maxNameLength + 1, '\0');
        require(unzGetCurrentFileInfo64(archive_.get(), &info, name.data(), name.size(), nullptr, 0, nullptr, 0) ==
                    UNZ_OK,
                "its list of entries is corrupt");
        require(info.size_filename <= maxNameLength, "an entry's name is too long");
        name.resize(info.size_filename);
        require(staysInside(name), "an entry's name leads out of the folder");

        const fs::path target = (root_ / name).lexically_normal();
        require(std::ranges::all_of(target.lexically_relative(root_),
                                    [this](const fs::path& part) { return part.native().size() <= longestName_; }),
                "an entry's name is too long for the disk");
        for (fs::path folder = target.parent_path(); folder != root_ && folders_.insert(folder).second;)
            folder = folder.parent_path();
        if (name.ends_with('/'))
            return;
        require(info.uncompressed_size < sizeInSixtyFourBits, "an entry is too large");
        unz64_file_pos entry{};
        require(target.has_filename() && unzGetFilePos64(archive_.get(), &entry) == UNZ_OK,
                "an entry's name is a folder's");
        drafts_.push_back({target, entry, info.uncompressed_size, draftFolder_ + std::to_string(drafts_.size())});
    }

    /// Folders go where the package needs them and files where no folder must be, and the marker stays a file.
    void checkShape()
    {
        for (const fs::path& folder : folders_) {
            require(folder.filename() != marker, "the marker would be a folder");
            const auto type = typeOf(folder);
            require(type == fs::file_type::directory || type == fs::file_type::not_found, "a folder cannot be made");
        }
        for (const Draft& draft : drafts_) {
            require(!folders_.contains(draft.target), "an entry is both a file and a folder");
            if (!canHoldAFile(draft.target)) {
                // Within a song's folder, as a folder at the top may be another's.
                require(draft.target.parent_path() != root_ && holdsNoFiles(draft.target),
                        "a file cannot have its name");
                obstacles_.insert(draft.target);
            }
        }
    }

    /// As announced: an entry that proves longer is refused while it is copied.
    void checkSpace() const
    {
        const std::uintmax_t available = freeSpace(root_);
        std::uintmax_t needed = spareSpace + blockSize * folders_.size();
        // Counting stops once past what is free, so the sum cannot overflow.
        for (auto draft = drafts_.begin(); draft != drafts_.end() && needed <= available; ++draft) {
            const std::uintmax_t bytes = std::min<std::uintmax_t>(draft->size, available);
            needed += blockSize + (bytes + blockSize - 1) / blockSize * blockSize;
        }
        require(needed <= available, "it does not fit on the disk");
    }

    void copyEntry(const Draft& draft)
    {
        require(unzGoToFilePos64(archive_.get(), &draft.entry) == UNZ_OK &&
                    unzOpenCurrentFile(archive_.get()) == UNZ_OK,
                "an entry cannot be opened");
        std::ofstream file(draft.file, std::ios::binary);
        std::array<char, chunkSize> chunk{};
        ZPOS64_T copied = 0;
        int length = 0;
        while (file && copied <= draft.size &&
               (length = unzReadCurrentFile(archive_.get(), chunk.data(), chunk.size())) > 0) {
            file.write(chunk.data(), length);
            copied += length;
        }
        file.close();
        require(file.good(), "a file cannot be written");
        // Closing compares the checksum, but only of an entry that was as long as announced.
        require(length == 0 && copied == draft.size && unzCloseCurrentFile(archive_.get()) == UNZ_OK,
                "an entry is corrupt");
    }

    Handle<void, unzClose> archive_;
    fs::path root_;
    std::size_t longestName_ = longestNameIn(root_);
    std::string draftFolder_;
    std::vector<Draft> drafts_;
    std::set<fs::path> folders_;
    std::set<fs::path> obstacles_;
};

} // namespace

bool unpack(const std::string& archive, const std::string& root)
{
    if (hasNoEntries(archive))
        return true;
    try {
        Unpacking unpacking(archive, root);
        unpacking.survey();
        unpacking.readEntries();
        unpacking.putInPlace();
        return true;
    } catch (const std::runtime_error& fault) {
        log::error("Cannot unpack {}: {}", archive, fault.what());
        return false;
    }
}

void clearDrafts(const std::string& root)
{
    std::error_code error;
    for (fs::directory_iterator entry(root, error), end; entry != end; entry.increment(error))
        if (entry->is_directory(error) && entry->path().filename().string().ends_with(draftsEnding))
            files::removeDirectory(entry->path());
    AtomicFile::clearDrafts(root);
}

} // namespace sonarin::package
