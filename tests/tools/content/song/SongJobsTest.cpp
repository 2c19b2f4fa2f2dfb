/*
 * The tests build one song from its words, its drawings and a score made here, with the song,
 * picture and package jobs in one plan. They follow the catalogue to the package and compare its
 * entries with the built files, then look at the lettering's pixels. The last test sets the words
 * against the score, and expects a fault when either has a picture that the other lacks.
 */
#include "content/song/SongJobs.h"

#include "content/SongFiles.h"
#include "content/driver/Builder.h"
#include "content/picture/PictureJobs.h"
#include "content/song/Lyrics.h"
#include "content/song/Packages.h"
#include "tools/content/ContentFolder.h"

#include <rapidjson/document.h>
#include <unzip.h>

#include <algorithm>
#include <array>

namespace sonarin::content {
namespace {

using testing::ElementsAre;

/// The names and the bytes of an archive's entries, in its order.
std::vector<std::pair<std::string, std::string>> unpack(const Path& file)
{
    std::vector<std::pair<std::string, std::string>> entries;
    const Handle<void, unzClose> archive(unzOpen(file.c_str()));
    for (int status = unzGoToFirstFile(archive.get()); status == UNZ_OK; status = unzGoToNextFile(archive.get())) {
        unz_file_info info{};
        // The array starts as zeros and the names are shorter than it, so each name ends at a
        // zero.
        std::array<char, 256> name{};
        unzGetCurrentFileInfo(archive.get(), &info, name.data(), name.size(), nullptr, 0, nullptr, 0);
        // The archive states the unpacked size, which gives the buffer its length before the entry
        // is read.
        std::string bytes(info.uncompressed_size, '\0');
        unzOpenCurrentFile(archive.get());
        unzReadCurrentFile(archive.get(), bytes.data(), bytes.size());
        entries.emplace_back(name.data(), bytes);
    }
    return entries;
}

class SongJobsTest : public ContentFolder {
protected:
    SongJobsTest()
    {
        // The fixture's small palette has to go first, as a link cannot take the place of an
        // existing folder.
        remove_all(root / "common");
        create_directory_symlink(SONARIN_CONTENT_SOURCES "/common", root / "common");
        writeWords("1: La la | la la\n4: A-yo ki-ta ber-nya-nyi ber-sa-ma se-pan-jang ha-ri, ka-wan!");
        draw(song / "icon.svg", "");
        draw(song / "gfx/Latar.jpg.svg", "");
        // This drawing cannot be parsed, and its song is not in the plan, so each build that
        // succeeds also shows that it was left alone.
        write("songs/SceneLaguA1NotInTheTable/gfx/Broken.svg", "<");
    }

    void writeWords(std::string_view lyrics) const
    {
        // The quotation marks and the ampersand in the title must come through the catalogue
        // unharmed.
        write(song / "words.txt", fmt::format("title: \"Aku\" & Kendaraan Bermacam-Macam\n{}", lyrics));
    }

    // A cache folder not used before makes every job run; the same name again lets unchanged
    // results be reused.
    void buildWith(const Path& cache) const
    {
        Plan plan{.root = root, .output = output, .songs = {&score}};
        addSongJobs(plan);
        addPictureJobs(plan);
        addPackageJobs(plan);
        build(plan, Cache(temp / cache), "");
    }

