/*
 * Collects the files below "assets", "server" and each song's folder, in that order; a song that
 * stands twice in `songs` has its files listed twice.
 */
#include "content/Plan.h"

#include "content/SongFiles.h"

namespace sonarin::content {

std::vector<Path> Plan::sourceFiles() const
{
    std::vector<Path> folders{"assets", "server"};
    for (const SongScore* score : songs)
        folders.push_back(folderOf(*score));

    std::vector<Path> files;
    for (const Path& folder : folders)
        for (Path& file : filesBelow(root, folder))
            files.push_back(std::move(file));
    return files;
}

} // namespace sonarin::content
