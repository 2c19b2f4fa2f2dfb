/*
 * Runs the loading scene against a test server and checks which song catalogue the menu ends up
 * with: the served one if it is usable, otherwise the stored or the packaged one. Each test sets
 * the server's answer, the settings and the limits first, then enters the scene, mostly through
 * load(), which returns the message boxes shown on the way. The failure cases share
 * expectStoredCatalogueAfter(), which puts a fresh stored catalogue in place each time, so they
 * can follow one another within a test.
 */
#include "scenes/menu/SceneLoading.h"

#include "engine/net/Net.h"
#include "scenes/songs/SongTable.h"
#include "services/DownloadLimits.h"
#include "support/MenuTest.h"

#include <gmock/gmock.h>

namespace sonarin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// Never takes a busy machine for one that is offline.
class ConnectedJava : public java::Side {
public:
    // Only the internet check is answered here. The other calls go on to the desktop side and
    // behave as they do there.
    std::optional<java::Value> invoke(const java::Call& call) override
    {
        return call.method == "hasInternetAccess" ? java::Value(true) : desktop_.invoke(call);
    }

private:
    desktop::DesktopJava desktop_;
};

class SceneLoadingTest : public MenuTest {
protected:
    // The base class is constructed before this body runs, so this side replaces any that was set
    // up there.
    SceneLoadingTest() { java::setSide(std::make_unique<ConnectedJava>()); }

    /// Plays the scene until it has left for the menu; gives the message boxes that it showed.
    std::vector<std::string> load()
    {
        // Emptied so that a song found afterwards must come from this load and not from an earlier
        // one in the same test.
        SongsVar::SongsData.clear();
        enter(SceneLoading::scene());
        EXPECT_TRUE(reachesMenu());
        return take(journal::Kind::message);
    }

    // Expects a single message box, the stored song in the list and the stored file unchanged byte
    // for byte. The trouble only labels failures; the caller must already have caused it.
    void expectStoredCatalogueAfter(const char* trouble)
    {
        SCOPED_TRACE(trouble);
        const std::string stored = catalogueOf({song("stored")});
        files::write(writable("songsdata/data.json"), stored);
        EXPECT_THAT(load(), ElementsAre(HasSubstr("Gagal terhubung dengan server")));
        EXPECT_TRUE(SongsVar::find("stored"));
        // A single file means that the failed fetch left no draft beside data.json.
        EXPECT_THAT(files::list(writable("songsdata")), SizeIs(1));
        EXPECT_EQ(files::read(writable("songsdata/data.json")), stored);
    }
};

TEST_F(SceneLoadingTest, SparklesForFourSecondsWhateverIsPressedAndThenWaitsForTheServer)
{
    server.stall("/Rivar/songsdata/data.json");
    enter(SceneLoading::scene());
    tap({512, 384});
    engine().pressBack();
    // Just short of the four seconds: neither the tap nor the back key has brought the waiting
    // text forward.
    advance(3.99);
    EXPECT_THAT(nodes("Loading Songs..."), IsEmpty());

    advance(30);
    EXPECT_EQ(sceneName(), "SceneLoading");
    EXPECT_THAT(nodes("Loading Songs..."), SizeIs(1));
    EXPECT_THAT(nodes("PartikelKilau.png"), SizeIs(10));
    EXPECT_LT(nodes().size(), 35) << "Notes that have landed are removed.";
    EXPECT_THAT(take(journal::Kind::error), IsEmpty());
}

TEST_F(SceneLoadingTest, TheServersCatalogueReplacesTheStoredOne)
{
    files::write(writable("songsdata/data.json"), catalogueOf({song("stored")}));
    server.serve("/Rivar/songsdata/data.json", catalogueOf({song("served")}));
    EXPECT_THAT(load(), IsEmpty());
    EXPECT_THAT(SongsVar::SongsData, ElementsAre(testing::Field(&SongRecord::codename, "served")));
    EXPECT_THAT(javaCalls("hideLoadingDialog"), SizeIs(1));
}