    const SongScore score{
        .name = "SceneLaguB3Coba",
        .number = 6,
        .capitalLetters = true,
        .lines = {{.picture = 1, .wipe = {upTo(45, 2), rest(1), upTo(100, 3)}}, {}, {.picture = 4}, {.picture = 1}},
    };
    // Members are initialised in the order of their declaration, so this comes after the score,
    // and the package's path after the output folder.
    const Path song = folderOf(score);
    const Path output = temp / "output";
    const Path package = output / "server/Rivar/B3Coba.zip";
};

TEST_F(SongJobsTest, TheCatalogueLeadsToAPackageOfTheSongsFolder)
{
    buildWith("cache");

    rapidjson::Document catalogue;
    catalogue.Parse(files::read(output / "server/Rivar/songsdata/data.json")->c_str());
    ASSERT_EQ(catalogue["songs"].Size(), 1U);
    const auto& record = catalogue["songs"][0];
    EXPECT_STREQ(record["title"].GetString(), "\"Aku\" & Kendaraan Bermacam-Macam");
    EXPECT_EQ(record["category"].GetInt(), 2);
    const std::string codename = record["codename"].GetString();
    EXPECT_TRUE(exists(output / "server/Rivar/icons" / (codename + ".png")));
    EXPECT_TRUE(exists(output / "assets/gfx/icons" / (codename + ".png")));

    std::vector<std::string> names;
    for (const auto& [name, bytes] : unpack(output / "server/Rivar" / (codename + ".zip"))) {
        // The catalogue's path is the folder that the entries lie in, so the names left are
        // relative to the song.
        names.push_back(Path(name).lexically_relative(record["path"].GetString()));
        // Comparing inside EXPECT_TRUE makes a failure print the entry's name instead of its
        // bytes.
        EXPECT_TRUE(bytes == files::read(output / "songs" / name)) << name;
    }
    // Picture 1 is sung twice in the score but has one pair of images. The words and the icon are
    // not packed.
    EXPECT_THAT(names, ElementsAre("gfx/Judul.png", "gfx/Latar.jpg", "gfx/Lirik1A.png", "gfx/Lirik1B.png",
                                   "gfx/Lirik4A.png", "gfx/Lirik4B.png", "offline.tamro"));
}

TEST_F(SongJobsTest, APackageChangesWithItsFilesAndOnlyWithThem)
{
    buildWith("cache");
    const auto first = files::read(package);
    // Everything is made anew here, so equal bytes mean that nothing of the time or the run gets
    // into the archive.
    buildWith("another cache");
    EXPECT_TRUE(files::read(package) == first);

    draw(song / "gfx/Latar.jpg.svg", "<rect width='9' height='9'/>");
    buildWith("cache");
    EXPECT_FALSE(files::read(package) == first);
}

TEST_F(SongJobsTest, LetteringFitsItsPlaceAndALitLineCoversThePlainOneExactly)
{
    buildWith("cache");

    const auto title = loadPng(output / song / "gfx/Judul.png");
    EXPECT_EQ(title.width(), 640);
    EXPECT_LE(title.height(), 230);

    const auto plain = loadPng(output / song / "gfx/Lirik4A.png");
    const auto lit = loadPng(output / song / "gfx/Lirik4B.png");
    // Equal alpha at every pixel means that the lit line hides the plain one with no edge left
    // over, while the colours must still differ.
    const auto alpha = [](std::uint32_t pixel) { return pixel >> 24; };
    EXPECT_EQ(plain.width(), 800);
    EXPECT_TRUE(std::ranges::equal(plain.pixels(), lit.pixels(), {}, alpha, alpha));
    EXPECT_FALSE(std::ranges::equal(plain.pixels(), lit.pixels()));
}

TEST_F(SongJobsTest, TheWordsMustMatchTheScore)
{
    Sources sources(root);
    // The dots in the pattern stand for digits that depend on the lettering's widths; the stops at
    // 45 and 100 come from the score.
    EXPECT_THAT(wipeReport(sources, score),
                testing::ContainsRegex(R"(la\(5.\) \| la\(..\) la\(100\).*line 1 stops at 45 \(2 s\) 100)"));

    writeWords("1: la");
    EXPECT_THAT([&] { buildWith("cache"); }, failsWith("words.txt: picture 4 has no words"));
    // Picture 4 has words again, so the fault left is picture 2, which the score never shows.
    writeWords("1: la\n2: li\n4: lu");
    EXPECT_THAT([&] { buildWith("cache"); }, failsWith("words.txt: no line of the score shows picture 2"));
}

} // namespace
} // namespace sonarin::content
