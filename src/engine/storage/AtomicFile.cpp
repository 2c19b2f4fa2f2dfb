/*
 * Writes a file as a numbered draft and renames it into place at the end. The open handle `draft_`
 * is the state that the steps share: the constructor opens it, `write` fills it, and `commit`
 * flushes, renames and closes it. A failure records `fault_` and drops the handle, so later calls
 * find it null and fail too.
 */
#include "engine/storage/AtomicFile.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <utility>

namespace sonarin {
namespace {

constexpr unsigned maxWriters = 128;
constexpr std::string_view draftEnding = ".part";

} // namespace

AtomicFile::AtomicFile(std::string destination) : destination_(std::move(destination))
{
    const std::string folder = files::draftFolderFor(destination_);
    files::createDirectories(std::filesystem::path(destination_).parent_path());
    files::createDirectories(folder);

    const std::string name = std::filesystem::path(destination_).filename();
    // A taken name leads on to the next number: with `a.part0` there, `a.part1` is tried. Any
    // other error ends the search.
    for (unsigned number = 0; number < maxWriters && !draft_; ++number) {
        draftPath_ = fmt::format("{}{}{}{}", folder, name, draftEnding, number);
        draft_ = files::createNew(draftPath_);
        if (!draft_ && errno != EEXIST && errno != ELOOP)
            break;
    }
    if (!draft_)
        fault_ = fmt::format("no draft can be created in {}: {}", folder, std::strerror(errno));
}

AtomicFile::~AtomicFile()
{
    discard();
}

bool AtomicFile::isDraftName(std::string_view name)
{
    const std::size_t ending = name.rfind(draftEnding);
    if (ending == std::string_view::npos)
        return false;
    // `a.part12` passes, but `a.part012` fails the comparison of the digits and `a.part128` the
    // limit.
    const std::string_view digits = name.substr(ending + draftEnding.size());
    unsigned number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // As the number is written: no sign, no leading zero.
    return error == std::errc() && end == digits.data() + digits.size() && number < maxWriters &&
           digits == std::to_string(number);
}

bool AtomicFile::write(std::string_view bytes)
{
    // The stream is buffered, so a full disk may show only at the flush in `commit`.
    if (draft_ && !bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), draft_.get()) != bytes.size())
        fail("the draft cannot be written");
    return draft_ != nullptr;
}

files::Placed AtomicFile::commit()
{
    // The data is on disk before it takes the name, lest a power cut leave the name on an empty file.
    if (!draft_)
        return files::Placed::no;
    if (std::fflush(draft_.get()) != 0 || fsync(fileno(draft_.get())) != 0) {
        fail("the draft cannot be put on disk");
        return files::Placed::no;
    }
    const files::Placed placed = files::renameDurably(draftPath_, destination_);
    if (placed == files::Placed::no)
        fail("the draft cannot take its name");
    // Closed without `discard`, since after the rename nothing of the draft is left to remove.
    draft_.reset();
    return placed;
}

void AtomicFile::fail(std::string_view what)
{
    // The reason is taken first, because removing the draft can change errno.
    fault_ = fmt::format("{}: {}", what, std::strerror(errno));
    discard();
}

void AtomicFile::discard()
{
    if (draft_)
        files::remove(draftPath_);
    draft_.reset();
}

} // namespace sonarin
