#pragma once

#include "catalogue/SongsVar.h"
#include "scenes/menu/SceneUtamaMenu.h"
#include "services/GlobalVar.h"
#include "services/Settings.h"
#include "support/AppTest.h"
#include "support/ScriptedServer.h"
#include "support/Waiting.h"

#include <fmt/format.h>

namespace sonarin::test {

/// The app with a catalogue server whose answers the test chooses. Positions are those of the 1024 x 768 layout.
class MenuTest : public AppTest {
protected:
    static constexpr Vec2 firstTile{212, 500}; ///< Of a list of songs.

    MenuTest()
    {
        settings().catalogue = server.asCatalogue();
        options.caFile = server.caFile();
        launchApp();
    }

    /// A song of the catalogue, whose folder and title follow from its codename.
    static std::string song(const std::string& codename, int version = 1, int category = 1, int available = 1)
    {
        return fmt::format(R"({{"codename": "{0}", "version": {1}, "title": "Judul {0}", "category": {2},
                                "available": {3}, "path": "SceneLagu{0}"}})",
                           codename, version, category, available);
    }

    static std::string catalogueOf(const std::vector<std::string>& songs)
    {
        return fmt::format(R"({{"songs": [{}]}})", fmt::join(songs, ","));
    }

    /// Enters the menu with this stored catalogue, once the icons have had their answers.
    void openMenu(const std::vector<std::string>& songs = {})
    {
        files::write(writable("songsdata/data.json"), catalogueOf(songs));
        SongsVar::registerSongs();
        EXPECT_TRUE(waitUntil([] { return SongsVar::getIdleDownloader() == 0; }));
        enter(SceneUtamaMenu::scene());
        advance(1);
    }

    /// Gives the song the marker of an installed one.
    static void install(const std::string& codename)
    {
        files::write(writable("SceneLagu" + codename + "/offline.tamro"), "");
    }

    static void openList(int theme = 0)
    {
        runningLayer<SceneUtamaMenu>().updateView(SceneUtamaMenu::songsPage, theme);
        advance(1);
    }

    static void tap(Vec2 point) { engine().tap(GlobalVar::at(point)); }
    static void drag(Vec2 from, Vec2 to) { engine().drag(GlobalVar::at(from), GlobalVar::at(to)); }

    ScriptedServer server;
};

} // namespace sonarin::test
