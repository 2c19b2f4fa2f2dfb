/*
 * Drives the app through a long run of random events from one seeded generator and checks after
 * each that nothing has broken. act() draws an event by weight: passing time, touches, the back
 * key, trips to the background or the end of a download. Package transfers wait on promises that
 * the test itself fulfils, so their outcome follows the events and not the network's timing. The
 * places reached are gathered in a set, and at the end the test asks that the menu still works and
 * that enough has been visited.
 */
#include "catalogue/Catalogue.h"
#include "engine/net/Net.h"
#include "engine/render/TextureCache.h"
#include "scenes/songs/SongTable.h"
#include "support/MenuTest.h"
#include "support/Served.h"

#include <gmock/gmock.h>

#include <future>
#include <random>
#include <set>

namespace sonarin::test {
namespace {

using testing::HasSubstr;
using Phase = Touch::Phase;

constexpr int eventCount = 20'000;

unsigned seed()
{
    const char* chosen = std::getenv("SONARIN_MONKEY_SEED");
    // A value that is no number makes std::stoul throw, so a mistyped seed does not quietly become
    // 1.
    return chosen ? std::stoul(chosen) : 1;
}

bool shows(std::string_view ending, const std::vector<NodeInfo>& nodes)
{
    return std::ranges::any_of(nodes,
                               [&](const NodeInfo& node) { return node.visible && node.file.ends_with(ending); });
}

/// Does to the app whatever a small child, the system and a bad network might, from its launch on. Even the end of a
/// package's transfer is one of its events, so that a seed always tells the same story.
class MonkeyTest : public MenuTest {
protected:
    MonkeyTest()
    {
        // A held transfer sends nothing until endTransfer() picks it, so the stall timeout must be
        // longer than the test, or downloads would fail by themselves.
        net::start({.caFile = server.caFile(), .stallTimeout = std::chrono::hours(1)});
        const std::string text = files::read(served("Rivar/songsdata/data.json")).value();
        server.serve("/Rivar/songsdata/data.json", text);
        const Catalogue catalogue = Catalogue::parse(text).value();
        // Any song may be asked for first, so each package has its held answer in place before the
        // first event.
        for (const Catalogue::Entry& entry : catalogue.entries)
            holdTransfer(entry.song.codename);
        keepDecoded("gfx");
    }

    void act()
    {
        using Event = void (MonkeyTest::*)();
        // The weights add up to 1000, as many as the values the lot can take. With a smaller sum
        // the search could run off the end, and with a larger one the last events would lose their
        // share. Coming to the foreground outweighs leaving it by 90 to 10, so the app does not
        // spend the run in the background.
        static constexpr std::pair<int, Event> events[] = {
            {300, &MonkeyTest::frames},      {12, &MonkeyTest::longWait},    {190, &MonkeyTest::tapSomething},
            {100, &MonkeyTest::tapAnywhere}, {50, &MonkeyTest::swipe},       {90, &MonkeyTest::pressOrRelease},
            {90, &MonkeyTest::moveFinger},   {45, &MonkeyTest::back},        {10, &MonkeyTest::background},
            {90, &MonkeyTest::foreground},   {15, &MonkeyTest::endTransfer}, {8, &MonkeyTest::checkMenu},
        };
        int lot = std::uniform_int_distribution(0, 999)(random_);
        // The lot is used up along the way: 305 less 300 leaves 5, and 5 less 12 falls below zero,
        // so longWait() is chosen.
        const auto* event = std::ranges::find_if(events, [&](const auto& entry) { return (lot -= entry.first) < 0; });
        (this->*event->second)();
        engine().batch();
        seen.insert(place());
        // Corrupt packages are part of the game, so this one error is expected; any other fails
        // the test.
        for (const std::string& error : take(journal::Kind::error))
            EXPECT_THAT(error, HasSubstr("Cannot unpack"));
    }

    /// However it was left, the menu finds its way to the themes and answers both the back key and a finger there.
    void checkMenu()
    {
        // Undoes what earlier events may have left behind, a sleeping app or a finger still down,
        // and then gives the scene 1.5 seconds to settle.
        foreground();
        release();
        runFrames(6, 0.25);
        if (sceneName() != "SceneUtamaMenu")
            return;
        for (int step = 0; step < 3 && place() != "themes"; ++step) {
            // The exit panel and the song list are left by the back key, other places in the menu
            // by the button. Three steps have to be enough.
            place() == "exit panel" || place() == "song list" ? back() : tapOn("ButtonSonarvaKuning1.png");
            runFrames(4, 0.25);
        }
        ASSERT_EQ(place(), "themes");
        ASSERT_GT(node("ButtonGameKuning1.png").scale.x, 0.8);
        tapOn("Sub5.png");
        ASSERT_EQ(place(), "song list");
        // Reached only when the assertions above have held, as a failed one returns. The end of
        // the test looks for this entry, so checks that all stopped early, outside the menu, would
        // not pass unnoticed.
        seen.insert("check");
    }

