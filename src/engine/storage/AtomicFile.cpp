#include "engine/storage/AtomicFile.h"

#include "engine/storage/Files.h"

#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

namespace sonarin {
namespace {

constexpr int maxWriters = 128;

/// Locks and empties a draft, unless another writer holds it or has just renamed it.
bool claim(std::FILE* draft, const std::string& path)
{
    using Status = struct stat;
    const int descriptor = fileno(draft);
    Status opened{};
    Status named{};
    return flock(descriptor, LOCK_EX | LOCK_NB) == 0 && fstat(descriptor, &opened) == 0 &&
           stat(path.c_str(), &named) == 0 && opened.st_ino == named.st_ino &&
           (opened.st_size == 0 || ftruncate(descriptor, 0) == 0);
}

std::string draftPath(const std::string& destination, int number)
{
    return fmt::format("{}.part{}", destination, number);
}

/// A name that `draftPath` gives, beside a destination of any name.
bool isDraft(const std::string& name)
{
    for (int number = 0; number < maxWriters; ++number) {
        const std::string ending = draftPath("", number);
        if (name.size() > ending.size() && name.ends_with(ending))
            return true;
    }
    return false;
}

} // namespace

AtomicFile::AtomicFile(std::string destination) : destination_(std::move(destination))
{
    files::createDirectories(std::filesystem::path(destination_).parent_path());

    // Drafts are numbered rather than named at random, so the next attempt takes over what a kill left behind.
    for (int number = 0; number < maxWriters; ++number) {
        draftPath_ = draftPath(destination_, number);
        draft_.reset(std::fopen(draftPath_.c_str(), "abe"));
        if (!draft_ || claim(draft_.get(), draftPath_))
            return;
    }
    draft_.reset();
}

AtomicFile::~AtomicFile()
{
    discard();
}

bool AtomicFile::write(std::string_view bytes)
{
    if (draft_ && !bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), draft_.get()) != bytes.size())
        discard();
    return draft_ != nullptr;
}

bool AtomicFile::sync()
{
    if (draft_ && (std::fflush(draft_.get()) != 0 || fsync(fileno(draft_.get())) != 0))
        discard();
    return draft_ != nullptr;
}

bool AtomicFile::commit()
{
    return commitName() && files::sync(std::filesystem::path(destination_).parent_path());
}

bool AtomicFile::commitName()
{
    // The data is on disk before it takes the name, lest a power cut leave the name on an empty file.
    if (!sync() || !files::rename(draftPath_, destination_)) {
        discard();
        return false;
    }
    draft_.reset();
    return true;
}

void AtomicFile::clearDrafts(const std::string& directory)
{
    std::error_code error;
    for (std::filesystem::directory_iterator entry(directory, error), end; entry != end; entry.increment(error)) {
        const std::string path = entry->path();
        if (!entry->is_regular_file(error) || !isDraft(entry->path().filename()))
            continue;
        const Handle<std::FILE, std::fclose> draft(std::fopen(path.c_str(), "r+be"));
        if (draft && claim(draft.get(), path))
            files::remove(path);
    }
}

void AtomicFile::discard()
{
    if (draft_)
        files::remove(draftPath_);
    draft_.reset();
}

} // namespace sonarin
