/*
 * Checks when the texture cache shares, releases and rereads a picture, and what it does with
 * files it cannot decode. The tests write small PNG files into the data directory, load them by
 * path, and judge by pointers, sizes, live bytes and the journal.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Worker.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace sonarin::test {
namespace {

class TextureCacheTest : public EngineTest {
protected:
    // Renames a finished file into place, so a second call with the same name replaces the picture
    // in one step.
    std::string writePicture(const std::string& name, int width)
    {
        const std::string file = dataDir() / name;
        EXPECT_TRUE(halves(width, 10, red, green).savePng(file + ".new"));
        EXPECT_TRUE(files::renameUnsynced(file + ".new", file));
        return file;
    }
};

TEST_F(TextureCacheTest, SharesWhatIsHeldLetsGoOfTheRestAndNoticesAReplacedFile)
{
    const std::string file = writePicture("a.png", 20);
    auto first = textures::load(file);
    EXPECT_EQ(textures::load(file), first);

    writePicture("a.png", 30);
    EXPECT_EQ(textures::load(file)->size().width, 30);
    // The texture still held keeps the old picture; the replacement is a separate texture.
    EXPECT_EQ(first->size().width, 20);
    first.reset();
    EXPECT_EQ(Texture::liveBytes(), 0);
}

TEST_F(TextureCacheTest, APictureDecodedAheadIsNotReadAgain)
{
    const std::string file = writePicture("a.png", 20);
    const auto held = textures::decodeAhead(file);
    worker::waitUntilIdle();

    // Spoil the contents in a way that the cache cannot notice without reading.
    const auto modified = std::filesystem::last_write_time(file);
    // Opened this way the file is not truncated: six bytes are overwritten and the length stays
    // the same.
    std::fstream(file) << "spoilt";
    std::filesystem::last_write_time(file, modified);
    EXPECT_NE(textures::load(file), nullptr);
}

TEST_F(TextureCacheTest, AnUnusableFileGivesNoTextureAndOneLineThatNamesIt)
{
    const std::string good = *files::read(writePicture("good.png", 200));
    std::string absurd = good;
    // Bytes 16 to 23 of a PNG hold its width and height. The length is given because the literal
    // contains zeros.
    absurd.replace(16, 8, "\0\0\xff\xff\0\0\xff\xff", 8);
    const std::map<std::string, std::optional<std::string>> cases{
        {"missing.png", std::nullopt}, {"empty.png", ""},
        {"text.png", "<html>"},        {"cut.png", good.substr(0, good.size() / 2)},
        {"absurd.png", absurd},        {"absurd.jpg", std::string("\xff\xd8\xff\xc0\0\x11\x08\xff\xf0\xff\xf0", 11)},
    };
    for (const auto& [name, bytes] : cases) {
        if (bytes)
            files::write(dataDir() / name, *bytes);
        EXPECT_EQ(Sprite::create(dataDir() / name), nullptr);
        EXPECT_EQ(textures::load(dataDir() / name), nullptr);
        // Both attempts above together must leave exactly one line.
        EXPECT_THAT(take(journal::Kind::error), testing::ElementsAre(testing::HasSubstr(name)));
    }
}

} // namespace
} // namespace sonarin::test
