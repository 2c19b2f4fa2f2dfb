#pragma once

#include "engine/storage/Files.h"
#include "support/TempDir.h"

#include <zip.h>

#include <string>
#include <utility>
#include <vector>

namespace sonarin::test {

/// Names and contents.
using ZipEntries = std::vector<std::pair<std::string, std::string>>;

/// The bytes of an archive. Nothing is compressed, so a test can find an entry's content there and spoil it.
inline std::string zipOf(const ZipEntries& entries)
{
    const TempDir folder;
    const std::string file = folder / "archive.zip";
    zipFile archive = zipOpen(file.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, content] : entries) {
        zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
        zipWriteInFileInZip(archive, content.data(), content.size());
        zipCloseFileInZip(archive);
    }
    zipClose(archive, nullptr);
    return files::read(file).value();
}

} // namespace sonarin::test
