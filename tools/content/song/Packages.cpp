/*
 * Plans one zip archive per song and packs it when the job runs. contentsOf() picks the song's
 * files out of the outputs of the jobs already planned, so the jobs that make those files must be
 * in the plan before addPackageJobs() is called. The list serves both as the job's needs and as
 * what writePackage() reads back from the output folder.
 */
#include "content/song/Packages.h"

#include "content/SongFiles.h"
#include "engine/base/Handle.h"

#include <zip.h>

#include <algorithm>
#include <stdexcept>

namespace sonarin::content {
namespace {

int closeArchive(zipFile archive)
{
    return zipClose(archive, nullptr);
}

bool addEntry(zipFile archive, const Path& name, const std::string& bytes)
{
    // Every entry has the same date, so that the same files give the same archive.
    const zip_fileinfo info{.tmz_date = {.tm_mday = 1, .tm_year = 1980}};
    // These formats are compressed already, so their bytes are stored as they are.
    const bool compressed = name.extension() == ".png" || name.extension() == ".jpg" || name.extension() == ".ogg";
    return zipOpenNewFileInZip(archive, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                               compressed ? 0 : Z_DEFLATED, compressed ? 0 : Z_BEST_COMPRESSION) == ZIP_OK &&
           zipWriteInFileInZip(archive, bytes.data(), bytes.size()) == ZIP_OK && zipCloseFileInZip(archive) == ZIP_OK;
}

void writePackage(const Path& file, const Path& output, const std::vector<Path>& contents)
{
    Handle<void, closeArchive> archive(zipOpen(file.c_str(), APPEND_STATUS_CREATE));
    const auto add = [&](const Path& entry) {
        return addEntry(archive.get(), entry.lexically_relative("songs"), files::read(output / entry).value());
    };
    // Closing finishes the archive and can fail too, so it is done here, where its result counts.
    // release() keeps the handle from closing it again; after an earlier failure the handle does
    // the closing.
    if (!archive || !std::ranges::all_of(contents, add) || closeArchive(archive.release()) != ZIP_OK)
        throw std::runtime_error("cannot write the archive");
}

/// The marker comes last: a song whose unpacking is cut short does not look installed.
std::vector<Path> contentsOf(const Plan& plan, const SongScore& score)
{
    // The slash keeps songs/ab from also taking the files of songs/abc.
    const std::string folder = folderOf(score).string() + '/';
    std::vector<Path> contents;
    for (const Job& job : plan.jobs)
        std::ranges::copy_if(job.outputs, std::back_inserter(contents),
                             [&](const Path& output) { return output.native().starts_with(folder); });
    std::ranges::sort(contents, {}, [](const Path& file) { return std::pair(file.extension() == ".tamro", file); });
    return contents;
}

} // namespace

void addPackageJobs(Plan& plan)
{
    for (const SongScore* score : plan.songs) {
        const auto contents = contentsOf(plan, *score);
        plan.jobs.push_back({
            .outputs = {"server/Rivar/" + codenameOf(*score) + ".zip"},
            .needs = contents,
            .code = {"tools/content/song"},
            .work = [output = plan.output, contents](Sources&,
                                                     auto files) { writePackage(files[0], output, contents); },
        });
    }
}

} // namespace sonarin::content
