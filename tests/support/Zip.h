#pragma once

#include "engine/storage/Files.h"
#include "support/TempDir.h"

#include <zip.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sonarin::test {

/// Names and contents.
using ZipEntries = std::vector<std::pair<std::string, std::string>>;

/// Writes an archive in which nothing is compressed, so that a test can find an entry's content there and spoil it.
inline void writeZip(const std::string& file, const ZipEntries& entries)
{
    zipFile archive = zipOpen(file.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, content] : entries) {
        zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
        zipWriteInFileInZip(archive, content.data(), content.size());
        zipCloseFileInZip(archive);
    }
    zipClose(archive, nullptr);
}

/// The bytes of such an archive.
inline std::string zipOf(const ZipEntries& entries)
{
    const TempDir folder;
    const std::string file = folder / "archive.zip";
    writeZip(file, entries);
    return files::read(file).value();
}

/// An entry whose headers announce a size, whatever the length of its content.
struct Announced {
    std::string name;
    std::string content;
    std::uint64_t size;
};

/// The bytes of an archive of deflated entries.
inline std::string zipAnnouncing(const std::vector<Announced>& entries)
{
    const TempDir folder;
    const std::string file = folder / "archive.zip";
    zipFile archive = zipOpen64(file.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, content, size] : entries) {
        z_stream stream{};
        deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
        std::string deflated(deflateBound(&stream, content.size()), '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
        stream.avail_in = static_cast<uInt>(content.size());
        stream.next_out = reinterpret_cast<Bytef*>(deflated.data());
        stream.avail_out = static_cast<uInt>(deflated.size());
        deflate(&stream, Z_FINISH);
        deflated.resize(stream.total_out);
        deflateEnd(&stream);

        zipOpenNewFileInZip4_64(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_BEST_COMPRESSION, 1, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 0, 0,
                                1);
        zipWriteInFileInZip(archive, deflated.data(), static_cast<unsigned>(deflated.size()));
        zipCloseFileInZipRaw64(
            archive, size, crc32(0, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size())));
    }
    zipClose(archive, nullptr);
    return files::read(file).value();
}

} // namespace sonarin::test
