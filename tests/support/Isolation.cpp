#include "engine/base/Journal.h"
#include "services/DownloadLimits.h"
#include "services/Settings.h"

#include <gtest/gtest.h>

#include <memory>

namespace sonarin::test {
namespace {

/// Gives each test the settings, limits and journal that the process began with, whatever tests ran before it in the
/// same process.
class Isolation : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& /*test*/) override
    {
        settings() = settings_;
        downloadLimits() = limits_;
        journal::take();
    }

private:
    Settings settings_ = settings();
    DownloadLimits limits_ = downloadLimits();
};

const bool isolated = [] {
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<Isolation>().release());
    return true;
}();

} // namespace
} // namespace sonarin::test
