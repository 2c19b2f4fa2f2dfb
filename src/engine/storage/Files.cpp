#include "engine/storage/Files.h"

#include "engine/base/Log.h"
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

namespace sonarin::files {
namespace {

namespace fs = std::filesystem;

std::string assetsRoot;
std::string dataRoot;
std::string writableRoot;
std::string draftsRoot;

std::string asRoot(const std::string& directory)
{
    std::error_code error;
    return (fs::absolute(directory, error) / "").lexically_normal();
}

/// Gives `call` the file or folder, and whether it and the opening and closing succeeded.
bool withOpened(const std::string& path, int (*call)(int))
{
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool done = call(descriptor) == 0;
    return close(descriptor) == 0 && done;
}

/// Written and removed at the start, to learn whether the drafts can be written.
constexpr std::string_view probeName = "probe";

/// Whether this program can have put the entry directly in the drafts: it gives its own names to its drafts of files
/// and its folders of changes, and never to a link, though one may stand in their place.
bool isOwnDraft(const fs::directory_entry& entry)
{
    std::error_code error;
    const fs::file_type type = entry.symlink_status(error).type();
    const std::string name = entry.path().filename();
    if (name.ends_with(changeFolderEnding))
        return type == fs::file_type::directory || type == fs::file_type::symlink;
    return (name == probeName || AtomicFile::isDraftName(name)) &&
           (type == fs::file_type::regular || type == fs::file_type::symlink);
}

/// In one line however many there are: their count, and the first few of their names, which the folder shows in full.
void logOthers(std::vector<std::string> names)
{
    constexpr std::size_t named = 5;
    if (names.empty())
        return;
    std::ranges::sort(names);
    const std::size_t shown = std::min(names.size(), named);
    log::info("{} holds what this program did not put there, which stays as it is: {} {}, {}{}", draftsRoot,
              names.size(), names.size() == 1 ? "entry" : "entries",
              fmt::join(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(shown), ", "),
              names.size() > shown ? fmt::format(" and {} more", names.size() - shown) : "");
}

/// Says once, at the start, what keeps the drafts from being written or from taking their files' names, and which files
/// fail for it, rather than leaving every later write to fail without a reason.
void checkDrafts()
{
    const auto refuse = [](std::string_view why) {
        log::error(
            "{} cannot hold the drafts of the files that are downloaded or saved: {}. Until it can, every download "
            "and every change to the store fails",
            draftsRoot, why);
    };
    std::error_code error;
    fs::create_directory(draftsRoot, error);
    if (error)
        return refuse(error.message());
    const std::string probe = draftsRoot + std::string(probeName);
    if (!files::createNew(probe))
        return refuse(std::strerror(errno));
    files::remove(probe);
    // A draft takes its file's name only on its own disk: a file's in the writable folder, and the store's beside it.
    struct stat drafts {};
    struct stat writable {};
    struct stat data {};
    if (stat(draftsRoot.c_str(), &drafts) != 0 || stat(writableRoot.c_str(), &writable) != 0 ||
        stat(dataRoot.c_str(), &data) != 0)
        return;
    std::string disks;
    std::string failing;
    if (drafts.st_dev != writable.st_dev) {
        disks = writableRoot;
        failing = fmt::format("every file saved in {} (the downloads, the catalogue, the icons and the ads' files)",
                              writableRoot);
    }
    if (drafts.st_dev != data.st_dev) {
        disks += (disks.empty() ? "" : " and ") + dataRoot;
        failing += (failing.empty() ? "" : " and ") + std::string("every change to the store");
    }
    if (!failing.empty())
        log::error("{} is on another disk than {}, and a file can take a name only on its own disk. Until it is not, "
                   "{} fails",
                   draftsRoot, disks, failing);
}

} // namespace

bool setRoots(const std::string& assetsDir, const std::string& dataDir)
{
    assetsRoot = asRoot(assetsDir);
    dataRoot = asRoot(dataDir);
    writableRoot = dataRoot + "files/";
    draftsRoot = dataRoot + "drafts/";
    return createDirectories(writableRoot);
}

const std::string& writablePath()
{
    return writableRoot;
}

const std::string& dataPath()
{
    return dataRoot;
}

std::string draftFolderFor(const std::string& destination)
{
    std::error_code error;
    const fs::path path = fs::absolute(destination, error).lexically_normal();
    return !dataRoot.empty() && path.native().starts_with(dataRoot) ? draftsRoot : (path.parent_path() / "").native();
}

void clearDrafts(const std::vector<std::string>& kept)
{
    if (draftsRoot.empty())
        return;
    // Without the final slash, a link in the folder's place is seen as one, and removed rather than followed.
    const fs::path folder = fs::path(draftsRoot).parent_path();
    std::error_code error;
    std::vector<std::string> others;
    // A file in its place is a person's, and stays: the check below then says what fails for it.
    const fs::file_type type = fs::symlink_status(folder, error).type();
    if (type == fs::file_type::symlink)
        fs::remove(folder, error);
    else if (type == fs::file_type::directory)
        for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
            if (std::ranges::find(kept, entry->path().native()) != kept.end())
                continue;
            if (isOwnDraft(*entry))
                fs::remove_all(entry->path(), error);
            else
                others.push_back(entry->path().filename());
        }
    logOthers(std::move(others));
    checkDrafts();
}

