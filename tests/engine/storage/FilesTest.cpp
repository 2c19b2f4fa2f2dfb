/*
 * Checks how paths are resolved, read, listed, renamed and removed below two roots, one for assets
 * and one for data, and how the folder of drafts is cleared. Relative paths lead to the assets,
 * which can be read so but not removed, while absolute paths are taken as they stand. Clearing
 * goes by the name and the kind of each entry: what looks like the program's own draft goes, and a
 * person's file stays and is reported. The fixture sets both roots anew before each test, in a
 * temporary folder.
 */
#include "engine/storage/Files.h"

#include "engine/base/Journal.h"
#include "support/TempDir.h"

#include <SDL_log.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace sonarin::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

class FilesTest : public testing::Test {
protected:
    TempDir root;

    // The data root is given with "/." at its end, which must not show in the paths built from it,
    // such as writablePath().
    void SetUp() override { ASSERT_TRUE(files::setRoots(root / "assets", root / "data/.")); }
};

TEST_F(FilesTest, RelativePathsAreAssetsAndAbsoluteOnesStandAsTheyAre)
{
    // The length is given because the text holds a zero byte, at which a plain literal would end
    // after "a".
    const std::string bytes("a\0b\r\n", 5);
    ASSERT_TRUE(files::write(root / "assets/gfx/a.png", bytes));

    EXPECT_EQ(files::writablePath(), root / "data/files/");
    EXPECT_TRUE(std::filesystem::is_directory(files::writablePath()));
    EXPECT_EQ(files::read("gfx/a.png"), bytes);
    EXPECT_EQ(files::read(root / "assets/gfx/a.png"), bytes);
    EXPECT_EQ(files::size("gfx/a.png"), 5);
}

TEST_F(FilesTest, WhatIsNoFileCannotBeRead)
{
    ASSERT_TRUE(files::write(root / "assets/gfx/empty", ""));
    // An empty file reads as an empty text, where a failed read gives no value, so a caller can
    // tell the two apart. Their sizes are both 0.
    EXPECT_EQ(files::read("gfx/empty"), "");

    const std::string overlong(5000, 'x');
    // Reading /dev/zero would never come to an end, so being there and readable is not enough: it
    // must be a regular file. The 5000 letters pass the system's limit on the length of a name.
    for (const char* path : {"", "gfx", "gfx/missing", "/dev/zero", overlong.c_str()}) {
        EXPECT_FALSE(files::exists(path)) << path;
        EXPECT_EQ(files::read(path), std::nullopt) << path;
        EXPECT_EQ(files::size(path), 0) << path;
    }
}

TEST_F(FilesTest, ListsEveryFileBelowAFolderInOrder)
{
    for (const std::string name : {"gfx/z.png", "gfx/menu/b.png", "gfx/a.png", "sfx/a.ogg"})
        ASSERT_TRUE(files::write(root / "assets/" + name, "x"));

    // The paths come back in the form in which the folder was given, relative or absolute, and
    // sorted, whatever the order of writing.
    EXPECT_THAT(files::list("gfx"), ElementsAre("gfx/a.png", "gfx/menu/b.png", "gfx/z.png"));
    EXPECT_EQ(files::list("gfx/"), files::list("gfx"));
    EXPECT_THAT(files::list(root / "assets/sfx"), ElementsAre(root / "assets/sfx/a.ogg"));
    EXPECT_THAT(files::list("missing"), IsEmpty());
}

TEST_F(FilesTest, RenamesAndRemovesButLeavesTheAssetsAlone)
{
    const std::string icons = files::writablePath() + "icons";
    ASSERT_TRUE(files::write(icons + "/a", "old") && files::write(icons + "/temp", "new"));
    ASSERT_TRUE(files::write(root / "assets/packaged", "x"));

    // The rename replaces a file that is there already. The second finds its source gone, and so
    // reports that nothing was placed.
    EXPECT_TRUE(files::renameUnsynced(icons + "/temp", icons + "/a"));
    EXPECT_EQ(files::renameDurably(icons + "/temp", icons + "/a"), files::Placed::no);
    EXPECT_EQ(files::read(icons + "/a"), "new");
    EXPECT_FALSE(files::createDirectories(icons + "/a"));
    EXPECT_TRUE(files::removeDirectory(icons));
    EXPECT_FALSE(std::filesystem::is_directory(icons));

    EXPECT_FALSE(files::remove("packaged"));
    // An empty path stands for the asset root itself, whose files must survive this.
    files::removeDirectory("");
    EXPECT_TRUE(files::exists("packaged"));
}

