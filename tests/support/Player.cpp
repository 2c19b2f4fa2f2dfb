/*
 * Turns steps of play into text commands for the console function and reads the JSON that comes
 * back. Time in the app passes only as `advance` asks for it, so the waiting steps alternate
 * between advancing and looking.
 */
#include "support/Player.h"

#include "support/Waiting.h"

#include <fmt/core.h>

#include <stdexcept>

namespace sonarin::test {

void Player::advance(double seconds)
{
    ask_(fmt::format("advance {} 0.1", seconds));
}

std::string Player::sceneName()
{
    return ask_("scene")["name"].asString().value();
}

void Player::await(const std::string& what, const std::function<bool()>& done)
{
    // Advances before each look, so `done` is never asked about the state from before the call.
    if (!waitUntil([&] { return advance(0.5), done(); }))
        throw std::runtime_error(fmt::format("Gave up on {} in {}", what, sceneName()));
}

void Player::awaitMenu()
{
    await("the menu", [this] { return sceneName() == "SceneUtamaMenu"; });
    advance(1);
}

std::optional<Json> Player::shown(std::string_view ending)
{
    std::optional<Json> found;
    // Goes on after a match, so the last one in the console's order wins.
    for (const Json& node : ask_("scene")["nodes"].elements())
        if (*node["visible"].asBool() && node["text"].asString().value_or(*node["file"].asString()).ends_with(ending))
            found = node;
    return found;
}

void Player::touch(const std::string& ending)
{
    const auto node = shown(ending);
    if (!node)
        throw std::runtime_error(fmt::format("{} shows no {}", sceneName(), ending));
    ask_(fmt::format("tap {} {}", *(*node)["x"].asDouble(), *(*node)["y"].asDouble()));
}

void Player::tap(const std::string& ending)
{
    touch(ending);
    advance(1);
}

void Player::openThemeOf(const SongRecord& song)
{
    tap(fmt::format("SceneUtama/Sub{}.png", song.category));
}

void Player::download(const SongRecord& song)
{
    tap(tileOf(song));
    // A visible node ending in "%" is taken as progress, and its absence as the end.
    await("the download", [this] { return !shown("%"); });
}

void Player::playToThePanel(const std::function<void()>& look)
{
    // The panel stays for six seconds.
    for (int seconds = 0; seconds < 400 && !shown("PanelReplay.png"); seconds += 3) {
        // Steps of three seconds cannot skip a panel that stays for six. After 134 rounds without
        // one the loop ends without throwing.
        look();
        advance(3);
    }
}

void Player::goHomeFromThePanel()
{
    advance(1);
    tap("DialogReplay/ButtonHome1.png");
    awaitMenu();
}

} // namespace sonarin::test