std::string resolve(const std::string& path)
{
    return path.starts_with('/') ? path : assetsRoot + path;
}

bool exists(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(resolve(path), error);
}

std::uintmax_t size(const std::string& path)
{
    std::error_code error;
    const std::uintmax_t bytes = fs::file_size(resolve(path), error);
    return error ? 0 : bytes;
}

std::optional<std::string> read(const std::string& path)
{
    // Asked for its size, the library says why a name is no regular file, as a folder's "Is a directory".
    if (std::error_code error; fs::file_size(resolve(path), error) == static_cast<std::uintmax_t>(-1)) {
        errno = error.value();
        return std::nullopt;
    }
    // The size is the open file's, since another may take its name at any moment.
    std::ifstream file(resolve(path), std::ios::binary | std::ios::ate);
    const std::streamsize length = file.tellg();
    if (length < 0)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    if (!file.seekg(0).read(bytes.data(), length)) {
        // Unless reading failed, the file ended early, as when another program cuts it short meanwhile.
        if (file.eof())
            errno = ENODATA;
        return std::nullopt;
    }
    return bytes;
}

std::vector<std::string> list(const std::string& directory)
{
    const fs::path root = resolve(directory);
    std::vector<std::string> paths;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(root, error), end; entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error))
            paths.push_back(directory / entry->path().lexically_relative(root));
    }
    std::ranges::sort(paths);
    return paths;
}

Handle<std::FILE, std::fclose> createNew(const std::string& path)
{
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    Handle<std::FILE, std::fclose> file(descriptor < 0 ? nullptr : fdopen(descriptor, "wb"));
    if (descriptor >= 0 && !file)
        close(descriptor);
    return file;
}

bool write(const std::string& path, std::string_view bytes)
{
    AtomicFile file(path);
    return file.write(bytes) && file.commit() == Placed::synced;
}

bool renameUnsynced(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

Placed renameDurably(const std::string& from, const std::string& to)
{
    if (!renameUnsynced(from, to))
        return Placed::no;
    if (sync(fs::path(to).parent_path()))
        return Placed::synced;
    log::info("{} is in place, but its folder could not be synced", to);
    return Placed::unsynced;
}

bool remove(const std::string& path)
{
    std::error_code error;
    return fs::remove(path, error);
}

bool removeDirectory(const std::string& path)
{
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

bool createDirectories(const std::string& path)
{
    std::error_code error;
    fs::create_directories(path, error);
    if (error)
        errno = error.value();
    return !error;
}

bool sync(const std::string& path)
{
    return withOpened(path, fsync);
}

} // namespace sonarin::files
