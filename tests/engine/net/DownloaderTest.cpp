/*
 * Runs real downloads against local servers and checks their outcomes, the files they leave and
 * the progress they report. The fixture starts the network with the test server's certificate
 * file, and task() builds tasks whose callbacks append to shared vectors. download() runs one task
 * to its single outcome, and expectFailure() adds the demand that an earlier file survives. Tests
 * that need other timeouts call net::start again before they create a downloader, and set limits
 * before they call task().
 */
#include "engine/net/Downloader.h"

#include "engine/base/Journal.h"
#include "engine/net/Net.h"
#include "engine/net/Url.h"
#include "support/RawPeer.h"
#include "support/ScriptedServer.h"
#include "support/TestServer.h"
#include "support/Waiting.h"

#include <gmock/gmock.h>

#include <list>

namespace sonarin::test {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const net::Credentials login{"anak", "rahasia"};

void echoLogin(const Request& request, Response& response)
{
    response.set_content(request.get_header_value("Authorization"), "text/plain");
}

class DownloaderTest : public testing::Test {
protected:
    // 600,000 bytes, the second half zeros, so that handling the answer as a C string would lose
    // half of it.
    const std::string package = std::string(300'000, 'a') + std::string(300'000, '\0');
    TestServer server{[this](httplib::Server& routes) { addRoutes(routes); }};
    ScriptedServer paced;
    TempDir folder;
    // The folder "songs" does not exist at first, so a successful download has to create it. The
    // initializer uses folder, which must therefore stay declared above it.
    std::string destination = folder / "songs/a.zip";
    net::Limits limits;
    std::vector<std::string> outcomes;
    std::vector<std::pair<std::int64_t, std::int64_t>> progress;

    DownloaderTest() { net::start({server.caFile()}); }
    // A destructor's body runs before the members are destroyed, so the network stops while the
    // servers and the vectors that the callbacks fill still exist.
    ~DownloaderTest() override { net::stop(); }

    void addRoutes(httplib::Server& routes)
    {
        routes.Get("/package", [this](auto&, Response& response) { response.set_content(package, "application/zip"); });
        routes.Get("/login", echoLogin);
        routes.Get("/silent", [this](auto&, auto&) { server.hang(); });
        routes.Get("/circle", [](auto&, Response& response) { response.set_redirect("/circle"); });
        // The redirection carries a body of its own. If that body were saved or put before the
        // real answer, the comparison of the file's contents would show it.
        routes.Get("/to", [](const Request& request, Response& response) {
            response.set_redirect(request.get_param_value("url"));
            response.set_content("Moved", "text/plain");
        });
        routes.Get("/status/(.*)", [](const Request& request, Response& response) {
            response.status = std::stoi(request.matches[1]);
            response.set_content("A page about it", "text/plain");
        });
        // A chunked answer announces no length, which is why its progress is expected as 3 bytes
        // received of 0 expected.
        routes.Get("/unsized", [](auto&, Response& response) {
            response.set_chunked_content_provider("application/zip", [](std::size_t, httplib::DataSink& sink) {
                sink.write("abc", 3);
                sink.done();
                return true;
            });
        });
        // Eight bytes are announced and four are sent. Returning false then breaks off the answer,
        // at once for "cut" and after the hang for "stalled".
        routes.Get("/half/(cut|stalled)", [this](const Request& request, Response& response) {
            const bool stalls = request.matches[1] == "stalled";
            response.set_content_provider(8, "application/zip", [this, stalls](auto, auto, httplib::DataSink& sink) {
                sink.write("half", 4);
                if (stalls)
                    server.hang();
                return false;
            });
        });
    }

    // Takes the fixture's destination and limits as they are at the time of the call, so later
    // changes to them do not affect a task already made.
    Downloader::Task task(const std::string& url, std::optional<net::Credentials> credentials = {})
    {
        return {.url = url,
                .destination = destination,
                .credentials = credentials,
                .limits = limits,
                .onSuccess = [this] { outcomes.push_back("success"); },
                .onError = [this] { outcomes.push_back("error"); },
                .onProgress = [this](auto received, auto expected) { progress.emplace_back(received, expected); }};
    }