TEST_F(SceneLoadingTest, AFailedFetchSaysSoAndKeepsTheStoredCatalogue)
{
    // Nothing has been served at this path yet, so the server answers 404.
    expectStoredCatalogueAfter("404");
    // Each of these arrives whole but holds no list of songs: it is not JSON, is empty, has no
    // "songs", or has a "songs" that is a number, an object or null.
    for (const char* answer : {"<html>Masuk ke Wi-Fi</html>", "[]", "", R"({"error": "maintenance"})", "{}",
                               R"({"songs": 3})", R"({"songs": {}})", R"({"songs": null})"}) {
        server.serve("/Rivar/songsdata/data.json", answer);
        expectStoredCatalogueAfter(answer);
    }

    // The answer itself is good again, so only the password can make the fetch fail.
    server.serve("/Rivar/songsdata/data.json", catalogueOf({song("served")}));
    settings().catalogue.password = "salah";
    expectStoredCatalogueAfter("a wrong password");

    settings().catalogue.password = "rahasia";
    // Started without the server's CA file, the network layer has no ground to accept its
    // certificate.
    net::start({});
    expectStoredCatalogueAfter("an untrusted certificate");

    // The certificate is accepted again, and the stall timeout of one second keeps the last case
    // short.
    net::start({.caFile = server.caFile(), .stallTimeout = std::chrono::seconds(1)});
    server.stall("/Rivar/songsdata/data.json");
    expectStoredCatalogueAfter("a stalled server");
}

TEST_F(SceneLoadingTest, AfterAnAnswerWithoutSongsTheInstalledSongIsListedAndPlaysOffline)
{
    files::write(writable("songsdata/data.json"), catalogueOf({song("a")}));
    install("a");
    server.serve("/Rivar/songsdata/data.json", R"({"error": "maintenance"})");
    EXPECT_THAT(load(), ElementsAre(HasSubstr("Gagal terhubung dengan server")));

    launchApp(); // The Java side starts the app again in the same process, now with no way to the server.
    settings().catalogue.url = "https://127.0.0.1:1";
    EXPECT_THAT(load(), ElementsAre(HasSubstr("Pastikan untuk terhubung")));
    openList();
    EXPECT_THAT(nodes("icon_dummy.png"), SizeIs(1));
    tap(firstTile);
    // The song "a" is the first in its catalogue, so its tile opens the first scene of the song
    // table.
    EXPECT_EQ(sceneName(), songTable().front().score.name);
}

// The scene waits for the internet check (at most 0.9 s on the desktop), the catalogue's deadline and the fade: well
// within 40 s, however slowly the server answers.
TEST_F(SceneLoadingTest, ATricklingServerIsGivenUpAtTheCatalogueDeadline)
{
    using namespace std::chrono_literals;
    downloadLimits().catalogue.deadline = 2s;
    // Something arrives every 100 ms, so the line never falls quiet and it takes the deadline for
    // the whole fetch to end it.
    server.trickle("/Rivar/songsdata/data.json", 100ms);
    files::write(writable("songsdata/data.json"), catalogueOf({song("stored")}));
    enter(SceneLoading::scene());
    advance(4.1);
    ASSERT_THAT(nodes("Loading Songs..."), SizeIs(1));

    const auto taken = timeOf([] { EXPECT_TRUE(reachesMenu()); });
    // The bounds lie around the deadline of 2 s. Less than 1.5 s would mean that something else
    // had ended the fetch.
    EXPECT_GT(taken, 1.5s);
    EXPECT_LT(taken, 3.5s);
    EXPECT_THAT(take(journal::Kind::message), ElementsAre(HasSubstr("Gagal terhubung dengan server")));
    EXPECT_TRUE(SongsVar::find("stored"));
}

TEST_F(SceneLoadingTest, AnAnswerLargerThanAnyCatalogueIsAFailedFetch)
{
    const std::int64_t cap = downloadLimits().catalogue.maxBytes;
    EXPECT_EQ(cap, 4 << 20);
    std::string served = catalogueOf({song("served")});
    // An announced length can be refused before the body is read; in chunks, the size shows only
    // as the bytes arrive.
    for (const bool announced : {true, false}) {
        SCOPED_TRACE(announced ? "announced" : "in chunks");
        // Spaces after a JSON value are allowed, so the padded catalogue stays valid at exactly
        // 4194304 bytes. In the second round this also cuts off the byte added below.
        served.resize(cap, ' ');
        server.stream("/Rivar/songsdata/data.json", {.pattern = served, .announced = announced});
        EXPECT_THAT(load(), IsEmpty());
        EXPECT_TRUE(SongsVar::find("served"));

        served.push_back(' ');
        server.stream("/Rivar/songsdata/data.json", {.pattern = served, .announced = announced});
        expectStoredCatalogueAfter("one byte more");
    }
}

TEST_F(SceneLoadingTest, OfflineItSaysSoAndOpensTheMenuOnThePackagedCatalogue)
{
    // Puts the plain desktop side back, so that the internet check is really made and can fail.
    desktop::DesktopJava::install();
    settings().catalogue.url = "https://127.0.0.1:1";
    EXPECT_THAT(load(), ElementsAre(HasSubstr("Pastikan untuk terhubung")));
    // No catalogue was stored in this test, so the songs can only be those packaged with the app.
    EXPECT_THAT(SongsVar::SongsData, SizeIs(songTable().size()));
}

} // namespace
} // namespace sonarin::test