    /// Places, and how downloads have ended.
    std::set<std::string> seen;

private:
    enum class Fate { whole, notFound, cut, corrupt };

    static std::string place()
    {
        const auto all = nodes();
        // The first visible picture wins, so the order matters: with the exit panel open over the
        // themes, the place is "exit panel".
        for (const auto& [picture, name] : {std::pair{"PanelExit.png", "exit panel"},
                                            {"PanelReplay.png", "replay panel"},
                                            {"PanelSub.png", "themes"},
                                            {"TitleInfo.png", "information"},
                                            {"GameIcon/ButtonGame1.png", "other apps"},
                                            {"ButtonBack1.png", "song list"}})
            if (shows(picture, all))
                return name;
        return sceneName();
    }

    /// Decoding every picture at every visit would take most of the test's time.
    void keepDecoded(const std::string& folder)
    {
        for (const std::string& file : files::list(folder))
            if (file.ends_with(".png") || file.ends_with(".jpg"))
                pictures_.push_back(textures::decodeAhead(file));
    }

    double between(double least, double most) { return std::uniform_real_distribution(least, most)(random_); }
    bool oneIn(int times) { return between(0, times) < 1; }
    // `items` must not be empty, or the remainder would divide by zero. The result refers into
    // `items`, so a caller that passes a temporary has to copy it within the same expression.
    const auto& anyOf(const auto& items) { return items[random_() % items.size()]; }

    /// A little beyond the window too.
    Vec2 anywhere() { return {between(-20, GlobalVar::winSize.width + 20), between(-20, 788)}; }

    Vec2 somethingToTap()
    {
        auto targets = nodes();
        std::erase_if(targets, [](const NodeInfo& node) {
            const auto is = [&](const char* kind) { return node.file.find(kind) != std::string::npos; };
            return !node.visible || !(is("Button") || is("PanelSub") || is("icons/") || is("NativePanel"));
        });
        // A song has little but its Home button, and would never get far.
        const bool spared = targets.size() < 3 && !oneIn(8);
        // With fewer than three targets, about seven picks in eight go anywhere instead.
        return targets.empty() || spared ? anywhere() : anyOf(targets).position;
    }

    // Time

    /// The catalogue arrives in the frame that asks for it.
    static void runFrames(unsigned count, double length)
    {
        for (; count > 0; --count) {
            advance(length, length);
            ASSERT_TRUE(waitUntil([] { return !SongsVar::SongsData.empty() || nodes("Loading Songs...").empty(); }));
        }
    }

    void frames()
    {
        // One sixtieth stands twice and so is drawn twice as often as the others. The extremes try
        // both a hardly moving clock and a long hitch.
        constexpr std::array lengths{0.0001, 0.008, 1.0 / 60, 1.0 / 60, 0.034, 0.1, 0.175, 0.35, 1.0};
        const double length = anyOf(lengths);
        runFrames(1 + random_() % 4, length);
    }

    /// Ends early at the replay panel, which would be gone in six seconds, and does not skip the way to the menu.
    void longWait()
    {
        if (SongsVar::SongsData.empty())
            return;
        // One length serves for the whole wait, and the last frame may overshoot: 10 seconds in
        // frames of 4 take three frames, or 12 seconds.
        const double length = between(1, 5);
        for (double left = between(1, 300); left > 0 && place() != "replay panel"; left -= length)
            runFrames(1, length);
    }

    void background() { engine().enterBackground(); }
    void foreground() { engine().enterForeground(); }

    // The finger and the key

    /// Keluar would end the test, so the finger never comes down on it.
    void press(Vec2 point)
    {
        // There is one finger, so an earlier touch is ended before the next begins, even when the
        // new one is then withheld.
        release();
        for (const NodeInfo& quit : nodes("ButtonKeluar1.png"))
            if (std::abs(point.x - quit.position.x) < 200 && std::abs(point.y - quit.position.y) < 100)
                return;
        finger_ = point;
        engine().input(Touch{Phase::began, point});
    }

    void moveTo(Vec2 point)
    {
        // emplace() returns the new point, so the finger's place is stored and sent in one go.
        // With no finger down nothing is sent.
        if (finger_)
            engine().input(Touch{Phase::moved, finger_.emplace(point)});
    }

    void release()
    {
        // Empties `finger_` as it reads it, so each touch is ended once and a further release does
        // nothing. That also makes tapAt() harmless when press() has held back.
        if (const auto point = std::exchange(finger_, {}))
            engine().input(Touch{Phase::ended, *point});
    }

    void tapAt(Vec2 point)
    {
        press(point);
        release();
    }

