/*
 * Turns the command line into Options, or into an exit status once help or a complaint has been
 * printed. The defaults go in first, CLI11 writes over them as it parses, and the data folder is
 * checked last. A refused value is thrown as a CLI11 parse error, which parseOptions catches in
 * one place.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>
#include <cstdlib>

namespace sonarin::desktop {
namespace {

constexpr int defaultConsolePort = 4433;

std::optional<int> parseSide(std::string_view text)
{
    int side = 0;
    // Stops at the first character that is no digit, so "600x2" leaves `end` short of the text's
    // end and is refused. An empty text, or a number too big for an int, sets `error`.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    if (error != std::errc{} || end != text.end() || side < 64 || side > 8192)
        return std::nullopt;
    return side;
}

Size parseSize(std::string_view text)
{
    // Splits at the first x: "1366x768" gives 1366 and 768. A text without an x, or with a side
    // that parseSide refuses, falls through to the throw.
    if (const auto cross = text.find('x'); cross != std::string_view::npos) {
        const auto width = parseSide(text.substr(0, cross));
        const auto height = parseSide(text.substr(cross + 1));
        if (width && height)
            return {static_cast<double>(*width), static_cast<double>(*height)};
    }
    throw CLI::ValidationError("--size", "expected WxH, each from 64 to 8192 pixels");
}

/// The variable's value when it is an absolute path; any other is ignored, as the XDG base-directory rules say.
std::optional<std::filesystem::path> absoluteFrom(const char* variable)
{
    const char* value = std::getenv(variable);
    // An empty value is refused here too, since its first character is the terminator.
    return value && *value == '/' ? std::optional<std::filesystem::path>(value) : std::nullopt;
}

/// Empty without a home, lest the data land wherever the program happens to start.
std::filesystem::path defaultDataFolder()
{
    if (const auto data = absoluteFrom("XDG_DATA_HOME"))
        return *data / "sonarin";
    if (const auto home = absoluteFrom("HOME"))
        return *home / ".local/share/sonarin";
    return {};
}

} // namespace

std::variant<Options, int> parseOptions(int argc, const char* const* argv)
{
    Options options{.data = defaultDataFolder()};

    CLI::App app("Sonarin, a children's sing-along app in Indonesian", "sonarin");
    app.failure_message([](const CLI::App*, const CLI::Error& e) { return fmt::format("sonarin: {}\n", e.what()); });
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.screen = parseSize(text); },
           "Screen size in pixels; 1366x768 by default")
        ->type_name("WxH");
    const CLI::Option* data =
        app.add_option("--data", options.data, "Where songs and the store are kept; the XDG data folder by default")
            ->type_name("DIR");
    app.add_option("--settings", options.settings, "A JSON file with server addresses and links")->type_name("FILE");
    // Without the option consolePort stays empty; a bare --console takes the default string, 4433.
    app.add_option("--console", options.consolePort, "Open the debug console on 127.0.0.1")
        ->expected(0, 1)
        ->default_str(std::to_string(defaultConsolePort))
        ->type_name("PORT");
    app.add_flag("--headless", options.headless, "Use no display, sound card or browser");
    app.add_flag("--manual-clock", options.manualClock, "Time moves only with the console's advance command");
    app.add_option("--seed", options.seed, "Seed the random generator")->type_name("N");

    try {
        app.parse(argc, argv);
        // Checked only after parsing, since --data can name a folder where the environment gave
        // none. The count tells an empty path that was typed from a default that could not be
        // made.
        if (options.data.empty())
            throw CLI::ValidationError("--data", data->count() > 0
                                                     ? "an empty path names no folder"
                                                     : "none is given, and without an absolute HOME or XDG_DATA_HOME "
                                                       "there is no default");
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }
    return options;
}

} // namespace sonarin::desktop
