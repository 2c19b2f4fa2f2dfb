#include "catalogue/Package.h"
#include "engine/storage/Files.h"
#include "fuzz/Fuzzer.h"
#include "support/TempDir.h"

#include <algorithm>
#include <cassert>

namespace sonarin::test {

/// Unpacks the input over an installed song.
void fuzz(std::string_view input)
{
    const TempDir folder;
    const std::string root = folder / "data/files/";
    const std::string archive = root + "song.zip";
    const std::vector<std::string> before{root + "Song/gfx/a.png", root + "Song/" + package::marker, archive};
    for (const std::string& file : before)
        files::write(file, input);

    const bool unpacked = package::unpack(archive, root);

    const std::vector<std::string> after = files::list(folder.path());
    assert(std::ranges::all_of(after, [&](const std::string& file) { return file.starts_with(root); }));
    assert(std::ranges::includes(after, before));
    if (!unpacked)
        assert(after == before && files::read(before[0]) == input && files::read(before[1]) == input);
}

} // namespace sonarin::test
