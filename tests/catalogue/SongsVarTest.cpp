/*
 * Registers small catalogues and checks what becomes of the song list, the stored versions, the
 * Java calls and the downloaded files. The fixture's registerSongs writes the catalogue to the
 * file that SongsVar reads, so stored keys a test needs are set before that call. Downloads end in
 * their own time, so those tests poll with waitUntil before they look at files, flags or slots.
 */
#include "catalogue/SongsVar.h"

#include "engine/storage/Json.h"
#include "engine/storage/Store.h"
#include "support/DiskCalls.h"
#include "support/MenuTest.h"
#include "support/Zip.h"

#include <gmock/gmock.h>

#include <map>

namespace sonarin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class SongsVarTest : public MenuTest {
protected:
    static void registerSongs(const std::string& catalogue)
    {
        files::write(writable("songsdata/data.json"), catalogue);
        SongsVar::registerSongs();
    }
};

TEST_F(SongsVarTest, OnlyAVersionAboveTheOneTakenInIsAnUpdate)
{
    // With version 4 offered, a stored 3 makes an update and a stored 5 does not. Registering
    // leaves both stored numbers alone, while fresh, which had none, gets 4 recorded. The bare
    // entry names no version and gets no key, so reading it falls back to -1.
    store::setInt("VER_raised", 3);
    store::setInt("VER_lowered", 5);
    store::setBool("downloadingraised", true);
    registerSongs(catalogueOf({song("fresh", 4), song("raised", 4), song("lowered", 4), R"({"codename": "bare"})"}));

    for (const auto& [codename, hasUpdate, takenIn] :
         {std::tuple{"fresh", false, 4}, {"raised", true, 3}, {"lowered", false, 5}, {"bare", false, -1}}) {
        EXPECT_EQ(SongsVar::find(codename)->hasUpdate, hasUpdate) << codename;
        EXPECT_EQ(store::getInt(std::string("VER_") + codename, -1), takenIn) << codename;
    }
    EXPECT_FALSE(store::getBool("downloadingraised"));
}

TEST_F(SongsVarTest, AFirstStartWithManySongsWritesTheStoreOnceAndWhole)
{
    constexpr int many = 2000;
    std::vector<std::string> songs;
    // Versions run from 1 to 5, so s7 gets 1 + 7 % 5 = 3, and neighbours differ enough for a
    // mix-up to show.
    for (int i = 0; i < many; ++i)
        songs.push_back(song(fmt::format("s{}", i), 1 + i % 5));
    files::write(writable("songsdata/data.json"), catalogueOf(songs));
    advance(0);
    const DiskCalls disk;

    using namespace std::chrono_literals;
    EXPECT_LT(timeOf(SongsVar::registerSongs), 1s);
    // Before any frame ends.
    store::flush();
    // One rename for 4000 keys: the changes are gathered and the file is replaced as a whole.
    EXPECT_EQ(disk.renamesTo(dataDir() / "store.json"), 1);
    std::map<std::string, Json> stored;
    for (auto& [key, value] :
         Json::parse(files::read(dataDir() / "store.json").value_or("")).value_or(Json()).members())
        stored.emplace(key, value);
    for (int i = 0; i < many; ++i) {
        const std::string codename = fmt::format("s{}", i);
        ASSERT_EQ(stored["VER_" + codename].asInt(), 1 + i % 5) << codename;
        ASSERT_EQ(stored["downloading" + codename].asBool(), false) << codename;
    }
}

TEST_F(SongsVarTest, ABadStoredCatalogueGivesNoSongs)
{
    registerSongs("<html>");
    EXPECT_THAT(SongsVar::SongsData, IsEmpty());
}

TEST_F(SongsVarTest, AnOptionalUpdateOnlyAsks)
{
    // Version 1 and no version at all raise no dialog, though forced_update is 1.
    registerSongs(R"({"app_version": 1, "forced_update": 1, "songs": []})");
    registerSongs(R"({"forced_update": 1, "songs": []})");
    EXPECT_THAT(javaCalls("showDialogUpdate"), IsEmpty());

    registerSongs(R"({"app_version": 2, "forced_update": 2, "songs": []})");
    EXPECT_THAT(javaCalls("showDialogUpdate"), ElementsAre("(false)"));
    engine().enterBackground();
    engine().enterForeground();
    EXPECT_FALSE(sceneManager().paused() || sceneManager().ended());
}

