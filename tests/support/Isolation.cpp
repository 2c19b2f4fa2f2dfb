/*
 * Registers a GoogleTest listener before `main` that copies shared state once and puts it back
 * before each test. A static that tests change needs its own `keep` line here, or its value
 * carries over to the next test.
 */
#include "catalogue/SongsVar.h"
#include "engine/base/Journal.h"
#include "services/DownloadLimits.h"
#include "services/GlobalVar.h"
#include "services/Settings.h"
#include "services/TamroGUI.h"
#include "services/TamroRes.h"
#include "services/ads/CustomVar.h"
#include "services/ads/TamroAds.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace sonarin::test {
namespace {

/// Gives each test the settings, limits, journal and public statics of the services that the process began with,
/// whatever tests ran before it in the same process.
class Isolation : public testing::EmptyTestEventListener {
public:
    void OnTestProgramStart(const testing::UnitTest& /*tests*/) override
    {
        // These are copied at program start and not in the constructor, which runs during static
        // initialization, when statics of other source files may not have their values yet.
        keep(SongsVar::SongsData);
        keep(SongsVar::shouldExit);
        keep(GlobalVar::winSize);
        keep(GlobalVar::relativeSize);
        keep(GlobalVar::language);
        keep(TamroGUI::indexLagu);
        keep(TamroGUI::fromPlay);
        keep(TamroRes::currentSceneName);
        keep(TamroRes::mode);
        keep(CustomVar::bUpdate);
        keep(TamroAds::_AdServiceID);
    }

    void OnTestStart(const testing::TestInfo& /*test*/) override
    {
        // This runs before the fixture is constructed, so settings made in a fixture's constructor
        // survive.
        settings() = settings_;
        downloadLimits() = limits_;
        journal::take();
        for (const auto& restore : restorers_)
            restore();
    }

private:
    template <typename T>
    void keep(T& value)
    {
        // The reference leads to the variable itself, which must outlive the listener, while
        // `initial` is a copy of its own.
        restorers_.emplace_back([&value, initial = value] { value = initial; });
    }

    Settings settings_ = settings();
    DownloadLimits limits_ = downloadLimits();
    std::vector<std::function<void()>> restorers_;
};

const bool isolated = [] {
    // The listener list takes ownership and deletes the object, hence the `release`.
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<Isolation>().release());
    return true;
}();

} // namespace
} // namespace sonarin::test
