#include "catalogue/Package.h"

#include "engine/base/Handle.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Switch.h"
#include "engine/storage/Syncer.h"

#include <sys/statvfs.h>
#include <unistd.h>
#include <unzip.h>

#include <algorithm>
#include <array>
#include <climits>
#include <filesystem>
#include <functional>
#include <optional>
#include <ranges>
#include <set>
#include <stdexcept>
#include <vector>

namespace sonarin::package {
namespace {

namespace fs = std::filesystem;
using Kind = Switch::Step::Kind;

constexpr std::size_t maxNameLength = 511;
constexpr std::size_t chunkSize = 8192;

/// The 32-bit size that says the real one is in a 64-bit record, which minizip cannot read, nor unpack an entry of.
constexpr ZPOS64_T zip64SizeSentinel = 0xFFFF'FFFF;

/// A file is counted as its bytes rounded up to blocks of this size, and one block more for its name.
constexpr std::uintmax_t blockSize = 4096;

/// What must stay free once a package is in, for the store and the catalogue: room, and files of their own.
constexpr std::uintmax_t spareSpace = 16 << 20;
constexpr std::uintmax_t spareFiles = 16;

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

/// Of the name itself: a link is a link, whatever it points to.
fs::file_type typeOf(const fs::path& path)
{
    std::error_code error;
    return fs::symlink_status(path, error).type();
}

/// A file or a link, which a new file replaces without following, or nothing. Not so for a folder, or for a name that
/// the file system refuses.
bool canHoldAFile(const fs::path& path)
{
    const auto type = typeOf(path);
    return type == fs::file_type::regular || type == fs::file_type::symlink || type == fs::file_type::not_found;
}

/// A folder of folders alone, with no file to lose, which a file may replace.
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

struct FreeRoom {
    std::uintmax_t bytes = 0;
    std::optional<std::uintmax_t> files; ///< Unknown on a disk that sets no bound on them.
};

/// On the disk that holds `folder` or would hold it; none when unknown.
FreeRoom freeRoom(const fs::path& folder)
{
    struct statvfs disk {};
    if (statvfs(existingFolder(folder).c_str(), &disk) != 0)
        return {};
    return {.bytes = std::uintmax_t{disk.f_bavail} * disk.f_frsize,
            .files = disk.f_files == 0 ? std::nullopt : std::optional<std::uintmax_t>(disk.f_favail)};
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

/// Reads an archive into a folder of drafts, and then gives those their real names, or else puts back what it moved.
class Unpacking {
public:
    Unpacking(const std::string& archive, const std::string& root, const std::string& folder)
        : archive_(unzOpen64(archive.c_str())), root_(fs::path(root).lexically_normal().parent_path()),
          songFolder_(root_ / folder),
          draftFolder_(fmt::format("{}{}{}/", files::draftFolderFor(root), fs::path(archive).filename().string(),
                                   files::changeFolderEnding))
    {
    }

    ~Unpacking()
    {
        if (ownsDrafts_)
            files::removeDirectory(fs::path(draftFolder_).parent_path());
    }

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
        checkRoom();
    }

    /// Into new files of its own, each of which goes to the disk while the next is read.
    void readEntries()
    {
        // What an earlier unpacking of the same package may have left goes first, once nothing of it is to be undone.
        require(Switch::undoLeftIn(draftFolder_), "an earlier change to it that was cut short cannot be undone yet");
        ownsDrafts_ = true;
        require(files::removeDirectory(fs::path(draftFolder_).parent_path()) && files::createDirectories(draftFolder_),
                "a folder cannot be created");
        for (const Draft& draft : drafts_) {
            copyEntry(draft);
            drafted_.add(draft.file);
        }
    }

    /// Everything that can fail before the old marker goes is done first. The old marker goes before anything else of
    /// the song changes, and the new one comes last, each stage on disk before the next. A failure puts back what has
    /// been moved, and so does the next start after a kill or a power cut: the song is wholly old or wholly new.
    void putInPlace(const std::function<void()>& inPlace)
    {
        require(drafted_.finish(), "the files cannot be put on disk");
        // A link where a file goes is none of the song's files, and goes first, as no step back ever moves a link.
        for (const Draft& draft : drafts_)
            require(typeOf(draft.target) != fs::file_type::symlink || files::remove(draft.target),
                    "a link cannot be removed");
        ownsDrafts_ = false;
        const auto markers = std::ranges::stable_partition(
            drafts_, [](const Draft& draft) { return draft.target.filename() != marker; });
        std::vector<Switch::Step> ready;
        for (const fs::path& folder : folders_)
            if (typeOf(folder) == fs::file_type::not_found)
                ready.push_back({Kind::make, "", folder});
        for (const fs::path& folder : obstacles_)
            ready.push_back(aside(folder));
        std::vector<Switch::Step> markersAside;
        std::vector<Switch::Step> filesIn;
        std::vector<Switch::Step> markersIn;
        // Only what stands moves aside, and a folder that gives way to a file has already.
        const auto replaces = [this](const Draft& draft) {
            return typeOf(draft.target) != fs::file_type::not_found && !obstacles_.contains(draft.target);
        };
        for (const Draft& draft : std::ranges::subrange(drafts_.begin(), markers.begin())) {
            if (replaces(draft))
                filesIn.push_back(aside(draft.target));
            filesIn.push_back({Kind::place, draft.file, draft.target});
        }
        for (const Draft& draft : markers) {
            if (replaces(draft))
                markersAside.push_back(aside(draft.target));
            markersIn.push_back({Kind::place, draft.file, draft.target});
        }

        Switch change(draftFolder_);
        change.add({std::move(ready), "a folder cannot be made ready"});
        change.add({std::move(markersAside), "the marker cannot be removed"});
        change.add({std::move(filesIn), "the files cannot be put in place"});
        change.add({std::move(markersIn), "the marker cannot be put in place"});
        const Switch::Outcome outcome = change.make(inPlace);
        if (outcome.fault.empty())
            return;
        if (!outcome.undone)
            for (const Draft& draft : markers)
                if (typeOf(draft.target) == fs::file_type::not_found)
                    log::error("{} is left without its marker, so it is not installed until it is downloaded again",
                               draft.target.parent_path().lexically_relative(root_).native());
        throw std::runtime_error(outcome.fault);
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
        // The folder that a file goes into, or the one that a folder's entry names, as its name ends in a separator.
        require(std::ranges::mismatch(songFolder_, target.parent_path()).in1 == songFolder_.end(),
                "an entry lies outside the song's folder");
        require(std::ranges::all_of(target.lexically_relative(root_),
                                    [this](const fs::path& part) { return part.native().size() <= longestName_; }),
                "an entry's name is too long for the disk");
        for (fs::path folder = target.parent_path(); folder != root_ && folders_.insert(folder).second;)
            folder = folder.parent_path();
        if (name.ends_with('/'))
            return;
        require(info.uncompressed_size < zip64SizeSentinel, "an entry is too large");
        require(target.has_filename(), "an entry's name is a folder's");
        // Lest one draft replace another, which no step could then take back.
        require(targets_.insert(target).second, "two entries have one name");
        unz64_file_pos entry{};
        require(unzGetFilePos64(archive_.get(), &entry) == UNZ_OK, "its list of entries is corrupt");
        drafts_.push_back({target, entry, info.uncompressed_size, draftFolder_ + std::to_string(drafts_.size())});
    }

    /// Folders go where the package needs them and files where no folder must be, and the marker stays a file. No
    /// link is followed, lest a file go outside the data folder.
    void checkShape()
    {
        for (const fs::path& folder : folders_) {
            require(folder.filename() != marker, "the marker would be a folder");
            const auto type = typeOf(folder);
            require(type != fs::file_type::symlink, "a folder is a link");
            require(type == fs::file_type::directory || type == fs::file_type::not_found, "a folder cannot be made");
        }
        for (const Draft& draft : drafts_) {
            require(!folders_.contains(draft.target), "an entry is both a file and a folder");
            if (!canHoldAFile(draft.target)) {
                require(holdsNoFiles(draft.target), "a file cannot have its name");
                obstacles_.insert(draft.target);
            }
        }
    }

    /// As announced: an entry that proves longer is refused while it is copied.
    void checkRoom() const
    {
        const FreeRoom free = freeRoom(root_);
        std::uintmax_t needed = spareSpace + blockSize * folders_.size();
        // Counting stops once past what is free, so the sum cannot overflow.
        for (auto draft = drafts_.begin(); draft != drafts_.end() && needed <= free.bytes; ++draft) {
            const std::uintmax_t bytes = std::min<std::uintmax_t>(draft->size, free.bytes);
            needed += blockSize + (bytes + blockSize - 1) / blockSize * blockSize;
        }
        require(needed <= free.bytes, "it does not fit on the disk");
        // Each draft, each folder and the drafts' own.
        require(!free.files || spareFiles + drafts_.size() + folders_.size() + 1 <= *free.files,
                "the disk can hold no more files");
    }

    void copyEntry(const Draft& draft)
    {
        require(unzGoToFilePos64(archive_.get(), &draft.entry) == UNZ_OK &&
                    unzOpenCurrentFile(archive_.get()) == UNZ_OK,
                "an entry cannot be opened");
        const auto file = files::createNew(draft.file);
        require(file != nullptr, "a file cannot be written");
        std::array<char, chunkSize> chunk{};
        ZPOS64_T copied = 0;
        int length = 0;
        bool written = true;
        while (written && copied <= draft.size &&
               (length = unzReadCurrentFile(archive_.get(), chunk.data(), chunk.size())) > 0) {
            written = std::fwrite(chunk.data(), 1, length, file.get()) == static_cast<std::size_t>(length);
            copied += length;
        }
        require(written && std::fflush(file.get()) == 0, "a file cannot be written");
        // Closing compares the checksum, but only of an entry that was as long as announced.
        require(length == 0 && copied == draft.size && unzCloseCurrentFile(archive_.get()) == UNZ_OK,
                "an entry is corrupt");
    }

    /// Into the drafts, whence it can come back.
    Switch::Step aside(const fs::path& path)
    {
        return {Kind::aside, path, draftFolder_ + "aside" + std::to_string(asides_++)};
    }

    Handle<void, unzClose> archive_;
    fs::path root_;
    fs::path songFolder_; ///< The only one that its entries may lie in.
    std::size_t longestName_ = longestNameIn(root_);
    std::string draftFolder_;
    std::vector<Draft> drafts_;
    std::set<fs::path> folders_;
    std::set<fs::path> targets_; ///< Of the files.
    std::set<fs::path> obstacles_;
    std::size_t asides_ = 0;
    bool ownsDrafts_ = false; ///< Its folder of drafts is its own to remove, until the switch takes care of it.
    Syncer drafted_;          ///< Last, so that its threads end before the rest goes.
};

} // namespace

bool unpack(const std::string& archive, const std::string& root, const std::string& folder,
            const std::function<void()>& inPlace)
{
    if (hasNoEntries(archive)) {
        if (inPlace)
            inPlace();
        return true;
    }
    try {
        Unpacking unpacking(archive, root, folder);
        unpacking.survey();
        unpacking.readEntries();
        unpacking.putInPlace(inPlace);
        return true;
    } catch (const std::runtime_error& fault) {
        log::error("Cannot unpack {}: {}", archive, fault.what());
        return false;
    }
}

} // namespace sonarin::package