TEST_F(SongsVarTest, AForcedUpdateHaltsTheAppAndEndsThatRunAtItsReturn)
{
    // An empty song object still makes an entry, so the list is filled even when the update is
    // forced.
    registerSongs(R"({"app_version": 2, "forced_update": 1, "songs": [{}]})");
    EXPECT_THAT(javaCalls("showDialogUpdate"), ElementsAre("(true)"));
    EXPECT_THAT(SongsVar::SongsData, SizeIs(1));
    advance(20);
    EXPECT_EQ(sceneName(), "SceneSplash");

    // Leaving alone does not end the run; the return does.
    engine().enterBackground();
    EXPECT_FALSE(sceneManager().ended());
    engine().enterForeground();
    EXPECT_TRUE(sceneManager().ended());

    launchApp(); // The Java side starts the app again in the same process; only its own catalogue may end it.
    engine().enterBackground();
    engine().enterForeground();
    EXPECT_FALSE(sceneManager().ended());
}

TEST_F(SongsVarTest, EachIconReachesItsOwnFileWhateverTheCodename)
{
    // One codename is the tail of another, and the third has characters with a meaning in URLs.
    // Each icon is served with its codename as content, so a swapped file would show.
    const std::vector<std::string> codenames{"tempe", "e", "apa? #1 100%"};
    registerSongs(catalogueOf({song(codenames[0]), song(codenames[1]), song(codenames[2])}));
    for (const std::string& codename : codenames) {
        server.serve("/Rivar/icons/" + codename + ".png", codename);
        SongsVar::downloadIcon(codename);
        ASSERT_TRUE(waitUntil([&] { return files::exists(SongsVar::iconFile(codename)); }));
    }
    EXPECT_THAT(files::list(writable("icons")), SizeIs(codenames.size()));
    for (const std::string& codename : codenames)
        EXPECT_EQ(files::read(writable("icons/" + codename + ".png")), codename);
}

TEST_F(SongsVarTest, ADownloadThatEndsAwayFromTheMenuIsStillRecorded)
{
    store::setInt("VER_a b?", 1);
    // The same codename is listed twice: the stored 1 becomes 3, the higher of the two, and both
    // entries lose their update.
    registerSongs(catalogueOf({song("a b?", 2), song("a b?", 3)}));
    server.serve("/Rivar/a b?.zip", zipOf({{"SceneLagua b?/offline.tamro", ""}}));
    // The flag goes up before the download, as the wait below ends when it is down.
    SongsVar::setDownloading("a b?", true);
    SongsVar::downloadSong("a b?");

    ASSERT_TRUE(waitUntil([] { return !SongsVar::isDownloading("a b?"); }));
    EXPECT_TRUE(SongsVar::isInstalled("a b?"));
    EXPECT_EQ(store::getInt("VER_a b?"), 3);
    EXPECT_FALSE(SongsVar::SongsData[0].hasUpdate || SongsVar::SongsData[1].hasUpdate);
    EXPECT_THAT(javaCalls("showToast"), IsEmpty());
}

TEST_F(SongsVarTest, AFreshStartFreesTheSlotOfADownloadUnderWay)
{
    // As a launch finds the slots, should the stop before it have left a download under way.
    registerSongs(catalogueOf({song("a")}));
    // The icon must first give slot 0 back, or the song would not land there.
    ASSERT_TRUE(waitUntil([] { return SongsVar::getIdleDownloader() == 0; })) << "the icon, which is not served";
    server.stall("/Rivar/a.zip");
    SongsVar::setDownloading("a", true);
    SongsVar::downloadSong("a");
    ASSERT_TRUE(waitUntil([&] { return server.requests("/Rivar/a.zip") == 1; }));
    ASSERT_EQ(SongsVar::getIdleDownloader(), 1);

    SongsVar::startAfresh();
    EXPECT_EQ(SongsVar::getIdleDownloader(), 0);
}

} // namespace
} // namespace sonarin::test
