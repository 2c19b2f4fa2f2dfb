#include "desktop/Options.h"

#include <gtest/gtest.h>

namespace sonarin::test {
namespace {

using desktop::Options;
using desktop::parseOptions;

std::variant<Options, int> parse(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "sonarin");
    return parseOptions(static_cast<int>(arguments.size()), arguments.data());
}

TEST(OptionsTest, ConsoleIsClosedUnlessAskedForAndItsPortIsOptional)
{
    EXPECT_EQ(std::get<Options>(parse({})).consolePort, std::nullopt);
    EXPECT_EQ(std::get<Options>(parse({"--console", "--headless"})).consolePort, 4433);
    EXPECT_EQ(std::get<Options>(parse({"--console", "5000"})).consolePort, 5000);
}

TEST(OptionsTest, BadOptionsEndTheProgramWithAFailure)
{
    EXPECT_EQ(std::get<Options>(parse({"--size", "1024x768"})).screen, (Size{1024, 768}));
    for (const char* option : {"--size=1024", "--size=0x768", "--size=1024x768x2", "--console=70000", "--loud"})
        EXPECT_NE(std::get<int>(parse({option})), 0) << option;
}

} // namespace
} // namespace sonarin::test