TEST_F(FilesTest, DraftsOfTheDataFolderAreKeptApartAndClearedWithoutFollowingALink)
{
    EXPECT_EQ(files::draftFolderFor(files::writablePath() + "icons/a.png"), root / "data/drafts/");
    EXPECT_EQ(files::draftFolderFor(root / "data/store.json"), root / "data/drafts/");
    EXPECT_EQ(files::draftFolderFor(root / "elsewhere/a.png"), root / "elsewhere/");

    const TempDir outside;
    ASSERT_TRUE(files::write(outside / "kept", "outside") && files::write(outside / "folder/kept", "outside"));
    const std::string drafts = root / "data/drafts";
    ASSERT_TRUE(files::write(drafts + "/a.zip.part0", "draft") && files::write(drafts + "/b.zip.unpacking/0", "d"));
    // These names look like the program's own drafts, so the links go. What they lead to must
    // stay, through a symbolic link to a file or a folder and through a hard link alike.
    std::filesystem::create_symlink(outside / "kept", drafts + "/c.part0");
    std::filesystem::create_hard_link(outside / "kept", drafts + "/d.part0");
    std::filesystem::create_symlink(outside / "folder", drafts + "/e.zip.unpacking");
    files::clearDrafts();
    EXPECT_THAT(files::list(drafts), IsEmpty());
    // The listing gives files, so this also rules out a folder or a link left behind.
    EXPECT_TRUE(std::filesystem::is_empty(drafts));

    // A link in the folder's own place gives way to a folder, and what it points to stays.
    std::filesystem::remove(drafts);
    std::filesystem::create_directory_symlink(outside / "folder", drafts);
    files::clearDrafts();
    EXPECT_EQ(std::filesystem::symlink_status(drafts).type(), std::filesystem::file_type::directory);
    EXPECT_THAT(files::list(outside.path()), ElementsAre(outside / "folder/kept", outside / "kept"));
    EXPECT_EQ(files::read(outside / "kept"), "outside");
    EXPECT_EQ(files::read(outside / "folder/kept"), "outside");

    // Whereas a file there is a person's, and stays, and the start says what fails for it.
    std::filesystem::remove(drafts);
    std::ofstream(drafts) << "my drafts";
    // Empties the journal, so that what follows is from the clearing alone.
    journal::take();
    files::clearDrafts();
    EXPECT_EQ(files::read(drafts), "my drafts");
    EXPECT_THAT(journal::take(), ElementsAre(Field(&journal::Entry::text,
                                                   AllOf(HasSubstr(drafts), HasSubstr("File exists"),
                                                         HasSubstr("every download and every change to the store")))));
}

TEST_F(FilesTest, ClearingTheDraftsTakesOnlyWhatThisProgramNamesThereAndNamesTheRestInOneLine)
{
    const std::string drafts = root / "data/drafts/";
    // Files, and a file in each folder, by their paths in the drafts.
    const std::vector<std::string> own{"A1.zip.part0", "store.json.part127", "record.part12",           ".part3",
                                       "probe",        "A1.zip.unpacking/0", "foreign.unpacking/record"};
    std::map<std::string, std::string> persons;
    // Near misses: 128 is past the range, "01", "+1" and "-1" are not how a number is written
    // there, "1x" has more behind it, a folder bears a draft file's name and a file bears a draft
    // folder's name.
    for (const char* path : {"letter.txt", "novel/chapter1.txt", "novel/record", "chapter.part", "chapter.part128",
                             "chapter.part01", "chapter.part-1", "chapter.part+1", "chapter.part1x", "probe.txt",
                             "album.part1/photo.jpg", "notes.unpacking"})
        persons[drafts + path] = path;
    for (const std::string& path : own)
        ASSERT_TRUE(files::write(drafts + path, "draft"));
    for (const auto& [path, text] : persons)
        ASSERT_TRUE(files::write(path, text));
    const TempDir outside;
    ASSERT_TRUE(files::write(outside / "kept", "outside"));
    std::filesystem::create_symlink(outside / "kept", drafts + "diary.txt");
    std::vector<std::string> lines;
    SDL_LogSetOutputFunction([](void* to, int, SDL_LogPriority,
                                const char* line) { static_cast<std::vector<std::string>*>(to)->emplace_back(line); },
                             &lines);

    files::clearDrafts();
    std::map<std::string, std::string> left;
    for (const std::string& path : files::list(drafts))
        left[path] = files::read(path).value_or("");
    // Joins the expected files after they were written, since writing it with them would go
    // through the link. It reads as what the link leads to.
    persons[drafts + "diary.txt"] = "outside";
    EXPECT_EQ(left, persons);
    EXPECT_EQ(std::filesystem::symlink_status(drafts + "diary.txt").type(), std::filesystem::file_type::symlink);
    // The twelve paths above make eleven entries, as "novel" holds two of them, and the link makes
    // twelve. Five are named in sorted order, which leaves 7 more.
    EXPECT_THAT(lines, ElementsAre(drafts + " holds what this program did not put there, which stays as it is: 12 "
                                            "entries, album.part1, chapter.part, chapter.part+1, chapter.part-1, "
                                            "chapter.part01 and 7 more"));

    // The few that the line names are all there are.
    lines.clear();
    std::filesystem::remove_all(drafts);
    ASSERT_TRUE(files::write(drafts + "letter.txt", "") && files::write(drafts + "probe", ""));
    files::clearDrafts();
    EXPECT_THAT(lines, ElementsAre(drafts + " holds what this program did not put there, which stays as it is: 1 "
                                            "entry, letter.txt"));
    EXPECT_THAT(files::list(drafts), ElementsAre(drafts + "letter.txt"));
}

} // namespace
} // namespace sonarin::test
