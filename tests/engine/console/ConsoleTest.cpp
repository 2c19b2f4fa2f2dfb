/*
 * Drives the engine's console both directly, by running one command line and parsing the JSON
 * answer, and over real sockets. Client and console share one thread in the socket tests, so the
 * helpers alternate between sending or reading without blocking and giving the console a turn. The
 * tests cover the content of answers, refused lines, requests shaped like a browser's, the limit
 * on clients and the behaviour when descriptors run out.
 */
#include "engine/console/Console.h"

#include "engine/actions/Actions.h"
#include "engine/base/MainQueue.h"
#include "engine/console/Commands.h"
#include "engine/scene/Label.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "support/Connect.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"
#include "support/Waiting.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <ctime>

namespace sonarin::test {
namespace {

class ConsoleTest : public EngineTest {
protected:
    // Needs no socket. Taking the value without a check makes a test fail on an answer that is not
    // JSON, error answers included.
    static Json ask(const std::string& line) { return Json::parse(runCommand(engine(), line)).value(); }

    /// Sends the pieces one by one, and gives all that comes back until the console hangs up.
    static std::string converse(Console& console, const std::vector<std::string>& pieces)
    {
        const Socket client = connectTo(console.port());
        for (const std::string& piece : pieces) {
            // The console may have hung up already. Without MSG_NOSIGNAL, writing then would raise
            // SIGPIPE and end the whole test process.
            send(client.descriptor(), piece.data(), piece.size(), MSG_NOSIGNAL);
            // Serving between the pieces lets them arrive in separate reads, so a line can be
            // split in the middle.
            console.serveUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(5));
        }
        // Ends only the sending side: the console sees the end of input, while its answers can
        // still be read.
        shutdown(client.descriptor(), SHUT_WR);
        return listen(console, client, true);
    }

    /// Sends the line, and gives what comes back up to a line break.
    static std::string answer(Console& console, const Socket& client, const std::string& line)
    {
        send(client.descriptor(), line.data(), line.size(), MSG_NOSIGNAL);
        return listen(console, client, false);
    }

    /// Whether the console tells the client that it has enough, and hangs up.
    static bool isTurnedAway(Console& console, const Socket& client)
    {
        // The number is part of this text and does not follow Console::mostClients, so a new limit
        // needs a new text here.
        return listen(console, client, true) == "{\"error\":\"the console has 8 clients already\"}\n";
    }