    void tapOn(std::string_view picture) { tapAt(node(picture).position); }
    void tapSomething() { tapAt(somethingToTap()); }
    void tapAnywhere() { tapAt(anywhere()); }
    void pressOrRelease() { finger_ ? release() : press(somethingToTap()); }
    void moveFinger()
    {
        // Half the moves jump anywhere, the rest shift the finger by less than 9 either way. The
        // fallback point is never sent, as moveTo() ignores a finger that is not down.
        moveTo(oneIn(2) ? anywhere() : finger_.value_or(Vec2{}) + Vec2{between(-9, 9), between(-9, 9)});
    }
    void back() { engine().pressBack(); }

    void swipe()
    {
        press(anywhere());
        moveTo(anywhere());
        release();
    }

    // The network

    /// The next transfer of the package waits for its fate.
    void holdTransfer(const std::string& codename)
    {
        // A shared future, because the handler that captures it may be copied, which a plain
        // future does not allow. The assignment destroys the previous promise, so that one must
        // have been fulfilled, or whoever waits on it would get a broken-promise exception.
        const std::shared_future fate = (transfers_[codename] = {}).get_future().share();
        server.answer("/Rivar/" + codename + ".zip", [fate, codename](auto&, httplib::Response& response) {
            send(files::read(served("Rivar/" + codename + ".zip")).value(), fate.get(), response);
        });
    }

    static void send(std::string package, Fate fate, httplib::Response& response)
    {
        // Taken before the package is cut, so a cut transfer announces the full length and
        // delivers half. A corrupt one keeps its length, with 1000 bytes overwritten from the
        // middle on.
        const std::size_t size = package.size();
        if (fate == Fate::corrupt)
            package.replace(size / 2, 1000, 1000, 'x');
        if (fate == Fate::cut)
            package.resize(size / 2);
        if (fate == Fate::notFound)
            response.status = 404;
        else
            response.set_content_provider(size, "application/zip", [package](auto offset, auto, auto& sink) {
                // Everything goes out in the first call. Of a package of 10,000 bytes cut to
                // 5,000, the next call comes at offset 5,000 and returns false, which breaks the
                // transfer off.
                return offset == 0 && sink.write(package.data(), package.size());
            });
    }

    void endTransfer()
    {
        // A copy, since the list is thinned out to the songs being downloaded.
        auto underWay = SongsVar::SongsData;
        std::erase_if(underWay, [](const SongRecord& song) { return !SongsVar::isDownloading(song.codename); });
        if (underWay.empty())
            return;
        const std::string codename = anyOf(underWay).codename;
        const Fate fate = anyOf(std::array{Fate::whole, Fate::whole, Fate::notFound, Fate::cut, Fate::corrupt});
        // A promise can be fulfilled only once, so holdTransfer() has to set up a new one below
        // before this song can be downloaded again.
        transfers_.at(codename).set_value(fate);
        ASSERT_TRUE(waitUntil([&] { return !SongsVar::isDownloading(codename); }));
        // Anything but a whole package must not leave the song installed.
        ASSERT_EQ(SongsVar::isInstalled(codename), fate == Fate::whole);
        keepDecoded(files::writablePath() + SongsVar::find(codename)->path);
        seen.insert(fate == Fate::whole ? "download" : "failed download");
        holdTransfer(codename);
    }

    // All the choices draw on this one generator, so one draw more or less anywhere changes the
    // rest of the story for every seed.
    std::mt19937 random_{seed()};
    // Holds the results of decoding ahead for as long as the test runs.
    std::vector<std::shared_ptr<void>> pictures_;
    std::optional<Vec2> finger_;
    std::map<std::string, std::promise<Fate>> transfers_;
};

TEST_F(MonkeyTest, GetsEverywhereBreaksNothingAndNeverFreezesTheMenu)
{
    for (int event = 0; event < eventCount; ++event) {
        act();
        // Stops at the first event that fails or ends the app, and names the seed that repeats the
        // run.
        ASSERT_FALSE(HasFailure() || sceneManager().ended()) << "at event " << event << " of seed " << seed();
    }
    checkMenu();

    for (const char* place : {"SceneSplash", "SceneLoading", "themes", "information", "other apps", "song list",
                              "exit panel", "replay panel", "download", "failed download", "check"})
        EXPECT_TRUE(seen.contains(place)) << place;
    const auto wasPlayed = [this](const Song& song) { return seen.contains(std::string(song.score.name)); };
    // place() gives the scene's name while a song plays, which is matched with the song's own. The
    // division rounds down, so a table of 10 songs asks for at least 6.
    EXPECT_GE(std::ranges::count_if(songTable(), wasPlayed), std::ssize(songTable()) * 2 / 3);
}

} // namespace
} // namespace sonarin::test
