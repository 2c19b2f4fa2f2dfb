#pragma once

#include "catalogue/SongRecord.h"
#include "engine/storage/Json.h"

#include <functional>
#include <optional>
#include <string>

namespace sonarin::test {

/// Finds its way through the app by the debug console, and knows of it only what that tells.
/// What is not there, or does not come in a generous time, throws.
class Player {
public:
    using Console = std::function<Json(const std::string& command)>;

    explicit Player(Console console) : ask_(std::move(console)) {}

    void advance(double seconds);
    std::string sceneName();

    /// Lets time pass, the app's and that of the network.
    void await(const std::string& what, const std::function<bool()>& done);
    void awaitMenu();

    /// The uppermost visible node whose file or text ends so.
    std::optional<Json> shown(std::string_view ending);

    /// Taps that node; `tap` then gives the app a second.
    void touch(const std::string& ending);
    void tap(const std::string& ending);

    static std::string tileOf(const SongRecord& song) { return "icons/" + song.codename + ".png"; }
    void openThemeOf(const SongRecord& song);
    void download(const SongRecord& song);

    /// Plays a song on until its panel shows, pausing for `look` every few seconds.
    void playToThePanel(const std::function<void()>& look = [] {});
    void goHomeFromThePanel();

private:
    Console ask_;
};

} // namespace sonarin::test