    // Holds the downloader until its outcome has come, then drains the main queue so that a second
    // callback would be counted too. The exchange empties outcomes for the next call, whereas
    // progress keeps growing from one download to the next.
    std::string download(const std::string& url, std::optional<net::Credentials> credentials = {})
    {
        const Downloader downloader(task(url, credentials));
        EXPECT_THAT(outcomes, IsEmpty()) << "No callback may come before the caller has its downloader.";
        EXPECT_TRUE(waitUntil([this] { return !outcomes.empty(); }));
        mainQueue::drain();
        EXPECT_EQ(outcomes.size(), 1);
        return std::exchange(outcomes, {}).at(0);
    }

    // Escaping keeps the whole target in one query parameter, even if it has a query of its own.
    std::string redirectTo(const std::string& url) const { return server.url("/to?url=" + net::escape(url)); }

    // Puts a file at the destination first, then demands that it is unchanged, that no partial
    // file lies beside it and that nothing was journaled. The contents are compared inside
    // EXPECT_TRUE so that a failure prints a size and not 600,000 bytes.
    void expectFailure(const std::string& url)
    {
        ASSERT_TRUE(files::write(destination, "earlier"));
        EXPECT_EQ(download(url), "error") << url;
        const std::string kept = files::read(destination).value_or("");
        EXPECT_TRUE(kept == "earlier") << url << " left " << kept.size() << " bytes";
        EXPECT_THAT(files::list(folder.path()), ElementsAre(destination)) << url;
        EXPECT_THAT(journal::take(), IsEmpty()) << "Being offline is no error.";
    }
};

TEST_F(DownloaderTest, SavesTheAnswerInANewFolderAndReportsProgress)
{
    EXPECT_EQ(download(redirectTo("/package")), "success");
    EXPECT_EQ(files::read(destination), package);
    // Pairs compare by the received count first, so being sorted means that the count never went
    // back.
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_THAT(progress.back(), testing::Pair(package.size(), package.size()));

    EXPECT_EQ(download(server.url("/unsized")), "success");
    EXPECT_THAT(progress.back(), testing::Pair(3, 0));
}

TEST_F(DownloaderTest, AnythingButACompleteAnswerLeavesTheEarlierFile)
{
    for (const char* path : {"/status/401", "/status/404", "/status/500", "/status/300", "/half/cut", "/circle"})
        expectFailure(server.url(path));

    // The file exists and can be read, so a failure here comes from the scheme and not from a
    // missing file. It is tried directly and as the target of a redirection.
    const std::string localFile = "file://" + server.caFile();
    for (const std::string& url :
         {localFile, redirectTo(localFile), std::string(), std::string("https://127.0.0.1:1/")})
        expectFailure(url);
}

TEST_F(DownloaderTest, VerifiesTheCertificateAndItsName)
{
    std::string otherName = server.url("/package");
    expectFailure(otherName.replace(otherName.find("127.0.0.1"), 9, "localhost"));

    // Without the certificate file the server's certificate has no known issuer, so even the right
    // name must fail.
    net::start({});
    expectFailure(server.url("/package"));
}

TEST_F(DownloaderTest, GivesUpOnAStalledPeer)
{
    // One second of silence has to be noticed in both phases: before any header has come, and
    // after 4 of 8 bytes.
    net::start({.caFile = server.caFile(), .stallTimeout = 1s});
    expectFailure(server.url("/silent"));
    expectFailure(server.url("/half/stalled"));
}

TEST_F(DownloaderTest, ItsLimitsEndAnAnswerWhileItArrives)
{
    using Stream = ScriptedServer::Stream;
    // The cap is inclusive: 100,000 bytes pass and 100,001 fail, whether the size is announced or
    // found out by counting.
    constexpr std::int64_t cap = 100'000;
    constexpr std::int64_t endless = std::int64_t{1} << 40;
    const net::Limits capped{.maxBytes = cap};
    const net::Limits briefly{.deadline = 1s};
    const net::Limits steadily{.slowestBytes = 1024, .slowWindow = 1s};
    // One byte each 100 ms is about 10 bytes a second, far below the 1024 that the slowest pace
    // asks for. It never falls silent for long, so a stall timeout would not catch it.
    const Stream trickle{.size = endless, .announced = false, .piece = 1, .gap = 100ms};
    const struct {
        const char* name;
        Stream stream;
        net::Limits limits;
        bool completes;
    } cases[] = {
        {"at the cap, announced", {.size = cap}, capped, true},
        {"past the cap, announced", {.size = cap + 1}, capped, false},
        {"at the cap, in chunks", {.size = cap, .announced = false}, capped, true},
        {"past the cap, in chunks", {.size = cap + 1, .announced = false}, capped, false},
        {"a gigabyte, announced", {.size = 1 << 30}, capped, false},
        {"chunks without end", {.size = endless, .announced = false}, capped, false},
        {"a trickle past the deadline", trickle, briefly, false},
        {"a trickle below the slowest pace", trickle, steadily, false},
        {"20 KB a second for 3 s", {.size = 60'000, .piece = 2'000, .gap = 100ms}, steadily, true},
    };
    for (const auto& [name, stream, caseLimits, completes] : cases) {
        SCOPED_TRACE(name);
        // The server is given the plain name with its spaces, while the request uses the escaped
        // one.
        const std::string path = std::string("/") + name;
        paced.stream(path, stream);
        limits = caseLimits;
        const std::string url = paced.url("/" + net::escape(name));
        const auto taken = timeOf([&] {
            if (completes) {
                EXPECT_EQ(download(url), "success");
                EXPECT_EQ(files::size(destination), static_cast<std::uintmax_t>(stream.size));
            } else {
                expectFailure(url);
            }
        });
        EXPECT_LT(taken, 5s);
        // The count includes what was written but not yet read, so the bound lies well above the
        // cap. It is still far below the gigabyte and the endless answers.
        EXPECT_LT(paced.sent(path), 16 << 20) << "It stopped while the answer arrived.";
    }
}

TEST_F(DownloaderTest, ARedirectionWithoutEndFailsWhateverTheLimits)
{
    // Neither limit can end this within the 5 s allowed: the window for the pace lasts 30 s, and
    // the cap of 256 MiB is far above the 1 MiB that the peer may send. Something other than the
    // task's limits has to stop the redirection.
    const net::Limits likeAPackage{.maxBytes = 256 << 20, .slowestBytes = 1000, .slowWindow = 30s};
    for (const net::Limits& caseLimits : {likeAPackage, net::Limits{}}) {
        const RawPeer peer({.opening = endlessRedirectionOpening(), .filler = chunkFiller()});
        limits = caseLimits;
        const auto taken = timeOf([&] { expectFailure(peer.url("/a.zip")); });
        EXPECT_LT(taken, 5s);
        EXPECT_LT(peer.sent(), 1 << 20);
    }
}

TEST_F(DownloaderTest, FailsWhenTheFileCannotBeWritten)
{
    // A directory now stands where the file should go. The whole answer can arrive, but it cannot
    // be put in place, and no temporary file may remain.
    ASSERT_TRUE(files::createDirectories(destination));
    EXPECT_EQ(download(server.url("/package")), "error");
    EXPECT_THAT(files::list(folder.path()), IsEmpty());
}

TEST_F(DownloaderTest, CredentialsGoOnlyToTheirOwnServerAndOnlyOverHttps)
{
    EXPECT_EQ(download(redirectTo("/login"), login), "success");
    EXPECT_EQ(files::read(destination), "Basic YW5hazpyYWhhc2lh");

    // The redirection leads to a second server, and that one must see no Authorization header,
    // although the first request was made with the login.
    const TestServer other([](httplib::Server& routes) { routes.Get("/login", echoLogin); });
    EXPECT_EQ(download(redirectTo(other.url("/login")), login), "success");
    EXPECT_EQ(files::read(destination), "");

    httplib::Server plain;
    // One request per connection, so that no idle connection keeps the plain server busy when it
    // is stopped.
    plain.Get("/login", echoLogin).set_keep_alive_max_count(1);
    const std::string plainUrl = "http://127.0.0.1:" + std::to_string(plain.bind_to_any_port("127.0.0.1")) + "/login";
    // Declared after the server, so the thread is joined before the server is destroyed. The join
    // returns because stop() is called at the end of the test.
    const std::jthread serving([&] { plain.listen_after_bind(); });
    EXPECT_EQ(download(plainUrl), "success");
    EXPECT_EQ(download(plainUrl, login), "error");
    plain.stop();
}

TEST_F(DownloaderTest, NeverLogsAPassword)
{
    testing::internal::CaptureStderr();
    download(server.url("/status/401").insert(std::size("https://") - 1, "anak:rahasia@"), login);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), AllOf(HasSubstr("/status/401"), Not(HasSubstr("rahasia"))));
}

