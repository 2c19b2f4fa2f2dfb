/*
 * Parses made-up command lines and checks the options or the exit status that come back, with the
 * default data folder following XDG_DATA_HOME and HOME.
 */
#include "desktop/Options.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace sonarin::test {
namespace {

using desktop::Options;
using desktop::parseOptions;

std::variant<Options, int> parse(std::vector<const char*> arguments)
{
    // The first argument stands for the program's name, as in argv, so the real options begin at
    // index 1.
    arguments.insert(arguments.begin(), "sonarin");
    return parseOptions(static_cast<int>(arguments.size()), arguments.data());
}

TEST(OptionsTest, ConsoleIsClosedUnlessAskedForAndItsPortIsOptional)
{
    EXPECT_EQ(std::get<Options>(parse({})).consolePort, std::nullopt);
    // An option after --console is not taken for its port, which then is 4433.
    EXPECT_EQ(std::get<Options>(parse({"--console", "--headless"})).consolePort, 4433);
    EXPECT_EQ(std::get<Options>(parse({"--console", "5000"})).consolePort, 5000);
}

TEST(OptionsTest, BadOptionsEndTheProgramWithAFailure)
{
    // A good size is read first, so the bad sizes below fail by their values. std::get throws if a
    // bad option still gave Options, which fails the test.
    EXPECT_EQ(std::get<Options>(parse({"--size", "1024x768"})).screen, (Size{1024, 768}));
    for (const char* option : {"--size=1024", "--size=0x768", "--size=1024x768x2", "--console=70000", "--loud"})
        EXPECT_NE(std::get<int>(parse({option})), 0) << option;
}

TEST(OptionsTest, TheDefaultDataFolderComesFromAbsolutePathsAloneAndWithoutOneThereIsNone)
{
    const struct {
        const char* xdgDataHome;
        const char* home;
        const char* folder; ///< Null when the program ends, since --data must be given.
    } cases[] = {
        {"/data", "/home/a", "/data/sonarin"},
        {nullptr, "/home/a", "/home/a/.local/share/sonarin"},
        {"", "/home/a", "/home/a/.local/share/sonarin"},
        {"data", "/home/a", "/home/a/.local/share/sonarin"},
        {"data", nullptr, nullptr},
        {nullptr, "", nullptr},
        {nullptr, "home/a", nullptr},
    };
    // setenv changes the whole process, so each case sets or unsets both variables before it
    // parses.
    const auto put = [](const char* variable, const char* value) {
        value ? setenv(variable, value, 1) : unsetenv(variable);
    };
    for (const auto& [xdgDataHome, home, folder] : cases) {
        SCOPED_TRACE(testing::Message() << "XDG_DATA_HOME " << (xdgDataHome ? xdgDataHome : "unset") << ", HOME "
                                        << (home ? home : "unset"));
        put("XDG_DATA_HOME", xdgDataHome);
        put("HOME", home);
        const auto parsed = parse({});
        const auto* options = std::get_if<Options>(&parsed);
        // An exit status leaves options null, and then the expected side must read "no folder"
        // too.
        EXPECT_EQ(options ? options->data.native() : "no folder", folder ? folder : "no folder");
        // A given --data wins even where the environment names no folder.
        EXPECT_EQ(std::get<Options>(parse({"--data", "/given"})).data, "/given");
    }
}

} // namespace
} // namespace sonarin::test
