#include "engine/base/Worker.h"

#include "engine/base/Journal.h"
#include "faults/Faults.h"
#include "support/TempDir.h"
#include "support/TwoCores.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <string>
#include <thread>

namespace sonarin::test {
namespace {

using namespace std::chrono_literals;

/// What goes wrong when something is read ahead while long work runs on two cores, or an empty text when nothing does.
std::string faultOfReadingAheadOnTwoCores()
{
    // Before the first task, since the pool takes its size from the cores then.
    const TwoCores twoCores;
    if (!twoCores.held())
        return "Cannot keep the process to two cores";
    std::promise<bool> alone;
    std::atomic<bool> secondStarted = false;
    worker::post([&] {
        std::this_thread::sleep_for(200ms);
        alone.set_value(!secondStarted);
    });
    worker::post([&] { secondStarted = true; });
    if (!alone.get_future().get())
        return "The pool has more than one thread for short work";

    // As a large package that unpacks.
    std::promise<void> release;
    std::atomic<bool> longWorkEnded = false;
    worker::postLong([&, released = release.get_future().share()] {
        released.wait();
        longWorkEnded = true;
    });
    std::promise<void> read;
    Ahead<std::thread::id> picture([&] {
        read.set_value();
        return std::this_thread::get_id();
    });
    picture.start();
    const bool readAhead = read.get_future().wait_for(10s) == std::future_status::ready;
    release.set_value();
    if (!readAhead)
        return "What is read ahead waits for the long work";
    if (picture.get() == std::this_thread::get_id())
        return "What is read ahead is read on the thread that asks for it";
    worker::waitUntilIdle();
    return longWorkEnded ? "" : "The long work has not ended once the pool is idle";
}

TEST(WorkerTest, OnTwoCoresWhatIsReadAheadIsReadOnAWorkerWhileLongWorkRuns)
{
    // In a process started afresh, since the pool takes its size from the cores at its first task, which an earlier
    // test in this one may have given it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::string fault = faultOfReadingAheadOnTwoCores();
            std::fputs(fault.c_str(), stderr);
            std::exit(fault.empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, "fast");
}

TEST(WorkerTest, TasksRunWhileThreadsCannotStartAndOnWorkersOnceTheyCan)
{
    const TempDir folder;
    std::optional<faults::Held> threadsFail(std::in_place, faults::threadsFail, folder / "threads fail");
    ASSERT_THROW(std::thread([] {}).join(), std::system_error) << "The faults are not in front of the C library";
    std::mutex mutex;
    std::vector<std::thread::id> runners;
    const auto run = [&] {
        const std::lock_guard lock(mutex);
        runners.push_back(std::this_thread::get_id());
    };
    const auto here = std::this_thread::get_id();

    worker::post(run);
    worker::postLong(run);
    worker::waitUntilIdle();
    EXPECT_THAT(runners, testing::ElementsAre(here, here));
    EXPECT_THAT(journal::take(), testing::ElementsAre(testing::FieldsAre(journal::Kind::error,
                                                                         testing::HasSubstr(std::strerror(EAGAIN)))));

    threadsFail.reset();
    worker::post(run);
    worker::postLong(run);
    worker::waitUntilIdle();
    EXPECT_THAT(runners, testing::ElementsAre(here, here, testing::Ne(here), testing::Ne(here)));
    EXPECT_THAT(journal::take(), testing::IsEmpty());
}

} // namespace
} // namespace sonarin::test