TEST_F(DownloaderTest, DestroyingItFromItsProgressCallbackCancelsSilently)
{
    // With an hour's patience for stalls, only the cancellation can end the stalled transfer in
    // time.
    net::start({.caFile = server.caFile(), .stallTimeout = 1h});
    for (const char* path : {"/half/stalled", "/package"}) {
        std::optional<Downloader> downloader;
        auto cancelling = task(server.url(path));
        // Destroys the downloader while its own callback is running. A further call would find the
        // optional empty and do nothing.
        cancelling.onProgress = [&](auto, auto) { downloader.reset(); };
        downloader.emplace(cancelling);

        // The partial file may vanish a little later than the downloader, so both are waited for.
        EXPECT_TRUE(waitUntil([&] { return !downloader && files::list(folder.path()).empty(); })) << path;
        EXPECT_THAT(outcomes, IsEmpty()) << path;
    }
}

TEST_F(DownloaderTest, AnOutcomeMayReplaceItsOwnDownloader)
{
    std::optional<Downloader> slot;
    auto first = task(server.url("/status/404"));
    // emplace destroys the downloader whose callback is running. The captured string is used after
    // that, so the callback has to outlive its downloader for "retried" to arrive intact.
    first.onError = [&, captured = std::string("retried")] {
        slot.emplace(task(server.url("/package")));
        outcomes.push_back(captured);
    };
    slot.emplace(std::move(first));

    ASSERT_TRUE(waitUntil([&] { return outcomes.size() == 2; }));
    EXPECT_THAT(outcomes, ElementsAre("retried", "success"));
}

TEST_F(DownloaderTest, AHundredRunAtOnceAndStalledOnesHoldNobodyUp)
{
    net::start({.caFile = server.caFile(), .stallTimeout = 1h});
    // A list leaves its elements where they are as it grows, while a vector would have to move
    // them.
    std::list<Downloader> pool;
    for (int i = 0; i < 100; ++i)
        pool.emplace_back(task(server.url(i < 20 ? "/silent" : "/unsized")));
    // 20 of the 100 stay silent, so 80 successes must come while those 20 are still open.
    ASSERT_TRUE(waitUntil([&] { return outcomes.size() == 80; }));
    EXPECT_THAT(outcomes, testing::Each("success"));

    outcomes.clear();
    net::stop();
    pool.emplace_back(task(server.url("/unsized")));
    mainQueue::drain();
    // The 20 stalled ones fail when the network stops, and the one started after the stop fails
    // too, which makes 21.
    EXPECT_EQ(outcomes, std::vector<std::string>(21, "error"));
    EXPECT_THAT(files::list(folder.path()), ElementsAre(destination));
}

} // namespace
} // namespace sonarin::test