    static std::string listen(Console& console, const Socket& client, bool untilHungUp)
    {
        std::string heard;
        EXPECT_TRUE(waitUntil([&] {
            // An empty time point lies in the past, so the console does what is ready and returns
            // instead of waiting for a client on this same thread.
            console.serveUntil({});
            std::array<char, 256> buffer{};
            const ssize_t count = recv(client.descriptor(), buffer.data(), buffer.size(), MSG_DONTWAIT);
            // A failed recv gives -1, which as a length would turn into a huge number.
            heard.append(buffer.data(), std::max<ssize_t>(count, 0));
            // A count of 0 means that the console hung up. EAGAIN only means that nothing has come
            // yet, while other errors, such as a reset connection, end the listening too.
            return count == 0 || (count < 0 && errno != EAGAIN) || (!untilHungUp && heard.ends_with('\n'));
        }));
        return heard;
    }
};

TEST_F(ConsoleTest, SceneListsNodesWhereTheyStandInTheWindow)
{
    Layer& layer = emptyLayer();
    Sprite* square = addSquare(layer, red, {100, 200});
    square->setAnchor({0, 0});
    square->setVisible(false);
    square->run(moveBy(2, {100, 0}));
    square->addChild(std::make_unique<Label>("\"halo\"", Label::Style{.font = Engine::systemFont}))->setTag(7);
    // Steps of 0.3 do not divide 1 evenly, yet the scene's time must come out as exactly 1.
    ask("advance 1 0.3");

    const Json scene = ask("scene");
    EXPECT_EQ(scene["name"].asString(), "Layer");
    EXPECT_EQ(scene["time"].asDouble(), 1);
    const auto listed = scene["nodes"].elements();
    ASSERT_EQ(listed.size(), 2);
    // Halfway through its move the square's position is (150, 200), with the anchor in its corner.
    // The listed point lies 50 further on both axes, so it is not the anchor.
    EXPECT_EQ(listed[0]["x"].asDouble(), 200);
    EXPECT_EQ(listed[0]["y"].asDouble(), 250);
    EXPECT_EQ(listed[1]["text"].asString(), "\"halo\"");
    EXPECT_EQ(listed[1]["tag"].asInt(), 7);
    // The label was not hidden itself. It counts as invisible because its parent is.
    EXPECT_EQ(listed[1]["visible"].asBool(), false);

    ask("screenshot " + dataDir() / "a shot.png");
    EXPECT_EQ(Image::decode(*files::read(dataDir() / "a shot.png"))->width(), 1366);
}

TEST_F(ConsoleTest, AdvancingByNothingDeliversWhatHasArrivedAndAnswersAreUtf8)
{
    emptyLayer();
    // The bytes are broken on purpose: \xff can never occur in UTF-8, and \xe2 lacks its following
    // bytes. Each becomes one replacement character, and the bracket after \xe2 is kept.
    mainQueue::post([] { journal::record(journal::Kind::message, "\U0001F3B5 \xff \xe2("); });
    ask("advance 0");
    EXPECT_EQ(ask("events")["events"].elements().at(0)["text"].asString(), "\U0001F3B5 \uFFFD \uFFFD(");
    EXPECT_EQ(ask("scene")["time"].asDouble(), 0);
}

TEST_F(ConsoleTest, ALineThatCannotBeCarriedOutGivesAnErrorAndDoesNothing)
{
    emptyLayer();
    for (const char* line :
         {"", "dance", "tap 1", "tap a b", "tap 1 2 3", "advance -1", "advance 1 0", "advance nan", "advance 1e30",
          "advance 1 1e-12", "screenshot", "screenshot /no/such/folder.png", "quit now"})
        EXPECT_TRUE(ask(line)["error"].asString()) << line;
    // The system would end the name at the zero byte, and write a file of another name.
    EXPECT_TRUE(ask("screenshot " + dataDir() / "shot.png" + '\0' + ".txt")["error"].asString());
    EXPECT_FALSE(files::exists(dataDir() / "shot.png"));
    // A time of 0 shows that no refused advance ran even a part of its steps.
    EXPECT_EQ(ask("scene")["time"].asDouble(), 0);
    EXPECT_FALSE(sceneManager().ended());
}

TEST_F(ConsoleTest, AnswersLineByLineOnLoopbackOnlyAndNotToABrowser)
{
    emptyLayer();
    Console console(engine(), 0);
    EXPECT_THROW(Console(engine(), console.port()), std::runtime_error);
    EXPECT_FALSE(connectTo(console.port(), "127.0.0.2"));

    // Stays connected without sending a word, and must not hold up the clients after it.
    const Socket silent = connectTo(console.port());
    // The first line comes in two pieces and ends in CR LF. The second has no line break and is
    // answered at the end of input.
    EXPECT_EQ(converse(console, {"ba", "ck\r\nevents"}), "{\"ok\":true}\n{\"events\":[]}\n");
    EXPECT_EQ(converse(console, {"POST / HTTP/1.1\r\n\r\nquit\n"}), "");
    EXPECT_FALSE(sceneManager().ended());
}

TEST_F(ConsoleTest, HangsUpOnAnythingShapedLikeARequestOfABrowser)
{
    emptyLayer();
    Console console(engine(), 0);
    for (const char* request :
         {"POST / HTTP/1.0", "post / HTTP/1.1", "GET /advance?seconds=3 HTTP/2", "OPTIONS * HTTP/1.1",
          "PROPFIND /files/ HTTP/1.1", "PUT http://127.0.0.1:4433/ HTTP/1.1", "M-SEARCH * http/1.1", "GET / HTTP/3"})
        EXPECT_EQ(converse(console, {std::string(request) + "\r\nHost: 127.0.0.1\r\n\r\nquit\n"}), "") << request;
    EXPECT_FALSE(sceneManager().ended());

    // These come close to a request line but lack its shape of method, target and HTTP version
    // with a digit, so they get an answer, even if that is an error.
    for (const char* line : {"back", "tap 1 HTTP/one", "help HTTP/1.1", "tap 1 2 HTTP/", "HTTP/1.1"})
        EXPECT_THAT(converse(console, {std::string(line) + "\n"}), testing::StartsWith("{\"")) << line;
}

TEST_F(ConsoleTest, TakesAFewClientsAndHangsUpOnTheRestAtOnce)
{
    emptyLayer();
    Console console(engine(), 0);
    std::vector<Socket> clients;
    for (std::size_t i = 0; i < Console::mostClients; ++i)
        clients.push_back(connectTo(console.port()));
    for (const Socket& client : clients)
        EXPECT_EQ(answer(console, client, "back\n"), "{\"ok\":true}\n");

    const Socket extra = connectTo(console.port());
    const Socket another = connectTo(console.port());
    EXPECT_TRUE(isTurnedAway(console, extra));
    EXPECT_TRUE(isTurnedAway(console, another));
    for (const Socket& client : clients)
        EXPECT_EQ(answer(console, client, "back\n"), "{\"ok\":true}\n");

    clients.pop_back();
    // Dropping the socket closes it, but the console needs a turn to notice that and free the
    // place before the next client connects.
    console.serveUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(20));
    const Socket latecomer = connectTo(console.port());
    EXPECT_EQ(answer(console, latecomer, "back\n"), "{\"ok\":true}\n");
    EXPECT_TRUE(isTurnedAway(console, connectTo(console.port())));
}

TEST_F(ConsoleTest, WaitsWithoutSpinningWhileTheProcessHasNoDescriptorLeft)
{
    emptyLayer();
    Console console(engine(), 0);
    // Connected but not yet accepted, so the listening socket stays ready throughout. A loop that
    // only retried accept would spin.
    const Socket client = connectTo(console.port());
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const rlimit saved = limit;
    // dup returns the lowest free number. With that as the limit, every number below it is in use
    // and no new descriptor can be opened, while those already open keep working.
    const int lowestFree = dup(0);
    close(lowestFree);
    limit.rlim_cur = lowestFree;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);

    timespec start{};
    // CPU time of this thread does not grow while it sleeps, so at most 0.05 of the 0.5 seconds
    // may go into work.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    console.serveUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(500));
    timespec end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    // Restored before the checks, so that a failed one does not leave the process without
    // descriptors.
    setrlimit(RLIMIT_NOFILE, &saved);
    const double busy = static_cast<double>(end.tv_sec - start.tv_sec) + 1e-9 * (end.tv_nsec - start.tv_nsec);
    EXPECT_LT(busy, 0.05);

    EXPECT_EQ(answer(console, client, "back\n"), "{\"ok\":true}\n") << "it is let in once there are descriptors";
}

} // namespace
} // namespace sonarin::test
